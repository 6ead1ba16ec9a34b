#pragma once
// The design's scale and the view's designed sizes, without Qt, for the bare GL programs too.

namespace vimbrel {

/// The windows were designed at 120 pixels per inch; Qt's logical pixels are 96 per inch, and
/// Qt scales them on high-DPI screens.
constexpr double designScale = 96.0 / 120.0;
/// The view's designed outer size, which its viewport keeps [pixels at 120 ppi].
constexpr int viewDesignWidth = 1002, viewDesignHeight = 613;
/// The size the control window gives the view when it shows it [pixels at 120 ppi].
constexpr int viewShownWidth = 1000, viewShownHeight = 600;

} // namespace vimbrel
