// The bounce sound through a real sound server (with-pulseaudio.sh): a default run with Sound
// ticked, recorded from the server's null sink. SDL chooses its driver as on a desktop.
#include "GuiFixture.h"

#include <QProcess>

#include <cstdint>
#include <cstring>

using namespace vimbrel;
using namespace vimbrel::test;

namespace {

constexpr int rate = 44100; // [Hz] of the recording

/// A stretch of sound in the recording [samples].
struct Burst {
    qint64 start, end;
};

/// Where the recording is loud, split at quiet gaps of 30 ms or more.
QList<Burst> burstsIn(const QList<qint16>& samples, qint64 from) {
    constexpr int loud = 1000, gap = rate * 30 / 1000;
    QList<Burst> bursts;
    qint64 lastLoud = -gap - 1;
    for (qint64 i = from; i < samples.size(); ++i) {
        if (std::abs(samples[i]) < loud) continue;
        if (i - lastLoud > gap) bursts.append({i, i});
        bursts.last().end = i;
        lastLoud = i;
    }
    return bursts;
}

double ms(qint64 samples) {
    return samples * 1000.0 / rate;
}

} // namespace

class SoundServerTest : public QObject {
    Q_OBJECT
private slots:
    VIMBREL_PROGRAM_PER_TEST

    void bouncesReachTheSoundServer() {
        QProcess recorder;
        QByteArray pending;
        QList<qint16> samples;
        auto take = [&] {
            pending += recorder.readAllStandardOutput();
            const qsizetype whole = pending.size() / 2;
            for (qsizetype i = 0; i < whole; ++i) {
                qint16 s;
                std::memcpy(&s, pending.constData() + 2 * i, 2);
                samples.append(s);
            }
            pending.remove(0, whole * 2);
        };
        connect(&recorder, &QProcess::readyReadStandardOutput, this, take);
        recorder.start(QStringLiteral("parec"),
                       {QStringLiteral("-d"), QStringLiteral("null.monitor"),
                        QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                        QStringLiteral("--rate=%1").arg(rate), QStringLiteral("--channels=1"),
                        QStringLiteral("--latency-msec=10")});
        QVERIFY(recorder.waitForStarted(3000));
        QVERIFY(QTest::qWaitFor([&] { return samples.size() > rate / 5; }, 5000)); // it records

        // Each bounce, as the number of samples recorded by then: the recording's own clock.
        QList<qint64> bounces;
        bool wasFalling = true;
        connect(&form().Timer1.timer, &QTimer::timeout, this, [&] {
            const bool falling = form().runState().falling;
            if (wasFalling && !falling) {
                take();
                bounces.append(samples.size());
            }
            wasFalling = falling;
        });

        form().SoundCheckBox->setChecked(true);
        take();
        const qint64 atGo = samples.size();
        QTest::mouseClick(form().Button1, Qt::LeftButton);
        QVERIFY(form().MediaPlayer1.isOpen());
        QVERIFY(waitForRest(5000));
        const qint64 atRest = samples.size();
        QVERIFY(QTest::qWaitFor(
            [&] { // the recording 400 ms past the end of the run
                take();
                return samples.size() >= atRest + rate * 4 / 10;
            },
            5000));
        recorder.kill();
        recorder.waitForFinished(2000);

        QCOMPARE(bounces.size(), 6);
        const QList<Burst> bursts = burstsIn(samples, atGo);
        for (const Burst& b : bursts)
            qInfo("burst at %.0f ms after Go, %.0f ms long", ms(b.start - atGo),
                  ms(b.end - b.start));
        for (qint64 b : bounces)
            qInfo("bounce at %.0f ms after Go", ms(b - atGo));

        // Silence until the first bounce, then its sound within a few ticks.
        QVERIFY(!bursts.isEmpty());
        const double lag = ms(bursts[0].start - bounces[0]);
        QVERIFY2(lag > -20 && lag < 120, qPrintable(QString::number(lag)));
        // A play still under way is not restarted, so some bounces make no burst; each burst
        // starts at a bounce, and the first three bounces are far enough apart to sound.
        QVERIFY(bursts.size() >= 3);
        for (const Burst& burst : bursts) {
            bool atABounce = false;
            for (qint64 b : bounces)
                atABounce = atABounce || (ms(burst.start - b) > -20 && ms(burst.start - b) < 120);
            QVERIFY2(atABounce, qPrintable(QString::number(ms(burst.start - atGo))));
        }
        QVERIFY2(ms(bursts[0].end - bursts[0].start) > 60, "a whole bounce sound");
    }
};

QTEST_MAIN(SoundServerTest)
#include "SoundServerTest.moc"
