// The command line of kurvano-render: what it accepts and what it refuses.

#include "tools/RenderArguments.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kurvano {
namespace {

using Args = std::vector<std::string_view>;

TEST(RenderArguments, AcceptsOptionsVerticesAndTheOutputPath) {
    struct Case {
        Args args;
        InterpolationMethod method;
        int step;
        std::vector<Vertex> vertices;
        const char* out;
    };
    const Case cases[] = {
        {{"out.png"}, MethodLagrange, 1, {}, "out.png"},
        {{"--method", "neville", "--step", "10", "133,80", "30,189", "dir/p.png"},
         MethodNeville,
         10,
         {{133, 80}, {30, 189}},
         "dir/p.png"},
        {{"10,10", "--step", "20", "400,280", "--method", "lagrange", "19,100", "x.png"},
         MethodLagrange,
         20,
         {{10, 10}, {400, 280}, {19, 100}},
         "x.png"},
        {{"10,20", "19,30", "28,40", "37,50", "46,60", "55,70", "64,80", "73,90", "82,100",
          "91,110", "o.png"},
         MethodLagrange,
         1,
         {{10, 20},
          {19, 30},
          {28, 40},
          {37, 50},
          {46, 60},
          {55, 70},
          {64, 80},
          {73, 90},
          {82, 100},
          {91, 110}},
         "o.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        const RenderArguments parsed = ParseRenderArguments(c.args);
        ASSERT_TRUE(parsed.Ok) << parsed.Error;
        EXPECT_EQ(parsed.Request.Method, c.method);
        EXPECT_EQ(parsed.Request.Step, c.step);
        EXPECT_EQ(parsed.Request.Vertices, c.vertices);
        EXPECT_EQ(parsed.Request.OutputPath, c.out);
    }
}

TEST(RenderArguments, RefusesBadArgumentsNamingThem) {
    struct Case {
        Args args;
        const char* message;
    };
    const Case cases[] = {
        {{}, "missing output path OUT.png"},
        {{"100,50"}, "missing output path OUT.png"},
        {{"--step", "5"}, "missing output path OUT.png"},
        {{"--step", "0", "o.png"}, "--step '0': the step must be 1 ... 20"},
        {{"--step", "21", "o.png"}, "--step '21': the step must be 1 ... 20"},
        {{"--step", "1x", "o.png"}, "--step '1x': not an integer"},
        {{"--step", "", "o.png"}, "--step '': not an integer"},
        {{"o.png", "--step"}, "--step: missing value"},
        {{"--method", "newton", "o.png"}, "--method 'newton': expected lagrange or neville"},
        {{"--method"}, "--method: missing value"},
        {{"--size", "3", "o.png"}, "unknown option '--size'"},
        {{"9,50", "o.png"}, "vertex '9,50': outside the field 10 ... 400 x 10 ... 280"},
        {{"401,50", "o.png"}, "vertex '401,50': outside the field 10 ... 400 x 10 ... 280"},
        {{"100,9", "o.png"}, "vertex '100,9': outside the field 10 ... 400 x 10 ... 280"},
        {{"100,281", "o.png"}, "vertex '100,281': outside the field 10 ... 400 x 10 ... 280"},
        {{"-5,50", "o.png"}, "vertex '-5,50': outside the field 10 ... 400 x 10 ... 280"},
        {{"100,50", "200,60", "108,70", "o.png"},
         "vertex '108,70': within 8 pixels in x of '100,50'"},
        {{"100,50", "92,70", "o.png"}, "vertex '92,70': within 8 pixels in x of '100,50'"},
        {{"1.5,30", "o.png"}, "vertex '1.5,30': X and Y must be integers"},
        {{"15,3e1", "o.png"}, "vertex '15,3e1': X and Y must be integers"},
        {{"99999999999999999999,5", "o.png"},
         "vertex '99999999999999999999,5': X and Y must be integers"},
        {{"15,", "o.png"}, "vertex '15,': X and Y must be integers"},
        {{"150", "o.png"}, "vertex '150': expected X,Y"},
        {{"10,20", "19,30", "28,40", "37,50", "46,60", "55,70", "64,80", "73,90", "82,100",
          "91,110", "100,120", "o.png"},
         "vertex '100,120': more than 10 vertices"},
    };
    for (const Case& c : cases) {
        const RenderArguments parsed = ParseRenderArguments(c.args);
        EXPECT_FALSE(parsed.Ok) << c.message;
        EXPECT_EQ(parsed.Error, c.message);
    }
}

} // namespace
} // namespace kurvano
