/*
 * Does the plane arithmetic for extents and 3 x 3 transforms. Points are row vectors, so
 * translation sits in the third row, and in A * B the matrix A acts first. Scale and Move
 * overwrite the whole matrix; steps are combined with operator*.
 */
#include "host/geometry.h"

#include <algorithm>

void Box2d::Add(Pt2d p) {
    // A NaN coordinate compares false in min and max, so it leaves the box unchanged.
    min.x = std::min(min.x, p.x);
    min.y = std::min(min.y, p.y);
    max.x = std::max(max.x, p.x);
    max.y = std::max(max.y, p.y);
}

void Box2d::Add(const Box2d& other) {
    if (other.IsEmpty()) return;
    Add(other.min);
    Add(other.max);
}

CMatrix2d::CMatrix2d() {
    Identity();
}

CMatrix2d& CMatrix2d::Identity() {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) m[r][c] = r == c ? 1.0 : 0.0;
    return *this;
}

CMatrix2d& CMatrix2d::Scale(double cx, double cy, double sx, double sy) {
    // Move (cx, cy) to the origin, scale, move back: as row vectors,
    // x' = sx * (x - cx) + cx.
    Identity();
    m[0][0] = sx;
    m[1][1] = sy;
    // With cx = 10 and sx = 2 this is -10, so x = 12 goes to 24 - 10 = 14 while 10 stays at 10.
    m[2][0] = cx - sx * cx;
    m[2][1] = cy - sy * cy;
    return *this;
}

CMatrix2d& CMatrix2d::Move(double dx, double dy) {
    Identity();
    m[2][0] = dx;
    m[2][1] = dy;
    return *this;
}

CMatrix2d CMatrix2d::operator*(const CMatrix2d& rhs) const {
    CMatrix2d out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            double sum = 0.0;
            for (int k = 0; k < 3; ++k) sum += m[r][k] * rhs.m[k][c];
            out.m[r][c] = sum;
        }
    return out;
}

bool CMatrix2d::operator==(const CMatrix2d& rhs) const {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (m[r][c] != rhs.m[r][c]) return false;
    // Equality is exact, without tolerance, and a matrix holding a NaN differs even from itself.
    return true;
}

Pt2d operator*(const Pt2d& p, const CMatrix2d& m) {
    return {p.x * m.m[0][0] + p.y * m.m[1][0] + m.m[2][0],
            p.x * m.m[0][1] + p.y * m.m[1][1] + m.m[2][1]};
}
