/*
 * Each drawing or setter override formats its arguments as one text entry and appends it to a
 * vector owned by the caller. Both classes keep a reference to that vector, so it has to outlive
 * them, and handing the same one to a canvas and a label interleaves their entries in call order.
 * The two const width queries leave no entry, so measuring text does not show up in an expected
 * log.
 */
#pragma once
// A canvas and a readout label that write every call into one shared log, so
// that a test sees the order of the renderer's operations. Text widths are
// 6 pixels per character.

#include "render/Canvas.h"
#include "render/ReadoutLabel.h"

#include <string>
#include <vector>

namespace kurvano::testing {

inline constexpr std::int32_t FakeCharWidth = 6;

using CallLog = std::vector<std::string>;

// A colour outside the six tested here becomes "other", so the log cannot tell two such colours
// apart.
inline std::string ColourName(Colour c) {
    if (c == clBlack)
        return "black";
    if (c == clGray)
        return "gray";
    if (c == clWhite)
        return "white";
    if (c == clYellow)
        return "yellow";
    if (c == clAqua)
        return "aqua";
    if (c == clLime)
        return "lime";
    return "other";
}

// The comma is added only once text holds something: {3, -4} gives "3,-4" and an empty list gives
// an empty string.
inline std::string Args(std::initializer_list<std::int64_t> values) {
    std::string text;
    for (std::int64_t v : values)
        text += (text.empty() ? "" : ",") + std::to_string(v);
    return text;
}

class RecordingCanvas final : public Canvas {
public:
    explicit RecordingCanvas(CallLog& log) : log_(log) {}

    void FillRect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override {
        log_.push_back("fill " + Args({l, t, r, b}));
    }
    void SetPenColour(Colour c) override { log_.push_back("pen " + ColourName(c)); }
    void SetBrush(Colour c, BrushStyle s) override {
        // Any style but bsSolid is logged as clear.
        log_.push_back("brush " + ColourName(c) + (s == bsSolid ? " solid" : " clear"));
    }
    void MoveTo(std::int32_t x, std::int32_t y) override { log_.push_back("move " + Args({x, y})); }
    void LineTo(std::int32_t x, std::int32_t y) override { log_.push_back("line " + Args({x, y})); }
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
        log_.push_back("ellipse " + Args({x1, y1, x2, y2}));
    }
    void SetFontColour(Colour c) override { log_.push_back("font " + ColourName(c)); }
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override {
        log_.push_back("text " + Args({x, y}) + " " + std::string(text));
    }
    std::int32_t TextWidth(std::string_view text) const override {
        // size() counts bytes, so a two-byte UTF-8 character measures 12 pixels, not 6.
        return static_cast<std::int32_t>(text.size()) * FakeCharWidth;
    }

private:
    CallLog& log_;
};

class RecordingLabel final : public ReadoutLabel {
public:
    explicit RecordingLabel(CallLog& log) : log_(log) {}

    void SetText(std::string_view text) override {
        Text = std::string(text);
        log_.push_back("label text " + Text);
    }
    void SetLeft(std::int32_t left) override {
        Left = left;
        log_.push_back("label left " + std::to_string(left));
    }
    void SetTop(std::int32_t top) override {
        Top = top;
        log_.push_back("label top " + std::to_string(top));
    }
    std::int32_t TextWidth(std::string_view text) const override {
        return static_cast<std::int32_t>(text.size()) * FakeCharWidth;
    }

    // The starting values let a test tell a label that was never set from one set to empty text or
    // to position 0.
    std::string Text = "unset";
    std::int32_t Left = -1;
    std::int32_t Top = -1;

private:
    CallLog& log_;
};

} // namespace kurvano::testing
