#pragma once
// The position readout on a QLabel: plain white text on a transparent
// background, sized to its text (text width x one 13-pixel line), placed by
// left and top in the coordinates of its parent. The label is touched only
// when its text or place changes.

#include "render/ReadoutLabel.h"

#include <QFontMetrics>
#include <QLabel>
#include <string>

namespace kurvano {

inline constexpr int ReadoutHeight = 13;

class LabelReadout final : public ReadoutLabel {
public:
    // Styles the label (plot text font, white, transparent, no margins,
    // transparent for the mouse so that the plot below gets the pointer).
    explicit LabelReadout(QLabel& label);

    QLabel& Label() { return label_; }
    const QLabel& Label() const { return label_; }

    void SetText(std::string_view text) override;
    void SetLeft(std::int32_t left) override;
    void SetTop(std::int32_t top) override;
    std::int32_t TextWidth(std::string_view text) const override;

private:
    QLabel& label_;
    QFontMetrics metrics_;
    // The text the label shows, and the last text measured with its width: a
    // redraw that leaves the readout as it is makes no call into the label
    // and measures nothing.
    std::string text_;
    mutable std::string measured_;
    mutable std::int32_t measuredWidth_ = 0;
};

} // namespace kurvano
