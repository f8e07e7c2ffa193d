// The toolkit's floor for a painted drag move: a window of one 410 x 290
// widget that, on every pointer move with the left button held, repaints a
// 410 x 290 picture whole with QPainter::drawImage, and does nothing else.
// painted_drag_bench drives it as it drives the program and compares the two.
//
// Esc closes it; it then prints what it received and drew, so that the
// driver can check that every move was painted:
//   moves M paints P
// M counts the moves with the left button held, P the paints of the widget.

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <cstdio>

namespace {

class MinimalDragWidget final : public QWidget {
public:
    MinimalDragWidget() : picture_(Width, Height, QImage::Format_RGB32) {
        // The plot's own format and a picture that is not a flat colour, so
        // that nothing can shortcut the copy.
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                picture_.setPixel(x, y, qRgb(x % 256, y % 256, (x ^ y) % 256));
        setFixedSize(Width, Height);
        setWindowTitle(QStringLiteral("Minimal drag widget"));
        // Every paint draws every pixel: the toolkit need not clear first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    long Moves() const { return moves_; }
    long Paints() const { return paints_; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!(event->buttons() & Qt::LeftButton))
            return;
        ++moves_;
        update();
    }

    void paintEvent(QPaintEvent*) override {
        ++paints_;
        QPainter painter(this);
        painter.drawImage(0, 0, picture_);
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape)
            close();
        else
            QWidget::keyPressEvent(event);
    }

private:
    static constexpr int Width = 410;
    static constexpr int Height = 290;
    QImage picture_;
    long moves_ = 0;
    long paints_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    MinimalDragWidget widget;
    widget.show();
    const int status = QApplication::exec();
    std::printf("moves %ld paints %ld\n", widget.Moves(), widget.Paints());
    return status;
}
