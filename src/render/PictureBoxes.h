#pragma once
// Boxes of a picture's pixels: one box, and what a set of drawings covered
// as one box per strip of columns. A curve is a function of x, so it
// crosses each strip in a few rows: the strips' boxes hold little more than
// the curve while they stay few.

#include <algorithm>
#include <array>
#include <cstdint>

namespace kurvano {

// The pixels left <= x < right, top <= y < bottom.
struct PixelBox {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    bool Empty() const { return Left >= Right || Top >= Bottom; }
    // Grows to hold the other box as well.
    void Add(const PixelBox& other) {
        if (other.Empty())
            return;
        if (Empty()) {
            *this = other;
            return;
        }
        Left = std::min(Left, other.Left);
        Top = std::min(Top, other.Top);
        Right = std::max(Right, other.Right);
        Bottom = std::max(Bottom, other.Bottom);
    }
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// The part of left <= x < right, top <= y < bottom that lies on a picture of
// the given size; ends in any order of 64-bit range give an empty box.
PixelBox ClipToPicture(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                       std::int32_t width, std::int32_t height);

// For a picture at most StripWidth * StripCount pixels wide.
class StripBoxes {
public:
    static constexpr std::int32_t StripWidth = 26;
    static constexpr std::size_t StripCount = 16;

    // Adds a box that lies on the picture.
    void Add(const PixelBox& box) {
        if (box.Empty())
            return;
        const auto first = static_cast<std::size_t>(box.Left / StripWidth);
        const auto last = static_cast<std::size_t>((box.Right - 1) / StripWidth);
        for (std::size_t k = first; k <= last && k < StripCount; ++k) {
            const auto stripLeft = static_cast<std::int32_t>(k) * StripWidth;
            strips_[k].Add({std::max(box.Left, stripLeft), box.Top,
                            std::min(box.Right, stripLeft + StripWidth), box.Bottom});
        }
    }
    void Add(const StripBoxes& other) {
        for (std::size_t k = 0; k < StripCount; ++k)
            strips_[k].Add(other.strips_[k]);
    }

    bool Empty() const {
        return std::all_of(strips_.begin(), strips_.end(),
                           [](const PixelBox& box) { return box.Empty(); });
    }

    // The box that holds them all.
    PixelBox Bounds() const {
        PixelBox bounds;
        for (const PixelBox& box : strips_)
            bounds.Add(box);
        return bounds;
    }

    // Calls visit(box) for each strip's box that is not empty, left to
    // right; the boxes do not overlap.
    template <class Visit> void ForEach(Visit&& visit) const {
        for (const PixelBox& box : strips_)
            if (!box.Empty())
                visit(box);
    }

private:
    std::array<PixelBox, StripCount> strips_{};
};

} // namespace kurvano
