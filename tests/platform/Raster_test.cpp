// The rasterizer's pixel rules: fills, lines and ellipses, clipped exactly.

#include "platform/Raster.h"

#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace kurvano {
namespace {

// Runs the fill, line and ellipse routines on small in-memory surfaces and compares the painted
// pixels with exact expectations. Each surface sits inside a guard frame, so a test sees both
// wrong pixels and writes past the edge. LinePixels and EllipseArt wrap one drawing call on a
// fresh surface and return a set of points or rows of characters. Hand-written cases fix the
// rounding and edge rules, seeded random cases compare clipped or mirrored shapes with equivalent
// ones, and extreme coordinates test the arithmetic.
constexpr std::uint32_t Empty = 0x11111111;
// Differs from the colours the tests draw with, so a drawn pixel in the frame cannot pass for an
// untouched one.
constexpr std::uint32_t Guard = 0xdeadbeef;
constexpr std::uint32_t Ink = 0xff00ffff;
constexpr std::uint32_t Paper = 0xff000000;
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

using PixelSet = std::set<std::pair<int, int>>;

// A surface inside a frame of guard pixels, so that a stray write shows.
class GuardedSurface {
public:
    GuardedSurface(int width, int height)
        : width_(width), height_(height),
          pixels_(static_cast<std::size_t>((width + 2 * Border) * (height + 2 * Border)), Guard) {
        // The whole buffer starts as guard. Only the inner width by height area is then marked
        // empty, which leaves the frame around it.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                Raw(x, y) = Empty;
    }

    // The surface starts at the inner pixel (0, 0), but its row stride includes both borders. A
    // width of 20 gives a stride of 28, so a write at x = -1 lands in the frame. The pointer
    // refers to this object's buffer and is valid only while the object lives.
    RasterSurface Surface() { return {&Raw(0, 0), width_, height_, width_ + 2 * Border}; }

    std::uint32_t At(int x, int y) const { return pixels_[Index(x, y)]; }

    PixelSet With(std::uint32_t colour) const {
        PixelSet set;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (At(x, y) == colour)
                    set.insert({x, y});
        return set;
    }

    // Visits the frame as well as the inside, using the negative coordinates that Index accepts,
    // but compares only pixels outside the surface.
    bool GuardIntact() const {
        for (int y = -Border; y < height_ + Border; ++y)
            for (int x = -Border; x < width_ + Border; ++x)
                if ((x < 0 || y < 0 || x >= width_ || y >= height_) && At(x, y) != Guard)
                    return false;
        return true;
    }

private:
    // Also the reach of the check: a stray write is sure to hit the frame only within four pixels
    // of the surface.
    static constexpr int Border = 4;
    std::size_t Index(int x, int y) const {
        // Valid from -4 up to the size plus 3 in both directions. With width 20, (-4, -4) maps to
        // 0 and (0, 0) to 4 * 28 + 4 = 116.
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
    // The case from Min to Max needs clipping before any 32-bit subtraction, as right minus left
    // would overflow. An inverted rectangle paints nothing; its sides are not swapped.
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

// Draws one line on a fresh surface and returns its pixels. The guard is checked here, so every
// test using this helper also tests for stray writes.
PixelSet LinePixels(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                    int width = 40, int height = 40) {
    GuardedSurface s(width, height);
    RasterLine(s.Surface(), x0, y0, x1, y1, Ink);
    EXPECT_TRUE(s.GuardIntact());
    return s.With(Ink);
}

TEST(RasterLine, StartPixelInEndPixelOut) {
    struct Case {
        std::int32_t x0, y0, x1, y1;
        PixelSet pixels;
    };
    // On (0,0) to (4,2) the exact Y at x = 1 is 0.5 and goes to 0, and at x = 3 it is 1.5 and goes
    // to 1. Drawn from (4,2), the same halves go to 1 and 2. A line and its reverse can therefore
    // cover different pixels, even apart from the end points.
    const Case cases[] = {
        {2, 5, 6, 5, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}},
        {6, 5, 2, 5, {{6, 5}, {5, 5}, {4, 5}, {3, 5}}},
        {3, 1, 3, 4, {{3, 1}, {3, 2}, {3, 3}}},
        {3, 4, 3, 1, {{3, 4}, {3, 3}, {3, 2}}},
        {1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}}},
        {4, 1, 1, 4, {{4, 1}, {3, 2}, {2, 3}}},
        // A half step rounds back towards the start.
        {0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {4, 2, 0, 0, {{4, 2}, {3, 2}, {2, 1}, {1, 1}}},
        {0, 0, 2, 5, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}}},
        {7, 7, 7, 7, {}},
        {8, 9, 9, 9, {{8, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1);
        EXPECT_EQ(LinePixels(c.x0, c.y0, c.x1, c.y1), c.pixels);
    }
}

TEST(RasterLine, IsAConnectedRunOfOnePixelPerStep) {
    // The fixed seed repeats the same trials on every run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_int_distribution<std::int32_t> coordinate(0, 39);
    for (int trial = 0; trial < 500; ++trial) {
        const std::int32_t x0 = coordinate(random), y0 = coordinate(random);
        const std::int32_t x1 = coordinate(random), y1 = coordinate(random);
        SCOPED_TRACE(::testing::Message() << x0 << "," << y0 << " -> " << x1 << "," << y1);
        const PixelSet pixels = LinePixels(x0, y0, x1, y1);
        // One pixel per step along the longer axis, with the end left out: (0,0) to (4,2) has
        // max(4, 2) = 4 pixels. Equal end points give none.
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
            // Distance is the larger of the X and Y differences. If each pixel has a neighbour
            // strictly nearer the start, following these neighbours must reach the start, so the
            // line has no gap.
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
// on the small surface.
TEST(RasterLine, ClippedLinePutsExactlyTheUnclippedPixels) {
    // End points range from -400 to 480. Shifted by 400 they lie between 0 and 880, inside the
    // large surface of side 900, so nothing is clipped there.
    constexpr int W = 41, H = 29, Offset = 400, Big = 2 * Offset + 100;
    std::mt19937 random(11);
    std::uniform_int_distribution<std::int32_t> coordinate(-Offset, Offset + 80);
    for (int trial = 0; trial < 2000; ++trial) {
        const std::int32_t x0 = coordinate(random), y0 = coordinate(random);
        const std::int32_t x1 = coordinate(random), y1 = coordinate(random);
        SCOPED_TRACE(::testing::Message() << x0 << "," << y0 << " -> " << x1 << "," << y1);

        GuardedSurface small(W, H);
        RasterLine(small.Surface(), x0, y0, x1, y1, Ink);
        ASSERT_TRUE(small.GuardIntact());

        GuardedSurface big(Big, Big);
        RasterLine(big.Surface(), x0 + Offset, y0 + Offset, x1 + Offset, y1 + Offset, Ink);
        PixelSet want;
        // Shifts the large picture back and keeps what falls in the small window: (405, 410)
        // becomes (5, 10).
        for (const auto& [x, y] : big.With(Ink))
            if (x - Offset >= 0 && x - Offset < W && y - Offset >= 0 && y - Offset < H)
                want.insert({x - Offset, y - Offset});
        ASSERT_EQ(small.With(Ink), want);
    }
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
    // From -Max to Max the line passes its middle at y = 0. Rows below that are past the half step
    // and lie in column 6.
    PixelSet split = column(6, 1, 28);
    split.insert({5, 0}); // the exact middle of the step rounds back to x = 5
    PixelSet diagonal;
    for (int k = 0; k < 29; ++k)
        diagonal.insert({k, k});
    // These spans reach 2^32 - 1, more than a signed 32-bit difference can hold. The nearly
    // vertical lines change column only about half way along, far off the surface, so a single
    // column is visible. Where (10, 10) is the end instead of the start, the run begins at row 11.
    // The last case lies wholly to the right.
    const Case cases[] = {
        {5, Min, 5, Max, column(5, 0, 28)},
        {5, Max, 5, Min, column(5, 0, 28)},
        {5, -Max, 6, Max, split},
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

TEST(RasterLine, MirroredLinesGiveMirroredPixelsAtAnyDistance) {
    constexpr int W = 41, H = 29;
    std::mt19937 random(5);
    // The lower bound keeps the mirrored coordinate in range: for Min + 41, 40 - x1 is exactly
    // Max, and one less would overflow.
    std::uniform_int_distribution<std::int32_t> far(Min + W, Max);
    std::uniform_int_distribution<std::int32_t> near(-50, 90);
    for (int trial = 0; trial < 500; ++trial) {
        // One end near the surface, the other anywhere.
        const std::int32_t x0 = near(random), y0 = near(random);
        const std::int32_t x1 = far(random), y1 = far(random);
        SCOPED_TRACE(::testing::Message() << x0 << "," << y0 << " -> " << x1 << "," << y1);
        const PixelSet straight = LinePixels(x0, y0, x1, y1, W, H);
        // Mirroring maps column x to 40 - x. The pixels match only if half steps round relative to
        // the start; rounding towards a fixed side would break the symmetry.
        const PixelSet mirrored = LinePixels(W - 1 - x0, y0, W - 1 - x1, y1, W, H);
        PixelSet back;
        for (const auto& [x, y] : mirrored)
            back.insert({W - 1 - x, y});
        ASSERT_EQ(back, straight);
    }
}

// Renders one ellipse as text: '#' for the outline, '.' for the fill and a space for anything
// else. Without a fill the interior is passed as nullopt and must stay untouched, so it also reads
// as spaces.
std::vector<std::string> EllipseArt(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                    std::int32_t y2, int width, int height, bool filled = true) {
    GuardedSurface s(width, height);
    RasterEllipse(s.Surface(), x1, y1, x2, y2, Ink,
                  filled ? std::optional<std::uint32_t>(Paper) : std::nullopt);
    EXPECT_TRUE(s.GuardIntact());
    std::vector<std::string> art;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x)
            row += s.At(x, y) == Ink ? '#' : s.At(x, y) == Paper ? '.' : ' ';
        art.push_back(row);
    }
    return art;
}

TEST(RasterEllipse, TheMarkerIsARingInsideItsBox) {
    // Box (2, 1, 10, 9): the marker of a vertex at (6, 5).
    const std::vector<std::string> want = {
        "            ", "    ####    ", "   #....#   ", "  #......#  ", "  #......#  ",
        "  #......#  ", "  #......#  ", "   #....#   ", "    ####    ", "            ",
    };
    EXPECT_EQ(EllipseArt(2, 1, 10, 9, 12, 10), want);

    // The hollow picture is derived from the filled one, so both calls must give the same outline
    // and differ only inside.
    std::vector<std::string> hollow = want;
    for (std::string& row : hollow)
        for (char& c : row)
            c = c == '.' ? ' ' : c;
    EXPECT_EQ(EllipseArt(2, 1, 10, 9, 12, 10, false), hollow);
}

TEST(RasterEllipse, SmallAndFlatBoxes) {
    // The outline takes precedence over the fill: a box of one pixel or two rows is all outline,
    // and a 3 by 3 box keeps a single interior pixel.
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
                // Three comparisons per pixel: top against bottom, left against right, and across
                // the diagonal. The last one holds because the box is square.
                EXPECT_EQ(c,
                          art[static_cast<std::size_t>(size - 1 - y)][static_cast<std::size_t>(x)]);
                EXPECT_EQ(c,
                          art[static_cast<std::size_t>(y)][static_cast<std::size_t>(size - 1 - x)]);
                EXPECT_EQ(c, art[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]);
            }
        }
        // Checking the top row and the left column is enough, since the symmetry above carries the
        // result to the other two edges.
        EXPECT_NE(art.front().find('#'), std::string::npos);
        EXPECT_NE(art[static_cast<std::size_t>(size / 2)].front(), ' ');
        // Smaller circles have no interior pixel to test.
        if (size >= 3) {
            const auto middle = static_cast<std::size_t>(size / 2);
            EXPECT_EQ(art[middle][middle], '.');
        }
    }
}

TEST(RasterEllipse, ClippedEllipseKeepsItsUnclippedPixels) {
    constexpr int W = 30, H = 20, Offset = 60;
    std::mt19937 random(3);
    std::uniform_int_distribution<std::int32_t> coordinate(-40, 60);
    for (int trial = 0; trial < 400; ++trial) {
        const std::int32_t x1 = coordinate(random), y1 = coordinate(random);
        // Adding 40 makes each side 0 to 100 long, so the box is never inverted but may be empty.
        // Its far edge is at most 60 + 100 + 60 = 220 after the shift, which fits the 240 pixel
        // surface.
        const std::int32_t x2 = x1 + coordinate(random) + 40, y2 = y1 + coordinate(random) + 40;
        SCOPED_TRACE(::testing::Message() << x1 << "," << y1 << "," << x2 << "," << y2);
        const std::vector<std::string> small = EllipseArt(x1, y1, x2, y2, W, H);
        const std::vector<std::string> big =
            EllipseArt(x1 + Offset, y1 + Offset, x2 + Offset, y2 + Offset, 240, 240);
        // Row y of the small picture must equal columns 60 to 89 of row y + 60 in the large one.
        for (int y = 0; y < H; ++y)
            ASSERT_EQ(small[static_cast<std::size_t>(y)],
                      big[static_cast<std::size_t>(y + Offset)].substr(Offset, W));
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
