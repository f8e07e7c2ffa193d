// The renderer's calls on the canvas and the readout label, in order.

#include "RecordingCanvas.h"
#include "TestPolyline.h"
#include "render/PlotRenderer.h"
#include "support/TestVertices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>

namespace kurvano {
namespace {

using testing::PolylineOf;
using testing::StateWith;

using testing::CallLog;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::RecordingCanvas;
using testing::RecordingLabel;

// The order matters because each step paints over the one before: the fill would erase anything
// drawn earlier, and the markers must end up on top of the grid and signature. The log is compared
// whole, so an extra or repeated call fails too.
TEST(RysujPole, DrawsFieldGridSignatureReadoutAndMarkersInThatOrder) {
    // Unsorted on purpose: markers follow the table order.
    PlotState state = StateWith({{300, 100}, {100, 50}, {20, 265}});
    // Canvas and label write to one log, which makes the order between their calls visible.
    CallLog log;
    RecordingCanvas canvas(log);
    RecordingLabel label(log);

    RysujPole(canvas, label, state, true);

    CallLog expected = {"brush black solid", "fill 0,0,410,290", "pen gray"};
    // The logged end coordinates are 280 and 400, one past the last pixel painted, since a line
    // leaves out its end.
    for (int x : {10, 40, 70, 100, 130, 160, 190, 220, 250, 280, 310, 340, 370, 400}) {
        expected.push_back("move " + std::to_string(x) + ",10");
        expected.push_back("line " + std::to_string(x) + ",280");
    }
    for (int y : {10, 40, 70, 100, 130, 160, 190, 220, 250, 280}) {
        expected.push_back("move 10," + std::to_string(y));
        expected.push_back("line 400," + std::to_string(y));
    }
    // Each ellipse is the vertex plus and minus 4, so (300, 100) gives 296,96,304,104. The label
    // text is empty because no vertex is hovered.
    for (const char* call :
         {"font white", "text 15,260 KVX", "label text ", "pen yellow", "ellipse 296,96,304,104",
          "ellipse 96,46,104,54", "ellipse 16,261,24,269"})
        expected.push_back(call);
    EXPECT_THAT(log, ElementsAreArray(expected));
}

// The pen turns yellow before the table is walked, so with no vertices that call is the last one.
TEST(RysujPole, NoMarkersWithoutVertices) {
    PlotState state;
    CallLog log;
    RecordingCanvas canvas(log);
    RecordingLabel label(log);
    RysujPole(canvas, label, state, true);
    EXPECT_EQ(log.back(), "pen yellow");
}

// All four combinations of the flag and a drag are tried. Hiding the readout empties the text and
// sets ShownHoverIndex to ForceReadoutRewrite; otherwise RysujPole writes the text and leaves
// ShownHoverIndex alone.
TEST(RysujPole, ReadoutIsHiddenOnlyDuringADragWithShowPosCleared) {
    struct Case {
        bool showPos;
        std::uint8_t dragIndex;
        const char* text;
        std::uint8_t shownHoverIndex;
    };
    const Case cases[] = {
        {true, 0, "[2] (130,95)", 7},
        {true, 2, "[2] (130,95)", 7},
        {false, 0, "[2] (130,95)", 7},
        {false, 2, "", ForceReadoutRewrite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "showPos " << c.showPos << " drag " << +c.dragIndex);
        PlotState state = StateWith({{30, 189}, {130, 95}});
        state.HoverIndex = 2;
        // Differs from HoverIndex on purpose, so that an unwanted update to 2 would show.
        state.ShownHoverIndex = 7;
        state.DragIndex = c.dragIndex;
        CallLog log;
        RecordingCanvas canvas(log);
        RecordingLabel label(log);

        RysujPole(canvas, label, state, c.showPos);

        EXPECT_EQ(label.Text, c.text);
        EXPECT_EQ(state.ShownHoverIndex, c.shownHoverIndex);
        if (c.text[0] == '\0') {
            EXPECT_EQ(label.Left, -1) << "a hidden readout keeps its place";
            EXPECT_EQ(label.Top, -1);
        }
    }
}

// The readout normally goes at X + 10, Y - 7. If its right edge would pass 410 it moves to the
// left side, at X - 10 - width: for x = 323, 333 + 78 = 411 is too far, so left becomes 235.
TEST(WriteVec, PlacesTheReadoutBesideTheVertex) {
    struct Case {
        std::uint8_t index;
        Vertex vertex;
        const char* text;
        std::int32_t left;
        std::int32_t top;
    };
    // The fake label is 6 pixels per character: "[1] (322,100)" is 78 wide.
    const Case cases[] = {
        {3, {130, 95}, "[3] (130,95)", 140, 88},
        {1, {395, 100}, "[1] (395,100)", 385 - 78, 93},
        {1, {322, 100}, "[1] (322,100)", 332, 93}, // 322 + 10 + 78 = 410 stays right
        {1, {323, 100}, "[1] (323,100)", 323 - 10 - 78, 93},
        {10, {10, 10}, "[10] (10,10)", 20, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PlotState state;
        // The count is raised so that indices up to 10 lie within the table; only the entry under
        // test is given a vertex.
        state.VertexCount = MaxVertices;
        state.Entry(c.index) = c.vertex;
        state.HoverIndex = c.index;
        CallLog log;
        RecordingLabel label(log);

        // The side is chosen before the label receives its text, so the width has to come from the
        // new string and not from what the label currently shows.
        WriteVec(label, state);

        // The text comes last, so that the label takes its size at its new place.
        EXPECT_THAT(log, ElementsAre("label top " + std::to_string(c.top),
                                     "label left " + std::to_string(c.left),
                                     std::string("label text ") + c.text));
    }
}

// The table holds one vertex, so 0 lies below the valid indices and 11 and 255 above them. The
// exact log proves that neither top nor left is touched.
TEST(WriteVec, NoVertexEmptiesTheTextAndKeepsThePlace) {
    for (std::uint8_t index : {std::uint8_t{0}, std::uint8_t{11}, std::uint8_t{255}}) {
        SCOPED_TRACE(+index);
        PlotState state = StateWith({{130, 95}});
        state.HoverIndex = index;
        CallLog log;
        RecordingLabel label(log);
        WriteVec(label, state);
        EXPECT_THAT(log, ElementsAre("label text "));
    }
}

// The last case is the longest text, 31 characters, with the largest 8-bit index. It also covers
// Min, whose magnitude does not fit in a signed 32-bit integer, so simply negating it would
// overflow.
TEST(ReadoutText, PlainDecimalsWithoutBlanksAfterTheComma) {
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    struct Case {
        int index;
        Vertex vertex;
        const char* text;
    };
    const Case cases[] = {
        {3, {130, 95}, "[3] (130,95)"},
        {10, {-5, 0}, "[10] (-5,0)"},
        {255, {Min, Min}, "[255] (-2147483648,-2147483648)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadoutText(c.index, c.vertex).View(), c.text);
}

// From the third point on, an x of 0 ends the curve, whatever its y: (0, 9) stops the second case
// and (40, 1) is never reached. An empty polyline still gives a move and a line at 0,0, which
// light no pixel because a line of zero length is empty.
TEST(DrawCurve, DrawsUpToTheEndMarkInTheMethodsColour) {
    struct Case {
        InterpolationMethod method;
        CurvePolyline polyline;
        CallLog calls;
    };
    const Case cases[] = {
        {MethodLagrange,
         PolylineOf({{10, 5}, {20, 6}, {30, 7}}),
         {"pen aqua", "move 10,5", "line 20,6", "line 30,7"}},
        {MethodNeville,
         PolylineOf({{10, 5}, {20, 6}, {30, 7}, {0, 9}, {40, 1}}),
         {"pen lime", "move 10,5", "line 20,6", "line 30,7"}},
        // Point 2 is drawn to whatever its x.
        {MethodLagrange,
         PolylineOf({{10, 5}, {0, 0}, {30, 7}}),
         {"pen aqua", "move 10,5", "line 0,0", "line 30,7"}},
        {MethodLagrange, PolylineOf({}), {"pen aqua", "move 0,0", "line 0,0"}},
    };
    for (const Case& c : cases) {
        CallLog log;
        RecordingCanvas canvas(log);
        DrawCurve(canvas, c.polyline, c.method);
        EXPECT_THAT(log, ElementsAreArray(c.calls));
    }
}

TEST(DrawCurve, AFullPolylineWithoutEndMarkStopsAtItsLastPoint) {
    CurvePolyline polyline;
    // x runs from 1 to 400, so no point can be taken for the end mark and only the array's size
    // can stop the loop.
    for (std::size_t k = 0; k < polyline.Points.size(); ++k)
        polyline.Points[k] = {static_cast<std::int32_t>(k + 1), 100};
    CallLog log;
    RecordingCanvas canvas(log);
    DrawCurve(canvas, polyline, MethodLagrange);
    // The pen and the move, then one line for each of the 399 points after the first.
    ASSERT_EQ(log.size(), 2u + 399u);
    EXPECT_EQ(log.back(), "line 400,100");
}

} // namespace
} // namespace kurvano
