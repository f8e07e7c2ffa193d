// kurvano-render: draws a plot into a PNG file exactly as the main window
// shows it after a redraw (the field, then the curve), with an empty readout.
// Without vertices it draws the start-up picture.

#include "curve/CurveSampler.h"
#include "curve/PlotState.h"
#include "curve/RandomVertices.h"
#include "platform/PlotPicture.h"
#include "render/PlotRenderer.h"
#include "tools/RenderArguments.h"

#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

namespace {

using namespace kurvano;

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

int Render(const RenderRequest& request) {
    PlotState state = VertexSet(request);
    NevilleTable neville;
    NewtonTable newton;
    CurvePolyline polyline;
    PlotPicture picture;
    // The readout is not part of the picture file.
    NoReadout readout;
    RedrawPlot(picture, readout, true, state, neville, newton, polyline, request.Method,
               request.Step);

    if (!picture.Image().save(QString::fromStdString(request.OutputPath), "PNG")) {
        std::fprintf(stderr, "kurvano-render: cannot write '%s'\n", request.OutputPath.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // The arguments are checked before Qt sees them, so that a bad command
    // line writes nothing and needs no display.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const RenderArguments parsed = ParseRenderArguments(args);
    if (!parsed.Ok) {
        std::fprintf(stderr, "kurvano-render: %s\n", parsed.Error.c_str());
        return 2;
    }
    try {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        int qtArgc = 1;
        QGuiApplication app(qtArgc, argv);
        return Render(parsed.Request);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kurvano-render: %s\n", error.what());
        return 1;
    }
}
