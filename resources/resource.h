#pragma once
// Resource ids of the plug-in.
#include "framework/afxtypes.h"

constexpr UINT IDD_KERNING = 7000;          // CDlgKern
constexpr UINT IDD_FONT_PROPERTIES = 7001;  // CNewZsf
constexpr UINT IDD_METRICS_HELP = 7003;     // CDlgHelp
constexpr UINT IDB_METRICS_HELP = 7004;     // picture of the metrics help
constexpr UINT IDD_GLYPH_EDITOR = 7005;     // CAddZSFont
