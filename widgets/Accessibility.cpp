#include "widgets/Accessibility.h"

#include "widgets/EditCombo.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QSet>

namespace vimbrel {

namespace {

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

// A menu bar's items with a caption: its blank slots only space them apart, and a reader
// that was given them would stop on them and say nothing.
QList<QAction*> namedItems(const QMenuBar* bar) {
    QList<QAction*> named;
    for (QAction* a : bar->actions())
        if (!a->text().isEmpty() && a->isVisible()) named.append(a);
    return named;
}

class AccessibleMenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleMenuItem(QMenuBar* bar, QAction* action) : bar_(bar), action_(action) {}
    bool isValid() const override { return bar_ && action_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return bar_->window()->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(bar_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return QString(action_->text()).remove(QLatin1Char('&'));
        if (t == QAccessible::Accelerator) return action_->shortcut().toString();
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const QRect r = bar_->actionGeometry(action_);
        return QRect(bar_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focused = bar_->activeAction() == action_;
        s.disabled = !action_->isEnabled();
        s.invisible = !bar_->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && action_->isEnabled()) action_->trigger();
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name != pressAction() || action_->shortcut().isEmpty()) return {};
        return {action_->shortcut().toString()};
    }

private:
    QPointer<QMenuBar> bar_;
    QPointer<QAction> action_;
};

class AccessibleMenuBar : public QAccessibleWidget {
public:
    explicit AccessibleMenuBar(QMenuBar* bar) : QAccessibleWidget(bar, QAccessible::MenuBar) {}
    QMenuBar* bar() const { return static_cast<QMenuBar*>(widget()); }
    int childCount() const override { return int(namedItems(bar()).size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAction*> named = namedItems(bar());
        return index >= 0 && index < named.size() ? item(named[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        return int(namedItems(bar()).indexOf(qobject_cast<QAction*>(c->object())));
    }
    QAccessibleInterface* item(QAction* action) const {
        if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(action)) return made;
        auto* made = new AccessibleMenuItem(bar(), action);
        QAccessible::registerAccessibleInterface(made);
        return made;
    }
};

const char* const blankSlotsProperty = "vimbrelBlankSlots";

// Alt puts the keyboard on a bar's first item, here a blank one, which says nothing: on to the
// first named item after it.
class FirstNamedItem : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* bar = static_cast<QMenuBar*>(watched);
        if (event->type() == QEvent::FocusIn && bar->activeAction() &&
            bar->activeAction()->text().isEmpty()) {
            const QList<QAction*> all = bar->actions();
            for (qsizetype i = all.indexOf(bar->activeAction()); i < all.size(); ++i)
                if (!all[i]->text().isEmpty() && all[i]->isEnabled()) {
                    bar->setActiveAction(all[i]);
                    break;
                }
        }
        return false;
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
    if (auto* box = qobject_cast<EditCombo*>(object)) return new AccessibleEditCombo(box);
    if (auto* bar = qobject_cast<QMenuBar*>(object);
        bar && bar->property(blankSlotsProperty).toBool())
        return new AccessibleMenuBar(bar);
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

void installAccessibleRoles() {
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
    installAccessibleRoles();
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

namespace {

// With a screen reader on, Qt holds each key back until the reader has seen it, then sends a
// copy of it, stamped 0 ms. Alt's copy arms the menu bar anew where the reader was slower
// than the user's release, and the copy's release turns off the menu the first turned on.
class AltOnce : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Alt) return false;
        if (key->timestamp() < latest) return true; // the copy of an earlier Alt
        latest = key->timestamp();
        return false;
    }

private:
    quint64 latest = 0; // ms, the X server's time
};

} // namespace

void hideBlankItems(QMenuBar* bar) {
    installAccessibleRoles();
    qApp->installEventFilter(new AltOnce(bar));
    bar->setProperty(blankSlotsProperty, true);
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(bar);
        made && !dynamic_cast<AccessibleMenuBar*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    bar->installEventFilter(new FirstNamedItem(bar));
    for (QAction* a : bar->actions()) {
        // Qt tells the reader of the item the keyboard is on by its place among all the
        // items, blanks included: told here of the item itself, and of no blank.
        QObject::disconnect(a, &QAction::hovered, bar, nullptr);
        if (a->text().isEmpty()) continue;
        QObject::connect(a, &QAction::hovered, bar, [bar, a] {
            auto* made =
                static_cast<AccessibleMenuBar*>(QAccessible::queryAccessibleInterface(bar));
            QAccessibleEvent focus(made->item(a), QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        });
    }
}

} // namespace vimbrel
