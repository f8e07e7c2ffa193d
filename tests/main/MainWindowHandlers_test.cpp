// The method selector, "Show Pos.", the help window and ending the program.
#include "MainWindowTestSupport.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpinEdit.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <vector>

namespace kurvano::testing {
namespace {

// Selecting Newton makes the handler select Neville, and that change runs the handler again inside
// the first run. One choice therefore gives two clicked signals and two drawings, both in lime.
TEST_F(MainWindowTest, NewtonTurnsIntoNevillAndDrawsTheLimeCurveTwice) {
    RadioGroup* group = Ui().RadioGroup1;
    QSignalSpy runs(group, &RadioGroup::clicked);

    // By Alt+E, by a click and by the arrow keys.
    Press(Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(group->ItemIndex(), MethodNeville);
    EXPECT_EQ(runs.count(), 2) << "the handler ran nested once more";
    EXPECT_GT(CountPixels(run->Picture(), clLime), 0);
    EXPECT_EQ(CountPixels(run->Picture(), clAqua), 0);

    runs.clear();
    // Lagrange is not redirected, so this choice runs the handler once. The picture must equal the
    // start-up one exactly, with no lime left over.
    Press(Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(group->ItemIndex(), MethodLagrange);
    EXPECT_EQ(runs.count(), 1);
    EXPECT_TRUE(run->Picture() == StartupPicture()) << "the Lagrange curve in aqua";

    runs.clear();
    QTest::mouseClick(group->Item(MethodNewton), Qt::LeftButton);
    EXPECT_EQ(group->ItemIndex(), MethodNeville);
    EXPECT_EQ(runs.count(), 2);

    runs.clear();
    // The focus is put on the selected item, since the arrow keys move from the focused button.
    group->Item(MethodNeville)->setFocus();
    Press(Qt::Key_Up);
    EXPECT_EQ(group->ItemIndex(), MethodLagrange);
    Press(Qt::Key_Down);
    EXPECT_EQ(group->ItemIndex(), MethodNeville);
    Press(Qt::Key_Down);
    EXPECT_EQ(group->ItemIndex(), MethodNeville);
    // Up to Lagrange and Down to Neville run the handler once each. The second Down reaches
    // Newton, which runs it twice and ends on Neville again, so the total is 1 + 1 + 2 = 4.
    EXPECT_EQ(runs.count(), 4);
    EXPECT_GT(CountPixels(run->Picture(), clLime), 0);
    EXPECT_EQ(CountPixels(run->Picture(), clAqua), 0);
}

TEST_F(MainWindowTest, UntickingShowPosDuringADragEmptiesTheReadout) {
    PlotState& plot = Engine().Plot;
    // The drag is set up directly in the state, without the mouse. An index of 0 means that no
    // vertex is dragged or hovered.
    plot.DragIndex = 3; // a vertex is being dragged
    plot.HoverIndex = 3;
    Form1().WriteVec();
    // The readout must hold text first, or finding it empty later would prove nothing.
    ASSERT_EQ(Ui().Label3->text(), QStringLiteral("[3] (264,190)"));

    Press(Qt::Key_S, Qt::AltModifier);
    EXPECT_FALSE(Ui().CheckBox1->isChecked());
    EXPECT_EQ(Focus(), Ui().CheckBox1);
    EXPECT_TRUE(Ui().Label3->text().isEmpty());
    // The marker takes the place of the index last shown, so the next write cannot take the
    // readout for up to date and skip it.
    EXPECT_EQ(plot.ShownHoverIndex, ForceReadoutRewrite);
    // The drag's redraws keep it empty.
    Form1().Redraw(DragStep);
    EXPECT_TRUE(Ui().Label3->text().isEmpty());

    // Ticking it again, or unticking it with no drag, leaves the readout.
    plot.ShownHoverIndex = 0;
    // The check box has kept the focus since Alt+S, so the bare letter is enough to toggle it.
    Press(Qt::Key_S);
    EXPECT_TRUE(Ui().CheckBox1->isChecked());
    EXPECT_EQ(plot.ShownHoverIndex, ForceReadoutRewrite);
    // With the drag over and the box ticked, the readout is written again. Unticking the box now
    // must leave that text in place, unlike during the drag.
    plot.DragIndex = 0;
    Form1().WriteVec();
    Press(Qt::Key_S);
    EXPECT_EQ(Ui().Label3->text(), QStringLiteral("[3] (264,190)"));
}

// "Draw vertex" from the keyboard during a drag ends the drag: the new set
// may be smaller, and no later move may address an entry that is gone.
TEST_F(MainWindowTest, DrawVertexDuringADragEndsTheDrag) {
    PlotState& plot = Engine().Plot;
    // Vertex 5 is dragged while the new set will have just 2, so a kept index would point past its
    // end.
    plot.DragIndex = 5;
    plot.HoverIndex = 5;
    Ui().SpinEdit1->setFocus();
    Ui().SpinEdit1->setText(QStringLiteral("2"));
    Press(Qt::Key_Return);
    EXPECT_EQ(plot.VertexCount, 2);
    EXPECT_EQ(plot.DragIndex, 0);
    EXPECT_EQ(plot.HoverIndex, 0);
    EXPECT_TRUE(Ui().Label3->text().isEmpty());
}

TEST_F(MainWindowTest, F1WithAnyModifiersOpensTheHelpWindowAndChangesNothing) {
    PlotState& plot = Engine().Plot;
    plot.HoverIndex = 2;
    Form1().WriteVec();
    const QString readout = Ui().Label3->text();
    const QImage picture = run->Picture();
    // The copy keeps the vertices as they were before the help window opens, because the reference
    // above follows every later change.
    const PlotState before = plot;

    bool mainTakesNoInput = false;
    HelpWatcher watcher(
        run->help, [&] { mainTakesNoInput = QApplication::activeModalWidget() == &run->help; });
    const std::vector<Qt::KeyboardModifiers> modifiers = {Qt::NoModifier, Qt::ShiftModifier,
                                                          Qt::ControlModifier, Qt::AltModifier,
                                                          Qt::ShiftModifier | Qt::ControlModifier};
    for (const Qt::KeyboardModifiers mods : modifiers) {
        // The focus is set anew before every press so that F1 is always typed into Precision,
        // whose text must still be "10" at the end.
        Ui().SpinEdit2->setFocus();
        Press(Qt::Key_F1, mods);
    }
    EXPECT_EQ(watcher.Showings(), 5);
    EXPECT_TRUE(mainTakesNoInput);
    EXPECT_TRUE(run->Picture() == picture);
    EXPECT_EQ(plot.VertexTable, before.VertexTable);
    EXPECT_EQ(plot.VertexCount, before.VertexCount);
    EXPECT_EQ(Ui().Label3->text(), readout);
    EXPECT_EQ(Ui().SpinEdit2->text(), QStringLiteral("10"));
}

TEST_F(MainWindowTest, TheStartupRunsOnlyOnce) {
    // A newly drawn set replaces the start-up one. If the start-up ran a second time it would
    // overwrite this set, and the checks at the end would see it.
    Press(Qt::Key_D, Qt::AltModifier);
    const PlotState drawn = Engine().Plot;
    const QImage picture = run->Picture();
    {
        HelpWatcher watcher(run->help);
        Press(Qt::Key_H, Qt::AltModifier);
        ASSERT_EQ(watcher.Showings(), 1);
    }
    // Another window takes the activation and gives it back, and then the main window is hidden
    // and shown. Neither regaining the activation nor being shown again may start the program's
    // first drawing anew.
    Form other(100, 60);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    Form1().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form1()));
    Form1().hide();
    Form1().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form1()));
    EXPECT_EQ(Engine().Plot.VertexTable, drawn.VertexTable);
    EXPECT_TRUE(run->Picture() == picture);
}

TEST_F(MainWindowTest, EnterOnHelpOpensTheHelpWindow) {
    HelpWatcher watcher(run->help);
    Ui().Button3->setFocus();
    Press(Qt::Key_Return);
    EXPECT_EQ(watcher.Showings(), 1);
    // Closing the help window must hand the focus back to the button that opened it.
    EXPECT_EQ(Focus(), Ui().Button3);
    EXPECT_TRUE(Form1().isVisible());
}

// Esc from any control, Enter on "Exit", X and the close box end the run.
TEST(MainWindowEnd, EscEnterOnExitAndTheCloseBoxCloseTheWindow) {
    struct Case {
        const char* what;
        std::function<QWidget*(TForm1&)> focus;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    };
    // A bare X works from a button, but from a text field it needs Alt. The close box needs
    // neither focus nor key, so its focus function is null and the loop closes the window
    // directly.
    const std::vector<Case> cases = {
        {"Esc in Points", [](TForm1& f) { return ControlsOf(f).SpinEdit1; }, Qt::Key_Escape, {}},
        {"Esc in Precision", [](TForm1& f) { return ControlsOf(f).SpinEdit2; }, Qt::Key_Escape, {}},
        {"Esc on a method",
         [](TForm1& f) { return ControlsOf(f).RadioGroup1->Item(0); },
         Qt::Key_Escape,
         {}},
        {"Esc on Show Pos.", [](TForm1& f) { return ControlsOf(f).CheckBox1; }, Qt::Key_Escape, {}},
        {"Esc on Help", [](TForm1& f) { return ControlsOf(f).Button3; }, Qt::Key_Escape, {}},
        {"Enter on Exit", [](TForm1& f) { return ControlsOf(f).Button2; }, Qt::Key_Return, {}},
        {"X on Draw vertex", [](TForm1& f) { return ControlsOf(f).Button1; }, Qt::Key_X, {}},
        {"Alt+X in Points", [](TForm1& f) { return ControlsOf(f).SpinEdit1; }, Qt::Key_X,
         Qt::AltModifier},
        {"close box", nullptr, Qt::Key_unknown, {}},
    };
    for (const Case& c : cases) {
        // Every case ends its window, so each needs a freshly started one.
        StartedWindow run;
        ASSERT_TRUE(run.active);
        QSignalSpy finished(&run.form, &QDialog::finished);
        if (c.focus) {
            c.focus(run.form)->setFocus();
            Press(&run.form, c.key, c.mods);
        } else {
            run.form.close();
        }
        // Exactly one signal is expected: none would mean that the run went on, and two that it
        // was ended twice.
        EXPECT_EQ(finished.count(), 1) << c.what;
        EXPECT_FALSE(run.form.isVisible()) << c.what;
    }
}

TEST_F(MainWindowTest, EscWithAModifierDoesNotEndTheRun) {
    QSignalSpy finished(&Form1(), &QDialog::finished);
    Ui().SpinEdit1->setFocus();
    Press(Qt::Key_Escape, Qt::ShiftModifier);
    Press(Qt::Key_Escape, Qt::ControlModifier);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(Form1().isVisible());
}

} // namespace
} // namespace kurvano::testing
