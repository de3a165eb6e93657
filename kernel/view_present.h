#pragma once
// Where the images that views present go. The host application installs a
// hook that shows them in its windows; tests read a view's drawing context.
#include <QImage>
#include <functional>

#include "framework/afxtypes.h"

class CWnd;
class DrawContext;

using ViewPresentHook = std::function<void(CWnd* window, const QImage& image)>;

// Installs hook (empty to remove); returns the previous one.
ViewPresentHook SetViewPresentHook(ViewPresentHook hook);
void PresentToHook(CWnd* window, const QImage& image);

// The drawing context of the kernel view attached to window, or null.
DrawContext* DrawContextOfWindow(HWND window);
