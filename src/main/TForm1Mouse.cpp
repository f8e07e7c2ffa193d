// The mouse on the plot, handed to the plot session: the buttons held at the
// event and the position in plot pixels. What a press, a move and a release
// do is the session's (PlotSession.h).

#include "main/TForm1.h"

namespace kurvano {

namespace {

PointerButtons Held(Qt::MouseButtons shift) {
    return {shift.testFlag(Qt::LeftButton), shift.testFlag(Qt::RightButton)};
}

} // namespace

void TForm1::SetMCur(std::int32_t x, std::int32_t y) {
    session_->SetCursorFor(x, y);
}

void TForm1::Image1MouseDown(Qt::MouseButton /*button*/, Qt::MouseButtons shift, std::int32_t x,
                             std::int32_t y) {
    session_->Press(Held(shift), PointerKind::Mouse, x, y);
}

void TForm1::Image1MouseUp(Qt::MouseButton /*button*/, Qt::MouseButtons /*shift*/, std::int32_t x,
                           std::int32_t y) {
    session_->Release(x, y);
}

void TForm1::Image1MouseMove(Qt::MouseButtons shift, std::int32_t x, std::int32_t y) {
    if (working_ != nullptr)
        working_->PointerAt(x);
    session_->Move(Held(shift), PointerKind::Mouse, x, y);
}

} // namespace kurvano
