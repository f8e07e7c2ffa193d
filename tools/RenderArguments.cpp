/*
 * Turns the command line of the render tool into a RenderArguments value or a translated error
 * message, and composes the help text. ParseRenderArguments hands the list to a one-shot Parser,
 * whose Run lets QCommandLineParser split the options and then fills a single result step by step:
 * method, step, output, vertices, working options, format, vertex file. The order matters, because
 * later steps read what earlier ones stored, above all the output path. The first failing step
 * ends the run with its message, and the half-filled result is dropped.
 */
#include "tools/RenderArguments.h"

#include "curve/VertexText.h"
#include "io/FileName.h"
#include "io/RefusalReason.h"
#include "io/VertexFile.h"

#include <QCoreApplication>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace kurvano {

namespace {

// ParseStep's message and the cast to std::uint8_t both depend on this range: the message spells
// out "1 ... 20" as text, so a new limit needs a new message and its translations, and a maximum
// above 255 would no longer fit the field.
constexpr int MinStep = 1;
constexpr int MaxStep = 20;

// Serves both as the program name that QCommandLineParser expects at the head of the list and as
// the name passed on for parse errors.
const QString Program = QStringLiteral("kurvano-render");

// The messages in the user's language; the vertices, file names and reasons
// in them are filled in as they stand.
QString Tr(const char* text) {
    // The context string is half of the lookup key and must equal the one in the QT_TRANSLATE_NOOP
    // around each literal. With a different context no translation is found and the untranslated
    // text comes back.
    return QCoreApplication::translate("kurvano::RenderArguments", text);
}

QString Quoted(const QString& text) {
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// Accepts a whole decimal integer or nothing. std::from_chars skips no blanks and takes no '+', so
// " 5" and "+5" fail. "5x" stops before the end and fails on ptr, and a number beyond 64 bits
// fails on ec. "-3" does parse; refusing it is left to the caller's range check.
std::optional<std::int64_t> ParseInteger(std::string_view text) {
    std::int64_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end)
        return std::nullopt;
    return value;
}

// The last argument names the output when it ends in the extension of a
// format: ".png", ".svg", ".tex" or ".pdf".
bool NamesPicture(const QString& arg) {
    return FormatOfFileName(arg).has_value();
}

// A name without an extension (a device such as /dev/full, a pipe) takes
// the picture as it always has.
bool HasExtension(const QString& path) {
    // Looks at the part after the last '/' only, so a dot in a directory name does not count:
    // "out.d/plot" has no extension. The index must be above 0, which makes ".plot" a plain name
    // as well, while "plot.bmp" has an extension.
    const QString name = path.section(QLatin1Char('/'), -1);
    return name.lastIndexOf(QLatin1Char('.')) > 0;
}

// Same lookup as Tr under the context of the export options. A message marked for one context has
// to go through the matching function.
QString TrExport(const char* text) {
    return QCoreApplication::translate("kurvano::PlotExportOptions", text);
}

// Holds the state of one parse: the result being filled and the vertices as typed. It is meant for
// a single Run, since vertices are appended to whatever the result already contains.
class Parser {
public:
    explicit Parser(const QStringList& args) : args_(args) {}

    // Checks the options in a fixed order and returns at the first failure, so a command line with
    // several mistakes reports just one of them. The vertex file is read last, after the other
    // checks have passed.
    Result<RenderArguments> Run() {
        QCommandLineParser parser;
        AddOptions(parser, RenderOptions);
        parser.addPositionalArgument(QStringLiteral("X,Y"), {}, QStringLiteral("[X,Y]..."));
        // QCommandLineParser takes the first entry as the program name and skips it, so Program is
        // put in front. Without it the first real argument would be lost.
        if (!parser.parse(QStringList{Program} + args_))
            return FailWith(ParseErrorMessage(parser, args_, RenderOptions, Program));
        // Help and version are answered before any option value is checked, so "--help --step 99"
        // still shows the help. An unknown option has already failed in the parse above.
        if (parser.isSet(QStringLiteral("help")))
            return Action(RenderAction::ShowHelp);
        if (parser.isSet(QStringLiteral("version")))
            return Action(RenderAction::ShowVersion);

        if (parser.isSet(QStringLiteral("method"))) {
            if (Status method = ParseMethod(parser.value(QStringLiteral("method"))); !method.Ok())
                return Fail(method.Error());
        }
        if (parser.isSet(QStringLiteral("step"))) {
            if (Status step = ParseStep(parser.value(QStringLiteral("step"))); !step.Ok())
                return Fail(step.Error());
        }

        // A copy, because the output name may be taken off its end; what remains is read as
        // vertices.
        QStringList positional = parser.positionalArguments();
        QString& output = result_.Request.OutputPath;
        const bool outputOption = parser.isSet(QStringLiteral("output"));
        // --output wins over a trailing file name. For "50,100 133,200 curve.png" without
        // --output, the last argument becomes the output and two vertices remain. With --output
        // that same last argument stays in the list and CheckPositional refuses it.
        if (outputOption) {
            output = parser.value(QStringLiteral("output"));
            if (output.isEmpty())
                return FailWith(Tr(
                    QT_TRANSLATE_NOOP("kurvano::RenderArguments", "--output: empty output path")));
        } else if (!positional.isEmpty() && NamesPicture(positional.back())) {
            output = positional.takeLast();
        }
        for (const QString& arg : positional) {
            if (Status positionalVertex = CheckPositional(arg, outputOption);
                !positionalVertex.Ok())
                return Fail(positionalVertex.Error());
            if (Status added = AddVertex(arg); !added.Ok())
                return Fail(added.Error());
        }
        // Set before the working options and the output checks, which both depend on it.
        result_.Request.PrintFormula = parser.isSet(QStringLiteral("formula"));
        // A figure or a worksheet shows the formula in its form and
        // orientation; the format is checked in full below.
        const std::optional<ExportFormat> asked =
            parser.isSet(QStringLiteral("format"))
                ? FormatNamed(parser.value(QStringLiteral("format")))
                : FormatOfFileName(output);
        // Comparing an empty optional with a format gives false, so an unknown --format name
        // counts as no figure here and gets its error from ParseFormat.
        const bool writesFigure = asked == ExportFormat::Tikz || asked == ExportFormat::Pdf;
        Result<WorkingRequest> working =
            ParseWorkingOptions(parser, result_.Request.PrintFormula, output, writesFigure);
        if (!working.Ok())
            return Fail(working.Error());
        result_.Request.Working = std::move(working).Value();
        // An empty path here means no output was named, since an empty --output was refused above.
        // That is accepted only when the formula or a tableau is asked for.
        if (output.isEmpty() && !result_.Request.PrintFormula && !result_.Request.Working.TableauX)
            return FailWith(Tr(QT_TRANSLATE_NOOP("kurvano::RenderArguments",
                                                 "missing output path: name it with -o FILE or as "
                                                 "a last argument ending in .png")));
        // "-" alone is the standard output and passes; a longer name such as "-a.png", reachable
        // through -o or after "--", is refused and suggested as "./-a.png".
        if (output.startsWith(QLatin1Char('-')) && output != QLatin1String(StandardOutputPath))
            return FailWith(Tr(QT_TRANSLATE_NOOP("kurvano::RenderArguments",
                                                 "output path %1: write a file name that begins "
                                                 "with '-' as ./%2"))
                                .arg(Quoted(output), output));
        if (output == QLatin1String(StandardOutputPath) && result_.Request.PrintFormula)
            return FailWith(Tr(QT_TRANSLATE_NOOP("kurvano::RenderArguments",
                                                 "--formula and -o -: the formula and the picture "
                                                 "cannot both go to standard output")));
        // Needs the final output path, as the extension decides the format when --format is
        // absent.
        if (Status format = ParseFormat(parser); !format.Ok())
            return Fail(format.Error());
        // Vertices from the command line are already stored by now, so a non-empty list means both
        // sources were used. ReadPoints would replace them silently if this test were missing.
        if (parser.isSet(QStringLiteral("points"))) {
            if (!result_.Request.Vertices.empty())
                return FailWith(Tr(QT_TRANSLATE_NOOP("kurvano::RenderArguments",
                                                     "--points: give the vertices in the file or "
                                                     "on the command line, not both")));
            if (Status points = ReadPoints(parser.value(QStringLiteral("points"))); !points.Ok())
                return Fail(points.Error());
        }
        // The vertex list may be empty at this point; that is no error, and the help text promises
        // the start-up picture for it.
        return Action(RenderAction::Render);
    }

private:
    // Returns a copy of the result with its action set. For help and version the request inside is
    // still as constructed, because nothing has been parsed into it yet.
    RenderArguments Action(RenderAction action) {
        result_.Action = action;
        return result_;
    }

    // The names are matched exactly, so "Neville" is refused. Without --method this is not called
    // and the request keeps its initial method.
    Status ParseMethod(const QString& value) {
        if (value == QLatin1String("lagrange"))
            result_.Request.Method = MethodLagrange;
        else if (value == QLatin1String("neville"))
            result_.Request.Method = MethodNeville;
        else
            return FailWith(Tr(QT_TRANSLATE_NOOP("kurvano::RenderArguments",
                                                 "--method %1: expected lagrange or neville"))
                                .arg(Quoted(value)));
        return {};
    }

    Status ParseStep(const QString& value) {
        const auto step = ParseInteger(value.toStdString());
        if (!step)
            return FailWith(
                Tr(QT_TRANSLATE_NOOP("kurvano::RenderArguments", "--step %1: not an integer"))
                    .arg(Quoted(value)));
        // The range is tested on the 64-bit value, before the cast below. After narrowing to eight
        // bits, 257 would have turned into 1 and passed.
        if (*step < MinStep || *step > MaxStep)
            return FailWith(Tr(QT_TRANSLATE_NOOP("kurvano::RenderArguments",
                                                 "--step %1: the step must be 1 ... 20"))
                                .arg(Quoted(value)));
        result_.Request.Step = static_cast<std::uint8_t>(*step);
        return {};
    }

    // The format: named by --format, else by the output's extension (PNG for
    // standard output); --tikz-picture, --tikz-exact and --paper only with
    // their format.
    Status ParseFormat(const QCommandLineParser& parser) {
        RenderRequest& request = result_.Request;
        const QString& output = request.OutputPath;
        if (parser.isSet(QStringLiteral("format"))) {
            const QString name = parser.value(QStringLiteral("format"));
            const std::optional<ExportFormat> format = FormatNamed(name);
            if (!format)
                return FailWith(TrExport(QT_TRANSLATE_NOOP("kurvano::PlotExportOptions",
                                                           "--format %1: expected png, svg, tikz "
                                                           "or pdf"))
                                    .arg(Quoted(name)));
            // An explicit format overrides the extension: "--format svg -o plot.png" asks for SVG
            // under that name.
            request.Format = *format;
        } else if (!output.isEmpty() && output != QLatin1String(StandardOutputPath)) {
            // An unrecognised extension is refused, but a name with none falls back to PNG:
            // "plot.bmp" fails while "/dev/full" gets PNG. With standard output or no output at
            // all this branch is skipped and the request keeps its initial format.
            const std::optional<ExportFormat> format = FormatOfFileName(output);
            if (!format && HasExtension(output))
                return FailWith(TrExport(QT_TRANSLATE_NOOP("kurvano::PlotExportOptions",
                                                           "output path %1: the extension names "
                                                           "no format (.png, .svg, .tex, .pdf); "
                                                           "name one with --format"))
                                    .arg(Quoted(output)));
            request.Format = format.value_or(ExportFormat::Png);
        }
        // From here on request.Format is final, which the checks of the format-bound options rely
        // on; they have to stay below the choice above.
        request.TikzPictureOnly = parser.isSet(QStringLiteral("tikz-picture"));
        if (request.TikzPictureOnly && request.Format != ExportFormat::Tikz)
            return FailWith(TrExport(QT_TRANSLATE_NOOP("kurvano::PlotExportOptions",
                                                       "--tikz-picture: only with the tikz "
                                                       "format")));
        request.TikzExact = parser.isSet(QStringLiteral("tikz-exact"));
        if (request.TikzExact && request.Format != ExportFormat::Tikz)
            return FailWith(TrExport(QT_TRANSLATE_NOOP("kurvano::PlotExportOptions",
                                                       "--tikz-exact: only with the tikz format")));
        // The paper name is checked before the format, so "--paper a3" with a PNG output complains
        // about the name first. Without --paper the request keeps its initial size.
        if (parser.isSet(QStringLiteral("paper"))) {
            const QString paper = parser.value(QStringLiteral("paper"));
            if (paper == QLatin1String("a4"))
                request.Paper = PaperSize::A4;
            else if (paper == QLatin1String("letter"))
                request.Paper = PaperSize::Letter;
            else
                return FailWith(TrExport(QT_TRANSLATE_NOOP("kurvano::PlotExportOptions",
                                                           "--paper %1: expected a4 or letter"))
                                    .arg(Quoted(paper)));
            if (request.Format != ExportFormat::Pdf)
                return FailWith(TrExport(QT_TRANSLATE_NOOP("kurvano::PlotExportOptions",
                                                           "--paper: only with the pdf format")));
        }
        return {};
    }

    // A positional argument that is not the output must be a vertex; the
    // parser leaves "-" and whatever follows "--" to us.
    static Status CheckPositional(const QString& arg, bool outputOption) {
        // Comes before the general test for a leading '-', which would match "-" too and suggest
        // the file name "./-" instead of "-o -".
        if (arg == QLatin1String(StandardOutputPath))
            return FailWith(Tr(QT_TRANSLATE_NOOP("kurvano::RenderArguments",
                                                 "argument '-': to write to standard output, use "
                                                 "-o -")));
        if (arg.startsWith(QLatin1Char('-')))
            return FailWith(Tr(QT_TRANSLATE_NOOP("kurvano::RenderArguments",
                                                 "argument %1: write a file name that begins with "
                                                 "'-' as ./%2"))
                                .arg(Quoted(arg), arg));
        // Without this test a second picture name would go on to AddVertex and be treated as a
        // vertex. It applies only with --output; otherwise a trailing picture name has already
        // been removed from the list.
        if (outputOption && NamesPicture(arg))
            return FailWith(Tr(QT_TRANSLATE_NOOP("kurvano::RenderArguments",
                                                 "argument %1: the output is already named by "
                                                 "--output"))
                                .arg(Quoted(arg)));
        return {};
    }

    // Parses one X,Y pair, checks it against the vertices accepted so far and appends it. Vertices
    // are therefore judged in the order typed, and the later one of a conflicting pair is the one
    // reported.
    Status AddVertex(const QString& arg) {
        auto& vertices = result_.Request.Vertices;
        // The two-argument form of arg fills both places in one pass, so a "%2" typed by the user
        // stays as it is. Two chained calls would substitute into the inserted text.
        const auto refused = [&](const QString& why) {
            return FailWith(Tr(QT_TRANSLATE_NOOP("kurvano::RenderArguments", "vertex %1: %2"))
                                .arg(Quoted(arg), why));
        };
        const Result<Vertex> parsed = ParseVertex(FileNameBytes(arg).toStdString());
        if (!parsed.Ok())
            return refused(RefusalReason(parsed.Error()));
        const VertexRuleCheck check = CheckFurtherVertex(vertices, parsed.Value());
        // Handled apart from the other rules because its message also quotes the earlier vertex.
        // After "50,100", the vertex "55,120" lies 5 pixels away and is reported as within 8
        // pixels in x of '50,100'. Neighbour indexes the accepted vertices, and so the typed texts
        // too.
        if (check.Rule == VertexRule::TooClose)
            return refused(
                Tr(QT_TRANSLATE_NOOP("kurvano::RenderArguments", "within 8 pixels in x of %1"))
                    .arg(Quoted(vertexText_[static_cast<qsizetype>(check.Neighbour)])));
        if (check.Rule != VertexRule::Kept)
            return refused(RefusalReason(DescribeRule(check.Rule)));
        // Both lists must grow together, and only once the checks have passed, or Neighbour would
        // pick the wrong text for a later message.
        vertices.push_back(parsed.Value());
        vertexText_.push_back(arg);
        return {};
    }

    // The vertices of a vertex file; a file that cannot be read or breaks a
    // rule is a bad argument like a bad vertex.
    Status ReadPoints(const QString& path) {
        if (path.isEmpty())
            return FailWith(
                Tr(QT_TRANSLATE_NOOP("kurvano::RenderArguments", "--points: empty file name")));
        VertexTextReading reading = ReadVertexFile(path);
        if (!reading.Ok())
            return FailWith(Tr(QT_TRANSLATE_NOOP("kurvano::RenderArguments", "--points %1: %2"))
                                .arg(Quoted(path), RefusalReason(reading.Error())));
        // Replaces the whole list and leaves vertexText_ untouched, so the two lists no longer
        // correspond. No vertex may be added through AddVertex after this; Run calls ReadPoints as
        // its last step.
        result_.Request.Vertices = std::move(reading).Value();
        return {};
    }

    // A reference to the caller's list, which must outlive the Parser. ParseRenderArguments meets
    // this by using a temporary Parser within one expression.
    const QStringList& args_;
    RenderArguments result_;
    // The accepted command-line vertices as typed, at the same indexes as Request.Vertices, so
    // that messages can quote the user's own spelling.
    QStringList vertexText_;
};

} // namespace

Result<RenderArguments> ParseRenderArguments(const QStringList& args) {
    return Parser(args).Run();
}

// Joins translated blocks with the option list built from RenderOptions, the same table the parser
// is set up with, so an option added there reaches both. The prose is fixed text: limits such as
// the vertex ranges and the count of ten must be changed here by hand. Each literal is also its
// translation key, so editing one word detaches the existing translations of that block.
QString RenderHelp() {
    return QCoreApplication::translate(
               "kurvano::RenderHelp",
               "Usage: kurvano-render [OPTION]... [X,Y]... OUT.png\n"
               "       kurvano-render [OPTION]... -o FILE [X,Y]...\n"
               "       kurvano-render --formula [OPTION]... [X,Y]... [OUT.png]\n"

               "Draws the plot as the Kurvano! window shows it after a redraw, the field and\n"
               "the curve through the vertices, and writes it as a PNG picture. With\n"
               "--formula it prints the exact formula of the curve's polynomial as well, or\n"
               "alone when no output is named.\n"
               "\n") +
           OptionsHelp(RenderOptions) +
           QCoreApplication::translate(
               "kurvano::RenderHelp",
               "\n"
               "Vertices: one to ten X,Y pairs of whole numbers in the digits 0-9, X in\n"
               "10 ... 400 and Y in 10 ... 280, at least 9 pixels apart in X: on the command\n"
               "line, or in a vertex file (--points) of UTF-8 text, one X,Y a line, where\n"
               "'#' starts a comment. Without vertices the start-up picture is drawn.\n"
               "Output: named by --output, or by a last argument ending in .png. A file name\n"
               "that begins with '-' is written as ./-name.\n"
               "\n"
               "Formula: one line per power, highest first, x^k<TAB>exact<TAB>decimal, the\n"
               "coefficient as a reduced fraction p/q (an integer where q = 1) and to 17\n"
               "significant digits (as printf's %.17g, from the exact value); then one line\n"
               "p(x) = ... in the usual written form.\n"
               "\n"
               "Exit status: 0 when everything is written, 1 when the picture or the formula\n"
               "cannot be written, 2 for a bad argument or vertex file (nothing is written).\n"
               "\n"
               "Examples:\n"
               "  kurvano-render --method neville 50,100 133,200 312,150 curve.png\n"
               "  kurvano-render --formula --points arch.kurvano\n") +
           WorkingHelp() +
           QCoreApplication::translate(
               "kurvano::PlotExportOptions",
               "\n"
               "Formats: the extension of the output (.png, .svg, .tex, .pdf) or --format\n"
               "names it: png, the picture as the window shows it; svg, the same picture as\n"
               "SVG; tikz, a pgfplots figure in a standalone LaTeX document (the\n"
               "tikzpicture alone with --tikz-picture); pdf, a worksheet with the plot, the\n"
               "vertices and the formula (--paper a4 or letter). Example:\n"
               "  kurvano-render --points arch.kurvano arch.tex\n");
}

} // namespace kurvano
