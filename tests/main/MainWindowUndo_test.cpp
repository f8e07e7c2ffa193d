// Undo and redo of the vertex set: every finished change is one step, a drag
// from its press to its drop; undo and redo restore the table, the count and
// the Points field and redraw at full precision; nothing is undone during a
// drag; the keys keep their text meaning in the spin fields.
#include "UndoTestSupport.h"

#include <functional>
#include <string>

namespace kurvano::testing {
namespace {

TEST_F(UndoTest, EveryFinishedChangeIsOneStepThatUndoAndRedoRestore) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"add with its drag",
         [this] {
             LeftPress({150, 100});
             LeftDragTo({160, 60});
             LeftDragTo({170, 40});
             LeftRelease({170, 40});
         }},
        {"drag",
         [this] {
             LeftPress({200, 150});
             for (int y = 150; y >= 50; y -= 10)
                 LeftDragTo({200, double(y)});
             LeftRelease({205, 50});
         }},
        {"removal",
         [this] {
             RightPress({300, 150});
         }},
        {"Draw vertex", [this] { Press(Qt::Key_D, Qt::AltModifier); }},
    };
    for (const Case& c : cases) {
        UseVertices({{100, 150}, {200, 150}, {300, 150}});
        Ui().SpinEdit1->SetValue(7); // Points need not show the count
        const std::vector<Vertex> before = LiveVertices(Plot());
        const int steps = Steps();

        c.change();
        const std::vector<Vertex> after = LiveVertices(Plot());
        ASSERT_NE(after, before) << c.what;
        EXPECT_EQ(Steps(), steps + 1) << c.what;

        Undo();
        ExpectShown(before, std::string(c.what) + ", undone");
        Redo();
        ExpectShown(after, std::string(c.what) + ", redone");
        Undo();
        ExpectShown(before, std::string(c.what) + ", undone again");
    }
}

TEST_F(UndoTest, EveryRedoKeyOfThePlatformAndCtrlYRedo) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    ASSERT_FALSE(keys.isEmpty());
    if (!keys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        keys << QKeySequence(Qt::CTRL | Qt::Key_Y);
    UseVertices({{100, 150}, {200, 150}, {300, 150}});
    for (const QKeySequence& key : keys) {
        RightPress({200, 150});
        const std::vector<Vertex> removed = LiveVertices(Plot());
        Undo();
        Redo(key);
        EXPECT_EQ(LiveVertices(Plot()), removed) << key.toString().toStdString();
        Undo();
    }
}

TEST_F(UndoTest, NothingIsUndoneDuringADragAndTheDragIsOneStep) {
    UseVertices({{100, 150}, {200, 150}, {300, 150}});
    RightPress({300, 150});
    ASSERT_EQ(Steps(), 1);
    LeftPress({100, 150});
    LeftDragTo({120, 100});
    const QImage dragging = Picture();
    Undo();
    Redo();
    EXPECT_EQ(LiveVertices(Plot()), (std::vector<Vertex>{{120, 100}, {200, 150}}));
    EXPECT_EQ(Plot().DragIndex, 1);
    EXPECT_TRUE(Picture() == dragging);
    LeftDragTo({130, 90});
    LeftRelease({130, 90});
    EXPECT_EQ(Steps(), 2);

    Undo(); // the whole drag
    ExpectShown({{100, 150}, {200, 150}}, "drag undone");
    Undo(); // the removal
    ExpectShown({{100, 150}, {200, 150}, {300, 150}}, "removal undone");
    Undo(); // nothing more
    ExpectShown({{100, 150}, {200, 150}, {300, 150}}, "nothing to undo");
}

// The help window takes the pointer from the plot: the drag ends there as a
// drop, and that is its step.
TEST_F(UndoTest, ADragEndedByALostPointerIsOneStep) {
    UseVertices({{100, 150}, {200, 150}, {300, 150}});
    LeftPress({200, 150});
    LeftDragTo({210, 120});
    LeftDragTo({220, 100});
    HelpWatcher watcher(run->help);
    Press(Qt::Key_F1);
    ASSERT_EQ(watcher.Showings(), 1);
    EXPECT_EQ(Plot().DragIndex, 0);
    EXPECT_EQ(Steps(), 1);
    Undo();
    ExpectShown({{100, 150}, {200, 150}, {300, 150}}, "the interrupted drag undone");
    Redo();
    ExpectShown({{100, 150}, {220, 100}, {300, 150}}, "the interrupted drag redone");
}

TEST_F(UndoTest, AGrabAndADropInPlaceAreNoStep) {
    UseVertices({{100, 150}, {200, 150}});
    LeftPress({200, 150});
    LeftDragTo({230, 120});
    LeftDragTo({200, 150});
    LeftRelease({200, 150});
    EXPECT_EQ(Steps(), 0);
}

// A removal during a drag (whose release was lost) sits between the drag so
// far and the rest of it; "Draw vertex" from the keyboard ends the drag,
// which is a step before it.
TEST_F(UndoTest, ChangesDuringADragAreStepsOfTheirOwn) {
    UseVertices({{100, 150}, {200, 150}, {300, 150}});
    LeftPress({300, 150});
    LeftDragTo({310, 140});
    RightPress({100, 150});
    ASSERT_EQ(Plot().DragIndex, 2);
    LeftDragTo({320, 100});
    LeftRelease({320, 100});
    EXPECT_EQ(Steps(), 3);
    Undo();
    ExpectShown({{200, 150}, {310, 140}}, "the rest of the drag undone");
    Redo();
    ExpectShown({{200, 150}, {320, 100}}, "the rest of the drag redone");
    Undo();
    Undo();
    ExpectShown({{100, 150}, {200, 150}, {310, 140}}, "the removal undone");
    Undo();
    ExpectShown({{100, 150}, {200, 150}, {300, 150}}, "the drag so far undone");

    LeftPress({200, 150});
    LeftDragTo({210, 100});
    Ui().SpinEdit1->SetValue(2);
    Press(Qt::Key_D, Qt::AltModifier);
    const std::vector<Vertex> drawn = LiveVertices(Plot());
    Undo();
    ExpectShown({{100, 150}, {210, 100}, {300, 150}}, "Draw vertex undone");
    Undo();
    ExpectShown({{100, 150}, {200, 150}, {300, 150}}, "the drag before it undone");
    Redo();
    Redo();
    ExpectShown(drawn, "both redone");
}

TEST_F(UndoTest, AtLeastAThousandStepsCanBeUndone) {
    std::vector<std::vector<Vertex>> sets{LiveVertices(Plot())};
    for (int i = 0; i <= int(HistoryLimit); ++i) {
        Form1().Button1Click();
        sets.push_back(LiveVertices(Plot()));
    }
    ASSERT_GE(int(HistoryLimit), 1000);
    EXPECT_EQ(int(Form1().Editor().History().Count()), int(HistoryLimit)) << "the oldest step went";
    for (int i = 0; i < int(HistoryLimit); ++i)
        Form1().EditUndo();
    EXPECT_EQ(LiveVertices(Plot()), sets[1]);
    Form1().EditUndo();
    EXPECT_EQ(LiveVertices(Plot()), sets[1]);
    for (int i = 0; i < int(HistoryLimit); ++i)
        Form1().EditRedo();
    EXPECT_EQ(LiveVertices(Plot()), sets.back());
}

// After an undo the readout and the cursor are what a hover move at the
// pointer would show, numbered in x order.
TEST_F(UndoTest, TheReadoutAndTheCursorFollowThePointerAfterAnUndo) {
    UseVertices({{100, 150}, {200, 150}, {300, 150}});
    RightPress({200, 150});
    QCursor::setPos(Ui().Image1->mapToGlobal(QPoint(203, 148)));
    Undo();
    EXPECT_EQ(Plot().HoverIndex, 2);
    EXPECT_EQ(Readout(), QStringLiteral("[2] (200,150)"));
    EXPECT_EQ(Screen::Cursor(), crHandPoint);
    Hover({203, 148});
    EXPECT_EQ(Readout(), QStringLiteral("[2] (200,150)"));

    QCursor::setPos(Ui().Image1->mapToGlobal(QPoint(100, 60)));
    Redo();
    EXPECT_EQ(Plot().HoverIndex, 0);
    EXPECT_TRUE(Readout().isEmpty());
    EXPECT_EQ(Screen::Cursor(), crArrow) << "the column of a vertex is not free";
    Hover({200, 60});
    EXPECT_EQ(Screen::Cursor(), crDefault) << "the removed vertex's column is free";
}

// In a spin field the keys edit its text; the vertex set stays.
TEST_F(UndoTest, InASpinFieldTheKeysUndoItsText) {
    UseVertices({{100, 150}, {200, 150}, {300, 150}});
    RightPress({300, 150});
    Ui().SpinEdit2->setFocus();
    Ui().SpinEdit2->selectAll();
    Press(Qt::Key_7);
    ASSERT_EQ(Ui().SpinEdit2->text(), QStringLiteral("7"));
    Undo();
    EXPECT_EQ(Ui().SpinEdit2->text(), QStringLiteral("10"));
    EXPECT_EQ(LiveVertices(Plot()), (std::vector<Vertex>{{100, 150}, {200, 150}}));
    Redo();
    EXPECT_EQ(Ui().SpinEdit2->text(), QStringLiteral("7"));
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(int(Form1().Editor().History().Index()), 1);
}

} // namespace
} // namespace kurvano::testing
