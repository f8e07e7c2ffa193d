#pragma once
// What the main window tells the Working window (src/working/), which it
// does not know otherwise: every picture shown, where the pointer is over
// the plot, and F2, which opens or closes it.

#include <cstdint>

namespace kurvano {

class WorkingViewLink {
public:
    // After each redraw; dragStep for a step of a drag.
    virtual void PlotShown(bool dragStep) = 0;
    // The pointer at column x of the plot.
    virtual void PointerAt(std::int32_t x) = 0;
    // F2: shown if hidden, else hidden.
    virtual void Toggle() = 0;

protected:
    ~WorkingViewLink() = default;
};

} // namespace kurvano
