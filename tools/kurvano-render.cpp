// kurvano-render: draws a plot into a PNG file exactly as the main window
// shows it after a redraw (the field, then the curve), with an empty readout.
// Without vertices it draws the start-up picture. With --formula it prints the
// exact formula of the polynomial through the vertices to standard output.

#include "ProgramInfo.h"
#include "curve/CurveSampler.h"
#include "curve/PlotState.h"
#include "curve/RandomVertices.h"
#include "exact/Formula.h"
#include "io/FileName.h"
#include "io/OutputFile.h"
#include "io/RefusalReason.h"
#include "picture/PlotPicture.h"
#include "render/PixelPicture.h"
#include "render/PlotRenderer.h"
#include "system/FileSizeLimit.h"
#include "tools/RenderArguments.h"
#include "tools/WorkingOutput.h"
#include "translations/Translations.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <exception>
#include <optional>
#include <span>
#include <string>

namespace {

using namespace kurvano;

// What the program says is in the user's language, which takes an
// application object with the translations installed. It is made only when
// there is something to say: it sets the C library's locale, and the picture
// and the formula are to be the same under every locale.
class UsersLanguage {
public:
    UsersLanguage(int& argc, char** argv) : argc_(argc), argv_(argv) {}

    void Speak() {
        if (core_)
            return;
        core_.emplace(argc_, argv_);
        InstallTranslations();
    }

private:
    int& argc_;
    char** argv_;
    std::optional<QCoreApplication> core_;
};

QString Tr(const char* text) {
    return QCoreApplication::translate("kurvano::RenderTool", text);
}

void PrintError(const QString& message) {
    std::fprintf(stderr, "kurvano-render: %s\n", FileNameBytes(message).constData());
}

PlotState VertexSet(const RenderRequest& request) {
    PlotState state;
    if (request.Vertices.empty()) {
        GeneratorSeed seed{StartupSeed};
        Losuj(state, seed, StartupVertexCount);
        return state;
    }
    SetVertices(state, request.Vertices);
    return state;
}

QByteArray RenderPng(PlotState state, const RenderRequest& request) {
    NevilleTable neville;
    NewtonTable newton;
    CurvePolyline polyline;
    PixelPicture picture;
    // The readout is not part of the picture file.
    NoReadout readout;
    RedrawPlot(picture, readout, true, state, neville, newton, polyline, request.Method,
               request.Step, request.Working.Overlays);

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!ImageOf(picture).save(&buffer, "PNG"))
        return {};
    return png;
}

int WritePicture(const PlotState& state, const RenderRequest& request, UsersLanguage& language) {
    const QByteArray png = RenderPng(state, request);
    if (png.isEmpty()) {
        language.Speak();
        PrintError(
            Tr(QT_TRANSLATE_NOOP("kurvano::RenderTool", "cannot encode the picture as PNG")));
        return RenderExitWriteFailed;
    }
    const bool toStandardOutput = request.OutputPath == QLatin1String(StandardOutputPath);
    const Status written =
        toStandardOutput ? WriteStandardOutput(png) : WriteWholeFile(request.OutputPath, png);
    if (!written.Ok()) {
        language.Speak();
        PrintError(Tr(QT_TRANSLATE_NOOP("kurvano::RenderTool", "cannot write '%1': %2"))
                       .arg(request.OutputPath, RefusalReason(written.Error())));
        return RenderExitWriteFailed;
    }
    return RenderExitWritten;
}

int PrintFormula(const PlotState& state, const RenderRequest& request, UsersLanguage& language) {
    const std::span<const Vertex> vertices(state.VertexTable.data(), state.VertexCount);
    const std::string listing = FormulaOutput(vertices, request.Working);
    if (const Status written = WriteStandardOutput(QByteArray::fromStdString(listing));
        !written.Ok()) {
        language.Speak();
        PrintError(Tr(QT_TRANSLATE_NOOP("kurvano::RenderTool", "cannot write the formula: %1"))
                       .arg(RefusalReason(written.Error())));
        return RenderExitWriteFailed;
    }
    return RenderExitWritten;
}

int PrintTableau(const PlotState& state, const RenderRequest& request, UsersLanguage& language) {
    const std::span<const Vertex> vertices(state.VertexTable.data(), state.VertexCount);
    const std::string listing = TableauOutput(vertices, request.Working);
    if (const Status written = WriteStandardOutput(QByteArray::fromStdString(listing));
        !written.Ok()) {
        language.Speak();
        PrintError(
            QCoreApplication::translate("kurvano::WorkingTool", "cannot write the tableau: %1")
                .arg(RefusalReason(written.Error())));
        return RenderExitWriteFailed;
    }
    return RenderExitWritten;
}

// The picture first, then the formula, then the tableau; a failed picture
// prints nothing after it.
int Render(const RenderRequest& request, UsersLanguage& language) {
    const PlotState state = VertexSet(request);
    if (!request.OutputPath.isEmpty()) {
        if (const int status = WritePicture(state, request, language); status != RenderExitWritten)
            return status;
    }
    if (request.PrintFormula) {
        if (const int status = PrintFormula(state, request, language); status != RenderExitWritten)
            return status;
    }
    return request.Working.TableauX ? PrintTableau(state, request, language) : RenderExitWritten;
}

QString Version() {
    return QStringLiteral("kurvano-render %1\n").arg(QLatin1String(program_info::Version));
}

} // namespace

int main(int argc, char** argv) {
    IgnoreFileSizeSignal();
    // The arguments are checked before Qt sees them, so that a bad command
    // line writes nothing and needs no display. File names keep their bytes.
    const QStringList args = ArgumentsAfterTheName(argc, argv);
    UsersLanguage language(argc, argv);
    const Result<RenderArguments> arguments = ParseRenderArguments(args);
    if (!arguments.Ok()) {
        // The same refusal once more, now worded in the user's language.
        language.Speak();
        const Result<RenderArguments> worded = ParseRenderArguments(args);
        PrintError(MessageText(worded.Ok() ? arguments.Error() : worded.Error()));
        return RenderExitBadArguments;
    }
    const RenderArguments& parsed = arguments.Value();
    switch (parsed.Action) {
    case RenderAction::ShowHelp:
        language.Speak();
        return AnswerOnStandardOutput(RenderHelp(), QStringLiteral("kurvano-render"));
    case RenderAction::ShowVersion:
        language.Speak();
        return AnswerOnStandardOutput(Version(), QStringLiteral("kurvano-render"));
    case RenderAction::Render:
        break;
    }
    // The picture needs no application object: its text comes from the
    // plot's own glyphs, and the PNG encoder is built into the library.
    try {
        return Render(parsed.Request, language);
    } catch (const std::exception& error) {
        PrintError(QString::fromLocal8Bit(error.what()));
        return RenderExitWriteFailed;
    }
}
