// Run at QT_SCALE_FACTOR 1, 1.25, 1.5 and 2: the layout holds and the picture scales with it.
#include "GuiFixture.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <cmath>

using namespace vimbrel;
using namespace vimbrel::test;

namespace {

/// Direct children of `parent` that are controls on screen.
QList<QWidget*> controlsOf(QWidget* parent) {
    QList<QWidget*> out;
    for (QObject* o : parent->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisibleTo(parent) && !w->isWindow())
            out.append(w);
    return out;
}

void noOverlaps(QWidget* parent) {
    const QList<QWidget*> controls = controlsOf(parent);
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j)
            QVERIFY2(
                !controls[i]->geometry().intersects(controls[j]->geometry()),
                qPrintable(controls[i]->objectName() + " overlaps " + controls[j]->objectName()));
}

bool textFits(QWidget* w) {
    // A control that is not shown cuts nothing, such as the menu bar's extension button
    // (shown only when the items overflow the bar).
    if (!w->isVisibleTo(w->window())) return true;
    const QFontMetrics fm(w->font());
    if (auto* l = qobject_cast<QLabel*>(w)) {
        for (const QString& line : l->text().split('\n'))
            if (fm.horizontalAdvance(line) > l->contentsRect().width()) return false;
        return fm.height() * l->text().count('\n') + fm.height() <= l->height();
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        int indicator = 0;
        if (qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b))
            indicator = b->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) +
                        b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
        return fm.horizontalAdvance(b->text()) + indicator <= b->width() &&
               fm.height() <= b->height();
    }
    return true;
}

} // namespace

class HighDpiTest : public QObject {
    Q_OBJECT
private slots:
    VIMBREL_PROGRAM_PER_TEST

    void controlsDoNotOverlap() {
        noOverlaps(form().centralWidget());
        noOverlaps(controls().settingsPanel);
        noOverlaps(controls().cameraGroup);
        noOverlaps(controls().unitGroup);
        noOverlaps(helpControls().instructions);
        noOverlaps(&help());
    }

    void everyTextFitsItsControl() {
        for (QWidget* w : form().findChildren<QWidget*>())
            QVERIFY2(textFits(w), qPrintable(w->objectName()));
        for (QWidget* w : help().findChildren<QWidget*>()) {
            QVERIFY2(textFits(w), qPrintable(w->objectName()));
            if (qobject_cast<QLabel*>(w) && w->parentWidget() == helpControls().instructions)
                QVERIFY2(w->geometry().right() < helpControls().instructions->width(),
                         qPrintable(w->objectName()));
        }
    }

    // Every radio button's circle stands clear of its group box's top edge, as drawn: read
    // from the rendered box, between the edge and the first circle lies a row of the ground.
    void radioButtonsClearOfTheirFrame() {
        for (QGroupBox* box : {controls().cameraGroup, controls().unitGroup}) {
            const QImage shown = box->grab().toImage();
            const qreal ratio = shown.devicePixelRatio();
            QRadioButton* first = box->findChildren<QRadioButton*>().first();
            QStyleOptionButton o;
            o.initFrom(first);
            const QRect circle = first->style()
                                     ->subElementRect(QStyle::SE_RadioButtonIndicator, &o, first)
                                     .translated(first->pos());
            const int cx = qRound(circle.center().x() * ratio),
                      cy = qRound(circle.center().y() * ratio);
            // The top edge: upward from the circle's height, in a column right of every text.
            const int ex = qRound(shown.width() * 0.93);
            const QRgb ground = shown.pixel(ex - 4, cy);
            int edge = cy;
            while (edge > 0 && shown.pixel(ex - 4, edge) == ground)
                --edge;
            // Up the circle's middle column: its inside, its outline, then the ground again
            // before the edge.
            bool gap = false;
            for (int y = cy; y > edge && !gap; --y)
                gap = shown.pixel(cx, y) == ground;
            QVERIFY2(gap, qPrintable(box->title().trimmed()));
            QVERIFY(controls().settingsPanel->contentsRect().contains(box->geometry()));
        }
    }

    // Every bevel of the help window whole: the last device row of each panel is its edge's
    // own colour, not the page behind it.
    void helpPanelsKeepTheirBottomEdge() {
        form().showHelp(nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(&help()));
        const QImage shown = help().grab().toImage();
        const qreal ratio = shown.devicePixelRatio();
        const QRgb page =
            shown.pixel(shown.width() / 2, qRound((helpControls().closeButton->y() - 4) * ratio));
        for (QFrame* panel : help().findChildren<QFrame*>()) {
            if (panel->metaObject() != &QFrame::staticMetaObject) continue; // labels are frames too
            const QRect r(panel->mapTo(&help(), QPoint(0, 0)), panel->size());
            const int x = qRound((r.left() + r.width() * 0.95) * ratio);
            const int lastRow = int(std::ceil((r.bottom() + 1) * ratio)) - 1;
            QVERIFY2(shown.pixel(x, std::min(lastRow, shown.height() - 1)) != page,
                     qPrintable(panel->objectName() + " at row " + QString::number(lastRow)));
        }
    }

    void pictureScalesWithTheScreen() {
        const qreal ratio = view().devicePixelRatio();
        // The designed 1002 x 613 scaled and rounded once.
        QCOMPARE(view().viewportSize(),
                 QSize(qRound(1002 * designScale * ratio), qRound(613 * designScale * ratio)));
        const QImage frame = view().grabFrame();
        QCOMPARE(frame.size(), view().size() * ratio);
        for (int camera : {0, 1, 2}) {
            controls().cameraItems->button(camera)->click();
            const QColor c = colourAtBall();
            QVERIFY2(isBallColour(c),
                     qPrintable(QString("camera %1: %2").arg(camera).arg(c.name())));
        }
        // The Ground camera puts the ball at the same share of the picture at every scale.
        controls().cameraItems->button(1)->click();
        const FrameParams& f = view().frame();
        const QPointF p = view().project(f.ballX, f.ballY, f.ballZ);
        const QPointF share(p.x() / view().viewportSize().width(),
                            (p.y() + (view().viewportSize().height() - frame.height())) /
                                view().viewportSize().height());
        QVERIFY2(qAbs(share.x() - 0.517) < 0.005 && qAbs(share.y() - 0.390) < 0.005,
                 qPrintable(QString("%1 %2").arg(share.x()).arg(share.y())));
    }
};

QTEST_MAIN(HighDpiTest)
#include "HighDpiTest.moc"
