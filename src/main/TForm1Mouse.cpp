// Mouse editing on the plot: a left press grabs the vertex under the pointer
// or adds one on free field and grabs it, moves with the left button drag it
// with a redraw at the Precision step, the release drops it and redraws at
// full precision; a right press removes a vertex. Without a drag, moves track
// the vertex under the pointer for the readout and pick the cursor.

#include "main/TForm1.h"
#include "picture/PlotWidget.h"
#include "widgets/ScreenCursor.h"
#include "widgets/SpinEdit.h"

namespace kurvano {

namespace {

bool LeftDown(Qt::MouseButtons shift) {
    return shift.testFlag(Qt::LeftButton);
}

bool RightDown(Qt::MouseButtons shift) {
    return shift.testFlag(Qt::RightButton);
}

// Entries after k move down one place, keeping their order. A drag follows
// its vertex down; when the removed vertex is the dragged one (the right
// button pressed while it is held), the drag ends, so that no later move
// stores into an entry that no longer holds it or lies past the live ones.
void RemoveVertex(PlotState& plot, std::uint8_t k) {
    for (int i = k; i < plot.VertexCount; ++i)
        plot.Entry(i) = plot.Entry(i + 1);
    --plot.VertexCount;
    if (plot.DragIndex == k)
        plot.DragIndex = 0;
    else if (plot.DragIndex > k)
        --plot.DragIndex;
}

} // namespace

void TForm1::SetMCur(std::int32_t x, std::int32_t y) {
    const PlotState& plot = engine_.Plot;
    if (x < 0 || y < 0 || x >= PlotWidth || y >= PlotHeight)
        Screen::SetCursor(crArrow);
    else if (plot.HoverIndex != 0)
        Screen::SetCursor(crHandPoint);
    else if (VertexInColumn(plot, x, plot.VertexCount) != 0)
        Screen::SetCursor(crArrow);
    else
        Screen::SetCursor(crDefault);
}

// Grab, add and remove, each with its own test and in this order. A hit
// means a vertex within 8 pixels of x, so the column is taken and the add
// never acts together with the grab or the removal.
void TForm1::Image1MouseDown(Qt::MouseButton /*button*/, Qt::MouseButtons shift, std::int32_t x,
                             std::int32_t y) {
    PlotState& plot = engine_.Plot;
    const std::uint8_t hit = VertexAt(plot, x, y, plot.VertexCount);

    if (hit != 0 && LeftDown(shift)) {
        BeginDragStep(false);
        plot.DragIndex = hit;
        Screen::SetCursor(crSizeAll);
    }

    if (LeftDown(shift) && CanAddVertex(plot, x, y)) {
        BeginDragStep(true);
        ++plot.VertexCount;
        SpinEdit1->SetValue(plot.VertexCount);
        // Appended out of x order; the sort in Redraw takes DragIndex
        // along to the new vertex's sorted place.
        plot.Entry(plot.VertexCount) = {x, y};
        plot.DragIndex = plot.VertexCount;
        Screen::SetCursor(crSizeAll);
        Redraw(0);
    }

    if (hit != 0 && RightDown(shift) && plot.VertexCount >= 2) {
        // The removal is a step of its own between the drag so far and the
        // rest of the drag, if the drag goes on.
        FinishDragStep();
        VertexList before = CurrentVertices();
        RemoveVertex(plot, hit);
        SpinEdit1->SetValue(plot.VertexCount);
        plot.HoverIndex = 0;
        Redraw(0);
        RecordStep<RemoveVertexCommand>(std::move(before));
        if (plot.DragIndex != 0)
            BeginDragStep(false);
    }
}

// The release of any button that reaches the plot ends a drag.
void TForm1::Image1MouseUp(Qt::MouseButton /*button*/, Qt::MouseButtons /*shift*/, std::int32_t x,
                           std::int32_t y) {
    PlotState& plot = engine_.Plot;
    if (plot.DragIndex == 0)
        return;
    const Vertex dropped = ClampDragPosition(plot, plot.DragIndex, x, y);
    plot.Entry(plot.DragIndex) = dropped;
    plot.HoverIndex = VertexAt(plot, dropped.X, dropped.Y, plot.VertexCount);
    SetMCur(x, y);
    plot.DragIndex = 0;
    Redraw(0);
    FinishDragStep();
}

void TForm1::Image1MouseMove(Qt::MouseButtons shift, std::int32_t x, std::int32_t y) {
    PlotState& plot = engine_.Plot;
    if (LeftDown(shift) && plot.DragIndex != 0) {
        // The cursor stays the four-headed arrow and hover is not tracked.
        plot.Entry(plot.DragIndex) = ClampDragPosition(plot, plot.DragIndex, x, y);
        Redraw(1);
        return;
    }
    // The readout is rewritten only when the vertex under the pointer
    // changes; the cursor is set on every move.
    plot.HoverIndex = VertexAt(plot, x, y, plot.VertexCount);
    if (plot.HoverIndex != plot.ShownHoverIndex)
        WriteVec();
    plot.ShownHoverIndex = plot.HoverIndex;
    SetMCur(x, y);
}

} // namespace kurvano
