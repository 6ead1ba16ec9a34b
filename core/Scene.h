#pragma once
#include <array>
#include <span>
#include <vector>

namespace vimbrel {

// The static scene, in scene units (tenths of a foot), Z up.

struct Point3 {
    float x, y, z;
};
struct Segment {
    Point3 from, to;
};

/// Far end of the ladder rails and the wall lines [scene units].
constexpr int gridFar = 100000;

/// Display list 2: lane edges, start line, height rungs, distance lines, ladder rails, posts.
std::span<const Segment> groundMarks();
/// Display list 3: the wall lines along the far lane edge.
std::span<const Segment> wallLines();

/// A ground field drawn with glRectf in the plane Z = 0.
struct GroundField {
    float red, green, blue;
    float x1, y1, x2, y2;
};
extern const std::array<GroundField, 2> groundFields;

/// The windows were designed at 120 pixels per inch; Qt's logical pixels are 96 per inch, and
/// Qt scales them on high-DPI screens.
constexpr double designScale = 96.0 / 120.0;
/// The view's designed outer size, which its viewport keeps [pixels at 120 ppi].
constexpr int viewDesignWidth = 1002, viewDesignHeight = 613;
/// The size the control window gives the view when it shows it [pixels at 120 ppi].
constexpr int viewShownWidth = 1000, viewShownHeight = 600;

} // namespace vimbrel
