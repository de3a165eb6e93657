/*
 * Makes a uniquely named folder and restores the owner's permissions before deleting it, since
 * removal could otherwise fail.
 */
#include "temp_dir.h"

#include <cstdlib>
#include <system_error>

TempDir::TempDir() {
    char name[] = "/tmp/zyr-test-XXXXXX";
    if (!mkdtemp(name)) std::abort();
    m_dir = name;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(m_dir, ignored);
}
