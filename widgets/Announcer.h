#pragma once
#include <QString>
#include <QWidget>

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

} // namespace vimbrel
