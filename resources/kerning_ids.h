#pragma once
// Control ids of the kerning template (IDD_KERNING), shared by the template,
// the dialog's message map and data exchange, and the tests.

namespace KerningIds {

inline constexpr int kTwoChars = 7002;  // left-hand, then right-hand character
inline constexpr int kTwoCharsLabel = 7004;
inline constexpr int kPreview = 7012;
inline constexpr int kKerningSpin = 7017;
inline constexpr int kKerning = 7046;
inline constexpr int kSaveKerning = 7047;
inline constexpr int kKerningLabel = 7049;

}  // namespace KerningIds
