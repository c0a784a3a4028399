// Every test starts in a fresh process's state, whatever ran before it and in whatever order
// (`unit_tests --gtest_shuffle`): one reset, the one the headless programs use.
#include <gtest/gtest.h>

#include "app/ProcessReset.h"

namespace tsim::test {
namespace {

class ResetBeforeEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { resetProcess(); }
};

// Installed before main runs; gtest owns the listener from then on.
const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest);
    return true;
}();

}  // namespace
}  // namespace tsim::test
