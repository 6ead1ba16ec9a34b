#pragma once
#include "i18n/Translations.h"

#include <QCoreApplication>
#include <QString>

#include <exception>
#include <utility>

namespace vimbrel {

/// Shows the error box for an error that escaped a handler: caption "Vimbrel", the message
/// and a period, error icon, OK. It opens once the handler has returned, so its modal loop
/// keeps the timer's ticks coming. While a box with the same message is open or about to
/// open, no second one is shown.
void showErrorBox(const QString& message);
/// Closes the box with that message, or keeps it from opening: what it said holds no more.
void withdrawErrorBox(const QString& message);

/// Runs one handler; an error that escapes it is shown in the error box. Every event reaches
/// its handler through here, so the toolkit never sees an exception.
template <class Handler> void guard(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const WordedError& e) {
        showErrorBox(translated(e.message()));
    } catch (const std::exception& e) {
        showErrorBox(QString::fromUtf8(e.what()));
    } catch (...) {
        //: Error box text for an error that says nothing of itself
        showErrorBox(QCoreApplication::translate("vimbrel::ErrorBox", "Unknown error"));
    }
}

} // namespace vimbrel
