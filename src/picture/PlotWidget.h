#pragma once
// The plot control: shows the retained plot picture 1:1 (no smoothing; on a
// high-density screen each picture pixel covers whole device pixels) and
// reports mouse presses, moves and releases in plot coordinates.
//
// A redraw repaints only what it changed: the picture keeps the boxes of its
// changes, and once the drawing in hand is done the plot asks the toolkit to
// repaint the rectangle that holds them: at the end of a DrawingBatch, or else on the next turn
// of the event loop.
//
// A left press captures the pointer until the left button is released. When
// the capture is lost before that (a modal window opens, the window is
// deactivated or hidden, another program takes the grab), the release that
// ends it will never reach the plot: the plot then reports a release of the
// left button at the last position it received, so that whatever the press
// started ends there as at an ordinary release.

#include "picture/PlotPicture.h"

#include <QWidget>

namespace kurvano {

// One mouse event on the plot: the button that changed (none for a move),
// the buttons held after it, the modifier keys and the position in plot
// pixels.
struct PlotMouse {
    Qt::MouseButton Button = Qt::NoButton;
    Qt::MouseButtons Buttons;
    Qt::KeyboardModifiers Modifiers;
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

class PlotWidget : public QWidget {
    Q_OBJECT

public:
    explicit PlotWidget(QWidget* parent = nullptr);

    PlotPicture& Picture() { return picture_; }
    const PlotPicture& Picture() const { return picture_; }

    // While one is alive, drawing on the picture waits for its end to be
    // shown, which spares a redraw the round through the event loop.
    class DrawingBatch {
    public:
        explicit DrawingBatch(PlotWidget& plot) : plot_(plot) { ++plot_.batches_; }
        ~DrawingBatch() {
            if (--plot_.batches_ == 0)
                plot_.ShowChanges();
        }
        DrawingBatch(const DrawingBatch&) = delete;
        DrawingBatch& operator=(const DrawingBatch&) = delete;

    private:
        PlotWidget& plot_;
    };

    // The same as a DrawingBatch, for a drawing whose start and end are
    // told apart: every BeginDrawing is followed by one EndDrawing.
    void BeginDrawing() { ++batches_; }
    void EndDrawing() {
        if (--batches_ == 0)
            ShowChanges();
    }

signals:
    void MouseDown(const kurvano::PlotMouse& event);
    void MouseMove(const kurvano::PlotMouse& event);
    void MouseUp(const kurvano::PlotMouse& event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void EndLostCapture();
    void ShowChanges();

    PlotPicture picture_;
    int batches_ = 0;
    bool captured_ = false;
    PlotMouse last_;
};

} // namespace kurvano
