#include "PlotSession.h"

#include "main/MainLayout.h"
#include "render/PlotRenderer.h"

#include <algorithm>
#include <utility>

namespace kurvano::web {

PlotSession::PlotSession(Canvas& canvas, ReadoutLabel& readout, const TimeOfDayClock& clock)
    : canvas_(canvas), readout_(readout), clock_(clock) {}

void PlotSession::Start(const VertexList& startVertices) {
    PlotState& plot = engine_.Plot;
    engine_.Seed.Value = StartupSeed;
    plot.VertexCount = static_cast<std::uint8_t>(StartupVertexCount);
    plot.SampleStep = 1;
    plot.HoverIndex = 0;
    plot.ShownHoverIndex = 0;
    plot.DragIndex = 0;
    if (startVertices.empty()) {
        Losuj(plot, engine_.Seed, controls_.Points);
    } else {
        SetVertices(plot, startVertices);
        controls_.Points = plot.VertexCount;
    }
    Redraw(0);
    ReseedFromClock(engine_.Seed, clock_);
    readout_.SetText({});
}

void PlotSession::Redraw(std::uint8_t interactive) {
    const auto step = static_cast<std::uint8_t>(interactive == 1 ? controls_.Precision : 1);
    RedrawPlot(canvas_, readout_, controls_.ShowPos, engine_.Plot, engine_.Neville, engine_.Newton,
               engine_.Polyline, controls_.Method, step);
    RecordShownReadout();
}

// The field's redraw has just written the readout for HoverIndex's vertex (or
// emptied it), unless a rewrite is forced anyway.
void PlotSession::RecordShownReadout() {
    PlotState& plot = engine_.Plot;
    if (plot.ShownHoverIndex != ForceReadoutRewrite)
        plot.ShownHoverIndex = plot.HoverIndex;
}

void PlotSession::SetCursorFor(std::int32_t x, std::int32_t y) {
    const PlotState& plot = engine_.Plot;
    if (x < 0 || y < 0 || x >= PlotWidth || y >= PlotHeight)
        cursor_ = PlotCursor::Arrow;
    else if (plot.HoverIndex != 0)
        cursor_ = PlotCursor::Hand;
    else if (VertexInColumn(plot, x, plot.VertexCount) != 0)
        cursor_ = PlotCursor::Arrow;
    else
        cursor_ = PlotCursor::Cross;
}

VertexList PlotSession::CurrentVertices() const {
    const PlotState& plot = engine_.Plot;
    return {plot.VertexTable.begin(), plot.VertexTable.begin() + plot.LiveCount()};
}

// A drag whose release never came (its step still open) is a step of its own.
void PlotSession::BeginDragStep() {
    FinishDragStep();
    dragBefore_ = CurrentVertices();
    dragStepOpen_ = true;
}

void PlotSession::FinishDragStep() {
    if (!dragStepOpen_)
        return;
    dragStepOpen_ = false;
    RecordStep(std::move(dragBefore_));
}

void PlotSession::RecordStep(VertexList before) {
    VertexList after = CurrentVertices();
    if (after == before)
        return;
    undo_.push_back({std::move(before), std::move(after)});
    if (undo_.size() > UndoLimit)
        undo_.pop_front();
    redo_.clear();
}

// Entries after k move down one place, keeping their order; a drag follows
// its vertex, and ends when the removed vertex is the dragged one.
void PlotSession::RemoveVertex(std::uint8_t k) {
    PlotState& plot = engine_.Plot;
    for (int i = k; i < plot.VertexCount; ++i)
        plot.Entry(i) = plot.Entry(i + 1);
    --plot.VertexCount;
    if (plot.DragIndex == k)
        plot.DragIndex = 0;
    else if (plot.DragIndex > k)
        --plot.DragIndex;
}

// Grab, add and remove, each with its own test and in this order.
void PlotSession::Press(PointerButton button, std::int32_t x, std::int32_t y) {
    PlotState& plot = engine_.Plot;
    pointer_ = {x, y};
    const std::uint8_t hit = VertexAt(plot, x, y, plot.VertexCount);
    const bool left = button == PointerButton::Left;

    if (hit != 0 && left) {
        BeginDragStep();
        plot.DragIndex = hit;
        cursor_ = PlotCursor::SizeAll;
    }
    if (left && CanAddVertex(plot, x, y)) {
        BeginDragStep();
        ++plot.VertexCount;
        controls_.Points = plot.VertexCount;
        // Appended out of x order; the sort in the redraw takes DragIndex
        // along to the new vertex's sorted place.
        plot.Entry(plot.VertexCount) = {x, y};
        plot.DragIndex = plot.VertexCount;
        cursor_ = PlotCursor::SizeAll;
        Redraw(0);
    }
    if (hit != 0 && button == PointerButton::Right && plot.VertexCount >= 2) {
        FinishDragStep();
        VertexList before = CurrentVertices();
        RemoveVertex(hit);
        controls_.Points = plot.VertexCount;
        plot.HoverIndex = 0;
        Redraw(0);
        RecordStep(std::move(before));
        if (plot.DragIndex != 0)
            BeginDragStep();
    }
}

void PlotSession::Move(bool leftDown, std::int32_t x, std::int32_t y) {
    PlotState& plot = engine_.Plot;
    pointer_ = {x, y};
    if (leftDown && plot.DragIndex != 0) {
        plot.Entry(plot.DragIndex) = ClampDragPosition(plot, plot.DragIndex, x, y);
        Redraw(1);
        return;
    }
    plot.HoverIndex = VertexAt(plot, x, y, plot.VertexCount);
    if (plot.HoverIndex != plot.ShownHoverIndex)
        WriteVec(readout_, plot);
    plot.ShownHoverIndex = plot.HoverIndex;
    SetCursorFor(x, y);
}

void PlotSession::Release(std::int32_t x, std::int32_t y) {
    PlotState& plot = engine_.Plot;
    if (plot.DragIndex == 0)
        return;
    pointer_ = {x, y};
    const Vertex dropped = ClampDragPosition(plot, plot.DragIndex, x, y);
    plot.Entry(plot.DragIndex) = dropped;
    plot.HoverIndex = VertexAt(plot, dropped.X, dropped.Y, plot.VertexCount);
    SetCursorFor(x, y);
    plot.DragIndex = 0;
    Redraw(0);
    FinishDragStep();
}

void PlotSession::DrawVertices() {
    engine_.Plot.HoverIndex = 0;
    // The new set ends a drag in progress: the dragged entry may be gone.
    FinishDragStep();
    engine_.Plot.DragIndex = 0;
    VertexList before = CurrentVertices();
    Losuj(engine_.Plot, engine_.Seed, controls_.Points);
    Redraw(0);
    RecordStep(std::move(before));
}

void PlotSession::ReplaceVertices(const VertexList& vertices) {
    FinishDragStep();
    VertexList before = CurrentVertices();
    ShowVertices(vertices);
    RecordStep(std::move(before));
}

// As after an add or a removal, the Points field shows the count; the
// readout and the cursor are what a hover move at the pointer would leave.
void PlotSession::ShowVertices(const VertexList& vertices) {
    PlotState& plot = engine_.Plot;
    plot.DragIndex = 0;
    plot.HoverIndex = 0;
    SetVertices(plot, vertices);
    controls_.Points = plot.VertexCount;
    Redraw(0);
    const bool onPlot =
        pointer_.X >= 0 && pointer_.Y >= 0 && pointer_.X < PlotWidth && pointer_.Y < PlotHeight;
    if (onPlot)
        plot.HoverIndex = VertexAt(plot, pointer_.X, pointer_.Y, plot.VertexCount);
    if (plot.HoverIndex != 0)
        WriteVec(readout_, plot);
    RecordShownReadout();
    if (onPlot)
        SetCursorFor(pointer_.X, pointer_.Y);
}

InterpolationMethod PlotSession::SelectMethod(InterpolationMethod method) {
    controls_.Method = method == MethodLagrange ? MethodLagrange : MethodNeville;
    Redraw(0);
    return controls_.Method;
}

void PlotSession::SetPoints(int points) {
    controls_.Points = std::clamp(points, main_layout::PointsMin, main_layout::PointsMax);
}

void PlotSession::SetPrecision(int precision) {
    controls_.Precision =
        std::clamp(precision, main_layout::PrecisionMin, main_layout::PrecisionMax);
}

void PlotSession::SetShowPos(bool checked) {
    controls_.ShowPos = checked;
    engine_.Plot.ShownHoverIndex = ForceReadoutRewrite;
    if (!checked && engine_.Plot.DragIndex != 0)
        readout_.SetText({});
}

bool PlotSession::Undo() {
    if (!CanUndo())
        return false;
    Step step = std::move(undo_.back());
    undo_.pop_back();
    ShowVertices(step.Before);
    redo_.push_back(std::move(step));
    return true;
}

bool PlotSession::Redo() {
    if (!CanRedo())
        return false;
    Step step = std::move(redo_.back());
    redo_.pop_back();
    ShowVertices(step.After);
    undo_.push_back(std::move(step));
    return true;
}

} // namespace kurvano::web
