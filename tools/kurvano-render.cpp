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
#include "picture/PlotPicture.h"
#include "render/PixelPicture.h"
#include "render/PlotRenderer.h"
#include "system/FileSizeLimit.h"
#include "tools/RenderArguments.h"

#include <QBuffer>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <exception>
#include <span>
#include <string>

namespace {

using namespace kurvano;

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
               request.Step);

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!ImageOf(picture).save(&buffer, "PNG"))
        return {};
    return png;
}

int WritePicture(const PlotState& state, const RenderRequest& request) {
    const QByteArray png = RenderPng(state, request);
    if (png.isEmpty()) {
        PrintError(QStringLiteral("cannot encode the picture as PNG"));
        return RenderExitWriteFailed;
    }
    const bool toStandardOutput = request.OutputPath == QLatin1String(StandardOutputPath);
    const Status written =
        toStandardOutput ? WriteStandardOutput(png) : WriteWholeFile(request.OutputPath, png);
    if (!written.Ok()) {
        PrintError(QStringLiteral("cannot write '%1': %2")
                       .arg(request.OutputPath, MessageText(written.Error())));
        return RenderExitWriteFailed;
    }
    return RenderExitWritten;
}

int PrintFormula(const PlotState& state) {
    const std::span<const Vertex> vertices(state.VertexTable.data(), state.VertexCount);
    const std::string listing = FormulaListing(ExactFormula(vertices));
    if (const Status written = WriteStandardOutput(QByteArray::fromStdString(listing));
        !written.Ok()) {
        PrintError(QStringLiteral("cannot write the formula: ") + MessageText(written.Error()));
        return RenderExitWriteFailed;
    }
    return RenderExitWritten;
}

// The picture first, then the formula; a failed picture prints no formula.
int Render(const RenderRequest& request) {
    const PlotState state = VertexSet(request);
    if (!request.OutputPath.isEmpty()) {
        if (const int status = WritePicture(state, request); status != RenderExitWritten)
            return status;
    }
    return request.PrintFormula ? PrintFormula(state) : RenderExitWritten;
}

QString Version() {
    return QStringLiteral("kurvano-render %1\n").arg(QLatin1String(program_info::Version));
}

} // namespace

int main(int argc, char** argv) {
    IgnoreFileSizeSignal();
    // The arguments are checked before Qt sees them, so that a bad command
    // line writes nothing and needs no display. File names keep their bytes.
    const Result<RenderArguments> arguments =
        ParseRenderArguments(ArgumentsAfterTheName(argc, argv));
    if (!arguments.Ok()) {
        PrintError(MessageText(arguments.Error()));
        return RenderExitBadArguments;
    }
    const RenderArguments& parsed = arguments.Value();
    switch (parsed.Action) {
    case RenderAction::ShowHelp:
        return AnswerOnStandardOutput(RenderHelp(), QStringLiteral("kurvano-render"));
    case RenderAction::ShowVersion:
        return AnswerOnStandardOutput(Version(), QStringLiteral("kurvano-render"));
    case RenderAction::Render:
        break;
    }
    // The picture needs no application object: its text comes from the
    // plot's own glyphs, and the PNG encoder is built into the library.
    try {
        return Render(parsed.Request);
    } catch (const std::exception& error) {
        PrintError(QString::fromLocal8Bit(error.what()));
        return RenderExitWriteFailed;
    }
}
