// Starts a program and reports how long it took to map its first top-level
// window, how long until that window's first complete paint, and how much
// memory the program held at most:
//
//   start_timer [--settle-ms N] [--timeout-ms N] -- program [arguments...]
//
// The clock starts just before fork. The map is seen through the X server's
// own MapNotify event, which this client asks for on the root window
// (SubstructureNotifyMask) before the program starts; nothing is polled, so
// the reading is off by no more than a wake-up of this process, well under a
// millisecond. Without a window manager every child of the root is a
// top-level window; override-redirect ones (menus, tooltips) do not count,
// nor windows whose _NET_WM_PID names another process.
//
// From the map on, the X server's DAMAGE extension reports every change of
// the window's pixels. At the map and after each change the window's image
// is taken; once no change has come for the settle time, the window is
// settled and its image then is the finished window. The first complete
// paint is the moment of the first image from which on every image equals the
// finished one: when the pixels stopped changing and were the finished
// window. An image is taken just after the change that it follows was
// reported, so a paint that lands in between counts a little early, by less
// than the time to take one image.
//
// Once settled the program is sent SIGTERM (SIGKILL if it lingers) and reaped
// with wait4, whose ru_maxrss is its peak resident set size: the figure
// /usr/bin/time -f %M prints, its first paint included.
//
// Prints one line "map_ms=12.34 paint_ms=23.45 peak_kb=45678"; with a settle
// time of 0 it stops at the map and leaves out paint_ms. Exits with 1 when the
// program ended or the timeout passed before a window was mapped or settled,
// 2 on bad usage.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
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
#include <vector>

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

struct Map {
    Clock::time_point at;
    Window window;
};

// The first top-level window of `child` and the moment it was mapped, or
// nothing if the child ended or the deadline passed first.
std::optional<Map> waitForMap(Display* display, pid_t child, Clock::time_point deadline) {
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
                return Map{mappedAt, event.xmap.window};
            }
        }
        if (hasEnded(child) || Clock::now() >= deadline) {
            return std::nullopt;
        }
        // The short timeout only bounds how late an early exit is noticed.
        poll(&connection, 1, 50);
    }
}

// The window's pixels, as one row of bytes after the other, with its size.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<char> bytes;

    bool operator==(const Picture&) const = default;
};

Picture pictureOf(Display* display, Window window) {
    Picture picture;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0) {
        return picture;
    }
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return picture;
    }
    picture.width = image->width;
    picture.height = image->height;
    picture.bytes.assign(image->data,
                         image->data + static_cast<std::size_t>(image->bytes_per_line) *
                                           static_cast<std::size_t>(image->height));
    XDestroyImage(image);
    return picture;
}

struct Snapshot {
    Clock::time_point at;
    Picture picture;
};

// Takes the window's picture at the start and after every change DAMAGE
// reports, until no change has come for `settle` (true), or the child ended or
// the deadline passed first (false).
bool watchUntilSettled(Display* display, int damageEventBase, Window window, pid_t child,
                       milliseconds settle, Clock::time_point deadline,
                       std::vector<Snapshot>& snapshots) {
    // Reported once whenever the damage goes from empty to some: each
    // subtraction below empties it, so that the next change is reported again.
    const Damage damage = XDamageCreate(display, window, XDamageReportNonEmpty);
    snapshots.push_back({Clock::now(), pictureOf(display, window)});
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    Clock::time_point lastChange = snapshots.back().at;
    while (true) {
        bool changed = false;
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            changed = changed || event.type == damageEventBase + XDamageNotify;
        }
        if (changed) {
            lastChange = Clock::now();
            XDamageSubtract(display, damage, None, None);
            snapshots.push_back({lastChange, pictureOf(display, window)});
            continue;
        }
        const Clock::time_point now = Clock::now();
        if (now - lastChange >= settle) {
            break;
        }
        if (hasEnded(child) || now >= deadline) {
            return false;
        }
        const auto left = std::chrono::duration_cast<milliseconds>(settle - (now - lastChange));
        poll(&connection, 1, static_cast<int>(left.count()) + 1);
    }
    XDamageDestroy(display, damage);
    return true;
}

// The moment of the first snapshot from which on every one equals the last,
// the settled window.
Clock::time_point firstCompletePaint(const std::vector<Snapshot>& snapshots) {
    std::size_t first = snapshots.size() - 1;
    while (first > 0 && snapshots[first - 1].picture == snapshots.back().picture) {
        --first;
    }
    return snapshots[first].at;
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
    int damageEventBase = 0;
    int damageErrorBase = 0;
    if (!XDamageQueryExtension(display, &damageEventBase, &damageErrorBase)) {
        std::fprintf(stderr, "%s: the X server has no DAMAGE extension\n", argv[0]);
        return 2;
    }
    XSetErrorHandler(ignoreXError);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point startedAt = Clock::now();
    const Clock::time_point deadline = startedAt + options->timeout;
    const pid_t child = start(options->command, ConnectionNumber(display));
    if (child < 0) {
        std::perror("fork");
        return 2;
    }
    const std::optional<Map> map = waitForMap(display, child, deadline);
    std::vector<Snapshot> snapshots;
    const bool settled = map && (options->settle.count() == 0 ||
                                 watchUntilSettled(display, damageEventBase, map->window, child,
                                                   options->settle, deadline, snapshots));
    const long peakKib = stopAndReap(child);
    XCloseDisplay(display);
    if (!map) {
        std::fprintf(stderr, "%s: %s mapped no window\n", argv[0], options->command[0]);
        return 1;
    }
    if (!settled) {
        std::fprintf(stderr, "%s: the window of %s did not settle\n", argv[0], options->command[0]);
        return 1;
    }
    using Milliseconds = std::chrono::duration<double, std::milli>;
    std::printf("map_ms=%.2f", Milliseconds(map->at - startedAt).count());
    if (!snapshots.empty()) {
        std::printf(" paint_ms=%.2f",
                    Milliseconds(firstCompletePaint(snapshots) - startedAt).count());
    }
    std::printf(" peak_kb=%ld\n", peakKib);
    return 0;
}
