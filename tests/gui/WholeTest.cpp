// Every control and group frame whole inside its window's client area, on whatever desktop
// frames the windows (bare X, openbox, mutter, KWin), in the run's language and at its scale:
// where the frame takes more than the design left for it, the window grows by the difference.
#include "GuiFixture.h"

#include <cmath>

using namespace vimbrel;
using namespace vimbrel::test;

namespace {

/// Why some control of `window` is not whole inside its parent and the client area, as the
/// toolkit and as the X server have it; empty when every one is. The help page's upper panel
/// starts a pixel above the client area by design, so its top edge is hidden.
QString whyNotWhole(QWidget* window) {
    const qreal ratio = window->windowHandle()->devicePixelRatio();
    const QSize shown = clientOnScreen(window).size();
    // An edge that ends within the last device pixel is whole; one a device pixel past is cut.
    auto logical = [ratio](int device) { return int(std::ceil((device + 1) / ratio - 1e-6)) - 1; };
    const QRect onServer(0, 0, logical(shown.width()), logical(shown.height()));
    for (QWidget* w : controlsOf(window)) {
        const QRect inParent = w->geometry();
        QRect room = w->parentWidget()->rect();
        if (w->objectName() == QLatin1String("Panel2")) room.setTop(-1);
        if (!room.contains(inParent))
            return QString("%1 (%2) runs out of %3 (%4)")
                .arg(w->objectName(), rectText(inParent), w->parentWidget()->objectName(),
                     rectText(room));
        const QRect inWindow(w->mapTo(window, QPoint(0, 0)), w->size());
        QRect client = window->rect() & onServer;
        if (w->objectName() == QLatin1String("Panel2")) client.setTop(-1);
        if (!client.contains(inWindow))
            return QString("%1 (%2) runs out of the client area (%3)")
                .arg(w->objectName(), rectText(inWindow), rectText(client));
    }
    return {};
}

/// Whether a window manager runs on the display: then it frames every window it shows.
bool windowManagerRuns() {
    return toolOutput(QStringLiteral("xprop"),
                      {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
        .contains(QLatin1String("window id"));
}

/// Why a window's height does not follow the rule: the designed outer height, or taller by
/// what the frame takes beyond it where the controls need more; empty when it does, once the
/// window manager (where one runs) has told the frame.
QString whyNotItsHeight(QWidget* w, const QRect& designed) {
    const QMargins frame = toldFrame(w);
    if (windowManagerRuns() && frame.isNull()) return QStringLiteral("no frame told yet");
    const qreal ratio = w->windowHandle()->devicePixelRatio();
    const int need = int(std::ceil(lowestControlBottom(w) * ratio - 1e-6));
    const int want =
        std::max(scaledDesign(w, designed).height(), need + frame.top() + frame.bottom());
    const QRect outer = outerFrame(w);
    if (std::abs(outer.height() - want) <= 1) return {};
    return QString("outer %1 with a frame of %2 above and %3 below, not %4 tall: the controls "
                   "need %5")
        .arg(rectText(outer))
        .arg(frame.top())
        .arg(frame.bottom())
        .arg(want)
        .arg(need);
}

} // namespace

class WholeTest : public QObject {
    Q_OBJECT
private slots:
    VIMBREL_PROGRAM_PER_TEST

    void everyControlWholeInItsWindow() {
        form().showHelp(nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(&help()));
        const std::pair<QWidget*, QRect> windows[] = {{&form(), controlDesigned},
                                                      {&help(), helpDesigned}};
        for (const auto& [w, designed] : windows) {
            QTRY_VERIFY2_WITH_TIMEOUT(whyNotItsHeight(w, designed).isEmpty(),
                                      qPrintable(whyNotItsHeight(w, designed)), 5000);
            QTRY_VERIFY2(whyNotWhole(w).isEmpty(), qPrintable(whyNotWhole(w)));
            const qreal ratio = w->windowHandle()->devicePixelRatio();
            qInfo("%s: outer %s, client %s, lowest control's bottom %d [device pixels]",
                  qPrintable(w->objectName()), qPrintable(rectText(outerFrame(w))),
                  qPrintable(rectText(clientOnScreen(w))), qRound(lowestControlBottom(w) * ratio));
        }
        // The picture keeps its designed viewport; what of it the client area shows.
        qInfo("view: outer %s, client %s, viewport %dx%d [device pixels]",
              qPrintable(rectText(outerFrame(&view()))),
              qPrintable(rectText(clientOnScreen(&view()))), view().viewportSize().width(),
              view().viewportSize().height());
    }
};

QTEST_MAIN(WholeTest)
#include "WholeTest.moc"
