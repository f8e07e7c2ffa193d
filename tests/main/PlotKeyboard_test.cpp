// Editing the vertex set from the keyboard: sequences of keys on the focused
// plot from the start-up set, each checked against the vertex table, the
// Points field, the history, the readout of the selected vertex and a
// full-precision redraw; the focus mark lies over the plot, never in its
// picture.
#include "UndoTestSupport.h"
#include "support/TestVertices.h"

#include <string>

namespace kurvano::testing {
namespace {

struct Key {
    Qt::Key Code;
    Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
    // With the defaults, {Qt::Key_Right} is one plain press.
    int Times = 1;
};

const Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;

class PlotKeyboardTest : public UndoTest {
protected:
    // Takes the focus as if by tabbing, and checks that the plot accepts it before any keys are
    // sent.
    void FocusPlot() {
        Ui().Image1->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(Ui().Image1->hasFocus());
    }
    // A repeated key is sent as separate presses, and each press that changes the set is an undo
    // step of its own: two Shift+Right, one Left and one Shift+Down make four.
    void Keys(const std::vector<Key>& keys) {
        for (const Key& key : keys)
            for (int i = 0; i < key.Times; ++i)
                Press(key.Code, key.Modifiers);
    }
};

TEST_F(PlotKeyboardTest, KeySequencesFromStartUp) {
    struct Case {
        const char* What;
        std::vector<Key> Keys;
        // An added vertex appears at its sorted place, not at the end: one inserted at x = 205
        // comes third, between 133 and 264.
        std::vector<Vertex> Vertices; // the table afterwards, in x order
        // Counted from 1, as the readout shows it. After an insert it is the new vertex: of the
        // five added by repeated Insert, the last is the one at x = 187, third in the table.
        int Selected;                 // the vertex the readout names
        // Moving the selection is not a change, and neither is a press that is held back. Five
        // Shift+Left from x = 30 give 20, then 10, then nothing more: two steps.
        int Steps;                    // changes that can be undone
    };
    const std::vector<Vertex> start = LiveVertices(StartupVertices());
    // The cases keep x within 10 to 400, y within 10 to 280, and neighbours at least 9 columns
    // apart. A step that would go too far is shortened, not refused: from 285 with a neighbour at
    // 264, two Shift+Left give 275 and then 273. Insert starts at (205,145), the middle of both
    // ranges, and goes outwards in steps of 9. Five inserts reach the limit of ten vertices, so
    // the sixth changes nothing.
    const std::vector<Case> cases = {
        {"the first vertex is selected", {}, start, 1, 0},
        {"Right moves by one pixel",
         {{Qt::Key_Right}},
         {{31, 189}, {133, 80}, {264, 190}, {285, 165}, {380, 200}},
         1,
         1},
        {"Shift moves by ten",
         {{Qt::Key_Right, Shift, 2}, {Qt::Key_Left}, {Qt::Key_Down, Shift}},
         {{49, 199}, {133, 80}, {264, 190}, {285, 165}, {380, 200}},
         1,
         4},
        {"held at the top and the bottom of the field",
         {{Qt::Key_Up, Shift, 20}, {Qt::Key_Right, Ctrl}, {Qt::Key_Down, Shift, 30}},
         {{30, 10}, {133, 280}, {264, 190}, {285, 165}, {380, 200}},
         2,
         // 189 -> 10 in 18 steps, 80 -> 280 in 20: steps that change nothing
         // are no change
         38},
        {"held at the left edge",
         {{Qt::Key_Left, Shift, 5}},
         {{10, 189}, {133, 80}, {264, 190}, {285, 165}, {380, 200}},
         1,
         2},
        {"held at the right edge after the last vertex is selected",
         {{Qt::Key_Right, Ctrl, 9}, {Qt::Key_Right, Shift, 5}},
         {{30, 189}, {133, 80}, {264, 190}, {285, 165}, {400, 200}},
         5,
         2},
        {"held 9 pixels from the left neighbour",
         {{Qt::Key_Right, Ctrl, 3}, {Qt::Key_Left, Shift, 5}},
         {{30, 189}, {133, 80}, {264, 190}, {273, 165}, {380, 200}},
         4,
         2},
        {"held 9 pixels from the right neighbour",
         {{Qt::Key_Right, Ctrl, 2}, {Qt::Key_Right, Shift, 5}},
         {{30, 189}, {133, 80}, {276, 190}, {285, 165}, {380, 200}},
         3,
         2},
        {"Ctrl+Left at the first vertex keeps it selected",
         {{Qt::Key_Left, Ctrl}, {Qt::Key_Down}},
         {{30, 190}, {133, 80}, {264, 190}, {285, 165}, {380, 200}},
         1,
         1},
        {"Delete removes the selected vertex, the next one is selected",
         {{Qt::Key_Delete}},
         {{133, 80}, {264, 190}, {285, 165}, {380, 200}},
         1,
         1},
        {"Delete down to one vertex: the last one stays",
         {{Qt::Key_Right, Ctrl, 2}, {Qt::Key_Delete, {}, 7}},
         {{30, 189}},
         1,
         4},
        {"Insert adds in the middle column and selects it",
         {{Qt::Key_Insert}, {Qt::Key_Up}},
         {{30, 189}, {133, 80}, {205, 144}, {264, 190}, {285, 165}, {380, 200}},
         3,
         2},
        {"Insert fills the free columns nearest the middle up to ten vertices",
         {{Qt::Key_Insert, {}, 6}},
         {{30, 189},
          {133, 80},
          {187, 145},
          {196, 145},
          {205, 145},
          {214, 145},
          {223, 145},
          {264, 190},
          {285, 165},
          {380, 200}},
         3,
         5},
        {"undo takes back one key's change",
         {{Qt::Key_Right}, {Qt::Key_Down, Shift}, {Qt::Key_Z, Ctrl}},
         {{31, 189}, {133, 80}, {264, 190}, {285, 165}, {380, 200}},
         1,
         1},
        {"an undone removal brings the vertex back",
         {{Qt::Key_Right, Ctrl}, {Qt::Key_Delete}, {Qt::Key_Z, Ctrl}},
         start,
         2,
         0},
    };
    for (const Case& c : cases) {
        // The old window is destroyed before the new one is built; a plain assignment would have
        // both alive for a moment. A fresh window gives each case the start-up set and an empty
        // history.
        run.reset();
        run = std::make_unique<StartedWindow>();
        ASSERT_TRUE(run->active);
        // Repeated for each new window. With the pointer off the plot, the readout checked below
        // can only come from the keyboard selection.
        QCursor::setPos(Form1().mapToGlobal(QPoint(450, 280)));
        FocusPlot();
        Keys(c.Keys);
        EXPECT_EQ(LiveVertices(Plot()), c.Vertices) << c.What;
        EXPECT_EQ(Ui().SpinEdit1->Value(), int(c.Vertices.size())) << c.What;
        EXPECT_EQ(Steps(), c.Steps) << c.What;
        // A key press must leave the plot as a finished change does, with no drag in progress and
        // full sampling.
        EXPECT_EQ(Plot().DragIndex, 0) << c.What;
        EXPECT_EQ(Plot().SampleStep, 1) << c.What;
        // Compared with a separate rendering of the expected vertices while the plot has the
        // focus, so a focus mark painted into the picture would fail here.
        EXPECT_TRUE(Picture() == RenderedPlot(c.Vertices, MethodLagrange, 1)) << c.What;
        // Selected counts from 1 and the table from 0: vertex 5 is entry 4.
        const Vertex selected = c.Vertices[static_cast<std::size_t>(c.Selected - 1)];
        EXPECT_EQ(Readout(),
                  QStringLiteral("[%1] (%2,%3)").arg(c.Selected).arg(selected.X).arg(selected.Y))
            << c.What;
    }
}

TEST_F(PlotKeyboardTest, ThePlotIsTheLastTabStopAndShowsAFocusMarkOverThePicture) {
    // One Tab from this button has to land on the plot.
    Ui().Button2->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), Ui().Image1);
    // The mark is a widget over the plot around the selected vertex; the
    // picture is the start-up picture as drawn.
    const auto marks = Ui().Image1->findChildren<QWidget*>();
    // The mark must be the plot's only child widget, or the front one might be something else.
    ASSERT_EQ(marks.size(), 1);
    QWidget* mark = marks.front();
    EXPECT_TRUE(mark->isVisible());
    // A child's geometry is in its parent's coordinates, so the vertex's plot pixels can be
    // compared directly.
    EXPECT_TRUE(mark->geometry().contains(30, 189));
    EXPECT_TRUE(Picture() == StartupPicture());
    Press(Qt::Key_Right, Ctrl);
    // The same widget has moved to the newly selected vertex; no second mark is looked up.
    EXPECT_TRUE(mark->geometry().contains(133, 80));
    EXPECT_EQ(Readout(), QStringLiteral("[2] (133,80)"));
    // Leaving the plot hides the mark; keys elsewhere edit nothing.
    Press(Qt::Key_Tab);
    EXPECT_NE(Focus(), Ui().Image1);
    EXPECT_FALSE(mark->isVisible());
    EXPECT_TRUE(Readout().isEmpty());
    // Puts the focus on a known widget, since the Tab above was only checked to have left the
    // plot.
    Ui().Button2->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Delete);
    EXPECT_EQ(LiveVertices(Plot()), LiveVertices(StartupVertices()));
}

TEST_F(PlotKeyboardTest, ClicksOnThePlotLeaveTheFocusWhereItWas) {
    Ui().SpinEdit2->setFocus(Qt::TabFocusReason);
    LeftPress({200, 40});
    LeftRelease({200, 40});
    EXPECT_EQ(Focus(), Ui().SpinEdit2);
    // Five vertices became six, which shows that the click did reach the plot and edit the set,
    // though the focus stayed put.
    EXPECT_EQ(Plot().VertexCount, 6);
}

} // namespace
} // namespace kurvano::testing
