#pragma once
#include <array>
#include <cmath>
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

/// The display lists of the grid, compiled once.
constexpr unsigned groundMarksList = 2;
constexpr unsigned wallLinesList = 3;

/// Display list 2: lane edges, start line, height rungs, distance lines, ladder rails, posts.
std::span<const Segment> groundMarks();
/// Display list 3: the wall lines along the far lane edge.
std::span<const Segment> wallLines();

/// A colour as glColor3f takes it, each channel 0 to 1.
struct Colour {
    double red, green, blue;
};
/// A channel as an 8-bit picture of the scene holds it: 0.5 gives 128.
inline int channel8(double c) {
    return int(std::lround(c * 255));
}

// The scene's palette; the icon and the window tests take it from here too.
constexpr Colour skyColour{0.5, 0.5, 0.85}; ///< the clear colour
constexpr Colour gridColour{0.75, 0.75, 0.2};
constexpr Colour shadowColour{0, 0, 0};
constexpr Colour ballColour{0.5, 0.99, 0.3};

/// A ground field drawn with glRectf in the plane Z = 0.
struct GroundField {
    Colour colour;
    float x1, y1, x2, y2;
};
/// The wide ground, then the lane.
inline constexpr std::array<GroundField, 2> groundFields = {{
    {{0.1, 0.7, 0.7}, -10000, -10000, 100000, 10000},
    {{0.1, 0.6, 0.6}, -100, -500, 100000, 1100},
}};

} // namespace vimbrel
