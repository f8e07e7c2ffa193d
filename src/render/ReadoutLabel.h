#pragma once
// The position readout: a one-line label above the plot that sizes itself to
// its text and keeps its left and top when the text changes. Every update of
// it ends with SetText; a readout may show a new left and top only then, so
// that it moves and resizes once.

#include <cstdint>
#include <string_view>

namespace kurvano {

class ReadoutLabel {
public:
    virtual ~ReadoutLabel() = default;

    virtual void SetText(std::string_view text) = 0;
    virtual void SetLeft(std::int32_t left) = 0;
    virtual void SetTop(std::int32_t top) = 0;

    // Width of the text in pixels in the label's font.
    virtual std::int32_t TextWidth(std::string_view text) const = 0;
};

// A readout that shows nothing, for a plot drawn without one (a picture file).
class NoReadout final : public ReadoutLabel {
public:
    void SetText(std::string_view) override {}
    void SetLeft(std::int32_t) override {}
    void SetTop(std::int32_t) override {}
    std::int32_t TextWidth(std::string_view) const override { return 0; }
};

} // namespace kurvano
