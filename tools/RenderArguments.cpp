#include "tools/RenderArguments.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace kurvano {

namespace {

constexpr int MinStep = 1;
constexpr int MaxStep = 20;
// Two vertices closer than this in x would share a sampler column.
constexpr std::int64_t MinVertexGap = 9;

const QString Program = QStringLiteral("kurvano-render");

QString Quoted(const QString& text) {
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    std::int64_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end)
        return std::nullopt;
    return value;
}

// The last argument names the output when it ends in ".png".
bool NamesPicture(const QString& arg) {
    return arg.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
}

class Parser {
public:
    explicit Parser(const QStringList& args) : args_(args) {}

    RenderArguments Run() {
        QCommandLineParser parser;
        AddOptions(parser, RenderOptions);
        parser.addPositionalArgument(QStringLiteral("X,Y"), {}, QStringLiteral("[X,Y]..."));
        if (!parser.parse(QStringList{Program} + args_))
            return Failure(ParseErrorMessage(parser, args_, Program));
        if (parser.isSet(QStringLiteral("help")))
            return Action(RenderAction::ShowHelp);
        if (parser.isSet(QStringLiteral("version")))
            return Action(RenderAction::ShowVersion);

        if (parser.isSet(QStringLiteral("method")) &&
            !ParseMethod(parser.value(QStringLiteral("method"))))
            return Failure();
        if (parser.isSet(QStringLiteral("step")) &&
            !ParseStep(parser.value(QStringLiteral("step"))))
            return Failure();

        QStringList positional = parser.positionalArguments();
        QString& output = result_.Request.OutputPath;
        const bool outputOption = parser.isSet(QStringLiteral("output"));
        if (outputOption) {
            output = parser.value(QStringLiteral("output"));
            if (output.isEmpty())
                return Failure(QStringLiteral("--output: empty output path"));
        } else if (!positional.isEmpty() && NamesPicture(positional.back())) {
            output = positional.takeLast();
        }
        for (const QString& arg : positional) {
            if (!CheckPositional(arg, outputOption) || !AddVertex(arg))
                return Failure();
        }
        if (output.isEmpty())
            return Failure(QStringLiteral("missing output path: name it with -o FILE or as a last "
                                          "argument ending in .png"));
        if (output.startsWith(QLatin1Char('-')) && output != QLatin1String(StandardOutputPath))
            return Failure(QStringLiteral("output path %1: write a file name that begins with "
                                          "'-' as ./%2")
                               .arg(Quoted(output), output));
        return Action(RenderAction::Render);
    }

private:
    RenderArguments Action(RenderAction action) {
        result_.Action = action;
        return result_;
    }

    RenderArguments Failure(QString message = {}) {
        if (!message.isEmpty())
            result_.Error = std::move(message);
        result_.Action = RenderAction::Refuse;
        return result_;
    }

    bool Fail(QString message) {
        result_.Error = std::move(message);
        return false;
    }

    bool ParseMethod(const QString& value) {
        if (value == QLatin1String("lagrange"))
            result_.Request.Method = MethodLagrange;
        else if (value == QLatin1String("neville"))
            result_.Request.Method = MethodNeville;
        else
            return Fail(
                QStringLiteral("--method %1: expected lagrange or neville").arg(Quoted(value)));
        return true;
    }

    bool ParseStep(const QString& value) {
        const auto step = ParseInteger(value.toStdString());
        if (!step)
            return Fail(QStringLiteral("--step %1: not an integer").arg(Quoted(value)));
        if (*step < MinStep || *step > MaxStep)
            return Fail(QStringLiteral("--step %1: the step must be 1 ... 20").arg(Quoted(value)));
        result_.Request.Step = static_cast<std::uint8_t>(*step);
        return true;
    }

    // A positional argument that is not the output must be a vertex; the
    // parser leaves "-" and whatever follows "--" to us.
    bool CheckPositional(const QString& arg, bool outputOption) {
        if (arg == QLatin1String(StandardOutputPath))
            return Fail(QStringLiteral("argument '-': to write to standard output, use -o -"));
        if (arg.startsWith(QLatin1Char('-')))
            return Fail(QStringLiteral("argument %1: write a file name that begins with '-' as "
                                       "./%2")
                            .arg(Quoted(arg), arg));
        if (outputOption && NamesPicture(arg))
            return Fail(QStringLiteral("argument %1: the output is already named by --output")
                            .arg(Quoted(arg)));
        return true;
    }

    bool AddVertex(const QString& arg) {
        auto& vertices = result_.Request.Vertices;
        const QString quoted = QStringLiteral("vertex ") + Quoted(arg);
        if (vertices.size() == MaxVertices)
            return Fail(quoted + QStringLiteral(": more than 10 vertices"));
        const std::string text = arg.toStdString();
        const std::size_t comma = text.find(',');
        if (comma == std::string::npos)
            return Fail(quoted + QStringLiteral(": expected X,Y"));
        const std::string_view view(text);
        const auto x = ParseInteger(view.substr(0, comma));
        const auto y = ParseInteger(view.substr(comma + 1));
        if (!x || !y)
            return Fail(quoted + QStringLiteral(": X and Y must be integers"));
        if (*x < FieldLeft || *x > FieldRight || *y < FieldTop || *y > FieldBottom)
            return Fail(quoted + QStringLiteral(": outside the field 10 ... 400 x 10 ... 280"));
        for (std::size_t k = 0; k < vertices.size(); ++k) {
            if (std::llabs(vertices[k].X - *x) < MinVertexGap)
                return Fail(quoted + QStringLiteral(": within 8 pixels in x of ") +
                            Quoted(vertexText_[k]));
        }
        vertices.push_back({static_cast<std::int32_t>(*x), static_cast<std::int32_t>(*y)});
        vertexText_.push_back(arg);
        return true;
    }

    const QStringList& args_;
    RenderArguments result_;
    QStringList vertexText_;
};

} // namespace

RenderArguments ParseRenderArguments(const QStringList& args) {
    return Parser(args).Run();
}

QString RenderHelp() {
    return QStringLiteral(
               "Usage: kurvano-render [OPTION]... [X,Y]... OUT.png\n"
               "       kurvano-render [OPTION]... -o FILE [X,Y]...\n"
               "Draws the plot as the Kurvano! window shows it after a redraw, the field and\n"
               "the curve through the vertices, and writes it as a PNG picture.\n"
               "\n") +
           OptionsHelp(RenderOptions) +
           QStringLiteral(
               "\n"
               "Vertices: one to ten X,Y pairs of integers, X in 10 ... 400 and Y in\n"
               "10 ... 280, at least 9 pixels apart in X. Without vertices the start-up\n"
               "picture is drawn.\n"
               "Output: named by --output, or by a last argument ending in .png. A file name\n"
               "that begins with '-' is written as ./-name.\n"
               "\n"
               "Exit status: 0 when the picture is written, 1 when it cannot be written,\n"
               "2 for a bad argument (nothing is written).\n"
               "\n"
               "Example:\n"
               "  kurvano-render --method neville 50,100 133,200 312,150 curve.png\n");
}

} // namespace kurvano
