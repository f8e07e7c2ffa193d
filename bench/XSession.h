#pragma once
// One connection to the X server for the painted drag benchmark: it finds a
// program's window, moves the pointer and presses buttons and keys through
// XTest as a mouse and a keyboard would, and watches the window's damage, so
// that the benchmark knows when a move has been painted.

#include "DragFigures.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>

namespace kurvano::bench {

using Clock = std::chrono::steady_clock;

class XSession {
public:
    // Opens the display named by DISPLAY; throws std::runtime_error when
    // there is none or it lacks XTest or the damage extension.
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // The X server's process: the peer of a local connection; 0 when the
    // connection is not local.
    pid_t ServerPid() const;

    // A program's window that the session drives.
    struct Target {
        Window Id = 0;
        WindowPoint Origin; // its top-left corner on the screen
    };

    // Waits (up to the deadline) for a shown top-level window of the process
    // and starts watching its damage; nothing when none appeared.
    std::optional<Target> FindWindowOf(pid_t pid, Clock::time_point deadline);
    // Makes the window the one driven: raised above the others, with the
    // keyboard focus, as a window manager would; its damage alone counts.
    void Drive(const Target& target);

    // The pointer to a point of the driven window (its client area).
    void MoveTo(WindowPoint at);
    void LeftButton(bool down);
    // A key with Alt held or not, by its key symbol (XK_...).
    void Key(unsigned long keysym, bool withAlt = false);

    // Sends what is queued and waits until the server has handled it.
    void Sync();
    // Waits until the driven window is damaged or the deadline passes; true
    // if it was. Damage that arrived earlier and was not yet taken counts.
    bool WaitForDamage(Clock::time_point deadline);
    // Takes every damage report that has arrived; true if there was any.
    bool TakeDamage();
    // Waits until no damage has come for the quiet span, or the deadline.
    void WaitForQuiet(Clock::duration quiet, Clock::time_point deadline);

    // Writes the driven window's top-left width x height pixels as a binary PPM
    // file. Returns false when they cannot be read or written.
    bool Snapshot(int width, int height, const std::string& path) const;

private:
    // Waits for the connection to have something to read, until the deadline.
    bool WaitReadable(Clock::time_point deadline) const;

    Display* display_ = nullptr;
    int damageEvent_ = 0;
    Target driven_;
};

} // namespace kurvano::bench
