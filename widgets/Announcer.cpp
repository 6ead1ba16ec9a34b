#include "widgets/Announcer.h"

#include "widgets/EditCombo.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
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

// Qt names an editable combo box on Linux by its text, which a reader then says as if it were
// the box's label ("50", later "0.160"): this one is named by its label, its text its value.
class AccessibleEditCombo : public QAccessibleWidget {
public:
    explicit AccessibleEditCombo(EditCombo* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}
    EditCombo* box() const { return static_cast<EditCombo*>(widget()); }
    // Its list, then its text field, as Qt's own combo box has them.
    int childCount() const override { return 2; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1) return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        for (int i = 0; i < childCount(); ++i)
            if (child(i) == c) return i;
        return -1;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? box()->text() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.expandable = true;
        s.expanded = box()->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction())
            box()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }
};

const char* const headingProperty = "vimbrelHeading";
const char* const documentProperty = "vimbrelDocument";

// A page of labels read as one text, a line a label in the order they were made, its caret at
// its top: a reader's Say All there reads the whole page, not only the label it is on.
class AccessibleDocument : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleDocument(QWidget* w) : QAccessibleWidget(w, QAccessible::Document) {}
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                               : QAccessibleWidget::interface_cast(t);
    }
    QString whole() const {
        QStringList lines;
        for (QLabel* l : widget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            lines << l->text();
        return lines.join(QLatin1Char('\n'));
    }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return whole().mid(start, end - start); }
    using QAccessibleWidget::text;
    int characterCount() const override { return int(whole().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return QString();
    }
};

QAccessibleInterface* roleFactory(const QString& className, QObject* object) {
    if (auto* n = dynamic_cast<Notification*>(object)) return new AccessibleNotification(n);
    if (auto* a = qobject_cast<Announcer*>(object))
        return new QAccessibleWidget(a, QAccessible::StatusBar);
    if (auto* box = qobject_cast<EditCombo*>(object)) return new AccessibleEditCombo(box);
    auto* w = qobject_cast<QWidget*>(object);
    if (!w) return nullptr;
    if (w->property(documentProperty).toBool()) return new AccessibleDocument(w);
    if (w->property(headingProperty).toBool())
        return new QAccessibleWidget(w, QAccessible::Heading);
    // A plain top-level widget would be a "filler", which a reader takes for no window; a
    // panel would be a "frame", which it takes for one. An unnamed panel only lays out what
    // it holds, and the reader passes through it in silence.
    if (className == QLatin1String("QWidget") && w->isWindow())
        return new QAccessibleWidget(w, QAccessible::Window);
    if (className == QLatin1String("QFrame") && !w->isWindow())
        return new QAccessibleWidget(w, w->accessibleName().isEmpty() ? QAccessible::Client
                                                                      : QAccessible::Pane);
    return nullptr;
}

void installRoles() {
    static const bool installed = (QAccessible::installFactory(roleFactory), true);
    (void)installed;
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

namespace {

class FocusRing : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            auto* window = static_cast<QWidget*>(watched);
            window->setAttribute(Qt::WA_KeyboardFocusChange);
            if (QWidget* focused = window->focusWidget()) focused->update();
        }
        return false;
    }
};

} // namespace

void showFocusRing(QWidget* window) {
    window->installEventFilter(new FocusRing(window));
}

namespace {

void giveRole(QWidget* w, const char* property, QAccessible::Role role) {
    installRoles();
    w->setProperty(property, true);
    // Made anew, by the factory, when next asked for.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(w);
        made && made->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

void markAsHeading(QWidget* label) {
    giveRole(label, headingProperty, QAccessible::Heading);
}

void markAsDocument(QWidget* page) {
    giveRole(page, documentProperty, QAccessible::Document);
}

void keepChangesQuiet(QObject* text) {
    if (quietTexts().isEmpty()) QAccessible::installUpdateHandler(dropQuietChanges);
    quietTexts().insert(text);
    QObject::connect(text, &QObject::destroyed, [text] {
        quietTexts().remove(text);
        if (quietTexts().isEmpty()) QAccessible::installUpdateHandler(nullptr);
    });
}

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    installRoles();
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
