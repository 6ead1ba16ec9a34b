#pragma once
#include <QString>
#include <QWidget>

class QMenuBar;

namespace vimbrel {

/// Speaks a short message through the screen reader, once, as the page's status region does:
/// a status bar, never on screen, holding a notification that shows itself to the
/// accessibility bus with the message as its name. Qt has no announcement of its own; a
/// notification that shows is what Orca speaks, and within a status bar without its role.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    void say(const QString& message);
    QString message() const { return message_; }

private:
    QWidget* notification;
    QString message_;
};

/// Keeps the screen reader from hearing of every change of a text the program rewrites many
/// times a second (a readout): its text is read when asked for, and its changes send nothing.
void keepChangesQuiet(QObject* text);

/// Shows WINDOW's focus ring from the moment the window is active, for a user who has only the
/// keyboard: Qt's style draws it only after a Tab.
void showFocusRing(QWidget* window);

/// Exposes LABEL to the screen reader as a heading, which its reading commands jump between.
void markAsHeading(QWidget* label);
/// Exposes PAGE, a panel of labels, to the screen reader as one document whose text is theirs.
void markAsDocument(QWidget* page);

/// Exposes to the screen reader only BAR's items with a caption, once they are all added: its
/// blank slots are no objects of the reader's, and no stops, Alt's included.
void hideBlankItems(QMenuBar* bar);

} // namespace vimbrel
