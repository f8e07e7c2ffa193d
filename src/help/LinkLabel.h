#pragma once
// A label that opens something: it reports a click of the left button
// released over it, and Enter or Space while it has the focus. The second
// press of a double click starts no click of its own, so a double click
// reports one.
//
// It takes the focus by Tab (a focus frame shows it), is drawn in the
// palette's link colour, kept readable against the page on any theme, and
// tells a screen reader that it is a link.

#include <QLabel>
#include <functional>

namespace kurvano {

class LinkLabel : public QLabel {
public:
    explicit LinkLabel(QWidget* parent);

    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowPalette();

    bool pressed_ = false;
    bool followingPalette_ = false;
};

} // namespace kurvano
