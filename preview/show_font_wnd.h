#pragma once
// CShowFontWnd: the view in which a dialog shows a glyph inside its character
// cell. It draws the cell's metric lines, an optional reference glyph with a
// box, and the glyph under edit through the glyph transform with its real-size
// box. The owning dialog writes the members directly, then invalidates the
// window, or calls FitView when the cell or the glyph changed.
//
// Lengths are drawing units, y upwards; the origin is where the base line meets
// the cell's left edge. The preview never owns or changes the entities.
#include "framework/cwnd.h"
#include "host/geometry.h"
#include "host/t3_view.h"

class CShowFontWnd : public CQEntWnd {
  public:
    CShowFontWnd();
    ~CShowFontWnd() override;

    // Sizes the drawing context to the window, sets the view's scale and centre
    // from the cell, then redraws the background and invalidates the window.
    void FitView();

    // The view part's redraw: clears the background buffer to white and
    // invalidates the window. The integer is not used.
    void RedrawView(int flag) override;
    // The preview draws only in its paint handler.
    void DrawEntities(void* dc, int a, int b, int c) override;

    void* m_pEntRef;     // reference glyph, drawn as stored; not owned
    Box2d m_boxRef;      // box drawn around the reference glyph
    void* m_pEntChar;    // glyph under edit, drawn through the glyph transform; not owned
    float m_fCharWidth;  // the cell's right edge is the line x = m_fCharWidth
    float m_fAscent;     // ascent line above the base line
    float m_fDescent;    // descent line, drawn at y = -m_fDescent
    float m_fOffsetY;    // vertical move of the glyph
    float m_fScaleX;     // horizontal scale of the glyph
    float m_fScaleY;     // vertical scale of the glyph
    float m_fLeftSide;   // the glyph's left edge is drawn at x = m_fLeftSide
    float m_fRightSide;  // space after the glyph within its real-size box

  protected:
    afx_msg void OnPaint();

    DECLARE_MESSAGE_MAP()
};
