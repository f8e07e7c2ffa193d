// The numeric spin field: what it reads and writes, what typing it accepts,
// the arrow keys and buttons, and what leaving it does.
#include "widgets/Form.h"
#include "widgets/SpinEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <vector>

namespace kurvano {
namespace {

// The text of the field is the only place its number is kept: Value parses it, SetValue writes it
// limited to the range, and stepping does both in turn. Text outside the range may therefore stand
// while the user edits, and is corrected when a value is written or the field is left. The first
// tests use a bare field. The later ones need focus and keys, so SpinEditTest puts the field into
// an active window with a push button as the other tab stop.
TEST(SpinEditValue, ReadsTheTextUnlimitedAndNonIntegersAsMinValue) {
    SpinEdit field(1, 10);
    // Reading does not limit: 99 stays 99 although the range is 1 to 10. Text that is not entirely
    // an optional sign and digits gives the minimum, 1, even where a number could be picked out of
    // it, as in "5-" or " 5".
    const std::vector<std::pair<QString, int>> cases = {
        {QStringLiteral("5"), 5},
        {QStringLiteral("0"), 0},
        {QStringLiteral("-5"), -5},
        {QStringLiteral("99"), 99},
        {QStringLiteral("+7"), 7},
        {QStringLiteral("07"), 7},
        {QString(), 1},
        {QStringLiteral("-"), 1},
        {QStringLiteral("+"), 1},
        {QStringLiteral("."), 1},
        {QStringLiteral("1."), 1},
        {QStringLiteral("ab"), 1},
        {QStringLiteral(" 5"), 1},
        {QStringLiteral("5-"), 1},
        {QStringLiteral("--"), 1},
    };
    for (const auto& [text, value] : cases) {
        field.setText(text);
        EXPECT_EQ(field.Value(), value) << "text \"" << text.toStdString() << '"';
    }
}

TEST(SpinEditValue, ParsesOnlyIntegersOfTheIntRange) {
    EXPECT_EQ(ParseSignedDecimal(QStringLiteral("2147483647"), -1), 2147483647);
    // The second argument is the result for text that is no int. The expected value is written as
    // a subtraction because 2147483648 does not fit an int before the minus is applied.
    EXPECT_EQ(ParseSignedDecimal(QStringLiteral("-2147483648"), -1), -2147483647 - 1);
    EXPECT_EQ(ParseSignedDecimal(QStringLiteral("2147483648"), -1), -1);
    // Too long even for 64 bits, so a parser that merely used a wider type would fail here.
    EXPECT_EQ(ParseSignedDecimal(QStringLiteral("99999999999999999999"), -1), -1);
}

TEST(SpinEditValue, WritesTheValueLimitedToTheRange) {
    SpinEdit field(1, 20);
    const std::vector<std::pair<int, QString>> cases = {
        {7, QStringLiteral("7")},   {0, QStringLiteral("1")},   {-5, QStringLiteral("1")},
        {25, QStringLiteral("20")}, {20, QStringLiteral("20")},
    };
    for (const auto& [value, text] : cases) {
        field.SetValue(value);
        EXPECT_EQ(field.text(), text) << "value " << value;
    }
}

// A field in a window with a push button to leave it for.
class SpinEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        field = new SpinEdit(1, 10, &form);
        field->setGeometry(10, 10, 49, 22);
        button = new QPushButton(QStringLiteral("Other"), &form);
        button->setGeometry(10, 50, 80, 25);
        // With only two tab stops the order wraps round, so Tab leads from the button to the field
        // and from the field back to the button.
        QWidget::setTabOrder(button, field);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        field->setFocus();
    }

    void Type(const QString& keys) {
        // Keys go one by one to the field itself, whatever has the focus.
        for (const QChar c : keys)
            QTest::keyClick(field, c.toLatin1());
    }

    Form form{200, 100};
    SpinEdit* field = nullptr;
    QPushButton* button = nullptr;
};

TEST_F(SpinEditTest, TypingAcceptsDigitsSignsAndTheDecimalSeparatorOnly) {
    QSignalSpy refused(field, &SpinEdit::characterRefused);
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("42"), QStringLiteral("42")},  {QStringLiteral("-5"), QStringLiteral("-5")},
        {QStringLiteral("+3"), QStringLiteral("+3")},  {QStringLiteral("1."), QStringLiteral("1.")},
        {QStringLiteral("a7"), QStringLiteral("7")},   {QStringLiteral("x y"), QString()},
        {QStringLiteral("123"), QStringLiteral("12")},
    };
    // Letters and spaces are refused with a signal: one in "a7" and three in "x y", four in all.
    // The third digit of "123" is dropped by the length limit of two and gives no signal.
    int expectedRefusals = 0;
    for (const auto& [typed, text] : cases) {
        field->clear();
        Type(typed);
        EXPECT_EQ(field->text(), text) << "typed \"" << typed.toStdString() << '"';
        for (const QChar c : typed)
            expectedRefusals += c.isLetter() || c.isSpace() ? 1 : 0;
    }
    EXPECT_EQ(refused.count(), expectedRefusals);

    field->setText(QStringLiteral("12"));
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), QStringLiteral("1")) << "control characters pass";
}

TEST_F(SpinEditTest, PasteIsNotFilteredButKeepsTheLengthLimit) {
    // Pasted letters bypass the check on typed characters, but the text is still cut to two. As
    // "ab" is no integer, Value then gives the minimum.
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    field->clear();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QStringLiteral("ab"));
    EXPECT_EQ(field->Value(), 1);
}

TEST_F(SpinEditTest, UpAndDownWriteTheValueReadPlusOrMinusOne) {
    struct Case {
        QString text;
        Qt::Key key;
        QString after;
    };
    // The text is read, stepped and written back limited to 1 to 10. A lone minus sign reads as 1,
    // so Up gives 2; 99 becomes 98 and is limited to 10; empty text reads as 1, and Down gives 0,
    // which is raised to 1.
    const std::vector<Case> cases = {
        {QStringLiteral("5"), Qt::Key_Up, QStringLiteral("6")},
        {QStringLiteral("5"), Qt::Key_Down, QStringLiteral("4")},
        {QStringLiteral("10"), Qt::Key_Up, QStringLiteral("10")},
        {QStringLiteral("1"), Qt::Key_Down, QStringLiteral("1")},
        {QStringLiteral("-"), Qt::Key_Up, QStringLiteral("2")},
        {QString(), Qt::Key_Down, QStringLiteral("1")},
        {QStringLiteral("99"), Qt::Key_Down, QStringLiteral("10")},
        {QStringLiteral("0"), Qt::Key_Up, QStringLiteral("1")},
    };
    for (const Case& c : cases) {
        field->setText(c.text);
        QTest::keyClick(field, c.key);
        EXPECT_EQ(field->text(), c.after) << "from \"" << c.text.toStdString() << '"';
    }
}

TEST_F(SpinEditTest, ArrowButtonsStepAndFocusTheField) {
    // The focus starts on the other button, so the check below shows that the click moved it to
    // the field and not to the arrow button.
    button->setFocus();
    field->SetValue(5);
    QTest::mouseClick(field->UpButton(), Qt::LeftButton);
    EXPECT_EQ(field->text(), QStringLiteral("6"));
    EXPECT_EQ(QApplication::focusWidget(), field);
    QTest::mouseClick(field->DownButton(), Qt::LeftButton);
    QTest::mouseClick(field->DownButton(), Qt::LeftButton);
    EXPECT_EQ(field->text(), QStringLiteral("4"));
}

TEST_F(SpinEditTest, AHeldButtonRepeatsAfterADelay) {
    field->SetValue(1);
    QElapsedTimer held;
    QTest::mousePress(field->UpButton(), Qt::LeftButton);
    held.start();
    QTest::qWait(250);
    // A busy machine may wait much longer than asked, so the value is checked only if little
    // enough time really passed. The clock starts just after the press and reads slightly short,
    // hence 380 and not 400.
    if (held.elapsed() < 380) { // a timer never fires before its time
        EXPECT_EQ(field->Value(), 1) << "no repeat within the first 400 ms";
    }
    // Going from 1 to 4 takes three steps, so this is repetition and not a single late step. The 5
    // seconds only bound the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return field->Value() >= 4; }, 5000)) << "repeats while held";
    QTest::mouseRelease(field->UpButton(), Qt::LeftButton);
    // Read after the release, so that a step made by the release itself is not taken for a repeat.
    const int released = field->Value();
    QTest::qWait(300);
    EXPECT_EQ(field->Value(), released) << "no repeat once released";
}

TEST_F(SpinEditTest, EnteringByKeyboardSelectsTheWholeText) {
    field->SetValue(7);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(field->selectedText(), QStringLiteral("7"));

    button->setFocus();
    // A shortcut, such as the accelerator of a label, counts as entering by keyboard just as Tab
    // does.
    field->setFocus(Qt::ShortcutFocusReason);
    EXPECT_EQ(field->selectedText(), QStringLiteral("7"));

    button->setFocus();
    // The selection left from before is cleared, so that any selection found after the click would
    // come from the click.
    field->deselect();
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(5, 11));
    ASSERT_EQ(QApplication::focusWidget(), field);
    EXPECT_FALSE(field->hasSelectedText());
}

TEST_F(SpinEditTest, LeavingRunsTheExitHandlerThenTheRangeCheck) {
    QString textAtExit;
    // Holds the text as the handler found it, before the handler or the range check changes it.
    QObject::connect(field, &SpinEdit::exited, field, [&] {
        textAtExit = field->text();
        if (field->text().isEmpty())
            field->SetValue(field->MinValue());
    });
    // Empty text is filled in by the handler, while 0, 15 and -5 are corrected by the range check
    // that follows. The lone minus sign stays, as it is not empty for the handler and no integer
    // for the range check.
    const std::vector<std::pair<QString, QString>> cases = {
        {QString(), QStringLiteral("1")},
        {QStringLiteral("0"), QStringLiteral("1")},
        {QStringLiteral("15"), QStringLiteral("10")},
        {QStringLiteral("7"), QStringLiteral("7")},
        {QStringLiteral("-"), QStringLiteral("-")},
        {QStringLiteral("-5"), QStringLiteral("1")},
    };
    for (const auto& [text, after] : cases) {
        field->setFocus();
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), button);
        EXPECT_EQ(textAtExit, text) << "the exit handler comes first";
        EXPECT_EQ(field->text(), after) << "left with \"" << text.toStdString() << '"';
    }
}

TEST_F(SpinEditTest, SwitchingWindowsDoesNotLeaveTheField) {
    QSignalSpy exited(field, &SpinEdit::exited);
    // 0 lies below the minimum, so finding it unchanged at the end shows that the range check did
    // not run either.
    field->setText(QStringLiteral("0"));
    Form other(100, 60);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(exited.count(), 0);
    EXPECT_EQ(field->text(), QStringLiteral("0"));
    // The field has the focus again once its window is active, so the user can go on typing.
    EXPECT_EQ(QApplication::focusWidget(), field);
}

} // namespace
} // namespace kurvano
