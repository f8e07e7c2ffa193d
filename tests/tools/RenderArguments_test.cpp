// The command line of kurvano-render: what it accepts and what it refuses.

#include "io/FileName.h"
#include "support/NamedPipe.h"
#include "tools/RenderArguments.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace kurvano {
namespace {

// Runs argument lists through ParseRenderArguments and checks either the request that comes out or
// the exact text of the refusal. The tests are tables: a local Case pairs the arguments with what
// is expected, and a loop parses each row afresh, so rows share no parser state. Accepted rows
// must be checked with Ok() before Value() is read, refused ones are compared by their message.
// Tests of vertex files use a fixture that writes them into a scratch folder. The expected
// messages are part of the contract, so a change of wording in the parser has to be made here too.
TEST(RenderArguments, AcceptsOptionsVerticesAndTheOutputPath) {
    struct Case {
        QStringList args;
        InterpolationMethod method;
        int step;
        std::vector<Vertex> vertices;
        const char* out;
    };
    // Options may stand before, between or after the vertices, which keep the order given: 10,
    // 400, 19 is not sorted. The row of ten vertices sits on two limits at once: it is as many as
    // are allowed, and its x values run 10, 19, ..., 91, a gap of 9 where 8 is already refused.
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
        // The joined arguments name the failing row, as the cases have no names of their own.
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Result<RenderArguments> result = ParseRenderArguments(c.args);
        // Value() is read just below, so a refusal has to stop here; ASSERT leaves the whole test,
        // and the rows after a refused one are not run.
        ASSERT_TRUE(result.Ok()) << result.Error();
        const RenderArguments& parsed = result.Value();
        ASSERT_EQ(parsed.Action, RenderAction::Render);
        EXPECT_EQ(parsed.Request.Method, c.method);
        EXPECT_EQ(parsed.Request.Step, c.step);
        EXPECT_EQ(parsed.Request.Vertices, c.vertices);
        // The path is kept as it was typed: "-" stays "-" and "./-x.png" keeps its "./".
        EXPECT_EQ(parsed.Request.OutputPath, QString::fromUtf8(c.out));
    }
}

TEST(RenderArguments, HelpAndVersionWinOverEverythingButABadOption) {
    struct Case {
        QStringList args;
        std::optional<RenderAction> action; // none: refused
    };
    // A malformed vertex or a step out of range does not stand in the way of help or version, but
    // an unknown option does, even after --help. So the parser cannot answer at the first --help
    // it meets; it has to look at the remaining options first.
    const Case cases[] = {
        {{"-h"}, RenderAction::ShowHelp},
        {{"--help"}, RenderAction::ShowHelp},
        {{"10,x", "--help", "out.png"}, RenderAction::ShowHelp},
        {{"--version"}, RenderAction::ShowVersion},
        {{"--step", "99", "--version"}, RenderAction::ShowVersion},
        {{"--help", "--bogus"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Result<RenderArguments> parsed = ParseRenderArguments(c.args);
        // An empty action stands for a refusal, so this one comparison covers both kinds of row.
        ASSERT_EQ(parsed.Ok(), c.action.has_value()) << parsed.Error();
        // A refused row has no action on either side, and dereferencing an empty optional is
        // undefined.
        if (parsed.Ok()) {
            EXPECT_EQ(parsed.Value().Action, *c.action);
        }
    }
}

TEST(RenderArguments, HelpNamesEveryOptionTheRulesAndAnExample) {
    const QString help = RenderHelp();
    EXPECT_TRUE(help.startsWith("Usage: kurvano-render "));
    // The loop walks the parser's own option table, so an option added there without a line in the
    // help text fails here.
    for (const CommandLineOption& option : RenderOptions)
        EXPECT_TRUE(help.contains(QStringLiteral("--") + option.LongName)) << option.LongName;
    EXPECT_TRUE(help.contains("10 ... 400"));
    EXPECT_TRUE(help.contains("ending in .png"));
    EXPECT_TRUE(help.contains("Exit status"));
    EXPECT_TRUE(help.contains("Examples:\n  kurvano-render "));
    // Lines may have 79 characters at most, which keeps them whole on a terminal 80 columns wide.
    // A newline at the end of the text only adds an empty last piece, which passes.
    for (const QString& line : help.split('\n'))
        EXPECT_LT(line.size(), 80) << line.toStdString();
}

TEST(RenderArguments, RefusesBadArgumentsNamingThem) {
    struct Case {
        QStringList args;
        const char* message;
    };
    // Shared by the rows in which no argument can be the output: there is none, it reads as a
    // vertex, or it is the value of --step.
    const char* const missingOutput =
        "missing output path: name it with -o FILE or as a last argument ending in .png";
    // Limits are tried one step outside: 0 and 21 for the step, 9 and 401 for x, 9 and 281 for y.
    // For the spacing, 108 and 92 are both exactly 8 from 100 and are refused, and the message
    // names the vertex they clash with, not the one just before. In the last row 100 is 9 away
    // from 91, so only the count of vertices speaks against it.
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
        {{"50,60", "1e3,5"}, "vertex '1e3,5': X and Y must be whole numbers in the digits 0-9"},
        {{"10,"}, "vertex '10,': X and Y must be whole numbers in the digits 0-9"},
        {{"+10,20"}, "vertex '+10,20': X and Y take no sign"},
        {{"0x10,20"}, "vertex '0x10,20': X and Y must be whole numbers in the digits 0-9"},
        {{"10.0,20"}, "vertex '10.0,20': X and Y must be whole numbers in the digits 0-9"},
        {{"50,100", "/dev/full"}, "vertex '/dev/full': expected X,Y"},
        {{""}, "vertex '': expected X,Y"},
        {{"9,50", "o.png"}, "vertex '9,50': outside the field 10 ... 400 x 10 ... 280"},
        {{"401,50", "o.png"}, "vertex '401,50': outside the field 10 ... 400 x 10 ... 280"},
        {{"100,9", "o.png"}, "vertex '100,9': outside the field 10 ... 400 x 10 ... 280"},
        {{"100,281", "o.png"}, "vertex '100,281': outside the field 10 ... 400 x 10 ... 280"},
        {{"100,50", "200,60", "108,70", "o.png"},
         "vertex '108,70': within 8 pixels in x of '100,50'"},
        {{"100,50", "92,70", "o.png"}, "vertex '92,70': within 8 pixels in x of '100,50'"},
        {{"1.5,30", "o.png"}, "vertex '1.5,30': X and Y must be whole numbers in the digits 0-9"},
        {{"15,3e1", "o.png"}, "vertex '15,3e1': X and Y must be whole numbers in the digits 0-9"},
        {{"99999999999999999999,5", "o.png"},
         "vertex '99999999999999999999,5': a number beyond 32 bits"},
        {{"15,", "o.png"}, "vertex '15,': X and Y must be whole numbers in the digits 0-9"},
        {{"150", "o.png"}, "vertex '150': expected X,Y"},
        {{"10,20", "19,30", "28,40", "37,50", "46,60", "55,70", "64,80", "73,90", "82,100",
          "91,110", "100,120", "o.png"},
         "vertex '100,120': more than 10 vertices"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Result<RenderArguments> parsed = ParseRenderArguments(c.args);
        // EXPECT rather than ASSERT, so one wrong message does not hide the rows after it.
        EXPECT_FALSE(parsed.Ok());
        EXPECT_EQ(parsed.Error(), c.message);
    }
}

// Vertex files in a scratch folder.
class PointsArguments : public ::testing::Test {
protected:
    // Writes the bytes unchanged, as the file is opened without the Text flag, so "\r\n" and bytes
    // that are not UTF-8 reach the parser as the test spelled them. The QFile is closed, and so
    // flushed, when it goes out of scope, before the caller can use the path. A second call with
    // the same name replaces the first file.
    QString File(const char* name, const QByteArray& text) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

    // GoogleTest makes a new fixture for each test, so each has its own folder, removed with its
    // files when the test ends.
    QTemporaryDir dir;
};

TEST_F(PointsArguments, VerticesComeFromTheFileInItsOrder) {
    // One file holds three things a reader could trip over: a comment line, "\r\n" line ends, and
    // a last line with no line end at all.
    const QString path = File("arch.kurvano", "# arch\r\n400,10\r\n10,10\r\n205,280");
    const Result<RenderArguments> result =
        ParseRenderArguments({"--points", path, "--method", "neville", "out.png"});
    ASSERT_TRUE(result.Ok()) << result.Error();
    const RenderArguments& parsed = result.Value();
    ASSERT_EQ(parsed.Action, RenderAction::Render);
    // The x values 400, 10, 205 are in neither rising nor falling order, so sorting on the way in
    // would show.
    EXPECT_EQ(parsed.Request.Vertices, (std::vector<Vertex>{{400, 10}, {10, 10}, {205, 280}}));
    EXPECT_EQ(parsed.Request.OutputPath, "out.png");
    // The flag has to stay off unless --formula is given; the tests below check that it comes on.
    EXPECT_FALSE(parsed.Request.PrintFormula);
}

TEST_F(PointsArguments, FormulaNeedsNoPicture) {
    const QString path = File("one.kurvano", "133,80\n");
    struct Case {
        QStringList args;
        const char* out;
        std::vector<Vertex> vertices;
    };
    // With --formula a missing output is no error, and neither is a missing vertex. The last
    // argument is then judged by its look: "150,70" remains a vertex, while "a.png" is still taken
    // as the picture to write beside the formula.
    const Case cases[] = {
        {{"--formula"}, "", {}},
        {{"--formula", "50,60", "150,70"}, "", {{50, 60}, {150, 70}}},
        {{"--points", path, "--formula"}, "", {{133, 80}}},
        {{"--formula", "--points=" + path, "-o", "p"}, "p", {{133, 80}}},
        {{"50,60", "--formula", "a.png"}, "a.png", {{50, 60}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Result<RenderArguments> result = ParseRenderArguments(c.args);
        ASSERT_TRUE(result.Ok()) << result.Error();
        const RenderArguments& parsed = result.Value();
        ASSERT_EQ(parsed.Action, RenderAction::Render);
        EXPECT_TRUE(parsed.Request.PrintFormula);
        // Rows without a picture expect an empty path; Qt compares a null string and an empty one
        // as equal, so either would pass.
        EXPECT_EQ(parsed.Request.OutputPath, QString::fromUtf8(c.out));
        EXPECT_EQ(parsed.Request.Vertices, c.vertices);
    }
}

TEST_F(PointsArguments, BadFilesAndClashesAreRefused) {
    const QString good = File("good.kurvano", "100,50\n");
    const QString close = File("close.kurvano", "100,50\n# next\n104,60\n");
    // The byte 0xFF occurs nowhere in UTF-8. The good first line shows that the message gives the
    // line of the bad byte.
    const QString junk = File("junk.kurvano", "100,50\n\xFF\n");
    const QString missing = dir.filePath("missing.kurvano");
    const QString pipe = dir.filePath("pipe.kurvano");
    // Nothing is ever fed to this pipe, so a parser that opened it for reading would wait for a
    // writer; NamedPipe ends such a wait after 20 seconds. The object has to live until the loop
    // is done, because its destructor removes the pipe.
    const testing::NamedPipe made(pipe);
    // Without the pipe its row would be refused as a missing file and fail for the wrong reason.
    ASSERT_TRUE(made.Made());
    struct Case {
        QStringList args;
        QString message;
    };
    // The folder, the pipe and /dev/zero must be told apart by kind before any reading: /dev/zero
    // gives bytes without end, so reading to its end would never finish. The later rows have sound
    // parts that clash, such as vertices from a file and from the command line, or formula and
    // picture both bound for standard output.
    const Case cases[] = {
        {{"--points", close, "o.png"},
         "--points '" + close + "': line 3: 104,60 is within 8 pixels in x of 100,50 on line 1"},
        {{"--points", junk, "--formula"},
         "--points '" + junk + "': line 2: bytes that are not UTF-8"},
        {{"--points", missing, "o.png"}, "--points '" + missing + "': No such file or directory"},
        {{"--points", dir.path(), "o.png"},
         "--points '" + dir.path() + "': a folder, not a vertex file"},
        {{"--points", pipe, "o.png"}, "--points '" + pipe + "': a pipe, not a vertex file"},
        {{"--points", "/dev/zero", "--formula"},
         "--points '/dev/zero': a device, not a vertex file"},
        {{"--points", "", "o.png"}, "--points: empty file name"},
        {{"--points", good, "50,60", "o.png"},
         "--points: give the vertices in the file or on the command line, not both"},
        {{"--points", good},
         "missing output path: name it with -o FILE or as a last argument "
         "ending in .png"},
        {{"--formula", "-o", "-"},
         "--formula and -o -: the formula and the picture cannot both go to standard output"},
        {{"--formula", "--points"}, "missing value after '--points'; see 'kurvano-render --help'"},
        {{"--formula", "50,60", "55,60"}, "vertex '55,60': within 8 pixels in x of '50,60'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Result<RenderArguments> parsed = ParseRenderArguments(c.args);
        EXPECT_FALSE(parsed.Ok());
        // The expected texts contain scratch paths and are built as QString, so the error goes
        // through MessageText before the two are compared.
        EXPECT_EQ(MessageText(parsed.Error()), c.message);
    }
}

// The format: by --format, else by the output's extension; a name without
// an extension and standard output take the PNG picture.
TEST(RenderArguments, TheFormatComesFromTheOptionOrTheExtension) {
    struct Case {
        QStringList args;
        ExportFormat format;
        bool pictureOnly;
        PaperSize paper;
    };
    // The last row settles which source wins: --format png beats the .svg of the name. The option
    // also helps where the name says nothing, as with "figure.txt". Extensions are matched without
    // regard to case, so "Figure.TEX" gives TikZ, and the paper is A4 wherever --paper is not
    // given.
    const Case cases[] = {
        {{"out.svg"}, ExportFormat::Svg, false, PaperSize::A4},
        {{"50,60", "Figure.TEX"}, ExportFormat::Tikz, false, PaperSize::A4},
        {{"-o", "sheet.pdf", "--paper", "letter"}, ExportFormat::Pdf, false, PaperSize::Letter},
        {{"-o", "picture"}, ExportFormat::Png, false, PaperSize::A4},
        {{"-o", "-"}, ExportFormat::Png, false, PaperSize::A4},
        {{"-o", "-", "--format", "svg"}, ExportFormat::Svg, false, PaperSize::A4},
        {{"--format=tikz", "--tikz-picture", "-o", "figure.txt"},
         ExportFormat::Tikz,
         true,
         PaperSize::A4},
        {{"--format", "png", "out.svg"}, ExportFormat::Png, false, PaperSize::A4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Result<RenderArguments> parsed = ParseRenderArguments(c.args);
        ASSERT_TRUE(parsed.Ok()) << parsed.Error();
        EXPECT_EQ(parsed.Value().Request.Format, c.format);
        // Checked in each row, so that the flag is also seen to stay off where --tikz-picture is
        // absent.
        EXPECT_EQ(parsed.Value().Request.TikzPictureOnly, c.pictureOnly);
        EXPECT_EQ(parsed.Value().Request.Paper, c.paper);
    }
}

TEST(RenderArguments, UnknownFormatsAndMisplacedFormatOptionsAreRefused) {
    struct Case {
        QStringList args;
        const char* message;
    };
    // An extension that names no format is refused rather than taken as PNG, unlike a name with no
    // extension. Format names are matched exactly, so "TIKZ" fails although the extension .TEX
    // passes. An option of another format is refused for being there at all: "--paper a4" asks for
    // the default size and still fails with a .tex output.
    const Case cases[] = {
        {{"-o", "out.txt"},
         "output path 'out.txt': the extension names no format (.png, .svg, .tex, .pdf); name "
         "one with --format"},
        {{"-o", "dir.d/out.jpeg"},
         "output path 'dir.d/out.jpeg': the extension names no format (.png, .svg, .tex, "
         ".pdf); name one with --format"},
        {{"--format", "eps", "o.png"}, "--format 'eps': expected png, svg, tikz or pdf"},
        {{"--format", "TIKZ", "o.tex"}, "--format 'TIKZ': expected png, svg, tikz or pdf"},
        {{"--tikz-picture", "o.svg"}, "--tikz-picture: only with the tikz format"},
        {{"--tikz-exact", "o.pdf"}, "--tikz-exact: only with the tikz format"},
        {{"--paper", "a4", "o.tex"}, "--paper: only with the pdf format"},
        {{"--paper", "a5", "o.pdf"}, "--paper 'a5': expected a4 or letter"},
        {{"o.pdf", "--paper"}, "missing value after '--paper'; see 'kurvano-render --help'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Result<RenderArguments> parsed = ParseRenderArguments(c.args);
        EXPECT_FALSE(parsed.Ok());
        EXPECT_EQ(parsed.Error(), c.message);
    }
}

} // namespace
} // namespace kurvano
