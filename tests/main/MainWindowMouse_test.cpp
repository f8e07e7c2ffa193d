// Mouse editing on the plot: adding, grabbing, dragging, dropping and
// removing vertices, the hover readout and the cursor, driven by mouse events
// sent to the plot.
#include "MouseTestSupport.h"

#include <QScreen>
#include <string>

namespace kurvano::testing {
namespace {

// ---- Adding -------------------------------------------------------------

TEST_F(MouseTest, ALeftPressAddsOnlyInsideTheAddAreaAndOffTakenColumns) {
    struct Case {
        std::int32_t x, y;
        bool added;
    };
    // Vertices at x = 150 and 250 (y = 150): their columns are 142 ... 158
    // and 242 ... 258.
    const std::vector<Case> cases =
        {
            {11, 100, false},  {12, 100, true},   {399, 100, true},  {400, 100, false},
            {100, 10, false},  {100, 11, true},   {100, 280, false}, {100, 279, true},
            {141, 50, true},   {142, 50, false},  {158, 50, false},  {159, 50, true},
            {150, 138, false}, // 12 pixels above a vertex, in its column
            {-5, 100, false},  {405, 300, false},
        };
    for (const Case& c : cases) {
        const std::string where = std::to_string(c.x) + "," + std::to_string(c.y);
        UseVertices({{150, 150}, {250, 150}});
        Hover({double(c.x), double(c.y)});
        const Qt::CursorShape hovering = CursorOverPlot();
        const QImage before = Picture();

        LeftPress({double(c.x), double(c.y)});
        if (c.added) {
            EXPECT_EQ(Plot().VertexCount, 3) << where;
            EXPECT_EQ(Ui().SpinEdit1->Value(), 3) << where;
            ASSERT_NE(Plot().DragIndex, 0) << where;
            EXPECT_EQ(Plot().Entry(Plot().DragIndex), (Vertex{c.x, c.y})) << where;
            EXPECT_EQ(Screen::Cursor(), crSizeAll) << where;
            EXPECT_EQ(CursorOverPlot(), Qt::SizeAllCursor) << where;
            EXPECT_EQ(Plot().SampleStep, 1) << where;
            EXPECT_TRUE(Picture() == RenderedPlot(LiveVertices(Plot()), MethodLagrange, 1))
                << where;
            EXPECT_EQ(hovering, Qt::CrossCursor) << "free field shows the cross hair " << where;
        } else {
            EXPECT_EQ(Plot().VertexCount, 2) << where;
            EXPECT_EQ(Ui().SpinEdit1->Value(), 2) << where;
            EXPECT_EQ(Plot().DragIndex, 0) << where;
            EXPECT_TRUE(Picture() == before) << where;
            EXPECT_EQ(CursorOverPlot(), hovering) << "the press leaves the cursor " << where;
        }
        LeftRelease({double(c.x), double(c.y)});
        EXPECT_EQ(Plot().DragIndex, 0) << where;
    }
}

TEST_F(MouseTest, WithTenVerticesALeftPressOnFreeFieldAddsNothing) {
    UseVertices({{30, 100},
                 {60, 100},
                 {90, 100},
                 {120, 100},
                 {150, 100},
                 {180, 100},
                 {210, 100},
                 {240, 100},
                 {270, 100},
                 {300, 100}});
    Hover({350, 200});
    EXPECT_EQ(Screen::Cursor(), crDefault);
    EXPECT_EQ(CursorOverPlot(), Qt::CrossCursor) << "the cross hair, though nothing can be added";
    const QImage before = Picture();
    LeftPress({350, 200});
    EXPECT_EQ(Plot().VertexCount, 10);
    EXPECT_EQ(Plot().DragIndex, 0);
    EXPECT_TRUE(Picture() == before);
    LeftDragTo({360, 210});
    EXPECT_EQ(Plot().VertexCount, 10);
    EXPECT_EQ(Plot().Entry(10), (Vertex{300, 100}));
}

TEST_F(MouseTest, AnAddedVertexIsDraggedAtItsSortedPlace) {
    UseVertices({{100, 150}, {200, 150}});
    LeftPress({150, 100});
    ASSERT_EQ(Plot().VertexCount, 3);
    EXPECT_EQ(LiveVertices(Plot()), (std::vector<Vertex>{{100, 150}, {150, 100}, {200, 150}}));
    EXPECT_EQ(Plot().DragIndex, 2);

    // On towards x = 300: held 9 pixels left of its right neighbour.
    LeftDragTo({250, 120});
    LeftDragTo({300, 100});
    EXPECT_EQ(Plot().Entry(2), (Vertex{191, 100}));
    EXPECT_EQ(Plot().SampleStep, 10) << "a drag samples at the Precision step";
    EXPECT_TRUE(Picture() == RenderedPlot(LiveVertices(Plot()), MethodLagrange, 10));

    LeftRelease({300, 100});
    EXPECT_EQ(Plot().Entry(2), (Vertex{191, 100}));
    EXPECT_EQ(Plot().DragIndex, 0);
    EXPECT_EQ(Plot().SampleStep, 1);
}

// ---- Dragging and dropping ------------------------------------------------

TEST_F(MouseTest, ADragIsHeldInsideTheFieldAndAReleaseOutsideShowsTheArrow) {
    struct Case {
        Vertex grab;
        QPointF to;
        Vertex stored;
    };
    const std::vector<Case> cases = {
        {{100, 150}, {-50, 150}, {10, 150}},  // first vertex, left edge
        {{300, 150}, {500, 150}, {400, 150}}, // last vertex, right edge
        {{200, 150}, {200, -20}, {200, 10}},  // top
        {{200, 150}, {200, 400}, {200, 280}}, // bottom
        {{200, 150}, {50, -20}, {109, 10}},   // left neighbour and top
        {{100, 150}, {-3e9, 3e9}, {10, 280}}, // beyond the 32-bit range
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.stored.X) + "," + std::to_string(c.stored.Y);
        UseVertices({{100, 150}, {200, 150}, {300, 150}});
        LeftPress({double(c.grab.X), double(c.grab.Y)});
        LeftDragTo(c.to);
        const std::uint8_t k = Plot().DragIndex;
        ASSERT_NE(k, 0) << what;
        EXPECT_EQ(Plot().Entry(k), c.stored) << what;
        EXPECT_EQ(Screen::Cursor(), crSizeAll) << "a drag keeps the move cursor " << what;

        LeftRelease(c.to);
        EXPECT_EQ(Plot().Entry(k), c.stored) << what;
        EXPECT_EQ(Plot().DragIndex, 0) << what;
        EXPECT_EQ(Plot().HoverIndex, k) << what;
        EXPECT_EQ(Screen::Cursor(), crArrow) << what;
        EXPECT_EQ(CursorOverPlot(), Qt::ArrowCursor) << what;
        EXPECT_TRUE(Picture() == RenderedPlot(LiveVertices(Plot()), MethodLagrange, 1)) << what;
    }
}

TEST_F(MouseTest, AReleaseInsideShowsTheHandEvenWhereTheClampStoppedTheVertex) {
    UseVertices({{100, 150}, {200, 150}, {300, 150}});
    LeftPress({200, 150});
    LeftDragTo({380, 60});
    LeftRelease({380, 60});
    EXPECT_EQ(Plot().Entry(2), (Vertex{291, 60}));
    EXPECT_EQ(Plot().HoverIndex, 2) << "the dropped vertex";
    EXPECT_EQ(Screen::Cursor(), crHandPoint);
    EXPECT_EQ(CursorOverPlot(), Qt::PointingHandCursor);
    EXPECT_EQ(Readout(), QStringLiteral("[2] (291,60)"));
}

TEST_F(MouseTest, APressAndAReleaseWithoutAMoveStoreThePointerNotTheGrabOffset) {
    UseVertices({{100, 150}, {200, 150}, {300, 150}});
    Hover({205, 150});
    ASSERT_EQ(Readout(), QStringLiteral("[2] (200,150)"));
    QCoreApplication::processEvents();
    const QImage before = Picture();
    PaintCounter paints;

    LeftPress({205, 150});
    QCoreApplication::processEvents();
    EXPECT_EQ(Plot().DragIndex, 2);
    EXPECT_EQ(Plot().Entry(2), (Vertex{200, 150})) << "a grab moves nothing";
    EXPECT_EQ(paints.Of(Ui().Image1), 0) << "the press draws nothing";
    EXPECT_TRUE(Picture() == before);

    // The last sampling was a drag's, so that the release's step shows.
    Ui().SpinEdit2->SetValue(7);
    Form1().Redraw(DragStep);
    ASSERT_EQ(Plot().SampleStep, 7);
    LeftRelease({205, 150});
    EXPECT_EQ(Plot().Entry(2), (Vertex{205, 150}));
    EXPECT_EQ(Plot().SampleStep, 1) << "the release redraws at full precision";
    EXPECT_TRUE(Picture() == RenderedPlot(LiveVertices(Plot()), MethodLagrange, 1));
    EXPECT_EQ(Readout(), QStringLiteral("[2] (205,150)"));
}

TEST_F(MouseTest, AReleaseWithoutADragChangesNothing) {
    UseVertices({{100, 150}, {200, 150}});
    Hover({200, 150});
    const QImage before = Picture();
    const QString readout = Readout();
    LeftRelease({300, 200});
    Send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {-10, -10});
    EXPECT_TRUE(Picture() == before);
    EXPECT_EQ(Readout(), readout);
    EXPECT_EQ(Screen::Cursor(), crHandPoint) << "no cursor change";
    EXPECT_EQ(Plot().HoverIndex, 2);
}

TEST_F(MouseTest, EveryDragMoveRedrawsThePlotAndNothingElse) {
    UseVertices({{100, 150}, {200, 150}, {300, 150}});
    Hover({200, 150});
    LeftPress({200, 150});
    QCoreApplication::processEvents();
    PaintCounter paints;
    for (int y = 151; y <= 160; ++y) {
        LeftDragTo({200, double(y)});
        EXPECT_EQ(Plot().Entry(2), (Vertex{200, y}));
        EXPECT_TRUE(Picture() == RenderedPlot(LiveVertices(Plot()), MethodLagrange, 10)) << y;
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(paints.Of(Ui().Image1), 10) << "one repaint per move";
    for (const auto& [widget, count] : paints.All()) {
        const bool onThePlot = widget == Ui().Image1 || widget == Ui().Label3;
        EXPECT_TRUE(onThePlot) << widget->metaObject()->className() << " repainted " << count;
    }
}

// A drag step repaints only what changed: what the screen shows of the plot
// (and of the readout over it and below it) must be what a full repaint
// shows, after every step.
TEST_F(MouseTest, TheScreenShowsWhatAFullRepaintShowsAfterEveryDragStep) {
    UseVertices({{40, 150}, {120, 100}, {200, 150}, {280, 200}, {360, 150}});
    QCoreApplication::processEvents();
    QScreen* screen = Form1().screen();
    // The plot and the rows below it that a readout at its bottom reaches.
    const QRect plotAndBelow(0, 0, PlotWidth, PlotHeight + ReadoutHeight);
    const auto expectTheScreenIsCurrent = [&](const char* what, int step) {
        const QImage onScreen = screen->grabWindow(Form1().winId())
                                    .toImage()
                                    .convertToFormat(QImage::Format_RGB32)
                                    .copy(plotAndBelow);
        const QImage drawn =
            Form1().grab().toImage().convertToFormat(QImage::Format_RGB32).copy(plotAndBelow);
        ASSERT_EQ(onScreen, drawn) << what << " step " << step;
    };
    // Up and down, to the bottom edge (the readout below the plot) and the
    // right edge (the readout flips left), in jumps and in single pixels.
    const QPointF path[] = {{200, 150}, {200, 40}, {201, 41},  {210, 289}, {260, 285}, {405, 289},
                            {409, 0},   {300, 0},  {300, 140}, {301, 140}, {150, 280}, {200, 150}};
    Hover(path[0]);
    LeftPress(path[0]);
    QCoreApplication::processEvents();
    for (int precision : {10, 1}) {
        Ui().SpinEdit2->SetValue(precision);
        for (std::size_t k = 1; k < std::size(path); ++k) {
            LeftDragTo(path[k]);
            QCoreApplication::processEvents();
            expectTheScreenIsCurrent("drag", static_cast<int>(k));
        }
    }
    LeftRelease(path[0]);
    QCoreApplication::processEvents();
    expectTheScreenIsCurrent("drop", 0);
    Hover({5, 5});
    QCoreApplication::processEvents();
    expectTheScreenIsCurrent("hover off", 0);
}

TEST_F(MouseTest, TheReadoutFollowsTheDragOnlyWhileShowPosIsTicked) {
    UseVertices({{100, 150}, {200, 150}, {300, 150}});
    Hover({200, 150});
    LeftPress({200, 150});
    LeftDragTo({220, 160});
    EXPECT_EQ(Readout(), QStringLiteral("[2] (220,160)"));
    LeftRelease({220, 160});

    Ui().CheckBox1->setChecked(false);
    Hover({300, 150});
    EXPECT_EQ(Readout(), QStringLiteral("[3] (300,150)")) << "hovering still shows it";
    LeftPress({300, 150});
    EXPECT_EQ(Readout(), QStringLiteral("[3] (300,150)")) << "the press draws nothing";
    LeftDragTo({310, 170});
    EXPECT_TRUE(Readout().isEmpty()) << "hidden during the drag";
    EXPECT_EQ(Plot().ShownHoverIndex, ForceReadoutRewrite);
    LeftDragTo({320, 180});
    EXPECT_TRUE(Readout().isEmpty());
    LeftRelease({320, 180});
    EXPECT_EQ(Readout(), QStringLiteral("[3] (320,180)")) << "the dropped vertex";
}

// ---- Removing -------------------------------------------------------------

TEST_F(MouseTest, ARightPressOnTheOnlyVertexOrOffAnyVertexDoesNothing) {
    UseVertices({{200, 150}});
    Hover({200, 150});
    const QImage before = Picture();
    RightPress({200, 150});
    RightPress({260, 150});
    Send(QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, {200, 150});
    EXPECT_EQ(Plot().VertexCount, 1);
    EXPECT_EQ(Plot().DragIndex, 0);
    EXPECT_EQ(Ui().SpinEdit1->Value(), 1);
    EXPECT_EQ(Readout(), QStringLiteral("[1] (200,150)"));
    EXPECT_TRUE(Picture() == before);
}

TEST_F(MouseTest, ARightPressOnAVertexRemovesIt) {
    UseVertices({{50, 100}, {120, 200}, {190, 100}, {260, 200}, {330, 100}});
    Hover({121, 198});
    ASSERT_EQ(Readout(), QStringLiteral("[2] (120,200)"));
    RightPress({121, 198});
    EXPECT_EQ(Plot().VertexCount, 4);
    EXPECT_EQ(Ui().SpinEdit1->Value(), 4);
    EXPECT_EQ(LiveVertices(Plot()),
              (std::vector<Vertex>{{50, 100}, {190, 100}, {260, 200}, {330, 100}}));
    EXPECT_EQ(Plot().HoverIndex, 0);
    EXPECT_TRUE(Readout().isEmpty());
    EXPECT_EQ(Screen::Cursor(), crHandPoint) << "left as it was until the next move";
    EXPECT_TRUE(Picture() == RenderedPlot(LiveVertices(Plot()), MethodLagrange, 1));
    Hover({122, 198});
    EXPECT_EQ(Screen::Cursor(), crDefault);

    RightPress({330, 100}); // the last entry
    EXPECT_EQ(LiveVertices(Plot()), (std::vector<Vertex>{{50, 100}, {190, 100}, {260, 200}}));
    EXPECT_EQ(Ui().SpinEdit1->Value(), 3);
}

// A press with both buttons down over a vertex grabs it and then removes it,
// which ends the drag, so that no move addresses the removed entry; a
// removal below the dragged entry moves the drag down with its vertex.
TEST_F(MouseTest, BothButtonsOverAVertexRemoveItAndEndTheDrag) {
    UseVertices({{100, 150}, {200, 150}, {300, 150}});
    LeftPress({300, 150});
    LeftDragTo({310, 140});
    ASSERT_EQ(Plot().DragIndex, 3);
    // The right button goes down over the dragged vertex, then over another.
    RightPress({310, 140}, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(LiveVertices(Plot()), (std::vector<Vertex>{{100, 150}, {200, 150}}));
    EXPECT_EQ(Plot().DragIndex, 0);
    LeftDragTo({50, 50});
    EXPECT_EQ(LiveVertices(Plot()), (std::vector<Vertex>{{100, 150}, {200, 150}}));
    EXPECT_EQ(Plot().DragIndex, 0);

    UseVertices({{100, 150}, {200, 150}, {300, 150}});
    LeftPress({300, 150});
    RightPress({100, 150}, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(LiveVertices(Plot()), (std::vector<Vertex>{{200, 150}, {300, 150}}));
    EXPECT_EQ(Plot().DragIndex, 0) << "the press grabbed the vertex it removed";

    // With a single vertex nothing is removed and the drag goes on.
    UseVertices({{200, 150}});
    LeftPress({200, 150});
    RightPress({200, 150}, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(Plot().VertexCount, 1);
    LeftDragTo({250, 100});
    EXPECT_EQ(Plot().Entry(1), (Vertex{250, 100}));
}

TEST_F(MouseTest, ADragWhoseReleaseWasLostFollowsItsVertexDownOrEnds) {
    UseVertices({{100, 150}, {200, 150}, {300, 150}});
    LeftPress({300, 150});
    Hover({250, 250}); // the left button came up elsewhere: the drag goes on
    ASSERT_EQ(Plot().DragIndex, 3);
    RightPress({100, 150});
    EXPECT_EQ(Plot().DragIndex, 2) << "follows its vertex";
    LeftDragTo({320, 120});
    EXPECT_EQ(LiveVertices(Plot()), (std::vector<Vertex>{{200, 150}, {320, 120}}));

    RightPress({320, 120});
    EXPECT_EQ(Plot().DragIndex, 0) << "its vertex is gone";
    EXPECT_EQ(LiveVertices(Plot()), (std::vector<Vertex>{{200, 150}}));
    LeftDragTo({50, 50});
    LeftRelease({50, 50});
    EXPECT_EQ(LiveVertices(Plot()), (std::vector<Vertex>{{200, 150}}));
}

// ---- Hovering -------------------------------------------------------------

TEST_F(MouseTest, HoverShowsTheVertexUnderThePointerAndTheCursorForAPress) {
    UseVertices({{100, 150}, {200, 150}, {395, 100}});
    struct Step {
        QPointF at;
        const char* readout;
        TCursor cursor;
        Qt::CursorShape shape;
    };
    const std::vector<Step> steps = {
        {{108, 158}, "[1] (100,150)", crHandPoint, Qt::PointingHandCursor},
        {{250, 50}, "", crDefault, Qt::CrossCursor}, // free field
        {{192, 142}, "[2] (200,150)", crHandPoint, Qt::PointingHandCursor},
        {{200, 200}, "", crArrow, Qt::ArrowCursor},   // its column
        {{409, 289}, "", crDefault, Qt::CrossCursor}, // last pixel, free
        {{394, 100}, "[3] (395,100)", crHandPoint, Qt::PointingHandCursor},
        {{410, 100}, "", crArrow, Qt::ArrowCursor}, // right of the plot
        {{300, 290}, "", crArrow, Qt::ArrowCursor}, // below it
        {{-1, 100}, "", crArrow, Qt::ArrowCursor},
        {{300, -1}, "", crArrow, Qt::ArrowCursor},
    };
    for (const Step& s : steps) {
        Hover(s.at);
        EXPECT_EQ(Readout(), QString::fromLatin1(s.readout)) << s.at.x() << "," << s.at.y();
        EXPECT_EQ(Screen::Cursor(), s.cursor) << s.at.x() << "," << s.at.y();
        EXPECT_EQ(CursorOverPlot(), s.shape) << s.at.x() << "," << s.at.y();
    }
    // Near the right edge the readout stands left of its vertex.
    Hover({395, 100});
    const int width = Form1().Readout().TextWidth("[3] (395,100)");
    EXPECT_EQ(Ui().Label3->geometry(), QRect(385 - width, 93, width, ReadoutHeight));
}

TEST_F(MouseTest, HoverRewritesTheReadoutOnlyWhenTheVertexUnderThePointerChanges) {
    UseVertices({{100, 150}, {200, 150}});
    Hover({100, 150});
    Form1().Readout().SetText("marker");
    Hover({104, 146}); // same vertex
    EXPECT_EQ(Readout(), QStringLiteral("marker"));
    Hover({150, 50});
    EXPECT_TRUE(Readout().isEmpty());
    Form1().Readout().SetText("marker");
    Hover({160, 60}); // free field again
    EXPECT_EQ(Readout(), QStringLiteral("marker"));
    // "Show Pos." clicked: the next move rewrites it.
    Ui().CheckBox1->setChecked(false);
    Hover({161, 60});
    EXPECT_TRUE(Readout().isEmpty());
}

TEST_F(MouseTest, AfterAnAddADropAndARemovalTheReadoutTellsTheTruth) {
    // The add: labelled at its release, gone once the pointer leaves it.
    UseVertices({{100, 150}, {300, 150}});
    Hover({200, 250});
    LeftPress({200, 250});
    LeftRelease({200, 250});
    ASSERT_EQ(Readout(), QStringLiteral("[2] (200,250)"));
    ExpectTheReadoutFollowsThePointer({5, 5});

    // The drop of a vertex hovered before its grab.
    Hover({100, 150});
    LeftPress({100, 150});
    LeftDragTo({60, 90});
    LeftRelease({60, 90});
    ASSERT_EQ(Readout(), QStringLiteral("[1] (60,90)"));
    ExpectTheReadoutFollowsThePointer({5, 5});

    // The removal: the pointer is on vertex 2 and on the one just right of
    // it, which takes number 2; a move on it labels it.
    UseVertices({{100, 150}, {200, 150}, {209, 150}, {300, 150}});
    Hover({204, 150});
    ASSERT_EQ(Readout(), QStringLiteral("[2] (200,150)"));
    RightPress({204, 150});
    EXPECT_TRUE(Readout().isEmpty());
    Hover({205, 150});
    EXPECT_EQ(Readout(), QStringLiteral("[2] (209,150)"));
    ExpectTheReadoutFollowsThePointer({5, 5});

    // A new set under a pointer that named vertex 1 of the old one.
    UseVertices({{100, 150}, {300, 150}});
    Hover({100, 150});
    Ui().SpinEdit1->SetValue(1);
    Form1().Button1Click();
    const Vertex only = Plot().Entry(1);
    Hover(QPointF(only.X, only.Y));
    EXPECT_EQ(Readout(), QString::fromLatin1(ReadoutText(1, only).View()));
}

} // namespace
} // namespace kurvano::testing
