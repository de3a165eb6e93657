#pragma once
// The kernel's entity: a group of polyline curves in double precision. The
// plug-in sees an entity only as the opaque handle of host/t3_entity.h; the
// kernel, the host application and tests build and read it through this class.
#include <vector>

#include "host/geometry.h"

struct T3Curve {
    unsigned char head = 0;  // carried unchanged through copies and font files
    std::vector<Pt2d> points;
};

class T3Entity {
  public:
    T3Entity();
    explicit T3Entity(std::vector<T3Curve> curves);
    T3Entity(const T3Entity& other);
    T3Entity& operator=(const T3Entity&) = delete;
    ~T3Entity();

    const std::vector<T3Curve>& Curves() const { return m_curves; }
    bool HasPoints() const;

    // The stored extent; kept in step with the curves by every change below.
    const Box2d& Box() const { return m_box; }
    void UpdateBox();

    void Transform(const CMatrix2d& m);
    void Append(const T3Entity& other);  // copies other's curves behind this one's

    // Handles as the plug-in holds them. FromHandle checks, in debug builds,
    // that the handle names a live entity.
    void* Handle() { return this; }
    static T3Entity* FromHandle(void* handle);
    static const T3Entity* FromHandle(const void* handle);

    // Frees an entity made with new; null is a no-op. A handle that names no
    // live entity (freed already, or never made) is never freed: debug builds
    // stop with a message, other builds report it on stderr and go on.
    static void Destroy(void* handle);

    // Number of entities alive now, and whether handle names one of them.
    static long LiveCount();
    static bool IsLive(const void* handle);

  private:
    std::vector<T3Curve> m_curves;
    Box2d m_box;
};
