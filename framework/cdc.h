#pragma once
// Device contexts and pens, as a paint handler uses them. A CDC only tracks
// which pen is selected; whoever draws into it (the kernel's drawing context)
// reads the selected pen and does the drawing.
#include "framework/afxtypes.h"

class CPen {
  public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) : m_style(style), m_width(width), m_color(color) {}
    BOOL CreatePen(int style, int width, COLORREF color) {
        m_style = style;
        m_width = width;
        m_color = color;
        return TRUE;
    }
    int Style() const { return m_style; }
    int Width() const { return m_width; }
    COLORREF Color() const { return m_color; }

  private:
    int m_style = PS_SOLID;
    int m_width = 1;
    COLORREF m_color = 0;  // black
};

class CDC {
  public:
    CDC() = default;
    virtual ~CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Selects pen and returns the pen it replaces (the stock black pen at first).
    CPen* SelectObject(CPen* pen) {
        CPen* previous = m_pen;
        m_pen = pen ? pen : &m_stockPen;
        return previous;
    }
    const CPen& SelectedPen() const { return *m_pen; }

  private:
    CPen m_stockPen;
    CPen* m_pen = &m_stockPen;
};
