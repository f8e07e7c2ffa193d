#pragma once
// The undo steps of the main window. Each finished change of the vertex set
// is one command holding the set before and after it (the live entries in
// table order). The window makes the change itself and then pushes the
// command, so the first redo, run by the push, finds the change already on
// screen; every later undo and redo shows its set through the window's one
// function for that.

#include "curve/PlotState.h"

#include <QUndoCommand>
#include <functional>
#include <vector>

namespace kurvano {

using VertexList = std::vector<Vertex>;

// How many steps can be undone; the oldest step goes beyond that.
inline constexpr int UndoLimit = 1000;

// Makes the vertex set the given one and shows it, as after a finished change.
using ShowVertexSet = std::function<void(const VertexList& vertices)>;

class VertexSetCommand : public QUndoCommand {
public:
    void undo() override;
    void redo() override;

    const VertexList& Before() const { return before_; }
    const VertexList& After() const { return after_; }

protected:
    // show must outlive the command.
    VertexSetCommand(const char* text, const ShowVertexSet& show, VertexList before,
                     VertexList after);

private:
    const ShowVertexSet& show_;
    VertexList before_;
    VertexList after_;
    bool pushed_ = false;
};

// A left press on free field and the drag that followed it, up to the drop.
class AddVertexCommand final : public VertexSetCommand {
public:
    AddVertexCommand(const ShowVertexSet& show, VertexList before, VertexList after)
        : VertexSetCommand("Add vertex", show, std::move(before), std::move(after)) {}
};

// A grab, the drag and the drop.
class DragVertexCommand final : public VertexSetCommand {
public:
    DragVertexCommand(const ShowVertexSet& show, VertexList before, VertexList after)
        : VertexSetCommand("Move vertex", show, std::move(before), std::move(after)) {}
};

// A right press on a vertex.
class RemoveVertexCommand final : public VertexSetCommand {
public:
    RemoveVertexCommand(const ShowVertexSet& show, VertexList before, VertexList after)
        : VertexSetCommand("Remove vertex", show, std::move(before), std::move(after)) {}
};

// "Draw vertex": a new random set.
class DrawVerticesCommand final : public VertexSetCommand {
public:
    DrawVerticesCommand(const ShowVertexSet& show, VertexList before, VertexList after)
        : VertexSetCommand("Draw vertex", show, std::move(before), std::move(after)) {}
};

// A vertex file opened, dropped on the window or named on the command line.
class OpenVerticesCommand final : public VertexSetCommand {
public:
    OpenVerticesCommand(const ShowVertexSet& show, VertexList before, VertexList after)
        : VertexSetCommand("Open vertices", show, std::move(before), std::move(after)) {}
};

// A vertex list pasted from the clipboard.
class PasteVerticesCommand final : public VertexSetCommand {
public:
    PasteVerticesCommand(const ShowVertexSet& show, VertexList before, VertexList after)
        : VertexSetCommand("Paste vertices", show, std::move(before), std::move(after)) {}
};

} // namespace kurvano
