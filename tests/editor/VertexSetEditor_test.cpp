// The vertex-set editor without a window: a listener that sorts the table
// where a front end's redraw would, and records what it was told.

#include "editor/VertexSetEditor.h"

#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace kurvano {
namespace {

// The first field is the left button, which adds, grabs and drags; the second is the right button,
// which removes. Both stands for a press whose flags hold the two together.
constexpr PointerButtons Left{true, false};
constexpr PointerButtons Right{false, true};
constexpr PointerButtons Both{true, true};
constexpr PointerButtons None{};

// One VertexSetChanged call as the listener received it. The defaulted comparison lets a test
// compare the whole list of calls at once.
struct Heard {
    SetChange Change;
    ChangeKind Kind;
    friend bool operator==(const Heard&, const Heard&) = default;
};

// The fixture is itself the editor's listener, so each test can see what was told and in what
// order. It inherits EditorListener privately, which makes the plain name inaccessible in the
// tests derived from it; listeners declared inside those tests therefore write
// kurvano::EditorListener.
class EditorTest : public ::testing::Test, private EditorListener {
protected:
    EditorTest() { editor.AddListener(*this); }

    // Fills the table directly, not through the editor, so no change is recorded and no listener
    // is told. The history is not cleared: a test that calls this twice still counts its earlier
    // changes.
    void Use(std::initializer_list<Vertex> vertices) {
        SetVertices(plot, {vertices.begin(), vertices.size()});
        heard.clear();
    }
    VertexList Vertices() const { return editor.Vertices(); }
    // Counts the recorded changes, undone ones included, since undoing leaves them in the history
    // until a new change is recorded.
    std::size_t Changes() const { return editor.History().Count(); }
    // Needs at least one recorded change; with none, Changes() - 1 would wrap round. Tests check
    // the count first where it could be 0.
    const HistoryEntry& LastChange() const { return editor.History().At(Changes() - 1); }

    // Declared before the editor because members are built in this order and the editor is given
    // the plot. Tests read DragIndex and HoverIndex from the plot; both count from 1, and 0 means
    // none.
    PlotState plot;
    VertexSetEditor editor{plot};
    std::vector<Heard> heard;
    int dragMoves = 0;
    int historyChanges = 0;

private:
    // A front end redraws, and a redraw sorts the table by x.
    void VertexSetChanged(SetChange change, ChangeKind kind) override {
        heard.push_back({change, kind});
        // The editor gets control back with the table reordered, so its drag has to follow the
        // vertex and not the old index. A listener that did not sort would leave that untested.
        SortVertices(plot);
    }
    void DragMoved() override {
        // Counted apart from heard: a step of a drag is not a change of the set until the drop.
        ++dragMoves;
        SortVertices(plot);
    }
    void HistoryChanged() override { ++historyChanges; }
};

TEST_F(EditorTest, AnAddAndItsDragAreOneChangeUpToTheDrop) {
    Use({{100, 100}, {200, 100}});
    const PressOutcome press = editor.Press(Left, 150, 100);
    EXPECT_TRUE(press.Added);
    // The press that adds a vertex also starts its drag, but Grabbed is kept for taking hold of a
    // vertex that was there before.
    EXPECT_FALSE(press.Grabbed);
    EXPECT_EQ(heard, (std::vector<Heard>{{SetChange::VertexAdded, ChangeKind::AddVertex}}));
    EXPECT_EQ(plot.DragIndex, 2) << "the sort took the drag to the new vertex's place";

    // The pointer asks for x = 300, past the neighbour at 200. The vertex stops at 200 - 9 = 191
    // and takes y = 60 from the pointer, so a drag can't change the order of the vertices.
    EXPECT_EQ(editor.Move(Left, 300, 60), MoveOutcome::Dragged);
    EXPECT_EQ(Vertices(), (VertexList{{100, 100}, {191, 60}, {200, 100}}))
        << "held 9 pixels from its right neighbour";
    EXPECT_EQ(Changes(), 0u) << "nothing recorded during the drag";
    EXPECT_FALSE(editor.Undo()) << "nothing undone during a drag";
    EXPECT_EQ(Vertices(), (VertexList{{100, 100}, {191, 60}, {200, 100}}));

    // The drop uses the release position, not the last move: 120 lies between 109 and 191, the
    // columns free between the neighbours, so it is taken as it is.
    EXPECT_TRUE(editor.Release(120, 40));
    // Listeners heard VertexAdded at the press and VertexDropped now, both with the kind
    // AddVertex, while the history gains a single entry.
    EXPECT_EQ(heard.back(), (Heard{SetChange::VertexDropped, ChangeKind::AddVertex}));
    EXPECT_EQ(plot.DragIndex, 0);
    EXPECT_EQ(plot.HoverIndex, 2) << "the dropped vertex is under the pointer";
    ASSERT_EQ(Changes(), 1u);
    EXPECT_EQ(LastChange().Kind, ChangeKind::AddVertex);
    // Before is the set as it was ahead of the press, so one undo takes away the vertex and its
    // drag together.
    EXPECT_EQ(LastChange().Before, (VertexList{{100, 100}, {200, 100}}));
    EXPECT_EQ(LastChange().After, (VertexList{{100, 100}, {120, 40}, {200, 100}}));
    // The release told no further drag step, and the history was announced once, at the drop.
    EXPECT_EQ(dragMoves, 1);
    EXPECT_EQ(historyChanges, 1);

    EXPECT_TRUE(editor.Undo());
    EXPECT_EQ(Vertices(), (VertexList{{100, 100}, {200, 100}}));
    EXPECT_EQ(heard.back(), (Heard{SetChange::Undone, ChangeKind::AddVertex}));
    EXPECT_TRUE(editor.Redo());
    EXPECT_EQ(Vertices(), (VertexList{{100, 100}, {120, 40}, {200, 100}}));
    EXPECT_EQ(heard.back(), (Heard{SetChange::Redone, ChangeKind::AddVertex}));
}

TEST_F(EditorTest, AGrabDraggedAndDroppedIsAMoveAndOneInPlaceIsNoChange) {
    Use({{100, 100}, {200, 100}});
    // The press is 5 pixels right of the vertex at 200, still inside its box, so it grabs.
    // Releasing there without a move carries the vertex to 205, and that counts as a change.
    EXPECT_TRUE(editor.Press(Left, 205, 100).Grabbed);
    EXPECT_TRUE(heard.empty()) << "a grab changes nothing yet";
    EXPECT_TRUE(editor.Release(205, 100));
    EXPECT_EQ(Vertices(), (VertexList{{100, 100}, {205, 100}}))
        << "the drop stores the pointer, not the vertex plus the grab offset";
    ASSERT_EQ(Changes(), 1u);
    EXPECT_EQ(LastChange().Kind, ChangeKind::MoveVertex);

    // This press is on the exact position of the vertex, so the drop stores the coordinates it
    // already had and nothing is recorded.
    editor.Press(Left, 100, 100);
    editor.Move(Left, 100, 100);
    editor.Release(100, 100);
    EXPECT_EQ(Changes(), 1u) << "a drop where the grab was changes nothing";
    EXPECT_FALSE(editor.Release(100, 100)) << "a release without a drag does nothing";
}

TEST_F(EditorTest, RightPressesRemoveButTheLastVertexStays) {
    struct Case {
        const char* what;
        VertexList start;
        Vertex at;
        VertexList left;
    };
    // The box reaches 8 pixels each way: (108, 52) is 8 off in x and y from (100, 60) and hits it,
    // while (100, 69) is 9 off in y and misses. A set must keep one vertex, so the only one stays
    // even when hit.
    const std::vector<Case> cases = {
        {"vertex 2 of 5",
         {{50, 50}, {100, 60}, {150, 70}, {200, 80}, {250, 90}},
         {100, 60},
         {{50, 50}, {150, 70}, {200, 80}, {250, 90}}},
        {"within its box", {{50, 50}, {100, 60}}, {108, 52}, {{50, 50}}},
        {"the only vertex", {{100, 60}}, {100, 60}, {{100, 60}}},
        {"off every vertex", {{50, 50}, {100, 60}}, {100, 69}, {{50, 50}, {100, 60}}},
    };
    for (const Case& c : cases) {
        SetVertices(plot, c.start);
        // Set to something other than 0 so that the reset after a removal shows.
        plot.HoverIndex = 1;
        // The history runs on through all the cases, so each one is measured from the count it
        // starts with.
        const std::size_t changes = Changes();
        const bool removes = c.left.size() < c.start.size();
        EXPECT_EQ(editor.Press(Right, c.at.X, c.at.Y).Removed, removes) << c.what;
        EXPECT_EQ(Vertices(), c.left) << c.what;
        EXPECT_EQ(Changes(), changes + (removes ? 1 : 0)) << c.what;
        if (removes) {
            EXPECT_EQ(plot.HoverIndex, 0) << c.what;
            EXPECT_EQ(LastChange().Kind, ChangeKind::RemoveVertex) << c.what;
        }
    }
    // The last case leaves two vertices and the numbers count from 1, so 0 and 3 are the first
    // values out of range on either side.
    EXPECT_FALSE(editor.RemoveVertex(0));
    EXPECT_FALSE(editor.RemoveVertex(3)) << "beyond the live vertices";
}

TEST_F(EditorTest, ARemovalDuringADragSplitsItAndNeverLeavesTheTable) {
    // The dragged vertex itself removed: the drag ends.
    Use({{100, 100}, {200, 100}, {300, 100}});
    editor.Press(Left, 300, 100);
    editor.Move(Left, 320, 120);
    // The left button takes hold of the vertex again, which ends the first drag and records it as
    // a move to (320, 120). The right button then removes that vertex, so there is nothing left to
    // drag.
    const PressOutcome both = editor.Press(Both, 320, 120);
    EXPECT_TRUE(both.Grabbed && both.Removed);
    EXPECT_EQ(plot.DragIndex, 0);
    EXPECT_EQ(Vertices(), (VertexList{{100, 100}, {200, 100}}));
    ASSERT_EQ(Changes(), 2u);
    EXPECT_EQ(editor.History().At(0).Kind, ChangeKind::MoveVertex) << "the drag so far";
    EXPECT_EQ(editor.History().At(1).Kind, ChangeKind::RemoveVertex);
    // The left button is still held, yet the move must not drag another vertex that has come into
    // the removed one's place.
    EXPECT_NE(editor.Move(Left, 50, 50), MoveOutcome::Dragged) << "no drag goes on";

    // Another vertex removed (a press whose flags hold the right button
    // alone): the drag follows its vertex down a place.
    Use({{100, 100}, {200, 100}, {300, 100}});
    editor.Press(Left, 300, 100);
    editor.Press(Right, 100, 100);
    // The dragged vertex was the third; with the first one gone it is the second. A stale index of
    // 3 would point past the two live vertices.
    EXPECT_EQ(plot.DragIndex, 2);
    editor.Move(Left, 350, 150);
    editor.Release(350, 150);
    EXPECT_EQ(Vertices(), (VertexList{{200, 100}, {350, 150}}));
    EXPECT_EQ(LastChange().Kind, ChangeKind::MoveVertex) << "the rest of the drag";
    // Before already lacks the vertex at 100, because the removal was recorded between the two
    // parts of the drag. Undoing this move therefore does not bring that vertex back.
    EXPECT_EQ(LastChange().Before, (VertexList{{200, 100}, {300, 100}}));
}

TEST_F(EditorTest, AddsOnlyInsideTheAddAreaWithAFreeColumnAndRoom) {
    struct Case {
        std::int32_t x;
        std::int32_t y;
        bool adds;
    };
    // The add area runs from 12 to 399 in x and from 11 to 279 in y, narrower than the field a
    // file may use, whose corners are (10, 10) and (400, 280). A column is taken up to 8 pixels
    // from a vertex: 308 is refused beside 300, and 309 is free.
    const std::vector<Case> cases = {
        {11, 100, false},  {12, 100, true},  {399, 100, true}, {400, 100, false},
        {200, 10, false},  {200, 11, true},  {200, 279, true}, {200, 280, false},
        {308, 100, false}, {309, 100, true}, // the column of the vertex at x = 300
    };
    for (const Case& c : cases) {
        Use({{300, 200}});
        const PressOutcome press = editor.Press(Left, c.x, c.y);
        EXPECT_EQ(press.Added, c.adds) << c.x << "," << c.y;
        EXPECT_EQ(plot.VertexCount, c.adds ? 2 : 1) << c.x << "," << c.y;
        // A refused press must not start a drag either, or the next move would shift some other
        // vertex.
        EXPECT_EQ(editor.Dragging(), c.adds) << c.x << "," << c.y;
        // Ends the drag of an added vertex before the next case replaces the table under it; after
        // a refused press it does nothing.
        editor.Release(c.x, c.y);
    }
    SetVertices(plot, VertexList{{20, 50},
                                 {40, 50},
                                 {60, 50},
                                 {80, 50},
                                 {100, 50},
                                 {120, 50},
                                 {140, 50},
                                 {160, 50},
                                 {180, 50},
                                 {200, 50}});
    // The position is inside the add area and 100 pixels from the nearest vertex, so only the
    // count of ten stands in the way.
    EXPECT_FALSE(editor.Press(Left, 300, 100).Added) << "ten vertices are the most";
    EXPECT_FALSE(editor.Press(PointerButtons{}, 300, 100).Added) << "a middle press";
}

TEST_F(EditorTest, MovesWithoutADragTrackTheVertexUnderThePointer) {
    Use({{100, 100}, {200, 100}});
    struct Step {
        std::int32_t x, y;
        MoveOutcome outcome;
        std::uint8_t hover;
        PointerPlace place;
    };
    // The rows run in order, since the outcome compares the hover with the one the row before left
    // behind. (200, 50) shares the column of the second vertex but is 50 pixels above it, so the
    // column is taken and nothing is hovered. The plot covers x from 0 to 409 and y from 0 to 289;
    // 410, 290 and -1 are the first values off it.
    const std::vector<Step> steps = {
        {100, 100, MoveOutcome::HoverChanged, 1, PointerPlace::OnVertex},
        {105, 95, MoveOutcome::HoverSame, 1, PointerPlace::OnVertex},
        {150, 100, MoveOutcome::HoverChanged, 0, PointerPlace::FreeField},
        {200, 50, MoveOutcome::HoverSame, 0, PointerPlace::TakenColumn},
        {409, 289, MoveOutcome::HoverSame, 0, PointerPlace::FreeField},
        {410, 100, MoveOutcome::HoverSame, 0, PointerPlace::OffPlot},
        {150, 290, MoveOutcome::HoverSame, 0, PointerPlace::OffPlot},
        {-1, 100, MoveOutcome::HoverSame, 0, PointerPlace::OffPlot},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(editor.Move(None, s.x, s.y), s.outcome) << s.x << "," << s.y;
        EXPECT_EQ(plot.HoverIndex, s.hover) << s.x << "," << s.y;
        EXPECT_EQ(editor.PlaceAt(s.x, s.y), s.place) << s.x << "," << s.y;
    }
    // The hover was 0 after the last row, so tracking the pointer onto the first vertex changes it
    // to 1.
    editor.Press(Left, 100, 100);
    EXPECT_EQ(editor.Move(None, 100, 100), MoveOutcome::HoverChanged)
        << "without the left button a drag tracks the pointer";
    EXPECT_TRUE(editor.Dragging()) << "and goes on";
}

TEST_F(EditorTest, WholeSetChangesEndADragAsAChangeOfItsOwn) {
    Use({{100, 100}, {200, 100}});
    editor.Press(Left, 200, 100);
    editor.Move(Left, 250, 150);
    // The drag has already moved its vertex to (250, 150). It is recorded as a move of its own
    // first, so that undoing the paste returns to the dragged set and not to the one before the
    // drag.
    editor.Replace(ChangeKind::PasteVertices, {{50, 60}, {70, 80}, {90, 100}});
    EXPECT_FALSE(editor.Dragging());
    EXPECT_EQ(heard.back(), (Heard{SetChange::VerticesReplaced, ChangeKind::PasteVertices}));
    ASSERT_EQ(Changes(), 2u);
    EXPECT_EQ(editor.History().At(0).Kind, ChangeKind::MoveVertex);
    EXPECT_EQ(editor.History().At(0).After, (VertexList{{100, 100}, {250, 150}}));
    EXPECT_EQ(LastChange().Text(), "Paste vertices");
    EXPECT_EQ(editor.Release(300, 100), false) << "the drag is over";

    // Takes hold of the first pasted vertex without moving it, so drawing a new set ends this drag
    // with nothing to record.
    editor.Press(Left, 50, 60);
    GeneratorSeed seed{StartupSeed};
    editor.DrawVertices(seed, 4);
    EXPECT_FALSE(editor.Dragging());
    EXPECT_EQ(plot.VertexCount, 4);
    EXPECT_EQ(heard.back(), (Heard{SetChange::VerticesDrawn, ChangeKind::DrawVertices}));
    EXPECT_EQ(LastChange().Kind, ChangeKind::DrawVertices);
    EXPECT_EQ(Changes(), 3u) << "a grab without a move is no change";

    editor.Undo();
    EXPECT_EQ(Vertices(), (VertexList{{50, 60}, {70, 80}, {90, 100}}));
    // Three changes, three undos: the drawn set, the paste, then the drag, back to the set the
    // test began with.
    editor.Undo();
    editor.Undo();
    EXPECT_EQ(Vertices(), (VertexList{{100, 100}, {200, 100}}));
}

TEST_F(EditorTest, MovesAndAddsWithoutAPointerAreOneChangeEachUnderItsRules) {
    Use({{100, 100}, {200, 100}, {300, 100}});
    // A move without a pointer is told as a drop, with no drag step before it.
    const std::optional<Heard> moved = Heard{SetChange::VertexDropped, ChangeKind::MoveVertex};
    // An add without a pointer starts no drag, so this is its only notification and no drop
    // follows.
    const std::optional<Heard> added = Heard{SetChange::VertexAdded, ChangeKind::AddVertex};
    const std::optional<Heard> nothing;
    struct Case {
        const char* what;
        std::function<bool()> edit;
        std::optional<Heard> told; // none when nothing changes
        VertexList after;
    };
    // Each edit works on the result of the one before. The second move asks for (250, 300): x is
    // held at 210 - 9 = 201 by the neighbour and y at 280 by the edge of the field. The column at
    // 305 is within 8 pixels of the vertex at 300, and y = 280 is just outside the add area.
    const std::vector<Case> cases = {
        {"a move",
         [this] { return editor.MoveVertex(2, 210, 50); },
         moved,
         {{100, 100}, {210, 50}, {300, 100}}},
        {"a move held by its neighbour",
         [this] { return editor.MoveVertex(1, 250, 300); },
         moved,
         {{201, 280}, {210, 50}, {300, 100}}},
        {"a move to where it is",
         [this] { return editor.MoveVertex(3, 300, 100); },
         nothing,
         {{201, 280}, {210, 50}, {300, 100}}},
        {"a move of no vertex",
         [this] { return editor.MoveVertex(4, 350, 100); },
         nothing,
         {{201, 280}, {210, 50}, {300, 100}}},
        {"an add",
         [this] { return editor.AddVertex(50, 60); },
         added,
         {{50, 60}, {201, 280}, {210, 50}, {300, 100}}},
        {"an add in a taken column",
         [this] { return editor.AddVertex(305, 200); },
         nothing,
         {{50, 60}, {201, 280}, {210, 50}, {300, 100}}},
        {"an add outside the add area",
         [this] { return editor.AddVertex(350, 280); },
         nothing,
         {{50, 60}, {201, 280}, {210, 50}, {300, 100}}},
    };
    for (const Case& c : cases) {
        const std::size_t changes = Changes();
        // Cleared for each case so that the comparison below sees exactly one call for an edit
        // that worked and none for one that did not.
        heard.clear();
        EXPECT_EQ(c.edit(), c.told.has_value()) << c.what;
        EXPECT_EQ(Vertices(), c.after) << c.what;
        EXPECT_EQ(Changes(), changes + (c.told ? 1 : 0)) << c.what;
        EXPECT_EQ(heard, c.told ? std::vector<Heard>{*c.told} : std::vector<Heard>{}) << c.what;
    }
    EXPECT_EQ(editor.History().At(0).Kind, ChangeKind::MoveVertex);
    EXPECT_EQ(LastChange().Kind, ChangeKind::AddVertex);

    editor.Press(Left, 300, 100);
    // The drag holds a vertex by its index and records one change at its end; an edit in between
    // would disturb both, so it is turned down.
    EXPECT_FALSE(editor.MoveVertex(1, 60, 60)) << "not during a drag";
    EXPECT_FALSE(editor.AddVertex(120, 200)) << "not during a drag";
    editor.Release(300, 100);
    // The release was where the grab was and recorded nothing, so this undo takes back the add.
    EXPECT_TRUE(editor.Undo());
    EXPECT_EQ(Vertices(), (VertexList{{201, 280}, {210, 50}, {300, 100}}));
}

TEST_F(EditorTest, TellsWhetherTheSetDiffersFromItsFile) {
    Use({{100, 100}, {200, 100}});
    editor.Press(Left, 150, 50);
    editor.Release(150, 50);
    EXPECT_FALSE(editor.HasSavedSnapshot());
    // DiffersFromSaved stays false without a saved set to compare with, though a vertex was added.
    // HasUnsavedWork is the question that covers this case.
    EXPECT_FALSE(editor.DiffersFromSaved()) << "a set that never touched a file";

    editor.MarkSaved({{200, 100}, {150, 50}, {100, 100}});
    EXPECT_FALSE(editor.DiffersFromSaved()) << "the order of the file does not matter";
    editor.Press(Right, 150, 50);
    EXPECT_TRUE(editor.DiffersFromSaved());
    // The comparison is with the vertices of the saved set and not with a place in the history, so
    // getting back to them by any route counts as no difference.
    editor.Undo();
    EXPECT_FALSE(editor.DiffersFromSaved()) << "undone back to the file's set";
    editor.Press(Left, 100, 100);
    editor.Move(Left, 100, 150);
    EXPECT_TRUE(editor.DiffersFromSaved()) << "during a drag";
    editor.Release(100, 150);
    // Without an argument the current vertices become the saved set.
    editor.MarkSaved();
    EXPECT_FALSE(editor.DiffersFromSaved());
}

// Unsaved work is the set as the user made it, measured from the set last
// started with, opened or saved.
TEST(UnsavedWork, IsASetThatDiffersFromTheOneLastStartedOpenedOrSaved) {
    struct Case {
        const char* what;
        std::function<void(VertexSetEditor&)> steps;
        bool unsaved;
    };
    const VertexList file{{60, 60}, {340, 220}};
    GeneratorSeed seed{99};
    // Every case starts from (100, 100) and (200, 100). After a save or an open only the file's
    // set counts, so undoing an open leaves unsaved work even though the start set is back. "Draw
    // vertex" goes from two vertices to four, so it differs whatever positions are drawn.
    const std::vector<Case> cases = {
        {"the start-up set", [](VertexSetEditor&) {}, false},
        {"a vertex added by hand",
         [](VertexSetEditor& e) {
             e.Press(Left, 150, 50);
             e.Release(150, 50);
         },
         true},
        {"during the drag of a vertex",
         [](VertexSetEditor& e) {
             e.Press(Left, 100, 100);
             e.Move(Left, 100, 150);
         },
         true},
        {"a press that moved nothing",
         [](VertexSetEditor& e) {
             e.Press(Left, 100, 100);
             e.Release(100, 100);
         },
         false},
        {"a vertex removed", [](VertexSetEditor& e) { e.Press(Right, 100, 100); }, true},
        {"a change undone",
         [](VertexSetEditor& e) {
             e.Press(Right, 100, 100);
             e.Undo();
         },
         false},
        {"undone and redone",
         [](VertexSetEditor& e) {
             e.Press(Right, 100, 100);
             e.Undo();
             e.Redo();
         },
         true},
        {"Draw vertex", [&seed](VertexSetEditor& e) { e.DrawVertices(seed, 4); }, true},
        {"a paste", [&file](VertexSetEditor& e) { e.Replace(ChangeKind::PasteVertices, file); },
         true},
        {"a file just opened",
         [&file](VertexSetEditor& e) {
             e.Replace(ChangeKind::OpenVertices, file);
             e.MarkSaved(file);
         },
         false},
        {"opened, then changed",
         [&file](VertexSetEditor& e) {
             e.Replace(ChangeKind::OpenVertices, file);
             e.MarkSaved(file);
             e.Press(Right, 60, 60);
         },
         true},
        {"changed, then saved",
         [](VertexSetEditor& e) {
             e.Press(Right, 100, 100);
             e.MarkSaved();
         },
         false},
        {"saved, then the save undone",
         [](VertexSetEditor& e) {
             // The saved set has one vertex and the undo brings back two: a save does not cut the
             // history, and undoing past it gives unsaved work.
             e.Press(Right, 100, 100);
             e.MarkSaved();
             e.Undo();
         },
         true},
        {"a file opened and the open undone",
         [&file](VertexSetEditor& e) {
             e.Replace(ChangeKind::OpenVertices, file);
             e.MarkSaved(file);
             e.Undo();
         },
         true},
    };
    for (const Case& c : cases) {
        PlotState plot;
        SetVertices(plot, VertexList{{100, 100}, {200, 100}});
        VertexSetEditor editor(plot);
        // Comes after the table is filled, since it takes the set as it stands for the starting
        // point.
        editor.MarkStartSet();
        c.steps(editor);
        // No listener sorts the table in this test, so it is put in order once, as a redraw would
        // do, before the question is asked.
        SortVertices(plot);
        EXPECT_EQ(editor.HasUnsavedWork(), c.unsaved) << c.what;
    }
}

// An editor that was never told of a start set counts every change.
TEST(UnsavedWork, WithoutAStartSetEveryChangeCounts) {
    PlotState plot;
    SetVertices(plot, VertexList{{100, 100}, {200, 100}});
    VertexSetEditor editor(plot);
    EXPECT_FALSE(editor.HasUnsavedWork());
    editor.Press(Left, 100, 100);
    editor.Move(Left, 100, 150);
    EXPECT_TRUE(editor.HasUnsavedWork()) << "during the first drag";
    editor.Release(100, 150);
    // No start set and no saved set is known here, so the recorded change itself counts as unsaved
    // work.
    EXPECT_TRUE(editor.HasUnsavedWork());
    editor.Undo();
    // With the only change undone, nothing is left that the user made.
    EXPECT_FALSE(editor.HasUnsavedWork());
}

TEST_F(EditorTest, MarkingTheSetTellsTheListenersTheWorkSettled) {
    struct Settled final : kurvano::EditorListener {
        // Needed to make the listener complete, though this test does not look at it. The
        // notifications left out here have defaults.
        void VertexSetChanged(SetChange, ChangeKind) override {}
        void WorkSettled() override { ++count; }
        int count = 0;
    } settled;
    Use({{100, 100}, {200, 100}});
    editor.AddListener(settled);
    editor.MarkStartSet();
    editor.MarkSaved();
    // The listener lives in the test body and ends before the editor, which belongs to the
    // fixture, so it is taken off the list first.
    editor.RemoveListener(settled);
    // One call for the start set and one for the save.
    EXPECT_EQ(settled.count, 2);
}

TEST_F(EditorTest, AListenerRemovedHearsNoMore) {
    struct Counter final : kurvano::EditorListener {
        void VertexSetChanged(SetChange, ChangeKind) override { ++changes; }
        int changes = 0;
    } counter;
    Use({{100, 100}, {200, 100}});
    editor.AddListener(counter);
    editor.Press(Right, 100, 100);
    editor.RemoveListener(counter);
    // Brings about a second change after the removal, which the fixture hears and the counter must
    // not.
    editor.Undo();
    EXPECT_EQ(counter.changes, 1);
    EXPECT_EQ(heard.size(), 2u) << "the others still hear";
}

// What the user's hand may do under each limit, from a set of three: a left
// press on free field adds, a right press on a vertex removes, a drag of the
// middle vertex to (230, 150) moves it (in its own column under FixedX), and
// the same for the keyboard's calls and "Draw vertex".
TEST_F(EditorTest, ALimitNarrowsWhatThePointerTheKeysAndDrawVertexMayDo) {
    struct Case {
        EditLimit Limit;
        bool Adds;
        bool Removes;
        std::optional<Vertex> DraggedTo; // none: the vertex stays
    };
    // Under FixedX the drag to (230, 150) keeps x = 200 and takes only the y, which gives (200,
    // 150). FixedCount lets vertices move freely but keeps their number.
    const Case cases[] = {
        {EditLimit::Free, true, true, Vertex{230, 150}},
        {EditLimit::FixedCount, false, false, Vertex{230, 150}},
        {EditLimit::FixedX, false, false, Vertex{200, 150}},
        {EditLimit::ViewOnly, false, false, std::nullopt},
    };
    const std::initializer_list<Vertex> three = {{100, 100}, {200, 100}, {300, 100}};
    for (const Case& c : cases) {
        // Adds the limit's number to a failure message, since the checks below don't name the
        // case.
        SCOPED_TRACE(static_cast<int>(c.Limit));
        // The set is put back before each trial, because the trial before may have changed it; the
        // limit stays for all of them.
        Use(three);
        editor.SetLimit(c.Limit);
        editor.Move(None, 150, 200);
        EXPECT_EQ(editor.PlaceAt(150, 200), c.Adds ? PointerPlace::FreeField : PointerPlace::Held);
        EXPECT_EQ(editor.Press(Left, 150, 200).Added, c.Adds);
        // Where the press added a vertex, its drag has to end before the table is filled again.
        editor.Release(150, 200);

        Use(three);
        EXPECT_EQ(editor.Press(Right, 200, 100).Removed, c.Removes);

        Use(three);
        editor.Press(Left, 200, 100);
        editor.Move(Left, 230, 150);
        editor.Release(230, 150);
        // Index 1 of the list is the middle vertex, number 2 in the editor's own count.
        EXPECT_EQ(Vertices()[1], c.DraggedTo.value_or(Vertex{200, 100}));

        Use(three);
        // True under FixedX as well: y still changes from 100 to 150, so the vertex moves although
        // its x is held.
        EXPECT_EQ(editor.MoveVertex(2, 230, 150), c.DraggedTo.has_value());
        EXPECT_EQ(Vertices()[1], c.DraggedTo.value_or(Vertex{200, 100}));

        Use(three);
        EXPECT_EQ(editor.AddVertex(150, 200), c.Adds);
        Use(three);
        EXPECT_EQ(editor.RemoveVertex(1), c.Removes);
        Use(three);
        GeneratorSeed seed{StartupSeed};
        editor.DrawVertices(seed, 5);
        // Five are asked for against the three present, so the size alone shows whether the draw
        // took place.
        EXPECT_EQ(Vertices().size(), c.Adds ? 5u : 3u);
    }
}

// Undo and redo go only to sets the limit allows; a set from outside is
// taken whatever the limit.
TEST_F(EditorTest, UndoAndRedoStayWithinTheLimit) {
    Use({{100, 100}, {200, 100}});
    editor.Press(Left, 150, 200);
    editor.Release(150, 200); // three vertices
    editor.Press(Left, 150, 200);
    // The release is 50 pixels below the grab, and the drop records it as a move with the count
    // still at three.
    editor.Release(150, 250); // the new one moved down
    editor.SetLimit(EditLimit::FixedCount);
    EXPECT_TRUE(editor.Undo()) << "the move keeps the count";
    EXPECT_FALSE(editor.Undo()) << "before the add there were two";
    EXPECT_EQ(Vertices().size(), 3u);
    editor.SetLimit(EditLimit::ViewOnly);
    // The undone move is still there to redo, but a view-only set must not change under the user's
    // hand.
    EXPECT_FALSE(editor.Redo());
    // Recording the paste drops the undone move, so the history now holds the add and the paste.
    editor.Replace(ChangeKind::PasteVertices, {{50, 50}, {250, 250}});
    EXPECT_EQ(Vertices(), (VertexList{{50, 50}, {250, 250}}));
    editor.SetLimit(EditLimit::FixedX);
    EXPECT_FALSE(editor.Undo()) << "the x of the set before differ";
    editor.SetLimit(EditLimit::Free);
    // Goes from the pasted pair back to the three vertices; the next undo takes away the added
    // one.
    EXPECT_TRUE(editor.Undo());
    EXPECT_TRUE(editor.Undo());
    EXPECT_EQ(Vertices().size(), 2u);
}

// A limit set during a drag drops the vertex where it is.
TEST_F(EditorTest, ALimitEndsADragAsADrop) {
    Use({{100, 100}, {200, 100}});
    editor.Press(Left, 200, 100);
    editor.Move(Left, 220, 140);
    editor.SetLimit(EditLimit::ViewOnly);
    EXPECT_FALSE(editor.Dragging());
    // The drag's last position is kept even under ViewOnly: the limit holds for what comes after
    // it, and the move is recorded so that it can be undone once the limit allows.
    EXPECT_EQ(Vertices()[1], (Vertex{220, 140}));
    EXPECT_EQ(LastChange().Kind, ChangeKind::MoveVertex);
}

} // namespace
} // namespace kurvano
