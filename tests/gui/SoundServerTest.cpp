// The bounce sound through a real sound server (with-pulseaudio.sh): runs with Sound ticked,
// recorded from the server's null sink. SDL chooses its driver as on a desktop.
#include "GuiFixture.h"
#include "support/Guards.h"
#include "support/StallMeter.h"
#include "support/Waves.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdint>
#include <cstring>
#include <fstream>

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

/// What reaches the server's null sink, as mono samples; the number recorded so far is the
/// recording's own clock. A recorder ends with its server; start() records on the next one.
class Recording : public QObject {
public:
    Recording() { connect(&parec, &QProcess::readyReadStandardOutput, this, &Recording::take); }
    ~Recording() override { stop(); }

    bool start() {
        parec.start(QStringLiteral("parec"),
                    {QStringLiteral("-d"), QStringLiteral("null.monitor"), QStringLiteral("--raw"),
                     QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(rate),
                     QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=10")});
        if (!parec.waitForStarted(3000)) return false;
        const qint64 from = samples.size();
        return QTest::qWaitFor([&] { return samples.size() > from + rate / 5; }, 5000);
    }
    void stop() {
        parec.kill();
        parec.waitForFinished(2000);
    }
    /// Takes in what the recorder has sent; returns the clock.
    qint64 take() {
        pending += parec.readAllStandardOutput();
        const qsizetype whole = pending.size() / 2;
        for (qsizetype i = 0; i < whole; ++i) {
            qint16 s;
            std::memcpy(&s, pending.constData() + 2 * i, 2);
            samples.append(s);
        }
        pending.remove(0, whole * 2);
        return samples.size();
    }

    QList<qint16> samples;

private:
    QProcess parec;
    QByteArray pending;
};

/// Each bounce of the runs, stamped with the recording's clock.
class Bounces : public QObject {
public:
    explicit Bounces(Recording& r) {
        controls().tickTimer.onTick(this, [this, &r] {
            const bool falling = form().runState().falling;
            if (wasFalling && !falling) at.append(r.take());
            wasFalling = falling;
        });
    }
    /// Waits for a bounce after the given count of bounces, then `recordMs` of its sound.
    bool waitPast(Recording& r, qsizetype count, int recordMs = 150) {
        if (!QTest::qWaitFor([&] { return at.size() > count; }, 5000)) return false;
        const qint64 due = at[count] + rate * recordMs / 1000;
        return QTest::qWaitFor([&] { return r.take() > due; }, 2000);
    }
    QList<qint64> at;

private:
    bool wasFalling = true;
};

/// Whether a burst starts within a few ticks of the bounce.
bool heardAt(const QList<Burst>& bursts, qint64 bounce) {
    for (const Burst& b : bursts)
        if (ms(b.start - bounce) > -20 && ms(b.start - bounce) < 120) return true;
    return false;
}

/// Runs a command of the sound server wrapper: "kill" (as a crash would), "start", "stop
/// SECONDS" (as a hung session would) or "cont".
bool soundServer(const QStringList& command) {
    return QProcess::execute(qEnvironmentVariable("VIMBREL_SOUND_SERVER"), command) == 0;
}
bool soundServer(const QString& command) {
    return soundServer(QStringList{command});
}

/// Whether the sound server is held still now, as the system has its state.
bool serverHangs() {
    QFile pid(qEnvironmentVariable("VIMBREL_SOUND_DIR") + QStringLiteral("/server.pid"));
    if (!pid.open(QIODevice::ReadOnly)) return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pid.readAll().trimmed())));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    // "pid (name) state ...": the state follows the name's closing parenthesis.
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) == "T";
}

/// Holds the sound server still while the guard lives. It goes on by itself after `seconds`,
/// so a program that waits on it cannot hold the test up for ever.
class ServerHang {
public:
    explicit ServerHang(int seconds) {
        held = soundServer({QStringLiteral("stop"), QString::number(seconds)}) &&
               QTest::qWaitFor(serverHangs, 2000);
    }
    ~ServerHang() { release(); }
    void release() { soundServer(QStringLiteral("cont")); }
    bool held = false;

private:
    const ScopedAnswerTimes programBound{programAnswerTimes}; // what a user's program waits
};

/// A sound server that answers again when the guard goes, whatever the test did to it.
struct ServerBack {
    ~ServerBack() {
        soundServer(QStringLiteral("cont"));
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"), {QStringLiteral("info")});
        if (!pactl.waitForFinished(5000) || pactl.exitCode() != 0)
            soundServer(QStringLiteral("start"));
    }
};

const QString noAnswer = QStringLiteral(
    "No audio device could be opened for the sound \"bounce.wav\": the sound output gave no "
    "answer within 2000 ms, so the bounces are silent until it answers.");
const QString lost = QStringLiteral("The sound output went away");

/// A bounce sound of the given format as "bounce.wav" in a folder of the test's own, which is
/// the working folder while the guard lives.
class OwnBounce {
public:
    OwnBounce() : here(folder.path().toStdString()) {}
    void write(int hz, int channels, int bits) {
        const Bytes wave = waveFile(hz, channels, bits, tone(hz, channels, bits, 0.1));
        std::ofstream(folder.filePath(QStringLiteral("bounce.wav")).toStdString(), std::ios::binary)
            .write(wave.data(), std::streamsize(wave.size()));
    }

private:
    QTemporaryDir folder;
    ScopedWorkingFolder here;
};

/// How long a click takes to be handled [ms].
double clickMs(QWidget* w) {
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(w, Qt::LeftButton);
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

class SoundServerTest : public QObject {
    Q_OBJECT
private slots:
    VIMBREL_PROGRAM_PER_TEST

    void bouncesReachTheSoundServer() {
        Recording recording;
        QVERIFY(recording.start());
        Bounces bounces(recording);

        controls().soundBox->setChecked(true);
        const qint64 atGo = recording.take();
        QTest::mouseClick(controls().goButton, Qt::LeftButton);
        QVERIFY(controls().bounceSound.isOpen());
        QVERIFY(waitForRest(5000));
        const qint64 atRest = recording.take();
        QVERIFY(QTest::qWaitFor( // the recording 400 ms past the end of the run
            [&] { return recording.take() >= atRest + rate * 4 / 10; }, 5000));
        recording.stop();

        QCOMPARE(bounces.at.size(), 6);
        const QList<Burst> bursts = burstsIn(recording.samples, atGo);
        for (const Burst& b : bursts)
            qInfo("burst at %.0f ms after Go, %.0f ms long", ms(b.start - atGo),
                  ms(b.end - b.start));
        for (qint64 b : bounces.at)
            qInfo("bounce at %.0f ms after Go", ms(b - atGo));

        // Silence until the first bounce, then its sound within a few ticks.
        QVERIFY(!bursts.isEmpty());
        const double lag = ms(bursts[0].start - bounces.at[0]);
        QVERIFY2(lag > -20 && lag < 120, qPrintable(QString::number(lag)));
        // A play still under way is not restarted, so some bounces make no burst; each burst
        // starts at a bounce, and the first three bounces are far enough apart to sound.
        QVERIFY(bursts.size() >= 3);
        for (const Burst& burst : bursts) {
            bool atABounce = false;
            for (qint64 b : bounces.at)
                atABounce = atABounce || (ms(burst.start - b) > -20 && ms(burst.start - b) < 120);
            QVERIFY2(atABounce, qPrintable(QString::number(ms(burst.start - atGo))));
        }
        QVERIFY2(ms(bursts[0].end - bursts[0].start) > 60, "a whole bounce sound");
    }

    // Every run start opens the sound and every end closes it; none of them may hold the
    // windows up while the sound device settles, and every run still sounds at its bounces.
    void goStopGoAndTypingNeverHoldTheWindowsUp() {
        Recording recording;
        QVERIFY(recording.start());
        Bounces bounces(recording);
        StallMeter meter;
        auto stallFree = [&meter](const char* step) {
            const double longest = meter.longestMs();
            qInfo("%s: longest stall %.1f ms", step, longest);
            if (longest >= 100) qWarning("%s held the event loop for %.0f ms", step, longest);
            return longest < 100;
        };
        controls().soundBox->setChecked(true);

        meter.restart();
        QTest::mouseClick(controls().goButton, Qt::LeftButton); // Go
        QVERIFY(stallFree("Go"));
        QVERIFY(bounces.waitPast(recording, 0, 60));
        QVERIFY(stallFree("the first run"));

        meter.restart();
        QTest::mouseClick(controls().goButton, Qt::LeftButton); // Stop
        QVERIFY(!running());
        QVERIFY(stallFree("Stop"));

        // At once, within two seconds of the first open and with the first bounce sounding:
        // when closing the device would wait longest.
        meter.restart();
        QTest::mouseClick(controls().goButton, Qt::LeftButton); // Go again
        QVERIFY(stallFree("Go again"));
        qsizetype before = bounces.at.size();
        QVERIFY(bounces.waitPast(recording, before));
        QVERIFY(stallFree("the second run"));

        // Each key restarts the run, and with it the sound.
        meter.restart();
        typeInto(controls().gravityBox, QStringLiteral("1.5"));
        QVERIFY(running());
        QVERIFY(stallFree("typing 1.5 g during a run"));
        before = bounces.at.size();
        QVERIFY(bounces.waitPast(recording, before));
        QVERIFY(stallFree("the restarted run"));

        meter.restart();
        QVERIFY(waitForRest(10000));
        QVERIFY(stallFree("the run to its end"));

        const QList<Burst> bursts = burstsIn(recording.samples, 0);
        for (qint64 b : bounces.at)
            qInfo("bounce at %.0f ms: %s", ms(b), heardAt(bursts, b) ? "heard" : "not heard");
        // The first bounce of each run comes long after any earlier sound, so it is heard.
        QVERIFY(heardAt(bursts, bounces.at[0]));
        QVERIFY(heardAt(bursts, bounces.at[1]));
        QVERIFY(heardAt(bursts, bounces.at[before]));
    }

    void exitDuringARunEndsAtOnce() {
        controls().soundBox->setChecked(true);
        QTest::mouseClick(controls().goButton, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([] { return !form().runState().falling; }, 5000)); // a bounce
        QVERIFY(controls().bounceSound.isOpen());
        StallMeter meter;
        shutDownProgram(); // what the program does once Exit has ended the message loop
        const double longest = meter.longestMs();
        qInfo("Exit during a run: %.1f ms", longest);
        QVERIFY2(longest < 100, qPrintable(QString::number(longest)));
        startProgram(); // for cleanup()
    }

    // The desktop's mixer lists the program and its stream by name.
    void theMixerNamesTheProgram() {
        controls().soundBox->setChecked(true);
        QTest::mouseClick(controls().goButton, Qt::LeftButton);
        QVERIFY(controls().bounceSound.isOpen());
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"),
                    {QStringLiteral("list"), QStringLiteral("sink-inputs")});
        QVERIFY(pactl.waitForFinished(5000));
        const QString streams = QString::fromUtf8(pactl.readAllStandardOutput());
        QVERIFY2(streams.contains(QLatin1String("application.name = \"Vimbrel\"")),
                 qPrintable(streams));
        QVERIFY2(streams.contains(QLatin1String("media.name = \"Vimbrel\"")), qPrintable(streams));
    }

    // A server that hangs at the first Go, or at the Go that needs a device for a wave of
    // another format: the Go answers, the open counts as failed and says so while the server
    // still hangs (once the bound has passed, and at once at a later Go), Stop and another Go
    // are handled, and once the server answers the box goes by itself and the bounces sound.
    void theWindowsAnswerWhileTheServerHangs_data() {
        QTest::addColumn<bool>("formatChange");
        QTest::newRow("first Go") << false;
        QTest::newRow("Go after a change of format") << true;
    }
    void theWindowsAnswerWhileTheServerHangs() {
        QFETCH(bool, formatChange);
        const ServerBack back;
        OwnBounce bounce;
        bounce.write(22050, 1, 16);
        // A run long enough to be under way when the hung open is said, 2 s after its Go.
        controls().bounceSlider->setValue(90);
        typeInto(controls().heightBox, QStringLiteral("100")); // a run, without sound yet
        QVERIFY(running());
        QTest::mouseClick(controls().goButton, Qt::LeftButton); // Stop
        QVERIFY(!running());
        controls().soundBox->setChecked(true);
        if (formatChange) {
            QTest::mouseClick(controls().goButton, Qt::LeftButton); // Go, the server answering
            QVERIFY(controls().bounceSound.isOpen());
            QTest::mouseClick(controls().goButton, Qt::LeftButton); // Stop
            QVERIFY(!running());
            bounce.write(11025, 2, 8);
        }
        Recording recording;
        QVERIFY(recording.start());
        Bounces bounces(recording);
        ServerHang hang(10);
        QVERIFY(hang.held);
        QList<bool> hungAtBox;
        bool upUnderABounce = false, wentByItself = false;
        // The user dismisses the first box; the second stays up while the run goes on.
        BoxWatcher boxes([&](QMessageBox* box) {
            hungAtBox.append(serverHangs());
            if (hungAtBox.size() < 2) return;
            const qsizetype before = bounces.at.size(); // the recording stands still meanwhile
            upUnderABounce = QTest::qWaitFor([&] { return bounces.at.size() > before; }, 5000) &&
                             box->isVisible();
            hang.release();
            wentByItself = QTest::qWaitFor([box] { return !box->isVisible(); }, 5000);
        });

        StallMeter meter;
        const double go = clickMs(controls().goButton);
        QVERIFY(running());
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 5000);
        qInfo("Go while the server hangs: handled in %.1f ms, longest stall to its box %.1f ms", go,
              meter.longestMs());
        QCOMPARE(boxes.texts[0], noAnswer);
        QVERIFY2(hungAtBox[0], "the box came once the server answered");

        meter.restart();
        const double stop = clickMs(controls().goButton);
        qInfo("Stop while the server hangs: handled in %.1f ms, longest stall %.1f ms", stop,
              meter.longestMs());
        QVERIFY(!running());
        QVERIFY2(serverHangs(), "Stop was handled once the server answered");

        meter.restart();
        const double again = clickMs(controls().goButton);
        qInfo("Go again while the server hangs: handled in %.1f ms", again);
        QVERIFY(running());
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 2, 10000);
        QCOMPARE(boxes.texts[1], noAnswer);
        QVERIFY(hungAtBox[1]);
        QVERIFY2(upUnderABounce, "the run goes on under the box");
        QVERIFY2(wentByItself, "the box goes once the server answers");

        QVERIFY(running());
        const qint64 answered = recording.take();
        const qsizetype after = bounces.at.size();
        QVERIFY(bounces.waitPast(recording, after));
        QVERIFY2(heardAt(burstsIn(recording.samples, answered), bounces.at[after]),
                 "the first bounce once the server answers is heard");
        QCOMPARE(boxes.texts.size(), 2);
    }

    // A run whose device is open goes on at its pace while the server hangs: no bounce waits
    // for it, and nothing is said.
    void aRunGoesOnWhileTheServerHangs() {
        const ServerBack back;
        BoxWatcher boxes;
        controls().soundBox->setChecked(true);
        controls().bounceSlider->setValue(90);
        typeInto(controls().heightBox, QStringLiteral("300"));
        QVERIFY(running());
        QVERIFY(QTest::qWaitFor([] { return !form().runState().falling; }, 5000)); // a bounce
        int bounceCount = 0;
        bool wasFalling = false;
        QObject counting;
        controls().tickTimer.onTick(&counting, [&] {
            const bool falling = form().runState().falling;
            if (wasFalling && !falling) ++bounceCount;
            wasFalling = falling;
        });
        ServerHang hang(10);
        QVERIFY(hang.held);
        StallMeter meter;
        QVERIFY(QTest::qWaitFor([&] { return bounceCount >= 2; }, 10000));
        qInfo("two bounces while the server hangs: longest stall %.1f ms", meter.longestMs());
        QVERIFY(serverHangs());
        QVERIFY(running());
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QStringLiteral(" | "))));
    }

    // Exit while an open waits on a server that hangs: the windows go at once.
    void exitWhileTheServerHangsEndsAtOnce() {
        const ServerBack back;
        OwnBounce bounce;
        bounce.write(22050, 1, 16);
        BoxWatcher boxes;
        ServerHang hang(10);
        QVERIFY(hang.held);
        controls().soundBox->setChecked(true);
        QTest::mouseClick(controls().goButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 5000);
        StallMeter meter;
        shutDownProgram(); // what the program does once Exit has ended the message loop
        qInfo("Exit while the server hangs: %.1f ms", meter.longestMs());
        QVERIFY2(serverHangs(), "Exit waited until the server answered");
        startProgram(); // for cleanup()
    }

    // The server goes away during a run and comes back: the rest of the run sounds again,
    // after at most one box.
    void aLostServerComesBack() {
        Recording recording;
        QVERIFY(recording.start());
        Bounces bounces(recording);
        BoxWatcher boxes;
        controls().soundBox->setChecked(true);
        controls().bounceSlider->setValue(90); // bouncy: a run of many seconds with slow bounces
        typeInto(controls().heightBox, QStringLiteral("300"));
        QVERIFY(running());
        QVERIFY(controls().bounceSound.isOpen());
        QVERIFY(bounces.waitPast(recording, 0));

        QVERIFY(soundServer(QStringLiteral("kill")));
        recording.take();
        const qsizetype whileGone = bounces.at.size();
        StallMeter meter;
        QVERIFY(QTest::qWaitFor([&] { return bounces.at.size() > whileGone + 1; }, 5000)); // two
        qInfo("longest stall while the server is away: %.1f ms", meter.longestMs());
        QVERIFY(meter.longestMs() < 100);
        QVERIFY(soundServer(QStringLiteral("start")));
        const qint64 back = recording.samples.size();
        QVERIFY(recording.start());
        const qsizetype afterRestart = bounces.at.size();
        QVERIFY(bounces.waitPast(recording, afterRestart));
        QVERIFY(bounces.waitPast(recording, afterRestart + 1));
        QVERIFY(running());

        const QList<Burst> bursts = burstsIn(recording.samples, back);
        for (qsizetype i = afterRestart; i < bounces.at.size(); ++i)
            qInfo("bounce after the restart at %.0f ms: %s", ms(bounces.at[i] - back),
                  heardAt(bursts, bounces.at[i]) ? "heard" : "not heard");
        QVERIFY(!bursts.isEmpty());
        bool heard = false;
        for (qsizetype i = afterRestart; i < bounces.at.size(); ++i)
            heard = heard || heardAt(bursts, bounces.at[i]);
        QVERIFY2(heard, "a bounce after the restart is heard");
        for (const QString& text : boxes.texts)
            qInfo("box: %s", qPrintable(text));
        QVERIFY2(boxes.texts.size() <= 1, qPrintable(boxes.texts.join(QStringLiteral(" | "))));
    }

    // Each loss of the server is said, the second after the sound came back too, and the box
    // of each goes by itself once the sound is back.
    void aSecondLossAfterTheSoundCameBackIsSaidAgain() {
        const ServerBack back;
        Recording recording;
        QVERIFY(recording.start());
        Bounces bounces(recording);
        qint64 backAt = 0;
        int wentByItself = 0;
        BoxWatcher boxes([&](QMessageBox* box) {
            if (!soundServer(QStringLiteral("start")) || !recording.start()) return;
            backAt = recording.samples.size();
            if (QTest::qWaitFor([box] { return !box->isVisible(); }, 10000)) ++wentByItself;
        });
        controls().soundBox->setChecked(true);
        controls().bounceSlider->setValue(95); // bouncy: a run of many seconds with slow bounces
        typeInto(controls().heightBox, QStringLiteral("600"));
        QVERIFY(running());
        QVERIFY(bounces.waitPast(recording, 0));
        for (int loss = 1; loss <= 2; ++loss) {
            QVERIFY(soundServer(QStringLiteral("kill")));
            QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), loss, 10000);
            QVERIFY2(boxes.texts.last().startsWith(lost), qPrintable(boxes.texts.last()));
            QCOMPARE(wentByItself, loss);
            const qsizetype after = bounces.at.size();
            QVERIFY(bounces.waitPast(recording, after));
            QVERIFY2(heardAt(burstsIn(recording.samples, backAt), bounces.at[after]),
                     qPrintable(
                         QStringLiteral("loss %1: a bounce after the restart is heard").arg(loss)));
            QVERIFY(running());
        }
        QCOMPARE(boxes.texts.size(), 2);
    }
};

QTEST_MAIN(SoundServerTest)
#include "SoundServerTest.moc"
