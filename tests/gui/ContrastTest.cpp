// Every text of the three windows against what is drawn behind it, read from the windows'
// rendered pixels: a contrast of at least 4.5 to 1 (the WCAG rule for normal text). Run in
// Qt's default palette, with a dark palette set on the application (VIMBREL_PALETTE=dark),
// and in GTK's Adwaita dark theme (QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark).
#include "GuiFixture.h"

#include <QMenuBar>
#include <QPalette>
#include <QStyleOption>
#include <QStyleOptionGroupBox>

#include <cmath>
#include <map>

using namespace vimbrel;
using namespace vimbrel::test;

namespace {

double luminance(QRgb c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// The contrast of the text in `area` of `image`: the ground is the area's commonest colour,
/// the text the pixel farthest from it.
double textContrast(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    if (counts.empty()) return 0;
    QRgb ground = counts.begin()->first;
    for (const auto& [colour, n] : counts)
        if (n > counts[ground]) ground = colour;
    double best = 1;
    for (const auto& entry : counts)
        best = std::max(best, contrast(entry.first, ground));
    return best;
}

/// Where each text of `window` is drawn, in the window's own coordinates, by a name.
QList<QPair<QString, QRect>> textAreas(QWidget* window) {
    QList<QPair<QString, QRect>> out;
    auto add = [&](QWidget* w, const QRect& local) {
        if (!w->isVisibleTo(window)) return;
        out.append({w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName(),
                    QRect(w->mapTo(window, local.topLeft()), local.size())});
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) {
            add(l, l->contentsRect());
        } else if (auto* b = qobject_cast<QRadioButton*>(w)) {
            QStyleOptionButton o;
            o.initFrom(b);
            o.text = b->text();
            add(b, b->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, b));
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            QStyleOptionButton o;
            o.initFrom(c);
            o.text = c->text();
            add(c, c->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, c));
        } else if (auto* p = qobject_cast<QPushButton*>(w)) {
            add(p, p->rect().adjusted(6, 6, -6, -6)); // inside the bevel
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            QStyleOptionGroupBox o;
            o.initFrom(g);
            o.text = g->title();
            o.subControls = QStyle::SC_GroupBoxLabel;
            add(g,
                g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g));
        } else if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->text().isEmpty()) {
            add(e, e->rect().adjusted(3, 3, -3, -3)); // inside the frame
        } else if (auto* m = qobject_cast<QMenuBar*>(w)) {
            for (QAction* a : m->actions())
                if (!a->text().isEmpty())
                    out.append({a->text(), QRect(m->mapTo(window, m->actionGeometry(a).topLeft()),
                                                 m->actionGeometry(a).size())});
        }
    }
    return out;
}

} // namespace

class ContrastTest : public QObject {
    Q_OBJECT
private slots:
    VIMBREL_PROGRAM_PER_TEST

    void everyTextReadable_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("control") << "Form1";
        QTest::newRow("help") << "Form2";
    }
    void everyTextReadable() {
        QFETCH(QString, window);
        QWidget* w = window == "Form1" ? static_cast<QWidget*>(&form()) : &help();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QImage rendered = w->grab().toImage();
        const qreal ratio = rendered.devicePixelRatio();
        const auto areas = textAreas(w);
        QVERIFY(areas.size() > 10);
        double lowest = 100;
        QString lowestName;
        for (const auto& [name, area] : areas) {
            const QRect device(area.topLeft() * ratio, area.size() * ratio);
            const double c = textContrast(rendered, device);
            if (c < lowest) lowest = c, lowestName = name;
            QVERIFY2(c >= 4.5, qPrintable(QString("%1: %2 to 1").arg(name).arg(c, 0, 'f', 2)));
        }
        qInfo("%d texts; lowest contrast %.2f to 1 (%s)", int(areas.size()), lowest,
              qPrintable(lowestName));
    }

    // The slider's end marks are what a user needs to see of it (no text says where Thud and
    // Bouncy lie): at least 3 to 1 against the panel, WCAG's rule for what is not text.
    void sliderMarksSeen() {
        QSlider* slider = controls().bounceSlider;
        const QImage rendered = slider->grab().toImage();
        const qreal ratio = rendered.devicePixelRatio();
        const int w = rendered.width(), h = rendered.height();
        const int markRows = qRound(4 * ratio), end = w / 5;
        const struct {
            const char* which;
            QRect area;
        } marks[] = {{"the low end's mark", QRect(0, h - markRows, end, markRows)},
                     {"the high end's mark", QRect(w - end, h - markRows, end, markRows)}};
        for (const auto& m : marks) {
            const double c = textContrast(rendered, m.area);
            QVERIFY2(c >= 3, qPrintable(QString("%1: %2 to 1").arg(m.which).arg(c, 0, 'f', 2)));
            qInfo("%s: %.2f to 1", m.which, c);
        }
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (qEnvironmentVariable("VIMBREL_PALETTE") == QStringLiteral("dark")) {
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
        dark.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::ButtonText, Qt::white);
        dark.setColor(QPalette::Light, QColor(0x55, 0x55, 0x55));
        dark.setColor(QPalette::Midlight, QColor(0x45, 0x45, 0x45));
        dark.setColor(QPalette::Mid, QColor(0x25, 0x25, 0x25));
        dark.setColor(QPalette::Dark, QColor(0x1a, 0x1a, 0x1a));
        dark.setColor(QPalette::Shadow, Qt::black);
        QApplication::setPalette(dark);
    }
    ContrastTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ContrastTest.moc"
