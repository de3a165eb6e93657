#pragma once
// Geometry types of the host kernel: points, boxes and 2D affine matrices in
// double precision. Points are row vectors, so A * B applies A first.

struct Pt2d {
    double x = 0.0;
    double y = 0.0;
};

// Minimum corner, then maximum corner. A default-constructed box is empty:
// its minimum lies above its maximum until a point is added.
struct Box2d {
    Pt2d min{1e300, 1e300};
    Pt2d max{-1e300, -1e300};

    Box2d() = default;
    Box2d(Pt2d lo, Pt2d hi) : min(lo), max(hi) {}

    bool IsEmpty() const { return min.x > max.x || min.y > max.y; }
    double Width() const { return IsEmpty() ? 0.0 : max.x - min.x; }
    double Height() const { return IsEmpty() ? 0.0 : max.y - min.y; }
    void Add(Pt2d p);
    void Add(const Box2d& other);
};

// 3x3 affine matrix; the last column stays (0, 0, 1).
class CMatrix2d {
  public:
    double m[3][3];

    CMatrix2d();  // identity

    // Each turns this matrix, in place, into the named transform and returns it.
    CMatrix2d& Identity();
    CMatrix2d& Scale(double cx, double cy, double sx, double sy);  // about (cx, cy)
    CMatrix2d& Move(double dx, double dy);

    CMatrix2d operator*(const CMatrix2d& rhs) const;  // applies *this first
    bool operator==(const CMatrix2d& rhs) const;
};

Pt2d operator*(const Pt2d& p, const CMatrix2d& m);
