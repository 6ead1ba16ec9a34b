#include "widgets/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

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

// The announcer is a status bar, its notification what the reader speaks.
QAccessibleInterface* announcerRoles(const QString&, QObject* object) {
    if (auto* n = dynamic_cast<Notification*>(object)) return new AccessibleNotification(n);
    if (auto* a = qobject_cast<Announcer*>(object))
        return new QAccessibleWidget(a, QAccessible::StatusBar);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    static const bool installed = (QAccessible::installFactory(announcerRoles), true);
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
