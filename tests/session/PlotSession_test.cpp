// The plot session without any toolkit: gestures, hover, keys, controls,
// undo and messages driven as a front end would, against the renderer's own
// pixel picture and a readout that keeps its text.

#include "render/PixelPicture.h"
#include "session/PlotSession.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace kurvano {
namespace {

// PointerButtons lists the left button first and the right button second; None is the state of a
// hover, where the pointer moves with nothing pressed.
constexpr PointerButtons Left{true, false};
constexpr PointerButtons Right{false, true};
constexpr PointerButtons None{};

// Stands in for the on-screen label. It counts its writes besides keeping the text, because
// writing an equal text again would not show in Text alone.
class TextReadout final : public ReadoutLabel {
public:
    // The view is copied into an own string, as the characters behind it need not live beyond the
    // call.
    void SetText(std::string_view text) override {
        Text = std::string(text);
        ++Writes;
    }
    // The horizontal place is dropped, since no test here checks it.
    void SetLeft(std::int32_t) override {}
    void SetTop(std::int32_t top) override { Top = top; }
    // Six units a character give a width that depends on no font: "[1] (100,100)" has 13
    // characters and measures 78.
    std::int32_t TextWidth(std::string_view text) const override {
        return static_cast<std::int32_t>(text.size()) * 6;
    }
    std::string Text;
    // A value below zero means that no top was set yet; a test that demands a top of at least 0
    // thereby also demands that SetTop was called.
    std::int32_t Top = -1;
    int Writes = 0;
};

// A clock that stands at 10:20:30. Two of these differ only in their milliseconds, which is enough
// to tell whether a result depends on the time.
class FixedClock final : public TimeOfDayClock {
public:
    explicit FixedClock(int ms) : ms_(ms) {}
    TimeOfDay NowUtc() const override { return {10, 20, 30, ms_}; }

private:
    int ms_;
};

// Records what the session reports. Lists keep order and number of the reports, plain fields keep
// the last value, and the counters only tell that something was reported.
class Heard final : public SessionListener {
public:
    void PictureChanged() override { ++Pictures; }
    void PointsChanged(int points) override { Points.push_back(points); }
    void MethodChanged(InterpolationMethod method) override { Methods.push_back(method); }
    void CursorChanged(PlotCursor cursor) override { Cursor = cursor; }
    void SelectionChanged(std::uint8_t selected, bool shown, Vertex at) override {
        Selected = selected;
        MarkShown = shown;
        MarkAt = at;
    }
    void Announce(const Announcement& announcement) override {
        Announcements.push_back(announcement);
    }
    void HistoryChanged() override { ++Histories; }
    // Answers the session's question for the pointer's place from a field that the test sets.
    // Empty means that the front end knows no position, which is the default.
    std::optional<Vertex> PointerNow() const override { return Pointer; }

    int Pictures = 0;
    std::vector<int> Points;
    std::vector<InterpolationMethod> Methods;
    // Optional, so that a test can reset it and then see whether any cursor was reported since.
    std::optional<PlotCursor> Cursor;
    std::uint8_t Selected = 0;
    bool MarkShown = false;
    Vertex MarkAt{0, 0};
    std::vector<Announcement> Announcements;
    int Histories = 0;
    std::optional<Vertex> Pointer;
};

// The fixture wires one session to the recording doubles. GoogleTest builds a new one for each
// test, so settings such as ShowPos or the precision do not leak from test to test, only from case
// to case within one.
class SessionTest : public ::testing::Test {
protected:
    explicit SessionTest(int clockMs = 123) : clock(clockMs) { session.SetListener(&heard); }
    // heard is declared after session and so is destroyed before it. The listener is taken away
    // here, while both still exist, so that the session never holds a pointer to a dead one.
    ~SessionTest() override { session.SetListener(nullptr); }

    // Starts the given set and then forgets the reports of the start, so that a test sees only
    // what its own steps cause. Assigning to heard keeps its address, so it stays the registered
    // listener. Pointer is cleared too, while the readout and its write count are not.
    void StartWith(VertexList vertices) {
        session.Start(vertices);
        heard = Heard{};
    }
    VertexList Vertices() const { return session.CurrentVertices(); }
    const Announcement& LastAnnouncement() const {
        EXPECT_FALSE(heard.Announcements.empty());
        return heard.Announcements.back();
    }

    EngineState engine;
    PixelPicture picture;
    TextReadout readout;
    FixedClock clock;
    // Declared after the four objects it is built from: members are constructed in this order and
    // destroyed in reverse, so the session finds them alive from its first to its last moment.
    PlotSession session{engine, picture, readout, clock};
    Heard heard;
};

// ---- Pointer gestures.

enum class Op { Press, Move, Release, Cancel, LongPress, Leave };

// One input event. The defaults let a row name only what it needs, as {Op::LongPress} does. A {}
// written for Kind replaces the default by the enumerator of value zero, which the rows use for
// the mouse.
struct Step {
    Op What;
    PointerButtons Held = None;
    PointerKind Kind = PointerKind::Mouse;
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

// A starting set, the events and the set they must lead to. Dragging is the state expected after
// the last step, true only where a row ends with its drag still open.
struct GestureCase {
    const char* Name;
    VertexList Start;
    std::vector<Step> Steps;
    VertexList Expected;
    bool Dragging = false;
};

// Turns a step into the session call of a front end. Held and Kind count only for Press and Move,
// and a release uses just its position; the other three take nothing from the step but its Op.
void Apply(PlotSession& session, const Step& step) {
    switch (step.What) {
    case Op::Press:
        session.Press(step.Held, step.Kind, step.X, step.Y);
        break;
    case Op::Move:
        session.Move(step.Held, step.Kind, step.X, step.Y);
        break;
    case Op::Release:
        session.Release(step.X, step.Y);
        break;
    case Op::Cancel:
        session.Cancel();
        break;
    case Op::LongPress:
        session.LongPressElapsed();
        break;
    case Op::Leave:
        session.PointerLeft();
        break;
    }
}

// Already in x order, with gaps wide enough to add between the vertices; many tests compare with
// it directly, so its order matters.
const VertexList Three{{100, 100}, {200, 100}, {300, 100}};
constexpr auto Touch = PointerKind::Touch;
constexpr auto Pen = PointerKind::Pen;

TEST_F(SessionTest, GesturesChangeTheSetAsTheirRulesSay) {
    // The rows fix the limits by number. At 12 pixels a finger grabs, while a mouse and a pen do
    // not; at 10 a pen still does. A grabbed vertex jumps to the pointer and keeps no offset: a
    // press at (100,112) and a move to (120,130) put it at (120,130). A drag to x 298 next to the
    // vertex at 300 ends at 300 - 9 = 291. Expected sets are in x order, so the vertex added at
    // 160 comes second.
    const std::vector<GestureCase> cases{
        {"a left press on free field adds a vertex that follows to its drop",
         Three,
         {{Op::Press, Left, {}, 150, 150},
          {Op::Move, Left, {}, 160, 170},
          {Op::Release, {}, {}, 160, 170}},
         {{100, 100}, {160, 170}, {200, 100}, {300, 100}}},
        {"a right press removes the vertex under the pointer",
         Three,
         {{Op::Press, Right, {}, 203, 97}},
         {{100, 100}, {300, 100}}},
        {"the last vertex stays", {{100, 100}}, {{Op::Press, Right, {}, 100, 100}}, {{100, 100}}},
        {"a mouse press 12 pixels from a vertex adds nothing in its column",
         Three,
         {{Op::Press, Left, {}, 100, 112}, {Op::Release, {}, {}, 100, 112}},
         Three},
        {"a finger 12 pixels away grabs the vertex and drags it",
         Three,
         {{Op::Press, Left, Touch, 100, 112},
          {Op::Move, Left, Touch, 120, 130},
          {Op::Release, {}, {}, 120, 130}},
         {{120, 130}, {200, 100}, {300, 100}}},
        {"a pen reaches 10 pixels",
         Three,
         {{Op::Press, Left, Pen, 100, 110},
          {Op::Move, Left, Pen, 90, 150},
          {Op::Release, {}, {}, 90, 150}},
         {{90, 150}, {200, 100}, {300, 100}}},
        {"a pen does not reach 12 pixels",
         Three,
         {{Op::Press, Left, Pen, 100, 112},
          {Op::Move, Left, Pen, 90, 150},
          {Op::Release, {}, {}, 90, 150}},
         Three},
        {"a finger held on a vertex removes it",
         Three,
         {{Op::Press, Left, Touch, 200, 100}, {Op::LongPress}},
         {{100, 100}, {300, 100}}},
        {"a finger that moved beyond the slop drags instead",
         Three,
         {{Op::Press, Left, Touch, 200, 100},
          {Op::Move, Left, Touch, 200, 107},
          {Op::LongPress},
          {Op::Release, {}, {}, 200, 107}},
         {{100, 100}, {200, 107}, {300, 100}}},
        {"the mouse has no long press",
         Three,
         {{Op::Press, Left, {}, 200, 100}, {Op::LongPress}},
         Three,
         true},
        {"a lost capture drops where the pointer was last seen",
         Three,
         {{Op::Press, Left, {}, 200, 100}, {Op::Move, Left, {}, 230, 160}, {Op::Cancel}},
         {{100, 100}, {230, 160}, {300, 100}}},
        {"a drag is held 9 pixels from its neighbour",
         Three,
         {{Op::Press, Left, {}, 200, 100},
          {Op::Move, Left, {}, 298, 100},
          {Op::Release, {}, {}, 298, 100}},
         {{100, 100}, {291, 100}, {300, 100}}},
    };
    for (const GestureCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case begins with its own set, whatever the one before left behind.
        StartWith(c.Start);
        for (const Step& step : c.Steps)
            Apply(session, step);
        EXPECT_EQ(Vertices(), c.Expected);
        EXPECT_EQ(session.Dragging(), c.Dragging);
        // A row that ends in an open drag is closed here, or the next case would begin in the
        // middle of it. Where the vertex drops does not matter, because StartWith replaces the
        // set.
        if (session.Dragging())
            session.Release(0, 0);
    }
}

TEST_F(SessionTest, TheCursorAndReadoutFollowTheHover) {
    struct Case {
        std::int32_t X, Y;
        PlotCursor Cursor;
        const char* Readout;
    };
    // (306,94) is 6 pixels off the third vertex in both directions and still hits it. (104,250) is
    // far below the first vertex but in its column, where no vertex can be added, so the cursor is
    // the arrow and not the cross. A negative x lies outside the field.
    const Case cases[]{
        {100, 100, PlotCursor::Hand, "[1] (100,100)"},
        {250, 150, PlotCursor::Cross, ""},
        {104, 250, PlotCursor::Arrow, ""},
        {-5, 10, PlotCursor::Arrow, ""},
        {306, 94, PlotCursor::Hand, "[3] (300,100)"},
        {409, 289, PlotCursor::Cross, ""},
    };
    StartWith(Three);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.X << "," << c.Y);
        // No button is held, so this is a hover and not a drag step.
        session.Move(None, PointerKind::Mouse, c.X, c.Y);
        // The cursor is checked twice, as reported to the listener and as answered on request,
        // since the two must agree.
        EXPECT_EQ(heard.Cursor, c.Cursor);
        EXPECT_EQ(session.Cursor(), c.Cursor);
        EXPECT_EQ(readout.Text, c.Readout);
    }
}

TEST_F(SessionTest, TheReadoutIsRewrittenOnlyWhenTheVertexUnderThePointerChanges) {
    StartWith(Three);
    session.Move(None, PointerKind::Mouse, 100, 100);
    // Taken as a baseline after the first hover, because the starts before it may have written to
    // the readout as well.
    const int writes = readout.Writes;
    session.Move(None, PointerKind::Mouse, 102, 97);
    session.Move(None, PointerKind::Mouse, 95, 104);
    EXPECT_EQ(readout.Writes, writes);
    session.Move(None, PointerKind::Mouse, 200, 100);
    // Exactly one write: going straight from one vertex to the next does not empty the text in
    // between.
    EXPECT_EQ(readout.Writes, writes + 1);
    EXPECT_EQ(readout.Text, "[2] (200,100)");
}

TEST_F(SessionTest, ADragShowsTheMoveArrowAndDrawsItsStepsAtThePrecisionStep) {
    StartWith(Three);
    // The press alone brings the move arrow, before the pointer has moved.
    session.Press(Left, PointerKind::Mouse, 200, 100);
    EXPECT_EQ(heard.Cursor, PlotCursor::SizeAll);
    session.Move(Left, PointerKind::Mouse, 210, 120);
    EXPECT_EQ(heard.Cursor, PlotCursor::SizeAll); // no hover cursor during a drag
    // At step 10 the samples lie 10 pixels apart, at full precision 1.
    EXPECT_EQ(engine.Polyline.Points[1].X - engine.Polyline.Points[0].X, 10);
    // The drop draws the curve again at full precision and returns to the hover cursor, which is
    // the hand because the pointer rests on the vertex just dropped.
    session.Release(210, 120);
    EXPECT_EQ(heard.Cursor, PlotCursor::Hand);
    EXPECT_EQ(engine.Polyline.Points[1].X - engine.Polyline.Points[0].X, 1);
}

// ---- The keyboard.

TEST_F(SessionTest, KeysSelectMoveRemoveAndAdd) {
    // Large makes a move key go ten pixels instead of one: 200 becomes 210, while a plain MoveUp
    // takes y from 100 to 99.
    struct Press {
        PlotKey Key;
        bool Large = false;
    };
    struct Case {
        const char* Name;
        std::vector<Press> Keys;
        VertexList Expected;
        std::uint8_t Selected;
    };
    // Ten large steps from x 100 would reach 200, but the neighbour there holds the vertex at 200
    // - 9 = 191. After a removal the selection keeps its number, so 2 now means the vertex at 300.
    // For Add, the curve's columns 10 to 400 have their middle at 205, and the vertex at 200
    // blocks 192 to 208; 209 is 4 away from the middle and 191 is 14, so 209 wins and becomes the
    // third vertex.
    const std::vector<Case> cases{
        {"next, then ten to the right",
         {{PlotKey::SelectNext}, {PlotKey::MoveRight, true}},
         {{100, 100}, {210, 100}, {300, 100}},
         2},
        {"last, then one up",
         {{PlotKey::SelectLast}, {PlotKey::MoveUp}},
         {{100, 100}, {200, 100}, {300, 99}},
         3},
        {"previous stops at the first",
         {{PlotKey::SelectPrevious}, {PlotKey::MoveDown, true}},
         {{100, 110}, {200, 100}, {300, 100}},
         1},
        {"a move is held by the neighbour",
         {{PlotKey::SelectFirst},
          {PlotKey::MoveRight, true},
          {PlotKey::MoveRight, true},
          {PlotKey::MoveRight, true},
          {PlotKey::MoveRight, true},
          {PlotKey::MoveRight, true},
          {PlotKey::MoveRight, true},
          {PlotKey::MoveRight, true},
          {PlotKey::MoveRight, true},
          {PlotKey::MoveRight, true},
          {PlotKey::MoveRight, true}},
         {{191, 100}, {200, 100}, {300, 100}},
         1},
        {"remove takes the selected one",
         {{PlotKey::SelectNext}, {PlotKey::Remove}},
         {{100, 100}, {300, 100}},
         2},
        {"add goes to the free column nearest the middle and is selected",
         {{PlotKey::Add}},
         {{100, 100}, {200, 100}, {209, 145}, {300, 100}},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StartWith(Three);
        session.FocusIn();
        session.Key(PlotKey::SelectFirst, false); // the selection outlives a set
        // Key also returns true where the vertex or the selection is held at its limit, as the
        // rows with a stopped move and a stopped SelectPrevious show.
        for (const Press& key : c.Keys)
            EXPECT_TRUE(session.Key(key.Key, key.Large));
        EXPECT_EQ(Vertices(), c.Expected);
        EXPECT_EQ(session.Selected(), c.Selected);
        EXPECT_EQ(heard.Selected, c.Selected);
        EXPECT_TRUE(heard.MarkShown);
        // Selections count from 1, the list from 0.
        EXPECT_EQ(heard.MarkAt, c.Expected[c.Selected - 1u]);
        EXPECT_EQ(readout.Text, session.VertexName(c.Selected));
        // Gives up the focus so that the next case takes it anew with FocusIn.
        session.FocusOut();
    }
}

TEST_F(SessionTest, TheReadoutNamesTheSelectionOnlyWhileThePlotHasTheFocus) {
    StartWith(Three);
    session.FocusIn();
    // Taking the focus is enough to name the selected vertex, which is the first one in a new
    // session; no key is needed.
    EXPECT_EQ(readout.Text, "[1] (100,100)");
    session.Key(PlotKey::SelectLast, false);
    EXPECT_EQ(readout.Text, "[3] (300,100)");
    session.FocusOut();
    // Losing the focus empties the text and hides the mark, though no pointer or set has changed.
    EXPECT_EQ(readout.Text, "");
    EXPECT_FALSE(heard.MarkShown);
    EXPECT_FALSE(session.HasFocus());
}

TEST_F(SessionTest, KeysThatCannotActSaySo) {
    // With a single vertex, Remove has nothing it may take: the set never becomes empty.
    StartWith({{205, 100}});
    session.FocusIn();
    session.Key(PlotKey::Remove, false);
    EXPECT_EQ(LastAnnouncement().Id, SessionMessage::LastVertexStays);
    EXPECT_EQ(Vertices().size(), 1u);

    VertexList full;
    // Columns 30 apart leave room between them: 35 is 15 away from both 20 and 50, more than the 9
    // that neighbours need. The refusal below therefore comes from the number of vertices and not
    // from a lack of free columns.
    for (std::int32_t x = 20; full.size() < MaxVertices; x += 30)
        full.push_back({x, 50});
    StartWith(full);
    session.FocusIn();
    session.Key(PlotKey::Add, false);
    EXPECT_EQ(LastAnnouncement().Id, SessionMessage::NoRoomForVertex);
    EXPECT_EQ(Vertices(), full);
}

// ---- The controls.

TEST_F(SessionTest, NewtonIsShownAsNevilleAndTheSelectorIsToldFirst) {
    StartWith(Three);
    // The return value is the method really in use, which can differ from the one asked for; a
    // selector must show that one.
    EXPECT_EQ(session.SelectMethod(MethodNewton), MethodNeville);
    EXPECT_EQ(heard.Methods, std::vector<InterpolationMethod>{MethodNeville});
    EXPECT_EQ(session.Controls().Method, MethodNeville);
    heard.Methods.clear();
    EXPECT_EQ(session.SelectMethod(MethodLagrange), MethodLagrange);
    // A method taken as asked is not reported back, since the selector already shows it.
    EXPECT_TRUE(heard.Methods.empty());
    EXPECT_EQ(session.SelectMethod(7), MethodNeville); // out of range: the last, Newton
}

TEST_F(SessionTest, FieldValuesAreTakenWithinTheirRanges) {
    struct Case {
        int Typed;
        int Points;
        int Precision;
    };
    // Points are held within 1 to 10 and the precision within 1 to 20, so 25 gives 10 and 20. Zero
    // and negative values become 1 in both.
    const Case cases[]{{0, 1, 1}, {-3, 1, 1}, {7, 7, 7}, {25, 10, 20}, {99, 10, 20}};
    StartWith(Three);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        session.SetPoints(c.Typed);
        session.SetPrecision(c.Typed);
        EXPECT_EQ(session.Controls().Points, c.Points);
        EXPECT_EQ(session.Controls().Precision, c.Precision);
        // Drawing a new random set proves that the corrected number is the one used, not just the
        // one shown.
        session.DrawVertices();
        EXPECT_EQ(Vertices().size(), static_cast<std::size_t>(c.Points));
    }
}

TEST_F(SessionTest, UncheckingShowPosDuringADragEmptiesTheReadout) {
    StartWith(Three);
    session.Move(None, PointerKind::Mouse, 200, 100); // the pointer comes to the vertex
    session.Press(Left, PointerKind::Mouse, 200, 100);
    session.Move(Left, PointerKind::Mouse, 210, 110);
    EXPECT_EQ(readout.Text, "[2] (210,110)");
    // The text must go at once, without waiting for the next move or the drop.
    session.SetShowPos(false);
    EXPECT_EQ(readout.Text, "");
    // A further drag step must not bring the text back while the option is off.
    session.Move(Left, PointerKind::Mouse, 220, 120);
    EXPECT_EQ(readout.Text, "");
    session.Release(220, 120);
}

// ---- Start-up, whole sets, undo and what is said.

TEST_F(SessionTest, TheStartUpDrawsPointsRandomVerticesOrTheGivenSet) {
    // An empty list asks for a random set with the initial number of points.
    session.Start({});
    EXPECT_EQ(Vertices().size(), static_cast<std::size_t>(controls::PointsInitial));
    EXPECT_EQ(readout.Text, "");
    EXPECT_GT(heard.Pictures, 0);

    // A second session with an engine, picture and readout of its own, as the first has already
    // been started; the two share only the clock.
    EngineState other;
    PixelPicture otherPicture;
    TextReadout otherReadout;
    PlotSession again(other, otherPicture, otherReadout, clock);
    Heard otherHeard;
    again.SetListener(&otherHeard);
    again.Start(Three);
    EXPECT_EQ(again.CurrentVertices(), Three);
    // A given set also sets the Points control, here to the three vertices of the set, and reports
    // it once.
    EXPECT_EQ(otherHeard.Points, std::vector<int>{3});
    // otherHeard is destroyed before again, so it is detached first, as in the fixture's
    // destructor.
    again.SetListener(nullptr);
}

// The start-up picture is nothing to lose, whether random or given; the
// first finished change of the user's is.
TEST_F(SessionTest, TheStartUpSetIsNoUnsavedWorkAndTheUsersChangesAre) {
    struct Case {
        const char* what;
        VertexList start;
        std::function<void(PlotSession&)> change;
    };
    // Each change is one undo step, so a single Undo leads back to the start-up set and to no
    // unsaved work. The right press needs no release, because a removal is finished at the press.
    const std::vector<Case> cases = {
        {"random start-up set, Draw vertex", {}, [](PlotSession& s) { s.DrawVertices(); }},
        {"given set, a vertex added by the keyboard", Three,
         [](PlotSession& s) {
             s.FocusIn();
             s.Key(PlotKey::Add, false);
         }},
        {"given set, a vertex removed by the pointer", Three,
         [](PlotSession& s) {
             s.Press({false, true}, PointerKind::Mouse, 100, 100);
         }},
    };
    for (const Case& c : cases) {
        // A new session for each case: what counts as unsaved is measured from its start, so an
        // earlier case's changes must not be in it.
        EngineState state;
        PixelPicture canvas;
        TextReadout text;
        PlotSession fresh(state, canvas, text, clock);
        EXPECT_FALSE(fresh.HasUnsavedWork()) << c.what << ": before the start";
        fresh.Start(c.start);
        EXPECT_FALSE(fresh.HasUnsavedWork()) << c.what << ": the start-up set";
        c.change(fresh);
        EXPECT_TRUE(fresh.HasUnsavedWork()) << c.what;
        fresh.Undo();
        EXPECT_FALSE(fresh.HasUnsavedWork()) << c.what << ": undone";
    }
}

TEST_F(SessionTest, TheStartUpPictureIsFixedAndDrawsAfterItFollowTheClock) {
    session.Start({});
    const VertexList first = Vertices();
    EngineState other;
    PixelPicture otherPicture;
    TextReadout otherReadout;
    // Differs from the fixture's clock by its milliseconds alone, 456 against 123. It is declared
    // before the session that uses it and so outlives it.
    const FixedClock later(456);
    PlotSession again(other, otherPicture, otherReadout, later);
    again.Start({});
    // Equal sets under different clocks show that the start-up set does not come from the time;
    // the draws below must differ for the opposite reason.
    EXPECT_EQ(again.CurrentVertices(), first);
    session.DrawVertices();
    again.DrawVertices();
    EXPECT_NE(again.CurrentVertices(), Vertices());
}

TEST_F(SessionTest, AReplacedSetShowsTheReadoutAndCursorWhereThePointerIs) {
    StartWith(Three);
    // Set after StartWith, which clears it. The session asks for this position when the set is
    // replaced, so readout and cursor fit the new vertices without any pointer event.
    heard.Pointer = Vertex{150, 60};
    session.ReplaceVertices(ChangeKind::PasteVertices, {{150, 60}, {250, 60}});
    EXPECT_EQ(readout.Text, "[1] (150,60)");
    EXPECT_EQ(heard.Cursor, PlotCursor::Hand);
    EXPECT_EQ(heard.Points, std::vector<int>{2});

    // Without a pointer position from the front end, the last pointer event
    // counts; after the pointer left, none is on the plot.
    heard.Pointer.reset();
    heard.Cursor.reset();
    session.Move(None, PointerKind::Mouse, 250, 60);
    session.PointerLeft();
    // Forgets the cursors reported by the move and by the leaving pointer, so that only the
    // replacement could fill it again.
    heard.Cursor.reset();
    session.ReplaceVertices(ChangeKind::OpenVertices, Three);
    EXPECT_FALSE(heard.Cursor.has_value());
}

// A file opened or a list pasted by the user obeys a course page's editing
// limit; a refused set leaves the plot as it was.
TEST_F(SessionTest, AUsersSetIsTakenOnlyWhereTheEditingLimitAllowsIt) {
    // As many vertices as in Three but in other columns, which separates the limit on the count
    // from the limit on the columns.
    const VertexList sameCount{{40, 100}, {200, 30}, {300, 250}};
    // The columns of Three with other heights: each y becomes 100 / 2 + 7 = 57.
    const VertexList sameX = [] {
        VertexList moved = Three;
        for (Vertex& v : moved)
            v.Y = v.Y / 2 + 7;
        return moved;
    }();
    const VertexList two{{60, 60}, {350, 200}};
    struct Case {
        EditLimit Limit;
        const VertexList* Brought;
        bool Taken;
    };
    // FixedCount takes any three vertices, FixedX only those in the same columns, and ViewOnly
    // refuses even a set that FixedX would take.
    const Case cases[] = {
        {EditLimit::Free, &two, true},          {EditLimit::FixedCount, &sameCount, true},
        {EditLimit::FixedCount, &two, false},   {EditLimit::FixedX, &sameX, true},
        {EditLimit::FixedX, &sameCount, false}, {EditLimit::ViewOnly, &sameX, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Limit));
        StartWith(Three);
        // Set after the start, so that the limit is judged against Three as the set on the plot.
        session.Editor().SetLimit(c.Limit);
        EXPECT_EQ(session.ReplaceByUser(ChangeKind::PasteVertices, *c.Brought), c.Taken);
        const VertexList expected = c.Taken ? *c.Brought : Three;
        VertexList shown = Vertices();
        VertexList wanted = expected;
        // Both sides are sorted because this test is about which vertices are there and not about
        // their order. No two in a set share an x, so the sorted order is unique.
        const auto byX = [](const Vertex& a, const Vertex& b) { return a.X < b.X; };
        std::sort(shown.begin(), shown.end(), byX);
        std::sort(wanted.begin(), wanted.end(), byX);
        EXPECT_EQ(shown, wanted);
        // Lifts the limit again so that the next case starts from a free session.
        session.Editor().SetLimit(EditLimit::Free);
    }
}

TEST_F(SessionTest, FinishedChangesAreAnnouncedAndUndoRedoSayWhenThereIsNothing) {
    StartWith(Three);
    session.Press(Left, PointerKind::Mouse, 150, 150);
    session.Move(Left, PointerKind::Mouse, 160, 170);
    EXPECT_TRUE(heard.Announcements.empty()); // the add is told at its drop
    session.Release(160, 170);
    ASSERT_EQ(heard.Announcements.size(), 1u);
    EXPECT_EQ(LastAnnouncement().Id, SessionMessage::VertexAdded);
    // Index is the place in x order counted from 1: 160 lies between 100 and 200, so the new
    // vertex is the second of four.
    EXPECT_EQ(LastAnnouncement().Index, 2);
    EXPECT_EQ(LastAnnouncement().At, (Vertex{160, 170}));
    EXPECT_EQ(LastAnnouncement().Count, 4);

    // No move lies between press and release: the drop position alone moves the vertex. It is now
    // the fourth, because of the one added before.
    session.Press(Left, PointerKind::Mouse, 300, 100);
    session.Release(300, 140);
    EXPECT_EQ(LastAnnouncement().Id, SessionMessage::VertexMoved);
    EXPECT_EQ(LastAnnouncement().Index, 4);
    EXPECT_EQ(LastAnnouncement().At, (Vertex{300, 140}));

    // Two gestures make two undo steps. The press, the move and the drop of the added vertex count
    // as one, so the third Undo finds nothing and says so.
    EXPECT_TRUE(session.Undo());
    EXPECT_EQ(LastAnnouncement().Id, SessionMessage::Undone);
    EXPECT_TRUE(session.Undo());
    EXPECT_FALSE(session.Undo());
    EXPECT_EQ(LastAnnouncement().Id, SessionMessage::NothingToUndo);
    EXPECT_EQ(Vertices(), Three);
    // Only the first step is done again, which is the added vertex; this gives the count of 4 here
    // and of 3 after the removal below.
    EXPECT_TRUE(session.Redo());
    EXPECT_EQ(LastAnnouncement().Id, SessionMessage::Redone);
    EXPECT_EQ(LastAnnouncement().Count, 4);
    EXPECT_GT(heard.Histories, 0);

    session.Press(Right, PointerKind::Mouse, 100, 100);
    EXPECT_EQ(LastAnnouncement().Id, SessionMessage::VertexRemoved);
    EXPECT_EQ(LastAnnouncement().Count, 3);
}

TEST_F(SessionTest, APressThatAddsNothingSaysWhy) {
    // Ten vertices in columns 20 to 380, 40 apart. The press at x 45 is 25 and 15 pixels from its
    // neighbours, so its column is free and only the full set can refuse it.
    VertexList full;
    for (int k = 0; k < 10; ++k)
        full.push_back({20 + k * 40, 150});
    struct Case {
        const char* Name;
        VertexList Start;
        PointerButtons Held;
        PointerKind Kind;
        Vertex At;
        // Empty means that nothing may be said at the press, either because it does something or
        // because it was no attempt to add a vertex in the field.
        std::optional<SessionMessage> Said;
    };
    const std::vector<Case> cases{
        {"a mouse press in a taken column",
         Three,
         Left,
         PointerKind::Mouse,
         {103, 200},
         SessionMessage::ColumnTaken},
        {"a finger beyond its reach in a taken column",
         Three,
         Left,
         Touch,
         {100, 250},
         SessionMessage::ColumnTaken},
        {"a finger within reach grabs instead", Three, Left, Touch, {104, 112}, std::nullopt},
        {"a press on free field adds", Three, Left, PointerKind::Mouse, {150, 150}, std::nullopt},
        {"a press when the set is full",
         full,
         Left,
         PointerKind::Mouse,
         {45, 60},
         SessionMessage::NoRoomForVertex},
        {"a press on the margin outside the field",
         Three,
         Left,
         PointerKind::Mouse,
         {100, 4},
         std::nullopt},
        {"a right press in a taken column",
         Three,
         Right,
         PointerKind::Mouse,
         {100, 200},
         std::nullopt},
    };
    // All checks come before the release, since a finished add or move is announced at its drop
    // and would spoil the check for silence.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StartWith(c.Start);
        session.Press(c.Held, c.Kind, c.At.X, c.At.Y);
        if (c.Said) {
            // Exactly one message, and the set unchanged: a refused press neither adds a vertex
            // nor moves one.
            ASSERT_EQ(heard.Announcements.size(), 1u);
            EXPECT_EQ(LastAnnouncement().Id, *c.Said);
            EXPECT_EQ(Vertices(), c.Start);
        } else {
            EXPECT_TRUE(heard.Announcements.empty());
        }
        session.Release(c.At.X, c.At.Y);
    }
}

TEST_F(SessionTest, AFingerDownLiftsTheReadoutAboveItsReachAndALongPressIsPendingOnAVertex) {
    struct Case {
        const char* Name;
        PointerKind Kind;
        Vertex Press;
        Vertex MoveTo;
        std::int32_t Reach;
        std::int32_t HighestTop; // the readout's top is at most this
        bool Pending;
    };
    // The bound is the pointer's y less the reach less 13: for y 101 and reach 16 it is 72. Near
    // the top 20 - 16 - 13 would be -9, so the readout is held at 0, which the two checks together
    // then demand exactly. A move of one pixel each way leaves the long press pending; the far
    // drags end it.
    const std::vector<Case> cases{
        {"a finger on a vertex", Touch, {200, 100}, {201, 101}, 16, 101 - 16 - 13, true},
        {"a finger that dragged far", Touch, {200, 100}, {200, 200}, 16, 200 - 16 - 13, false},
        {"a finger with a wide reach", Touch, {200, 100}, {200, 150}, 30, 150 - 30 - 13, false},
        {"a finger near the top", Touch, {200, 100}, {200, 20}, 16, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StartWith(Three);
        session.SetShowPos(true);
        // Puts back the mark for a top not yet set, or the value of the case before could satisfy
        // the checks.
        readout.Top = -1;
        session.SetTouchReach(c.Reach);
        session.Press(Left, c.Kind, c.Press.X, c.Press.Y);
        session.Move(Left, c.Kind, c.MoveTo.X, c.MoveTo.Y);
        EXPECT_EQ(session.LongPressPending(), c.Pending);
        EXPECT_FALSE(readout.Text.empty());
        EXPECT_LE(readout.Top, c.HighestTop);
        EXPECT_GE(readout.Top, 0);
        session.Release(c.MoveTo.X, c.MoveTo.Y);
        // Lifting the finger ends a pending long press, so that it cannot fire after the gesture.
        EXPECT_FALSE(session.LongPressPending());
    }
    // The mouse's readout is not lifted: it sits beside the vertex.
    StartWith(Three);
    session.SetShowPos(true);
    readout.Top = -1;
    session.Move(None, PointerKind::Mouse, 200, 100);
    session.Press(Left, PointerKind::Mouse, 200, 100);
    session.Move(Left, PointerKind::Mouse, 200, 200);
    EXPECT_FALSE(readout.Text.empty());
    // The same arithmetic gives 171 for a finger at y 200; the mouse's readout must lie below that
    // line.
    EXPECT_GT(readout.Top, 200 - 16 - 13);
    EXPECT_FALSE(session.LongPressPending());
    session.Release(200, 200);
}

TEST_F(SessionTest, NothingIsUndoneDuringADragAndNothingIsSaidOfIt) {
    StartWith(Three);
    session.Press(Left, PointerKind::Mouse, 200, 100);
    // Leaves the list empty so that a message can only come from the Undo that follows.
    heard.Announcements.clear();
    // Refused without a word, unlike an Undo with an empty history, which announces NothingToUndo.
    EXPECT_FALSE(session.Undo());
    EXPECT_TRUE(heard.Announcements.empty());
    session.Release(200, 100);
}

TEST_F(SessionTest, TheDescriptionAndNamesAreWhatAScreenReaderIsTold) {
    // Two vertices on the diagonal, so that the polynomial is simply x and its text is easy to
    // check.
    StartWith({{0, 0}, {10, 10}});
    session.SelectMethod(MethodNeville);
    const PlotSummary description = session.Description();
    EXPECT_EQ(description.Method, MethodNeville);
    EXPECT_EQ(description.Count, 2);
    EXPECT_EQ(description.Formula, "p(x) = x");
    EXPECT_EQ(session.VertexName(2), "[2] (10,10)");
    // Vertex numbers run from 1 to the count. Both 0 and one past the end give an empty name.
    EXPECT_EQ(session.VertexName(0), "");
    EXPECT_EQ(session.VertexName(3), "");
}

// ---- Lesson sets and overlays.

TEST_F(SessionTest, ALessonSetIsOneUndoStepAndRungeTakesPointsNodes) {
    StartWith(Three);
    // RungeChebyshev takes its number of nodes from the Points control, so 7 here must give 7
    // vertices.
    session.SetPoints(7);
    session.ShowLesson(LessonSet::RungeChebyshev);
    EXPECT_EQ(Vertices(), LessonVertices(LessonSet::RungeChebyshev, 7));
    EXPECT_EQ(Vertices().size(), 7u);
    EXPECT_TRUE(session.HasUnsavedWork());
    session.ShowLesson(LessonSet::Parabola);
    EXPECT_EQ(Vertices(), LessonVertices(LessonSet::Parabola, 7));
    // Each Undo takes back one whole lesson set: first to the set shown before it, then to the
    // starting one.
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(Vertices(), LessonVertices(LessonSet::RungeChebyshev, 7));
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(Vertices(), Three);
}

// Copies the picture's pixels so that they can be compared after the session has drawn over them.
// The width is widened to size_t before the multiplication.
std::vector<std::uint32_t> PixelsOf(const PixelPicture& picture) {
    return {picture.Pixels(), picture.Pixels() + std::size_t{PlotWidth} * PlotHeight};
}

TEST_F(SessionTest, OverlaysAreDrawnWhileOnAndLeaveThePlainPictureWhenOff) {
    const VertexList arch{{100, 100}, {200, 180}, {300, 120}};
    StartWith(arch);
    const std::vector<std::uint32_t> plain = PixelsOf(picture);
    session.SetOverlays({true, false});
    const std::vector<std::uint32_t> basis = PixelsOf(picture);
    // Compared inside EXPECT_TRUE, so that a failure reports a plain false and not the pixel
    // lists.
    EXPECT_TRUE(basis != plain);
    session.SetOverlays({true, true});
    EXPECT_TRUE(PixelsOf(picture) != basis);
    // Both overlays off must give back the plain picture to the pixel; anything left over from an
    // overlay would show here.
    session.SetOverlays({});
    EXPECT_TRUE(PixelsOf(picture) == plain);

    // A drag draws them at the Precision step with the curve, and the drop
    // at full precision: as a fresh redraw of the dropped set.
    session.SetOverlays({true, true});
    // Only the drop is compared, not the drag step, since the coarser curve and overlays of a drag
    // differ from a full redraw.
    session.Press(Left, PointerKind::Mouse, 200, 180);
    session.Move(Left, PointerKind::Mouse, 205, 140);
    session.Release(205, 140);
    EXPECT_EQ(Vertices(), (VertexList{{100, 100}, {205, 140}, {300, 120}}));
    EngineState fresh;
    PixelPicture freshPicture;
    TextReadout freshReadout;
    // A session without a drag in its past, drawing the dropped set from nothing. Equal pixels
    // show that the drag left no trace in the first picture.
    PlotSession again{fresh, freshPicture, freshReadout, clock};
    again.Start(Vertices());
    again.SetOverlays({true, true});
    EXPECT_TRUE(PixelsOf(picture) == PixelsOf(freshPicture));
}

} // namespace
} // namespace kurvano
