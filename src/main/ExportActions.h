#pragma once
// Export in the main window (Ctrl+E): the plot as the file the user names,
// in the format its extension asks for — an SVG or PNG picture, a pgfplots
// figure for LaTeX (.tex) or a PDF worksheet — with the same bytes that
// kurvano-render writes for the same vertex set. The file is written as a
// whole or not at all; a name without a known extension, or a write that
// fails, changes nothing on disk and says why.

#include "io/PlotExport.h"
#include "main/ActionHost.h"

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace kurvano {

class PlotSession;

// Asks the user for the file to export to, starting at the given name;
// empty when the user cancels.
using ExportFileDialog = std::function<QString(QWidget& parent, const QString& start)>;

// The toolkit's file dialog, with one filter a format; choosing a filter
// proposes its extension.
ExportFileDialog StandardExportFileDialog();

class ExportActions : public QObject {
    Q_OBJECT

public:
    // Adds the key to the host's window. vertexFile tells the vertex file
    // opened or saved last (empty for none), beside which the first export
    // is proposed under the same name.
    ExportActions(ActionHost& host, PlotSession& session, std::function<QString()> vertexFile,
                  ExportFileDialog dialog = StandardExportFileDialog());

    // Asks for a file and writes the plot to it; true when it was written.
    bool Export();
    // Writes the plot to the file, in the format of its extension; false
    // (with the message shown) when it is refused or fails.
    bool ExportTo(const QString& path);

    void SetDialog(ExportFileDialog dialog) { dialog_ = std::move(dialog); }
    // The paper of a worksheet: the locale's (letter where it is the custom).
    void SetPaper(PaperSize paper) { paper_ = paper; }

private:
    ActionHost& host_;
    PlotSession& session_;
    std::function<QString()> vertexFile_;
    ExportFileDialog dialog_;
    PaperSize paper_;
    QString lastPath_;
};

} // namespace kurvano
