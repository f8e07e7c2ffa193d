// The figure of a vertex set: its vertices in x order, the samples the plot
// draws, today's formula, and the pgfmath expression of the polynomial,
// which, evaluated as pgfplots reads it, passes through every vertex.

#include "render/PlotRenderer.h"
#include "session/PlotFigures.h"

#include <cmath>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace kurvano {
namespace {

// The expression "(c0)+((x-205)/195)*((c1)+...)" evaluated at x, in double.
double Evaluate(const std::string& expression, double x) {
    std::vector<double> coefficients;
    const std::regex number("\\(\\(?(-?[0-9.e+-]+)\\)");
    const std::string variable = "((x-205)/195)";
    std::string rest = expression;
    for (std::size_t at; (at = rest.find(variable)) != std::string::npos;)
        rest.replace(at, variable.size(), "T");
    for (auto it = std::sregex_iterator(rest.begin(), rest.end(), number);
         it != std::sregex_iterator(); ++it)
        coefficients.push_back(std::stod((*it)[1].str()));
    const double t = (x - 205) / 195;
    double value = 0;
    for (std::size_t k = coefficients.size(); k-- > 0;)
        value = value * t + coefficients[k];
    return value;
}

TEST(PlotFigures, TheFigureHoldsWhatThePlotDraws) {
    const std::vector<Vertex> vertices{{312, 150}, {50, 100}, {133, 200}};
    const PlotFigure figure = PlotFigureOf(vertices, MethodNeville);
    EXPECT_EQ(figure.Vertices, (std::vector<Vertex>{{50, 100}, {133, 200}, {312, 150}}));
    EXPECT_EQ(figure.Method, MethodNeville);
    ASSERT_EQ(figure.Formulas.size(), 1u);
    EXPECT_EQ(figure.Formulas[0], "p(x) = -11025x^2/1946267 + 4362475x/1946267 + 4065450/1946267");
    // The samples at a step of 1: one a pixel from 10 to 400.
    ASSERT_EQ(figure.Samples.size(), 391u);
    EXPECT_EQ(figure.Samples.front().X, 10);
    EXPECT_EQ(figure.Samples.back().X, 400);
    EXPECT_EQ(figure.Samples[40], (Vertex{50, 100}));
    // At a coarser step, the points that DrawCurve draws through.
    PlotState state;
    SetVertices(state, vertices);
    NevilleTable neville;
    NewtonTable newton;
    CurvePolyline polyline;
    SampleCurve(state, neville, newton, polyline, MethodNeville, 10);
    const std::span<const Vertex> drawn = DrawnCurvePoints(polyline);
    EXPECT_EQ(PlotFigureOf(vertices, MethodNeville, 10).Samples,
              std::vector<Vertex>(drawn.begin(), drawn.end()));
}

TEST(PlotFigures, TheExpressionPassesThroughEveryVertex) {
    const std::vector<std::vector<Vertex>> sets{
        {{200, 150}},
        {{50, 100}, {133, 200}, {312, 150}},
        {{10, 10},
         {50, 280},
         {90, 10},
         {130, 280},
         {170, 10},
         {210, 280},
         {250, 10},
         {290, 280},
         {330, 10},
         {400, 280}},
    };
    for (const auto& set : sets) {
        const std::string expression = PgfExpression(set);
        SCOPED_TRACE(expression);
        for (const Vertex& v : set)
            EXPECT_NEAR(Evaluate(expression, v.X), v.Y, 1e-6);
    }
    EXPECT_EQ(PgfExpression(std::vector<Vertex>{{200, 150}}), "(150)");
}

} // namespace
} // namespace kurvano
