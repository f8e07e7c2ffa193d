#!/usr/bin/python3
"""Reads the program's windows as a screen reader does, through AT-SPI, and
checks what one step of the end-to-end test expects.

usage: accessibility_tree.py STEP
  main    the main window: the plot with one child per start-up vertex and
          the formula after them, the spin buttons with their values and
          named arrow buttons
  readout the position readout: a label with the text EXPECTED (argument 2)
  plot    the plot's children's names, one argument each (after a change)
  focus   the name of the object that has the focus (printed)
  results the help window's speed-test results, each labelled by its caption
"""
import sys
import time

import pyatspi


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def application():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "kurvano":
                return app
        time.sleep(0.1)
    fail("no application named kurvano on the accessibility bus")


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find(root, role=None, name=None):
    return [n for n in walk(root)
            if (role is None or n.getRole() == role) and (name is None or n.name == name)]


def window(app, title):
    for _ in range(50):
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and w.name == title and w.getState().contains(pyatspi.STATE_SHOWING):
                return w
        time.sleep(0.1)
    fail("no shown window titled " + title)


def vertex_names(plot):
    children = [plot.getChildAtIndex(i) for i in range(plot.childCount)]
    return [c.name for c in children if c.getRole() == pyatspi.ROLE_LIST_ITEM]


def check_main(app):
    main = window(app, "Kurvano!")
    plots = find(main, name="Plot")
    if len(plots) != 1:
        fail("%d objects named Plot" % len(plots))
    plot = plots[0]
    names = vertex_names(plot)
    expected = ["[1] (30,189)", "[2] (133,80)", "[3] (264,190)", "[4] (285,165)", "[5] (380,200)"]
    if names != expected:
        fail("the plot's children are %r, not %r" % (names, expected))
    description = plot.description
    if description != "Lagrange curve, 5 vertices":
        fail("the plot's description is %r" % description)
    formula = plot.getChildAtIndex(plot.childCount - 1)
    if formula.name != "Formula" or not formula.description.startswith("p(x) = "):
        fail("the plot's last child is %r, described %r" % (formula.name, formula.description))

    spins = find(main, role=pyatspi.ROLE_SPIN_BUTTON)
    values = sorted(int(s.queryValue().currentValue) for s in spins)
    if values != [5, 10]:
        fail("the spin buttons hold %r, not Points 5 and Precision 10" % values)
    for spin in spins:
        value = spin.queryValue()
        arrows = [spin.getChildAtIndex(i).name for i in range(spin.childCount)]
        if arrows != ["Increase", "Decrease"]:
            fail("a spin button's arrow buttons are named %r" % arrows)
        if (value.minimumValue, value.maximumValue) not in ((1, 10), (1, 20)):
            fail("a spin button's range is %r" % ((value.minimumValue, value.maximumValue),))
    print("main window: plot, %d vertices, spin buttons %r" % (len(names), values))


def focused(app):
    for node in walk(app):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def check_results(app):
    help_window = window(app, "Kurvano! - Help")
    captions = {"Lagrange:", "Nevill:", "Newton:"}
    seen = set()
    for node in walk(help_window):
        for relation in node.getRelationSet():
            if relation.getRelationType() != pyatspi.RELATION_LABELLED_BY:
                continue
            for i in range(relation.getNTargets()):
                caption = relation.getTarget(i).name
                if caption in captions:
                    if not node.name.isdigit():
                        fail("the result labelled %s reads %r" % (caption, node.name))
                    seen.add(caption)
    if seen != captions:
        fail("results labelled by %r, not by all three captions" % sorted(seen))
    print("results labelled by their captions")


def main():
    step = sys.argv[1]
    app = application()
    if step == "main":
        check_main(app)
    elif step == "focus":
        for _ in range(30):
            node = focused(app)
            if node is not None:
                print(node.name)
                return
            time.sleep(0.1)
        fail("nothing has the focus")
    elif step == "plot":
        expected = sys.argv[2:]
        names = []
        for _ in range(30):
            plot = find(window(app, "Kurvano!"), name="Plot")[0]
            names = vertex_names(plot)
            if names == expected:
                print("plot children %r" % names)
                return
            time.sleep(0.1)
        fail("the plot's children are %r, not %r" % (names, expected))
    elif step == "readout":
        expected = sys.argv[2]
        main_window = window(app, "Kurvano!")
        labels = []
        for _ in range(30):
            labels = [n.name for n in find(main_window, role=pyatspi.ROLE_LABEL)
                      if n.name.startswith("[")]
            if labels == [expected]:
                print("readout " + expected)
                return
            time.sleep(0.1)
        fail("the readout labels read %r, not %r" % (labels, expected))
    elif step == "results":
        check_results(app)
    else:
        fail("unknown step " + step)


main()
