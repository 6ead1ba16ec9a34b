#include "widgets/ErrorBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace vimbrel {

namespace {
QStringList& pendingMessages() {
    static QStringList messages; // posted or open
    return messages;
}
QList<QPointer<QMessageBox>>& openBoxes() {
    static QList<QPointer<QMessageBox>> boxes;
    return boxes;
}
} // namespace

void showErrorBox(const QString& message) {
    if (pendingMessages().contains(message)) return;
    pendingMessages().append(message);
    QTimer::singleShot(0, qApp, [message] {
        if (!pendingMessages().contains(message)) return; // withdrawn before it opened
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Vimbrel"), message + '.',
                        QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText); // messages carry file and folder names
        box.setWindowModality(Qt::ApplicationModal);
        box.setProperty("message", message);
        openBoxes().append(&box);
        box.exec();
        openBoxes().removeOne(&box);
        pendingMessages().removeOne(message);
    });
}

void withdrawErrorBox(const QString& message) {
    for (const QPointer<QMessageBox>& box : openBoxes())
        if (box && box->property("message").toString() == message) {
            box->done(QMessageBox::Ok);
            return;
        }
    pendingMessages().removeOne(message);
}

} // namespace vimbrel
