#pragma once
// A label that reports a click of the left button released over it. The
// second press of a double click starts no click of its own, so a double
// click reports one.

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

private:
    bool pressed_ = false;
};

} // namespace kurvano
