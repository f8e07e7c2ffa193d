#pragma once
// What a front end hears from the vertex-set editor. Each call comes after
// the editor has made the change in the plot state, so that the listener
// shows the state as it now is.

#include "editor/EditHistory.h"

namespace kurvano {

// How the vertex set changed, as a front end shows it.
enum class SetChange : unsigned char {
    VertexAdded,      // a vertex was added (a press also grabs it); the count grew
    VertexRemoved,    // a vertex went; the count shrank
    VertexDropped,    // a drag ended, or a vertex was moved: it lies where it was put
    VerticesDrawn,    // "Draw vertex": as many random vertices as were asked for
    VerticesReplaced, // a whole set from outside: opened or pasted
    Undone,           // a change undone: the set before it is back
    Redone,           // a change redone: the set after it is back
};

class EditorListener {
public:
    // The vertex set changed; kind is the change it belongs to (for Undone
    // and Redone the change that was undone or redone).
    virtual void VertexSetChanged(SetChange change, ChangeKind kind) = 0;
    // The dragged vertex moved; the drag goes on.
    virtual void DragMoved() {}
    // A change was recorded, undone or redone.
    virtual void HistoryChanged() {}
    // The set was marked as written to or read from a file: it may no longer
    // be work that would be lost.
    virtual void WorkSettled() {}

protected:
    ~EditorListener() = default;
};

} // namespace kurvano
