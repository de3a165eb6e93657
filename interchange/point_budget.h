#pragma once
// How many points the flattening of one outside file may make in all. Every
// curve piece takes the points it needs; once the budget is spent, pieces add
// only their end point and the reader reports the file as too detailed, so a
// file of a few kilobytes cannot make gigabytes of polylines.
#include <cstddef>

namespace interchange {

class PointBudget {
  public:
    explicit PointBudget(std::size_t points) : m_left(points), m_total(points) {}

    // True (and counted) when n more points fit.
    bool Take(std::size_t n) {
        if (n > m_left) {
            m_left = 0;
            m_spent = true;
            return false;
        }
        m_left -= n;
        return true;
    }
    bool Spent() const { return m_spent; }
    std::size_t Total() const { return m_total; }

  private:
    std::size_t m_left;
    std::size_t m_total;
    bool m_spent = false;
};

// Large enough for any real drawing or font (a few hundred bytes of memory per
// thousand points), small enough to stay far inside the import's memory limit.
constexpr std::size_t kDefaultPointBudget = 4'000'000;

}  // namespace interchange
