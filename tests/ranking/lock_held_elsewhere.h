#pragma once

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLockFile>
#include <QString>
#include <chrono>
#include <cstdio>

namespace sorarito {

// A lock file held by another live process, as by a second copy of the game
// that is saving: from the constructor's return until release(), or until
// `holdFor` has passed. held() tells whether the other process has it.
class LockHeldElsewhere {
  public:
    explicit LockHeldElsewhere(const QString& lockPath,
                               std::chrono::milliseconds holdFor = std::chrono::hours(1)) {
        int ready[2];
        int release[2];
        if (pipe(ready) != 0 || pipe(release) != 0) {
            return;
        }
        std::fflush(nullptr);
        child_ = fork();
        if (child_ == 0) {
            close(ready[0]);
            close(release[1]);  // so that the parent's close is the end of the pipe
            QLockFile lock(lockPath);
            const char held = lock.tryLock(0) ? 'y' : 'n';
            (void)!write(ready[1], &held, 1);
            pollfd waitForRelease{release[0], POLLIN, 0};
            poll(&waitForRelease, 1, static_cast<int>(holdFor.count()));
            lock.unlock();
            _exit(0);
        }
        close(ready[1]);
        close(release[0]);
        releaseEnd_ = release[1];
        char held = 'n';
        held_ = read(ready[0], &held, 1) == 1 && held == 'y';
        close(ready[0]);
    }
    ~LockHeldElsewhere() { release(); }
    LockHeldElsewhere(const LockHeldElsewhere&) = delete;
    LockHeldElsewhere& operator=(const LockHeldElsewhere&) = delete;

    bool held() const { return held_; }

    void release() {
        if (child_ > 0) {
            close(releaseEnd_);
            waitpid(child_, nullptr, 0);
            child_ = -1;
        }
    }

  private:
    pid_t child_ = -1;
    int releaseEnd_ = -1;
    bool held_ = false;
};

}  // namespace sorarito
