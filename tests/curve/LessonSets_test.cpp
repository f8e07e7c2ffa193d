#include "curve/LessonSets.h"
#include "curve/VertexText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kurvano {
namespace {

// Every set at every count keeps the rules a vertex file is held to, and
// comes in x order.
TEST(LessonSets, EverySetKeepsTheVertexSetRules) {
    for (const LessonSet set : AllLessonSets) {
        for (int count = 0; count <= MaxVertices + 1; ++count) {
            const std::vector<Vertex> vertices = LessonVertices(set, count);
            SCOPED_TRACE(std::string(LessonSetName(set)) + " count " + std::to_string(count));
            ASSERT_FALSE(vertices.empty());
            std::vector<Vertex> accepted;
            for (const Vertex& v : vertices) {
                EXPECT_EQ(CheckFurtherVertex(accepted, v).Rule, VertexRule::Kept)
                    << v.X << "," << v.Y;
                if (!accepted.empty()) {
                    EXPECT_LT(accepted.back().X, v.X);
                }
                accepted.push_back(v);
            }
        }
    }
}

TEST(LessonSets, RungeNodesAsRoundedSamplesOfTheFunction) {
    struct Case {
        LessonSet set;
        int count;
        std::vector<Vertex> vertices;
    };
    // Equally spaced: x = 30 + 350k/(n - 1), a half column rounded away from
    // the middle; Chebyshev: x = 205 + 175 cos((2k + 1) pi / 2n);
    // y = 250 - 200 / (1 + 25 t^2) at the column's own t = (x - 205) / 175.
    const Case cases[] = {
        {LessonSet::RungeEquallySpaced, 1, {{205, 50}}},
        {LessonSet::RungeEquallySpaced, 3, {{30, 242}, {205, 50}, {380, 242}}},
        {LessonSet::RungeEquallySpaced,
         5,
         {{30, 242}, {117, 223}, {205, 50}, {293, 223}, {380, 242}}},
        {LessonSet::RungeChebyshev, 1, {{205, 50}}},
        {LessonSet::RungeChebyshev, 2, {{81, 235}, {329, 235}}},
        {LessonSet::RungeChebyshev, 3, {{53, 240}, {205, 50}, {357, 240}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LessonVertices(c.set, c.count), c.vertices)
            << LessonSetName(c.set) << " " << c.count;
    // The Chebyshev nodes crowd towards the ends; equally spaced ones do not.
    const std::vector<Vertex> chebyshev = LessonVertices(LessonSet::RungeChebyshev, 10);
    const std::vector<Vertex> equal = LessonVertices(LessonSet::RungeEquallySpaced, 10);
    EXPECT_LT(chebyshev[1].X - chebyshev[0].X, chebyshev[5].X - chebyshev[4].X);
    EXPECT_EQ(equal[1].X - equal[0].X, 39);
}

} // namespace
} // namespace kurvano
