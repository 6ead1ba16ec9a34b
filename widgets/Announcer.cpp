#include "widgets/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QSet>

namespace vimbrel {

namespace {

class Notification : public QWidget {
public:
    using QWidget::QWidget;
};

class AccessibleNotification : public QAccessibleWidget {
public:
    explicit AccessibleNotification(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        auto* announcer = static_cast<Announcer*>(widget()->parentWidget());
        return t == QAccessible::Name ? announcer->message() : QString();
    }
};

QAccessibleInterface* announcerFactory(const QString&, QObject* object) {
    if (auto* n = dynamic_cast<Notification*>(object)) return new AccessibleNotification(n);
    if (auto* a = qobject_cast<Announcer*>(object))
        return new QAccessibleWidget(a, QAccessible::StatusBar);
    return nullptr;
}

QSet<QObject*>& quietTexts() {
    static QSet<QObject*> texts;
    return texts;
}

// At 100 ticks a second the readouts' changes fill the reader's queue, which then drops what
// it should say, an announcement among it.
void dropQuietChanges(QAccessibleEvent* event) {
    switch (event->type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::ValueChanged:
        if (quietTexts().contains(event->object())) return;
        break;
    default:
        break;
    }
    // Qt passes an event on to the accessibility bus only while no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(dropQuietChanges);
}

} // namespace

void keepChangesQuiet(QObject* text) {
    if (quietTexts().isEmpty()) QAccessible::installUpdateHandler(dropQuietChanges);
    quietTexts().insert(text);
    QObject::connect(text, &QObject::destroyed, [text] {
        quietTexts().remove(text);
        if (quietTexts().isEmpty()) QAccessible::installUpdateHandler(nullptr);
    });
}

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    static const bool installed = (QAccessible::installFactory(announcerFactory), true);
    (void)installed;
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    hide(); // heard, never seen
    notification = new Notification(this);
    notification->setObjectName(QStringLiteral("Notification"));
}

void Announcer::say(const QString& message) {
    message_ = message;
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace vimbrel
