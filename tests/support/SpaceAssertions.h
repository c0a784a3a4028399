#pragma once
// Assertions for points and rotations that print the values when they fail.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Math.h"

namespace tsim::test {

inline ::testing::AssertionResult near(const Vec3& actual, const Vec3& expected, float eps = 1e-4f) {
    if (glm::length(actual - expected) <= eps) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Two rotations are the same when they move the axes the same way (q and -q included).
inline ::testing::AssertionResult sameRotation(const Quat& a, const Quat& b) {
    const float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    if (std::fabs(d - 1.0f) <= 1e-5f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ (|dot| = " << d << ")";
}

}  // namespace tsim::test
