#pragma once
// The ring on the plot that marks the last entry of Neville's tableau, the
// curve's value at the pointer's column: a small child widget over the plot,
// which leaves the plot's picture as it is and lets every mouse event through.

#include <QWidget>
#include <cstdint>

namespace kurvano {

class TableauMarker final : public QWidget {
public:
    static constexpr int Size = 9;

    explicit TableauMarker(QWidget* plot);

    // Centred on plot pixel (x, y); hidden where that lies off the plot.
    void ShowAt(std::int32_t x, std::int64_t y);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kurvano
