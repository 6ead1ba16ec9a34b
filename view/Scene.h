#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace vimbrel {

// ---- The static scene, in scene units (tenths of a foot), Z up -------------------------------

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

// ---- The pixel-format request of a GL window and its palette rule ----------------------------

/// The window system's 40-byte pixel format record, as the GL window fills it.
struct PixelFormatDescriptor {
    std::uint16_t nSize = 0;
    std::uint16_t nVersion = 0;
    std::uint32_t dwFlags = 0;
    std::uint8_t iPixelType = 0;
    std::uint8_t cColorBits = 0;
    std::uint8_t cRedBits = 0, cRedShift = 0;
    std::uint8_t cGreenBits = 0, cGreenShift = 0;
    std::uint8_t cBlueBits = 0, cBlueShift = 0;
    std::uint8_t cAlphaBits = 0, cAlphaShift = 0;
    std::uint8_t cAccumBits = 0;
    std::uint8_t cAccumRedBits = 0, cAccumGreenBits = 0, cAccumBlueBits = 0, cAccumAlphaBits = 0;
    std::uint8_t cDepthBits = 0;
    std::uint8_t cStencilBits = 0;
    std::uint8_t cAuxBuffers = 0;
    std::uint8_t iLayerType = 0;
    std::uint8_t bReserved = 0;
    std::uint32_t dwLayerMask = 0, dwVisibleMask = 0, dwDamageMask = 0;
};
static_assert(sizeof(PixelFormatDescriptor) == 40);

constexpr std::uint32_t PFD_DOUBLEBUFFER = 0x01;
constexpr std::uint32_t PFD_DRAW_TO_WINDOW = 0x04;
constexpr std::uint32_t PFD_SUPPORT_OPENGL = 0x20;
constexpr std::uint32_t PFD_NEED_PALETTE = 0x80;
constexpr std::uint8_t PFD_TYPE_RGBA = 0;
constexpr std::uint8_t PFD_TYPE_COLORINDEX = 1;
constexpr std::uint8_t PFD_MAIN_PLANE = 0;

/// What the next window set-up asks for; each set-up puts both back to these defaults.
extern bool wantDoubleBuffer; // true
extern bool wantColorIndex;   // false

struct PaletteEntry {
    std::uint8_t peRed = 0, peGreen = 0, peBlue = 0, peFlags = 0;
};
struct LogPalette {
    std::uint16_t palVersion = 0x300;
    std::vector<PaletteEntry> palPalEntry; ///< 2^cColorBits entries
};

/// A window's drawing surface as the pixel-format set-up sees it; the GL window binds it to
/// the real window system. Palette handles are 0 when there is none.
class PixelFormatTarget {
public:
    virtual ~PixelFormatTarget() = default;
    virtual int choosePixelFormat(const PixelFormatDescriptor& request) = 0;
    virtual void setPixelFormat(int format, const PixelFormatDescriptor& request) = 0;
    virtual void describePixelFormat(int format, PixelFormatDescriptor& out) = 0;
    virtual std::uintptr_t createPalette(const LogPalette& palette) = 0;
    virtual void selectAndRealizePalette(std::uintptr_t palette) = 0;
};

/// The request, from the two flags.
PixelFormatDescriptor pixelFormatRequest();
/// The palette for a described format that needs one: 2^cColorBits entries spreading each
/// channel's bits over 0..255. A channel of 0 bits reads 0. Empty for formats of more than
/// 16 colour bits, which no palette display has.
LogPalette paletteFor(const PixelFormatDescriptor& described);
/// Chooses, sets and describes the format, makes the palette when the format needs one, and
/// resets the request flags. Returns the palette handle, or 0.
std::uintptr_t setupPixelFormat(PixelFormatTarget& dc);

} // namespace vimbrel
