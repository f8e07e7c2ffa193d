#pragma once
// The vertex-set editor: the rules of editing a vertex set with a pointer,
// the history of its changes and the drag in progress, over the plot state it
// is given. Plain C++, so that every front end (the window, a web page, the
// tests) drives the same rules; the front end keeps the cursor, the drawing
// and the readout, and learns what changed from its listeners.
//
// Pointer editing: a left press grabs the vertex under the pointer, or adds
// one on free field and grabs it; a right press on a vertex removes it while
// another one remains. Moves with the left button drag the grabbed vertex,
// held in the field and 9 pixels from its neighbours in x; the release of any
// button drops it. Without a drag, moves track the vertex under the pointer.
//
// History: a drag is one change from its press to its drop, and a removal,
// "Draw vertex", an open and a paste are one each. Nothing is undone or
// redone while a vertex is dragged.
//
// A limit (a task in a course page, say) narrows what the user's hand may
// do: keep the count, keep every x as well, or change nothing. A set from
// outside (Replace) is taken whatever the limit; undo and redo go only to
// sets the limit allows.

#include "curve/PlotState.h"
#include "curve/RandomVertices.h"
#include "editor/EditHistory.h"
#include "editor/EditorListener.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kurvano {

// The buttons held at a pointer event, the pressed one included. Only the
// left and the right button take part in editing.
struct PointerButtons {
    bool Left = false;
    bool Right = false;
};

// What a press did; a press that meets no rule does nothing.
struct PressOutcome {
    bool Grabbed = false; // a vertex under the pointer is now dragged
    bool Added = false;   // a vertex was added there and is now dragged
    bool Removed = false; // the vertex under the pointer went
    // The press started a drag (which a removal may have ended again).
    bool StartedDrag() const { return Grabbed || Added; }
};

// What a move did.
enum class MoveOutcome : unsigned char {
    Dragged,      // the dragged vertex moved
    HoverChanged, // no drag; the vertex under the pointer is another one
    HoverSame,    // no drag; the same vertex (or none) as before is under it
};

// What a press at a place would do, for the front end's pointer shape.
enum class PointerPlace : unsigned char {
    OffPlot,     // outside the plot
    OnVertex,    // on the vertex under the pointer: a press grabs or removes it
    TakenColumn, // within 8 pixels in x of a vertex: a press adds nothing
    FreeField,   // a left press adds a vertex
    Held,        // on the plot, where the limit lets a press change nothing
};

// How far the user may change the set.
enum class EditLimit : unsigned char {
    Free,       // every edit
    FixedCount, // vertices move; none is added, removed or drawn
    FixedX,     // vertices move up and down only; none is added, removed or drawn
    ViewOnly,   // nothing changes by the user's hand
};

class VertexSetEditor {
public:
    // Works on plot, which must outlive the editor.
    explicit VertexSetEditor(PlotState& plot);

    VertexSetEditor(const VertexSetEditor&) = delete;
    VertexSetEditor& operator=(const VertexSetEditor&) = delete;

    // Listeners are told in the order they were added; each must stay alive
    // until it is removed or the editor goes, and none is removed while the
    // listeners are being told.
    void AddListener(EditorListener& listener);
    void RemoveListener(EditorListener& listener);

    const PlotState& Plot() const { return plot_; }
    // The live vertices in table order.
    VertexList Vertices() const;
    bool Dragging() const { return plot_.DragIndex != 0; }

    // Pointer editing, positions in plot pixels.
    PressOutcome Press(PointerButtons held, std::int32_t x, std::int32_t y);
    MoveOutcome Move(PointerButtons held, std::int32_t x, std::int32_t y);
    // Ends a drag with the vertex dropped at (x, y), held in the field; true
    // when a drag ended. Without a drag nothing happens.
    bool Release(std::int32_t x, std::int32_t y);
    // What a press at (x, y) would do, given the vertex under the pointer
    // that the last move found.
    PointerPlace PlaceAt(std::int32_t x, std::int32_t y) const;

    // Removes vertex k (1-based) as one change, as a right press on it does;
    // false, with nothing changed, when k names no vertex or it is the last.
    bool RemoveVertex(std::uint8_t k);
    // Editing without a pointer (the keyboard, say), one change each under
    // the rules of the pointer; false, with nothing changed, when a vertex is
    // being dragged or the rule leaves nothing to do.
    // Moves vertex k of the sorted table to (x, y), held in the field and 9
    // pixels from its neighbours in x, as a drop there would.
    bool MoveVertex(std::uint8_t k, std::int32_t x, std::int32_t y);
    // Adds a vertex at (x, y) where a left press would add one.
    bool AddVertex(std::int32_t x, std::int32_t y);

    // Changes of the whole set; each ends a drag in progress, whose moves so
    // far are a change of their own. The vertices obey the vertex-set rules.
    // "Draw vertex": count random vertices from seed.
    void DrawVertices(GeneratorSeed& seed, int count);
    // A set from outside (an opened file, a paste) as a change of that kind.
    void Replace(ChangeKind kind, const VertexList& vertices);

    // The limit ends a drag in progress (as a drop where it is).
    void SetLimit(EditLimit limit);
    EditLimit Limit() const { return limit_; }

    // Undo and redo; false when there is nothing to take back or to do
    // again, a vertex is being dragged, or the limit forbids the set.
    bool Undo();
    bool Redo();
    const EditHistory& History() const { return history_; }

    // The set as it was last written to or read from a file, compared without
    // regard to order; none while the set never touched a file.
    void MarkSaved(const VertexList& vertices);
    void MarkSaved() { MarkSaved(Vertices()); }
    bool HasSavedSnapshot() const { return saved_.has_value(); }
    // The set differs from the one last written or read; false without one.
    bool DiffersFromSaved() const;

    // The set the program started with (the start-up picture, or a set that
    // was restored or named on the command line): like a set just opened or
    // saved, it is nothing the user would lose.
    void MarkStartSet();
    // Whether the set is work of the user's that would be lost: it differs
    // (without regard to order) from the set last started with, opened or
    // saved, whichever came last; a drag counts as it goes. Before any of
    // these, every change counts.
    bool HasUnsavedWork() const;

    // Whether the limit lets the user's hand turn the set into to.
    bool LimitAllows(const VertexList& to) const;

private:
    static VertexList InXOrder(VertexList vertices);
    // Where vertex k goes for a drag or a move to (x, y): held as a drop is,
    // and in its own column under FixedX.
    Vertex HeldPosition(std::uint8_t k, std::int32_t x, std::int32_t y) const;
    void BeginDragChange(bool adds);
    void FinishDragChange();
    void RecordChange(ChangeKind kind, VertexList before);
    void ShowSet(const VertexList& vertices, SetChange change, ChangeKind kind);
    void TellSetChanged(SetChange change, ChangeKind kind);
    void TellDragMoved();
    void TellHistoryChanged();
    void TellWorkSettled();

    PlotState& plot_;
    EditLimit limit_ = EditLimit::Free;
    EditHistory history_;
    std::vector<EditorListener*> listeners_;
    // The drag in progress: the set at its press, and whether the press added
    // the dragged vertex. Recorded as one change when the drag ends.
    VertexList dragStart_;
    bool dragAdds_ = false;
    bool dragChangeOpen_ = false;
    std::optional<VertexList> saved_;
    // The set last started with, opened or saved, in x order.
    std::optional<VertexList> settled_;
};

} // namespace kurvano
