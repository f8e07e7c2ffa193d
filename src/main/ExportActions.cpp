/*
 * Writes the current plot to a file the user picks. Export proposes a name, asks through the
 * dialog function and passes the answer to ExportTo, which can also be called directly with a
 * path. ExportTo takes the format from the extension, gathers vertices, overlays, orientation and
 * paper, builds the file's bytes in memory and then writes them. A path that was written is
 * remembered and becomes the next proposal.
 */
#include "main/ExportActions.h"

#include "io/OutputFile.h"
#include "io/RefusalReason.h"
#include "session/PlotSession.h"
#include "session/WorksheetContent.h"
#include "widgets/Application.h"
#include "widgets/Form.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

namespace kurvano {

namespace {

struct FormatFilter {
    ExportFormat Format;
    const char* Name;
};

// The filters in the order the dialog offers them; the first is proposed.
constexpr FormatFilter Filters[] = {
    {ExportFormat::Svg, QT_TRANSLATE_NOOP("kurvano::ExportActions", "SVG picture")},
    {ExportFormat::Pdf, QT_TRANSLATE_NOOP("kurvano::ExportActions", "PDF worksheet")},
    {ExportFormat::Tikz, QT_TRANSLATE_NOOP("kurvano::ExportActions", "pgfplots figure for LaTeX")},
    {ExportFormat::Png, QT_TRANSLATE_NOOP("kurvano::ExportActions", "PNG picture")},
};

// The dialog's filters are also selected and found again by this text, such as "SVG picture
// (*.svg)", so it must come out the same at each use.
QString FilterText(const FormatFilter& filter) {
    return QStringLiteral("%1 (*.%2)")
        .arg(ExportActions::tr(filter.Name), ExtensionOf(filter.Format));
}

QString AskForExportFile(QWidget& parent, const QString& start) {
    QFileDialog dialog(&parent, ExportActions::tr("Export the plot"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const FormatFilter& filter : Filters)
        filters << FilterText(filter);
    dialog.setNameFilters(filters);
    // The filter proposes its format's extension; a name the user gives
    // with an extension of its own keeps it.
    const std::optional<ExportFormat> started = FormatOfFileName(start);
    // A start name without a known extension equals no filter's format: no filter is selected
    // here, and the suffix below falls back to the first one's, SVG.
    for (const FormatFilter& filter : Filters)
        if (started == filter.Format)
            dialog.selectNameFilter(FilterText(filter));
    dialog.setDefaultSuffix(ExtensionOf(started.value_or(Filters[0].Format)));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, filters](const QString& selected) {
                         // The list was filled in the order of Filters, so a position in one is
                         // valid in the other; -1 for an unknown text leaves the suffix alone.
                         const qsizetype k = filters.indexOf(selected);
                         if (k >= 0)
                             dialog.setDefaultSuffix(
                                 ExtensionOf(Filters[static_cast<std::size_t>(k)].Format));
                     });
    dialog.selectFile(start);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

PaperSize LocalePaper() {
    // Only the US system means letter; the UK's imperial system is a separate value and gets A4.
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? PaperSize::Letter
                                                                      : PaperSize::A4;
}

} // namespace

ExportFileDialog StandardExportFileDialog() {
    return AskForExportFile;
}

ExportActions::ExportActions(ActionHost& host, PlotSession& session,
                             std::function<QString()> vertexFile, ExportFileDialog dialog)
    : host_(host), session_(session), vertexFile_(std::move(vertexFile)),
      dialog_(std::move(dialog)), paper_(LocalePaper()) {
    host.HostWidget().AddKeyCommand({QKeySequence(Qt::CTRL | Qt::Key_E)}, [this] { Export(); });
}

bool ExportActions::Export() {
    // The last export's name; else the vertex file's, as an SVG picture.
    QString start = lastPath_;
    if (start.isEmpty()) {
        const QString vertexFile = vertexFile_ ? vertexFile_() : QString();
        const QFileInfo file(vertexFile);
        // completeBaseName drops only the last extension: /data/a.b.txt proposes /data/a.b.svg. An
        // unset vertexFile_ counts as no file.
        start = vertexFile.isEmpty()
                    ? QDir::home().filePath(QStringLiteral("kurvano.svg"))
                    : file.dir().filePath(file.completeBaseName() + QStringLiteral(".svg"));
    }
    const QString path = dialog_(host_.HostWidget(), start);
    // An empty path is a cancelled dialog: false, with no message.
    return !path.isEmpty() && ExportTo(path);
}

bool ExportActions::ExportTo(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    const std::optional<ExportFormat> format = FormatOfFileName(path);
    if (!format) {
        Application::ShowErrorMessage(
            tr("The plot could not be exported to %1:\nthe name does not end in .svg, .pdf, "
               ".tex or .png, which name the formats.")
                .arg(shown));
        return false;
    }
    ExportOptions options;
    options.Paper = paper_;
    // The overlays the Working window has on are drawn as on screen, and
    // its coordinates are the figure's and the formula's.
    options.Overlays = session_.Overlays();
    const VertexList vertices = session_.CurrentVertices();
    WorksheetChoice choice;
    // The formulas and the figure must share one orientation, or the printed formula would not fit
    // the drawn coordinates.
    choice.Orient =
        options.Overlays.UpwardsReadout ? Orientation::Mathematical : Orientation::Screen;
    options.Orient = choice.Orient;
    options.Formulas = WorksheetFormulas(vertices, choice);
    const Result<QByteArray> file =
        ExportPlot(*format, vertices, session_.Controls().Method, 1, options);
    // After a failed export nothing is written; its error goes into the same Status as a failed
    // write's, so one message below serves both.
    const Status written =
        file.Ok() ? WriteWholeFile(path, file.Value()) : Status(Fail(file.Error()));
    if (!written.Ok()) {
        Application::ShowErrorMessage(tr("The plot could not be exported to %1:\n%2")
                                          .arg(shown, RefusalReason(written.Error())));
        return false;
    }
    // Set only after a successful write, so a refused name is not proposed next time.
    lastPath_ = path;
    return true;
}

} // namespace kurvano
