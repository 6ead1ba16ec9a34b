#include "gl/PixelFormat.h"

namespace vimbrel {

PixelFormatDescriptor pixelFormatRequest(const PixelFormatFlags& flags) {
    PixelFormatDescriptor pfd; // cleared to zero
    pfd.nSize = sizeof(PixelFormatDescriptor);
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL;
    if (flags.wantDoubleBuffer) pfd.dwFlags |= PFD_DOUBLEBUFFER;
    pfd.iPixelType = flags.wantColorIndex ? PFD_TYPE_COLORINDEX : PFD_TYPE_RGBA;
    pfd.cColorBits = 24;
    pfd.cDepthBits = 24;
    pfd.cStencilBits = 8;
    pfd.iLayerType = PFD_MAIN_PLANE;
    return pfd;
}

LogPalette paletteFor(const PixelFormatDescriptor& d) {
    LogPalette pal;
    if (d.cColorBits > 16) return pal;
    const unsigned n = 1u << d.cColorBits;
    auto channel = [](unsigned i, unsigned bits, unsigned shift) -> std::uint8_t {
        // i < 2^16, so wider channels or shifts add nothing but undefined shifts.
        const unsigned mask = (1u << (bits > 16 ? 16 : bits)) - 1;
        if (mask == 0 || shift >= 16) return 0;
        return static_cast<std::uint8_t>(((i >> shift) & mask) * 255 / mask);
    };
    pal.palPalEntry.resize(n);
    for (unsigned i = 0; i < n; ++i) {
        PaletteEntry& e = pal.palPalEntry[i];
        e.peRed = channel(i, d.cRedBits, d.cRedShift);
        e.peGreen = channel(i, d.cGreenBits, d.cGreenShift);
        e.peBlue = channel(i, d.cBlueBits, d.cBlueShift);
        e.peFlags = 0;
    }
    return pal;
}

std::uintptr_t setupPixelFormat(PixelFormatTarget& dc, PixelFormatFlags& flags) {
    PixelFormatDescriptor pfd = pixelFormatRequest(flags);
    const int format = dc.choosePixelFormat(pfd);
    dc.setPixelFormat(format, pfd);
    dc.describePixelFormat(format, pfd);
    std::uintptr_t palette = 0;
    if (pfd.dwFlags & PFD_NEED_PALETTE) {
        LogPalette record = paletteFor(pfd);
        if (!record.palPalEntry.empty()) palette = dc.createPalette(record);
        if (palette) dc.selectAndRealizePalette(palette);
    }
    flags = PixelFormatFlags{};
    return palette;
}

} // namespace vimbrel
