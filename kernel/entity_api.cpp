// The entity functions of host/t3_entity.h, on T3Entity.
#include "host/t3_entity.h"
#include "kernel/entity.h"

bool T3_GetEntPos(void* ent, double& x1, double& y1, double& angle, double& x2, double& y2,
                  double& b) {
    const T3Entity* entity = T3Entity::FromHandle(ent);
    // An entity without points has no position: the result is false and the output arguments keep
    // their values.
    if (!entity || entity->Box().IsEmpty()) return false;
    const Box2d& box = entity->Box();
    x1 = box.min.x;
    y1 = box.min.y;
    x2 = box.max.x;
    y2 = box.max.y;
    // The stored box is parallel to the axes, so the angle is zero whatever transform the entity
    // went through.
    angle = 0.0;
    b = 0.0;
    return true;
}

Box2d T3_GetEntBox(void* ent) {
    const T3Entity* entity = T3Entity::FromHandle(ent);
    return entity ? entity->Box() : Box2d();
}

void* T3_GetEntCopy(void* ent) {
    const T3Entity* entity = T3Entity::FromHandle(ent);
    // The copy is a separate live entity that the caller owns and releases through
    // T3_SafeDestroyEnt.
    return entity ? new T3Entity(*entity) : nullptr;
}

void T3_EntTransform(void* ent, const CMatrix2d& m, int n) {
    if (T3Entity* entity = T3Entity::FromHandle(ent)) entity->Transform(m);
}

void T3_EntUpdatebox(void* ent, int flag) {
    if (T3Entity* entity = T3Entity::FromHandle(ent)) entity->UpdateBox();
}

void T3_SafeDestroyEnt(void* ent) {
    // Null is ignored, and a handle not in the live set is reported instead of deleted.
    T3Entity::Destroy(ent);
}
