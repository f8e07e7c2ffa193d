#pragma once
// A bevel: an etched frame, box or single edge line drawn in the button
// face's highlight and shadow colours. It takes no input.

#include <QWidget>

namespace kurvano {

enum class BevelShape {
    Box,       // a sunken or raised box along the edges
    Frame,     // an etched double line along the edges
    RightLine, // an etched double line along the right edge only
};

enum class BevelStyle { Lowered, Raised };

class Bevel : public QWidget {
public:
    Bevel(BevelShape shape, BevelStyle style, QWidget* parent);

    BevelShape Shape() const { return shape_; }
    BevelStyle Style() const { return style_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BevelShape shape_;
    BevelStyle style_;
};

} // namespace kurvano
