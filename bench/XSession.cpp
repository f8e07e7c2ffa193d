/*
 * Drives one window with synthetic pointer, button and key input and tells from damage events when
 * it has been redrawn. FindWindowOf sets up the damage watch and returns a target; Drive must then
 * make it the current one, since MoveTo adds its origin and TakeDamage counts reports for its id
 * alone. MoveTo, LeftButton and Key only flush, so they can return before the server has acted;
 * Sync waits for that. The damage waits read through TakeDamage, which discards other events from
 * the queue.
 */
#include "XSession.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <cstdio>
#include <memory>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <vector>

namespace kurvano::bench {

namespace {

// The process that owns a window, from the _NET_WM_PID property the toolkit
// sets on it; 0 when it has none.
pid_t WindowPid(Display* display, Window window) {
    const Atom property = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    // Xlib hands out 32-bit property items as C longs, 8 bytes each on 64-bit Linux, so the value
    // is read as unsigned long and not as a 32-bit integer.
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr && format == 32 && count == 1)
        pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    if (data != nullptr)
        XFree(data);
    return pid;
}

bool IsShown(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

// A shown window of the process among the root's children and, where a
// window manager has framed them, their children.
Window FindShownWindow(Display* display, Window parent, pid_t pid, int depth) {
    Window root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, parent, &root, &up, &children, &count) == 0)
        return 0;
    // Copied so that Xlib's list can be freed before the returns and the recursion below.
    std::vector<Window> list(children, children + count);
    if (children != nullptr)
        XFree(children);
    for (const Window child : list)
        if (WindowPid(display, child) == pid && IsShown(display, child))
            return child;
    // All siblings are tried before any is descended into. Depth 1 from the root covers its
    // children and grandchildren.
    if (depth > 0)
        for (const Window child : list)
            if (const Window found = FindShownWindow(display, child, pid, depth - 1))
                return found;
    return 0;
}

} // namespace

XSession::XSession() : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr)
        throw std::runtime_error("cannot open the X display (is DISPLAY set?)");
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
        // The destructor does not run when a constructor throws, so the connection is closed here.
        XCloseDisplay(display_);
        throw std::runtime_error("the X server has no XTest extension");
    }
    if (!XDamageQueryExtension(display_, &damageEvent_, &error)) {
        XCloseDisplay(display_);
        throw std::runtime_error("the X server has no damage extension");
    }
}

XSession::~XSession() {
    XCloseDisplay(display_);
}

pid_t XSession::ServerPid() const {
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(ConnectionNumber(display_), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return 0;
    return peer.pid;
}

std::optional<XSession::Target> XSession::FindWindowOf(pid_t pid, Clock::time_point deadline) {
    Target target;
    while (Clock::now() < deadline) {
        target.Id = FindShownWindow(display_, DefaultRootWindow(display_), pid, 1);
        if (target.Id != 0)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (target.Id == 0)
        return std::nullopt;
    // One report per damaged rectangle: nothing to acknowledge, and so no
    // request of ours between the program's drawing requests. The watch
    // goes with the window.
    XDamageCreate(display_, target.Id, XDamageReportRawRectangles);
    // The window stays where it is shown: its place on the screen is asked
    // once, not on every move.
    Window child = 0;
    XTranslateCoordinates(display_, target.Id, DefaultRootWindow(display_), 0, 0, &target.Origin.X,
                          &target.Origin.Y, &child);
    Sync();
    return target;
}

void XSession::Drive(const Target& target) {
    driven_ = target;
    XRaiseWindow(display_, target.Id);
    XSetInputFocus(display_, target.Id, RevertToParent, CurrentTime);
    Sync();
}

void XSession::MoveTo(WindowPoint at) {
    // With the origin at 100, 50 the point 30, 40 goes to screen position 130, 90. CurrentTime is
    // 0, which XTest takes as no delay.
    XTestFakeMotionEvent(display_, DefaultScreen(display_), driven_.Origin.X + at.X,
                         driven_.Origin.Y + at.Y, CurrentTime);
    XFlush(display_);
}

void XSession::LeftButton(bool down) {
    XTestFakeButtonEvent(display_, 1, down ? True : False, CurrentTime);
    XFlush(display_);
}

void XSession::Key(unsigned long keysym, bool withAlt) {
    // XTest takes keycodes, not symbols. Alt goes down first and up last, so that the key's press
    // and release both happen while it is held.
    const KeyCode alt = XKeysymToKeycode(display_, XK_Alt_L);
    const KeyCode key = XKeysymToKeycode(display_, keysym);
    if (withAlt)
        XTestFakeKeyEvent(display_, alt, True, CurrentTime);
    XTestFakeKeyEvent(display_, key, True, CurrentTime);
    XTestFakeKeyEvent(display_, key, False, CurrentTime);
    if (withAlt)
        XTestFakeKeyEvent(display_, alt, False, CurrentTime);
    XFlush(display_);
}

void XSession::Sync() {
    XSync(display_, False);
}

bool XSession::WaitReadable(Clock::time_point deadline) const {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd wait{ConnectionNumber(display_), POLLIN, 0};
    // A past deadline becomes 0, a check without waiting; a negative timeout would make poll wait
    // without limit.
    return poll(&wait, 1, left > 0 ? static_cast<int>(left) : 0) > 0;
}

bool XSession::TakeDamage() {
    bool damaged = false;
    // XPending does not block, whereas XNextEvent would on an empty queue. The queue is emptied
    // even after a match, so that reports already here are not credited to a later move.
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == damageEvent_ + XDamageNotify &&
            reinterpret_cast<const XDamageNotifyEvent&>(event).drawable == driven_.Id)
            damaged = true;
    }
    return damaged;
}

bool XSession::WaitForDamage(Clock::time_point deadline) {
    for (;;) {
        // Taken before polling, because reports Xlib has already read into its queue no longer
        // make the socket readable. The socket may also wake for an unrelated event, hence the
        // loop.
        if (TakeDamage())
            return true;
        if (Clock::now() >= deadline || !WaitReadable(deadline))
            return TakeDamage();
    }
}

void XSession::WaitForQuiet(Clock::duration quiet, Clock::time_point deadline) {
    // Each report restarts the quiet span: with 50 ms of quiet and damage at 30 ms, the wait lasts
    // until about 80 ms at the earliest, unless the deadline cuts it short. The reports seen are
    // used up.
    while (Clock::now() < deadline && WaitForDamage(std::min(Clock::now() + quiet, deadline))) {
    }
}

bool XSession::Snapshot(int width, int height, const std::string& path) const {
    XImage* image = XGetImage(display_, driven_.Id, 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr)
        return false;
    // XDestroyImage is a macro and cannot serve as the deleter itself.
    const auto destroy = [](XImage* taken) { XDestroyImage(taken); };
    const std::unique_ptr<XImage, decltype(destroy)> owned(image, destroy);
    // A true-colour visual of 8 bits a channel, as the server is started with.
    if (image->red_mask != 0xff0000 || image->green_mask != 0xff00 || image->blue_mask != 0xff)
        return false;
    std::vector<unsigned char> rgb;
    rgb.reserve(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // A pixel of 0x336699 gives the bytes 0x33, 0x66, 0x99, the red, green, blue order of
            // a binary PPM.
            const unsigned long pixel = XGetPixel(image, x, y);
            rgb.push_back(static_cast<unsigned char>((pixel & image->red_mask) >> 16));
            rgb.push_back(static_cast<unsigned char>((pixel & image->green_mask) >> 8));
            rgb.push_back(static_cast<unsigned char>(pixel & image->blue_mask));
        }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    std::fprintf(file, "P6\n%d %d\n255\n", width, height);
    const bool written = std::fwrite(rgb.data(), 1, rgb.size(), file) == rgb.size();
    // fclose comes first so that the file is closed even after a short write; it also reports
    // buffered data that could not be written.
    return std::fclose(file) == 0 && written;
}

} // namespace kurvano::bench
