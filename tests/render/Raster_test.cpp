// The rasterizer's pixel rules: fills, lines and ellipses, clipped exactly.

#include "render/Raster.h"
#include "support/DiamondLine.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace kurvano {
namespace {

constexpr std::uint32_t Empty = 0x11111111;
constexpr std::uint32_t Guard = 0xdeadbeef;
constexpr std::uint32_t Ink = 0xff00ffff;
constexpr std::uint32_t Paper = 0xff000000;
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

using testing::DiamondLine;
using testing::PixelSet;

// A surface inside a frame of guard pixels, so that a stray write shows. The
// tests that draw many cases keep one and clear it between them.
class GuardedSurface {
public:
    GuardedSurface(int width, int height)
        : width_(width), height_(height),
          pixels_(static_cast<std::size_t>((width + 2 * Border) * (height + 2 * Border)), Guard) {
        Clear();
    }

    void Clear() {
        for (int y = 0; y < height_; ++y)
            std::fill_n(&Raw(0, y), width_, Empty);
    }

    RasterSurface Surface() { return {&Raw(0, 0), width_, height_, width_ + 2 * Border}; }

    std::uint32_t At(int x, int y) const { return pixels_[Index(x, y)]; }

    // The pixels of the colour in the window left <= x < left + width,
    // top <= y < top + height, relative to the window's corner.
    PixelSet With(std::uint32_t colour, int left, int top, int width, int height) const {
        PixelSet set;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (At(left + x, top + y) == colour)
                    set.insert({x, y});
        return set;
    }

    PixelSet With(std::uint32_t colour) const { return With(colour, 0, 0, width_, height_); }

    bool GuardIntact() const {
        for (int y = -Border; y < height_ + Border; ++y)
            for (int x = -Border; x < width_ + Border; ++x)
                if ((x < 0 || y < 0 || x >= width_ || y >= height_) && At(x, y) != Guard)
                    return false;
        return true;
    }

private:
    static constexpr int Border = 4;
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>((y + Border) * (width_ + 2 * Border) + x + Border);
    }
    std::uint32_t& Raw(int x, int y) { return pixels_[Index(x, y)]; }

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

TEST(RasterFillRect, CoversLeftTopInclusiveRightBottomExclusiveClipped) {
    struct Case {
        std::int32_t l, t, r, b;
        int x0, y0, x1, y1; // expected, exclusive ends
    };
    const Case cases[] = {
        {2, 3, 5, 7, 2, 3, 5, 7},         {0, 0, 20, 15, 0, 0, 20, 15},
        {-5, -5, 3, 2, 0, 0, 3, 2},       {Min, Min, Max, Max, 0, 0, 20, 15},
        {18, 13, 40, 40, 18, 13, 20, 15}, {5, 5, 5, 9, 0, 0, 0, 0}, // empty
        {7, 5, 3, 9, 0, 0, 0, 0},                                   // inverted
        {20, 0, 30, 15, 0, 0, 0, 0},                                // right of the surface
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.l << "," << c.t << "," << c.r << "," << c.b);
        GuardedSurface s(20, 15);
        RasterFillRect(s.Surface(), c.l, c.t, c.r, c.b, Ink);
        PixelSet want;
        for (int y = c.y0; y < c.y1; ++y)
            for (int x = c.x0; x < c.x1; ++x)
                want.insert({x, y});
        EXPECT_EQ(s.With(Ink), want);
        EXPECT_TRUE(s.GuardIntact());
    }
}

PixelSet LinePixels(GuardedSurface& s, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                    std::int32_t y1) {
    s.Clear();
    RasterLine(s.Surface(), x0, y0, x1, y1, Ink);
    EXPECT_TRUE(s.GuardIntact());
    return s.With(Ink);
}

PixelSet LinePixels(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                    int width = 40, int height = 40) {
    GuardedSurface s(width, height);
    return LinePixels(s, x0, y0, x1, y1);
}

// What the line drawn the other way lights, by the rule: the same pixels but
// for its ends, the end pixel lit and the start pixel dark.
PixelSet Reversed(PixelSet pixels, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                  std::int32_t y1, int width, int height) {
    if (x0 == x1 && y0 == y1)
        return pixels;
    pixels.erase({x0, y0});
    if (x1 >= 0 && x1 < width && y1 >= 0 && y1 < height)
        pixels.insert({x1, y1});
    return pixels;
}

TEST(RasterLine, LightsTheDiamondPixelsWhicheverWayItIsDrawn) {
    struct Case {
        std::int32_t x0, y0, x1, y1;
        PixelSet pixels; // drawn from (x0, y0)
    };
    // Where the exact line passes halfway between two pixels, the one with
    // the smaller minor coordinate is lit, in either direction.
    const auto column = [](int x, int from, int to) {
        PixelSet set;
        for (int y = from; y <= to; ++y)
            set.insert({x, y});
        return set;
    };
    const auto halfRising = [] {
        // (10, 210) -> (400, 15): the exact line is at 210 - i / 2 in column
        // 10 + i, a tie in every odd column.
        PixelSet set;
        for (int i = 0; i < 390; ++i)
            set.insert({10 + i, 210 - (i + 1) / 2});
        return set;
    };
    PixelSet split = column(100, 0, 143);
    split.merge(column(99, 144, 287)); // row 144 is the tie

    const Case cases[] = {
        // Horizontal, vertical and diagonal lines have no ties.
        {2, 5, 6, 5, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}},
        {3, 1, 3, 4, {{3, 1}, {3, 2}, {3, 3}}},
        {1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}}},
        {4, 1, 1, 4, {{4, 1}, {3, 2}, {2, 3}}},
        {7, 7, 7, 7, {}},
        {8, 9, 9, 9, {{8, 9}}},
        // x-major, even lengths: falling and rising.
        {0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {0, 2, 4, 0, {{0, 2}, {1, 1}, {2, 1}, {3, 0}}},
        {0, 0, 6, 1, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 1}}},
        {0, 1, 6, 0, {{0, 1}, {1, 1}, {2, 1}, {3, 0}, {4, 0}, {5, 0}}},
        // x-major, odd lengths: no ties.
        {0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        {0, 2, 5, 0, {{0, 2}, {1, 2}, {2, 1}, {3, 1}, {4, 0}}},
        // y-major, even lengths: rightwards and leftwards.
        {0, 0, 2, 4, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        {2, 0, 0, 4, {{2, 0}, {1, 1}, {1, 2}, {0, 3}}},
        // y-major, odd lengths.
        {0, 0, 2, 5, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}}},
        {2, 0, 0, 5, {{2, 0}, {2, 1}, {1, 2}, {1, 3}, {0, 4}}},
        // A rising curve segment at Precision 2: at x = 47 the exact line is
        // at y = 191.5.
        {46, 192, 48, 191, {{46, 192}, {47, 191}}},
        // Long lines with ties.
        {10, 210, 400, 15, halfRising()},
        {100, 0, 99, 288, split},
        // Clipped at the surface's edges (410 x 290).
        {400,
         280,
         420,
         270,
         {{400, 280},
          {401, 279},
          {402, 279},
          {403, 278},
          {404, 278},
          {405, 277},
          {406, 277},
          {407, 276},
          {408, 276},
          {409, 275}}},
        {-4, 3, 0, -1, {}},
        {-3, 2, 5, -2, {{0, 0}, {1, 0}}}, // (0, 0) is a tie
    };
    constexpr int W = 410, H = 290;
    GuardedSurface s(W, H);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1);
        const PixelSet forward = LinePixels(s, c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(forward, c.pixels);
        EXPECT_EQ(forward, DiamondLine(c.x0, c.y0, c.x1, c.y1, W, H));
        EXPECT_EQ(LinePixels(s, c.x1, c.y1, c.x0, c.y0),
                  Reversed(c.pixels, c.x0, c.y0, c.x1, c.y1, W, H));
    }
}

// Lines anywhere, of any length, drawn both ways: the rule's pixels on the
// surface and nothing off it.
TEST(RasterLine, LongAndClippedLinesLightTheDiamondPixelsEitherWay) {
    constexpr int W = 41, H = 29;
    std::mt19937 random(13);
    std::uniform_int_distribution<std::int32_t> near(-60, 100);
    std::uniform_int_distribution<std::int32_t> far(Min, Max);
    std::uniform_int_distribution<int> kind(0, 2);
    GuardedSurface s(W, H);
    for (int trial = 0; trial < 3000; ++trial) {
        // Both ends near the surface, one far off, or both far off.
        const int k = kind(random);
        const std::int32_t x0 = k == 2 ? far(random) : near(random);
        const std::int32_t y0 = k == 2 ? far(random) : near(random);
        const std::int32_t x1 = k == 0 ? near(random) : far(random);
        const std::int32_t y1 = k == 0 ? near(random) : far(random);
        SCOPED_TRACE(::testing::Message() << x0 << "," << y0 << " -> " << x1 << "," << y1);
        const PixelSet want = DiamondLine(x0, y0, x1, y1, W, H);
        ASSERT_EQ(LinePixels(s, x0, y0, x1, y1), want);
        ASSERT_EQ(LinePixels(s, x1, y1, x0, y0), Reversed(want, x0, y0, x1, y1, W, H));
    }
}

// Most curve segments have both ends on the picture, which takes a shorter
// way through the rasterizer: the same pixels, in every direction and
// length, ties included, and up to the edges of the plot's own surface.
TEST(RasterLine, LinesWithBothEndsOnTheSurfaceLightTheDiamondPixels) {
    constexpr int W = 41, H = 29;
    std::mt19937 random(31);
    std::uniform_int_distribution<std::int32_t> anyX(0, W - 1);
    std::uniform_int_distribution<std::int32_t> anyY(0, H - 1);
    std::uniform_int_distribution<std::int32_t> shortStep(-3, 3);
    std::uniform_int_distribution<int> kind(0, 2);
    GuardedSurface s(W, H);
    for (int trial = 0; trial < 3000; ++trial) {
        // Short segments as a curve has them, or any two points.
        const std::int32_t x0 = anyX(random);
        const std::int32_t y0 = anyY(random);
        std::int32_t x1 =
            kind(random) == 0 ? anyX(random) : std::clamp(x0 + shortStep(random), 0, W - 1);
        std::int32_t y1 =
            kind(random) == 0 ? anyY(random) : std::clamp(y0 + 3 * shortStep(random), 0, H - 1);
        SCOPED_TRACE(::testing::Message() << x0 << "," << y0 << " -> " << x1 << "," << y1);
        const PixelSet want = DiamondLine(x0, y0, x1, y1, W, H);
        ASSERT_EQ(LinePixels(s, x0, y0, x1, y1), want);
        ASSERT_EQ(LinePixels(s, x1, y1, x0, y0), Reversed(want, x0, y0, x1, y1, W, H));
    }
    // Corner to corner and edge to edge on the plot's surface.
    constexpr int PW = 410, PH = 290;
    GuardedSurface plot(PW, PH);
    const std::int32_t ends[][4] = {{0, 0, PW - 1, PH - 1},      {PW - 1, 0, 0, PH - 1},
                                    {0, PH - 1, PW - 1, PH - 1}, {PW - 1, 0, PW - 1, PH - 1},
                                    {0, 0, 1, PH - 1},           {PW - 1, PH - 1, 0, PH - 2}};
    for (const auto& e : ends) {
        SCOPED_TRACE(::testing::Message() << e[0] << "," << e[1] << " -> " << e[2] << "," << e[3]);
        EXPECT_EQ(LinePixels(plot, e[0], e[1], e[2], e[3]),
                  DiamondLine(e[0], e[1], e[2], e[3], PW, PH));
    }
}

TEST(RasterLine, IsAConnectedRunOfOnePixelPerStep) {
    std::mt19937 random(7);
    std::uniform_int_distribution<std::int32_t> coordinate(0, 39);
    GuardedSurface s(40, 40);
    for (int trial = 0; trial < 500; ++trial) {
        const std::int32_t x0 = coordinate(random), y0 = coordinate(random);
        const std::int32_t x1 = coordinate(random), y1 = coordinate(random);
        SCOPED_TRACE(::testing::Message() << x0 << "," << y0 << " -> " << x1 << "," << y1);
        const PixelSet pixels = LinePixels(s, x0, y0, x1, y1);
        const std::size_t steps =
            static_cast<std::size_t>(std::max(std::abs(x1 - x0), std::abs(y1 - y0)));
        ASSERT_EQ(pixels.size(), steps);
        if (steps == 0)
            continue;
        EXPECT_TRUE(pixels.count({x0, y0}));
        EXPECT_FALSE(pixels.count({x1, y1}));
        // Every pixel but the start has a neighbour one step nearer the start.
        for (const auto& [x, y] : pixels) {
            if (x == x0 && y == y0)
                continue;
            bool linked = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    linked = linked || ((dx || dy) && pixels.count({x + dx, y + dy}) &&
                                        std::max(std::abs(x + dx - x0), std::abs(y + dy - y0)) <
                                            std::max(std::abs(x - x0), std::abs(y - y0)));
            EXPECT_TRUE(linked) << x << "," << y;
        }
    }
}

// A line is drawn the same wherever it lies, so the same line shifted onto a
// surface large enough to hold it whole shows what the clipped one must put
// on the small surface. The large surface is read only where the small one
// lies, and cleaned by drawing the line again in the empty colour.
TEST(RasterLine, ClippedLinePutsExactlyTheUnclippedPixels) {
    constexpr int W = 41, H = 29, Offset = 400, Big = 2 * Offset + 100;
    std::mt19937 random(11);
    std::uniform_int_distribution<std::int32_t> coordinate(-Offset, Offset + 80);
    GuardedSurface small(W, H);
    GuardedSurface big(Big, Big);
    for (int trial = 0; trial < 2000; ++trial) {
        const std::int32_t x0 = coordinate(random), y0 = coordinate(random);
        const std::int32_t x1 = coordinate(random), y1 = coordinate(random);
        SCOPED_TRACE(::testing::Message() << x0 << "," << y0 << " -> " << x1 << "," << y1);

        small.Clear();
        RasterLine(small.Surface(), x0, y0, x1, y1, Ink);
        ASSERT_TRUE(small.GuardIntact());

        RasterLine(big.Surface(), x0 + Offset, y0 + Offset, x1 + Offset, y1 + Offset, Ink);
        const PixelSet want = big.With(Ink, Offset, Offset, W, H);
        RasterLine(big.Surface(), x0 + Offset, y0 + Offset, x1 + Offset, y1 + Offset, Empty);
        ASSERT_EQ(small.With(Ink), want);
    }
    EXPECT_TRUE(big.With(Ink).empty());
}

TEST(RasterLine, EndPointsAtTheEndsOfTheIntegerRange) {
    struct Case {
        std::int32_t x0, y0, x1, y1;
        PixelSet pixels;
    };
    auto column = [](int x, int from, int to) {
        PixelSet set;
        for (int y = from; y <= to; ++y)
            set.insert({x, y});
        return set;
    };
    PixelSet split = column(6, 1, 28);
    split.insert({5, 0}); // the exact middle of the step goes to the smaller x = 5
    PixelSet diagonal;
    for (int k = 0; k < 29; ++k)
        diagonal.insert({k, k});
    const Case cases[] = {
        {5, Min, 5, Max, column(5, 0, 28)},
        {5, Max, 5, Min, column(5, 0, 28)},
        {5, -Max, 6, Max, split},
        {6, Max, 5, -Max, split},
        {10, 10, 11, Max, column(10, 10, 28)},
        {11, Max, 10, 10, column(10, 11, 28)},
        {10, 10, 11, Min, column(10, 0, 10)},
        {Min, Min, Max, Max, diagonal},
        {Max, Max, Min, Min, diagonal},
        {Min, 5, Max, 5,
         [] {
             PixelSet row;
             for (int x = 0; x < 41; ++x)
                 row.insert({x, 5});
             return row;
         }()},
        {Max, Min, Max, Max, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1);
        EXPECT_EQ(LinePixels(c.x0, c.y0, c.x1, c.y1, 41, 29), c.pixels);
    }
}

// Mirroring across the major axis keeps which of two tied pixels is the
// smaller, so the mirrored line lights the mirrored pixels.
TEST(RasterLine, MirroredLinesGiveMirroredPixelsAtAnyDistance) {
    constexpr int W = 41, H = 29;
    std::mt19937 random(5);
    std::uniform_int_distribution<std::int32_t> far(Min + W, Max);
    std::uniform_int_distribution<std::int32_t> near(-50, 90);
    GuardedSurface s(W, H);
    for (int trial = 0; trial < 500; ++trial) {
        // One end near the surface, the other anywhere.
        const std::int32_t x0 = near(random), y0 = near(random);
        const std::int32_t x1 = far(random), y1 = far(random);
        SCOPED_TRACE(::testing::Message() << x0 << "," << y0 << " -> " << x1 << "," << y1);
        const bool xMajor = std::llabs(std::int64_t{x1} - x0) >= std::llabs(std::int64_t{y1} - y0);
        const auto mirror = [&](std::int32_t x, std::int32_t y) {
            return xMajor ? std::pair{W - 1 - x, y} : std::pair{x, H - 1 - y};
        };
        const PixelSet straight = LinePixels(s, x0, y0, x1, y1);
        const auto [mx0, my0] = mirror(x0, y0);
        const auto [mx1, my1] = mirror(x1, y1);
        PixelSet back;
        for (const auto& [x, y] : LinePixels(s, mx0, my0, mx1, my1))
            back.insert(mirror(x, y));
        ASSERT_EQ(back, straight);
    }
}

// '#' ink, '.' paper, ' ' untouched, for the window left <= x < left + width,
// top <= y < top + height.
std::vector<std::string> Art(const GuardedSurface& s, int left, int top, int width, int height) {
    std::vector<std::string> art;
    for (int y = top; y < top + height; ++y) {
        std::string row;
        for (int x = left; x < left + width; ++x)
            row += s.At(x, y) == Ink ? '#' : s.At(x, y) == Paper ? '.' : ' ';
        art.push_back(row);
    }
    return art;
}

void DrawEllipse(GuardedSurface& s, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                 std::int32_t y2, bool filled = true) {
    RasterEllipse(s.Surface(), x1, y1, x2, y2, Ink,
                  filled ? std::optional<std::uint32_t>(Paper) : std::nullopt);
}

std::vector<std::string> EllipseArt(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                    std::int32_t y2, int width, int height, bool filled = true) {
    GuardedSurface s(width, height);
    DrawEllipse(s, x1, y1, x2, y2, filled);
    EXPECT_TRUE(s.GuardIntact());
    return Art(s, 0, 0, width, height);
}

TEST(RasterEllipse, TheMarkerIsARingInsideItsBox) {
    // Box (2, 1, 10, 9): the marker of a vertex at (6, 5).
    const std::vector<std::string> want = {
        "            ", "    ####    ", "   #....#   ", "  #......#  ", "  #......#  ",
        "  #......#  ", "  #......#  ", "   #....#   ", "    ####    ", "            ",
    };
    EXPECT_EQ(EllipseArt(2, 1, 10, 9, 12, 10), want);

    std::vector<std::string> hollow = want;
    for (std::string& row : hollow)
        for (char& c : row)
            c = c == '.' ? ' ' : c;
    EXPECT_EQ(EllipseArt(2, 1, 10, 9, 12, 10, false), hollow);
}

TEST(RasterEllipse, SmallAndFlatBoxes) {
    EXPECT_EQ(EllipseArt(1, 1, 2, 2, 3, 3), (std::vector<std::string>{"   ", " # ", "   "}));
    EXPECT_EQ(EllipseArt(0, 0, 3, 3, 3, 3), (std::vector<std::string>{"###", "#.#", "###"}));
    EXPECT_EQ(EllipseArt(0, 0, 6, 2, 6, 2), (std::vector<std::string>{"######", "######"}));
    EXPECT_EQ(EllipseArt(0, 0, 4, 4, 4, 4),
              (std::vector<std::string>{" ## ", "#..#", "#..#", " ## "}));
    // Empty and inverted boxes paint nothing.
    EXPECT_EQ(EllipseArt(2, 2, 2, 5, 4, 6), std::vector<std::string>(6, "    "));
    EXPECT_EQ(EllipseArt(3, 3, 1, 1, 4, 4), std::vector<std::string>(4, "    "));
}

TEST(RasterEllipse, CirclesAreSymmetricAndFillTheirBoxToEveryEdge) {
    for (int size = 1; size <= 24; ++size) {
        SCOPED_TRACE(size);
        const std::vector<std::string> art = EllipseArt(0, 0, size, size, size, size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const char c = art[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
                EXPECT_EQ(c,
                          art[static_cast<std::size_t>(size - 1 - y)][static_cast<std::size_t>(x)]);
                EXPECT_EQ(c,
                          art[static_cast<std::size_t>(y)][static_cast<std::size_t>(size - 1 - x)]);
                EXPECT_EQ(c, art[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]);
            }
        }
        EXPECT_NE(art.front().find('#'), std::string::npos);
        EXPECT_NE(art[static_cast<std::size_t>(size / 2)].front(), ' ');
        if (size >= 3) {
            const auto middle = static_cast<std::size_t>(size / 2);
            EXPECT_EQ(art[middle][middle], '.');
        }
    }
}

// The large surface is read only where the small one lies and cleaned by
// filling the ellipse's box; its guard frame, never cleaned, is checked once
// at the end.
TEST(RasterEllipse, ClippedEllipseKeepsItsUnclippedPixels) {
    constexpr int W = 30, H = 20, Offset = 60;
    std::mt19937 random(3);
    std::uniform_int_distribution<std::int32_t> coordinate(-40, 60);
    GuardedSurface small(W, H);
    GuardedSurface big(240, 240);
    for (int trial = 0; trial < 400; ++trial) {
        const std::int32_t x1 = coordinate(random), y1 = coordinate(random);
        const std::int32_t x2 = x1 + coordinate(random) + 40, y2 = y1 + coordinate(random) + 40;
        SCOPED_TRACE(::testing::Message() << x1 << "," << y1 << "," << x2 << "," << y2);
        small.Clear();
        DrawEllipse(small, x1, y1, x2, y2);
        ASSERT_TRUE(small.GuardIntact());
        DrawEllipse(big, x1 + Offset, y1 + Offset, x2 + Offset, y2 + Offset);
        ASSERT_EQ(Art(small, 0, 0, W, H), Art(big, Offset, Offset, W, H));
        RasterFillRect(big.Surface(), x1 + Offset, y1 + Offset, x2 + Offset, y2 + Offset, Empty);
    }
    EXPECT_TRUE(big.GuardIntact());
    EXPECT_EQ(Art(big, 0, 0, 240, 240), std::vector<std::string>(240, std::string(240, ' ')));
}

// The ellipse of a w x h box by its definition: pixel (i, j) of the box lies
// at 2 i + 1 - w, 2 j + 1 - h from the centre in doubled coordinates.
char EllipseOracle(std::int64_t w, std::int64_t h, std::int64_t i, std::int64_t j) {
    const auto inside = [&](std::int64_t a, std::int64_t b) {
        const std::int64_t u = std::llabs(2 * a + 1 - w);
        const std::int64_t v = std::llabs(2 * b + 1 - h);
        return u <= w && v <= h && u * u * h * h <= w * w * (h * h - v * v);
    };
    if (!inside(i, j))
        return ' ';
    const bool edge =
        !inside(i - 1, j) || !inside(i + 1, j) || !inside(i, j - 1) || !inside(i, j + 1);
    return edge ? '#' : '.';
}

TEST(RasterEllipse, EveryBoxSizeWhereverItLiesIsTheEllipseOfItsBox) {
    // Sizes on both sides of the classified boxes' limit, each drawn in turn
    // at several places, clipped at every edge, so that one size follows
    // another.
    constexpr int W = 50, H = 45;
    const std::pair<int, int> places[] = {{3, 2}, {-7, 5}, {20, -9}, {30, 25}, {0, 0}};
    for (int w = 1; w <= 40; ++w) {
        for (int h = 1; h <= 40; ++h) {
            for (const auto& [left, top] : places) {
                SCOPED_TRACE(::testing::Message() << w << "x" << h << " at " << left << "," << top);
                const std::vector<std::string> art = EllipseArt(left, top, left + w, top + h, W, H);
                std::vector<std::string> want(H, std::string(W, ' '));
                for (int y = std::max(top, 0); y < std::min(top + h, H); ++y)
                    for (int x = std::max(left, 0); x < std::min(left + w, W); ++x)
                        want[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] =
                            EllipseOracle(w, h, x - left, y - top);
                ASSERT_EQ(art, want);
            }
        }
    }
}

TEST(RasterEllipse, HugeBoxesStayOnTheSurface) {
    // The surface lies deep inside the ellipse: all interior.
    EXPECT_EQ(EllipseArt(Min, Min, Max, Max, 8, 4), std::vector<std::string>(4, "........"));
    // The top edge of a huge flat ellipse runs through row 2.
    const std::vector<std::string> art = EllipseArt(Min + 8, 2, Max - 8, Max, 8, 4);
    EXPECT_EQ(art, (std::vector<std::string>{"        ", "        ", "########", "........"}));
}

} // namespace
} // namespace kurvano
