#pragma once
// The mark of the keyboard focus in a window: a solid frame around the
// control that has the focus, drawn over the window by a widget of its own
// so that every control looks as its style draws it. The frame follows the
// focus, and the focused control as it moves or changes size.
//
// - It lies just outside the control, 2 pixels wide, so that it covers none
//   of the control's own pixels (a control can be given a wider frame; the
//   part of it that falls outside the window is not shown).
// - In a tab row it lies inside the current tab, whose top is the window's
//   edge.
// - Its colour is the palette's highlight colour, made darker (or lighter on
//   a dark theme) where needed to stand out from the window's face by at
//   least MinimumFocusContrast. The default button's frame is the style's
//   own and looks different.
// - The frame shows whether or not the window is active, and from the
//   first showing of the window on, also before any key was pressed.
//
// The mouse passes through it, it never takes the focus, and a screen
// reader does not meet it.

#include <QColor>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <map>

namespace kurvano {

// The smallest contrast of the frame against the window's face.
inline constexpr double MinimumFocusContrast = 4.5;

// The frame's colour for a palette.
QColor FocusFrameColour(const QPalette& palette);

class FocusFrame final : public QWidget {
    Q_OBJECT

public:
    static constexpr int Width = 2;

    // A frame for the controls of window, lying above all of them.
    explicit FocusFrame(QWidget* window);
    ~FocusFrame() override;

    // The control's frame is width pixels wide, outside it.
    void SetWidth(const QWidget* control, int width);

    // The control the frame is around now, if any.
    const QWidget* Around() const { return around_; }
    // Where the frame lies now, in the window's coordinates; empty when it
    // is hidden.
    QRegion Place() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Follow();
    void Track(QWidget* control);
    QRegion RingFor(QWidget* control) const;

    QWidget* window_;
    QPointer<QWidget> around_;
    QRegion ring_; // in the window's coordinates
    std::map<const QWidget*, int> widths_;
};

} // namespace kurvano
