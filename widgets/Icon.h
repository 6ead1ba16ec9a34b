#pragma once
#include <QIcon>
#include <QImage>
#include <QString>

namespace vimbrel {

/// Our icon: a green ball with its shadow above the striped lane. The same shapes give the
/// SVG and the pixel images, so every size shows one picture.
QString iconSvg();
/// The icon at `size` pixels; in 16 colours when `sixteenColours` is set.
QImage iconImage(int size, bool sixteenColours = false);
/// For the windows: the pixel images at the usual sizes.
QIcon programIcon();

} // namespace vimbrel
