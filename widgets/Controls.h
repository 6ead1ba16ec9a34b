#pragma once
#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QString>
#include <QStringList>

#include <span>
#include <string_view>

class QButtonGroup;
class QFont;
class QGroupBox;
class QLabel;
class QWidget;

namespace vimbrel {

class EditCombo;

// The windows' controls, built as designed: named, at their designed place [pixels at
// 120 ppi].

/// A label of plain text, widened or heightened where its text needs more room.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                  int width, int height);
/// The same in its own font, which it is measured in.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font,
                  int left, int top, int width, int height);

/// An editable list with its items, 129 x 24, named for the screen reader by its label;
/// text empty.
EditCombo* makeCombo(QWidget* parent, const char* name, std::span<const std::string_view> items,
                     QLabel* label, int left, int top);

/// A one-column radio group, no item selected; its items spread evenly below the caption,
/// and `group` gets their button group, ids from 0.
QGroupBox* makeRadioGroup(QWidget* parent, const char* name, const QString& caption,
                          const QStringList& items, QButtonGroup*& group, int left, int top,
                          int width, int height);

/// A horizontal slider whose tick marks a user can see in every theme: Fusion draws them in
/// a shade of the window colour, which on a dark window all but vanishes (1.1 to 1); where
/// that shade keeps less than 3 to 1 against the window (the rule for what a user must see
/// that is not text), the marks are drawn again in the text colour. Its focus ring is as
/// plain.
class TrackBar : public QSlider {
public:
    explicit TrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// Draws W's focus ring while it has the focus: 2 px round the whole control, in the highlight
/// or, where that keeps less than 3 to 1 against the window, the text colour.
void drawFocusRing(QWidget* w);

/// A control with the slider's plain focus ring over the style's own: Fusion's 1-px outline
/// of a button keeps 2.4 to 1 against a dark window, its frame round a radio button's or a
/// check box's caption 1.9 to 1 against a light one.
template <class Control> class WithFocusRing : public Control {
public:
    using Control::Control;

protected:
    void paintEvent(QPaintEvent* event) override {
        Control::paintEvent(event);
        drawFocusRing(this);
    }
};

using PushButton = WithFocusRing<QPushButton>;
using RadioButton = WithFocusRing<QRadioButton>;
using CheckBox = WithFocusRing<QCheckBox>;
/// A panel the focus can reach.
using FocusPanel = WithFocusRing<QFrame>;

/// The contrast of two colours, 1 to 21, as WCAG defines it.
double contrastRatio(const QColor& a, const QColor& b);

} // namespace vimbrel
