// The command line of kurvano-render: what it accepts and what it refuses.

#include "tools/RenderArguments.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace kurvano {
namespace {

TEST(RenderArguments, AcceptsOptionsVerticesAndTheOutputPath) {
    struct Case {
        QStringList args;
        InterpolationMethod method;
        int step;
        std::vector<Vertex> vertices;
        const char* out;
    };
    const Case cases[] = {
        {{"out.png"}, MethodLagrange, 1, {}, "out.png"},
        {{"OUT.PNG"}, MethodLagrange, 1, {}, "OUT.PNG"},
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
        // --output names any file, and then the last argument is a vertex.
        {{"-o", "picture", "50,60"}, MethodLagrange, 1, {{50, 60}}, "picture"},
        {{"50,60", "--output", "-"}, MethodLagrange, 1, {{50, 60}}, "-"},
        {{"--output=dir/a.png", "--step=3"}, MethodLagrange, 3, {}, "dir/a.png"},
        {{"./-x.png"}, MethodLagrange, 1, {}, "./-x.png"},
        {{"50,60", "--", "a.png"}, MethodLagrange, 1, {{50, 60}}, "a.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const RenderArguments parsed = ParseRenderArguments(c.args);
        ASSERT_EQ(parsed.Action, RenderAction::Render) << parsed.Error.toStdString();
        EXPECT_EQ(parsed.Request.Method, c.method);
        EXPECT_EQ(parsed.Request.Step, c.step);
        EXPECT_EQ(parsed.Request.Vertices, c.vertices);
        EXPECT_EQ(parsed.Request.OutputPath, QString::fromUtf8(c.out));
    }
}

TEST(RenderArguments, HelpAndVersionWinOverEverythingButABadOption) {
    struct Case {
        QStringList args;
        RenderAction action;
    };
    const Case cases[] = {
        {{"-h"}, RenderAction::ShowHelp},
        {{"--help"}, RenderAction::ShowHelp},
        {{"10,x", "--help", "out.png"}, RenderAction::ShowHelp},
        {{"--version"}, RenderAction::ShowVersion},
        {{"--step", "99", "--version"}, RenderAction::ShowVersion},
        {{"--help", "--bogus"}, RenderAction::Refuse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        EXPECT_EQ(ParseRenderArguments(c.args).Action, c.action);
    }
}

TEST(RenderArguments, HelpNamesEveryOptionTheRulesAndAnExample) {
    const QString help = RenderHelp();
    EXPECT_TRUE(help.startsWith("Usage: kurvano-render "));
    for (const CommandLineOption& option : RenderOptions)
        EXPECT_TRUE(help.contains(QStringLiteral("--") + option.LongName)) << option.LongName;
    EXPECT_TRUE(help.contains("10 ... 400"));
    EXPECT_TRUE(help.contains("ending in .png"));
    EXPECT_TRUE(help.contains("Exit status"));
    EXPECT_TRUE(help.contains("Example:\n  kurvano-render "));
    for (const QString& line : help.split('\n'))
        EXPECT_LT(line.size(), 80) << line.toStdString();
}

TEST(RenderArguments, RefusesBadArgumentsNamingThem) {
    struct Case {
        QStringList args;
        const char* message;
    };
    const char* const missingOutput =
        "missing output path: name it with -o FILE or as a last argument ending in .png";
    const Case cases[] = {
        {{}, missingOutput},
        {{"100,50"}, missingOutput},
        {{"--step", "5"}, missingOutput},
        {{"--step", "0", "o.png"}, "--step '0': the step must be 1 ... 20"},
        {{"--step", "21", "o.png"}, "--step '21': the step must be 1 ... 20"},
        {{"--step", "1x", "o.png"}, "--step '1x': not an integer"},
        {{"--step", "", "o.png"}, "--step '': not an integer"},
        {{"o.png", "--step"}, "missing value after '--step'; see 'kurvano-render --help'"},
        {{"--method", "newton", "o.png"}, "--method 'newton': expected lagrange or neville"},
        {{"--method"}, "missing value after '--method'; see 'kurvano-render --help'"},
        {{"-o"}, "missing value after '-o'; see 'kurvano-render --help'"},
        {{"--help=yes"}, "unexpected value after '--help'; see 'kurvano-render --help'"},
        // Whatever begins with '-' and is not an option is refused, never a file name.
        {{"--size", "3", "o.png"}, "unknown option '--size'; see 'kurvano-render --help'"},
        {{"--bogus=3", "o.png"}, "unknown option '--bogus'; see 'kurvano-render --help'"},
        {{"-x"}, "unknown option '-x'; see 'kurvano-render --help'"},
        {{"-v"}, "unknown option '-v'; see 'kurvano-render --help'"},
        {{"-ofile.png"}, "unknown option '-ofile.png'; see 'kurvano-render --help'"},
        {{"-5,50", "o.png"}, "unknown option '-5,50'; see 'kurvano-render --help'"},
        {{"-"}, "argument '-': to write to standard output, use -o -"},
        {{"--", "-x.png"},
         "output path '-x.png': write a file name that begins with '-' as ./-x.png"},
        {{"--", "-5,50", "o.png"},
         "argument '-5,50': write a file name that begins with '-' as ./-5,50"},
        {{"-o", "-x"}, "output path '-x': write a file name that begins with '-' as ./-x"},
        {{"-o", ""}, "--output: empty output path"},
        {{"-o", "a.png", "b.png"}, "argument 'b.png': the output is already named by --output"},
        // Without an output, a malformed last vertex is refused as a vertex.
        {{"help"}, "vertex 'help': expected X,Y"},
        {{"50,60", "1e3,5"}, "vertex '1e3,5': X and Y must be integers"},
        {{"10,"}, "vertex '10,': X and Y must be integers"},
        {{"+10,20"}, "vertex '+10,20': X and Y must be integers"},
        {{"0x10,20"}, "vertex '0x10,20': X and Y must be integers"},
        {{"10.0,20"}, "vertex '10.0,20': X and Y must be integers"},
        {{"50,100", "/dev/full"}, "vertex '/dev/full': expected X,Y"},
        {{""}, "vertex '': expected X,Y"},
        {{"9,50", "o.png"}, "vertex '9,50': outside the field 10 ... 400 x 10 ... 280"},
        {{"401,50", "o.png"}, "vertex '401,50': outside the field 10 ... 400 x 10 ... 280"},
        {{"100,9", "o.png"}, "vertex '100,9': outside the field 10 ... 400 x 10 ... 280"},
        {{"100,281", "o.png"}, "vertex '100,281': outside the field 10 ... 400 x 10 ... 280"},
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
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const RenderArguments parsed = ParseRenderArguments(c.args);
        EXPECT_EQ(parsed.Action, RenderAction::Refuse);
        EXPECT_EQ(parsed.Error.toStdString(), c.message);
    }
}

} // namespace
} // namespace kurvano
