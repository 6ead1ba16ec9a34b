#pragma once
#include "core/Scene.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace vimbrel {

/// Design pixels (designScale) in Qt's logical pixels.
inline int design(int pixels) {
    return qRound(pixels * designScale);
}
inline QRect designRect(int left, int top, int width, int height) {
    return QRect(design(left), design(top), design(width), design(height));
}

/// `r` with its edges moved to the nearest places that fall on whole device pixels at the
/// screen's scale (at 1.25, multiples of 4); at whole scales it is `r`. A bevel whose edge
/// falls between device pixels loses that edge.
QRect wholeDevicePixels(const QRect& r);

/// Metric-compatible stand-ins for the designed fonts, which Linux lacks.
inline const QString windowFontFamily = QStringLiteral("Liberation Sans"); // for MS Sans Serif
inline const QString arialFamily = QStringLiteral("Liberation Sans");      // for Arial

/// A font whose character height is `pixels` at the design's resolution.
QFont designFont(const QString& family, int pixels);

/// A label named as designed, of plain text: no text it shows is read as markup.
QLabel* designLabel(QWidget* parent, const QString& name, const QString& text);

/// Places a control at its designed rectangle, widened or heightened where its text needs
/// more room in the substitute font, so no text is cut.
void placeControl(QWidget* w, int left, int top, int width, int height);

/// Puts a top-level window's outer corner, its frame's under a window manager, at `corner`.
/// A window not made yet takes move() that way. A made one takes move() as its client
/// area's corner, which leaves the frame above and left of it, and it can only be put by
/// its frame once the window manager has framed it: that is done when it first shows.
void placeOuterCorner(QWidget* window, QPoint corner);

/// The same for a made window's whole outer rectangle: once framed, its client area is the
/// outer size less the frame the window manager gives it. Without a window manager the
/// client area is the outer rectangle.
void placeOuterRect(QWidget* window, const QRect& outer);

} // namespace vimbrel
