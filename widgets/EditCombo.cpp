#include "widgets/EditCombo.h"

#include "widgets/Controls.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace vimbrel {

EditCombo::EditCombo(QWidget* parent) : QComboBox(parent) {
    // When the user leaves the box or presses Enter, QComboBox selects an item whose text
    // equals the typed text and reports that as an activation. That is no pick by the user,
    // so it must not restart the run: our slot goes first and marks the moment.
    auto* edit = new QLineEdit(this);
    connect(edit, &QLineEdit::editingFinished, this, [this] { finishing_ = true; });
    setEditable(true);
    setLineEdit(edit);
    // The box relays the field's text changes through two signals of its own, which nothing
    // here listens to, and each connection reached a screen reader as one more "controller
    // for" relation to the box: the field's Enter is the one left.
    disconnect(edit, &QLineEdit::textChanged, this, nullptr);
    setCompleter(nullptr); // it would rewrite typed text
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(20);
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (finishing_) return;
        typing_ = false;
        pending_.reset();
        itemIndex_ = index;
        emit changed();
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        itemIndex_ = -1;
        typing_ = true;
        emit changed();
    });
    connect(lineEdit(), &QLineEdit::editingFinished, this, &EditCombo::finishTyping);
}

void EditCombo::selectItem(int index) {
    typing_ = false;
    pending_.reset();
    itemIndex_ = index;
    setCurrentIndex(index);
    setEditText(itemText(index));
}

void EditCombo::setText(const QString& text) {
    if (typing_ && lineEdit()->hasFocus()) {
        pending_ = text;
        return;
    }
    setEditText(text);
}

void EditCombo::showPopup() {
    QAbstractItemView* list = view();
    list->setMinimumWidth(list->sizeHintForColumn(0) +
                          list->verticalScrollBar()->sizeHint().width() + 2 * list->frameWidth());
    QComboBox::showPopup();
}

void EditCombo::finishTyping() {
    finishing_ = false;
    typing_ = false;
    if (pending_) {
        setEditText(*pending_);
        pending_.reset();
    }
}

void EditCombo::widenForTranslatedItems(const QStringList& english) {
    QStyleOptionComboBox o;
    initStyleOption(&o); // as the box lays out its line edit
    const int field =
        style()
            ->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, this)
            .width();
    const QFontMetrics fm = lineEdit()->fontMetrics();
    // The field an item needs: its own width, unless its English one is no narrower.
    int needed = field;
    for (int i = 0; i < english.size(); ++i) {
        const int translated = fm.horizontalAdvance(itemText(i));
        if (translated > fm.horizontalAdvance(english[i])) needed = std::max(needed, translated);
    }
    const int wider = needed - field;
    resize(width() + wider, height());
}

void EditCombo::paintEvent(QPaintEvent* event) {
    QComboBox::paintEvent(event);
    drawFocusRing(this);
}

} // namespace vimbrel
