#include "widgets/ErrorBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace vimbrel {

namespace {
QStringList& pendingMessages() {
    static QStringList messages; // posted or open
    return messages;
}
} // namespace

void showErrorBox(const QString& message) {
    if (pendingMessages().contains(message)) return;
    pendingMessages().append(message);
    QTimer::singleShot(0, qApp, [message] {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Vimbrel"), message + '.',
                        QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText); // messages carry file and folder names
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
        pendingMessages().removeOne(message);
    });
}

} // namespace vimbrel
