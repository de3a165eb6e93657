/*
 * Holds polyline curves with their extent and records the address of every living entity in one
 * shared set. Constructors enter the address and the destructor removes it, so a handle can be
 * checked by address alone, without reading the memory behind it. Changes to the curves go through
 * methods that also renew the box.
 */
#include "kernel/entity.h"

#include <cstdio>
#include <cstdlib>
#include <unordered_set>

namespace {

// Never destroyed, so that entities freed during static destruction still
// find it.
std::unordered_set<const T3Entity*>& LiveEntities() {
    static auto* live = new std::unordered_set<const T3Entity*>;
    return *live;
}

[[maybe_unused]] void StopOnBadHandle(const char* what, const void* handle) {
    std::fprintf(stderr, "tarvo3kernel: %s %p names no live entity\n", what, handle);
#ifndef NDEBUG
    std::abort();
#endif
}

}  // namespace

T3Entity::T3Entity() {
    LiveEntities().insert(this);
}

T3Entity::T3Entity(std::vector<T3Curve> curves) : m_curves(std::move(curves)) {
    UpdateBox();
    LiveEntities().insert(this);
}

// Written out because a defaulted copy would not enter the set, and Destroy would then refuse to
// free it.
T3Entity::T3Entity(const T3Entity& other) : m_curves(other.m_curves), m_box(other.m_box) {
    LiveEntities().insert(this);
}

T3Entity::~T3Entity() {
    LiveEntities().erase(this);
}

bool T3Entity::HasPoints() const {
    for (const T3Curve& curve : m_curves)
        if (!curve.points.empty()) return true;
    return false;
}

void T3Entity::UpdateBox() {
    // Add can only widen a box, so a fresh one is needed for the extent to shrink.
    m_box = Box2d();
    for (const T3Curve& curve : m_curves)
        for (const Pt2d& p : curve.points) m_box.Add(p);
}

void T3Entity::Transform(const CMatrix2d& m) {
    for (T3Curve& curve : m_curves)
        for (Pt2d& p : curve.points) p = p * m;
    // Recomputed from the moved points, since the transformed corners of the old box could give
    // too large an extent after a rotation.
    UpdateBox();
}

void T3Entity::Append(const T3Entity& other) {
    m_curves.insert(m_curves.end(), other.m_curves.begin(), other.m_curves.end());
    m_box.Add(other.m_box);
}

T3Entity* T3Entity::FromHandle(void* handle) {
#ifndef NDEBUG
    if (handle && !IsLive(handle)) StopOnBadHandle("use of", handle);
#endif
    return static_cast<T3Entity*>(handle);
}

const T3Entity* T3Entity::FromHandle(const void* handle) {
    return FromHandle(const_cast<void*>(handle));
}

void T3Entity::Destroy(void* handle) {
    if (!handle) return;
    if (!IsLive(handle)) {
        StopOnBadHandle("free of", handle);
        // Reached only with NDEBUG defined; otherwise StopOnBadHandle has aborted.
        return;
    }
    delete static_cast<T3Entity*>(handle);
}

long T3Entity::LiveCount() {
    return static_cast<long>(LiveEntities().size());
}

bool T3Entity::IsLive(const void* handle) {
    return LiveEntities().count(static_cast<const T3Entity*>(handle)) != 0;
}
