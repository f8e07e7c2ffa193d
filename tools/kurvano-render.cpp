// kurvano-render: draws a plot into a PNG file exactly as the main window
// shows it after a redraw (the field, then the curve), with an empty readout;
// or the same plot as an SVG picture, a pgfplots figure or a PDF worksheet.
// Without vertices it draws the start-up picture. With --formula it prints the
// exact formula of the polynomial through the vertices to standard output.

#include "ProgramInfo.h"
#include "curve/CurveSampler.h"
#include "curve/PlotState.h"
#include "curve/RandomVertices.h"
#include "exact/Formula.h"
#include "io/FileName.h"
#include "io/OutputFile.h"
#include "io/PlotExport.h"
#include "io/RefusalReason.h"
#include "session/WorksheetContent.h"
#include "system/FileSizeLimit.h"
#include "tools/RenderArguments.h"
#include "tools/WorkingOutput.h"
#include "translations/Translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <clocale>
#include <cstdio>
#include <exception>
#include <memory>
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

    // With fonts: a GUI application on the offscreen platform, made before
    // anything else is said.
    void Speak(bool withFonts = false) {
        if (core_)
            return;
        if (withFonts) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            // The platform's notes on its set-up (no runtime folder) are no
            // concern of a program that writes a file.
            const QtMessageHandler previous =
                qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
            core_ = std::make_unique<QGuiApplication>(argc_, argv_);
            qInstallMessageHandler(previous);
        } else {
            core_ = std::make_unique<QCoreApplication>(argc_, argv_);
        }
        // The numbers of the files are written the same under every locale.
        std::setlocale(LC_NUMERIC, "C");
        InstallTranslations();
    }

private:
    int& argc_;
    char** argv_;
    std::unique_ptr<QCoreApplication> core_;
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

// The PDF's text is set in the system's fonts, which the toolkit reaches
// through a GUI application; the offscreen platform needs no display.
void NeedFonts(UsersLanguage& language) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
        return;
    language.Speak(true);
}

int WritePicture(const PlotState& state, const RenderRequest& request, UsersLanguage& language) {
    if (request.Format == ExportFormat::Pdf)
        NeedFonts(language);
    ExportOptions options;
    options.TikzPictureOnly = request.TikzPictureOnly;
    options.TikzExact = request.TikzExact;
    options.Paper = request.Paper;
    const std::span<const Vertex> vertices(state.VertexTable.data(), state.VertexCount);
    // The working beside the plot: the formula in its form and orientation,
    // with the Newton form its divided differences, and the tableau asked for.
    WorksheetChoice choice;
    choice.Form = request.Working.Form;
    choice.Orient = request.Working.Orient;
    choice.DividedDifferences = request.Working.Form == FormulaForm::Newton;
    choice.TableauX = request.Working.TableauX;
    options.Orient = request.Working.Orient;
    options.Overlays = request.Working.Overlays;
    options.Formulas = WorksheetFormulas(vertices, choice);
    options.Tables = WorksheetTables(vertices, choice);
    const Result<QByteArray> file =
        ExportPlot(request.Format, vertices, request.Method, request.Step, options);
    if (!file.Ok()) {
        language.Speak();
        if (request.Format == ExportFormat::Png)
            PrintError(
                Tr(QT_TRANSLATE_NOOP("kurvano::RenderTool", "cannot encode the picture as PNG")));
        else
            PrintError(
                QCoreApplication::translate("kurvano::PlotExportOptions",
                                            "cannot make the %1 file: %2")
                    .arg(ExtensionOf(request.Format).toUpper(), RefusalReason(file.Error())));
        return RenderExitWriteFailed;
    }
    const QByteArray& bytes = file.Value();
    const bool toStandardOutput = request.OutputPath == QLatin1String(StandardOutputPath);
    const Status written =
        toStandardOutput ? WriteStandardOutput(bytes) : WriteWholeFile(request.OutputPath, bytes);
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
    // The picture needs no application object (a PDF makes its own): its
    // text comes from the plot's own glyphs, and the PNG encoder is built
    // into the library.
    try {
        return Render(parsed.Request, language);
    } catch (const std::exception& error) {
        PrintError(QString::fromLocal8Bit(error.what()));
        return RenderExitWriteFailed;
    }
}
