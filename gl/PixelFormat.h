#pragma once
// The pixel-format request of a GL window and its palette rule, as the window system's
// pixel-format calls see them; the GL window binds them to the real window system.
#include <cstdint>
#include <vector>

namespace vimbrel {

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

/// What the next window set-up asks for; each set-up puts both back to these defaults, so
/// another request applies to one window only.
struct PixelFormatFlags {
    bool wantDoubleBuffer = true;
    bool wantColorIndex = false;
};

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
PixelFormatDescriptor pixelFormatRequest(const PixelFormatFlags& flags);
/// The palette for a described format that needs one: 2^cColorBits entries spreading each
/// channel's bits over 0..255. A channel of 0 bits reads 0. Empty for formats of more than
/// 16 colour bits, which no palette display has.
LogPalette paletteFor(const PixelFormatDescriptor& described);
/// Chooses, sets and describes the format, makes the palette when the format needs one, and
/// resets the request flags. Returns the palette handle, or 0.
std::uintptr_t setupPixelFormat(PixelFormatTarget& dc, PixelFormatFlags& flags);

} // namespace vimbrel
