#pragma once
// The position readout as the page shows it: a label over the plot whose
// text, left and top the page reads after every call, and whose text width
// the page measures in the label's own font.

#include "render/ReadoutLabel.h"

#include <cstdint>
#include <string>

namespace kurvano::web {

class PageReadout final : public ReadoutLabel {
public:
    void SetText(std::string_view text) override { text_.assign(text); }
    void SetLeft(std::int32_t left) override { left_ = left; }
    void SetTop(std::int32_t top) override { top_ = top; }
    std::int32_t TextWidth(std::string_view text) const override;

    const std::string& Text() const { return text_; }
    std::int32_t Left() const { return left_; }
    std::int32_t Top() const { return top_; }

private:
    std::string text_;
    std::int32_t left_ = 0;
    std::int32_t top_ = 0;
};

} // namespace kurvano::web
