// Curves: the default ease, the presets, keyframes with slopes, straight and stepped keys, and bad text.
#include "engine/anim/Curve.h"
#include <gtest/gtest.h>

namespace hv {
namespace {

float Smoothstep(float t) { return 3 * t * t - 2 * t * t * t; }

TEST(CurveTest, DefaultIsTheSmoothEaseAndHoldsItsEnds) {
    Curve c;
    for (float t : {0.f, 0.1f, 0.25f, 0.5f, 0.8f, 1.f})
        EXPECT_NEAR(c.Evaluate(t), Smoothstep(t), 1e-6f) << t;
    EXPECT_EQ(c.Evaluate(-3), 0);
    EXPECT_EQ(c.Evaluate(7), 1);
}

TEST(CurveTest, TextFormsEvaluate) {
    struct Case {
        const char* text;
        float t, expected;
    };
    const Case cases[] = {
        {"smooth", 0.25f, Smoothstep(0.25f)},
        {"easeinout", 0.7f, Smoothstep(0.7f)},
        {"linear", 0.3f, 0.3f},
        {"easein", 0.5f, 0.25f},         // t²
        {"easeout", 0.5f, 0.75f},        // 1 − (1 − t)²
        {"linear 0 1 2 0", 1.5f, 0.25f}, // end points: down from 1 to 0 over two seconds
        {"easein 1 10 3 30", 2, 15},     // halfway in time, a quarter of the way in value
        {"constant 0.4", 12, 0.4f},
        {"0 0 1, 1 1 1", 0.3f, 0.3f},      // slopes of 1 at both keys: a straight line
        {"0 0, 0.5 1.2, 1 1", 0.5f, 1.2f}, // an overshoot key is met exactly
        {"0 0, 0.5 1.2, 1 1", 0.25f, 0.6f},
        {"linear: 0 0, 0.5 1, 1 0", 0.75f, 0.5f},
        {"linear: 0 0, 0.5 1, 1 0", 0.25f, 0.5f},
        {"0 0 0 inf, 1 1", 0.99f, 0}, // a stepped segment holds its start value
        {"0 0 0 inf, 1 1", 1, 1},
        {"1 5", 0, 5}, // one key: a constant
    };
    for (auto& c : cases)
        EXPECT_NEAR(Curve::Parse(c.text).Evaluate(c.t), c.expected, 1e-5f) << c.text << " at " << c.t;
}

TEST(CurveTest, KeysAreSortedAndOvershootRisesAboveItsEnd) {
    Curve c({{1, 1, 0, 0}, {0, 0, 0, 0}, {0.6f, 1.1f, 0, 0}});
    EXPECT_EQ(c.StartTime(), 0);
    EXPECT_EQ(c.EndTime(), 1);
    EXPECT_GT(c.Evaluate(0.7f), 1.f);
    EXPECT_LT(c.Evaluate(0.3f), 1.1f);
}

TEST(CurveTest, BadTextIsRefusedWithAReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"", "empty"},
        {"wobbly", "unknown curve 'wobbly'"},
        {"0", "a curve key reads"},
        {"0 1 2 3 4", "a curve key reads"},
        {"0 x", "not a number"},
        {"linear 1 2", "four numbers"},
        {"linear 1 0 1 1", "end time"},
        {"constant", "one value"},
        {"linear: ,", "at least one key"},
    };
    for (auto& c : cases) {
        try {
            Curve::Parse(c.text);
            ADD_FAILURE() << "no error for '" << c.text << "'";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.text << ": " << e.what();
        }
    }
}

} // namespace
} // namespace hv
