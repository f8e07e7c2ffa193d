// The keyboard: the tab order and the accelerators.
#include "MainWindowTestSupport.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpinEdit.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <vector>

namespace kurvano::testing {
namespace {

// The focus starts on the checked radio item, and the group counts as one stop, so eight Tabs make
// a full circle through the list. Both loops depend on the order of that list, with the plot as
// the stop before the wrap.
TEST_F(MainWindowTest, TabGoesRoundTheControlsFromTheSelectedMethod) {
    TForm1& f = Form1();
    const std::vector<QWidget*> order = {ControlsOf(f).RadioGroup1->Item(0),
                                         ControlsOf(f).Button1,
                                         ControlsOf(f).SpinEdit1,
                                         ControlsOf(f).SpinEdit2,
                                         ControlsOf(f).CheckBox1,
                                         ControlsOf(f).Button3,
                                         ControlsOf(f).Button2,
                                         ControlsOf(f).Image1}; // the plot last
    // The loops count from this starting point. With the focus anywhere else every later check
    // would be off by the same shift, so the test stops here.
    ASSERT_EQ(Focus(), order[0]);
    // Runs to i == 8 inclusive: the eighth Tab leaves the plot, and 8 % 8 == 0 expects the first
    // item again.
    for (std::size_t i = 1; i <= order.size(); ++i) {
        Press(Qt::Key_Tab);
        EXPECT_EQ(Focus(), order[i % order.size()]) << "Tab " << i;
    }
    // The counter is unsigned, so it is tested before it is decremented: the body sees 7, 6, ...
    // 0. The first Shift+Tab therefore wraps backwards from the radio item to the plot.
    for (std::size_t i = order.size(); i-- > 0;) {
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Focus(), order[i]) << "Shift+Tab to " << i;
    }
    // With Nevill selected the group is entered on Nevill.
    ControlsOf(f).RadioGroup1->SetItemIndex(MethodNeville);
    // The plot is the last stop, so a single Tab from it enters the group.
    ControlsOf(f).Image1->setFocus();
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), ControlsOf(f).RadioGroup1->Item(MethodNeville));
}

// Each case puts the focus on one control, presses one key and compares the clicks and help
// showings that this press alone caused.
TEST_F(MainWindowTest, PushButtonAcceleratorsClickWithoutMovingTheFocus) {
    TForm1& f = Form1();
    QSignalSpy draws(ControlsOf(f).Button1, &QPushButton::clicked);
    HelpWatcher watcher(run->help);
    struct Case {
        QWidget* focus;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int draws;
        int helps;
    };
    // From a button, the check box or a radio item the bare letter is enough. From an edit field
    // the letter counts as typing, so the accelerator needs Alt.
    const std::vector<Case> cases = {
        {ControlsOf(f).Button3, Qt::Key_D, {}, 1, 0},
        {ControlsOf(f).CheckBox1, Qt::Key_D, {}, 1, 0},
        {ControlsOf(f).RadioGroup1->Item(0), Qt::Key_H, {}, 0, 1},
        {ControlsOf(f).SpinEdit1, Qt::Key_D, Qt::AltModifier, 1, 0},
        {ControlsOf(f).SpinEdit2, Qt::Key_H, Qt::AltModifier, 0, 1},
        {ControlsOf(f).SpinEdit1, Qt::Key_D, {}, 0, 0}, // typed into the field, refused there
    };
    for (const Case& c : cases) {
        // The spy keeps collecting over the cases, so it is emptied here. The help count is
        // compared by difference instead.
        draws.clear();
        const int helpsBefore = watcher.Showings();
        c.focus->setFocus();
        Press(c.key, c.mods);
        EXPECT_EQ(draws.count(), c.draws) << c.focus->metaObject()->className();
        EXPECT_EQ(watcher.Showings() - helpsBefore, c.helps);
        EXPECT_EQ(Focus(), c.focus);
    }
    // The last case typed a bare D into this field; the unchanged text shows that the letter was
    // not accepted.
    EXPECT_EQ(ControlsOf(f).SpinEdit1->text(), QStringLiteral("5"));
}

TEST_F(MainWindowTest, EnterWithShiftCtrlOrAltClicksNoButton) {
    TForm1& f = Form1();
    QSignalSpy draws(ControlsOf(f).Button1, &QPushButton::clicked);
    QSignalSpy exits(ControlsOf(f).Button2, &QPushButton::clicked);
    HelpWatcher watcher(run->help);
    // Three buttons, two keys and four modifier sets give 24 presses. The focus is checked after
    // each one, the clicks only in total after the loops.
    for (QPushButton* button :
         {ControlsOf(f).Button1, ControlsOf(f).Button2, ControlsOf(f).Button3})
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
            for (const Qt::KeyboardModifiers mods :
                 {Qt::KeyboardModifiers(Qt::ShiftModifier),
                  Qt::KeyboardModifiers(Qt::ControlModifier),
                  Qt::KeyboardModifiers(Qt::AltModifier),
                  Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier}) {
                button->setFocus();
                Press(key, mods);
                EXPECT_EQ(Focus(), button) << qPrintable(button->text());
            }
    EXPECT_EQ(draws.count(), 0);
    EXPECT_EQ(exits.count(), 0);
    EXPECT_EQ(watcher.Showings(), 0);
    // A click on Button2 could also show as a closed window, so the window itself is checked
    // besides the spy.
    EXPECT_TRUE(f.isVisible());

    // Unmodified, the same key clicks the focused button.
    ControlsOf(f).Button1->setFocus();
    Press(Qt::Key_Return);
    // The spy was not cleared, so 1 is the total for the whole test. It also proves that the spy
    // and the key delivery work, which gives the zeros above their meaning.
    EXPECT_EQ(draws.count(), 1);
}

TEST_F(MainWindowTest, AltWithADigitTypesNothingIntoAField) {
    TForm1& f = Form1();
    for (SpinEdit* field : {ControlsOf(f).SpinEdit1, ControlsOf(f).SpinEdit2}) {
        field->setFocus();
        // Puts the cursor behind the last character and drops any selection. With the text
        // selected, Backspace would delete all of it and the check at the end of the loop would
        // fail.
        field->end(false);
        const QString before = field->text();
        for (const Qt::Key digit : {Qt::Key_0, Qt::Key_1, Qt::Key_5, Qt::Key_9})
            Press(digit, Qt::AltModifier);
        EXPECT_EQ(field->text(), before);
        Press(Qt::Key_Backspace);
        Press(Qt::Key_7);
        // One character is removed and one typed: "10" becomes "1" and then "17".
        EXPECT_EQ(field->text(), before.chopped(1) + QLatin1Char('7')) << "a plain digit types";
    }
}

// The steps build on each other: each key is pressed from where the one before left the focus.
// Bare letters are used while a radio item has it, Alt once an edit field does.
TEST_F(MainWindowTest, FieldAndMethodAcceleratorsMoveTheFocus) {
    TForm1& f = Form1();
    Press(Qt::Key_P);
    EXPECT_EQ(Focus(), ControlsOf(f).SpinEdit1);
    // The accelerator also selects the whole content, so that typing replaces it.
    EXPECT_EQ(ControlsOf(f).SpinEdit1->selectedText(), QStringLiteral("5"));
    Press(Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(Focus(), ControlsOf(f).SpinEdit2);
    EXPECT_EQ(ControlsOf(f).SpinEdit2->selectedText(), QStringLiteral("10"));
    Press(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(Focus(), ControlsOf(f).RadioGroup1->Item(MethodNeville));
    EXPECT_EQ(ControlsOf(f).RadioGroup1->ItemIndex(), MethodNeville);
    Press(Qt::Key_L);
    EXPECT_EQ(Focus(), ControlsOf(f).RadioGroup1->Item(MethodLagrange));
    EXPECT_EQ(ControlsOf(f).RadioGroup1->ItemIndex(), MethodLagrange);
    Press(Qt::Key_E);
    EXPECT_EQ(Focus(), ControlsOf(f).RadioGroup1->Item(MethodNeville)) << "the method shown";
    EXPECT_EQ(ControlsOf(f).RadioGroup1->ItemIndex(), MethodNeville);
    // One Tab leaves the group altogether instead of going to another of its items.
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), ControlsOf(f).Button1);
}

// Newton is shown as Neville: wherever Alt+E comes from, the focus ends on
// the item that is checked, not on the one that was pressed.
TEST_F(MainWindowTest, AltEPutsTheFocusOnTheMethodShown) {
    TForm1& f = Form1();
    const std::vector<std::pair<const char*, QWidget*>> starts = {
        {"the Points field", ControlsOf(f).SpinEdit1},
        {"the Lagrange item", ControlsOf(f).RadioGroup1->Item(MethodLagrange)},
        {"the Neville item", ControlsOf(f).RadioGroup1->Item(MethodNeville)},
        {"Draw vertex", ControlsOf(f).Button1},
        {"the plot", ControlsOf(f).Image1},
    };
    for (const auto& [what, start] : starts) {
        // Every start begins with Lagrange checked, so the key has to change the method each time
        // and no pass can succeed on the result of the one before.
        ControlsOf(f).RadioGroup1->SetItemIndex(MethodLagrange);
        start->setFocus(Qt::OtherFocusReason);
        Press(Qt::Key_E, Qt::AltModifier);
        QWidget* focus = Focus();
        EXPECT_EQ(focus, ControlsOf(f).RadioGroup1->Item(MethodNeville)) << what;
        EXPECT_EQ(ControlsOf(f).RadioGroup1->ItemIndex(), MethodNeville) << what;
        const auto* item = qobject_cast<QRadioButton*>(focus);
        // Must stop the test on failure, since the next check dereferences the pointer.
        ASSERT_NE(item, nullptr) << what;
        EXPECT_TRUE(item->isChecked()) << what << ": the focused item is the checked one";
    }
}

TEST_F(MainWindowTest, UpAndDownStepTheFieldsWithinTheirRanges) {
    TForm1& f = Form1();
    ControlsOf(f).SpinEdit1->setFocus();
    // Two presses more than needed: from 5 the fifth reaches 10, and the last two must leave it
    // there.
    for (int i = 0; i < 7; ++i)
        Press(Qt::Key_Up);
    EXPECT_EQ(ControlsOf(f).SpinEdit1->text(), QStringLiteral("10"));
    ControlsOf(f).SpinEdit2->setFocus();
    Press(Qt::Key_Down);
    EXPECT_EQ(ControlsOf(f).SpinEdit2->text(), QStringLiteral("9"));
    // The Points field now reads 10 while the plot still has its five vertices.
    EXPECT_EQ(Engine().Plot.VertexCount, 5) << "a change of the text triggers nothing";
}

} // namespace
} // namespace kurvano::testing
