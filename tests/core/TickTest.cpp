#include "support/DefaultRun.h"
#include "support/FakeHost.h"
#include "support/Presets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace vimbrel;
using vimbrel::test::StartedProgram;

// The start values as the program has them, for the tests about them.
class DefaultRun : public testing::Test, public StartedProgram {};

class Tick : public testing::Test, public StartedProgram {
protected:
    Tick() { choose(test::fiftyFeetOnEarth); }
};

struct TickRow {
    int tick;
    double vel, ht, ballZ, ballX, xStep;
    const char *edit1, *edit2;
};

// The default run, counting timer ticks from the run start: the figures the window and page
// tests take from the core (support/DefaultRun.h), pinned here by hand.
TEST_F(DefaultRun, FollowsTheTable) {
    const std::vector<TickRow> table = {
        {3, 0.32, 49.68, 496.8, 4.5, 4.5, "   49.680", "0.320"},
        {4, 0.64, 49.04, 490.4, 9, 4.5, "   49.040", "0.640"},
        {5, 0.96, 48.08, 480.8, 13.5, 4.5, "   48.080", "0.960"},
        {19, 5.44, 1.04, 10.4, 76.5, 4.5, "    1.040", "5.440"},
        {20, 4.032, 0, 0, 80.325, 3.825, "    0.000", "4.032"},
        {33, 0.128, 23.296, 232.96, 130.05, 3.825, "   23.296", "0.128"},
        {86, 0.273, 0, 0, 285.620, 1.697, "    0.000", "0.273"},
    };
    // What the window and page tests take for this run (support/DefaultRun.h), held to the
    // figures pinned here.
    const test::DefaultRun& d = test::defaultRun();
    EXPECT_EQ(d.startHeight, "   50.000");
    EXPECT_EQ(d.startVelocity, "0.000");
    run.goOrStop();
    EXPECT_EQ(d.goHeight, "   50.000");
    EXPECT_EQ(d.xStep, 4.5);
    std::vector<int> bounces, apexes;
    auto row = table.begin();
    int tick = 0;
    while (host.enabled && tick < 1000) {
        const bool wasFalling = state.falling;
        run.tick();
        ++tick;
        if (tick <= 2) {
            EXPECT_EQ(state.ht, 50.0) << "hold tick " << tick;
            EXPECT_EQ(host.edit1, "   50.000");
            EXPECT_EQ(frame.ballX, 0.0);
        }
        if (wasFalling && !state.falling) bounces.push_back(tick);
        if (!wasFalling && state.falling && host.enabled) apexes.push_back(tick);
        if (row != table.end() && row->tick == tick) {
            EXPECT_NEAR(state.vel, row->vel, 0.0005) << "tick " << tick;
            EXPECT_NEAR(state.ht, row->ht, 1e-9) << "tick " << tick;
            EXPECT_NEAR(frame.ballZ, row->ballZ, 1e-8) << "tick " << tick;
            EXPECT_NEAR(frame.ballX, row->ballX, 0.0005) << "tick " << tick;
            EXPECT_NEAR(state.xStep, row->xStep, 0.0005) << "tick " << tick;
            EXPECT_EQ(host.edit1, row->edit1) << "tick " << tick;
            EXPECT_EQ(host.edit2, row->edit2) << "tick " << tick;
            if (tick == 33) {
                const FrameParams f = test::defaultRunFrame(tick);
                for (Real FrameParams::*field :
                     {&FrameParams::eyeX, &FrameParams::eyeY, &FrameParams::eyeZ,
                      &FrameParams::aimX, &FrameParams::aimY, &FrameParams::aimZ,
                      &FrameParams::ballX, &FrameParams::ballY, &FrameParams::ballZ,
                      &FrameParams::shadowX, &FrameParams::shadowY, &FrameParams::shadowZ})
                    EXPECT_EQ(double(f.*field), double(frame.*field)) << "the frame at tick 33";
            }
            ++row;
        }
    }
    EXPECT_EQ(row, table.end());
    EXPECT_EQ(tick, 86) << "the run ends at tick 86";
    EXPECT_EQ(bounces, (std::vector<int>{20, 45, 62, 73, 80, 84}));
    EXPECT_EQ(apexes, (std::vector<int>{33, 54, 68, 77, 83}));
    EXPECT_EQ(host.button, "Go");
    EXPECT_EQ(host.menuItem, "F5=Go");
    EXPECT_EQ(host.frames, 87) << "the set-up's tick and every timer tick drew a frame";
    EXPECT_EQ(d.bounceTicks, bounces);
    EXPECT_EQ(d.restTicks, tick);
    EXPECT_EQ(d.restHeight, host.edit1);
    EXPECT_EQ(d.restVelocity, host.edit2);
    EXPECT_EQ(d.restBallX, frame.ballX);
}

TEST_F(Tick, TheEndingTickDoesNotAdvanceTheBall) {
    run.goOrStop();
    double before = 0;
    while (host.enabled) {
        before = frame.ballX;
        run.tick();
    }
    EXPECT_EQ(frame.ballX, before);
}

TEST_F(Tick, SecondRunStartsWithTheLeftoverSpeed) {
    goAndTick(1000);
    ASSERT_FALSE(host.enabled);
    const double leftover = state.vel;
    ASSERT_GT(leftover, 0.0);
    ASSERT_LT(leftover, state.velStep);
    run.goOrStop();
    EXPECT_EQ(state.vel, leftover);
    EXPECT_EQ(host.edit2, "0.273");
}

TEST_F(Tick, ZeroGravityKeepsTheHeightAndMovesOn) {
    host.typeGravity("0");
    run.goOrStop();
    for (int i = 0; i < 500; ++i)
        run.tick();
    EXPECT_TRUE(host.enabled);
    EXPECT_EQ(state.ht, 50.0);
    EXPECT_EQ(state.vel, 0.0);
    EXPECT_DOUBLE_EQ(frame.ballX, 498 * 4.5);
}

TEST_F(Tick, NegativeGravityRisesEverFaster) {
    host.typeGravity("-1");
    run.goOrStop();
    double lastHt = state.ht;
    for (int i = 0; i < 100; ++i) {
        run.tick();
        if (i >= 3) {
            EXPECT_GT(state.ht, lastHt);
        }
        lastHt = state.ht;
    }
    EXPECT_TRUE(state.falling) << "it never bounces";
    EXPECT_TRUE(host.enabled);
    EXPECT_EQ(host.edit2, "-31.360");
}

TEST_F(Tick, HeightZeroBouncesAtOnceAndEndsAtTheNextApex) {
    host.typeHeight("0");
    run.goOrStop();
    run.tick();
    run.tick();
    run.tick(); // first moving tick
    EXPECT_FALSE(state.falling);
    EXPECT_TRUE(host.enabled);
    run.tick(); // 0.32 * 0.7 - 0.32 < 0: apex below 0.001
    EXPECT_FALSE(host.enabled);
    EXPECT_EQ(host.button, "Go");
    EXPECT_EQ(state.ht, 0.0);
}

TEST_F(Tick, IdleTickRedrawsAndChangesNothing) {
    goAndTick(25);
    run.goOrStop(); // stop
    const RunState before = state;
    const double ballX = frame.ballX;
    const int frames = host.frames;
    run.tick();
    EXPECT_EQ(state.vel, before.vel);
    EXPECT_EQ(state.ht, before.ht);
    EXPECT_EQ(state.falling, before.falling);
    EXPECT_EQ(frame.ballX, ballX);
    EXPECT_EQ(frame.ballZ, state.ht * 10);
    EXPECT_EQ(host.frames, frames + 1);
}

TEST_F(Tick, HoldTickWhileDisabledDoesNotCountDown) {
    run.goOrStop();
    run.goOrStop(); // stopped during the hold
    ASSERT_EQ(state.delayLeft, 2);
    run.tick();
    EXPECT_EQ(state.delayLeft, 2);
}

TEST_F(Tick, XStepSettlesAtOne) {
    host.bounce = 98;
    run.goOrStop();
    for (int i = 0; i < 3000 && host.enabled; ++i) {
        run.tick();
        EXPECT_GE(state.xStep, 1.0);
    }
    EXPECT_EQ(state.xStep, 1.0);
}

TEST_F(Tick, MetricReadoutsAreDividedByThreePointZeroTwo) {
    EXPECT_EQ(heightReadout(151, "M"), "   50.000");
    EXPECT_EQ(velocityReadout(0.32, "M"), "0.106");
    EXPECT_EQ(velocityReadout(0.32, "X"), "0.106") << "any code but E is metres";
    EXPECT_EQ(heightReadout(100000, "E"), "100000.000");
    EXPECT_EQ(velocityReadout(12.5, "E"), "12.500");
}

TEST_F(Tick, SoundPlaysAtEachBounceAndClosesAtTheEnd) {
    host.sound = true;
    goAndTick(1000);
    EXPECT_EQ(host.plays, 6);
    EXPECT_EQ(host.closes, 1);
}

// A run whose height leaves the range would raise the overflow every 10 ms: the tick ends
// the run before the error goes out, and closes the sound as the end of any run does.
class OverflowDuringARun : public Tick, public testing::WithParamInterface<bool> {};

TEST_P(OverflowDuringARun, EndsTheRun) {
    const bool sound = GetParam();
    host.sound = sound;
    host.typeGravity("-1e35");
    run.goOrStop();
    EXPECT_EQ(host.soundOpen, sound);
    int ticks = 0;
    try {
        while (ticks < 1000) {
            run.tick();
            ++ticks;
        }
        FAIL() << "no overflow";
    } catch (const FloatOverflow&) {
    }
    EXPECT_GT(ticks, 2);
    EXPECT_FALSE(host.enabled);
    EXPECT_EQ(host.button, "Go");
    EXPECT_EQ(host.menuItem, "F5=Go");
    EXPECT_EQ(host.closes, sound ? 1 : 0);
    EXPECT_FALSE(host.soundOpen);
}

INSTANTIATE_TEST_SUITE_P(SoundOnAndOff, OverflowDuringARun, testing::Bool());

TEST_F(Tick, StartUpFirstTickIsAnApexAtHeightZero) {
    RunState fresh;
    test::FakeHost h;
    h.enabled = true;
    BallRun r(fresh, h, h);
    startUpConstants(fresh);
    fresh.camMode = 1;
    r.tick();
    EXPECT_FALSE(h.enabled);
    EXPECT_EQ(h.button, "Go");
    EXPECT_TRUE(fresh.falling);
    EXPECT_EQ(h.edit1, "    0.000");
    EXPECT_EQ(h.edit2, "0.000") << "the negated zero reads as zero";
    EXPECT_TRUE(std::signbit(double(fresh.vel)));
    EXPECT_EQ(h.closes, 0);
}

// A fall that lands on exactly 0 ft bounces in that tick, not the next. It happens in real
// runs: 0.32 ft under Earth (velStep 0.32) on the first moving tick; the Sun from 10000 ft,
// slider at 100, at its second bounce.
struct ExactLandingCase {
    const char* name;
    const char* gravityItem;
    const char* height;
    int slider;
    std::vector<int> firstBounces; ///< timer ticks from the run start
};

class ExactLanding : public Tick, public testing::WithParamInterface<ExactLandingCase> {};

TEST_P(ExactLanding, BouncesInTheTickItLands) {
    const auto& c = GetParam();
    host.gravityItem = test::gravityItemOf(c.gravityItem);
    host.typeHeight(c.height);
    host.bounce = c.slider;
    host.sound = true;
    run.goOrStop();
    std::vector<int> bounces;
    std::vector<int> plays;
    for (int tick = 1; host.enabled && bounces.size() < c.firstBounces.size() && tick < 1000;
         ++tick) {
        const bool wasFalling = state.falling;
        const int played = host.plays;
        run.tick();
        if (wasFalling && !state.falling) {
            bounces.push_back(tick);
            EXPECT_EQ(state.ht, 0.0);
            EXPECT_EQ(frame.ballZ, 0.0);
        }
        if (host.plays > played) plays.push_back(tick);
    }
    EXPECT_EQ(bounces, c.firstBounces);
    EXPECT_EQ(plays, c.firstBounces);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ExactLanding,
    testing::Values(ExactLandingCase{"EarthFromPoint32Feet", "Earth ( 1 g)", "0.32", 70, {3}},
                    ExactLandingCase{
                        "SunFrom10000Feet", "The Sun  (100 g)", "10000", 100, {27, 75, 121}}),
    [](const testing::TestParamInfo<ExactLandingCase>& row) {
        return std::string(row.param.name);
    });

TEST_F(Tick, LandingOnExactlyZeroIsABounceInDoubleArithmetic) {
    host.typeHeight("0.32");
    run.goOrStop();
    ASSERT_EQ(state.velStep, 0.32);
    ASSERT_EQ(state.ht - (state.vel + state.velStep), 0.0) << "the fall reaches 0 exactly";
    run.tick();
    run.tick();
    run.tick(); // first moving tick
    EXPECT_FALSE(state.falling);
    EXPECT_EQ(state.ht, 0.0);
    EXPECT_DOUBLE_EQ(state.vel, 0.32 * 0.7);
    EXPECT_DOUBLE_EQ(state.xStep, 4.5 * 0.85);
    EXPECT_DOUBLE_EQ(frame.ballX, 4.5 * 0.85) << "the advance uses the reduced step";
    EXPECT_EQ(host.edit1, "    0.000");
    EXPECT_EQ(host.edit2, "0.224");
}

// Rules of one moving tick, from a state set by hand in the middle of a run (velStep 0.32).
class MovingTick : public Tick {
protected:
    void SetUp() override {
        run.goOrStop();
        state.delayLeft = 0;
        ASSERT_EQ(state.velStep, 0.32);
    }
    void rising(double vel, double ht) {
        state.falling = false;
        state.vel = vel;
        state.ht = ht;
    }
};

TEST_F(MovingTick, SpeedReachingExactlyZeroIsTheApex) {
    rising(0.64, 10);
    run.tick();
    EXPECT_FALSE(state.falling) << "0.32 left: still rising";
    run.tick();
    EXPECT_TRUE(state.falling) << "0 left: the apex";
    EXPECT_EQ(state.vel, 0.0);
    EXPECT_DOUBLE_EQ(state.ht, 10.32);
    EXPECT_TRUE(host.enabled);
}

struct ApexCase {
    double ht;
    bool ends;
};

class LowApex : public MovingTick, public testing::WithParamInterface<ApexCase> {};

TEST_P(LowApex, EndsTheRunOnlyBelowAThousandthOfAFoot) {
    rising(0.32, GetParam().ht); // the apex comes at once, at this height
    const double ballX = frame.ballX;
    run.tick();
    EXPECT_TRUE(state.falling);
    EXPECT_EQ(host.enabled, !GetParam().ends);
    EXPECT_EQ(host.button, GetParam().ends ? "Go" : "Stop");
    EXPECT_EQ(state.ht, GetParam().ends ? 0.0 : GetParam().ht);
    EXPECT_EQ(frame.ballX, GetParam().ends ? ballX : ballX + 4.5);
}

INSTANTIATE_TEST_SUITE_P(Heights, LowApex,
                         testing::Values(ApexCase{0.001, false},
                                         ApexCase{std::nextafter(0.001, 0.0), true},
                                         ApexCase{0.0005, true}, ApexCase{0, true},
                                         ApexCase{0.002, false}));

struct StepCase {
    double before, after;
};

class ForwardStepAtABounce : public MovingTick, public testing::WithParamInterface<StepCase> {};

TEST_P(ForwardStepAtABounce, ShrinksByAFactorOfPoint85DownToOne) {
    state.falling = true;
    state.vel = 0;
    state.ht = 0.1;
    state.xStep = GetParam().before;
    const double ballX = frame.ballX;
    run.tick();
    ASSERT_FALSE(state.falling) << "bounced";
    EXPECT_DOUBLE_EQ(state.xStep, GetParam().after);
    EXPECT_DOUBLE_EQ(frame.ballX, ballX + GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Steps, ForwardStepAtABounce,
                         testing::Values(StepCase{4.5, 3.825}, StepCase{1.2, 1.02},
                                         StepCase{1.18, 1.003}, StepCase{1.1, 1.0},
                                         StepCase{1.0, 1.0}));
