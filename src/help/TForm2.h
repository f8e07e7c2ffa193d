#pragma once
// The help window: shown modally from the main window, hidden in between.

#include "curve/Interpolation.h"
#include "curve/PlotState.h"
#include "platform/Form.h"

namespace kurvano {

class TForm2 : public Form {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 422;
    static constexpr int ClientHeight = 196;

    // The window reads the vertex set and the Newton form that the main
    // window keeps; it never changes them.
    TForm2(const PlotState& plot, const NewtonTable& newton, QWidget* parent = nullptr);

private:
    const PlotState& plot_;
    const NewtonTable& newton_;
};

} // namespace kurvano
