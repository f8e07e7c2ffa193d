// The form base: key preview, dialog keys, accelerators, modal showing and
// the once-per-run activation.
#include "widgets/Form.h"
#include "widgets/ScreenCursor.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace kurvano {
namespace {

// Sends a key where the window system would: to the focused control.
void Press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // The focus is looked up at each call, so a press goes to wherever an earlier press or
    // setFocus moved it. With no control focused the window itself gets the key.
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : window, key, mods);
}

// A small window with one control of every kind the dialog keys care about.
struct TestForm : Form {
    // Captions carry the accelerator letters the tests press. P is used twice on purpose, by the
    // label and by the second tab, to test which one wins.
    TestForm() : Form(300, 200) {
        edit = new QLineEdit(this);
        edit->setGeometry(10, 10, 80, 22);
        label = new QLabel(QStringLiteral("&Points:"), this);
        label->setBuddy(edit);
        draw = new QPushButton(QStringLiteral("&Draw"), this);
        draw->setGeometry(100, 10, 80, 25);
        help = new QPushButton(QStringLiteral("&Help"), this);
        help->setGeometry(100, 40, 80, 25);
        exitButton = new QPushButton(QStringLiteral("E&xit"), this);
        exitButton->setGeometry(100, 70, 80, 25);
        checkBox = new QCheckBox(QStringLiteral("&Show"), this);
        checkBox->setGeometry(10, 40, 80, 20);
        lagrange = new QRadioButton(QStringLiteral("&Lagrange"), this);
        lagrange->setGeometry(10, 70, 80, 20);
        // Starts on the other radio button, so Alt+N has a visible change to make.
        lagrange->setChecked(true);
        nevill = new QRadioButton(QStringLiteral("&Nevill"), this);
        nevill->setGeometry(10, 90, 80, 20);
        memo = new QPlainTextEdit(this);
        memo->setGeometry(10, 120, 150, 60);
        tabs = new QTabBar(this);
        tabs->addTab(QStringLiteral("&Author"));
        tabs->addTab(QStringLiteral("&Program"));
        tabs->setGeometry(180, 120, 110, 25);
        // The default button is what Enter falls back to, and the cancel button is what Esc
        // clicks.
        SetDefaultButton(draw);
        SetCancelButton(exitButton);
        // The buttons do nothing except record their clicks. In particular, exitButton does not
        // close the form, so a test can tell a click from a close.
        for (QPushButton* button : {draw, help, exitButton})
            connect(button, &QPushButton::clicked, this,
                    [this, button] { clicks.push_back(button); });
    }

    QLineEdit* edit;
    QLabel* label;
    QPushButton* draw;
    QPushButton* help;
    QPushButton* exitButton;
    QCheckBox* checkBox;
    QRadioButton* lagrange;
    QRadioButton* nevill;
    QPlainTextEdit* memo;
    QTabBar* tabs;
    // Clicked buttons in order, with repeats. Tests check its size before indexing, which also
    // catches a key that clicks twice.
    std::vector<QPushButton*> clicks;
};

class FormTest : public ::testing::Test {
protected:
    // Focus checks need an active window, since QApplication::focusWidget() follows the active
    // one. If the ASSERT fails, googletest skips the test body.
    void SetUp() override {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    TestForm form;
};

TEST(FormFrame, HasAFixedClientSizeAndOnlyTheCloseBox) {
    Form form(500, 290);
    // Minimum, maximum and current size all agree, which leaves the user no way to resize the
    // window.
    EXPECT_EQ(form.size(), QSize(500, 290));
    EXPECT_EQ(form.minimumSize(), QSize(500, 290));
    EXPECT_EQ(form.maximumSize(), QSize(500, 290));
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
}

TEST_F(FormTest, KeyPreviewSeesEveryKeyBeforeTheFocusedControl) {
    std::vector<std::pair<Word, Qt::KeyboardModifiers>> seen;
    QStringList textWhenSeen;
    form.OnKeyDown = [&](Word& key, Qt::KeyboardModifiers shift) {
        // Stores the key's value as it is at the time of the call, since the handler receives it
        // by reference.
        seen.emplace_back(key, shift);
        // Taken inside the handler, so it shows whether the field had already received the key.
        textWhenSeen << form.edit->text();
    };
    form.edit->setFocus();
    Press(&form, Qt::Key_7);
    Press(&form, Qt::Key_F1, Qt::ShiftModifier); // Shift goes down first
    Press(&form, Qt::Key_Escape);

    // Three presses give four entries, because Shift is previewed as a key of its own before F1.
    // The size is checked first since the lines below index the list.
    ASSERT_EQ(seen.size(), 4U);
    // Virtual-key codes for digits and letters equal their upper-case ASCII characters, which is
    // why tests can write Word{'7'}.
    EXPECT_EQ(seen[0].first, Word{'7'});
    EXPECT_EQ(seen[1].first, VK_SHIFT);
    EXPECT_EQ(seen[2].first, VK_F1);
    EXPECT_EQ(seen[2].second, Qt::ShiftModifier);
    EXPECT_EQ(seen[3].first, VK_ESCAPE);
    // The preview ran before the field took the digit, and the field took it.
    EXPECT_EQ(textWhenSeen[0], QString());
    EXPECT_EQ(form.edit->text(), QStringLiteral("7"));
}

// Setting the key to 0 has to stop both uses of a key: the 5 must not be typed and Return must not
// click the default button. The 6 is left alone and arrives, so the handler blocks only what it
// picks.
TEST_F(FormTest, KeyPreviewConsumesAKeyItSetsToZero) {
    form.OnKeyDown = [](Word& key, Qt::KeyboardModifiers) {
        if (key == Word{'5'} || key == VK_RETURN)
            key = 0;
    };
    form.edit->setFocus();
    Press(&form, Qt::Key_5);
    Press(&form, Qt::Key_Return);
    Press(&form, Qt::Key_6);
    EXPECT_EQ(form.edit->text(), QStringLiteral("6"));
    EXPECT_TRUE(form.clicks.empty());
}

TEST_F(FormTest, AKeyThatOpensAModalWindowIsPreviewedOnceAndTheFocusComesBack) {
    Form dialog(120, 80);
    int previews = 0;
    form.OnKeyDown = [&](Word& key, Qt::KeyboardModifiers) {
        if (key != VK_F1)
            return;
        ++previews;
        // ShowModal does not return until the dialog closes, so the closing has to be queued
        // beforehand. The zero timer fires once the dialog's own event loop is running.
        QTimer::singleShot(0, &dialog, [&] { dialog.SetModalResult(mrOk); });
        dialog.ShowModal();
    };
    form.edit->setFocus();
    Press(&form, Qt::Key_F1);
    // The nested event loop runs in the middle of the preview. A form that previewed the same
    // press again after the dialog closed would count 2.
    EXPECT_EQ(previews, 1);
    // Activation comes back asynchronously, so wait for it before asking where the focus is.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(QApplication::focusWidget(), form.edit);
}

// Whatever modal window opened over the form (a message box, a dialog of
// the toolkit, another form) and however it closed, the form is active
// again afterwards, with the focus on the control that had it.
TEST_F(FormTest, EveryModalWindowGivesTheFocusBackAsItCloses) {
    struct Case {
        const char* What;
        // Opens one kind of window over the owner and returns after it has closed. Each function
        // queues the closing before it enters the blocking call.
        std::function<void(QWidget& owner)> Open;
    };
    const std::vector<Case> cases = {
        {"a message box",
         [](QWidget& owner) {
             QMessageBox box(QMessageBox::Question, QStringLiteral("Question"),
                             QStringLiteral("Go on?"), QMessageBox::Ok | QMessageBox::Cancel,
                             &owner);
             QTimer::singleShot(0, &box, [&box] { box.reject(); });
             box.exec();
         }},
        {"a dialog",
         [](QWidget& owner) {
             QDialog dialog(&owner);
             QTimer::singleShot(0, &dialog, [&dialog] { dialog.accept(); });
             dialog.exec();
         }},
        {"a form without a parent",
         [](QWidget&) {
             // With no parent, this form has no link to the owner through the widget tree, yet the
             // focus must still come back.
             Form other(120, 80);
             QTimer::singleShot(0, &other, [&other] { other.SetModalResult(mrOk); });
             other.ShowModal();
         }},
    };
    for (const Case& entry : cases) {
        // Each window is tried with a push button, a text field and a radio button focused, making
        // nine rounds. Every round starts with the form active again, thanks to the wait at the
        // end of the one before.
        for (QWidget* control :
             std::initializer_list<QWidget*>{form.help, form.edit, form.nevill}) {
            control->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), control);
            entry.Open(form);
            // The remembered control must already be cleared by the time the modal call returns,
            // before the wait for activation.
            EXPECT_EQ(form.FocusToReturn(), nullptr) << entry.What;
            ASSERT_TRUE(QTest::qWaitForWindowActive(&form)) << entry.What;
            EXPECT_EQ(QApplication::focusWidget(), control)
                << entry.What << ", the focus on " << control->metaObject()->className();
        }
    }
}

// The command keys come after the preview, on every control of the window,
// except where the focused control claims the key for its own text; each
// press runs its command once, and only the first command added for a key.
TEST_F(FormTest, CommandKeysRunOnceUnlessTheFocusedControlClaimsThem) {
    // Reset before each case, except laterSaves, which must stay 0 over the whole test.
    int undos = 0, saves = 0, copies = 0, laterSaves = 0, previews = 0;
    form.AddKeyCommand(QKeySequence::Undo, [&] { ++undos; });
    form.AddKeyCommand({QKeySequence(Qt::CTRL | Qt::Key_S)}, [&] { ++saves; });
    // Same key as the command before it: the earlier one keeps the key, and this one never runs.
    form.AddKeyCommand({QKeySequence(Qt::CTRL | Qt::Key_S)}, [&] { ++laterSaves; });
    form.AddKeyCommand(QKeySequence::Copy, [&] { ++copies; });
    // Counts only the letters, because pressing Ctrl is previewed as a key as well.
    form.OnKeyDown = [&](Word& key, Qt::KeyboardModifiers) {
        if (key == Word{'Z'} || key == Word{'S'} || key == Word{'C'})
            ++previews;
    };
    struct Case {
        QWidget* focus; // none: the window itself takes the keys
        Qt::Key key;
        int undos, saves, copies;
    };
    // The text fields claim Ctrl+Z and Ctrl+C even while they are empty, so the form's commands do
    // not run there. They have no use for Ctrl+S, so that one reaches the form from them too.
    const std::vector<Case> cases = {
        {form.draw, Qt::Key_Z, 1, 0, 0},     {form.draw, Qt::Key_S, 0, 1, 0},
        {form.draw, Qt::Key_C, 0, 0, 1},     {form.checkBox, Qt::Key_C, 0, 0, 1},
        {form.lagrange, Qt::Key_Z, 1, 0, 0}, {form.edit, Qt::Key_Z, 0, 0, 0},
        {form.edit, Qt::Key_S, 0, 1, 0},     {form.edit, Qt::Key_C, 0, 0, 0},
        {form.memo, Qt::Key_Z, 0, 0, 0},     {form.memo, Qt::Key_S, 0, 1, 0},
        {form.memo, Qt::Key_C, 0, 0, 0},     {nullptr, Qt::Key_S, 0, 1, 0},
        {nullptr, Qt::Key_Z, 1, 0, 0},
    };
    for (const Case& c : cases) {
        undos = saves = copies = previews = 0;
        // For a case without a control, the focus is taken away so that Press falls back to the
        // window.
        if (c.focus != nullptr)
            c.focus->setFocus();
        else if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        Press(&form, c.key, Qt::ControlModifier);
        const QString what =
            (c.focus != nullptr ? QString::fromLatin1(c.focus->metaObject()->className())
                                : QStringLiteral("window")) +
            QLatin1Char(' ') + QKeySequence(Qt::CTRL | c.key).toString();
        EXPECT_EQ(undos, c.undos) << qPrintable(what);
        EXPECT_EQ(saves, c.saves) << qPrintable(what);
        EXPECT_EQ(copies, c.copies) << qPrintable(what);
        EXPECT_EQ(previews, 1) << qPrintable(what) << ": previewed once";
        // Also holds for the cases without a control: both sides are then null, so running a
        // command must not give the focus to anything.
        EXPECT_EQ(QApplication::focusWidget(), c.focus) << qPrintable(what);
    }
    EXPECT_EQ(laterSaves, 0);
    EXPECT_TRUE(form.clicks.empty());
}

TEST_F(FormTest, AKeyThePreviewConsumesRunsNoCommand) {
    int saves = 0;
    form.AddKeyCommand({QKeySequence(Qt::CTRL | Qt::Key_S)}, [&] { ++saves; });
    bool consume = true;
    form.OnKeyDown = [&](Word& key, Qt::KeyboardModifiers) {
        if (consume && key == Word{'S'})
            key = 0;
    };
    // A push button has no use of its own for Ctrl+S, so nothing but the preview can hold the
    // command back.
    form.draw->setFocus();
    Press(&form, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saves, 0);
    // The same press with the preview letting it through shows that the command was really in
    // place, and that the 0 above came from the consumed key.
    consume = false;
    Press(&form, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saves, 1);
}

// A command key runs only in its own window: in a modal window over it, the
// modal window's command runs, and this window's does not.
TEST_F(FormTest, ACommandKeyRunsOnlyInItsOwnWindow) {
    Form dialog(120, 80);
    auto* button = new QPushButton(QStringLiteral("OK"), &dialog);
    int formSaves = 0, dialogSaves = 0;
    form.AddKeyCommand({QKeySequence(Qt::CTRL | Qt::Key_S)}, [&] { ++formSaves; });
    // The same key as on the form behind it. Its command closes the dialog, so ShowModal returning
    // mrOk is proof that it ran.
    dialog.AddKeyCommand({QKeySequence(Qt::CTRL | Qt::Key_S)}, [&] {
        ++dialogSaves;
        dialog.SetModalResult(mrOk);
    });
    // Runs inside the dialog's event loop. The button takes the focus first, so the key goes to a
    // control of the dialog and not to one of the form.
    QTimer::singleShot(0, &dialog, [&] {
        if (QTest::qWaitForWindowActive(&dialog)) {
            button->setFocus();
            Press(&dialog, Qt::Key_S, Qt::ControlModifier);
        }
        // If the command did not close the dialog, close it with mrCancel. ShowModal then returns
        // and the checks below fail, where the test would otherwise hang.
        if (dialog.isVisible())
            dialog.SetModalResult(mrCancel);
    });
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_EQ(dialogSaves, 1);
    EXPECT_EQ(formSaves, 0);
}

TEST_F(FormTest, EnterClicksTheFocusedPushButtonElseTheDefaultButton) {
    struct Case {
        QWidget* focus;
        QPushButton* clicked;
    };
    // A focused push button takes Enter for itself, and any other control listed here passes it to
    // draw. The last two cases show that the default button does not win over a focused one.
    const std::vector<Case> cases = {
        {form.edit, form.draw}, {form.checkBox, form.draw},         {form.lagrange, form.draw},
        {form.help, form.help}, {form.exitButton, form.exitButton},
    };
    for (const Case& c : cases) {
        form.clicks.clear();
        c.focus->setFocus();
        Press(&form, Qt::Key_Return);
        // Exactly one click: a press handled both by the button and by the form would give two.
        ASSERT_EQ(form.clicks.size(), 1U) << c.focus->metaObject()->className();
        EXPECT_EQ(form.clicks[0], c.clicked);
        EXPECT_EQ(QApplication::focusWidget(), c.focus) << "the focus stays where it was";
    }
}

TEST_F(FormTest, EnterWithAModifierOrInAMultiLineFieldIsNoDialogKey) {
    form.edit->setFocus();
    // None of the three modified presses may reach the default button, although plain Enter in the
    // same field does.
    for (Qt::KeyboardModifier mod : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
        Press(&form, Qt::Key_Return, mod);
    form.memo->setFocus();
    // In the multi-line field even plain Enter belongs to the text, so it adds a line break and
    // clicks nothing.
    Press(&form, Qt::Key_Return);
    EXPECT_TRUE(form.clicks.empty());
    EXPECT_EQ(form.memo->toPlainText(), QStringLiteral("\n"));
}

TEST_F(FormTest, EscClicksTheCancelButtonFromAnyControl) {
    // The memo is in the list on purpose: it keeps Enter for itself, but not Esc.
    for (QWidget* focus : std::vector<QWidget*>{form.edit, form.memo, form.checkBox, form.draw}) {
        form.clicks.clear();
        focus->setFocus();
        Press(&form, Qt::Key_Escape);
        ASSERT_EQ(form.clicks.size(), 1U) << focus->metaObject()->className();
        EXPECT_EQ(form.clicks[0], form.exitButton);
    }
    form.clicks.clear();
    // As with Enter, a modifier makes it an ordinary key.
    Press(&form, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(form.clicks.empty());
    EXPECT_TRUE(form.isVisible()) << "Esc does not close the window by itself";
}

TEST_F(FormTest, AltLetterFiresTheAcceleratorFromAnyControl) {
    form.edit->setFocus();
    // Help is clicked without taking the focus, and the h must not end up in the edit field.
    Press(&form, Qt::Key_H, Qt::AltModifier);
    ASSERT_EQ(form.clicks.size(), 1U);
    EXPECT_EQ(form.clicks[0], form.help);
    EXPECT_EQ(QApplication::focusWidget(), form.edit) << "a push button keeps the focus away";
    EXPECT_TRUE(form.edit->text().isEmpty());

    // Unlike a push button, a check box or radio button takes the focus along with the change of
    // state.
    Press(&form, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), form.checkBox);
    EXPECT_TRUE(form.checkBox->isChecked());

    Press(&form, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), form.nevill);
    EXPECT_TRUE(form.nevill->isChecked());

    Press(&form, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), form.edit) << "a label focuses its buddy";

    // Shift does not stop the accelerator. Label and second tab share the letter P, and the label
    // wins, so the tab bar stays on its first tab.
    Press(&form, Qt::Key_P, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(form.tabs->currentIndex(), 0) << "the label comes first";
    // Without a buddy the label has nothing to focus, so the same letter now goes on to the tab
    // and selects index 1.
    form.label->setBuddy(nullptr);
    Press(&form, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(form.tabs->currentIndex(), 1);
}

TEST_F(FormTest, PlainLetterFiresOnlyWhereNoTextIsTyped) {
    // A check box takes no text, so letters work there as accelerators without Alt.
    form.checkBox->setFocus();
    Press(&form, Qt::Key_D);
    ASSERT_EQ(form.clicks.size(), 1U);
    EXPECT_EQ(form.clicks[0], form.draw);
    EXPECT_EQ(QApplication::focusWidget(), form.checkBox);

    // Pressed on the check box itself, its own letter toggles it just as it does from elsewhere.
    Press(&form, Qt::Key_S);
    EXPECT_TRUE(form.checkBox->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), form.checkBox);

    form.edit->setFocus();
    Press(&form, Qt::Key_D);
    form.memo->setFocus();
    Press(&form, Qt::Key_X);
    // Still the one click from the first D: in the text fields, d and x are typed and do not reach
    // draw or exitButton.
    EXPECT_EQ(form.clicks.size(), 1U);
    EXPECT_EQ(form.edit->text(), QStringLiteral("d"));
    EXPECT_EQ(form.memo->toPlainText(), QStringLiteral("x"));
}

TEST_F(FormTest, AcceleratorsSkipHiddenAndDisabledControls) {
    form.help->setEnabled(false);
    form.draw->hide();
    // Focus is on a control where plain letters and Enter would normally fire, so only the
    // disabled and hidden states can stop them.
    form.checkBox->setFocus();
    Press(&form, Qt::Key_H);
    Press(&form, Qt::Key_D);
    // Enter would go to draw, the default button, but it is hidden, and no other button steps in
    // for it.
    Press(&form, Qt::Key_Return);
    EXPECT_TRUE(form.clicks.empty());
}

TEST(MnemonicLetter, FindsTheUnderlinedLetter) {
    // The letter comes back in upper case whatever the caption has. A doubled ampersand is a
    // literal one and is skipped as a pair, so `A && &b` gives B and not a blank. An ampersand at
    // the very end has no letter after it, and the result is then a null QChar.
    const std::vector<std::pair<QString, QChar>> cases = {
        {QStringLiteral("&Draw vertex"), QLatin1Char('D')},
        {QStringLiteral("E&xit"), QLatin1Char('X')},
        {QStringLiteral("P&recision:"), QLatin1Char('R')},
        {QStringLiteral("Method"), QChar()},
        {QStringLiteral("A && B"), QChar()},
        {QStringLiteral("A && &b"), QLatin1Char('B')},
        {QStringLiteral("trailing&"), QChar()},
    };
    for (const auto& [caption, letter] : cases)
        EXPECT_EQ(MnemonicLetter(caption), letter) << caption.toStdString();
}

TEST(FormFrame, IsCentredOnTheDesktopAtItsFirstShowing) {
    Form form(500, 290);
    form.show();
    // The frame around the client area is known only once the window is on screen, and the
    // centring is measured with the frame included.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QRect desktop = form.screen()->availableGeometry();
    const QPoint offset = form.frameGeometry().center() - desktop.center();
    // Allows a small difference, since an even size such as 500 has no middle pixel and both
    // centres are rounded.
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << ", " << offset.y();
}

TEST(FormModal, ShowModalReturnsTheModalResult) {
    Form dialog(200, 100);
    // These checks run while ShowModal is still blocking, which is the only time the modal state
    // can be seen.
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_TRUE(dialog.IsShownModally());
        EXPECT_TRUE(dialog.isVisible());
        dialog.SetModalResult(mrOk);
    });
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.IsShownModally());

    // The second showing uses the same dialog, so it also proves that the mrOk from the first does
    // not linger as the result.
    QTimer::singleShot(0, &dialog, [&] { dialog.Close(); });
    EXPECT_EQ(dialog.ShowModal(), mrCancel) << "closing gives Cancel";
}

TEST(FormModal, ModalResultDoesNotCloseAWindowShownNormally) {
    Form window(200, 100);
    window.show();
    // For a window opened with show(), setting a result must leave it open. Only a modal showing
    // ends on it.
    window.SetModalResult(mrOk);
    EXPECT_TRUE(window.isVisible());
}

TEST(FormModal, TheOtherWindowsTakeNoInputMeanwhile) {
    TestForm main;
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    Form dialog(200, 100);
    bool blocked = false;
    QTimer::singleShot(0, &dialog, [&] {
        const QPoint centre = main.draw->mapTo(&main, main.draw->rect().center());
        // Sent to the native window and not to the button, so it takes the route of a real click,
        // on which modal blocking applies.
        QTest::mouseClick(main.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
        // Noted while the dialog is still open, because the click after it closes is meant to get
        // through.
        blocked = main.clicks.empty();
        dialog.SetModalResult(mrOk);
    });
    dialog.ShowModal();
    EXPECT_TRUE(blocked);
    // Afterwards the window takes input again.
    const QPoint centre = main.draw->mapTo(&main, main.draw->rect().center());
    // The same click at the same place now counts, which shows that the first was stopped by the
    // dialog and had not simply missed the button.
    QTest::mouseClick(main.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(main.clicks.size(), 1U);
}

TEST(FormModal, TheCursorIsDefaultWhileShownAndRestoredAfterwards) {
    struct Case {
        TCursor before;
        TCursor setMeanwhile; // crDefault: nobody sets it
        TCursor after;
    };
    // The old cursor is restored only if nobody chose another meanwhile: hourglass comes back
    // after an untouched showing, but a cross set during the showing stays, and crSizeAll is
    // dropped.
    const std::vector<Case> cases = {
        {crHourGlass, crDefault, crHourGlass},
        {crSizeAll, crCross, crCross},
        {crDefault, crDefault, crDefault},
    };
    for (const Case& c : cases) {
        Screen::SetCursor(c.before);
        Form dialog(200, 100);
        // Starts as the old cursor, so in the first two cases a timer that never ran would fail
        // the check below.
        TCursor whileShown = c.before;
        QTimer::singleShot(0, &dialog, [&] {
            whileShown = Screen::Cursor();
            Screen::SetCursor(c.setMeanwhile);
            dialog.SetModalResult(mrOk);
        });
        dialog.ShowModal();
        EXPECT_EQ(whileShown, crDefault);
        EXPECT_EQ(Screen::Cursor(), c.after);
        // Back to the default, so that one case does not leak into the next and the final check
        // can expect nothing left over.
        Screen::SetCursor(crDefault);
    }
    // Qt keeps override cursors on a stack. A null here means that each one pushed was also
    // popped.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Counts activations and notes whether one had run when the first paint came.
struct ActivationProbe : Form {
    ActivationProbe() : Form(120, 80) {
        OnActivate = [this] { ++activations; };
    }
    bool event(QEvent* e) override {
        // Noted before the base class handles the event. The -1 makes sure only the first paint is
        // recorded, and a 0 would mean that the window was painted before it was activated.
        if (e->type() == QEvent::Paint && activationsAtFirstPaint < 0)
            activationsAtFirstPaint = activations;
        return Form::event(e);
    }
    int activations = 0;
    int activationsAtFirstPaint = -1;
};

TEST(FormActivation, RunsOnceBeforeTheFirstPaint) {
    ActivationProbe probe;
    EXPECT_EQ(probe.activations, 0) << "not before the window is shown";
    probe.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&probe));
    // A window may be exposed before its paint event has been handled, so wait up to two seconds
    // for the probe to see it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return probe.activationsAtFirstPaint >= 0; }, 2000));
    EXPECT_EQ(probe.activationsAtFirstPaint, 1);

    // Another window takes the focus and gives it back; a modal window comes
    // and goes; the window is hidden and shown again.
    Form other(100, 60);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    probe.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&probe));
    // Queued first, as ShowModal blocks. Here the other window, already shown normally, is shown
    // again as a modal one.
    QTimer::singleShot(0, &other, [&] { other.SetModalResult(mrOk); });
    other.ShowModal();
    probe.hide();
    probe.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&probe));
    // One activation in total, after losing and regaining the focus, a modal showing and a hide
    // and show.
    EXPECT_EQ(probe.activations, 1);
}

} // namespace
} // namespace kurvano
