#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace sorarito {

// Runs `body` in a child process, so that what it does to the process (its
// peak memory, its mounts, its limits) leaves this one alone. The child's
// failures are printed by the child and fail the test here; a GTEST_SKIP() in
// `body` skips the test.
inline void inChildProcess(const std::function<void()>& body) {
    constexpr int kSkipped = 77;
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0) << "fork failed";
    if (child == 0) {
        body();
        std::fflush(nullptr);
        _exit(::testing::Test::HasFailure() ? 1 : ::testing::Test::IsSkipped() ? kSkipped : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    if (WEXITSTATUS(status) == kSkipped) {
        GTEST_SKIP() << "skipped in the child process";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child process failed; its output is above";
}

}  // namespace sorarito
