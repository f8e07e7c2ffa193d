// What mouse editing expects of the platform: the pointer captured by a left
// press on the plot (moves and the release reach it outside the plot and the
// window, in plot coordinates), the button state at each event, a double
// click taken as a press, and every pointer move delivered.
#include "MouseTestSupport.h"

#include <QTest>
#include <QWindow>
#include <functional>

namespace kurvano::testing {
namespace {

// Events go in through the window, as the window system hands them over, so
// that the toolkit picks the receiver; positions are window coordinates,
// which are plot coordinates since the plot sits at the client origin.
class WindowMouseTest : public MouseTest {
protected:
    QWindow* Window() { return Form1().windowHandle(); }
};

using HelpTask = std::function<void()>;

TEST_F(WindowMouseTest, ALeftPressCapturesThePointerUntilTheRelease) {
    UseVertices({{100, 150}, {200, 150}, {300, 150}});
    std::vector<PlotMouse> moves;
    QObject::connect(Ui().Image1, &PlotWidget::MouseMove,
                     [&](const PlotMouse& e) { moves.push_back(e); });

    QTest::mouseMove(Window(), QPoint(100, 150));
    QTest::mousePress(Window(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 150));
    ASSERT_EQ(Plot().DragIndex, 1);

    // Over the "Draw vertex" button and beyond the window's left and bottom
    // edges: the plot still gets the moves, in its own coordinates.
    QTest::mouseMove(Window(), QPoint(450, 100));
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back().X, 450);
    EXPECT_TRUE(moves.back().Buttons & Qt::LeftButton);
    EXPECT_EQ(Plot().Entry(1), (Vertex{191, 100}));
    QTest::mouseMove(Window(), QPoint(-40, 600));
    EXPECT_EQ(moves.back().X, -40);
    EXPECT_EQ(moves.back().Y, 600);
    EXPECT_EQ(Plot().Entry(1), (Vertex{10, 280}));

    QTest::mouseRelease(Window(), Qt::LeftButton, Qt::NoModifier, QPoint(-40, 600));
    EXPECT_EQ(Plot().DragIndex, 0);
    EXPECT_EQ(Plot().Entry(1), (Vertex{10, 280}));
    EXPECT_EQ(Screen::Cursor(), crArrow);

    // Without a button held the plot hears of moves over itself only.
    const std::size_t heard = moves.size();
    QTest::mouseMove(Window(), QPoint(450, 200));
    EXPECT_EQ(moves.size(), heard);
    QTest::mouseMove(Window(), QPoint(250, 60));
    ASSERT_EQ(moves.size(), heard + 1);
    EXPECT_EQ(moves.back().Buttons, Qt::NoButton);
    EXPECT_EQ(Screen::Cursor(), crDefault) << "hover tracking without a button";
}

TEST_F(WindowMouseTest, TheButtonFlagsAreTheStateAtEachEvent) {
    UseVertices({{100, 150}, {200, 150}, {300, 150}});
    std::vector<PlotMouse> downs;
    QObject::connect(Ui().Image1, &PlotWidget::MouseDown,
                     [&](const PlotMouse& e) { downs.push_back(e); });

    // The right button pressed while the left one drags vertex 2.
    QTest::mousePress(Window(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    QTest::mousePress(Window(), Qt::RightButton, Qt::NoModifier, QPoint(200, 150));
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[0].Buttons, Qt::LeftButton) << "a press has its own button down";
    EXPECT_EQ(downs[1].Buttons, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(LiveVertices(Plot()), (std::vector<Vertex>{{100, 150}, {300, 150}}));
    EXPECT_EQ(Plot().DragIndex, 0);
    QTest::mouseRelease(Window(), Qt::RightButton, Qt::NoModifier, QPoint(200, 150));
    QTest::mouseRelease(Window(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    EXPECT_EQ(Plot().VertexCount, 2);
}

TEST_F(MouseTest, ADoubleClickIsTakenAsAPress) {
    UseVertices({{100, 150}, {300, 150}});
    Send(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, {200, 100});
    EXPECT_EQ(LiveVertices(Plot()), (std::vector<Vertex>{{100, 150}, {200, 100}, {300, 150}}));
    EXPECT_EQ(Plot().DragIndex, 2);
    LeftRelease({200, 100});
    Send(QEvent::MouseButtonDblClick, Qt::RightButton, Qt::RightButton, {200, 100});
    EXPECT_EQ(LiveVertices(Plot()), (std::vector<Vertex>{{100, 150}, {300, 150}}));
}

// The vertex at (285, 165) grabbed and dragged to (300, 140); then the
// capture is lost with the button still held, the release happens where the
// plot cannot hear it, and the user goes on with a right click and a left
// click on free field.
TEST_F(WindowMouseTest, ADragEndsAsADropWhereThePlotLosesThePointer) {
    const std::vector<Vertex> dropped = {{30, 189}, {133, 80}, {264, 190}, {300, 140}, {380, 200}};
    HelpTask whileHelpShown;
    HelpWatcher watcher(run->help, [&] { whileHelpShown(); });
    QWidget other;
    other.setWindowTitle(QStringLiteral("another program"));
    other.setGeometry(600, 400, 120, 80);

    // The steps that take the pointer away, and those that come back.
    struct Interruption {
        const char* Name;
        std::function<void()> Away;
        std::function<void()> Back;
    };
    const Interruption interruptions[] = {
        {"F1", [&] { Press(Qt::Key_F1); }, [] {}},
        {"Alt+H", [&] { Press(Qt::Key_H, Qt::AltModifier); }, [] {}},
        {"deactivation",
         [&] {
             other.show();
             other.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
         },
         [&] {
             QTest::mouseRelease(other.windowHandle(), Qt::LeftButton, {}, QPoint(60, 40));
             other.hide();
             Form1().activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&Form1()));
         }},
    };
    for (const Interruption& interruption : interruptions) {
        SCOPED_TRACE(interruption.Name);
        UseVertices({{30, 189}, {133, 80}, {264, 190}, {285, 165}, {380, 200}});
        QTest::mouseMove(Window(), QPoint(285, 165));
        QTest::mousePress(Window(), Qt::LeftButton, {}, QPoint(285, 165));
        QTest::mouseMove(Window(), QPoint(300, 140));
        ASSERT_EQ(Plot().DragIndex, 4);

        int dragWhileShown = -1;
        TCursor cursorWhileShown = crCross; // none of those the window sets
        whileHelpShown = [&] {
            dragWhileShown = Plot().DragIndex;
            cursorWhileShown = Screen::Cursor();
            QTest::mouseRelease(run->help.windowHandle(), Qt::LeftButton, {}, QPoint(20, 100));
        };
        const int helpsBefore = watcher.Showings();
        interruption.Away();
        if (watcher.Showings() > helpsBefore) {
            EXPECT_EQ(dragWhileShown, 0) << "the drop comes as the help window opens";
            EXPECT_EQ(cursorWhileShown, crDefault);
        }

        // A drop at the last position: table, hover, cursor, readout and a
        // picture redrawn at full precision.
        EXPECT_EQ(Plot().DragIndex, 0);
        EXPECT_EQ(LiveVertices(Plot()), dropped);
        EXPECT_EQ(Plot().HoverIndex, 4);
        EXPECT_EQ(Screen::Cursor(), crHandPoint);
        EXPECT_EQ(Readout(), QStringLiteral("[4] (300,140)"));
        EXPECT_TRUE(Picture() == RenderedPlot(dropped, MethodLagrange, 1));
        interruption.Back();

        // Nothing the user did not drag moves afterwards.
        QTest::mouseClick(Window(), Qt::RightButton, {}, QPoint(160, 40));
        EXPECT_EQ(LiveVertices(Plot()), dropped);
        QTest::mouseMove(Window(), QPoint(200, 250));
        QTest::mouseClick(Window(), Qt::LeftButton, {}, QPoint(200, 250));
        EXPECT_EQ(LiveVertices(Plot()),
                  (std::vector<Vertex>{
                      {30, 189}, {133, 80}, {200, 250}, {264, 190}, {300, 140}, {380, 200}}));
        EXPECT_EQ(Plot().DragIndex, 0);
        ExpectTheReadoutFollowsThePointer({5, 5});
        whileHelpShown = [] {};
    }
    EXPECT_EQ(watcher.Showings(), 2);
}

} // namespace
} // namespace kurvano::testing
