#include "support/DefaultRun.h"
#include "support/FakeHost.h"
#include "support/Presets.h"

#include "core/Defaults.h"
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>

using namespace vimbrel;
using vimbrel::test::gravityItemOf;
using vimbrel::test::StartedProgram;

// The start values as the program has them, for the tests about them.
class Defaults : public testing::Test, public StartedProgram {};

class RunSetup : public testing::Test, public StartedProgram {
protected:
    RunSetup() { choose(test::fiftyFeetOnEarth); }
};

TEST_F(Defaults, StartUpLeavesNoRunAndTheBallAtFiftyFeet) {
    EXPECT_FALSE(host.enabled);
    EXPECT_EQ(host.interval, 1000) << "only a run start sets 10 ms";
    EXPECT_EQ(host.button, "Go");
    EXPECT_EQ(host.menuItem, "F5=Go");
    EXPECT_EQ(host.edit1, "   50.000");
    EXPECT_EQ(host.edit2, "0.000");
    EXPECT_TRUE(state.falling);
    EXPECT_EQ(state.vel, 0.0);
    EXPECT_EQ(state.ht, 50.0);
    EXPECT_EQ(state.startHt, 50.0);
    EXPECT_EQ(state.startDelay, 2);
    EXPECT_EQ(state.delayLeft, 0);
    EXPECT_EQ(state.unitCode, "E");
    for (double zero : {double(state.grav), double(state.velStep), double(state.bounceFac),
                        double(state.xStep), double(state.launchX)})
        EXPECT_EQ(zero, 0.0);
    EXPECT_FALSE(state.soundOn);
    EXPECT_EQ(frame.ballX, 0.0);
    EXPECT_EQ(frame.ballY, 50.0);
    EXPECT_EQ(frame.ballZ, 500.0);
}

TEST_F(Defaults, Go) {
    // As the window and page tests take them (support/DefaultRun.h).
    const test::DefaultRun& d = test::defaultRun();
    EXPECT_EQ(d.start.camera, host.camera);
    EXPECT_EQ(d.start.bounce, 70);
    EXPECT_EQ(d.start.bounce, host.bounce);
    EXPECT_EQ(d.start.gravityItem, 0);
    EXPECT_EQ(d.start.heightItem, 10);
    EXPECT_FALSE(d.start.sound);
    run.goOrStop();
    EXPECT_EQ(d.gravityBox, host.gravityBox);
    EXPECT_EQ(d.heightBox, host.heightBox);
    EXPECT_EQ(state.grav, 32.0);
    EXPECT_EQ(state.startHt, 50.0);
    EXPECT_DOUBLE_EQ(state.bounceFac, 0.7);
    EXPECT_DOUBLE_EQ(state.xStep, 4.5);
    EXPECT_DOUBLE_EQ(state.velStep, 0.32);
    EXPECT_EQ(state.ht, 50.0);
    EXPECT_EQ(frame.ballX, 0.0);
    EXPECT_EQ(frame.ballY, 50.0);
    EXPECT_EQ(frame.ballZ, 500.0);
    EXPECT_EQ(state.launchX, 0.0);
    EXPECT_EQ(state.delayLeft, 2);
    EXPECT_TRUE(state.falling);
    EXPECT_EQ(state.vel, 0.0);
    EXPECT_EQ(state.camMode, 1);
    EXPECT_EQ(host.gravityBox, "1.000");
    EXPECT_EQ(host.heightBox, "       50");
    EXPECT_EQ(host.button, "Stop");
    EXPECT_EQ(host.menuItem, "F5=Stop");
    EXPECT_EQ(host.edit1, "   50.000");
    EXPECT_EQ(host.edit2, "0.000");
    EXPECT_TRUE(host.enabled);
    EXPECT_EQ(host.interval, 10);
    // The set-up's own tick draws before the timer is enabled.
    EXPECT_EQ(host.log, (std::vector<std::string>{"box texts", "frame", "enable"}));
}

TEST_F(RunSetup, StopKeepsTheBallAndZeroesTheSpeed) {
    goAndTick(10);
    ASSERT_TRUE(host.enabled);
    const double ht = state.ht, ballX = frame.ballX;
    const std::string edit2 = host.edit2;
    const int frames = host.frames;
    run.goOrStop();
    EXPECT_FALSE(host.enabled);
    EXPECT_EQ(host.button, "Go");
    EXPECT_EQ(host.menuItem, "F5=Go");
    EXPECT_EQ(state.vel, 0.0);
    EXPECT_EQ(state.ht, ht);
    EXPECT_EQ(frame.ballX, ballX);
    EXPECT_EQ(host.edit2, edit2) << "the readouts keep what the last tick showed";
    EXPECT_EQ(host.frames, frames);
    run.goOrStop();
    EXPECT_EQ(state.ht, 50.0) << "a new run starts from the drop height";
    EXPECT_EQ(frame.ballX, 0.0);
}

struct SliderCase {
    int position;
    double bounceFac, xStep;
};
class Slider : public RunSetup, public testing::WithParamInterface<SliderCase> {};
TEST_P(Slider, SetsBouncinessAndForwardStep) {
    host.bounce = GetParam().position;
    run.goOrStop();
    EXPECT_DOUBLE_EQ(state.bounceFac, GetParam().bounceFac);
    EXPECT_DOUBLE_EQ(state.xStep, GetParam().xStep);
}
INSTANTIATE_TEST_SUITE_P(Positions, Slider,
                         testing::Values(SliderCase{2, 0.02, 7.9}, SliderCase{70, 0.7, 4.5},
                                         SliderCase{98, 0.98, 3.1}, SliderCase{99, 0.98, 3.1},
                                         SliderCase{100, 0.98, 3.1}, SliderCase{-5, 0, 8}));

struct GravityCase {
    const char* item;
    double grav;
    const char* boxText;
};
// Every item of the list in the list's order, the gravity written back in g.
const GravityCase gravityCases[] = {
    {"Earth ( 1 g)", 32, "1.000"},
    {"Moon  (1/6 g )", 5.12, "0.160"},
    {"Mars    (4/10 g)", 19.2, "0.600"},
    {"Jupiter  (4 g)", 128, "4.000"},
    {"The Sun  (100 g)", 3200, "100.000"},
    {"Asteroid  (1/100 g)", 0.32, "0.010"},
    {"200 g", 6400, "200.000"},
    {"500 g", 16000, "500.000"},
    {"1000 g", 32000, "1000.000"},
    {"0.1", 3.2, "0.100"},
    {"0.2", 6.4, "0.200"},
    {"0.25", 8, "0.250"},
    {"0.3", 9.6, "0.300"},
    {"0.4", 12.8, "0.400"},
    {"0.5", 16, "0.500"},
    {"0.6", 19.2, "0.600"},
    {"0.7", 22.4, "0.700"},
    {"0.75", 24, "0.750"},
    {"0.8", 25.6, "0.800"},
    {"0.9", 28.8, "0.900"},
    {"1.00.", 32, "1.000"},
    {"1.25", 40, "1.250"},
    {"1.50", 48, "1.500"},
    {"1.75", 56, "1.750"},
    {"2.00", 64, "2.000"},
    {"2.50", 80, "2.500"},
    {"3.00", 96, "3.000"},
    {"3.50", 112, "3.500"},
    {"4.00", 128, "4.000"},
    {"4.50", 144, "4.500"},
    {"5.00", 160, "5.000"},
    {"5.50", 176, "5.500"},
    {"6.00", 192, "6.000"},
    {"6.50", 208, "6.500"},
    {"7.00", 224, "7.000"},
    {"7.50", 240, "7.500"},
    {"8.00", 256, "8.000"},
    {"8.50", 272, "8.500"},
    {"9.00", 288, "9.000"},
    {"9.50", 304, "9.500"},
    {"10", 320, "10.000"},
    {"11", 352, "11.000"},
    {"12", 384, "12.000"},
    {"13", 416, "13.000"},
    {"14", 448, "14.000"},
    {"15", 480, "15.000"},
    {"16", 512, "16.000"},
    {"17", 544, "17.000"},
    {"18", 576, "18.000"},
    {"19", 608, "19.000"},
    {"20", 640, "20.000"},
    {"25", 800, "25.000"},
    {"30", 960, "30.000"},
    {"35", 1120, "35.000"},
    {"40", 1280, "40.000"},
    {"45", 1440, "45.000"},
    {"50", 1600, "50.000"},
    {"55", 1760, "55.000"},
    {"60", 1920, "60.000"},
    {"65", 2080, "65.000"},
    {"70", 2240, "70.000"},
    {"75", 2400, "75.000"},
    {"80", 2560, "80.000"},
    {"85", 2720, "85.000"},
    {"90", 2880, "90.000"},
    {"95", 3040, "95.000"},
    {"100", 3200, "100.000"},
};
class GravityPreset : public RunSetup, public testing::WithParamInterface<GravityCase> {};
TEST_P(GravityPreset, IsThirtyTwoTimesTheEntry) {
    host.gravityItem = gravityItemOf(GetParam().item);
    run.goOrStop();
    EXPECT_DOUBLE_EQ(state.grav, GetParam().grav);
    EXPECT_DOUBLE_EQ(state.velStep, GetParam().grav / 100);
    EXPECT_EQ(host.gravityBox, GetParam().boxText);
}
INSTANTIATE_TEST_SUITE_P(Items, GravityPreset, testing::ValuesIn(gravityCases),
                         [](const testing::TestParamInfo<GravityCase>& row) {
                             // The item's letters and digits, each run of others one '_'.
                             std::string name;
                             for (const char* c = row.param.item; *c != '\0'; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                                 else if (!name.empty() && name.back() != '_')
                                     name += '_';
                             if (name.back() == '_') name.pop_back();
                             return name;
                         });

TEST(GravityTable, ListIsEveryCaseInOrder) {
    ASSERT_EQ(gravityItems.size(), std::size(gravityCases));
    for (std::size_t i = 0; i < gravityItems.size(); ++i)
        EXPECT_EQ(gravityItems[i], gravityCases[i].item) << i;
}

TEST(GravityTable, ItemsAndPresetsMatch) {
    ASSERT_EQ(heightItems.size(), 23u);
    EXPECT_EQ(heightItems[10], "50");
    // Past the named presets each item shows its own value, but for "1.00.".
    for (const NumberedPreset& p : numberedPresets)
        if (p.item != "1.00.") {
            EXPECT_DOUBLE_EQ(textToNumber(p.item), p.g) << p.item;
        }
    EXPECT_EQ(gravityPresets[gravityItemOf("1.00.")], 1.0);
}

// Every item of the height list: the drop height in feet, written back whole.
struct HeightCase {
    int item;
    double startHt;
    const char* boxText;
};
class HeightItem : public RunSetup, public testing::WithParamInterface<HeightCase> {};
TEST_P(HeightItem, IsTheDropHeight) {
    host.heightItem = GetParam().item;
    run.goOrStop();
    EXPECT_EQ(state.startHt, GetParam().startHt);
    EXPECT_EQ(state.ht, GetParam().startHt);
    EXPECT_EQ(frame.ballZ, GetParam().startHt * 10);
    EXPECT_EQ(host.heightBox, GetParam().boxText);
}
INSTANTIATE_TEST_SUITE_P(
    Items, HeightItem,
    testing::Values(HeightCase{0, 1, "        1"}, HeightCase{1, 3, "        3"},
                    HeightCase{2, 5, "        5"}, HeightCase{3, 10, "       10"},
                    HeightCase{4, 15, "       15"}, HeightCase{5, 20, "       20"},
                    HeightCase{6, 25, "       25"}, HeightCase{7, 30, "       30"},
                    HeightCase{8, 40, "       40"}, HeightCase{9, 45, "       45"},
                    HeightCase{10, 50, "       50"}, HeightCase{11, 75, "       75"},
                    HeightCase{12, 100, "      100"}, HeightCase{13, 150, "      150"},
                    HeightCase{14, 200, "      200"}, HeightCase{15, 300, "      300"},
                    HeightCase{16, 400, "      400"}, HeightCase{17, 500, "      500"},
                    HeightCase{18, 750, "      750"}, HeightCase{19, 1000, "     1000"},
                    HeightCase{20, 2000, "     2000"}, HeightCase{21, 5000, "     5000"},
                    HeightCase{22, 10000, "    10000"}));

TEST_F(RunSetup, MetricHeightItem) {
    state.unitCode = "M";
    host.heightItem = 3; // "10"
    run.goOrStop();
    EXPECT_DOUBLE_EQ(state.startHt, 30.2);
    EXPECT_EQ(host.heightBox, "       10");
    EXPECT_EQ(host.edit1, "   10.000");
}

struct TypedHeightCase {
    const char* text;
    const char* unit;
    double startHt;
    const char* boxText;
};
class TypedHeight : public RunSetup, public testing::WithParamInterface<TypedHeightCase> {};
TEST_P(TypedHeight, IsReadFromTheText) {
    state.unitCode = GetParam().unit;
    host.typeHeight(GetParam().text);
    run.goOrStop();
    EXPECT_DOUBLE_EQ(state.startHt, GetParam().startHt);
    EXPECT_EQ(host.heightBox, GetParam().boxText);
}
INSTANTIATE_TEST_SUITE_P(Texts, TypedHeight,
                         testing::Values(TypedHeightCase{"-5", "E", 1, "        1"},
                                         TypedHeightCase{"-5", "M", 3.02, "        1"},
                                         TypedHeightCase{"2.5", "E", 2.5, "        3"},
                                         TypedHeightCase{"0", "E", 0, "        0"},
                                         TypedHeightCase{"abc", "E", 0, "        0"},
                                         TypedHeightCase{"1.00.", "E", 100, "      100"},
                                         TypedHeightCase{"100000", "E", 100000, "   100000"}));

TEST_F(RunSetup, TypedGravityIsUsedOverThePresetOnceEdited) {
    host.typeGravity("35");
    run.goOrStop();
    EXPECT_EQ(state.grav, 35.0 * 32);
    EXPECT_EQ(host.gravityBox, "35.000");
}

// An overflow stops the set-up where it arises: the captions already read Stop, the timer
// stays disabled, what was set before keeps its new value and nothing after it is done.
TEST_F(RunSetup, GravityWhoseThirtyTwoFoldOverflowsStopsBeforeTheHeightIsRead) {
    host.typeGravity("1e37");
    host.heightItem = 12; // "100", not read
    const double startHt = state.startHt;
    state.soundOn = true;
    EXPECT_THROW(run.goOrStop(), FloatOverflow);
    EXPECT_EQ(host.button, "Stop");
    EXPECT_EQ(host.menuItem, "F5=Stop");
    EXPECT_FALSE(host.enabled);
    EXPECT_EQ(host.interval, 10);
    EXPECT_FALSE(state.soundOn) << "the sound option was read";
    EXPECT_EQ(state.grav, 1e37) << "the typed gravity was read, its 32-fold not stored";
    EXPECT_EQ(host.gravityBox, "1e37") << "the gravity was not written back";
    EXPECT_EQ(state.startHt, startHt);
}

TEST_F(RunSetup, HeightAboveTheRangeStopsWithTheGravitySet) {
    host.typeHeight("2e38");
    const double startHt = state.startHt;
    EXPECT_THROW(run.goOrStop(), FloatOverflow);
    EXPECT_EQ(state.grav, 32.0);
    EXPECT_EQ(state.startHt, startHt);
    EXPECT_EQ(host.gravityBox, "Earth ( 1 g)");
    EXPECT_FALSE(host.enabled);
}

TEST_F(RunSetup, MetricHeightWhoseConversionOverflowsStopsBeforeTheBounciness) {
    state.unitCode = "M";
    host.typeHeight("1e38");
    EXPECT_THROW(run.goOrStop(), FloatOverflow);
    EXPECT_EQ(state.startHt, 1e38);
    EXPECT_EQ(state.bounceFac, 0.0) << "the slider was not read";
    EXPECT_FALSE(host.enabled);
}

TEST_F(RunSetup, HeightWhoseTenfoldOverflowsStopsInTheFirstTick) {
    host.typeHeight("1e38");
    EXPECT_THROW(run.goOrStop(), FloatOverflow);
    EXPECT_EQ(host.gravityBox, "1.000");
    EXPECT_EQ(host.heightBox.substr(0, 10), "9999999999") << "both boxes were written back";
    EXPECT_EQ(state.ht, 1e38);
    EXPECT_EQ(state.delayLeft, 0) << "the hold was not armed";
    EXPECT_FALSE(host.enabled);
    EXPECT_EQ(host.button, "Stop");
    EXPECT_EQ(host.frames, 0);
    // The next Go tries again.
    host.typeHeight("50");
    run.goOrStop();
    EXPECT_TRUE(host.enabled);
}

TEST_F(RunSetup, SoundIsOpenedAfterTheTimerIsEnabled) {
    host.sound = true;
    run.goOrStop();
    EXPECT_EQ(host.log.back(), "open bounce.wav");
    EXPECT_EQ(host.log[host.log.size() - 2], "enable");
}

TEST_F(RunSetup, FailedSoundOpenLeavesTheRunGoing) {
    host.sound = true;
    host.openError = "no such file";
    EXPECT_THROW(run.goOrStop(), std::runtime_error);
    EXPECT_TRUE(host.enabled);
    EXPECT_TRUE(state.soundOn);
    EXPECT_EQ(host.button, "Stop");
    // Every bounce then fails with the player's error, after the bounce is applied.
    int ticks = 0;
    for (; ticks < 100; ++ticks) {
        try {
            run.tick();
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "No MCI device open");
            break;
        }
    }
    EXPECT_EQ(ticks + 1, 20) << "the first bounce is at timer tick 20";
    EXPECT_EQ(state.ht, 0.0);
    EXPECT_DOUBLE_EQ(state.vel, 4.032);
    EXPECT_FALSE(state.falling);
    EXPECT_DOUBLE_EQ(state.xStep, 3.825);
    EXPECT_EQ(host.edit1, "    1.040") << "that tick wrote no readout";
    EXPECT_DOUBLE_EQ(frame.ballX, 76.5) << "and did not move the ball";
    EXPECT_TRUE(host.enabled);
}

TEST_F(RunSetup, ChangeRestartsTheRunWhetherRunningOrNot) {
    run.restart();
    EXPECT_TRUE(host.enabled);
    EXPECT_EQ(host.button, "Stop");
    for (int i = 0; i < 30; ++i)
        run.tick();
    ASSERT_GT(state.vel, 0.0);
    host.heightItem = 12; // "100"
    run.restart();
    EXPECT_TRUE(host.enabled);
    EXPECT_EQ(state.vel, 0.0);
    EXPECT_EQ(state.ht, 100.0);
    EXPECT_EQ(state.delayLeft, 2);
    EXPECT_EQ(host.button, "Stop");
}

TEST(GravityTable, NamedItemsReadAsDesigned) {
    const std::pair<const char*, double> named[] = {
        {"Earth ( 1 g)", 1},
        {"Moon  (1/6 g )", 0.16},
        {"Mars    (4/10 g)", 0.6},
        {"Jupiter  (4 g)", 4},
        {"The Sun  (100 g)", 100},
        {"Asteroid  (1/100 g)", 0.01},
        {"200 g", 200},
        {"500 g", 500},
        {"1000 g", 1000},
    };
    ASSERT_EQ(namedPresets.size(), std::size(named));
    for (const auto& [item, g] : named) {
        const int i = gravityItemOf(item);
        EXPECT_LT(i, gravityNamedCount) << item << ": the named presets come first";
        EXPECT_EQ(gravityPresets[i], g) << item;
    }
}

// However the run before it ended, Go starts the same fresh run: the set-up frame at the new
// drop height, falling, the hold armed, and then the default run with its bounce sounds.
struct StartCase {
    const char* name;
    std::function<void(StartedProgram&)> before; ///< leaves the run before this one behind
    bool byChange;                               ///< started by a change of the height box
};

class RunStart : public testing::TestWithParam<StartCase> {};

TEST_P(RunStart, IsFreshWhateverCameBefore) {
    StartedProgram p;
    p.choose(test::fiftyFeetOnEarth);
    p.host.sound = true;
    GetParam().before(p);
    p.host.gravityItem = gravityItemOf("Earth ( 1 g)");
    p.host.heightItem = 10; // "50"
    const int closes = p.host.closes;
    if (GetParam().byChange)
        p.run.restart();
    else
        p.run.goOrStop();

    const RunState& s = p.state;
    EXPECT_TRUE(p.host.enabled);
    EXPECT_EQ(p.host.button, "Stop");
    EXPECT_TRUE(s.falling);
    EXPECT_EQ(s.vel, 0.0);
    EXPECT_EQ(s.ht, 50.0);
    EXPECT_EQ(s.delayLeft, 2);
    EXPECT_DOUBLE_EQ(s.xStep, 4.5);
    EXPECT_EQ(s.launchX, 0.0);
    EXPECT_EQ(p.frame.ballX, 0.0) << "the set-up frame";
    EXPECT_EQ(p.frame.ballZ, 500.0) << "the set-up frame, at the new height";
    EXPECT_EQ(p.host.edit1, "   50.000");
    EXPECT_EQ(p.host.edit2, "0.000");
    EXPECT_TRUE(p.host.soundOpen);

    std::vector<int> bounces, plays;
    int tick = 0;
    while (p.host.enabled && tick < 1000) {
        const bool wasFalling = s.falling;
        const int played = p.host.plays;
        p.run.tick();
        ++tick;
        if (wasFalling && !s.falling) bounces.push_back(tick);
        if (p.host.plays > played) plays.push_back(tick);
    }
    const std::vector<int> expected{20, 45, 62, 73, 80, 84};
    EXPECT_EQ(bounces, expected);
    EXPECT_EQ(plays, expected) << "a sound at every bounce, the first included";
    EXPECT_EQ(tick, 86);
    EXPECT_NEAR(p.frame.ballX, 285.620, 0.0005);
    EXPECT_EQ(p.host.closes, closes + 1);
}

namespace {
void tick(StartedProgram& p, int n) {
    for (int i = 0; i < n; ++i)
        p.run.tick();
}
} // namespace

INSTANTIATE_TEST_SUITE_P(Before, RunStart,
                         testing::Values(StartCase{"Nothing", [](StartedProgram&) {}, false},
                                         StartCase{"StopWhileFalling",
                                                   [](StartedProgram& p) {
                                                       p.host.heightItem = 12; // "100"
                                                       p.run.goOrStop();
                                                       tick(p, 10);
                                                       ASSERT_TRUE(p.state.falling);
                                                       p.run.goOrStop();
                                                   },
                                                   false},
                                         StartCase{"StopWhileRising",
                                                   [](StartedProgram& p) {
                                                       p.host.heightItem = 12;
                                                       p.run.goOrStop();
                                                       while (p.state.falling)
                                                           p.run.tick();
                                                       tick(p, 3);
                                                       ASSERT_FALSE(p.state.falling);
                                                       p.run.goOrStop();
                                                   },
                                                   false},
                                         StartCase{"StopDuringTheHold",
                                                   [](StartedProgram& p) {
                                                       p.host.heightItem = 12;
                                                       p.run.goOrStop();
                                                       tick(p, 1);
                                                       ASSERT_EQ(p.state.delayLeft, 1);
                                                       p.run.goOrStop();
                                                   },
                                                   false},
                                         StartCase{"ChangeDuringTheHold",
                                                   [](StartedProgram& p) {
                                                       p.host.heightItem = 12;
                                                       p.run.goOrStop();
                                                       tick(p, 1);
                                                       ASSERT_EQ(p.state.delayLeft, 1);
                                                   },
                                                   true},
                                         StartCase{"ChangeDuringTheFlight",
                                                   [](StartedProgram& p) {
                                                       p.host.heightItem = 12;
                                                       p.run.goOrStop();
                                                       tick(p, 40);
                                                   },
                                                   true},
                                         StartCase{"OverflowInTheSetUp",
                                                   [](StartedProgram& p) {
                                                       p.host.typeHeight("1e38");
                                                       EXPECT_THROW(p.run.goOrStop(),
                                                                    FloatOverflow);
                                                   },
                                                   false},
                                         StartCase{"OverflowInFlight",
                                                   [](StartedProgram& p) {
                                                       p.host.typeGravity("-1e35");
                                                       p.run.goOrStop();
                                                       EXPECT_THROW(tick(p, 1000), FloatOverflow);
                                                       ASSERT_FALSE(p.host.enabled);
                                                   },
                                                   false}),
                         [](const testing::TestParamInfo<StartCase>& row) {
                             return std::string(row.param.name);
                         });

// Start-up's order: the hold and the unit before the view is made, the run's start-up after;
// an error in making the view leaves the start values unset.
TEST(StartUpProgram, SetsTheConstantsFirstAndStartsTheRunOnceTheViewIsMade) {
    for (const bool viewFails : {false, true}) {
        RunState s;
        test::FakeHost h;
        BallRun r(s, h, h);
        bool opened = false;
        auto openView = [&]() -> BallRun& {
            EXPECT_EQ(s.startDelay, defaults::startDelay);
            EXPECT_EQ(s.unitCode, defaults::unitCode);
            EXPECT_EQ(h.frames, 0);
            opened = true;
            if (viewFails) throw std::runtime_error("no view");
            return r;
        };
        if (viewFails)
            EXPECT_THROW(startUpProgram(s, openView), std::runtime_error);
        else
            startUpProgram(s, openView);
        EXPECT_TRUE(opened);
        EXPECT_EQ(h.frames, viewFails ? 0 : 1) << "the idle tick of the ball at its start";
        EXPECT_EQ(h.bounce, viewFails ? 2 : defaults::bounce) << "the window's own until then";
    }
}

struct UnitCase {
    int item;
    std::string_view code;
};

class UnitSwitch : public testing::TestWithParam<UnitCase> {};

TEST_P(UnitSwitch, OnlyTheFeetItemGivesFeet) {
    for (const std::string_view before : {feetCode, metresCode}) {
        RunState s;
        s.unitCode = before;
        EXPECT_EQ(switchUnit(s, GetParam().item), GetParam().code == feetCode);
        EXPECT_EQ(s.unitCode, GetParam().code) << "from " << before;
    }
}

INSTANTIATE_TEST_SUITE_P(Items, UnitSwitch,
                         testing::Values(UnitCase{unitFeet, feetCode},
                                         UnitCase{unitMetres, metresCode}, UnitCase{-1, metresCode},
                                         UnitCase{2, metresCode}));
