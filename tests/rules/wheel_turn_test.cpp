#include <gtest/gtest.h>

#include <cmath>

#include "rules/WheelTurn.h"

namespace tsim::rules {
namespace {

TEST(WheelAngleTest, AWheelTurnsByTheDistanceRolledOverItsRadius) {
    struct Case {
        const char* what;
        float degrees, metres, radius, expected;
    };
    const float half = 3.14159265f * 0.5f;  // metres a wheel of radius 0.5 rolls in half a turn
    const Case cases[] = {
        {"half a turn", 0, half, 0.5f, 180},
        {"a big wheel turns less for the same way", 0, half, 1.0f, 90},
        {"on past a whole turn it starts again", 300, half, 0.5f, 120},
        {"backing turns it back", 90, -half / 2, 0.5f, 0},
        {"backing past naught comes round from 360", 10, -half / 2, 0.5f, 280},
        {"standing still", 42, 0, 0.5f, 42},
        {"no radius leaves it", 42, 3, 0, 42},
        {"a radius below naught leaves it", 42, 3, -1, 42},
        {"a distance that is no number leaves it", 42, NAN, 0.5f, 42},
    };
    for (const Case& c : cases) EXPECT_NEAR(wheelAngle(c.degrees, c.metres, c.radius), c.expected, 0.01f) << c.what;
}

TEST(CrankPinTest, ThePinGoesBackFromTheBottomOverTheTopAndForwardAsTheWheelRollsOn) {
    struct Case {
        float degrees;
        float up, forward;
    };
    const Case cases[] = {{0, -0.3f, 0}, {90, 0, -0.3f}, {180, 0.3f, 0}, {270, 0, 0.3f}};
    for (const Case& c : cases) {
        const Vec2 pin = crankPin(c.degrees, 0.3f);
        EXPECT_NEAR(pin.x, c.up, 1e-5f) << c.degrees;
        EXPECT_NEAR(pin.y, c.forward, 1e-5f) << c.degrees;
    }
}

}  // namespace
}  // namespace tsim::rules
