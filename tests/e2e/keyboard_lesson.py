#!/usr/bin/python3
"""A whole lesson from the keyboard, as a screen-reader user takes it: the
program is driven by keys alone (xdotool) while this client listens on the
accessibility bus, as a screen reader does, and checks what it is told.

Each run starts the program and goes through: Draw vertex, the plot (select,
move, add, remove), the method, Precision, Show Pos., the help window with
its pages, a link and the speed test, undo, redo, save, open and the
question on leaving, and ends the program. It checks that

- a window of the program is active with exactly one focused object at every
  step (the keyboard is never lost, no focus is left stale);
- after each dialog (help, save, open, message box) the focused object is
  the one that had the focus before it;
- no object that can take the focus is without a name, in the main window,
  the help window's pages and the message box;
- the announcements arrive as text inserted into a status line, with their
  words in the event: Draw vertex, undo, redo, the open, the link, and the
  speed test's start (before it keeps the program busy) and its results.

usage: keyboard_lesson.py KURVANO WORK_DIR RUNS
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM, WORK, RUNS = sys.argv[1], sys.argv[2], int(sys.argv[3])
LINKS = os.path.join(WORK, "links.txt")
events = []


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def listen(event):
    # Nothing is asked of the program here: while the speed test runs it
    # answers nobody, and the words are in the event itself.
    if event.type.startswith("object:text-changed:insert"):
        events.append(("text", str(event.any_data), event.source))
    elif event.type.startswith("object:state-changed:focused") and event.detail1 == 1:
        events.append(("focus", None, event.source))


for kind in ("object:text-changed:insert", "object:state-changed:focused"):
    pyatspi.Registry.registerEventListener(listen, kind)


def pump(seconds=0.0):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(what, condition, timeout=15.0):
    end = time.monotonic() + timeout
    last = None
    while time.monotonic() < end:
        pump()
        try:
            last = condition()
            if last:
                return last
        except Exception as error:  # the program may be busy or a window gone
            last = error
        time.sleep(0.05)
    fail("%s (last seen: %r)" % (what, last))


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        pump(0.15)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)
    pump(0.2)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "kurvano":
            return app
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def active_window():
    app = application()
    if app is None:
        return None
    active = [w for w in app if w is not None and w.getState().contains(pyatspi.STATE_ACTIVE)]
    return active[0] if len(active) == 1 else None


def focused_in(window):
    return [n for n in walk(window) if n.getState().contains(pyatspi.STATE_FOCUSED)]


def describe(node):
    return "%s %r" % (node.getRoleName(), node.name)


def focus_on(title=None):
    """The one focused object of the active window (titled title, if given)."""
    window = active_window()
    if window is None or (title is not None and window.name != title):
        return None
    focused = focused_in(window)
    if len(focused) > 1:
        fail("%d objects focused at once in %r: %s"
             % (len(focused), window.name, ", ".join(describe(n) for n in focused)))
    return describe(focused[0]) if focused else None


def expect_focus(expected, title="Kurvano!"):
    """Waits for the focus on expected: a description, or a test of one."""
    matches = expected if callable(expected) else (lambda seen: seen == expected)
    seen = []

    def focus_matches():
        seen[:] = [focus_on(title)]
        return seen[0] if seen[0] and matches(seen[0]) else None

    what = expected.__doc__ if callable(expected) else expected
    end = time.monotonic() + 15
    while time.monotonic() < end:
        pump()
        try:
            if focus_matches():
                return seen[0]
        except Exception:
            pass
        time.sleep(0.05)
    window = active_window()
    fail("the focus is on %s in %s, not on %s in %r"
         % (seen[0] if seen else None, window.name if window else "no active window", what, title))


def on_the_plot(seen):
    """the plot or its selected vertex"""
    return seen == "chart 'Plot'" or seen.startswith("list item '[")


def back_on(before):
    """The focus check after a dialog: the same control as before it (on the
    plot, its selected vertex may have another name after an open)."""
    return on_the_plot if on_the_plot(before) else before


def check_names(title):
    window = wait_for("an active window %r" % title,
                      lambda: (active_window() if active_window().name == title else None))
    for node in walk(window):
        state = node.getState()
        if state.contains(pyatspi.STATE_FOCUSABLE) and state.contains(pyatspi.STATE_SHOWING) \
                and not node.name:
            fail("a focusable %s without a name in %r" % (node.getRoleName(), title))


def said(words, since):
    for kind, text, _ in events[since:]:
        if kind == "text" and words(text):
            return text
    return None


def expect_said(what, words, since, timeout=15.0):
    return wait_for("the announcement of " + what, lambda: said(words, since), timeout)


def open_dialog(key, title):
    keys(key)
    wait_for("the dialog %r" % title, lambda: active_window() is not None
             and active_window().name == title)


def one_run(run):
    saved = os.path.join(WORK, "lesson-%d.kurvano" % run)
    if os.path.exists(saved):
        os.remove(saved)
    program = subprocess.Popen([PROGRAM], env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    try:
        wait_for("the program on the accessibility bus", application, 30)
        expect_focus("radio button 'Lagrange'")
        check_names("Kurvano!")

        mark = len(events)
        keys("Tab")
        expect_focus("push button 'Draw vertex'")
        keys("Return")
        expect_said("Draw vertex", lambda t: t == "Drawn: 5 vertices, Lagrange", mark)

        # The plot: select, move, add, remove.
        keys("Tab", "Tab", "Tab", "Tab", "Tab", "Tab")
        expect_focus(on_the_plot)
        keys("ctrl+Right", "Right", "Right", "shift+Up", "Insert", "Delete")
        # The method, Precision and Show Pos.
        keys("alt+n")
        expect_focus("radio button 'Nevill'")
        keys("alt+r", "Up", "alt+s")
        expect_focus("check box 'Show Pos.'")
        keys("Tab", "Tab", "Tab")
        before = expect_focus(on_the_plot)

        # The help window, its pages, a link and the speed test.
        open_dialog("F1", "Kurvano! - Help")
        expect_focus("page tab 'Author'", "Kurvano! - Help")
        for page, tab in (("alt+k", "Keys"), ("alt+h", "Help"), ("alt+p", "Program"),
                          ("alt+a", "Author")):
            keys(page)
            expect_focus("page tab '%s'" % tab, "Kurvano! - Help")
            check_names("Kurvano! - Help")
        mark = len(events)
        keys("Tab")
        expect_focus("link 'ax@example.org'", "Kurvano! - Help")
        keys("Return")
        wait_for("the link handed to the desktop",
                 lambda: os.path.exists(LINKS) and "ax@example.org" in open(LINKS).read())
        expect_said("the link", lambda t: "ax@example.org" in t, mark)
        keys("alt+p")
        mark = len(events)
        keys("Return")
        # While the test runs the program answers nobody: only its words.
        expect_said("the speed test's start", lambda t: t == "Testing, about 3 seconds", mark)
        results = expect_said("the speed test's results",
                              lambda t: t.startswith("Lagrange: ") and "Newton: " in t, mark, 20)
        if said(lambda t: t == "Testing, about 3 seconds", mark) is None:
            fail("the start of the speed test was not said before its results")
        keys("Escape")
        expect_focus(back_on(before))

        mark = len(events)
        keys("ctrl+z")
        expect_said("undo", lambda t: t.startswith("Undone: "), mark)
        keys("ctrl+shift+z")
        expect_said("redo", lambda t: t.startswith("Redone: "), mark)

        # Save and open, each through its dialog.
        open_dialog("ctrl+shift+s", "Save vertices")
        type_text(saved)
        keys("Return")
        expect_focus(back_on(before))
        wait_for("the saved file", lambda: os.path.exists(saved))
        keys("Delete")
        mark = len(events)
        open_dialog("ctrl+o", "Open vertices")
        type_text(saved)
        keys("Return")
        expect_said("the open", lambda t: "vertices, Nevill" in t or "vertex, Nevill" in t, mark)
        expect_focus(back_on(before))

        # The keyboard goes on after the open: a removal, then the question.
        keys("Delete")
        open_dialog("Escape", "Kurvano!")
        wait_for("the question", lambda: focus_on("Kurvano!") is not None
                 and "push button" in focus_on("Kurvano!"))
        check_names("Kurvano!")
        keys("Escape")  # Cancel
        expect_focus(back_on(before))
        keys("Escape")
        wait_for("the question again", lambda: focus_on("Kurvano!") is not None
                 and "push button" in focus_on("Kurvano!"))
        keys("alt+d")  # Discard
        wait_for("the program to end", lambda: program.poll() is not None, 15)
        if program.returncode != 0:
            fail("the program ended with status %d" % program.returncode)
        print("run %d: %s" % (run, results))
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()


for run in range(1, RUNS + 1):
    events.clear()
    one_run(run)
print("ok: %d lessons from the keyboard, none lost the keyboard" % RUNS)
