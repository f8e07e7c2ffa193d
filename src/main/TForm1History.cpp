// The main window's undo history: every finished change of the vertex set is
// one step on the undo stack. A drag is one step from its press (the add or
// the grab) to its drop; a removal, "Draw vertex", an open and a paste are a
// step each. Undo and redo wait for the drag in progress to end.

#include "main/TForm1.h"
#include "picture/PlotWidget.h"
#include "widgets/SpinEdit.h"

#include <QCursor>

namespace kurvano {

VertexList TForm1::CurrentVertices() const {
    const PlotState& plot = engine_.Plot;
    return {plot.VertexTable.begin(), plot.VertexTable.begin() + plot.LiveCount()};
}

// A drag whose release never came (its step still open) is a step of its own.
void TForm1::BeginDragStep(bool adds) {
    FinishDragStep();
    dragStep_ = CurrentVertices();
    dragAdds_ = adds;
    dragStepOpen_ = true;
}

void TForm1::FinishDragStep() {
    if (!dragStepOpen_)
        return;
    dragStepOpen_ = false;
    if (dragAdds_)
        RecordStep<AddVertexCommand>(std::move(dragStep_));
    else
        RecordStep<DragVertexCommand>(std::move(dragStep_));
}

// A drag in progress is a step of its own and ends here, as it does at
// "Draw vertex".
template <class Command> void TForm1::ReplaceVertices(const VertexList& vertices) {
    FinishDragStep();
    VertexList before = CurrentVertices();
    ShowVertices(vertices);
    RecordStep<Command>(std::move(before));
}

void TForm1::OpenVertices(const VertexList& vertices) {
    ReplaceVertices<OpenVerticesCommand>(vertices);
}

void TForm1::PasteVertices(const VertexList& vertices) {
    ReplaceVertices<PasteVerticesCommand>(vertices);
}

void TForm1::TakeVertices(const VertexList& vertices) {
    SetVertices(engine_.Plot, vertices);
    SpinEdit1->SetValue(engine_.Plot.VertexCount);
}

// As after an add or a removal, the Points field shows the count. The
// readout and the cursor are what a hover move at the pointer would leave
// (labelled by the sorted numbers); away from the plot nothing is under the
// pointer and the cursor stays, as the plot tracks no pointer there.
void TForm1::ShowVertices(const VertexList& vertices) {
    PlotState& plot = engine_.Plot;
    plot.DragIndex = 0;
    plot.HoverIndex = 0;
    TakeVertices(vertices);
    Redraw(0);
    const QPoint at = Image1->mapFromGlobal(QCursor::pos());
    const bool onPlot = Image1->rect().contains(at);
    if (onPlot)
        plot.HoverIndex = VertexAt(plot, at.x(), at.y(), plot.VertexCount);
    if (plot.HoverIndex != 0)
        WriteVec();
    RecordShownReadout();
    if (onPlot)
        SetMCur(at.x(), at.y());
}

void TForm1::EditUndo() {
    if (engine_.Plot.DragIndex == 0)
        undoStack_.undo();
}

void TForm1::EditRedo() {
    if (engine_.Plot.DragIndex == 0)
        undoStack_.redo();
}

} // namespace kurvano
