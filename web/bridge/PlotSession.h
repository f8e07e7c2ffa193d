#pragma once
// The page's plot: the vertex-set editor's pointer editing and history over
// the page's plot state, drawn as the main window draws it (a drag step at
// the Precision step, every finished change at full precision), with the
// controls beside the plot that the drawing reads, the readout and the
// pointer's shape.

#include "curve/CurveSampler.h"
#include "curve/Interpolation.h"
#include "curve/PlotState.h"
#include "curve/RandomVertices.h"
#include "editor/VertexSetEditor.h"
#include "main/MainLayout.h"
#include "render/Canvas.h"
#include "render/ReadoutLabel.h"

#include <cstdint>

namespace kurvano::web {

// The pointer's shape over the plot, as the window sets it.
enum class PlotCursor : std::uint8_t {
    Cross = 0,   // free field: a press adds a vertex
    Arrow = 1,   // a column taken by a vertex, or off the plot
    Hand = 2,    // over a vertex: a press grabs it
    SizeAll = 3, // a vertex is being dragged
};

enum class PointerButton : std::uint8_t { Left = 0, Right = 2 };

// The controls beside the plot that the drawing reads.
struct PlotControls {
    InterpolationMethod Method = static_cast<InterpolationMethod>(main_layout::InitialMethod);
    int Points = main_layout::PointsInitial;
    int Precision = main_layout::PrecisionInitial;
    bool ShowPos = main_layout::ShowPosInitial;
};

class PlotSession final : private EditorListener {
public:
    PlotSession(Canvas& canvas, ReadoutLabel& readout, const TimeOfDayClock& clock);

    // The start-up picture (or the given set in its place), then the
    // generator reseeded from the clock, as the window's first activation.
    void Start(const VertexList& startVertices);

    void Press(PointerButton button, std::int32_t x, std::int32_t y);
    void Move(bool leftDown, std::int32_t x, std::int32_t y);
    void Release(std::int32_t x, std::int32_t y);

    // "Draw vertex": Points random vertices, one undo step.
    void DrawVertices();
    // An opened or pasted set (already read and checked), one undo step.
    void ReplaceVertices(ChangeKind kind, const VertexList& vertices);

    // Newton is shown as Neville: the selector moves there. Returns the method shown.
    InterpolationMethod SelectMethod(InterpolationMethod method);
    void SetPoints(int points);
    void SetPrecision(int precision);
    void SetShowPos(bool checked);

    // Not while a vertex is dragged; false when nothing was undone or redone.
    bool Undo();
    bool Redo();

    VertexList CurrentVertices() const { return editor_.Vertices(); }
    // The set as last written to or read from a file; whether it differs now.
    void MarkSaved() { editor_.MarkSaved(); }
    bool DiffersFromSaved() const { return editor_.DiffersFromSaved(); }
    const PlotControls& Controls() const { return controls_; }
    PlotCursor Cursor() const { return cursor_; }
    std::uint8_t DragIndex() const { return engine_.Plot.DragIndex; }
    const PlotState& Plot() const { return engine_.Plot; }
    const NewtonTable& Newton() const { return engine_.Newton; }

private:
    struct Engine {
        PlotState Plot;
        NevilleTable Neville;
        NewtonTable Newton;
        CurvePolyline Polyline;
        GeneratorSeed Seed;
    };
    void VertexSetChanged(SetChange change, ChangeKind kind) override;
    void DragMoved() override { Redraw(1); }

    void Redraw(std::uint8_t interactive);
    void RecordShownReadout();
    void SetCursorFor(std::int32_t x, std::int32_t y);
    void ShowReplacedSet();

    Canvas& canvas_;
    ReadoutLabel& readout_;
    const TimeOfDayClock& clock_;
    Engine engine_;
    VertexSetEditor editor_{engine_.Plot};
    PlotControls controls_;
    PlotCursor cursor_ = PlotCursor::Cross;
    Vertex pointer_{-1, -1}; // the last place the pointer was seen on the plot
};

} // namespace kurvano::web
