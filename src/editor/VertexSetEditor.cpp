#include "editor/VertexSetEditor.h"

#include <algorithm>

namespace kurvano {

namespace {

// Entries after k move down one place, keeping their order. A drag follows
// its vertex down; when the removed vertex is the dragged one (the right
// button pressed while it is held), the drag ends, so that no later move
// stores into an entry that no longer holds it or lies past the live ones.
void RemoveEntry(PlotState& plot, std::uint8_t k) {
    for (int i = k; i < plot.VertexCount; ++i)
        plot.Entry(i) = plot.Entry(i + 1);
    --plot.VertexCount;
    if (plot.DragIndex == k)
        plot.DragIndex = 0;
    else if (plot.DragIndex > k)
        --plot.DragIndex;
}

} // namespace

VertexSetEditor::VertexSetEditor(PlotState& plot) : plot_(plot) {}

// A set as a file holds it: its order does not matter, and no two vertices
// of a set share an x.
VertexList VertexSetEditor::InXOrder(VertexList vertices) {
    std::sort(vertices.begin(), vertices.end(), [](const Vertex& a, const Vertex& b) {
        return a.X < b.X || (a.X == b.X && a.Y < b.Y);
    });
    return vertices;
}

void VertexSetEditor::AddListener(EditorListener& listener) {
    listeners_.push_back(&listener);
}

void VertexSetEditor::RemoveListener(EditorListener& listener) {
    std::erase(listeners_, &listener);
}

VertexList VertexSetEditor::Vertices() const {
    return {plot_.VertexTable.begin(), plot_.VertexTable.begin() + plot_.LiveCount()};
}

// Grab, add and remove, each with its own test and in this order. A hit
// means a vertex within 8 pixels of x, so the column is taken and the add
// never acts together with the grab or the removal.
PressOutcome VertexSetEditor::Press(PointerButtons held, std::int32_t x, std::int32_t y) {
    PressOutcome outcome;
    const std::uint8_t hit = VertexAt(plot_, x, y, plot_.VertexCount);
    if (limit_ == EditLimit::ViewOnly)
        return outcome;

    if (hit != 0 && held.Left) {
        BeginDragChange(false);
        plot_.DragIndex = hit;
        outcome.Grabbed = true;
    }

    if (held.Left && limit_ == EditLimit::Free && CanAddVertex(plot_, x, y)) {
        BeginDragChange(true);
        ++plot_.VertexCount;
        // Appended out of x order; the sort of the next redraw takes
        // DragIndex along to the new vertex's sorted place.
        plot_.Entry(plot_.VertexCount) = {x, y};
        plot_.DragIndex = plot_.VertexCount;
        outcome.Added = true;
        TellSetChanged(SetChange::VertexAdded, ChangeKind::AddVertex);
    }

    if (hit != 0 && held.Right)
        outcome.Removed = RemoveVertex(hit);
    return outcome;
}

MoveOutcome VertexSetEditor::Move(PointerButtons held, std::int32_t x, std::int32_t y) {
    if (held.Left && plot_.DragIndex != 0) {
        plot_.Entry(plot_.DragIndex) = HeldPosition(plot_.DragIndex, x, y);
        TellDragMoved();
        return MoveOutcome::Dragged;
    }
    // The readout is to be rewritten only when the vertex under the pointer
    // changes.
    plot_.HoverIndex = VertexAt(plot_, x, y, plot_.VertexCount);
    const bool changed = plot_.HoverIndex != plot_.ShownHoverIndex;
    plot_.ShownHoverIndex = plot_.HoverIndex;
    return changed ? MoveOutcome::HoverChanged : MoveOutcome::HoverSame;
}

bool VertexSetEditor::Release(std::int32_t x, std::int32_t y) {
    if (plot_.DragIndex == 0)
        return false;
    const Vertex dropped = HeldPosition(plot_.DragIndex, x, y);
    plot_.Entry(plot_.DragIndex) = dropped;
    plot_.HoverIndex = VertexAt(plot_, dropped.X, dropped.Y, plot_.VertexCount);
    plot_.DragIndex = 0;
    TellSetChanged(SetChange::VertexDropped,
                   dragAdds_ ? ChangeKind::AddVertex : ChangeKind::MoveVertex);
    FinishDragChange();
    return true;
}

PointerPlace VertexSetEditor::PlaceAt(std::int32_t x, std::int32_t y) const {
    if (x < 0 || y < 0 || x >= PlotWidth || y >= PlotHeight)
        return PointerPlace::OffPlot;
    if (limit_ == EditLimit::ViewOnly)
        return PointerPlace::Held;
    if (plot_.HoverIndex != 0)
        return PointerPlace::OnVertex;
    if (VertexInColumn(plot_, x, plot_.VertexCount) != 0)
        return PointerPlace::TakenColumn;
    return limit_ == EditLimit::Free ? PointerPlace::FreeField : PointerPlace::Held;
}

bool VertexSetEditor::RemoveVertex(std::uint8_t k) {
    if (limit_ != EditLimit::Free || k == 0 || k > plot_.LiveCount() || plot_.VertexCount < 2)
        return false;
    // The removal is a change of its own between the drag so far and the
    // rest of the drag, if the drag goes on.
    FinishDragChange();
    VertexList before = Vertices();
    RemoveEntry(plot_, k);
    plot_.HoverIndex = 0;
    TellSetChanged(SetChange::VertexRemoved, ChangeKind::RemoveVertex);
    RecordChange(ChangeKind::RemoveVertex, std::move(before));
    if (plot_.DragIndex != 0)
        BeginDragChange(false);
    return true;
}

bool VertexSetEditor::MoveVertex(std::uint8_t k, std::int32_t x, std::int32_t y) {
    if (Dragging() || limit_ == EditLimit::ViewOnly || k == 0 || k > plot_.LiveCount())
        return false;
    const Vertex moved = HeldPosition(k, x, y);
    if (moved == plot_.Entry(k))
        return false;
    VertexList before = Vertices();
    plot_.Entry(k) = moved;
    TellSetChanged(SetChange::VertexDropped, ChangeKind::MoveVertex);
    RecordChange(ChangeKind::MoveVertex, std::move(before));
    return true;
}

bool VertexSetEditor::AddVertex(std::int32_t x, std::int32_t y) {
    if (Dragging() || limit_ != EditLimit::Free || !CanAddVertex(plot_, x, y))
        return false;
    VertexList before = Vertices();
    ++plot_.VertexCount;
    plot_.Entry(plot_.VertexCount) = {x, y};
    TellSetChanged(SetChange::VertexAdded, ChangeKind::AddVertex);
    RecordChange(ChangeKind::AddVertex, std::move(before));
    return true;
}

// Reached from the keyboard during a drag, the new set ends the drag: the
// dragged entry may no longer exist.
void VertexSetEditor::DrawVertices(GeneratorSeed& seed, int count) {
    if (limit_ != EditLimit::Free)
        return;
    plot_.HoverIndex = 0;
    FinishDragChange();
    plot_.DragIndex = 0;
    VertexList before = Vertices();
    Losuj(plot_, seed, count);
    TellSetChanged(SetChange::VerticesDrawn, ChangeKind::DrawVertices);
    RecordChange(ChangeKind::DrawVertices, std::move(before));
}

void VertexSetEditor::Replace(ChangeKind kind, const VertexList& vertices) {
    FinishDragChange();
    VertexList before = Vertices();
    ShowSet(vertices, SetChange::VerticesReplaced, kind);
    RecordChange(kind, std::move(before));
}

bool VertexSetEditor::Undo() {
    if (Dragging())
        return false;
    if (const HistoryEntry* next = history_.NextUndo();
        next != nullptr && !LimitAllows(next->Before))
        return false;
    const HistoryEntry* entry = history_.Undo();
    if (entry == nullptr)
        return false;
    ShowSet(entry->Before, SetChange::Undone, entry->Kind);
    TellHistoryChanged();
    return true;
}

bool VertexSetEditor::Redo() {
    if (Dragging())
        return false;
    if (const HistoryEntry* next = history_.NextRedo();
        next != nullptr && !LimitAllows(next->After))
        return false;
    const HistoryEntry* entry = history_.Redo();
    if (entry == nullptr)
        return false;
    ShowSet(entry->After, SetChange::Redone, entry->Kind);
    TellHistoryChanged();
    return true;
}

void VertexSetEditor::SetLimit(EditLimit limit) {
    if (Dragging())
        Release(plot_.Entry(plot_.DragIndex).X, plot_.Entry(plot_.DragIndex).Y);
    limit_ = limit;
}

bool VertexSetEditor::LimitAllows(const VertexList& to) const {
    const VertexList now = InXOrder(Vertices());
    const VertexList then = InXOrder(to);
    switch (limit_) {
    case EditLimit::Free:
        return true;
    case EditLimit::FixedCount:
        return then.size() == now.size();
    case EditLimit::FixedX:
        return std::equal(now.begin(), now.end(), then.begin(), then.end(),
                          [](const Vertex& a, const Vertex& b) { return a.X == b.X; });
    case EditLimit::ViewOnly:
        return false;
    }
    return false;
}

Vertex VertexSetEditor::HeldPosition(std::uint8_t k, std::int32_t x, std::int32_t y) const {
    return ClampDragPosition(plot_, k, limit_ == EditLimit::FixedX ? plot_.Entry(k).X : x, y);
}

void VertexSetEditor::MarkSaved(const VertexList& vertices) {
    saved_ = InXOrder(vertices);
    settled_ = saved_;
    TellWorkSettled();
}

void VertexSetEditor::MarkStartSet() {
    settled_ = InXOrder(Vertices());
    TellWorkSettled();
}

bool VertexSetEditor::HasUnsavedWork() const {
    if (!settled_.has_value())
        return history_.CanUndo() || dragChangeOpen_;
    return InXOrder(Vertices()) != *settled_;
}

bool VertexSetEditor::DiffersFromSaved() const {
    return saved_.has_value() && InXOrder(Vertices()) != *saved_;
}

// A drag whose release never came (its change still open) is a change of
// its own.
void VertexSetEditor::BeginDragChange(bool adds) {
    FinishDragChange();
    dragStart_ = Vertices();
    dragAdds_ = adds;
    dragChangeOpen_ = true;
}

void VertexSetEditor::FinishDragChange() {
    if (!dragChangeOpen_)
        return;
    dragChangeOpen_ = false;
    RecordChange(dragAdds_ ? ChangeKind::AddVertex : ChangeKind::MoveVertex, std::move(dragStart_));
}

void VertexSetEditor::RecordChange(ChangeKind kind, VertexList before) {
    VertexList after = Vertices();
    if (after == before)
        return;
    history_.Record({kind, std::move(before), std::move(after)});
    TellHistoryChanged();
}

void VertexSetEditor::ShowSet(const VertexList& vertices, SetChange change, ChangeKind kind) {
    plot_.DragIndex = 0;
    plot_.HoverIndex = 0;
    SetVertices(plot_, vertices);
    TellSetChanged(change, kind);
}

// Told by index, without a copy of the list on every drag move; a listener
// added while the others are told hears the same news.
void VertexSetEditor::TellSetChanged(SetChange change, ChangeKind kind) {
    for (std::size_t i = 0; i < listeners_.size(); ++i)
        listeners_[i]->VertexSetChanged(change, kind);
}

void VertexSetEditor::TellDragMoved() {
    for (std::size_t i = 0; i < listeners_.size(); ++i)
        listeners_[i]->DragMoved();
}

void VertexSetEditor::TellWorkSettled() {
    for (std::size_t i = 0; i < listeners_.size(); ++i)
        listeners_[i]->WorkSettled();
}

void VertexSetEditor::TellHistoryChanged() {
    for (std::size_t i = 0; i < listeners_.size(); ++i)
        listeners_[i]->HistoryChanged();
}

} // namespace kurvano
