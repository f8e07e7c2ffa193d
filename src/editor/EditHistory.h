#pragma once
// The history of changes of a vertex set: snapshots of the set before and
// after each finished change, undone and redone in order. Recording a change
// drops the changes undone before it; beyond HistoryLimit the oldest goes.

#include "curve/PlotState.h"

#include <cstddef>
#include <deque>
#include <string_view>
#include <vector>

namespace kurvano {

// The live vertices of a set, in table order.
using VertexList = std::vector<Vertex>;

// How many changes can be undone.
inline constexpr std::size_t HistoryLimit = 1000;

// What a change did to the vertex set; its text names it to the user.
enum class ChangeKind : unsigned char {
    AddVertex,       // a press on free field and the drag that followed it
    MoveVertex,      // a grab, the drag and the drop
    RemoveVertex,    // a vertex taken out of the set
    DrawVertices,    // "Draw vertex": a new random set
    OpenVertices,    // a vertex file opened
    PasteVertices,   // a vertex list pasted
    RestoreVertices, // the set of a run that ended without saving it, restored
    LessonVertices,  // one of the lesson sets
};

// "Add vertex", "Move vertex", "Remove vertex", "Draw vertex", "Open
// vertices", "Paste vertices", "Restore vertices", "Lesson set".
std::string_view ChangeText(ChangeKind kind);

struct HistoryEntry {
    ChangeKind Kind = ChangeKind::MoveVertex;
    VertexList Before;
    VertexList After;

    std::string_view Text() const { return ChangeText(Kind); }
};

class EditHistory {
public:
    // Adds a finished change after the ones done so far.
    void Record(HistoryEntry entry);

    // The change to undo, now counted as undone; null when there is none.
    const HistoryEntry* Undo();
    // The change to redo, now counted as done again; null when there is none.
    const HistoryEntry* Redo();

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < entries_.size(); }
    // The change that Undo or Redo would take; null when there is none.
    const HistoryEntry* NextUndo() const;
    const HistoryEntry* NextRedo() const;

    // All changes kept, and how many of them are done (the rest are undone).
    std::size_t Count() const { return entries_.size(); }
    std::size_t Index() const { return done_; }
    // Change i, oldest first; i < Count().
    const HistoryEntry& At(std::size_t i) const { return entries_[i]; }

private:
    std::deque<HistoryEntry> entries_;
    std::size_t done_ = 0;
};

} // namespace kurvano
