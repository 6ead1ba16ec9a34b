#pragma once
#include <QComboBox>
#include <QStringList>

#include <optional>

namespace vimbrel {

/// An editable combo box with the behaviour the run's boxes rely on: `changed` fires for a
/// user's pick and every user's edit, never for the program's; an edit leaves no item
/// selected; and text the program writes while the user is typing in the box waits until
/// the user leaves it or presses Enter, so the typing is not overwritten mid-number.
class EditCombo : public QComboBox {
    Q_OBJECT
public:
    explicit EditCombo(QWidget* parent);

    /// The selected item, or -1 once the user has edited the text.
    int itemIndex() const { return itemIndex_; }
    /// Selects an item as the program does: its text fills the box, no change event.
    void selectItem(int index);
    /// The program's write of the box's text; no change event.
    void setText(const QString& text);
    QString text() const { return currentText(); }
    /// The list opens at least as wide as its longest item, which may be wider than the box.
    void showPopup() override;
    /// Widens the box where its translated first items are wider than their English ones
    /// (`english`) where those fit its field, so each fits as its English item does. English
    /// itself keeps the designed width.
    void widenForTranslatedItems(const QStringList& english);

signals:
    void changed();

protected:
    /// The other controls' focus ring: Fusion's outline keeps 2.4 to 1 against its own frame.
    void paintEvent(QPaintEvent* event) override;

private:
    void finishTyping();

    int itemIndex_ = -1;
    bool typing_ = false;
    bool finishing_ = false;
    std::optional<QString> pending_;
};

} // namespace vimbrel
