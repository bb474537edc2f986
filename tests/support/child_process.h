#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

namespace sorarito {

// How long a child process may take before it counts as hung: far more than
// any body needs, even under the sanitizers on a busy machine, and still a
// failure within seconds instead of CTest's whole-test timeout.
inline constexpr std::chrono::seconds kChildProcessLimit{20};

// Runs `body` in a child process, so that what it does to the process (its
// peak memory, its mounts, its limits) leaves this one alone, and so that a
// body that blocks is killed and fails the test after `limit`. The child's
// failures are printed by the child and fail the test here; a GTEST_SKIP() in
// `body` skips the test.
inline void inChildProcess(const std::function<void()>& body,
                           std::chrono::milliseconds limit = kChildProcessLimit) {
    constexpr int kSkipped = 77;
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0) << "fork failed";
    if (child == 0) {
        body();
        std::fflush(nullptr);
        _exit(::testing::Test::HasFailure() ? 1 : ::testing::Test::IsSkipped() ? kSkipped : 0);
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    pid_t waited = 0;
    while ((waited = waitpid(child, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (waited == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        FAIL() << "the child process hung for " << limit.count() << " ms and was killed";
    }
    ASSERT_EQ(waited, child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    if (WEXITSTATUS(status) == kSkipped) {
        GTEST_SKIP() << "skipped in the child process";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child process failed; its output is above";
}

}  // namespace sorarito
