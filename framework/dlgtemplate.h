#pragma once
// Dialog templates as data: what a resource script would hold. Positions and
// sizes are in dialog units of the template's font.
#include <span>

#include "framework/afxtypes.h"

enum class AfxControlKind {
    PushButton,
    DefPushButton,  // the button that Enter presses
    CheckBox,       // automatic: a click toggles it
    Edit,
    Label,
    Frame,
    Picture,  // shows the bitmap imageId
    Spin,     // up-down control
};

constexpr int IDC_STATIC = -1;

struct AfxControlTemplate {
    int id;  // IDC_STATIC for controls without one
    AfxControlKind kind;
    short x, y, cx, cy;
    DWORD style;           // WS_*, BS_*, ES_*, SS_*, UDS_* bits
    const char16_t* text;  // template text; never null
    UINT imageId = 0;      // bitmap resource of a picture
};

struct AfxDialogTemplate {
    UINT id;
    DWORD style;  // WS_POPUP | WS_CAPTION | ...
    short cx, cy;
    const char16_t* caption;
    const char16_t* fontName;
    int pointSize;
    int fontWeight;                                // 0: the font's normal weight
    std::span<const AfxControlTemplate> controls;  // template order = tab order
};

// Pixels per dialog unit come from the font's base units: x = units * baseX / 4,
// y = units * baseY / 8, rounded to nearest.
struct AfxBaseUnits {
    int x;  // average character width in pixels
    int y;  // character height in pixels
};
AfxBaseUnits AfxGetDialogBaseUnits(const char16_t* fontName, int pointSize);
CRect AfxMapDialogRect(const AfxBaseUnits& units, int x, int y, int cx, int cy);
