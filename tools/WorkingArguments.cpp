/*
 * Reads the four options --form, --tableau, --orientation and --overlay into one WorkingRequest
 * and refuses those that would have nothing to act on or would collide on standard output. Each
 * value reader fills its part of the request through a reference and reports a Status; the first
 * failure ends the reading with its message, so a half-filled request never reaches the caller.
 * The options are taken in a fixed order, because the check of the orientation looks at the column
 * read before it.
 */
#include "tools/WorkingArguments.h"

#include "io/FileName.h"

#include <QCoreApplication>
#include <QStringList>
#include <charconv>
#include <string>

namespace kurvano {

namespace {

// The lookup happens at each call, so the same refusal comes out translated once translations are
// installed. The context here has to match the one in the QT_TRANSLATE_NOOP marks, or the text
// stays untranslated.
QString Tr(const char* text) {
    return QCoreApplication::translate("kurvano::WorkingArguments", text);
}

QString Quoted(const QString& text) {
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

bool IsSet(const QCommandLineParser& parser, const char* name) {
    return parser.isSet(QLatin1String(name));
}

// Of an option given several times the parser returns the last value: with --form lagrange --form
// newton the form is newton, and the first value is not even checked.
QString ValueOf(const QCommandLineParser& parser, const char* name) {
    return parser.value(QLatin1String(name));
}

Status ParseForm(const QString& value, FormulaForm& form) {
    // The accepted spellings come from FormulaFormName, compared with case. The refusal below
    // lists them by hand, so a new form needs both places changed.
    for (const FormulaForm candidate :
         {FormulaForm::Expanded, FormulaForm::Lagrange, FormulaForm::Newton}) {
        if (value == QLatin1String(FormulaFormName(candidate))) {
            form = candidate;
            return {};
        }
    }
    return FailWith(Tr(QT_TRANSLATE_NOOP("kurvano::WorkingArguments",
                                         "--form %1: expected expanded, lagrange or newton"))
                        .arg(Quoted(value)));
}

Status ParseOrientation(const QString& value, Orientation& orientation) {
    if (value == QLatin1String("screen"))
        orientation = Orientation::Screen;
    else if (value == QLatin1String("math"))
        orientation = Orientation::Mathematical;
    else
        return FailWith(Tr(QT_TRANSLATE_NOOP("kurvano::WorkingArguments",
                                             "--orientation %1: expected screen or math"))
                            .arg(Quoted(value)));
    return {};
}

Status ParseColumn(const QString& value, std::optional<std::int32_t>& column) {
    const std::string text = value.toStdString();
    std::int32_t x = 0;
    const char* const end = text.data() + text.size();
    // from_chars takes no leading blank or plus sign and ignores the locale. It stops at the first
    // foreign character, so "12a" gives 12 with ptr short of end and is refused; a number too
    // large for 32 bits comes back in ec.
    const auto [ptr, ec] = std::from_chars(text.data(), end, x);
    if (text.empty() || ec != std::errc{} || ptr != end || x < TableauFirstColumn ||
        x > TableauLastColumn)
        return FailWith(Tr(QT_TRANSLATE_NOOP("kurvano::WorkingArguments",
                                             "--tableau %1: expected a column 0 ... 409"))
                            .arg(Quoted(value)));
    // Set only after every check, so a refused value leaves the column empty.
    column = x;
    return {};
}

// --overlay basis, --overlay newton, or both (given twice or as basis,newton).
Status ParseOverlays(const QStringList& values, PlotOverlays& overlays) {
    for (const QString& value : values) {
        // Empty parts are kept, so "basis," yields "basis" and "" and is refused for the empty
        // name. Naming a curve twice only sets its flag again.
        for (const QString& name : value.split(QLatin1Char(','))) {
            if (name == QLatin1String("basis"))
                overlays.BasisTerms = true;
            else if (name == QLatin1String("newton"))
                overlays.NewtonSums = true;
            else
                return FailWith(Tr(QT_TRANSLATE_NOOP("kurvano::WorkingArguments",
                                                     "--overlay %1: expected basis or newton"))
                                    .arg(Quoted(name)));
        }
    }
    return {};
}

} // namespace

Result<WorkingRequest> ParseWorkingOptions(const QCommandLineParser& parser, bool printFormula,
                                           const QString& outputPath, bool writesFigure) {
    WorkingRequest request;
    if (IsSet(parser, "form")) {
        if (Status form = ParseForm(ValueOf(parser, "form"), request.Form); !form.Ok())
            return Fail(form.Error());
        // Checked after the value, so a misspelt form is reported as such even where no formula is
        // asked for.
        if (!printFormula && !writesFigure)
            return FailWith(Tr(
                QT_TRANSLATE_NOOP("kurvano::WorkingArguments", "--form: give it with --formula")));
    }
    if (IsSet(parser, "tableau")) {
        if (Status column = ParseColumn(ValueOf(parser, "tableau"), request.TableauX); !column.Ok())
            return Fail(column.Error());
        if (outputPath == QLatin1String("-"))
            return FailWith(Tr(QT_TRANSLATE_NOOP("kurvano::WorkingArguments",
                                                 "--tableau and -o -: the tableau and the picture "
                                                 "cannot both go to standard output")));
    }
    if (IsSet(parser, "orientation")) {
        if (Status orientation = ParseOrientation(ValueOf(parser, "orientation"), request.Orient);
            !orientation.Ok())
            return Fail(orientation.Error());
        // This tests whether a column was given, not its value: --tableau 0 counts.
        if (!printFormula && !request.TableauX && !writesFigure)
            return FailWith(Tr(QT_TRANSLATE_NOOP(
                "kurvano::WorkingArguments",
                "--orientation: give it with --formula or --tableau (pictures keep pixels)")));
    }
    if (IsSet(parser, "overlay")) {
        if (Status overlays =
                ParseOverlays(parser.values(QStringLiteral("overlay")), request.Overlays);
            !overlays.Ok())
            return Fail(overlays.Error());
        // Only an empty path is refused; "-" is a picture too.
        if (outputPath.isEmpty())
            return FailWith(Tr(QT_TRANSLATE_NOOP("kurvano::WorkingArguments",
                                                 "--overlay: name a picture to draw it on")));
    }
    return request;
}

QString WorkingHelp() {
    // The whole text is a single translation key, so changing any character of it loses its
    // translations until they are updated.
    return QCoreApplication::translate(
        "kurvano::WorkingHelp",
        "\n"
        "Forms: --form lagrange prints p(x) as the sum of y_i l_i(x) with every l_i\n"
        "written out, --form newton as Newton's form with its divided differences;\n"
        "both one line. --tableau X prints Neville's tableau at the column X, one\n"
        "entry P[i..j] a line: exact, in decimal, and the 80-bit value the curve is\n"
        "drawn with; then the row the curve passes at X. --orientation math writes\n"
        "both with y upwards from the bottom row, y' = 289 - y; files and pictures\n"
        "keep pixels.\n"
        "  kurvano-render --formula --form newton --orientation math 50,100 133,200\n"
        "  kurvano-render --tableau 100 --overlay basis 50,100 133,200 312,150 c.png\n");
}

} // namespace kurvano
