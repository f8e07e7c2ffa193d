/*
 * The deque is split at done_: entries before it are done, the rest undone. Undo and Redo move
 * that split by one and return a pointer into the deque, leaving the caller to put the snapshot in
 * place.
 */
#include "editor/EditHistory.h"

namespace kurvano {

std::string_view ChangeText(ChangeKind kind) {
    switch (kind) {
    case ChangeKind::AddVertex:
        return "Add vertex";
    case ChangeKind::MoveVertex:
        return "Move vertex";
    case ChangeKind::RemoveVertex:
        return "Remove vertex";
    case ChangeKind::DrawVertices:
        return "Draw vertex";
    case ChangeKind::OpenVertices:
        return "Open vertices";
    case ChangeKind::PasteVertices:
        return "Paste vertices";
    case ChangeKind::RestoreVertices:
        return "Restore vertices";
    case ChangeKind::LessonVertices:
        return "Lesson set";
    }
    return {};
}

void EditHistory::Record(HistoryEntry entry) {
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(done_), entries_.end());
    entries_.push_back(std::move(entry));
    if (entries_.size() > HistoryLimit)
        entries_.pop_front();
    // Taken after the trim: the 1001st change evicts the front, so done_ stays 1000 and indexes
    // within the deque.
    done_ = entries_.size();
}

const HistoryEntry* EditHistory::Undo() {
    if (!CanUndo())
        return nullptr;
    // With done_ at 3 this returns entry 2 and leaves done_ at 2, so Redo's post-increment returns
    // the same entry.
    return &entries_[--done_];
}

const HistoryEntry* EditHistory::Redo() {
    if (!CanRedo())
        return nullptr;
    return &entries_[done_++];
}

const HistoryEntry* EditHistory::NextUndo() const {
    return CanUndo() ? &entries_[done_ - 1] : nullptr;
}

const HistoryEntry* EditHistory::NextRedo() const {
    return CanRedo() ? &entries_[done_] : nullptr;
}

} // namespace kurvano
