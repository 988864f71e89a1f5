// The tests' own main, in place of GoogleTest's: every case runs isolated and under a hang guard.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/guard.h"

namespace {

// Seconds a single case may take before the guard reports it: MAGPIE_HANG_GUARD (0 switches it
// off), 600 by default, well above what any case needs on a busy machine under the sanitizers.
int guardSeconds() {
    const char* given = std::getenv("MAGPIE_HANG_GUARD");
    return given && *given ? std::atoi(given) : 600;
}

class GuardEachCase : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& info) override {
        armHangGuard(std::string(info.test_suite_name()) + "." + info.name(), guardSeconds());
    }
    void OnTestEnd(const testing::TestInfo&) override { armHangGuard("", 0); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    isolateTestProcess();
    testing::UnitTest::GetInstance()->listeners().Append(new GuardEachCase);
    return RUN_ALL_TESTS();
}
