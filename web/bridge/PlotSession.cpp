/*
 * Turns pointer events and control changes into edits of one plot state and redraws the picture
 * after them. Edits go through editor_, which works on engine_.Plot and reports back through
 * VertexSetChanged and DragMoved; those callbacks do the redrawing, so Press, Undo and the like do
 * not draw themselves. Start supplies the first vertex set and picture.
 */
#include "PlotSession.h"

#include "main/MainLayout.h"
#include "render/PlotRenderer.h"

#include <algorithm>

namespace kurvano::web {

// The canvas, readout and clock are held by reference and must outlive the session.
PlotSession::PlotSession(Canvas& canvas, ReadoutLabel& readout, const TimeOfDayClock& clock)
    : canvas_(canvas), readout_(readout), clock_(clock) {
    editor_.AddListener(*this);
}

void PlotSession::Start(const VertexList& startVertices) {
    PlotState& plot = engine_.Plot;
    BeginStartUp(plot, engine_.Seed);
    if (startVertices.empty()) {
        Losuj(plot, engine_.Seed, controls_.Points);
    } else {
        SetVertices(plot, startVertices);
        controls_.Points = plot.VertexCount;
    }
    Redraw(0);
    // The clock enters only after the picture is drawn, so the random set of a first Start does
    // not depend on the time of day; later DrawVertices calls do.
    ReseedFromClock(engine_.Seed, clock_);
    readout_.SetText({});
}

void PlotSession::Redraw(std::uint8_t interactive) {
    // With Precision 4, a drag step (interactive 1) passes step 4, and any finished change passes
    // 1.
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
    switch (editor_.PlaceAt(x, y)) {
    case PointerPlace::OffPlot:
    case PointerPlace::TakenColumn:
        cursor_ = PlotCursor::Arrow;
        break;
    case PointerPlace::OnVertex:
        cursor_ = PlotCursor::Hand;
        break;
    case PointerPlace::FreeField:
        cursor_ = PlotCursor::Cross;
        break;
    }
}

void PlotSession::VertexSetChanged(SetChange change, ChangeKind /*kind*/) {
    // Adding or removing alters the count, so Points must follow it; a drawn set was itself made
    // from Points.
    switch (change) {
    case SetChange::VertexAdded:
    case SetChange::VertexRemoved:
        controls_.Points = engine_.Plot.VertexCount;
        Redraw(0);
        break;
    case SetChange::VertexDropped:
    case SetChange::VerticesDrawn:
        Redraw(0);
        break;
    case SetChange::VerticesReplaced:
    case SetChange::Undone:
    case SetChange::Redone:
        ShowReplacedSet();
        break;
    }
}

// As after an add or a removal, the Points field shows the count; the
// readout and the cursor are what a hover move at the pointer would leave.
void PlotSession::ShowReplacedSet() {
    PlotState& plot = engine_.Plot;
    controls_.Points = plot.VertexCount;
    Redraw(0);
    // The pointer starts at (-1, -1), so before the first pointer event neither hover nor cursor
    // is touched here. The upper bounds are exclusive: in a plot 410 wide, x 409 is on it and 410
    // is off.
    const bool onPlot =
        pointer_.X >= 0 && pointer_.Y >= 0 && pointer_.X < PlotWidth && pointer_.Y < PlotHeight;
    if (onPlot)
        plot.HoverIndex = VertexAt(plot, pointer_.X, pointer_.Y, plot.VertexCount);
    if (plot.HoverIndex != 0)
        WriteVec(readout_, plot);
    // Redraw recorded the hover index as it was before the lookup above, so the new one has to be
    // recorded again.
    RecordShownReadout();
    if (onPlot)
        SetCursorFor(pointer_.X, pointer_.Y);
}

void PlotSession::Press(PointerButton button, std::int32_t x, std::int32_t y) {
    // Kept on each press, move and release, because ShowReplacedSet gets no coordinates of its
    // own.
    pointer_ = {x, y};
    const PointerButtons held{button == PointerButton::Left, button == PointerButton::Right};
    if (editor_.Press(held, x, y).StartedDrag())
        cursor_ = PlotCursor::SizeAll;
}

// During a drag the cursor stays the four-headed arrow; otherwise the
// readout is rewritten only when the vertex under the pointer changes.
void PlotSession::Move(bool leftDown, std::int32_t x, std::int32_t y) {
    pointer_ = {x, y};
    switch (editor_.Move({leftDown, false}, x, y)) {
    case MoveOutcome::Dragged:
        return;
    case MoveOutcome::HoverChanged:
        WriteVec(readout_, engine_.Plot);
        break;
    case MoveOutcome::HoverSame:
        break;
    }
    SetCursorFor(x, y);
}

void PlotSession::Release(std::int32_t x, std::int32_t y) {
    pointer_ = {x, y};
    if (editor_.Release(x, y))
        SetCursorFor(x, y);
}

void PlotSession::DrawVertices() {
    editor_.DrawVertices(engine_.Seed, controls_.Points);
}

void PlotSession::ReplaceVertices(ChangeKind kind, const VertexList& vertices) {
    editor_.Replace(kind, vertices);
}

InterpolationMethod PlotSession::SelectMethod(InterpolationMethod method) {
    // Anything but Lagrange is stored as Neville, so the caller has to show the returned method,
    // not the one it asked for.
    controls_.Method = method == MethodLagrange ? MethodLagrange : MethodNeville;
    Redraw(0);
    return controls_.Method;
}

void PlotSession::SetPoints(int points) {
    // Nothing is redrawn: the number counts at the next DrawVertices, and a change of the vertex
    // set may overwrite it before then.
    controls_.Points = std::clamp(points, main_layout::PointsMin, main_layout::PointsMax);
}

void PlotSession::SetPrecision(int precision) {
    controls_.Precision =
        std::clamp(precision, main_layout::PrecisionMin, main_layout::PrecisionMax);
}

void PlotSession::SetShowPos(bool checked) {
    controls_.ShowPos = checked;
    // RecordShownReadout leaves this mark alone, so a redraw in between does not cancel the forced
    // rewrite.
    engine_.Plot.ShownHoverIndex = ForceReadoutRewrite;
    if (!checked && editor_.Dragging())
        readout_.SetText({});
}

bool PlotSession::Undo() {
    return editor_.Undo();
}

bool PlotSession::Redo() {
    return editor_.Redo();
}

} // namespace kurvano::web
