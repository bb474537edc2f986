// Starts a program and reports how long it took to map its first top-level
// window and how much memory it held at most:
//
//   map_timer [--settle-ms N] [--timeout-ms N] -- program [arguments...]
//
// The clock starts just before fork. The map is seen through the X server's
// own MapNotify event, which this client asks for on the root window
// (SubstructureNotifyMask) before the program starts; nothing is polled, so
// the reading is off by no more than a wake-up of this process, well under a
// millisecond. Without a window manager every child of the root is a
// top-level window; override-redirect ones (menus, tooltips) do not count,
// nor windows whose _NET_WM_PID names another process.
//
// After the map the program runs on for the settle time, so that its first
// paint is part of the memory figure, then it is sent SIGTERM (SIGKILL if it
// lingers) and reaped with wait4, whose ru_maxrss is its peak resident set
// size: the figure /usr/bin/time -f %M prints.
//
// Prints one line "map_ms=12.34 peak_kb=45678". Exits with 1 when the program
// ended or the timeout passed before a window was mapped, 2 on bad usage.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

struct Options {
    milliseconds settle{300};
    milliseconds timeout{30000};
    char** command = nullptr;
};

std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--" && i + 1 < argc) {
            options.command = argv + i + 1;
            return options;
        }
        if (i + 1 >= argc) {
            return std::nullopt;
        }
        if (argument == "--settle-ms") {
            options.settle = milliseconds(std::atoi(argv[++i]));
        } else if (argument == "--timeout-ms") {
            options.timeout = milliseconds(std::atoi(argv[++i]));
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// A window may be gone by the time its properties are asked for; that is no
// reason to end, which is what Xlib's default handler would do.
int ignoreXError(Display*, XErrorEvent*) {
    return 0;
}

// The process the window says it belongs to, or 0 when it says nothing.
pid_t windowPid(Display* display, Window window) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &remaining, &data) == Success &&
        data != nullptr) {
        // Xlib hands 32-bit properties over as longs.
        if (type == XA_CARDINAL && format == 32 && count == 1) {
            pid = static_cast<pid_t>(*reinterpret_cast<const long*>(data));
        }
        XFree(data);
    }
    return pid;
}

bool hasEnded(pid_t child) {
    siginfo_t info{};
    // WNOWAIT leaves the child to be reaped by wait4, which gives its usage.
    return waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == child;
}

// The moment the first top-level window of `child` was mapped, or nothing if
// the child ended or the deadline passed first.
std::optional<Clock::time_point> waitForMap(Display* display, pid_t child,
                                            Clock::time_point deadline) {
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (true) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.override_redirect) {
                continue;
            }
            const Clock::time_point mappedAt = Clock::now();
            const pid_t owner = windowPid(display, event.xmap.window);
            if (owner == 0 || owner == child) {
                return mappedAt;
            }
        }
        if (hasEnded(child) || Clock::now() >= deadline) {
            return std::nullopt;
        }
        // The short timeout only bounds how late an early exit is noticed.
        poll(&connection, 1, 50);
    }
}

pid_t start(char** command, int xConnection) {
    fcntl(xConnection, F_SETFD, FD_CLOEXEC);
    const pid_t child = fork();
    if (child == 0) {
        // A group of its own, so that helpers it starts are stopped with it.
        setpgid(0, 0);
        execvp(command[0], command);
        std::perror(command[0]);
        _exit(127);
    }
    if (child > 0) {
        setpgid(child, child);
    }
    return child;
}

// Ends the program's group and returns the program's peak resident set in KiB.
long stopAndReap(pid_t child) {
    kill(-child, SIGTERM);
    rusage usage{};
    int status = 0;
    const Clock::time_point giveUp = Clock::now() + milliseconds(2000);
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
        if (Clock::now() >= giveUp) {
            kill(-child, SIGKILL);
            wait4(child, &status, 0, &usage);
            break;
        }
        std::this_thread::sleep_for(milliseconds(5));
    }
    kill(-child, SIGKILL);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: %s [--settle-ms N] [--timeout-ms N] -- program [arguments...]\n",
                     argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 2;
    }
    XSetErrorHandler(ignoreXError);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point startedAt = Clock::now();
    const pid_t child = start(options->command, ConnectionNumber(display));
    if (child < 0) {
        std::perror("fork");
        return 2;
    }
    const std::optional<Clock::time_point> mappedAt =
        waitForMap(display, child, startedAt + options->timeout);
    if (mappedAt) {
        std::this_thread::sleep_for(options->settle);
    }
    const long peakKib = stopAndReap(child);
    XCloseDisplay(display);
    if (!mappedAt) {
        std::fprintf(stderr, "%s: %s mapped no window\n", argv[0], options->command[0]);
        return 1;
    }
    const std::chrono::duration<double, std::milli> toMap = *mappedAt - startedAt;
    std::printf("map_ms=%.2f peak_kb=%ld\n", toMap.count(), peakKib);
    return 0;
}
