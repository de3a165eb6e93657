#pragma once
// View classes of the host kernel. A view is a framework window (CWnd) with a
// view part (CEntShowWnd) that holds the drawing context of host/t3_draw.h.
// The view part's virtual operations keep this order, so that a view derived
// in another module overrides the same slots.
#include "framework/cwnd.h"
#include "host/geometry.h"

class DrawContext;

// Base of the view part. The kernel draws in 2D into off-screen buffers; the
// operations keep their names for views written against the host.
class QOpenGlWnd {
  public:
    QOpenGlWnd();
    virtual ~QOpenGlWnd();
    QOpenGlWnd(const QOpenGlWnd&) = delete;
    QOpenGlWnd& operator=(const QOpenGlWnd&) = delete;

    virtual void SetLight();     // nothing to light in 2D
    virtual void SetMaterial();  // nothing to shade in 2D
    virtual void DrawStart();    // buffer 1 from the background, made current
    virtual void DrawEnd();      // rulers (when shown), then buffer 1 presented

  protected:
    // Set by CEntShowWnd::OnCreateWnd; null until then.
    DrawContext* m_pDrawContext = nullptr;
    CWnd* m_pViewWnd = nullptr;  // the window the context presents to
    bool m_showRuler = true;
};

class CEntOpenGLWnd : public QOpenGlWnd {
  public:
    virtual void glDrawWorkPlane();  // clears the background buffer 2 to white
    virtual void glDrawAllObject();  // DrawEntities into the current buffer
    virtual void glDrawAll();        // DrawStart, glDrawAllObject, DrawEnd
};

class CEntShowWnd : public CEntOpenGLWnd {
  public:
    ~CEntShowWnd() override;
    void glDrawAllObject() override;  // DrawEntities(GetDrawDC(), 0, 0, 0)

    virtual int GetCurShowLayer();  // 0: the kernel has one layer
    virtual void* GetPenbox();      // null: pens come from the CDC
    virtual void* GetEntMgr();      // the entity manager shown, or null
    // Draws the entity manager's entities into dc: black, the selected ones
    // blue dashed. The three integers are not used.
    virtual void DrawEntities(void* dc, int a, int b, int c);
    // Clears the background (glDrawWorkPlane) and invalidates the window.
    virtual void RedrawView(int flag);
    virtual void ZoomIn();                       // scale / 1.25 about the centre, then RedrawView
    virtual void ZoomOut();                      // scale * 1.25
    virtual void ZoomBox(const Box2d& box);      // fits box (with a margin); empty: no change
    virtual void ZoomPan(double dx, double dy);  // moves the centre, drawing units
    // The kernel's views have no scroll bars; these keep nothing.
    virtual void SetScrollBarRange();
    virtual void SetScrollBarMinMaxRange();
    virtual void SetCurScrollBarPos();
    virtual void SetScrollBarPos(int bar, int pos);
    // The drawing point under the mouse, as the host's status bar shows it.
    virtual void SetMouseLogPt(const Pt2d& point);

    // Creates (again) the drawing context, sized to window's client area;
    // mode 1 (2D buffers) is the only kind. FALSE, and no context, for a null
    // window.
    BOOL OnCreateWnd(CWnd* window, int mode);
    void ShowRuler(int show);  // 0 hides the rulers; shown at first
    bool IsRulerShown() const { return m_showRuler; }

    // The drawing context's handle for the T3_DrawDC functions; null until
    // OnCreateWnd.
    void* GetDrawDC() const;
    DrawContext* GetDrawContext() const { return m_pDrawContext; }
    Pt2d GetMouseLogPt() const { return m_mousePoint; }

  protected:
    void* m_pEntMgr = nullptr;

  private:
    Pt2d m_mousePoint;
};

class CQEntWnd : public CWnd, public CEntShowWnd {
  public:
    CQEntWnd();
    ~CQEntWnd() override;

    void SetEntMgr(void* entMgr);  // null: the view shows no entities
    // Fits the drawing context to cx x cy pixels, keeping scale and centre,
    // then RedrawView(0).
    afx_msg void OnSize(UINT type, int cx, int cy);
    void PreSubclassWindow() override;

  protected:
    // Draws the view: glDrawAll inside a CPaintDC.
    afx_msg void OnPaint();

    DECLARE_MESSAGE_MAP()
};
