// Every preset above zero, from every height item, at the slider's low, default and high
// ends, comes to rest within a bounded number of ticks, readouts at zero.
#include "support/FakeHost.h"

#include <gtest/gtest.h>

using namespace vimbrel;

class EveryPresetComesToRest : public testing::TestWithParam<int> {};

TEST_P(EveryPresetComesToRest, FromEveryHeight) {
    // The slowest run: an asteroid's 0.01 g from 10000 ft keeping 98 % of its speed takes
    // about 250 000 ticks.
    constexpr long limit = 2'000'000;
    const int bounce = GetParam();
    for (int g = 0; g < gravityItemCount; ++g) {
        for (int h = 0; h < heightItemCount; ++h) {
            test::StartedProgram p;
            p.host.gravityItem = g;
            p.host.heightItem = h;
            p.host.bounce = bounce;
            p.run.goOrStop();
            long ticks = 0;
            while (p.host.enabled && ticks < limit) {
                p.run.tick();
                ++ticks;
            }
            ASSERT_FALSE(p.host.enabled)
                << "item \"" << gravityItems[g] << "\", height " << h << ", slider " << bounce;
            EXPECT_EQ(p.host.edit1, "    0.000");
            EXPECT_EQ(p.host.button, "Go");
            EXPECT_EQ(p.state.ht, 0.0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Slider, EveryPresetComesToRest, testing::Values(2, 70, 100));
