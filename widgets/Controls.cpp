#include "widgets/Controls.h"

#include "widgets/Design.h"
#include "widgets/EditCombo.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cmath>

namespace vimbrel {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                  int width, int height) {
    QLabel* l = designLabel(parent, QString::fromLatin1(name), text);
    placeControl(l, left, top, width, height);
    return l;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font,
                  int left, int top, int width, int height) {
    QLabel* l = designLabel(parent, QString::fromLatin1(name), text);
    l->setFont(font);
    placeControl(l, left, top, width, height);
    return l;
}

EditCombo* makeCombo(QWidget* parent, const char* name, std::span<const std::string_view> items,
                     QLabel* label, int left, int top) {
    auto* box = new EditCombo(parent);
    box->setObjectName(QString::fromLatin1(name));
    for (std::string_view item : items)
        box->addItem(QString::fromLatin1(item.data(), int(item.size())));
    box->setEditText(QString());
    box->setGeometry(designRect(left, top, 129, 24));
    box->setAccessibleName(label->text());
    label->setBuddy(box);
    return box;
}

QGroupBox* makeRadioGroup(QWidget* parent, const char* name, const QString& caption,
                          const QStringList& items, QButtonGroup*& group, int left, int top,
                          int width, int height) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(designRect(left, top, width, height));
    box->setAccessibleName(caption.trimmed());
    // A caption longer than the design's (a translation) widens the box to hold it.
    QStyleOptionGroupBox o;
    o.initFrom(box);
    o.text = caption;
    o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, box);
    box->resize(std::max(box->width(),
                         label.left() + box->fontMetrics().horizontalAdvance(caption) + design(4)),
                box->height());
    group = new QButtonGroup(box);
    group->setExclusive(true);
    // Items spread evenly between the frame's top edge, which the style draws below the
    // caption, and the bottom edge, each with its circle whole and a gap above it. Where the
    // designed height is too small for the style's circles, the box grows down.
    const int captionHeight = box->contentsRect().top() + design(4);
    const int circle = box->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, box);
    const int below = box->height() - box->contentsRect().bottom(); // the frame's bottom edge
    box->resize(
        box->width(),
        std::max(box->height(), captionHeight + int(items.size()) * (circle + design(3)) + below));
    const int slot = (box->height() - captionHeight - design(2)) / int(items.size());
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new RadioButton(items[i], box);
        b->setObjectName(QString::fromLatin1(name) + QString::number(i));
        b->setGeometry(design(10), captionHeight + i * slot,
                       std::max(b->sizeHint().width(), box->width() - design(20)), slot);
        group->addButton(b, i);
    }
    // The group is one tab stop, at its selected item, as a radio group is on the desktop;
    // the arrow keys move within it.
    auto tabStops = [group] {
        QAbstractButton* stop =
            group->checkedButton() ? group->checkedButton() : group->buttons().first();
        for (QAbstractButton* b : group->buttons())
            b->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
    };
    tabStops();
    QObject::connect(group, &QButtonGroup::idToggled, box, tabStops);
    return box;
}

double contrastRatio(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void drawFocusRing(QWidget* w) {
    if (!w->hasFocus()) return;
    const QColor window = w->palette().color(QPalette::Window);
    QColor ring = w->palette().color(QPalette::Highlight);
    if (contrastRatio(ring, window) < 3) ring = w->palette().color(QPalette::WindowText);
    QPainter painter(w);
    painter.setPen(QPen(ring, 2));
    painter.drawRect(QRectF(w->rect()).adjusted(1, 1, -1, -1));
}

void TrackBar::paintEvent(QPaintEvent* event) {
    QSlider::paintEvent(event);
    // Fusion shows the slider's focus only in its handle's faint outline.
    drawFocusRing(this);
    if (tickPosition() != TicksBelow || tickInterval() <= 0) return;
    const QColor window = palette().color(QPalette::Window);
    // Fusion's mark colour: its outline, the window colour darkened by 140 %.
    if (contrastRatio(window.darker(140), window) >= 3) return;
    // The marks where Fusion puts them: below the groove, at each tick value.
    QStyleOptionSlider o;
    initStyleOption(&o);
    const int length = style()->pixelMetric(QStyle::PM_SliderLength, &o, this);
    const int tickSize = style()->pixelMetric(QStyle::PM_SliderTickmarkOffset, &o, this);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    for (int v = minimum(); v <= maximum(); v += tickInterval()) {
        const int x = QStyle::sliderPositionFromValue(minimum(), maximum(), v, width() - length,
                                                      invertedAppearance()) +
                      length / 2;
        const int extra = (v == minimum() || v == maximum()) ? 1 : 2;
        painter.drawLine(x, height() - 1 - extra, x, height() - 1 - tickSize);
    }
}

} // namespace vimbrel
