#pragma once
// Control ids of the metrics help template (IDD_METRICS_HELP), shared by the
// template, the dialog and the tests. The labels name the lines of the picture.

namespace MetricsHelpIds {

inline constexpr int kDescentLabel = 7037;
inline constexpr int kLeftSideLabel = 7038;
inline constexpr int kRightSideLabel = 7039;
inline constexpr int kCharHeightLabel = 7040;
inline constexpr int kCharWidthLabel = 7041;
inline constexpr int kBaseLineLabel = 7042;
inline constexpr int kAscentLabel = 7043;
inline constexpr int kHelpText = 7044;

}  // namespace MetricsHelpIds
