#pragma once
// Undo tests: the mouse editing fixture with the pointer away from the plot,
// the undo and redo keys, and the check that the window shows a vertex set
// as after a finished change.

#include "MouseTestSupport.h"

#include <QCursor>
#include <string>

namespace kurvano::testing {

class UndoTest : public MouseTest {
protected:
    void SetUp() override {
        MouseTest::SetUp();
        // Away from the plot, so that no vertex is under the pointer.
        QCursor::setPos(Form1().mapToGlobal(QPoint(450, 280)));
    }

    void Undo() { Press(Qt::Key_Z, Qt::ControlModifier); }
    void Redo(const QKeySequence& keys) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Form1()));
        QWidget* focus = QApplication::focusWidget();
        QTest::keySequence(focus != nullptr ? focus : &Form1(), keys);
    }
    void Redo() { Redo(QKeySequence::keyBindings(QKeySequence::Redo).value(0)); }
    // The steps that can be undone.
    int Steps() { return int(Form1().Editor().History().Index()); }

    // The window shows exactly this set as after a finished change: the
    // table, Points, no drag, the picture of a full-precision redraw and,
    // with the pointer away from the plot, an empty readout.
    void ExpectShown(const std::vector<Vertex>& vertices, const std::string& what) {
        EXPECT_EQ(LiveVertices(Plot()), vertices) << what;
        EXPECT_EQ(Ui().SpinEdit1->Value(), int(vertices.size())) << what;
        EXPECT_EQ(Plot().DragIndex, 0) << what;
        EXPECT_EQ(Plot().SampleStep, 1) << what;
        EXPECT_TRUE(Picture() == RenderedPlot(vertices, MethodLagrange, 1)) << what;
        EXPECT_TRUE(Readout().isEmpty()) << what;
    }
};

} // namespace kurvano::testing
