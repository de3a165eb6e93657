#pragma once
// Control ids of the glyph editor's template (IDD_GLYPH_EDITOR), shared by the
// template, the dialog's message map and data exchange, and the tests.

namespace GlyphEditorIds {

inline constexpr int kFileName = 7000;
inline constexpr int kBrowseFontFile = 7001;  // "..."
inline constexpr int kChar = 7002;
inline constexpr int kFileNameLabel = 7003;
inline constexpr int kCharLabel = 7004;
inline constexpr int kPreview = 7012;
inline constexpr int kOffsetY = 7014;
inline constexpr int kScaleX = 7015;
inline constexpr int kScaleY = 7016;
inline constexpr int kOffsetYSpin = 7018;
inline constexpr int kScaleXSpin = 7019;
inline constexpr int kScaleYSpin = 7020;
inline constexpr int kUpdateFont = 7021;
inline constexpr int kOffsetYLabel = 7023;
inline constexpr int kScaleXLabel = 7024;
inline constexpr int kScaleYLabel = 7025;
inline constexpr int kLoadChar = 7030;
inline constexpr int kSaveChar = 7031;
inline constexpr int kLeftSide = 7032;
inline constexpr int kRightSide = 7033;
inline constexpr int kRightSideSpin = 7034;
inline constexpr int kLeftSideSpin = 7035;
inline constexpr int kLeftSideLabel = 7038;
inline constexpr int kRightSideLabel = 7039;
inline constexpr int kHelp = 7045;
inline constexpr int kAdjustKerning = 7048;

}  // namespace GlyphEditorIds
