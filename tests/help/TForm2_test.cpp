// The help window: its pages and layout, the keyboard, the links, the
// picture, persistence between showings, and the speed test on the window.
#include "FakeTickClock.h"
#include "curve/CurveSampler.h"
#include "curve/RandomVertices.h"
#include "help/Bevel.h"
#include "help/LinkColour.h"
#include "help/LinkLabel.h"
#include "help/ProgramAssets.h"
#include "help/TForm2.h"
#include "support/FocusShown.h"
#include "support/TestVertices.h"
#include "widgets/Accessibility.h"
#include "widgets/FocusFrame.h"
#include "widgets/LiveStatus.h"
#include "widgets/ProgramIcon.h"
#include "widgets/ScreenCursor.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace kurvano {
namespace {

// Takes the place of the desktop, so that a clicked link starts no other program. The text is
// recorded before the answer is given, so a refused opening is listed too.
class RecordingShell final : public DesktopShell {
public:
    bool Open(const QString& text) override {
        Opened.push_back(text);
        return Opens;
    }
    QStringList Opened;
    bool Opens = true; // whether the desktop has something that opens it
};

// Counts the paint events that reach one widget. The filter returns false, so the widget still
// paints itself as usual. Qt drops an event filter when its object is destroyed, so a counter may
// go before its widget.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++Count;
        return false;
    }
};

// Readings of one test: Lagrange sees 1 ms a reading (1001 evaluations),
// Neville 2 ms (501), Newton 4 ms (251); later readings go on at 4 ms.
std::uint32_t PhasedTicks(std::int64_t r) {
    // A measurement takes one reading at its start and one after each evaluation. Lagrange
    // therefore uses readings 0 to 1001, Neville 1002 to 1503 and Newton 1504 to 1755. Each phase
    // starts at a new base value, and only differences within a phase count: 2 * 500 = 1000 goes
    // on, 2 * 501 = 1002 ends.
    if (r <= 1001)
        return static_cast<std::uint32_t>(r);
    if (r <= 1503)
        return 5000U + 2U * static_cast<std::uint32_t>(r - 1002);
    return 9000U + 4U * static_cast<std::uint32_t>(r - 1504);
}

QString TextOf(const QLabel* label) {
    return label->text();
}

// Gives each test a fresh window over a seeded plot of five vertices, with a fake clock and a fake
// desktop. The window is not shown yet: most tests pass their steps to ShowModalAndRun, the others
// show it themselves or use it hidden.
class HelpWindow : public ::testing::Test {
protected:
    HelpWindow() {
        GeneratorSeed seed{StartupSeed};
        Losuj(plot, seed, 5);
        SampleCurve(plot, neville, newton, polyline, MethodLagrange, 1);
        // Copied once the vertices are in place, so a test can tell whether the window changed
        // them.
        plotBefore = plot;
        // Set before a test body runs. Measurements then end after a known number of readings
        // instead of three real seconds, and links go to the recorder.
        form.SetTickClock(clock);
        form.SetDesktopShell(shell);
    }

    // Shows the window modally, runs steps inside its modal loop and returns
    // the modal result; a window the steps leave open is closed with -1.
    int ShowModalAndRun(const std::function<void()>& steps) {
        // Tells a run whose steps were executed from one where ShowModal returned without reaching
        // them; the checks inside the steps would otherwise be skipped in silence.
        bool ran = false;
        // Queued before ShowModal, because that call blocks until the window closes. A timer of 0
        // ms fires as soon as the modal loop handles events.
        QTimer::singleShot(0, &form, [&] {
            ran = true;
            // An EXPECT and not an ASSERT: an ASSERT would leave the lambda before the steps, and
            // the steps are what closes the window.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
            steps();
        });
        // Without this timer, steps that fail to close the window would hang the run inside
        // ShowModal. It is local, so it is gone on return and cannot end a later showing.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, &form, [this] { form.done(-1); });
        watchdog.start(30000);
        const int result = form.ShowModal();
        EXPECT_TRUE(ran);
        EXPECT_FALSE(form.isVisible());
        return result;
    }

    // A key as the window system delivers it: to the focused control.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The focus is looked up anew at each press, so a series of presses follows it as it
        // moves. With no focus, or with the focus in another window, the key goes to the form
        // itself.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr && focus->window() == &form ? focus : &form, key,
                        modifiers);
    }

    QWidget* CurrentPage() const { return form.PageControl1->currentWidget(); }

    // Top to bottom as on the page, that is Lagrange, Neville, Newton. The label numbers run the
    // other way: 15, 14, 13.
    std::array<QString, 3> Results() const {
        return {TextOf(form.Label15), TextOf(form.Label14), TextOf(form.Label13)};
    }

    PlotState plot;
    PlotState plotBefore;
    NevilleTable neville;
    NewtonTable newton;
    CurvePolyline polyline;
    // The count of readings runs on through a whole test. Only the first speed test gives 1001,
    // 501 and 251; a second one would lie wholly in the 4 ms phase and give 251 three times.
    FakeTickClock clock{PhasedTicks};
    RecordingShell shell;
    // Declared last and so destroyed first, while the plot, the tables, the clock and the shell
    // handed to it still exist.
    TForm2 form{plot, newton};
};

// What the three result labels show until a speed test has run.
const std::array<QString, 3> Untested{QStringLiteral("???"), QStringLiteral("???"),
                                      QStringLiteral("???")};

// Positions are relative to the parent: the results and the button count from the corner of
// GroupBox1, not from that of the page. A control moved to another parent would fail here even if
// it looked the same on the screen.
TEST_F(HelpWindow, WindowPagesAndControlsFollowTheLayout) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Kurvano! - Help"));
    EXPECT_EQ(form.size(), QSize(422, 196));
    EXPECT_EQ(form.PageControl1->geometry(), QRect(0, 0, 422, 196));
    // An ASSERT, because the lines below ask for pages by index.
    ASSERT_EQ(form.PageControl1->count(), 4); // the keys page follows the three
    EXPECT_EQ(form.PageControl1->tabText(0), QStringLiteral("&Author"));
    EXPECT_EQ(form.PageControl1->tabText(1), QStringLiteral("&Program"));
    EXPECT_EQ(form.PageControl1->tabText(2), QStringLiteral("&Help"));
    // The sheet numbers do not follow the page order: the second page is TabSheet3 and the third
    // TabSheet2.
    EXPECT_EQ(form.PageControl1->widget(0), form.TabSheet1);
    EXPECT_EQ(form.PageControl1->widget(1), form.TabSheet3);
    EXPECT_EQ(form.PageControl1->widget(2), form.TabSheet2);
    EXPECT_EQ(CurrentPage(), form.TabSheet1);

    struct Place {
        QWidget* Control;
        QWidget* Parent;
        QPoint TopLeft;
        QSize Size; // empty: sized to its content
    };
    const Place places[] = {
        {form.Bevel2, form.TabSheet1, {29, 21}, {356, 129}},
        {form.Bevel1, form.TabSheet1, {224, 37}, {150, 97}},
        {form.Label1, form.TabSheet1, {225, 56}, {147, 23}},
        {form.Label2, form.TabSheet1, {266, 93}, {}},
        {form.Label3, form.TabSheet1, {312, 40}, {}},
        {form.Label4, form.TabSheet1, {250, 112}, {}},
        {form.Image1, form.TabSheet1, {40, 29}, {150, 112}},
        {form.Bevel3, form.TabSheet1, {39, 28}, {152, 114}},
        {form.Bevel4, form.TabSheet3, {96, 8}, {209, 65}},
        {form.Label5, form.TabSheet3, {129, 24}, {120, 23}},
        {form.Label6, form.TabSheet3, {215, 45}, {21, 14}},
        {form.Image2, form.TabSheet3, {239, 26}, {32, 32}},
        {form.GroupBox1, form.TabSheet3, {56, 87}, {289, 73}},
        {form.Label15, form.GroupBox1, {81, 18}, {}},
        {form.Label14, form.GroupBox1, {81, 34}, {}},
        {form.Label13, form.GroupBox1, {81, 50}, {}},
        {form.Button2, form.GroupBox1, {184, 30}, {75, 25}},
    };
    for (const Place& p : places) {
        // The rows of the table have no names, so a failure is reported with the class of the
        // control.
        SCOPED_TRACE(p.Control->metaObject()->className());
        EXPECT_EQ(p.Control->parentWidget(), p.Parent);
        EXPECT_EQ(p.Control->pos(), p.TopLeft);
        // A size written {} is a default QSize of -1 by -1, which counts as empty. For such a
        // control only the parent and the position are checked.
        if (!p.Size.isEmpty()) {
            EXPECT_EQ(p.Control->size(), p.Size);
        }
    }
    // Stacking on the credits page: the picture's box lies above the picture.
    const QObjectList& credits = form.TabSheet1->children();
    // Siblings are painted in the order of the children list, so a smaller index lies further
    // down.
    EXPECT_LT(credits.indexOf(static_cast<QObject*>(form.Bevel2)), credits.indexOf(form.Label1));
    EXPECT_LT(credits.indexOf(form.Image1), credits.indexOf(static_cast<QObject*>(form.Bevel3)));

    // Row captions end at x = 80 just before the results, top to bottom.
    EXPECT_EQ(form.Label16->text(), QStringLiteral("Lagrange:"));
    EXPECT_EQ(form.Label18->text(), QStringLiteral("Nevill:"));
    EXPECT_EQ(form.Label17->text(), QStringLiteral("Newton:"));
    for (const QLabel* caption : {form.Label16, form.Label18, form.Label17}) {
        EXPECT_TRUE(caption->alignment() & Qt::AlignRight);
        // right() is left + width - 1, the last column inside the label. The results start at x =
        // 81, so 80 is the nearest column that does not run into them, and 78 allows two pixels of
        // slack.
        EXPECT_LE(caption->geometry().right(), 80);
        EXPECT_GE(caption->geometry().right(), 78);
    }
    // A caption and its result must share their y, or the row would name the wrong method.
    EXPECT_EQ(form.Label16->y(), form.Label15->y());
    EXPECT_EQ(form.Label18->y(), form.Label14->y());
    EXPECT_EQ(form.Label17->y(), form.Label13->y());
    EXPECT_EQ(form.GroupBox1->title(), QStringLiteral("Speed test (points per second)"));
    EXPECT_EQ(form.Button2->text(), QStringLiteral("Test now"));
    // The button that a plain Enter stands for. The key tests below show that it acts only while
    // its page is the current one.
    EXPECT_EQ(form.DefaultButton(), form.Button2);
    EXPECT_EQ(form.Label5->text(), QStringLiteral("Kurvano!"));
    EXPECT_EQ(form.Label6->text(), QStringLiteral("v1.2"));
}

TEST_F(HelpWindow, FacesColoursAndTheUsageNote) {
    struct Face {
        QLabel* Label;
        int Pixels;
        bool BoldItalic;
    };
    for (const Face& f : {Face{form.Label1, 19, true}, Face{form.Label3, 11, false},
                          Face{form.Label5, 19, true}, Face{form.Label6, 11, false}}) {
        // QFontInfo tells which font was really found, while font() repeats what was asked for.
        // The family is therefore read from here, and either of two is accepted, since it depends
        // on the fonts installed.
        const QFontInfo info(f.Label->font());
        EXPECT_TRUE(info.family() == QStringLiteral("Liberation Sans") ||
                    info.family() == QStringLiteral("DejaVu Sans"))
            << qPrintable(info.family());
        EXPECT_EQ(f.Label->font().pixelSize(), f.Pixels);
        EXPECT_EQ(f.Label->font().bold(), f.BoldItalic);
        EXPECT_EQ(f.Label->font().italic(), f.BoldItalic);
    }
    for (const LinkLabel* link : {form.Label2, form.Label4}) {
        // The foreground role is the one the label paints its text with, so this is the colour on
        // the screen and not just an entry of the palette.
        EXPECT_EQ(link->palette().color(link->foregroundRole()), QColor(0, 0, 255));
        EXPECT_TRUE(link->font().underline());
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    }

    EXPECT_TRUE(form.Memo1->isReadOnly());
    EXPECT_EQ(form.Memo1->parentWidget(), form.TabSheet2);
    // Each paragraph comes back as one line, so the blank ones are compared too: three stand
    // before the first words.
    const QStringList lines = form.Memo1->toPlainText().split(QLatin1Char('\n'));
    EXPECT_EQ(lines,
              (QStringList{"", "", "", "You can use mouse:", "", "Left button - add/move vertex",
                           "Right button - remove vertex", "", "", "sorry, but it's all :("}));
    // Alignment belongs to each paragraph separately, so looking at the first one would not be
    // enough.
    for (QTextBlock b = form.Memo1->document()->begin(); b.isValid(); b = b.next())
        EXPECT_TRUE(b.layout()->textOption().alignment() & Qt::AlignHCenter);
}

TEST_F(HelpWindow, PictureAndIcon) {
    // An ASSERT, since the size of a missing picture would say nothing more.
    ASSERT_FALSE(form.Image1->pixmap().isNull());
    EXPECT_EQ(form.Image1->pixmap().size(), QSize(150, 112));
    EXPECT_EQ(form.Image2->pixmap().toImage(), ProgramIconPixmap().toImage());
    // The window, like every other, shows the program's icon.
    EXPECT_EQ(form.windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
              ProgramIconPixmap().toImage().convertToFormat(QImage::Format_ARGB32));
    // Equal cache keys mean that both icons share the same data: the window uses the application's
    // icon, not another one with equal pixels.
    EXPECT_EQ(QApplication::windowIcon().cacheKey(), form.windowIcon().cacheKey());

    // A picture that cannot be decoded leaves an empty place; the window works.
    QByteArray broken = AuthorPictureJpeg();
    // Half of the data still begins like a JPEG, so the failure comes in the middle of the picture
    // and not at its first bytes.
    broken.truncate(broken.size() / 2);
    form.LoadAuthorPicture(broken);
    // The picture loaded earlier must go as well: a failed load does not leave the old one in
    // place.
    EXPECT_TRUE(form.Image1->pixmap().isNull());
    EXPECT_EQ(ShowModalAndRun([&] { Press(Qt::Key_Escape); }), mrOk);
}

// The two ways out differ in their result: the keys give mrOk, closing the window as its close box
// does gives mrCancel. One window is shown again for each case, so a showing that left it unfit
// for the next would be noticed too.
TEST_F(HelpWindow, EscAndSpaceWithAnyModifierCloseWithOkTheCloseBoxWithCancel) {
    struct Case {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
    };
    const Case cases[] = {
        {Qt::Key_Escape, Qt::NoModifier},    {Qt::Key_Space, Qt::NoModifier},
        {Qt::Key_Space, Qt::ShiftModifier},  {Qt::Key_Space, Qt::ControlModifier},
        {Qt::Key_Escape, Qt::ShiftModifier}, {Qt::Key_Escape, Qt::ControlModifier},
        {Qt::Key_Space, Qt::AltModifier},    {Qt::Key_Escape, Qt::AltModifier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "key " << c.Key << " modifiers " << c.Modifiers);
        EXPECT_EQ(ShowModalAndRun([&] { Press(c.Key, c.Modifiers); }), mrOk);
    }
    EXPECT_EQ(ShowModalAndRun([&] { form.close(); }), mrCancel);
    // Checked once, after nine showings: none of them ran the speed test or changed the vertices.
    EXPECT_EQ(Results(), Untested);
    EXPECT_EQ(plot.VertexTable, plotBefore.VertexTable);
    EXPECT_EQ(plot.VertexCount, plotBefore.VertexCount);
}

// A focused push button normally takes Space as a click, which here would start the test. The
// window has to act on the key before the button does.
TEST_F(HelpWindow, SpaceOnTheTestButtonClosesWithoutTesting) {
    EXPECT_EQ(ShowModalAndRun([&] {
                  form.PageControl1->setCurrentWidget(form.TabSheet3);
                  form.Button2->setFocus();
                  Press(Qt::Key_Space);
              }),
              mrOk);
    EXPECT_EQ(Results(), Untested);
    EXPECT_EQ(ShowModalAndRun([&] {
                  // A button that had taken the press but missed the release, because the window
                  // closed in between, would still be down in this second showing.
                  EXPECT_FALSE(form.Button2->isDown());
                  Press(Qt::Key_Escape);
              }),
              mrOk);
    // Even a measurement that was started and given up would have read the clock, so 0 proves more
    // than the unchanged labels do.
    EXPECT_EQ(clock.ReadingCount(), 0);
}

// Enter is tried on the pages without the button first, while the results are still untested, and
// then on the program page, where it must run the test.
TEST_F(HelpWindow, PageKeysAndEnterRunsTheTestOnlyOnTheProgramPage) {
    EXPECT_EQ(
        ShowModalAndRun([&] {
            // Alt with the underlined letters.
            Press(Qt::Key_H, Qt::AltModifier);
            EXPECT_EQ(CurrentPage(), form.TabSheet2);
            // Qt has separate codes for Return on the main keys and Enter on the keypad, and both
            // have to be ignored here. The press below repeats it with the focus inside the notes.
            Press(Qt::Key_Return);
            Press(Qt::Key_Enter);
            form.Memo1->setFocus();
            Press(Qt::Key_Return);
            EXPECT_EQ(Results(), Untested);

            Press(Qt::Key_A, Qt::AltModifier);
            EXPECT_EQ(CurrentPage(), form.TabSheet1);
            Press(Qt::Key_Return);
            EXPECT_EQ(Results(), Untested);
            EXPECT_EQ(clock.ReadingCount(), 0);

            // Ctrl+Tab forwards, Ctrl+Shift+Tab backwards, round the row.
            struct Step {
                // Shift+Tab reaches a widget as Key_Backtab, not as Key_Tab with Shift, so the
                // backward steps name that key.
                Qt::Key Key;
                Qt::KeyboardModifiers Modifiers;
                QWidget* Page;
            };
            // The walk starts on TabSheet1. Four steps forward come round to it again, the first
            // step back wraps to TabSheet4, and two more end on TabSheet3.
            for (const Step& s :
                 {Step{Qt::Key_Tab, Qt::ControlModifier, form.TabSheet3},
                  Step{Qt::Key_Tab, Qt::ControlModifier, form.TabSheet2},
                  Step{Qt::Key_Tab, Qt::ControlModifier, form.TabSheet4},
                  Step{Qt::Key_Tab, Qt::ControlModifier, form.TabSheet1},
                  Step{Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, form.TabSheet4},
                  Step{Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, form.TabSheet2},
                  Step{Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, form.TabSheet3}}) {
                Press(s.Key, s.Modifiers);
                EXPECT_EQ(CurrentPage(), s.Page);
            }
            // The walk has already ended on this page; its own letter must leave it there.
            Press(Qt::Key_P, Qt::AltModifier);
            EXPECT_EQ(CurrentPage(), form.TabSheet3);
            Press(Qt::Key_Return);
            // These counts also show that Enter ran the test once: a second run would have left
            // 251 in each row.
            EXPECT_EQ(Results(), (std::array<QString, 3>{"1001", "501", "251"}));
            EXPECT_TRUE(form.isVisible());
            Press(Qt::Key_Escape);
        }),
        mrOk);
}

// The test keeps the event loop waiting, so a label is repainted during it only if the window
// forces that. Snapshots taken from inside the clock show what the user sees while the later
// measurements are still running.
TEST_F(HelpWindow, SpeedTestPaintsEachResultInItsRowAsItIsMeasured) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.PageControl1->setCurrentWidget(form.TabSheet3);
    // Lets the paints caused by showing the window and changing the page happen now. Left pending,
    // they would reach the counters below and be taken for paints of results.
    QApplication::processEvents();
    const PaintCounter lagrangePaints(form.Label15);
    PaintCounter nevillePaints(form.Label14);
    PaintCounter newtonPaints(form.Label13);

    // One look at the page. The counts start at -1, so a snapshot that was never taken fails both
    // the checks for 0 and those for more than 0.
    struct Seen {
        QString Lagrange, Neville, Newton, Button;
        int LagrangePaints = -1, NevillePaints = -1, NewtonPaints = -1;
        TCursor Cursor = crDefault;
    };
    Seen whileNeville;
    Seen whileNewton;
    auto look = [&](Seen& seen) {
        // Filled by position, so this list must keep the order in which the members of Seen are
        // declared.
        seen = {TextOf(form.Label15), TextOf(form.Label14), TextOf(form.Label13),
                form.Button2->text(), lagrangePaints.Count, nevillePaints.Count,
                newtonPaints.Count,   Screen::Cursor()};
    };
    // The number passed includes the current reading, so it counts from 1. Neville's readings are
    // then 1003 to 1504 and Newton's 1505 to 1756, which puts 1200 and 1600 well inside the two
    // measurements.
    clock.OnReading = [&](std::int64_t reading, std::uint32_t) {
        if (reading == 1200)
            look(whileNeville);
        if (reading == 1600)
            look(whileNewton);
    };

    // click() calls the handler directly and returns when the whole test is over, so both
    // snapshots are filled by the next line.
    form.Button2->click();

    EXPECT_EQ(whileNeville.Lagrange, QStringLiteral("1001"));
    // The result was painted, not merely set, before the next measurement began.
    EXPECT_GT(whileNeville.LagrangePaints, 0);
    EXPECT_EQ(whileNeville.Neville, QStringLiteral("???"));
    // No paint at all: the row of the method being measured keeps the picture it had before the
    // click.
    EXPECT_EQ(whileNeville.NevillePaints, 0);
    EXPECT_EQ(whileNeville.Newton, QStringLiteral("???"));
    EXPECT_EQ(whileNeville.Button, QStringLiteral("TESTING..."));
    EXPECT_EQ(whileNeville.Cursor, crHourGlass);

    EXPECT_EQ(whileNewton.Neville, QStringLiteral("501"));
    EXPECT_GT(whileNewton.NevillePaints, 0);
    EXPECT_EQ(whileNewton.NewtonPaints, 0); // "???" was set but never painted

    EXPECT_EQ(Results(), (std::array<QString, 3>{"1001", "501", "251"}));
    EXPECT_EQ(newtonPaints.Count, 0); // shows once the handler has returned
    EXPECT_EQ(form.Button2->text(), QStringLiteral("Test now"));
    // The hourglass and the button's other caption last only as long as the handler.
    EXPECT_EQ(Screen::Cursor(), crDefault);
    QApplication::processEvents();
    // The last result needs no forced repaint: nothing busy follows it, so the event loop paints
    // it in its normal turn.
    EXPECT_GT(newtonPaints.Count, 0);
    // Each result label sizes itself to its count.
    EXPECT_EQ(form.Label15->width(), form.Label15->sizeHint().width());
    form.hide();
}

// Runs two speed tests in two showings of one window. The counts of the first must still be there
// at the second, and then be replaced together.
TEST_F(HelpWindow, NewTestReplacesAllThreeAndResultsOutliveClosing) {
    EXPECT_EQ(ShowModalAndRun([&] {
                  EXPECT_EQ(Results(), Untested);
                  form.PageControl1->setCurrentWidget(form.TabSheet3);
                  form.Button2->click();
                  Press(Qt::Key_Escape);
              }),
              mrOk);
    EXPECT_EQ(Results(), (std::array<QString, 3>{"1001", "501", "251"}));

    // A clock with one constant step gives the same count in each row, so a result left over from
    // the first test would stand out.
    FakeTickClock eightMillis(77, 8);
    form.SetTickClock(eightMillis);
    EXPECT_EQ(ShowModalAndRun([&] {
                  EXPECT_EQ(Results(), (std::array<QString, 3>{"1001", "501", "251"}));
                  EXPECT_EQ(CurrentPage(), form.TabSheet3);
                  form.Button2->click();
                  // Closed the other way than before: the new results stay after a cancel just as
                  // after an OK.
                  form.close();
              }),
              mrCancel);
    // 125 * 8 = 1000 still goes on and 126 * 8 = 1008 ends a measurement, so 126 evaluations are
    // counted.
    EXPECT_EQ(Results(), (std::array<QString, 3>{"126", "126", "126"}));
}

// Makes a window of its own, because the one of the fixture has already been given a fake clock
// and cannot show the default.
TEST_F(HelpWindow, SingleVertexGivesThreeCountsAndTheSystemClockIsTheDefault) {
    const PlotState single = testing::StateWith({{205, 145}});
    NewtonTable singleNewton;
    BuildNewtonTable(single, singleNewton);
    TForm2 window(single, singleNewton);
    // Compares addresses: it must be the shared system clock itself, not another clock that
    // behaves like it.
    EXPECT_EQ(&window.TickClockInUse(), &SystemTickClock());
    // Ticks of 7 ms: 142 * 7 = 994 goes on, 143 * 7 = 1001 ends a measurement.
    FakeTickClock sevenMillis(42, 7);
    window.SetTickClock(sevenMillis);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.Button2->click();
    for (const QLabel* result : {window.Label15, window.Label14, window.Label13})
        EXPECT_EQ(result->text(), QStringLiteral("143"));
    EXPECT_EQ(window.Button2->text(), QStringLiteral("Test now"));
    window.hide();
}

// Only the plain key is the dialog's Enter. The button has the focus here, the case in which a
// modified Enter would be most likely to reach it.
TEST_F(HelpWindow, EnterWithShiftCtrlOrAltDoesNotRunTheTest) {
    EXPECT_EQ(ShowModalAndRun([&] {
                  Press(Qt::Key_P, Qt::AltModifier);
                  form.Button2->setFocus();
                  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
                      for (const Qt::KeyboardModifier mod :
                           {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
                          Press(key, mod);
                  EXPECT_EQ(clock.ReadingCount(), 0);
                  EXPECT_EQ(Results(), Untested);
                  // The six presses left the focus alone, so none of them was taken for a key that
                  // moves it.
                  EXPECT_EQ(QApplication::focusWidget(), form.Button2);
                  Press(Qt::Key_Escape);
              }),
              mrOk);
}

// The pages lie 4 pixels from the left, right and bottom edges of the 422 by 196 window: 4 + 414 +
// 4 = 422 and 24 + 168 + 4 = 196. The 24 rows above them hold the tabs and their border.
TEST_F(HelpWindow, EachPageIs414By168OnTheWindowFace) {
    const QColor face = form.palette().color(QPalette::Window);
    EXPECT_EQ(ShowModalAndRun([&] {
                  for (const int page : {0, 1, 2}) {
                      form.PageControl1->setCurrentIndex(page);
                      // mapTo gives window coordinates, whereas the sheet's own position would
                      // count from the widget that holds it.
                      QWidget* sheet = form.PageControl1->currentWidget();
                      SCOPED_TRACE(page);
                      EXPECT_EQ(QRect(sheet->mapTo(&form, QPoint(0, 0)), sheet->size()),
                                QRect(4, 24, 414, 168));
                      // Corners of the page as the window shows them.
                      const QImage shown = form.grab().toImage();
                      // The last pixels inside the page are 4 + 414 - 1 = 417 across and 24 + 168
                      // - 1 = 191 down. A border drawn by the style inside the page would show at
                      // one of these corners.
                      for (const QPoint at :
                           {QPoint(4, 24), QPoint(417, 24), QPoint(4, 191), QPoint(417, 191)})
                          EXPECT_EQ(shown.pixelColor(at), face) << at.x() << "," << at.y();
                  }
                  // The notes fill their page completely, with no margin around them.
                  EXPECT_EQ(form.Memo1->size(), QSize(414, 168));

                  // The raised frame around the credits stands out from the
                  // page: its light edge and its dark edge both differ.
                  form.PageControl1->setCurrentWidget(form.TabSheet1);
                  const QImage credits = form.TabSheet1->grab().toImage();
                  const QPoint corner = form.Bevel2->pos();
                  // Looked at ten rows down, clear of the corner. The left edge is two pixels
                  // wide: columns 0 and 1 differ from the page, and column 2 shows the page's
                  // colour again.
                  EXPECT_EQ(credits.pixelColor(corner + QPoint(2, 10)), face);
                  EXPECT_NE(credits.pixelColor(corner + QPoint(0, 10)), face);
                  EXPECT_NE(credits.pixelColor(corner + QPoint(1, 10)), face);
                  Press(Qt::Key_Escape);
              }),
              mrOk);
}

// Uses no fixture, since its window would exist before the style is changed. Here the style is set
// first and the window made afterwards.
TEST(HelpWindowStyle, ThePageControlIsDrawnInTheApplicationsStyle) {
    // The style belongs to the whole process and would carry over into later tests, so its name is
    // kept for putting it back.
    const QString before = QApplication::style()->name();
    QApplication::setStyle(QStringLiteral("Windows"));
    {
        PlotState plot;
        NewtonTable newton;
        TForm2 form{plot, newton};
        // A proxy style passes on to a base style what it does not draw itself. The page control
        // has such a proxy, and the base under it must be the style the application uses.
        const auto* pageStyle = qobject_cast<const QProxyStyle*>(form.PageControl1->style());
        ASSERT_NE(pageStyle, nullptr);
        // Qt reports the name in lower case, although the style was asked for as "Windows".
        EXPECT_EQ(pageStyle->baseStyle()->name(), QStringLiteral("windows"));
    }
    QApplication::setStyle(before);
    EXPECT_EQ(QApplication::style()->name(), before);
}

TEST_F(HelpWindow, ADoubleClickOnALinkOpensItOnce) {
    // Through the window, as the window system reports them: the toolkit
    // makes the second press of each pair a double click.
    EXPECT_EQ(ShowModalAndRun([&] {
                  // The native window exists once the form has been shown, so it is fetched here
                  // and not before the modal loop.
                  QWindow* window = form.windowHandle();
                  for (LinkLabel* link : {form.Label2, form.Label4}) {
                      // Events sent to the window need window coordinates; the toolkit then finds
                      // the label under the point.
                      const QPoint at = link->mapTo(&form, link->rect().center());
                      QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at);
                      QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
                  }
                  Press(Qt::Key_Escape);
              }),
              mrOk);
    // Two entries for each link: one for the double click as a whole, and one for the single click
    // after it, which shows that the link still answers.
    EXPECT_EQ(shell.Opened, (QStringList{form.Label2->text(), form.Label2->text(),
                                         form.Label4->text(), form.Label4->text()}));
}

TEST_F(HelpWindow, LinksHandTheirTextToTheShellAndTheWindowStaysOpen) {
    EXPECT_EQ(ShowModalAndRun([&] {
                  // The heading, the picture and the version text lie on the same page as the
                  // links, but a click on them opens nothing.
                  QTest::mouseClick(form.Label1, Qt::LeftButton);
                  QTest::mouseClick(form.Image1, Qt::LeftButton);
                  QTest::mouseClick(form.Label3, Qt::LeftButton);
                  EXPECT_TRUE(shell.Opened.isEmpty());
                  QTest::mouseClick(form.Label2, Qt::LeftButton);
                  QTest::mouseClick(form.Label4, Qt::LeftButton);
                  // Only the left button opens a link. The expected list below has one entry for
                  // Label2, so this click added none.
                  QTest::mouseClick(form.Label2, Qt::RightButton);
                  EXPECT_TRUE(form.isVisible());
                  Press(Qt::Key_Escape);
              }),
              mrOk);
    EXPECT_EQ(shell.Opened, (QStringList{form.Label2->text(), form.Label4->text()}));
    // The visible text is itself what gets opened, so it has to look like an address: one for mail
    // here, one for the web in the next line.
    EXPECT_TRUE(form.Label2->text().contains(QLatin1Char('@')));
    EXPECT_TRUE(form.Label4->text().startsWith(QStringLiteral("https://")));
}

// Three showings of one window. Each ends with another page and another focus than it began with,
// and the next one must start from there.
TEST_F(HelpWindow, FirstShowingIsCentredLaterOnesKeepPlacePageAndFocus) {
    const QRect desktop = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(ShowModalAndRun([&] {
                  EXPECT_EQ(CurrentPage(), form.TabSheet1);
                  EXPECT_EQ(QApplication::focusWidget(), form.PageControl1->tabBar());
                  // Halves are lost when centres are worked out in whole pixels, so a distance of
                  // 2, both axes added together, is still taken as centred.
                  EXPECT_LE((form.frameGeometry().center() - desktop.center()).manhattanLength(),
                            2);
                  form.move(30, 40);
                  Press(Qt::Key_H, Qt::AltModifier);
                  form.Memo1->setFocus();
                  Press(Qt::Key_Escape);
              }),
              mrOk);
    // Read back after closing instead of assuming (30, 40), because the window system may have put
    // the window somewhere else.
    const QPoint left = form.pos();
    EXPECT_EQ(ShowModalAndRun([&] {
                  EXPECT_EQ(form.pos(), left);
                  EXPECT_EQ(CurrentPage(), form.TabSheet2);
                  EXPECT_EQ(QApplication::focusWidget(), form.Memo1);
                  Press(Qt::Key_P, Qt::AltModifier);
                  form.Button2->setFocus();
                  // The focus is on the button, yet this closes the window, and the button must
                  // have the focus again next time.
                  Press(Qt::Key_Space, Qt::ShiftModifier);
              }),
              mrOk);
    EXPECT_EQ(ShowModalAndRun([&] {
                  EXPECT_EQ(form.pos(), left);
                  EXPECT_EQ(CurrentPage(), form.TabSheet3);
                  EXPECT_EQ(QApplication::focusWidget(), form.Button2);
                  Press(Qt::Key_Escape);
              }),
              mrOk);
}

} // namespace
} // namespace kurvano

namespace kurvano {
namespace {

// The tab row is one stop in the Tab order, and the stops of a page follow it. Controls of hidden
// pages must not appear in between.
TEST_F(HelpWindow, TabGoesFromTheTabRowThroughThePageShownAndBack) {
    QWidget* row = form.PageControl1->tabBar();
    struct Walk {
        Qt::Key Page;                // Alt with the page's letter
        std::vector<QWidget*> Stops; // after each Tab from the tab row
    };
    const Walk walks[] = {
        {Qt::Key_A, {form.Label2, form.Label4, row}},
        {Qt::Key_P, {form.Button2, row}},
        {Qt::Key_H, {form.Memo1, row}},
        {Qt::Key_K, {form.Memo2, row}},
    };
    EXPECT_EQ(ShowModalAndRun([&] {
                  for (const Walk& walk : walks) {
                      Press(walk.Page, Qt::AltModifier);
                      // Alt with a letter may leave the focus elsewhere, so each walk is put on
                      // the tab row first.
                      row->setFocus(Qt::TabFocusReason);
                      std::vector<QWidget*> stops;
                      for (std::size_t i = 0; i < walk.Stops.size(); ++i) {
                          Press(Qt::Key_Tab);
                          stops.push_back(QApplication::focusWidget());
                      }
                      EXPECT_EQ(stops, walk.Stops) << "page " << walk.Page;
                      // Shift+Tab walks the same stops backwards.
                      std::vector<QWidget*> back;
                      for (std::size_t i = 0; i < walk.Stops.size(); ++i) {
                          Press(Qt::Key_Backtab, Qt::ShiftModifier);
                          back.push_back(QApplication::focusWidget());
                      }
                      // With stops Label2, Label4, row, this skips the last and reverses the rest
                      // into Label4, Label2. The row is then added, because the walk back ends
                      // where it began.
                      std::vector<QWidget*> reversed(walk.Stops.rbegin() + 1, walk.Stops.rend());
                      reversed.push_back(row);
                      EXPECT_EQ(back, reversed) << "page " << walk.Page;
                  }
                  Press(Qt::Key_Escape);
              }),
              mrOk);
}

// Each Tab and Shift+Tab through a page and the tab row changes the window
// in a way that can be seen: the focus frame leaves one control for the
// next.
TEST_F(HelpWindow, EveryTabStepShowsWhereTheFocusWent) {
    QWidget* row = form.PageControl1->tabBar();
    struct Walk {
        QWidget* Page;
        std::vector<QWidget*> Stops; // after each Tab from the tab row
    };
    const Walk walks[] = {
        {form.TabSheet1, {form.Label2, form.Label4, row}},
        {form.TabSheet3, {form.Button2, row}},
        {form.TabSheet2, {form.Memo1, row}},
        {form.TabSheet4, {form.Memo2, row}},
    };
    // Takes the whole window, because the focus frame is a widget of its own there and a picture
    // of one control could miss it.
    const auto shown = [&] { return form.grab().toImage(); };
    // Makes one key press and compares the window before and after it. The focus is checked first:
    // a change in the picture means nothing if the wrong control was reached.
    const auto step = [&](Qt::Key key, Qt::KeyboardModifiers mods, QWidget* to, int page,
                          std::size_t i) {
        SCOPED_TRACE(::testing::Message() << "page " << page << " step " << i << " key " << key);
        const QImage before = shown();
        Press(key, mods);
        ASSERT_EQ(QApplication::focusWidget(), to);
        const testing::PictureChange change = testing::CompareShown(before, shown());
        // Some pixels must change, and with enough contrast to be noticed; a faint change would
        // pass the first check alone.
        EXPECT_GT(change.Changed, 0);
        EXPECT_GE(change.Contrast, testing::SeenContrast);
    };
    EXPECT_EQ(ShowModalAndRun([&] {
                  int page = 0;
                  for (const Walk& walk : walks) {
                      form.PageControl1->setCurrentWidget(walk.Page);
                      row->setFocus(Qt::TabFocusReason);
                      for (std::size_t i = 0; i < walk.Stops.size(); ++i)
                          step(Qt::Key_Tab, Qt::NoModifier, walk.Stops[i], page, i);
                      // Counts down safely with an unsigned index, since the test comes before the
                      // decrement. With three stops, i runs 2, 1, 0 and the targets are Stops[1],
                      // Stops[0] and the row.
                      for (std::size_t i = walk.Stops.size(); i-- > 0;)
                          step(Qt::Key_Backtab, Qt::ShiftModifier, i > 0 ? walk.Stops[i - 1] : row,
                               page, i);
                      ++page;
                  }
                  Press(Qt::Key_Escape);
              }),
              mrOk);
}

// The tab row with the focus shows it on the current tab, and follows it
// from tab to tab; without the focus it shows none.
TEST_F(HelpWindow, TheTabRowShowsWhichTabHasTheFocus) {
    QTabBar* row = form.PageControl1->tabBar();
    auto* frame = form.findChild<FocusFrame*>();
    ASSERT_NE(frame, nullptr);
    // The area of a tab is given within the row; it is mapped to the window so that it can be
    // compared with the frame's place.
    const auto tabArea = [&](int index) {
        const QRect tab = row->tabRect(index);
        return QRect(row->mapTo(&form, tab.topLeft()), tab.size());
    };
    EXPECT_EQ(ShowModalAndRun([&] {
                  ASSERT_EQ(QApplication::focusWidget(), row);
                  for (int index = 0; index < row->count(); ++index) {
                      SCOPED_TRACE(index);
                      // From the second round on, this confirms that the arrow key at the end of
                      // the round before moved to the next tab.
                      ASSERT_EQ(row->currentIndex(), index);
                      const QRegion place = frame->Place();
                      EXPECT_FALSE(place.isEmpty());
                      // The frame must stay inside the current tab, so it cannot seem to mark a
                      // neighbour or the whole row.
                      EXPECT_TRUE(tabArea(index).contains(place.boundingRect()));
                      // The row itself as the user sees it, with and without the frame.
                      const QRect rowArea(row->mapTo(&form, QPoint(0, 0)), row->size());
                      const QImage marked = form.grab(rowArea).toImage();
                      // Hidden for one picture only, so that the two pictures differ by nothing
                      // but the frame. It is shown again right after, because the next round needs
                      // it.
                      frame->hide();
                      const testing::PictureChange change =
                          testing::CompareShown(form.grab(rowArea).toImage(), marked);
                      frame->show();
                      EXPECT_GT(change.Changed, 0);
                      EXPECT_GE(change.Contrast, testing::SeenContrast);
                      Press(Qt::Key_Right);
                  }
                  // The loop has ended on the last tab. The link's page must be current again,
                  // since a control on a hidden page cannot take the focus.
                  form.PageControl1->setCurrentWidget(form.TabSheet1);
                  form.Label2->setFocus(Qt::TabFocusReason);
                  EXPECT_EQ(frame->Around(), form.Label2);
                  for (int index = 0; index < row->count(); ++index)
                      EXPECT_TRUE(frame->Place().intersected(tabArea(index)).isEmpty());
                  Press(Qt::Key_Escape);
              }),
              mrOk);
}

// Enter belongs to the focused link, but Space stays with the window, unlike on an ordinary button
// or link.
TEST_F(HelpWindow, AFocusedLinkOpensWithEnterSpaceStillCloses) {
    EXPECT_EQ(ShowModalAndRun([&] {
                  form.Label4->setFocus(Qt::TabFocusReason);
                  Press(Qt::Key_Return);
                  Press(Qt::Key_Enter);
                  Press(Qt::Key_Return, Qt::ControlModifier); // no dialog key, no link
                  form.Label2->setFocus(Qt::TabFocusReason);
                  Press(Qt::Key_Return);
                  EXPECT_TRUE(form.isVisible());
                  // Space closes the help window wherever the focus is.
                  Press(Qt::Key_Space);
              }),
              mrOk);
    // Three entries for four presses: the one with Ctrl opened nothing.
    EXPECT_EQ(shell.Opened,
              (QStringList{form.Label4->text(), form.Label4->text(), form.Label2->text()}));
}

// Takes a picture of the link alone, so the change has to lie within the label's own area.
TEST_F(HelpWindow, AFocusedLinkShowsAFocusFrame) {
    const auto picture = [](QWidget* w) { return w->grab().toImage(); };
    EXPECT_EQ(ShowModalAndRun([&] {
                  const QImage unfocused = picture(form.Label2);
                  Press(Qt::Key_Tab);
                  ASSERT_TRUE(form.Label2->hasFocus());
                  EXPECT_NE(picture(form.Label2), unfocused);
                  Press(Qt::Key_Tab);
                  // Equal pixel for pixel: nothing of the frame may stay behind when the focus
                  // moves on.
                  EXPECT_EQ(picture(form.Label2), unfocused);
                  Press(Qt::Key_Escape);
              }),
              mrOk);
}

// Asks the accessibility interfaces directly, as a screen reader would, and needs no visible
// window for that.
TEST_F(HelpWindow, ScreenReadersHearNamesRolesAndCaptions) {
    const auto access = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w); };
    EXPECT_EQ(access(form.Image1)->text(QAccessible::Name),
              QStringLiteral("Picture of the author"));
    for (LinkLabel* link : {form.Label2, form.Label4}) {
        EXPECT_EQ(access(link)->role(), QAccessible::Link);
        EXPECT_EQ(access(link)->text(QAccessible::Name), link->text());
    }
    // Pressing a link through the screen reader opens it.
    access(form.Label4)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The action takes the same way as a click: the link's text reaches the shell.
    EXPECT_EQ(shell.Opened, QStringList{form.Label4->text()});

    // Each result is labelled by its caption (and, as everything in it, by
    // the group box's title), and by no other row's caption.
    const std::pair<QLabel*, QString> rows[] = {
        {form.Label15, QStringLiteral("Lagrange:")},
        {form.Label14, QStringLiteral("Nevill:")},
        {form.Label13, QStringLiteral("Newton:")},
    };
    for (const auto& [result, caption] : rows) {
        QStringList labels;
        // relations() pairs each related object with its kind of relation; asked for labels, it
        // gives what describes this result.
        for (const auto& [other, relation] : access(result)->relations(QAccessible::Label))
            labels << other->text(QAccessible::Name);
        // Compares the whole list, so a missing caption, a second one or a changed order fails.
        EXPECT_EQ(labels, (QStringList{caption, form.GroupBox1->title()})) << caption.toStdString();
    }
}

// The start is said before the test keeps the program busy, the three
// results as one message after it, each with its words in the event.
TEST_F(HelpWindow, TheResultsAreAnnouncedWhenTheTestEnds) {
    auto* status = form.findChild<LiveStatus*>();
    ASSERT_NE(status, nullptr);
    std::vector<std::pair<QObject*, QString>> heard;
    QStringList inserted;
    // The observer is shared by the whole program, so the one in place is kept and put back below.
    const AccessibleEventObserver previous =
        SetAccessibleEventObserver([&](QAccessibleEvent& event) {
            // The name is read while the event is delivered. Later it would be the final one, and
            // the start message would be lost behind the results.
            if (event.type() == QAccessible::NameChanged)
                heard.emplace_back(event.object(),
                                   event.accessibleInterface()->text(QAccessible::Name));
            // The type is checked before the cast, since only this kind of event carries the
            // inserted text.
            if (event.type() == QAccessible::TextUpdated)
                inserted << static_cast<QAccessibleTextUpdateEvent&>(event).textInserted();
        });
    form.Button1Click();
    // The observer refers to local lists, so it must be removed before they go out of scope.
    SetAccessibleEventObserver(previous);
    const QString results =
        QStringLiteral("Lagrange: 1001, Nevill: 501, Newton: 251 points per second");
    // The order matters: the start message comes before the first count, and the summary after the
    // last.
    const std::vector<std::pair<QObject*, QString>> expected = {
        {status, QStringLiteral("Testing, about 3 seconds")},
        {form.Label15, QStringLiteral("1001")},
        {form.Label14, QStringLiteral("501")},
        {form.Label13, QStringLiteral("251")},
        {status, results},
    };
    EXPECT_EQ(heard, expected);
    // The result labels change their names but insert no text, so just the two messages of the
    // status appear here.
    EXPECT_EQ(inserted, (QStringList{QStringLiteral("Testing, about 3 seconds"), results}));
    const QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(status);
    EXPECT_EQ(spoken->role(), QAccessible::StatusBar);
    // It is there to be heard; a stop in the Tab order would only be in the way.
    EXPECT_FALSE(spoken->state().focusable);
}

// One focused object at a time: the current tab while the tab row has the
// focus (not the row as well), no tab once a link took it; the page control
// is named by the window's title and is no stop of its own; the notes and
// the icon are named.
TEST_F(HelpWindow, OneObjectIsFocusedAndEveryOneIsNamed) {
    // The focus is reported only for an active window, so this test has to show the form.
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTabBar* tabs = form.PageControl1->tabBar();
    tabs->setFocus(Qt::TabFocusReason);
    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(tabs);
    // The row has exactly the tabs as children, so child(i) below is tab i.
    ASSERT_EQ(row->childCount(), 4);
    QStringList names;
    for (int i = 0; i < row->childCount(); ++i)
        names << row->child(i)->text(QAccessible::Name);
    // The names come without the & that marks the letter in the tab's text.
    EXPECT_EQ(names, (QStringList{"Author", "Program", "Help", "Keys"}));
    EXPECT_EQ(row->text(QAccessible::Name), QStringLiteral("Pages"));
    struct Case {
        QWidget* Focus;
        int Tab;         // the current tab
        bool TabFocused; // whether it reports the focus
    };
    // Goes from the row to a link, back to the row on another tab and then to a button, so the
    // reported focus has to be both given up and regained.
    const Case cases[] = {
        {tabs, 0, true}, {form.Label2, 0, false}, {tabs, 1, true}, {form.Button2, 1, false}};
    for (const Case& entry : cases) {
        // The page is changed first: a control on a page that is not shown could not take the
        // focus.
        form.PageControl1->setCurrentIndex(entry.Tab);
        entry.Focus->setFocus(Qt::TabFocusReason);
        EXPECT_FALSE(row->state().focused);
        for (int i = 0; i < row->childCount(); ++i) {
            // Focus and selection are separate: the current tab stays selected after the focus has
            // gone to a control on its page.
            EXPECT_EQ(row->child(i)->state().focused, entry.TabFocused && i == entry.Tab) << i;
            EXPECT_EQ(row->child(i)->state().selected, i == entry.Tab) << i;
        }
    }
    QAccessibleInterface* pages = QAccessible::queryAccessibleInterface(form.PageControl1);
    EXPECT_EQ(pages->text(QAccessible::Name), form.windowTitle());
    EXPECT_FALSE(pages->state().focusable);
    EXPECT_FALSE(pages->state().focused);
    const std::pair<QWidget*, QString> named[] = {
        {form.Image2, QStringLiteral("Kurvano! icon")},
        {form.Memo1, QStringLiteral("Help")},
        {form.Memo2, QStringLiteral("Keys")},
    };
    for (const auto& [widget, name] : named)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name);
}

// A palette as a dark desktop theme gives it: light text on dark grey, and a
// link colour meant for light pages.
QPalette DarkPalette(QColor link) {
    // Built from one colour, from which Qt derives the other roles; the three that matter here are
    // then set by hand.
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Link, link);
    return dark;
}

TEST_F(HelpWindow, LinksKeepTheirContrastOnLightAndDarkPalettes) {
    // On the default light palette the links are the plain blue.
    for (LinkLabel* link : {form.Label2, form.Label4})
        EXPECT_EQ(link->palette().color(link->foregroundRole()), QColor(0, 0, 255));

    const QPalette before = form.palette();
    // Ranges from a plain blue, whose ratio to this dark page is 1.43, to a colour equal to the
    // page itself, with a ratio of 1, which no reader could see.
    for (const QColor themeLink : {QColor(0, 0, 255), QColor(0x2a, 0x82, 0xda),
                                   QColor(0x8a, 0xb4, 0xf8), QColor(0x35, 0x35, 0x35)}) {
        // Set on the form while it exists, so the labels must notice the change and choose their
        // colour anew.
        form.setPalette(DarkPalette(themeLink));
        for (LinkLabel* link : {form.Label2, form.Label4}) {
            // The colour the label paints its text with, against its page.
            const QColor text = link->palette().color(link->foregroundRole());
            const QColor page = link->parentWidget()->palette().color(QPalette::Window);
            EXPECT_GE(ContrastRatio(text, page), MinimumLinkContrast)
                << qPrintable(themeLink.name()) << " gives " << qPrintable(text.name());
            // A theme's link colour that is readable stays as it is.
            if (ContrastRatio(themeLink, page) >= MinimumLinkContrast) {
                EXPECT_EQ(text, themeLink) << qPrintable(themeLink.name());
            }
        }
    }
    form.setPalette(before);
    // The colour is worked out afresh from the palette, so nothing of the last dark one remains.
    EXPECT_EQ(form.Label2->palette().color(form.Label2->foregroundRole()), QColor(0, 0, 255));
}

TEST(LinkColour, ContrastRatiosOfKnownPairs) {
    struct Case {
        QColor A, B;
        double Ratio;
    };
    // The ratio sets the lighter colour over the darker one, whichever comes first: the first row
    // begins with the darker, the third with the lighter. Black and white give the largest value,
    // (1 + 0.05) / (0 + 0.05) = 21, and equal colours the smallest, 1.
    const Case cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::white, 1.0},
        {QColor(0, 0, 255), QColor(0x35, 0x35, 0x35), 1.43},
        {QColor(0, 0, 255), QColor(0xef, 0xef, 0xef), 7.47},
        {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ContrastRatio(c.A, c.B), c.Ratio, 0.01)
            << qPrintable(c.A.name()) << " on " << qPrintable(c.B.name());
}

TEST_F(HelpWindow, TheKeysPageFollowsTheThreeAndListsTheKeys) {
    EXPECT_EQ(form.PageControl1->widget(3), form.TabSheet4);
    EXPECT_EQ(form.PageControl1->tabText(3), QStringLiteral("&Keys"));
    EXPECT_EQ(form.Memo2->parentWidget(), form.TabSheet4);
    EXPECT_TRUE(form.Memo2->isReadOnly());
    // Its letter is no other accelerator of the window.
    QStringList letters;
    for (int i = 0; i < form.PageControl1->count(); ++i)
        letters << MnemonicLetter(form.PageControl1->tabText(i));
    EXPECT_EQ(letters, (QStringList{"A", "P", "H", "K"}));
    // Searches the whole window, not just one page, because Alt+K would be ambiguous with a button
    // anywhere in it.
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>())
        EXPECT_NE(MnemonicLetter(button->text()), QLatin1Char('K'));

    // The list is checked for the names of the keys, not word for word, so its wording can change
    // without breaking this test.
    const QString keys = form.Memo2->toPlainText();
    for (const char* key :
         {"Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Y", "Ctrl+S", "Ctrl+Shift+S", "Ctrl+O", "Ctrl+C",
          "Ctrl+V", "Left/Right", "Shift+arrows", "Delete", "Insert", "kurvano FILE"})
        EXPECT_TRUE(keys.contains(QString::fromLatin1(key))) << key;
    // Every line fits the page.
    const QFontMetrics metrics(form.Memo2->font());
    for (const QString& line : keys.split(QLatin1Char('\n')))
        EXPECT_LE(metrics.horizontalAdvance(line), TForm2::PageArea.width()) << qPrintable(line);
    // n line breaks separate n + 1 lines: n full line spacings and the height of the last line,
    // which needs no gap below it.
    EXPECT_LE(keys.count(QLatin1Char('\n')) * metrics.lineSpacing() + metrics.height(),
              TForm2::PageArea.height());

    EXPECT_EQ(ShowModalAndRun([&] {
                  Press(Qt::Key_K, Qt::AltModifier);
                  EXPECT_EQ(CurrentPage(), form.TabSheet4);
                  Press(Qt::Key_Return); // no test from this page
                  EXPECT_EQ(Results(), Untested);
                  Press(Qt::Key_Escape);
              }),
              mrOk);
}

// Opening fails here because the shell answers false, though it still records the request. The
// user must then get the address in a form that can be copied.
TEST_F(HelpWindow, ALinkNothingCanOpenSaysSoNamingTheAddress) {
    shell.Opens = false;
    QString said;
    QString address;
    QString title;
    Qt::TextInteractionFlags selectable;
    EXPECT_EQ(ShowModalAndRun([&] {
                  // Queued before the click, which does not return while the message is open. The
                  // timer fires inside the message's own loop, reads its texts and closes it.
                  QTimer::singleShot(0, &form, [&] {
                      QMessageBox* box = form.findChild<QMessageBox*>();
                      ASSERT_NE(box, nullptr);
                      EXPECT_TRUE(box->isVisible());
                      // Copied out now, as the message may no longer exist when the checks below
                      // are made.
                      title = box->windowTitle();
                      said = box->text();
                      address = box->informativeText();
                      selectable = box->textInteractionFlags();
                      box->accept();
                  });
                  QTest::mouseClick(form.Label4, Qt::LeftButton);
                  EXPECT_TRUE(form.isVisible()); // the help window stays
                  // The message took the activation from the form. The next key needs it back, or
                  // it might find no focused control.
                  form.activateWindow();
                  EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
                  Press(Qt::Key_Escape);
              }),
              mrOk);
    // Asked once: the failure is reported and not tried again.
    EXPECT_EQ(shell.Opened, QStringList{form.Label4->text()});
    EXPECT_FALSE(said.isEmpty());
    EXPECT_EQ(title, QStringLiteral("Kurvano!")) << "titled with the program, as every message";
    EXPECT_EQ(address, form.Label4->text());
    EXPECT_TRUE(selectable & Qt::TextSelectableByMouse);
    EXPECT_TRUE(selectable & Qt::TextSelectableByKeyboard);

    // A link that opens shows nothing.
    shell.Opens = true;
    EXPECT_EQ(ShowModalAndRun([&] {
                  QTest::mouseClick(form.Label2, Qt::LeftButton);
                  // The form itself is still the topmost modal window, so no message stands above
                  // it.
                  EXPECT_EQ(QApplication::activeModalWidget(), &form);
                  Press(Qt::Key_Escape);
              }),
              mrOk);
}

} // namespace
} // namespace kurvano
