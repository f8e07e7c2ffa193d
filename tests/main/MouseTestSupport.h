#pragma once
// Mouse editing tests: a started main window on a vertex set of the test's
// choosing, mouse events sent to the plot as the window system would send
// them, and the cursor as the user sees it.

#include "MainWindowTestSupport.h"
#include "picture/PositionReadout.h"
#include "widgets/ScreenCursor.h"
#include "widgets/SpinEdit.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <initializer_list>
#include <map>
#include <vector>

namespace kurvano::testing {

// Counts the paint events each widget receives.
class PaintCounter : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int Of(const QObject* widget) const {
        const auto found = counts_.find(widget);
        return found == counts_.end() ? 0 : found->second;
    }
    const std::map<const QObject*, int>& All() const { return counts_; }
    void Clear() { counts_.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++counts_[watched];
        return false;
    }

private:
    std::map<const QObject*, int> counts_;
};

class MouseTest : public MainWindowTest {
protected:
    void SetUp() override {
        Screen::SetCursor(crDefault);
        MainWindowTest::SetUp();
    }
    void TearDown() override { Screen::SetCursor(crDefault); }

    PlotState& Plot() { return Engine().Plot; }
    const QImage& Picture() { return run->Picture(); }
    QString Readout() { return Ui().Label3->text(); }

    // Replaces the vertex set and redraws, as after "Draw vertex": no drag,
    // no vertex under the pointer, the cursor the plot's own.
    void UseVertices(std::initializer_list<Vertex> vertices) {
        PlotState& plot = Plot();
        SetVertices(plot, {vertices.begin(), vertices.size()});
        plot.DragIndex = 0;
        plot.HoverIndex = 0;
        plot.ShownHoverIndex = 0;
        Ui().SpinEdit1->SetValue(plot.VertexCount);
        Form1().Redraw(FullPrecision);
        Screen::SetCursor(crDefault);
    }

    // One mouse event delivered to the plot, positions in plot pixels.
    void Send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPointF at) {
        PlotWidget* plot = Ui().Image1;
        QMouseEvent event(type, at, plot->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(plot, &event);
    }
    void LeftPress(QPointF at) {
        Send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, at);
    }
    void RightPress(QPointF at, Qt::MouseButtons held = Qt::RightButton) {
        Send(QEvent::MouseButtonPress, Qt::RightButton, held, at);
    }
    void LeftDragTo(QPointF at) { Send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, at); }
    void Hover(QPointF at) { Send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, at); }
    void LeftRelease(QPointF at) {
        Send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, at);
    }

    // Moves off every vertex (to off) and onto each vertex in turn, off in
    // between: the readout is empty off them and names exactly the vertex
    // under the pointer on one.
    void ExpectTheReadoutFollowsThePointer(QPointF off) {
        Hover(off);
        EXPECT_TRUE(Readout().isEmpty()) << "off every vertex: " << Readout().toStdString();
        for (int k = 1; k <= Plot().VertexCount; ++k) {
            const Vertex v = Plot().Entry(k);
            Hover(QPointF(v.X, v.Y));
            EXPECT_EQ(Readout(), QString::fromLatin1(ReadoutText(k, v).View()));
            Hover(off);
            EXPECT_TRUE(Readout().isEmpty()) << "off again: " << Readout().toStdString();
        }
    }

    // The cursor shown over the plot: the application-wide override, or the
    // plot's own cross hair when there is none.
    Qt::CursorShape CursorOverPlot() {
        const QCursor* override = QGuiApplication::overrideCursor();
        return override != nullptr ? override->shape() : Ui().Image1->cursor().shape();
    }
};

} // namespace kurvano::testing
