#include "support/FakeHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vimbrel;

struct CameraRow {
    int camMode;
    double eye[3], aim[3], shadow[3];
};

class Camera : public testing::TestWithParam<CameraRow> {};

// At the run start with the default settings.
TEST_P(Camera, PlacesEyeAimAndShadow) {
    RunState s;
    s.startHt = 50;
    s.launchX = 0;
    s.camMode = GetParam().camMode;
    FrameParams f;
    f.ballX = 0;
    f.ballY = 50;
    f.ballZ = 500;
    placeCamera(s, f);
    const auto& r = GetParam();
    EXPECT_DOUBLE_EQ(f.eyeX, r.eye[0]);
    EXPECT_DOUBLE_EQ(f.eyeY, r.eye[1]);
    EXPECT_DOUBLE_EQ(f.eyeZ, r.eye[2]);
    EXPECT_DOUBLE_EQ(f.aimX, r.aim[0]);
    EXPECT_DOUBLE_EQ(f.aimY, r.aim[1]);
    EXPECT_DOUBLE_EQ(f.aimZ, r.aim[2]);
    EXPECT_DOUBLE_EQ(f.shadowX, r.shadow[0]);
    EXPECT_DOUBLE_EQ(f.shadowY, r.shadow[1]);
    EXPECT_DOUBLE_EQ(f.shadowZ, r.shadow[2]);
    EXPECT_EQ(f.ballY, 50.0);
}

INSTANTIATE_TEST_SUITE_P(
    DefaultStart, Camera,
    testing::Values(CameraRow{0, {-75, -20, 550.5}, {200, 0, 450}, {-10, 425, 1}},
                    CameraRow{1, {250, -310, 60}, {0, 0, 295}, {5, 425, 1}},
                    CameraRow{2, {-75, -20, 555}, {125, 0, 450}, {-10, 425, 1}}));

TEST(GroundCamera, AimHeightTiers) {
    RunState s;
    s.camMode = 1;
    const std::pair<double, double> tiers[] = {
        {0, 280},         {300, 280}, {400, 280},  {400.5, 280.075}, {500, 295},  {600, 310},
        {600.5, 310.175}, {800, 380}, {1000, 450}, {1000.5, 540.27}, {1500, 810}, {2000, 1080}};
    for (auto [ballZ, aimZ] : tiers) {
        FrameParams f;
        f.ballZ = ballZ;
        placeCamera(s, f);
        EXPECT_NEAR(f.aimZ, aimZ, 1e-9) << "ballZ " << ballZ;
    }
}

TEST(TopCamera, EyeStaysPutWhileTheAimFollows) {
    test::StartedProgram p;
    p.host.camera = 0;
    p.run.goOrStop();
    const double eyeX = p.frame.eyeX, eyeZ = p.frame.eyeZ;
    for (int i = 0; i < 40; ++i)
        p.run.tick();
    EXPECT_EQ(p.frame.eyeX, eyeX);
    EXPECT_EQ(p.frame.eyeZ, eyeZ);
    EXPECT_DOUBLE_EQ(p.frame.aimX, p.frame.ballX + 200);
}

TEST(Shadow, OnTheGroundLiesOnTheTrack) {
    for (int cam : {0, 1, 2}) {
        RunState s;
        s.camMode = cam;
        FrameParams f;
        f.ballX = 100;
        placeCamera(s, f);
        EXPECT_EQ(f.shadowY, 50.0);
        EXPECT_EQ(f.shadowX, cam == 1 ? 105.0 : 90.0);
        if (cam != 1) {
            EXPECT_EQ(f.aimZ, 0.0);
        }
    }
}

// The frame the view receives at points of two real runs: the default run low over the
// ground and at an apex, and a bouncy run from 2000 ft, high at its start and well down the
// lane in each aim tier.
struct RunPointRow {
    int camMode;
    const char* run; ///< "default" (50 ft, slider 70) or "high" (2000 ft, slider 98)
    int tick;        ///< timer ticks from the run start
    double eye[3], aim[3], ball[3], shadow[3];
};

class CameraAlongARun : public testing::TestWithParam<RunPointRow> {};

TEST_P(CameraAlongARun, FrameFollowsTheFormulas) {
    const RunPointRow& r = GetParam();
    test::StartedProgram p;
    p.choose(test::fiftyFeetOnEarth);
    p.host.camera = r.camMode;
    if (std::string(r.run) == "high") {
        p.host.heightItem = 20; // "2000"
        p.host.bounce = 98;
    }
    p.run.goOrStop();
    for (int i = 0; i < r.tick; ++i)
        p.run.tick();
    ASSERT_TRUE(p.host.enabled);
    const FrameParams& f = p.frame;
    const std::pair<double, double> fields[] = {
        {f.eyeX, r.eye[0]},       {f.eyeY, r.eye[1]},       {f.eyeZ, r.eye[2]},
        {f.aimX, r.aim[0]},       {f.aimY, r.aim[1]},       {f.aimZ, r.aim[2]},
        {f.ballX, r.ball[0]},     {f.ballY, r.ball[1]},     {f.ballZ, r.ball[2]},
        {f.shadowX, r.shadow[0]}, {f.shadowY, r.shadow[1]}, {f.shadowZ, r.shadow[2]},
    };
    const char* names[] = {"eyeX",  "eyeY",  "eyeZ",  "aimX",    "aimY",    "aimZ",
                           "ballX", "ballY", "ballZ", "shadowX", "shadowY", "shadowZ"};
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(fields[i].first, fields[i].second, 5e-6) << names[i];
}

std::string rowName(const testing::TestParamInfo<RunPointRow>& row) {
    static const char* const cameras[] = {"Top", "Ground", "Ride"};
    return std::string(cameras[row.param.camMode]) + "_" + row.param.run + "_tick" +
           std::to_string(row.param.tick);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Points, CameraAlongARun,
    testing::Values(
        // Top: the eye stays behind the launch point, above the drop height.
        RunPointRow{0, "default", 19, {-75, -20, 550.5}, {276.5, 0, 9.36}, {76.5, 50, 10.4}, {66.5, 57.8, 1}},
        RunPointRow{0, "default", 33, {-75, -20, 550.5}, {330.05, 0, 209.664}, {130.05, 50, 232.96}, {120.05, 224.72, 1}},
        RunPointRow{0, "high", 3, {-75, -20, 20070}, {203.1, 0, 17997.12}, {3.1, 50, 19996.8}, {-6.9, 15047.6, 1}},
        RunPointRow{0, "high", 1501, {-75, -20, 20070}, {2978.019366, 0, 8694.550672}, {2778.019366, 50, 9660.611858}, {2768.019366, 7295.458894, 1}},
        RunPointRow{0, "high", 1541, {-75, -20, 20070}, {3018.019366, 0, 215.629232}, {2818.019366, 50, 239.588036}, {2808.019366, 229.691027, 1}},
        // Ground: half the ball's forward speed, the aim height by tiers.
        RunPointRow{1, "default", 19, {288.25, -310, 60}, {76.5, 0, 280}, {76.5, 50, 10.4}, {81.5, 57.8, 1}},
        RunPointRow{1, "default", 33, {315.025, -310, 60}, {130.05, 0, 280}, {130.05, 50, 232.96}, {135.05, 224.72, 1}},
        RunPointRow{1, "high", 3, {251.55, -700, 60}, {3.1, 0, 10798.272}, {3.1, 50, 19996.8}, {8.1, 15047.6, 1}},
        RunPointRow{1, "high", 1501, {1639.009683, -700, 60}, {2778.019366, 0, 5216.730403}, {2778.019366, 50, 9660.611858}, {2783.019366, 7295.458894, 1}},
        RunPointRow{1, "high", 1539, {1658.009683, -700, 60}, {2816.019366, 0, 391.283729}, {2816.019366, 50, 832.239227}, {2821.019366, 674.17942, 1}},
        RunPointRow{1, "high", 1540, {1658.509683, -700, 60}, {2817.019366, 0, 300.627045}, {2817.019366, 50, 537.513632}, {2822.019366, 453.135224, 1}},
        RunPointRow{1, "high", 1541, {1659.009683, -700, 60}, {2818.019366, 0, 280}, {2818.019366, 50, 239.588036}, {2823.019366, 229.691027, 1}},
        // Ride it!: with the ball, a hundredth of its height higher.
        RunPointRow{2, "default", 19, {1.5, -20, 60.504}, {201.5, 0, 9.36}, {76.5, 50, 10.4}, {66.5, 57.8, 1}},
        RunPointRow{2, "default", 33, {55.05, -20, 285.2896}, {255.05, 0, 209.664}, {130.05, 50, 232.96}, {120.05, 224.72, 1}},
        RunPointRow{2, "high", 3, {-71.9, -20, 20246.768}, {128.1, 0, 17997.12}, {3.1, 50, 19996.8}, {-6.9, 15047.6, 1}},
        RunPointRow{2, "high", 1501, {2703.019366, -20, 9807.217977}, {2903.019366, 0, 8694.550672}, {2778.019366, 50, 9660.611858}, {2768.019366, 7295.458894, 1}},
        RunPointRow{2, "high", 1541, {2743.019366, -20, 291.983916}, {2943.019366, 0, 215.629232}, {2818.019366, 50, 239.588036}, {2808.019366, 229.691027, 1}}),
    rowName);
// clang-format on

// A camera number outside the group leaves eye and aim as they were; the shadow is placed.
TEST(Camera, UnknownModeLeavesEyeAndAim) {
    RunState s;
    s.camMode = 3;
    FrameParams f;
    f.eyeX = 1, f.eyeY = 2, f.eyeZ = 3, f.aimX = 4, f.aimY = 5, f.aimZ = 6;
    f.ballX = 100, f.ballZ = 40;
    placeCamera(s, f);
    EXPECT_EQ((std::vector<double>{f.eyeX, f.eyeY, f.eyeZ, f.aimX, f.aimY, f.aimZ}),
              (std::vector<double>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(f.shadowY, 80.0);
    EXPECT_EQ(f.shadowZ, 1.0);
}
