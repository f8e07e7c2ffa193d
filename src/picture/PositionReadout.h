#pragma once
// The position readout over the plot: a label of plain white text in the
// plot's font on a transparent background, sized to its text (text width x
// one 13-pixel line), placed by left and top in the coordinates of its
// parent, transparent for the mouse so that the plot below gets the pointer.
// Its text is the label's own, for assistive technology to read. At one
// device pixel a plot pixel the text is painted from the plot's glyph table,
// which gives the font's own pixels on every machine; on a scaled screen the
// label draws it at the screen's resolution.

#include "render/ReadoutLabel.h"

#include <QImage>
#include <QLabel>
#include <cstdint>
#include <string>
#include <string_view>

namespace kurvano {

inline constexpr int ReadoutHeight = 13;

class PositionReadout final : public QLabel, public ReadoutLabel {
public:
    // Empty, at 0,0 of the parent.
    explicit PositionReadout(QWidget* parent = nullptr);

    // SetLeft and SetTop take effect with the next SetText, which ends every
    // update of the readout: the label then changes its geometry once.
    void SetText(std::string_view text) override;
    void SetLeft(std::int32_t left) override {
        left_ = left;
        leftSet_ = true;
    }
    void SetTop(std::int32_t top) override {
        top_ = top;
        topSet_ = true;
    }
    std::int32_t TextWidth(std::string_view text) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string text_; // as set, to tell a new text without the toolkit's string
    std::int32_t width_ = 0;
    QImage composed_; // the text's pixels: opaque white or fully transparent
    std::int32_t left_ = 0;
    std::int32_t top_ = 0;
    bool leftSet_ = false;
    bool topSet_ = false;
};

} // namespace kurvano
