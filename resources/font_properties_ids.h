#pragma once
// Control ids of the font-properties template (IDD_FONT_PROPERTIES), shared by
// the template, the dialog's message map and data exchange, and the tests.
// "Double" sizes are those of double-byte characters, "single" of the others.

namespace FontPropertiesIds {

inline constexpr int kFontNameLabel = 7005;
inline constexpr int kFontName = 7006;
inline constexpr int kDoubleWidthLabel = 7007;
inline constexpr int kDoubleHeightLabel = 7008;
inline constexpr int kSingleWidthLabel = 7009;
inline constexpr int kSingleHeightLabel = 7010;
inline constexpr int kDoubleWidth = 7011;
inline constexpr int kDoubleHeight = 7012;
inline constexpr int kSingleWidth = 7013;
inline constexpr int kSingleHeight = 7014;
inline constexpr int kDescentRatio = 7036;  // percent
inline constexpr int kDescentRatioLabel = 7037;
inline constexpr int kCanHatch = 7050;

}  // namespace FontPropertiesIds
