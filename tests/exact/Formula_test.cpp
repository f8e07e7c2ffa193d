#include "curve/RandomVertices.h"
#include "exact/Formula.h"
#include "support/Fnv1aDigest.h"

#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

namespace kurvano {
namespace {

struct HandChecked {
    const char* name;
    std::vector<Vertex> vertices;
    std::string listing;
};

TEST(ExactFormula, HandCheckedSets) {
    // The two-vertex case by hand: the slope is (280 - 50) / (400 - 100) = 23/30 and the constant
    // is 50 - 100 * 23/30 = -80/3. The last case shows that a zero coefficient keeps its line in
    // the table but has no term in p(x).
    const std::vector<HandChecked> cases = {
        {"one vertex: a constant", {{133, 80}}, "x^0\t80\t80\np(x) = 80\n"},
        {"two vertices: a line",
         {{100, 50}, {400, 280}},
         "x^1\t23/30\t0.76666666666666667\n"
         "x^0\t-80/3\t-26.666666666666667\n"
         "p(x) = 23x/30 - 80/3\n"},
        {"three vertices: (x - 200)^2 / 100 + 100",
         {{300, 200}, {100, 200}, {200, 100}},
         "x^2\t1/100\t0.01\n"
         "x^1\t-4\t-4\n"
         "x^0\t500\t500\n"
         "p(x) = x^2/100 - 4x + 500\n"},
        {"three vertices: an arch through the corners",
         {{10, 10}, {205, 280}, {400, 10}},
         "x^2\t-6/845\t-0.0071005917159763314\n"
         "x^1\t492/169\t2.9112426035502959\n"
         "x^0\t-3110/169\t-18.402366863905325\n"
         "p(x) = -6x^2/845 + 492x/169 - 3110/169\n"},
        {"three vertices on a line: the square's coefficient is zero",
         {{10, 10}, {20, 20}, {30, 30}},
         "x^2\t0\t0\n"
         "x^1\t1\t1\n"
         "x^0\t0\t0\n"
         "p(x) = x\n"},
    };
    for (const HandChecked& c : cases)
        EXPECT_EQ(FormulaListing(ExactFormula(c.vertices)), c.listing) << c.name;
}

TEST(ExactFormula, TermsRunFromTheHighestPowerDown) {
    const Formula formula =
        ExactFormula(std::vector<Vertex>{{10, 10}, {20, 30}, {40, 20}, {50, 90}});
    ASSERT_EQ(formula.Terms.size(), 4u);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(formula.Terms[static_cast<std::size_t>(k)].Power, 3 - k);
}

TEST(FormulaComment, CommentLinesWithTheWrittenFormBrokenBetweenTerms) {
    EXPECT_EQ(FormulaComment(ExactFormula(std::vector<Vertex>{{300, 200}, {100, 200}, {200, 100}})),
              "# x^2\t1/100\t0.01\n"
              "# x^1\t-4\t-4\n"
              "# x^0\t500\t500\n"
              "# p(x) = x^2/100 - 4x + 500\n");
    EXPECT_EQ(FormulaComment(ExactFormula(std::vector<Vertex>{{133, 80}})),
              "# x^0\t80\t80\n# p(x) = 80\n");

    // Ten vertices: long terms. Joined again, the lines give the written
    // form; no line is wider than the limit unless it holds a single term.
    const std::vector<Vertex> ten{{10, 280}, {53, 10},   {97, 280}, {140, 10},  {184, 280},
                                  {227, 10}, {271, 280}, {314, 10}, {358, 280}, {400, 10}};
    // Alternating ordinates at uneven distances give large numerators and denominators, so the
    // written form can't fit on one line.
    const Formula formula = ExactFormula(ten);
    const std::string comment = FormulaComment(formula);
    std::string written;
    std::size_t lines = 0;
    for (std::size_t at = 0; at < comment.size();) {
        const std::size_t end = comment.find('\n', at);
        ASSERT_NE(end, std::string::npos);
        const std::string line = comment.substr(at, end - at);
        at = end + 1;
        ASSERT_TRUE(line.starts_with("# ")) << line;
        // The table comes first, one line per term; the lines after it carry the written form.
        if (++lines <= formula.Terms.size())
            continue;
        // Strips the marker and any indent. The search for a space below starts at index 2 to pass
        // over a leading sign and its space, as in "- 80/3", so a line with one term counts as
        // unbreakable.
        const std::string text = line.substr(line.find_first_not_of("# "));
        EXPECT_TRUE(line.size() <= FormulaCommentWidth || text.find(' ', 2) == std::string::npos)
            << line;
        written += (written.empty() ? "" : " ") + text;
    }
    EXPECT_GT(lines, formula.Terms.size() + 1) << "the written form takes several lines";
    EXPECT_EQ(written, formula.Written);
}

using TextDigest = testing::Fnv1aDigest;

// The listing and the comment form of seeded random sets of every size, as
// the program's own generator scatters them, against the digest that GMP
// gives on x86-64. The same test runs with Boost's rationals and on every
// target of the cross tests, so that the texts are shown to be the same,
// byte for byte, whichever library computes them.
TEST(ExactFormula, TextsOfRandomSetsEqualThoseOfGmpOnX86_64) {
    constexpr std::uint64_t gmpDigest = 0x66e76bafe0f30e91u;
    constexpr int sets = 1000;
    TextDigest digest;
    GeneratorSeed seed{20270101};
    for (int set = 0; set < sets; ++set) {
        PlotState state;
        Losuj(state, seed, 1 + set % MaxVertices);
        const Formula formula =
            ExactFormula(std::span<const Vertex>(state.VertexTable.data(), state.VertexCount));
        digest.Add(FormulaListing(formula));
        digest.Add(FormulaComment(formula));
    }
    std::printf("formula digest: %016llx\n", static_cast<unsigned long long>(digest.Value()));
    EXPECT_EQ(digest.Value(), gmpDigest);
}

} // namespace
} // namespace kurvano
