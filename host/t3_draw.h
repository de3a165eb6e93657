#pragma once
// Drawing into a view through the kernel's drawing context (dc), an opaque
// handle that the view part of a CQEntWnd holds. Lengths are in drawing units
// with y upwards; the context maps them to pixels by its scale (drawing units
// per pixel) and the drawing point at the centre of the device.
//
// A context has two off-screen buffers: 1, the working buffer that is shown,
// and 2, the background. Lines, boxes and entities are drawn into the current
// buffer with the pen selected in that buffer's CDC, one pixel wide and not
// antialiased. Null handles are ignored.
#include "framework/afxtypes.h"
#include "host/geometry.h"

class CDC;

int T3_DrawDCGetDevWndWidth(void* dc);   // pixels
int T3_DrawDCGetDevWndHeight(void* dc);  // pixels

// s > 0 drawing units per pixel; other values are ignored.
void T3_DrawDCSetScale(void* dc, double s);
// The drawing point that lies at the centre of the device.
void T3_DrawDCSetLogWndCenter(void* dc, const Pt2d& center);

// Makes buffer 1 or 2 current; other numbers are ignored.
void T3_DrawDCSetCurBuffer(void* dc, int buffer);
// mode 4 copies buffer 2 (background) into buffer 1; other modes do nothing.
void T3_DrawDCCopyBuffer(void* dc, int mode);
// Presents buffer 1 (or 2) to the view's window.
void T3_DrawDCShowBuffer(void* dc, int buffer);
// Fills the current buffer with color. Unless the system parameters 134 and
// 135 are 1, the host's grid (134) and its axes through the origin (135) are
// drawn over it, as the host's own drawing shows them.
void T3_DrawDCClearBuffer(void* dc, COLORREF color);

// The current buffer's device context, for selecting pens.
CDC* T3_DrawDCGetCurDC(void* dc);

// A line and an axis-parallel rectangle by two corners, through m when m is
// set and n is not 0, else as given.
void T3_DrawDCDraw_Line(void* dc, const Pt2d& p1, const Pt2d& p2, const CMatrix2d* m, int n);
void T3_DrawDCDraw_Box(void* dc, const Pt2d& p1, const Pt2d& p2, const CMatrix2d* m, int n);

// Draws every curve of ent with the selected pen: through m with n = 255, as
// stored with m null or n = 0 (mode 1; extra must be null). The entity itself
// is not changed.
void T3_DrawDCDraw_Ent(void* dc, void* ent, int mode, const CMatrix2d* m, int n, void* extra);
