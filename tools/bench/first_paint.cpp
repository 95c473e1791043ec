// Starts a command and prints the milliseconds from just before its start to the first change of the screen's
// pixels, then kills the command's process group. A window that maps without drawing is no change: each damaged
// area is read back and compared with the screen as it was before the start.
//
// Usage: first-paint [--timeout SECONDS] COMMAND [ARGUMENT...]

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

constexpr unsigned long rgb = 0xffffff;

bool differs(Display* display, Window root, XImage* baseline, const XRectangle& area) {
    XImage* now = XGetImage(display, root, area.x, area.y, area.width, area.height, AllPlanes, ZPixmap);
    if (!now) {
        return false;
    }
    bool changed = false;
    for (int y = 0; y < area.height && !changed; ++y) {
        for (int x = 0; x < area.width; ++x) {
            if ((XGetPixel(now, x, y) & rgb) != (XGetPixel(baseline, area.x + x, area.y + y) & rgb)) {
                changed = true;
                break;
            }
        }
    }
    XDestroyImage(now);
    return changed;
}

void stop(pid_t child) {
    kill(-child, SIGKILL);
    kill(child, SIGKILL); // in case it had not yet made its own group
    waitpid(child, nullptr, 0);
}

} // namespace

int main(int argc, char** argv) {
    double timeout = 10;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--timeout") == 0) {
        timeout = std::atof(argv[2]);
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: first-paint [--timeout SECONDS] COMMAND [ARGUMENT...]\n");
        return 2;
    }

    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    int damageError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "first-paint: no X display with the DAMAGE extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XWindowAttributes screen{};
    XGetWindowAttributes(display, root, &screen);
    XImage* baseline = XGetImage(display, root, 0, 0, screen.width, screen.height, AllPlanes, ZPixmap);
    XDamageCreate(display, root, XDamageReportRawRectangles);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        close(ConnectionNumber(display));
        execvp(argv[first], argv + first);
        std::perror(argv[first]);
        _exit(127);
    }
    setpgid(child, child);

    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (millisecondsSince(start) < timeout * 1000) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != damageEvent + XDamageNotify) {
                continue;
            }
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (differs(display, root, baseline, damage.area)) {
                std::printf("%.1f\n", millisecondsSince(start));
                stop(child);
                return 0;
            }
        }
        if (int status = 0; waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "first-paint: %s ended before the screen changed\n", argv[first]);
            kill(-child, SIGKILL);
            return 1;
        }
        poll(&connection, 1, 20);
    }
    std::fprintf(stderr, "first-paint: the screen did not change within %g s\n", timeout);
    stop(child);
    return 1;
}
