/*
 * Holds the process-wide backend pointer without owning it; destroying the installed backend
 * resets the pointer to null.
 */
#include "framework/backend.h"

namespace {
CUserBackend* g_backend = nullptr;
}

CUserBackend::~CUserBackend() {
    if (g_backend == this) g_backend = nullptr;
}

CUserBackend* AfxGetUserBackend() {
    return g_backend;
}

CUserBackend* AfxSetUserBackend(CUserBackend* backend) {
    CUserBackend* previous = g_backend;
    g_backend = backend;
    return previous;
}
