// kurvano-render's options for the formula's forms, the tableau, the
// orientation and the overlays: what they ask for and what they refuse.

#include "tools/RenderArguments.h"
#include "tools/WorkingOutput.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace kurvano {
namespace {

// Runs each argument list through ParseRenderArguments and compares the resulting request field by
// field, so a case also pins the defaults of the options it leaves out: expanded form, screen
// orientation, no tableau, no overlays.
TEST(WorkingArguments, AcceptedCommandLines) {
    struct Case {
        QStringList args;
        FormulaForm form;
        Orientation orientation;
        // Optional, because column 0 is a valid request: `--tableau 0` must give a value of 0,
        // which is not the same as no tableau at all.
        std::optional<std::int32_t> tableau;
        PlotOverlays overlays;
        bool formula;
        const char* output;
    };
    // The overlay pair is basis first, then newton. Repeated --overlay options add up, so newton
    // followed by basis gives {true, true}, the same as the single list newton,basis. Values are
    // accepted both as the next argument and after an equals sign. 0 and 409 are the two ends of
    // the column range.
    const Case cases[] = {
        {{"--formula"}, FormulaForm::Expanded, Orientation::Screen, {}, {}, true, ""},
        {{"--formula", "--form", "newton"},
         FormulaForm::Newton,
         Orientation::Screen,
         {},
         {},
         true,
         ""},
        {{"--formula", "--form=lagrange", "--orientation", "math"},
         FormulaForm::Lagrange,
         Orientation::Mathematical,
         {},
         {},
         true,
         ""},
        {{"--tableau", "0"}, FormulaForm::Expanded, Orientation::Screen, 0, {}, false, ""},
        {{"--tableau", "409", "--orientation", "screen", "o.png"},
         FormulaForm::Expanded,
         Orientation::Screen,
         409,
         {},
         false,
         "o.png"},
        {{"--overlay", "basis", "o.png"},
         FormulaForm::Expanded,
         Orientation::Screen,
         {},
         {true, false},
         false,
         "o.png"},
        {{"--overlay", "newton", "--overlay", "basis", "-o", "-"},
         FormulaForm::Expanded,
         Orientation::Screen,
         {},
         {true, true},
         false,
         "-"},
        {{"--overlay=newton,basis", "--formula", "--tableau", "205", "o.png"},
         FormulaForm::Expanded,
         Orientation::Screen,
         205,
         {true, true},
         true,
         "o.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Result<RenderArguments> parsed = ParseRenderArguments(c.args);
        // Value() is read just below, so a refused command line has to stop the test here. The
        // parser's message is printed as the reason.
        ASSERT_TRUE(parsed.Ok()) << parsed.Error();
        const RenderRequest& request = parsed.Value().Request;
        EXPECT_EQ(request.Working.Form, c.form);
        EXPECT_EQ(request.Working.Orient, c.orientation);
        EXPECT_EQ(request.Working.TableauX, c.tableau);
        EXPECT_EQ(request.Working.Overlays, c.overlays);
        EXPECT_EQ(request.PrintFormula, c.formula);
        EXPECT_EQ(request.OutputPath, QString::fromLatin1(c.output));
    }
}

// The full message is compared, so changing the wording in the parser means changing it here too.
// A message about a bad value quotes the value as it was given.
TEST(WorkingArguments, RefusedCommandLinesNameTheOption) {
    struct Case {
        QStringList args;
        const char* message;
    };
    // Several cases sit on an edge. 410 is one past the last column, and 99999999999 does not fit
    // in 32 bits yet gets the ordinary range message. -1 is taken as the value of --tableau and
    // not as another option. The trailing comma in `basis,` leaves an empty second name, which is
    // refused. --form, --orientation and --overlay are also refused when nothing requested would
    // use them.
    const Case cases[] = {
        {{"--formula", "--form", "horner"},
         "--form 'horner': expected expanded, lagrange or newton"},
        {{"--form", "newton", "o.png"}, "--form: give it with --formula"},
        {{"--tableau", "410"}, "--tableau '410': expected a column 0 ... 409"},
        {{"--tableau", "-1"}, "--tableau '-1': expected a column 0 ... 409"},
        {{"--tableau", "1.5"}, "--tableau '1.5': expected a column 0 ... 409"},
        {{"--tableau", ""}, "--tableau '': expected a column 0 ... 409"},
        {{"--tableau", "99999999999"}, "--tableau '99999999999': expected a column 0 ... 409"},
        {{"--tableau", "5", "-o", "-"},
         "--tableau and -o -: the tableau and the picture cannot both go to standard output"},
        {{"--formula", "--orientation", "up"}, "--orientation 'up': expected screen or math"},
        {{"--orientation", "math", "o.png"},
         "--orientation: give it with --formula or --tableau (pictures keep pixels)"},
        {{"--overlay", "lagrange", "o.png"}, "--overlay 'lagrange': expected basis or newton"},
        {{"--overlay", "basis,", "o.png"}, "--overlay '': expected basis or newton"},
        {{"--overlay", "basis", "--formula"}, "--overlay: name a picture to draw it on"},
        {{"--tableau"}, "missing value after '--tableau'; see 'kurvano-render --help'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Result<RenderArguments> parsed = ParseRenderArguments(c.args);
        EXPECT_FALSE(parsed.Ok());
        EXPECT_EQ(parsed.Error(), c.message);
    }
}

// One request is changed step by step, so each later check keeps the settings made before it: the
// Newton check still uses screen orientation, and the tableau is computed in the mathematical one.
TEST(WorkingOutput, FormulaInEveryFormAndTheTableau) {
    const std::vector<Vertex> arch{{133, 200}, {50, 100}, {312, 150}}; // out of x order
    WorkingRequest request;
    // Coefficients come out as reduced fractions. The leading one is the second divided
    // difference: (-50/179 - 100/83)/262 = -22050/3892534, which reduces to -11025/1946267.
    EXPECT_EQ(FormulaOutput(arch, request),
              "x^2\t-11025/1946267\t-0.0056646904047594703\n"
              "x^1\t4362475/1946267\t2.2414576211794168\n"
              "x^0\t4065450/1946267\t2.0888449529278357\n"
              "p(x) = -11025x^2/1946267 + 4362475x/1946267 + 4065450/1946267\n");
    // The nodes appear in x order, 50 then 133, although 133 comes first in the input. The slope
    // 100/83 is (200 - 100)/(133 - 50).
    request.Form = FormulaForm::Newton;
    EXPECT_EQ(FormulaOutput(arch, request),
              "p(x) = 100 + 100(x - 50)/83 - 11025(x - 50)(x - 133)/1946267\n");
    // Mathematical orientation replaces each y by 289 - y. The x^2 and x^1 coefficients only
    // change sign, while the constant becomes 289 - 4065450/1946267 = 558405713/1946267.
    request.Orient = Orientation::Mathematical;
    request.Form = FormulaForm::Expanded;
    EXPECT_EQ(FormulaOutput(arch, request),
              "x^2\t11025/1946267\t0.0056646904047594703\n"
              "x^1\t-4362475/1946267\t-2.2414576211794168\n"
              "x^0\t558405713/1946267\t286.91115504707216\n"
              "p(x) = 11025x^2/1946267 - 4362475x/1946267 + 558405713/1946267\n");
    // 312 is the x of the last vertex, so each entry whose range ends at index 2 must give that
    // vertex's value, 289 - 150 = 139. P[0..1] is the line through the other two vertices carried
    // on to 312: 189 - 100 * 262/83 = -10513/83. Its decimal and 80-bit columns differ in the last
    // digit, so the two must not be computed the same way.
    request.TableauX = 312;
    EXPECT_EQ(TableauOutput(arch, request),
              "# Neville at x = 312, orientation math\n"
              "entry\texact\tdecimal\t80-bit\n"
              "P[0]\t189\t189\t189\n"
              "P[1]\t89\t89\t89\n"
              "P[2]\t139\t139\t139\n"
              "P[0..1]\t-10513/83\t-126.66265060240964\t-126.66265060240966\n"
              "P[1..2]\t139\t139\t139\n"
              "P[0..2]\t139\t139\t139\n"
              "p(312) = 139\trow 139\n");
}

} // namespace
} // namespace kurvano
