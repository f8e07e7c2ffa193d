// What mouse editing expects of the platform: the pointer captured by a left
// press on the plot (moves and the release reach it outside the plot and the
// window, in plot coordinates), the button state at each event, a double
// click taken as a press, and every pointer move delivered.
#include "MouseTestSupport.h"

#include <QTest>
#include <QWindow>

namespace kurvano::testing {
namespace {

// Events go in through the window, as the window system hands them over, so
// that the toolkit picks the receiver; positions are window coordinates,
// which are plot coordinates since the plot sits at the client origin.
class WindowMouseTest : public MouseTest {
protected:
    QWindow* Window() { return Form1().windowHandle(); }
};

TEST_F(WindowMouseTest, ALeftPressCapturesThePointerUntilTheRelease) {
    UseVertices({{100, 150}, {200, 150}, {300, 150}});
    std::vector<PlotMouse> moves;
    QObject::connect(Form1().Image1, &PlotWidget::MouseMove,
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
    QObject::connect(Form1().Image1, &PlotWidget::MouseDown,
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

} // namespace
} // namespace kurvano::testing
