// Editing the vertex set from the keyboard while the plot has the focus. One
// vertex is selected (in x order, the order of the sorted table); the
// readout shows it and the front end marks it. Each change is one step of
// the editor's history and is drawn at full precision, as a drop is.

#include "session/PlotSession.h"

namespace kurvano {

namespace {

constexpr std::int32_t SmallStep = 1;
constexpr std::int32_t LargeStep = 10;
constexpr std::int32_t MiddleX = PlotWidth / 2;
constexpr std::int32_t MiddleY = PlotHeight / 2;

} // namespace

bool PlotSession::Key(PlotKey key, bool large) {
    KeepSelectionInSet();
    const std::int32_t step = large ? LargeStep : SmallStep;
    const int count = engine_.Plot.LiveCount();
    switch (key) {
    case PlotKey::SelectPrevious:
    case PlotKey::SelectNext: {
        const int next = selected_ + (key == PlotKey::SelectNext ? 1 : -1);
        if (next >= 1 && next <= count)
            Select(static_cast<std::uint8_t>(next));
        return true;
    }
    case PlotKey::SelectFirst:
    case PlotKey::SelectLast:
        if (count > 0)
            Select(static_cast<std::uint8_t>(key == PlotKey::SelectFirst ? 1 : count));
        return true;
    case PlotKey::MoveLeft:
        return MoveSelected(-step, 0), true;
    case PlotKey::MoveRight:
        return MoveSelected(step, 0), true;
    case PlotKey::MoveUp:
        return MoveSelected(0, -step), true;
    case PlotKey::MoveDown:
        return MoveSelected(0, step), true;
    case PlotKey::Remove:
        if (selected_ != 0 && !editor_.RemoveVertex(selected_) && count == 1)
            Tell(SessionMessage::LastVertexStays, selected_);
        return true;
    case PlotKey::Add:
        // A limited set takes no vertex, and the search for a column is no use.
        if (editor_.Limit() != EditLimit::Free)
            return true;
        if (!AddNearMiddle())
            Tell(SessionMessage::NoRoomForVertex);
        return true;
    }
    return false;
}

void PlotSession::FocusIn() {
    focused_ = true;
    KeepSelectionInSet();
    ShowSelection();
}

// The readout named the selection only while the plot had the focus.
void PlotSession::FocusOut() {
    focused_ = false;
    ShowSelection();
}

// The readout follows the selection while the plot has the focus and is
// emptied when it loses it; the front end's mark follows as well.
void PlotSession::ShowSelection() {
    PlotState& plot = engine_.Plot;
    plot.HoverIndex = focused_ ? selected_ : 0;
    WriteVec();
    RecordShownReadout();
    if (listener_ != nullptr) {
        const bool marked = focused_ && selected_ != 0;
        listener_->SelectionChanged(selected_, marked,
                                    marked ? plot.Entry(selected_) : Vertex{0, 0});
    }
}

void PlotSession::Select(std::uint8_t k) {
    selected_ = k;
    ShowSelection();
    Tell(SessionMessage::VertexSelected, k);
}

void PlotSession::KeepSelectionInSet() {
    const int count = engine_.Plot.LiveCount();
    if (selected_ > count)
        selected_ = static_cast<std::uint8_t>(count);
    if (selected_ == 0 && count > 0)
        selected_ = 1;
}

bool PlotSession::MoveSelected(std::int32_t dx, std::int32_t dy) {
    if (selected_ == 0)
        return false;
    const Vertex v = engine_.Plot.Entry(selected_);
    // The clamp keeps the vertex between its neighbours, so it keeps its
    // place in x order and stays selected.
    return editor_.MoveVertex(selected_, v.X + dx, v.Y + dy);
}

// The free column nearest the middle: the middle itself, then one pixel to
// the right, one to the left, two to the right, and so on.
bool PlotSession::AddNearMiddle() {
    for (std::int32_t offset = 0; offset <= PlotWidth; ++offset) {
        for (const std::int32_t x : {MiddleX + offset, MiddleX - offset}) {
            if (x < FieldLeft || x > FieldRight)
                continue;
            addedX_ = x;
            if (editor_.AddVertex(x, MiddleY))
                return true;
            if (offset == 0)
                break;
        }
    }
    addedX_ = -1;
    return false;
}

// After every change: a vertex a key added is selected, the selection stays
// within the set, and while the plot has the focus the readout and the mark
// show it.
void PlotSession::FollowChange(SetChange change) {
    const PlotState& plot = engine_.Plot;
    if (change == SetChange::VertexAdded && addedX_ >= 0) {
        for (int k = 1; k <= plot.LiveCount(); ++k)
            if (plot.Entry(k).X == addedX_)
                selected_ = static_cast<std::uint8_t>(k);
    }
    addedX_ = -1;
    KeepSelectionInSet();
    if (focused_) {
        ShowSelection();
    } else if (listener_ != nullptr) {
        listener_->SelectionChanged(selected_, false, Vertex{0, 0});
    }
}

} // namespace kurvano
