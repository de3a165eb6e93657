#pragma once
// Entity, document and selection services of the host kernel, as the plug-in
// calls them. An entity is an opaque handle to a group of polyline curves; one
// that the kernel hands out is owned by the receiver until T3_SafeDestroyEnt.
#include "host/geometry.h"

// Command manager and entity manager of the host's current drawing.
void* T3_GetCmdMgr();
void* T3_GetEntMgrFromCmdMgr(void* cmdMgr);

// A new entity combining copies of all selected entities; null when nothing is
// selected. The drawing's own entities are left as they are.
void* T3_GetAllPickEntCombine(void* entMgr);

// (x1, y1): minimum corner of the extent, (x2, y2): maximum corner; angle and
// b are always 0. Returns false (outputs untouched) for a null or empty entity.
bool T3_GetEntPos(void* ent, double& x1, double& y1, double& angle, double& x2, double& y2,
                  double& b);

// The stored extent (empty box for a null entity).
Box2d T3_GetEntBox(void* ent);

// A new, independent copy (null for null).
void* T3_GetEntCopy(void* ent);

// Applies m to every point. n selects what is transformed; every value
// transforms the curves (1 and 255 are the ones the plug-in passes).
void T3_EntTransform(void* ent, const CMatrix2d& m, int n);

// Recomputes the stored extent from the curves.
void T3_EntUpdatebox(void* ent, int flag);

// Frees an entity; null is a no-op.
void T3_SafeDestroyEnt(void* ent);
