#pragma once
// The main window in the middle of a drag, for the drag step benchmarks: ten
// vertices, vertex 4 grabbed (and under the pointer, so that the readout
// follows it), with the Precision and method given.

#include "main/ProgramEngine.h"
#include "main/TForm1.h"
#include "picture/PlotWidget.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpinEdit.h"

#include <QApplication>
#include <QMouseEvent>

namespace kurvano::bench {

class NoonClock final : public TimeOfDayClock {
public:
    TimeOfDay NowUtc() const override { return {12, 0, 0, 0}; }
};

struct DraggingWindow {
    DraggingWindow(int precision, int method, bool shown) {
        if (shown) {
            form.show();
            QCoreApplication::processEvents();
        }
        PlotState& plot = engine.Plot;
        const Vertex vertices[] = {{30, 189},  {56, 184},  {70, 156},  {133, 80},  {194, 157},
                                   {228, 200}, {264, 190}, {285, 165}, {354, 120}, {380, 178}};
        SetVertices(plot, vertices);
        form.PrecisionField().SetValue(precision);
        form.MethodSelector().SetItemIndex(method);
        form.RysujPole();
        form.Interpolate(FullPrecision);
        plot.HoverIndex = 4;
        plot.DragIndex = 4;
        QCoreApplication::processEvents();
    }

    // The pointer positions of the drag: back and forth inside the bounds of
    // vertex 4 (x 79 ... 185), so that every step draws a new curve.
    static constexpr int Cycle = 64;
    QPointF Next() {
        n = (n + 1) % Cycle;
        return {90.0 + n, 40.0 + 3 * n};
    }

    // One pointer move with the left button held, as the plot receives it.
    void Move() {
        PlotWidget* plot = &form.PlotView();
        const QPointF at = Next();
        QMouseEvent move(QEvent::MouseMove, at, plot->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(plot, &move);
    }

    // The samples the last redraw evaluated: every point of the line that is
    // not a vertex.
    int EvaluatedSamples() const {
        return PolylineLength(engine.Polyline) - engine.Plot.LiveCount();
    }

    EngineState engine;
    NoonClock clock;
    TForm1 form{engine, clock};
    int n = 0;
};

} // namespace kurvano::bench
