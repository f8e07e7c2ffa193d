// Mouse editing on the plot: a left press grabs the vertex under the pointer
// or adds one on free field and grabs it, moves with the left button drag it
// with a redraw at the Precision step, the release drops it and redraws at
// full precision; a right press removes a vertex. Without a drag, moves track
// the vertex under the pointer for the readout and pick the cursor.

#include "main/TForm1.h"
#include "widgets/ScreenCursor.h"

namespace kurvano {

namespace {

PointerButtons Held(Qt::MouseButtons shift) {
    return {shift.testFlag(Qt::LeftButton), shift.testFlag(Qt::RightButton)};
}

} // namespace

void TForm1::SetMCur(std::int32_t x, std::int32_t y) {
    switch (editor_.PlaceAt(x, y)) {
    case PointerPlace::OffPlot:
    case PointerPlace::TakenColumn:
        Screen::SetCursor(crArrow);
        break;
    case PointerPlace::OnVertex:
        Screen::SetCursor(crHandPoint);
        break;
    case PointerPlace::FreeField:
        Screen::SetCursor(crDefault);
        break;
    }
}

// The editor grabs, adds and removes; the window redraws as it hears of the
// change (TForm1Edits.cpp) and shows the move arrow for the drag.
void TForm1::Image1MouseDown(Qt::MouseButton /*button*/, Qt::MouseButtons shift, std::int32_t x,
                             std::int32_t y) {
    if (editor_.Press(Held(shift), x, y).StartedDrag())
        Screen::SetCursor(crSizeAll);
}

// The release of any button that reaches the plot ends a drag.
void TForm1::Image1MouseUp(Qt::MouseButton /*button*/, Qt::MouseButtons /*shift*/, std::int32_t x,
                           std::int32_t y) {
    if (editor_.Release(x, y))
        SetMCur(x, y);
}

// During a drag the cursor stays the four-headed arrow; otherwise the readout
// is rewritten only when the vertex under the pointer changes, and the
// cursor is set on every move.
void TForm1::Image1MouseMove(Qt::MouseButtons shift, std::int32_t x, std::int32_t y) {
    switch (editor_.Move(Held(shift), x, y)) {
    case MoveOutcome::Dragged:
        return;
    case MoveOutcome::HoverChanged:
        WriteVec();
        break;
    case MoveOutcome::HoverSame:
        break;
    }
    SetMCur(x, y);
}

} // namespace kurvano
