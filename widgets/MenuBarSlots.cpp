#include "widgets/MenuBarSlots.h"

#include <QMenuBar>
#include <QProxyStyle>

namespace vimbrel {

namespace {
class BlankSlotStyle : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        if (type != CT_MenuBarItem || !size.isEmpty())
            return QProxyStyle::sizeFromContents(type, option, size, widget);
        // The margins the style puts around a caption of 1 x 1 pixels, less that pixel.
        return QProxyStyle::sizeFromContents(type, option, QSize(1, 1), widget) - QSize(1, 1);
    }
};
} // namespace

void keepBlankSlots(QMenuBar* bar) {
    auto* style = new BlankSlotStyle;
    style->setParent(bar); // the bar holds its style by a guarded pointer
    bar->setStyle(style);
}

} // namespace vimbrel
