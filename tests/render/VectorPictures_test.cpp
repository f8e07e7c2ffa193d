// The vector pictures without a client: the clip keeps the line's shape
// inside its box and every coordinate small, the SVG canvas writes one
// element per shape at the pixels the raster paints, and the TeX text of a
// formula is escaped. The files themselves are checked by real clients in
// tests/tools/VectorExport_test.cpp.

#include "render/GlyphTable.h"
#include "render/PlotRenderer.h"
#include "render/SvgCanvas.h"
#include "render/TikzFigure.h"
#include "render/VectorClip.h"

#include <gtest/gtest.h>
#include <limits>
#include <regex>
#include <string>
#include <vector>

namespace kurvano {
namespace {

// With Top at 0 and Bottom at 50, y grows downwards as on the picture. The crossing points
// expected below are worked out by hand from these numbers, so a change here means working them
// out again.
constexpr BoxF Box{0, 0, 100, 50};

// All four sides count as inside, because a clipped point normally lies exactly on an edge. There
// is no tolerance, so the clip must land on the edge value itself and not a rounding error beyond
// it.
bool InBox(PointF p, const BoxF& box) {
    return p.X >= box.Left && p.X <= box.Right && p.Y >= box.Top && p.Y <= box.Bottom;
}

// Expected lists the corners of the clipped line in drawing order, and Name appears in the failure
// messages.
struct ClipCase {
    const char* Name;
    std::vector<PointF> Line;
    std::vector<PointF> Expected;
};

TEST(ClipPolyline, KeepsTheLineInsideAndWalksTheEdgeOutside) {
    // The segment (10, 10) to (20, -10) meets y = 0 halfway, at x = 15, and the way back meets it
    // at x = 45; the points between leave only the run along the edge. From (0, 100) to (10, 40)
    // the line reaches y = 50 after 50/60 of the way, at x = 25/3. In the corner case (-10, 60) is
    // pulled to the corner (0, 50), so the line goes round the box instead of cutting across it.
    const std::vector<ClipCase> cases{
        {"wholly inside", {{10, 10}, {20, 30}, {90, 40}}, {{10, 10}, {20, 30}, {90, 40}}},
        {"wholly outside", {{10, -10}, {20, -30}, {90, -5}}, {}},
        {"leaves at the top and comes back",
         {{10, 10}, {20, -10}, {30, -1000}, {40, -10}, {50, 10}},
         {{10, 10}, {15, 0}, {45, 0}, {50, 10}}},
        {"enters from below", {{0, 100}, {10, 40}, {20, 40}}, {{25.0 / 3, 50}, {10, 40}, {20, 40}}},
        {"leaves at the bottom, back through the left-bottom corner",
         {{50, 40}, {50, 60}, {-10, 60}, {-10, 20}, {10, 20}},
         {{50, 40}, {50, 50}, {0, 50}, {0, 20}, {10, 20}}},
        {"crosses the whole box", {{50, -1e9}, {50, 1e9}}, {{50, 0}, {50, 50}}},
    };
    for (const ClipCase& c : cases) {
        const std::vector<PointF> clipped = ClipPolyline(c.Line, Box);
        // The loop below indexes Expected by the clipped line's size, so a different size has to
        // end the test here.
        ASSERT_EQ(clipped.size(), c.Expected.size()) << c.Name;
        for (std::size_t k = 0; k < clipped.size(); ++k) {
            EXPECT_NEAR(clipped[k].X, c.Expected[k].X, 1e-9) << c.Name << " point " << k;
            EXPECT_NEAR(clipped[k].Y, c.Expected[k].Y, 1e-9) << c.Name << " point " << k;
        }
    }
}

TEST(ClipPolyline, EveryPointOfAFarOffZigzagLiesInTheBox) {
    constexpr double far = std::numeric_limits<std::int32_t>::max();
    std::vector<PointF> zigzag;
    // Even points lie far on one side of the box and odd ones far on the other, so each of the 100
    // segments crosses its full height.
    for (int k = 0; k <= 100; ++k)
        zigzag.push_back({static_cast<double>(k), k % 2 == 0 ? -far : far});
    const std::vector<PointF> clipped = ClipPolyline(zigzag, Box);
    // An empty result would pass the loop below without checking a single point.
    ASSERT_GE(clipped.size(), 2u);
    for (const PointF& p : clipped)
        EXPECT_TRUE(InBox(p, Box)) << p.X << "," << p.Y;
}

// The search resumes one character after each hit, so overlapping occurrences count too. Callers
// keep the leading bracket in the text they look for, so that a polyline is not counted as a line.
int Count(const std::string& text, const std::string& what) {
    int count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

TEST(SvgCanvas, WritesOneElementPerFillLineMarkerAndText) {
    PlotState state;
    const std::vector<Vertex> vertices{{50, 100}, {133, 200}, {312, 150}};
    SetVertices(state, vertices);
    NevilleTable neville;
    NewtonTable newton;
    CurvePolyline polyline;
    SvgCanvas canvas;
    NoReadout readout;
    RedrawPlot(canvas, readout, true, state, neville, newton, polyline, MethodNeville, 1);
    const std::string svg = canvas.Document();

    EXPECT_EQ(Count(svg, "<line "), 24); // the grid
    EXPECT_EQ(Count(svg, "<polyline "), 1);
    EXPECT_EQ(Count(svg, "<ellipse "), 3);
    EXPECT_EQ(Count(svg, "<text "), 1);
    EXPECT_EQ(Count(svg, "<rect "), 2); // the field and the signature's cells
    EXPECT_NE(svg.find("viewBox=\"0 0 410 290\""), std::string::npos);
    // The grid's last lines cover x = 10 ... 399 and y = 10 ... 279, as the
    // raster paints them; the marker of (50, 100) fills x = 46 ... 53.
    EXPECT_NE(svg.find("<line x1=\"400.5\" y1=\"10\" x2=\"400.5\" y2=\"280\""), std::string::npos);
    // 280.5 is the centre of pixel row 280, while 10 and 400 are the outer edges of the first and
    // last pixels covered.
    EXPECT_NE(svg.find("<line x1=\"10\" y1=\"280.5\" x2=\"400\" y2=\"280.5\""), std::string::npos);
    // Pixels 46 to 53 reach from edge 46 to edge 54, which gives the centre 50 and a half width of
    // 4. The outline runs through the middle of the outermost pixels, half a pixel further in,
    // hence the radius 3.5.
    EXPECT_NE(svg.find("<ellipse cx=\"50\" cy=\"100\" rx=\"3.5\" ry=\"3.5\" fill=\"#000000\" "
                       "stroke=\"#ffff00\"/>"),
              std::string::npos);
    // The Neville curve in lime, from the first sample's pixel centre.
    EXPECT_NE(svg.find("<polyline points=\"10.5,"), std::string::npos);
    EXPECT_NE(svg.find("stroke=\"#00ff00\"/>"), std::string::npos);
}

TEST(SvgCanvas, PlacesEachCharacterAndEscapesTheText) {
    SvgCanvas canvas;
    canvas.SetBrush(clBlack, bsClear);
    canvas.SetFontColour(clWhite);
    canvas.TextOut(20, 30, "a<b&\"c\"\x01\xe9");
    const std::string svg = canvas.Document();
    // The closing tag directly after the last quote shows that the bytes 01 and e9 leave nothing
    // behind in the text.
    EXPECT_NE(svg.find(">a&lt;b&amp;&quot;c&quot;</text>"), std::string::npos) << svg;
    // A clear brush leaves the cells unfilled; the baseline is the glyph
    // table's ascent below the top.
    EXPECT_EQ(Count(svg, "<rect "), 0);
    // The match holds iterators into svg, so svg must stay alive and unchanged while places is
    // read.
    const std::smatch places = [&] {
        std::smatch m;
        std::regex_search(svg, m, std::regex("<text x=\"([0-9 ]+)\" y=\"([0-9]+)\""));
        return m;
    }();
    // The whole match and its two groups make three; a failed search gives none, and the lines
    // below would then index past the end.
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[1].str().substr(0, 3), "20 ");
    EXPECT_EQ(Count(places[1].str(), " "), 6); // seven characters the table has
    EXPECT_EQ(std::stoi(places[2].str()), 30 + PlotGlyphs().Ascent);
}

TEST(SvgCanvas, ClipsFarOffLinesToSmallCoordinates) {
    SvgCanvas canvas;
    canvas.SetPenColour(clAqua);
    canvas.MoveTo(10, 100);
    const std::vector<Vertex> far{{11, std::numeric_limits<std::int32_t>::min()},
                                  {12, std::numeric_limits<std::int32_t>::max()},
                                  {13, 100}};
    // The last point is back on the plot, so the line has to leave and return on both sides rather
    // than vanish.
    canvas.PolylineTo(far);
    const std::string svg = canvas.Document();
    const std::regex number("-?[0-9]+(\\.[0-9]+)?");
    // Only the text up to the closing quote of the points is scanned, which keeps numbers in other
    // attributes out of the check.
    const std::string points = svg.substr(svg.find("points=\""));
    for (auto it =
             std::sregex_iterator(points.begin(), points.begin() + points.find("\" "), number);
         it != std::sregex_iterator(); ++it)
        EXPECT_LE(std::abs(std::stod(it->str())), PlotWidth + VectorCanvas::ClipMargin) << svg;
}

TEST(VectorNumber, RoundsToHundredthsWithoutTrailingZeros) {
    EXPECT_EQ(VectorNumber(10), "10");
    EXPECT_EQ(VectorNumber(10.5), "10.5");
    EXPECT_EQ(VectorNumber(-3.254), "-3.25");
    // Rounding gives a negative zero here, whose sign must not be written.
    EXPECT_EQ(VectorNumber(-0.001), "0");
    EXPECT_EQ(VectorNumber(0.1), "0.1");
}

TEST(TexMath, WritesTheFormulaForMathMode) {
    // All digits after a caret go into one pair of braces, since TeX would otherwise raise only
    // the first. The space after a command such as \backslash ends its name, or the letters of
    // "input" would join it. A two-byte character and a stray byte each give one question mark,
    // and a control character is dropped. The last input is split into two literals because b
    // would be read as a further hex digit.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"p(x) = -x^2/270 + 7x/9", "p(x) = -x^{2}/270 + 7x/9"},
        {"x^10", "x^{10}"},
        {"a^b", "a\\hat{\\ }b"},
        {"50% & $5 #1 _{}", "50\\% \\& \\$5 \\#1 \\_\\{\\}"},
        {"\\input{x}~", "\\backslash input\\{x\\}\\sim "},
        {"2\u00b7x \u2212 3\u00d74", "2\\cdot x - 3\\times 4"},
        {"\xc3\xa9t\xe9", "?t?"},
        {"a\x01"
         "b",
         "ab"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(TexMath(text), expected) << text;
}

TEST(BrokenFormula, BreaksBetweenTermsOnly) {
    // "p(x) = 1 + 2x" has 13 characters, one over the limit, so the break comes before the plus;
    // the rest has 11 and fits.
    EXPECT_EQ(BrokenFormula("p(x) = 1 + 2x - 3x^2", 12),
              (std::vector<std::string>{"p(x) = 1", "+ 2x - 3x^2"}));
    // The sign of a leading term is no place to break, so a line may exceed the limit when it has
    // no other.
    EXPECT_EQ(BrokenFormula("p(x) = -1", 3), (std::vector<std::string>{"p(x) = -1"}));
    EXPECT_EQ(BrokenFormula("p(x) = 1 + 2x", 80), (std::vector<std::string>{"p(x) = 1 + 2x"}));
}

TEST(TikzFigure, ClipsTheCurveAndTakesTheOrientation) {
    PlotFigure figure;
    figure.Vertices = {{50, 100}, {60, 280}};
    figure.Samples = {{10, 100}, {11, -2000000000}, {12, 2000000000}, {13, 150}, {400, 150}};
    figure.Formulas = {"p(x) = 1 + x^10 % 2"};
    const std::string screen = TikzFigure(figure, {});
    EXPECT_NE(screen.find("\\documentclass"), std::string::npos);
    EXPECT_NE(screen.find("y dir=reverse"), std::string::npos);
    EXPECT_NE(screen.find("$p(x) = 1 + x^{10} \\% 2$"), std::string::npos);
    EXPECT_NE(screen.find("(50,100) (60,280)"), std::string::npos);
    // Every coordinate of the curve lies within the clip around the axis.
    const std::string curve = screen.substr(screen.find("\\addplot[kurvano curve]"));
    const std::regex coordinate("\\((-?[0-9.]+),(-?[0-9.]+)\\)");
    int count = 0;
    for (auto it =
             std::sregex_iterator(curve.begin(), curve.begin() + curve.find("};"), coordinate);
         it != std::sregex_iterator(); ++it, ++count) {
        // Group 2 is the y coordinate. With a height of 290 the bound is 145 + 5 either side of
        // the middle, so y may run from -5 to 295.
        EXPECT_LE(std::abs(std::stod((*it)[2].str()) - PlotHeight / 2.0), PlotHeight / 2.0 + 5);
    }
    // This keeps the loop from passing because the pattern matched nothing.
    EXPECT_GE(count, 5);

    EXPECT_EQ(screen.find("kurvano exact"), std::string::npos) << "only when asked for";
    figure.ExactExpression = "(150)+((x-205)/195)*((2))";
    TikzOptions exact;
    exact.ExactCurve = true;
    const std::string withExact = TikzFigure(figure, exact);
    // From 10 to 400 there are 391 whole numbers, so the samples fall one on each integer x.
    EXPECT_NE(withExact.find("\\addplot[kurvano exact, domain=10:400, samples=391"),
              std::string::npos);
    EXPECT_NE(withExact.find("{(150)+((x-205)/195)*((2))};"), std::string::npos);
    // Later plots are painted over earlier ones. A missing exact plot would also satisfy this
    // comparison, which is why its presence is checked first.
    EXPECT_LT(withExact.find("\\addplot[kurvano curve]"), withExact.find("\\addplot[kurvano exact"))
        << "drawn over the samples";

    figure.Orient = Orientation::Mathematical;
    TikzOptions pictureOnly;
    pictureOnly.PictureOnly = true;
    // The figure still carries its exact expression, but these options do not ask for that curve.
    const std::string bare = TikzFigure(figure, pictureOnly);
    EXPECT_EQ(bare.find("y dir=reverse"), std::string::npos);
    EXPECT_EQ(bare.find("\\documentclass"), std::string::npos);
    EXPECT_NE(bare.find("\\begin{tikzpicture}"), std::string::npos);
}

} // namespace
} // namespace kurvano
