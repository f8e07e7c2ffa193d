// The main window shows what the vertex-set editor changed: an add and a
// removal also show the new count in Points; a dragged vertex is redrawn at
// the Precision step, every other change at full precision; a whole new set
// (an open, a paste, an undo, a redo) is shown with the readout and cursor
// for where the pointer is.

#include "main/TForm1.h"
#include "picture/PlotWidget.h"
#include "widgets/SpinEdit.h"

#include <QCursor>

namespace kurvano {

void TForm1::VertexSetChanged(SetChange change, ChangeKind /*kind*/) {
    switch (change) {
    case SetChange::VertexAdded:
    case SetChange::VertexRemoved:
        SpinEdit1->SetValue(engine_.Plot.VertexCount);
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

void TForm1::DragMoved() {
    Redraw(1);
}

void TForm1::TakeVertices(const VertexList& vertices) {
    SetVertices(engine_.Plot, vertices);
    SpinEdit1->SetValue(engine_.Plot.VertexCount);
}

// As after an add or a removal, the Points field shows the count. The
// readout and the cursor are what a hover move at the pointer would leave
// (labelled by the sorted numbers); away from the plot nothing is under the
// pointer and the cursor stays, as the plot tracks no pointer there.
void TForm1::ShowReplacedSet() {
    PlotState& plot = engine_.Plot;
    SpinEdit1->SetValue(plot.VertexCount);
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

const QImage& TForm1::ShownPicture() const {
    return Image1->Picture().Image();
}

void TForm1::EditUndo() {
    editor_.Undo();
}

void TForm1::EditRedo() {
    editor_.Redo();
}

} // namespace kurvano
