#include "support/FakeHost.h"

#include <gtest/gtest.h>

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
        {0, 280}, {400, 280}, {500, 295}, {600, 310}, {1000, 450}, {1000.5, 540.27}, {2000, 1080}};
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
    p.run.Button1Click();
    const double eyeX = p.frame.eyeX, eyeZ = p.frame.eyeZ;
    for (int i = 0; i < 40; ++i)
        p.run.Timer1Timer();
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
