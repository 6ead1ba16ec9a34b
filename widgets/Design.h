#pragma once
#include "widgets/DesignScale.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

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
/// screen's scale (at 1.25, multiples of 4), never out of `room` where one is given; at whole
/// scales it is `r`. A bevel whose edge falls between device pixels loses that edge.
QRect wholeDevicePixels(const QRect& r, const QRect& room = {});

#ifdef _WIN32
/// The designed fonts as Windows names them (the window's is Arial's metrics on Linux too).
inline const QString windowFontFamily = QStringLiteral("Arial");
inline const QString arialFamily = QStringLiteral("Arial");
/// The face the system's font mapper gives for `family`: itself where it is installed,
/// under Wine its metric twin.
QString systemFace(const QString& family);
#else
/// Metric-compatible stand-ins for the designed fonts, which Linux lacks.
inline const QString windowFontFamily = QStringLiteral("Liberation Sans"); // for MS Sans Serif
inline const QString arialFamily = QStringLiteral("Liberation Sans");      // for Arial
#endif

/// A font whose character height is `pixels` at the design's resolution.
QFont designFont(const QString& family, int pixels);

/// A label named as designed, of plain text: no text it shows is read as markup.
QLabel* designLabel(QWidget* parent, const QString& name, const QString& text);

/// Places a control at its designed rectangle, widened or heightened where its text needs
/// more room in the substitute font, so no text is cut.
void placeControl(QWidget* w, int left, int top, int width, int height);

/// Makes room for texts longer than the design allows for (a translation's): while a control
/// runs into a sibling to its right on the same line, the leftmost such sibling, and every
/// sibling whose left edge is at or right of its own, moves right by the overlap and the
/// design's gap between a label and its box. Returns how much wider the parent must be
/// [logical pixels]: how far the rightmost ones moved, or more where one runs past the
/// parent's inner edge; 0 where every text fits, so such a design is left exactly as it is.
int makeRoom(QWidget* parent);

/// The width of a text in a widget's font [logical pixels].
int textWidth(const QWidget* w, const QString& text);

/// A designed size [design pixels] in device pixels at `ratio`, rounded once.
QSize inDevicePixels(const QSize& designed, qreal ratio);

/// Gives a top-level window its designed outer rectangle [design pixels], frame and title
/// bar included, worked out in device pixels. Windows frames a window when it is made, so
/// it is placed at once; an X11 window manager frames it when it first shows, so it is
/// placed then, by the frame the window manager tells (and again should it tell it a moment
/// later), its client area the outer size less that frame; until then client area and outer
/// rectangle agree. A rectangle that would leave the screen's available area is moved in as
/// little as needed, its top left corner kept on it. Wayland places windows itself: there only
/// the size counts. A later call replaces one still waiting.
/// `need` tells the client area that holds the window's controls whole [logical pixels]:
/// where the frame leaves less of the outer size than that, the client area is what they need
/// and the window grows by the difference.
void placeOuterRect(QWidget* window, const QRect& designedOuter, std::function<QSize()> need = {});

} // namespace vimbrel
