#include "session/PlotSession.h"

#include "curve/CurveSampler.h"
#include "curve/RandomVertices.h"
#include "exact/Formula.h"
#include "render/PlotRenderer.h"

#include <algorithm>
#include <cstdlib>
#include <span>

namespace kurvano {

namespace {

bool OnPlot(Vertex at) {
    return at.X >= 0 && at.Y >= 0 && at.X < PlotWidth && at.Y < PlotHeight;
}

} // namespace

PlotSession::PlotSession(EngineState& engine, Canvas& canvas, ReadoutLabel& readout,
                         const TimeOfDayClock& clock)
    : engine_(engine), canvas_(canvas), readout_(readout), clock_(clock), editor_(engine.Plot) {
    editor_.AddListener(*this);
}

PlotSession::~PlotSession() {
    editor_.RemoveListener(*this);
}

// ---- Start-up and whole sets.

void PlotSession::Start(const VertexList& startVertices) {
    PlotState& plot = engine_.Plot;
    BeginStartUp(plot, engine_.Seed);
    if (startVertices.empty()) {
        Losuj();
    } else {
        SetVertices(plot, startVertices);
        ShowPoints(plot.VertexCount);
    }
    Redraw(FullPrecision);
    ReseedFromClock(engine_.Seed, clock_);
    readout_.SetText({});
    announced_.Remember(plot);
    editor_.MarkStartSet();
}

// Reached from the keyboard during a drag, the new set ends the drag: the
// dragged entry may no longer exist. The drag so far is a change of its own.
void PlotSession::DrawVertices() {
    editor_.DrawVertices(engine_.Seed, controls_.Points);
}

void PlotSession::ReplaceVertices(ChangeKind kind, const VertexList& vertices) {
    editor_.Replace(kind, vertices);
}

bool PlotSession::ReplaceByUser(ChangeKind kind, const VertexList& vertices) {
    if (!editor_.LimitAllows(vertices))
        return false;
    editor_.Replace(kind, vertices);
    return true;
}

void PlotSession::ShowLesson(LessonSet set) {
    const VertexList lesson = LessonVertices(set, controls_.Points);
    if (editor_.LimitAllows(lesson))
        editor_.Replace(ChangeKind::LessonVertices, lesson);
}

bool PlotSession::Undo() {
    if (editor_.Undo())
        return true;
    if (!Dragging())
        Tell(SessionMessage::NothingToUndo);
    return false;
}

bool PlotSession::Redo() {
    if (editor_.Redo())
        return true;
    if (!Dragging())
        Tell(SessionMessage::NothingToRedo);
    return false;
}

// ---- What the editor changed, shown.

// An add and a removal also show the new count in Points; a dragged vertex
// is redrawn at the Precision step, every other change at full precision; a
// whole new set (an open, a paste, an undo, a redo) is shown with the
// readout and cursor for where the pointer is. The keyboard's selection
// follows, then the change is announced.
void PlotSession::VertexSetChanged(SetChange change, ChangeKind kind) {
    switch (change) {
    case SetChange::VertexAdded:
    case SetChange::VertexRemoved:
        ShowPoints(engine_.Plot.VertexCount);
        Redraw(FullPrecision);
        break;
    case SetChange::VertexDropped:
    case SetChange::VerticesDrawn:
        Redraw(FullPrecision);
        break;
    case SetChange::VerticesReplaced:
    case SetChange::Undone:
    case SetChange::Redone:
        ShowReplacedSet();
        break;
    }
    FollowChange(change);
    AnnounceChange(change, kind);
}

void PlotSession::DragMoved() {
    Redraw(DragStep);
}

void PlotSession::HistoryChanged() {
    if (listener_ != nullptr)
        listener_->HistoryChanged();
}

// As after an add or a removal, the Points field shows the count. The
// readout and the cursor are what a hover move at the pointer would leave
// (labelled by the sorted numbers); away from the plot nothing is under the
// pointer and the cursor stays, as the plot tracks no pointer there.
void PlotSession::ShowReplacedSet() {
    PlotState& plot = engine_.Plot;
    ShowPoints(plot.VertexCount);
    Redraw(FullPrecision);
    std::optional<Vertex> now = listener_ != nullptr ? listener_->PointerNow() : std::nullopt;
    const Vertex at = now.value_or(pointer_);
    const bool onPlot = OnPlot(at);
    if (onPlot)
        plot.HoverIndex = VertexAt(plot, at.X, at.Y, plot.VertexCount);
    if (plot.HoverIndex != 0)
        WriteVec();
    RecordShownReadout();
    if (onPlot)
        SetCursorFor(at.X, at.Y);
}

// The field's redraw has just written the readout for HoverIndex's vertex (or
// emptied it), unless a rewrite is forced anyway: the next hover move is to
// compare with what the readout shows, not with what the last hover move saw
// before a drop, a removal or a new set.
void PlotSession::RecordShownReadout() {
    PlotState& plot = engine_.Plot;
    if (plot.ShownHoverIndex != ForceReadoutRewrite)
        plot.ShownHoverIndex = plot.HoverIndex;
}

// ---- The pointer.

std::uint8_t PlotSession::ReachedVertex(PointerKind kind, std::int32_t x, std::int32_t y) const {
    const PlotState& plot = engine_.Plot;
    const std::uint8_t hit = VertexAt(plot, x, y, plot.VertexCount);
    if (hit != 0 || kind == PointerKind::Mouse)
        return hit;
    // The nearest vertex within reach, the first of equals.
    const std::int32_t reach = kind == PointerKind::Pen ? PenReach : touchReach_;
    std::uint8_t nearest = 0;
    std::int64_t best = std::int64_t{reach} + 1;
    for (int k = 1; k <= plot.LiveCount(); ++k) {
        const Vertex v = plot.Entry(k);
        const std::int64_t distance =
            std::max(std::llabs(std::int64_t{v.X} - x), std::llabs(std::int64_t{v.Y} - y));
        if (distance < best) {
            best = distance;
            nearest = static_cast<std::uint8_t>(k);
        }
    }
    return nearest;
}

// The editor grabs, adds and removes; the session redraws as it hears of the
// change and shows the move arrow for the drag. A finger or a pen that lands
// near a vertex presses it where it lies.
void PlotSession::Press(PointerButtons held, PointerKind kind, std::int32_t x, std::int32_t y) {
    pointer_ = {x, y};
    longPress_ = {};
    Vertex at{x, y};
    const PlotState& plot = engine_.Plot;
    if (kind != PointerKind::Mouse && VertexAt(plot, x, y, plot.VertexCount) == 0) {
        if (const std::uint8_t reached = ReachedVertex(kind, x, y); reached != 0)
            at = plot.Entry(reached);
    }
    FollowFinger(kind, y);
    // A finger or a pen comes down without a hover before it: where it lands
    // is its hover, so that the readout names the vertex it holds.
    if (kind != PointerKind::Mouse && editor_.Move({}, at.X, at.Y) == MoveOutcome::HoverChanged)
        WriteVec();
    const PressOutcome outcome = editor_.Press(held, at.X, at.Y);
    if (kind == PointerKind::Touch && outcome.Grabbed && !held.Right)
        longPress_ = {true, {x, y}};
    if (outcome.StartedDrag())
        ShowCursor(PlotCursor::SizeAll);
    else if (held.Left && !held.Right && !outcome.Removed)
        TellWhyNothingWasAdded(at);
}

// A left press on the field that neither grabbed nor added says why: the set
// is full, or another vertex holds the column. Off the field it says nothing.
void PlotSession::TellWhyNothingWasAdded(Vertex at) {
    const PlotState& plot = engine_.Plot;
    if (at.X <= FieldLeft + 1 || at.X >= FieldRight || at.Y <= FieldTop || at.Y >= FieldBottom)
        return;
    if (plot.VertexCount >= MaxVertices)
        Tell(SessionMessage::NoRoomForVertex);
    else if (VertexInColumn(plot, at.X, plot.VertexCount) != 0)
        Tell(SessionMessage::ColumnTaken);
}

void PlotSession::FollowFinger(PointerKind kind, std::int32_t y) {
    readout_.LiftTo(kind == PointerKind::Touch ? std::max(0, y - touchReach_ - ReadoutLineHeight)
                                               : -1);
}

// During a drag the cursor stays the four-headed arrow; otherwise the readout
// is rewritten only when the vertex under the pointer changes, and the
// cursor is told on every move.
void PlotSession::Move(PointerButtons held, PointerKind kind, std::int32_t x, std::int32_t y) {
    pointer_ = {x, y};
    FollowFinger(held.Left || held.Right ? kind : PointerKind::Mouse, y);
    if (longPress_.Pending &&
        std::max(std::abs(x - longPress_.At.X), std::abs(y - longPress_.At.Y)) > LongPressSlop)
        longPress_.Pending = false;
    switch (editor_.Move(held, x, y)) {
    case MoveOutcome::Dragged:
        return;
    case MoveOutcome::HoverChanged:
        WriteVec();
        break;
    case MoveOutcome::HoverSame:
        break;
    }
    SetCursorFor(x, y);
}

// The release of any button ends a drag.
void PlotSession::Release(std::int32_t x, std::int32_t y) {
    pointer_ = {x, y};
    longPress_.Pending = false;
    FollowFinger(PointerKind::Mouse, y);
    if (editor_.Release(x, y))
        SetCursorFor(x, y);
}

void PlotSession::Cancel() {
    Release(pointer_.X, pointer_.Y);
}

// The finger held on the vertex it grabbed: the vertex goes, as at a right
// press, and the drag with it; the last vertex stays.
void PlotSession::LongPressElapsed() {
    if (!longPress_.Pending)
        return;
    longPress_.Pending = false;
    const std::uint8_t dragged = engine_.Plot.DragIndex;
    if (dragged == 0)
        return;
    if (!editor_.RemoveVertex(dragged))
        Tell(SessionMessage::LastVertexStays);
}

void PlotSession::PointerLeft() {
    if (!Dragging())
        pointer_ = {-1, -1};
}

void PlotSession::SetTouchReach(std::int32_t pixels) {
    touchReach_ = std::clamp(pixels, MouseReach, PlotHeight);
}

void PlotSession::SetCursorFor(std::int32_t x, std::int32_t y) {
    switch (editor_.PlaceAt(x, y)) {
    case PointerPlace::OffPlot:
    case PointerPlace::TakenColumn:
    case PointerPlace::Held:
        ShowCursor(PlotCursor::Arrow);
        break;
    case PointerPlace::OnVertex:
        ShowCursor(PlotCursor::Hand);
        break;
    case PointerPlace::FreeField:
        ShowCursor(PlotCursor::Cross);
        break;
    }
}

void PlotSession::ShowCursor(PlotCursor cursor) {
    cursor_ = cursor;
    if (listener_ != nullptr)
        listener_->CursorChanged(cursor);
}

// ---- The controls.

// Setting the selector to Neville notifies again: the nested call draws the
// Neville curve, then this one draws it once more.
InterpolationMethod PlotSession::SelectMethod(int index) {
    const InterpolationMethod chosen = TakenMethod(index);
    controls_.Method = ShownMethod(chosen);
    if (chosen != controls_.Method && listener_ != nullptr)
        listener_->MethodChanged(controls_.Method);
    Redraw(FullPrecision);
    return controls_.Method;
}

void PlotSession::SetPoints(int points) {
    controls_.Points = TakenPoints(points);
}

void PlotSession::SetPrecision(int precision) {
    controls_.Precision = TakenPrecision(precision);
}

void PlotSession::SetShowPos(bool checked) {
    controls_.ShowPos = checked;
    engine_.Plot.ShownHoverIndex = ForceReadoutRewrite;
    if (!checked && Dragging())
        readout_.SetText({});
}

void PlotSession::SetOverlays(const PlotOverlays& overlays) {
    if (overlays == overlays_)
        return;
    overlays_ = overlays;
    // A drag in progress shows them at its next step.
    if (!Dragging())
        Redraw(FullPrecision);
}

void PlotSession::ShowPoints(int count) {
    controls_.Points = TakenPoints(count);
    if (listener_ != nullptr)
        listener_->PointsChanged(count);
}

// ---- The drawing.

void PlotSession::RysujPole() {
    TellDrawingBegins();
    kurvano::RysujPole(canvas_, readout_, engine_.Plot, controls_.ShowPos,
                       overlays_.UpwardsReadout);
    RecordShownReadout();
    TellPictureChanged();
}

void PlotSession::WriteVec() {
    kurvano::WriteVec(readout_, engine_.Plot, overlays_.UpwardsReadout);
}

void PlotSession::Losuj() {
    kurvano::Losuj(engine_.Plot, engine_.Seed, controls_.Points);
}

std::uint8_t PlotSession::SampleStep(std::uint8_t interactive) const {
    return static_cast<std::uint8_t>(interactive == DragStep ? controls_.Precision : 1);
}

void PlotSession::Interpolate(std::uint8_t interactive) {
    SampleCurve(engine_.Plot, engine_.Neville, engine_.Newton, engine_.Polyline, controls_.Method,
                SampleStep(interactive));
    TellDrawingBegins();
    DrawCurve(canvas_, engine_.Polyline, controls_.Method);
    TellPictureChanged();
}

void PlotSession::Redraw(std::uint8_t interactive) {
    TellDrawingBegins();
    RedrawPlot(canvas_, readout_, controls_.ShowPos, engine_.Plot, engine_.Neville, engine_.Newton,
               engine_.Polyline, controls_.Method, SampleStep(interactive), overlays_);
    RecordShownReadout();
    TellPictureChanged();
    if (listener_ != nullptr)
        listener_->PlotShown(interactive == DragStep ? DragStep : FullPrecision);
}

void PlotSession::TellDrawingBegins() {
    if (listener_ != nullptr)
        listener_->DrawingBegins();
}

void PlotSession::TellPictureChanged() {
    if (listener_ != nullptr)
        listener_->PictureChanged();
}

// ---- What a screen reader is told.

PlotSummary PlotSession::Description() const {
    const PlotState& plot = engine_.Plot;
    PlotSummary description;
    description.Method = controls_.Method;
    description.Count = plot.LiveCount();
    if (description.Count > 0) {
        const std::span<const Vertex> vertices(plot.VertexTable.data(),
                                               static_cast<std::size_t>(description.Count));
        description.Formula = ExactFormula(vertices).Written;
    }
    return description;
}

std::string PlotSession::VertexName(int k) const {
    const PlotState& plot = engine_.Plot;
    if (k < 1 || k > plot.LiveCount())
        return {};
    const ReadoutText text(k, plot.Entry(k));
    return std::string(text.View());
}

void PlotSession::Tell(SessionMessage id, int index) {
    if (listener_ == nullptr)
        return;
    const PlotState& plot = engine_.Plot;
    Announcement announcement;
    announcement.Id = id;
    announcement.Count = plot.LiveCount();
    if (index >= 1 && index <= plot.LiveCount()) {
        announcement.Index = index;
        announcement.At = plot.Entry(index);
    }
    listener_->Announce(announcement);
}

// A finished change in words. The vertex that an add or a move put down is
// the one of the set as now drawn (in x order) that the last announced set
// did not have; a press that adds a vertex is told at its drop.
void PlotSession::AnnounceChange(SetChange change, ChangeKind kind) {
    const PlotState& plot = engine_.Plot;
    if (change == SetChange::VertexAdded && Dragging())
        return;
    const int placed = announced_.FirstNew(plot);
    announced_.Remember(plot);
    switch (change) {
    case SetChange::VertexAdded:
        Tell(SessionMessage::VertexAdded, placed);
        break;
    case SetChange::VertexDropped:
        // A drop of a vertex that a press added is its add.
        Tell(kind == ChangeKind::AddVertex ? SessionMessage::VertexAdded
                                           : SessionMessage::VertexMoved,
             placed);
        break;
    case SetChange::VertexRemoved:
        Tell(SessionMessage::VertexRemoved);
        break;
    case SetChange::VerticesDrawn:
        Tell(SessionMessage::VerticesDrawn);
        break;
    case SetChange::VerticesReplaced:
        Tell(SessionMessage::VerticesReplaced);
        break;
    case SetChange::Undone:
        Tell(SessionMessage::Undone);
        break;
    case SetChange::Redone:
        Tell(SessionMessage::Redone);
        break;
    }
}

void PlotSession::AnnouncedSet::Remember(const PlotState& plot) {
    Count = plot.LiveCount();
    std::copy_n(plot.VertexTable.begin(), Count, Vertices.begin());
}

int PlotSession::AnnouncedSet::FirstNew(const PlotState& plot) const {
    const auto begin = Vertices.begin();
    const auto end = begin + Count;
    for (int k = 1; k <= plot.LiveCount(); ++k)
        if (std::find(begin, end, plot.Entry(k)) == end)
            return k;
    return 0;
}

} // namespace kurvano
