/*
 * Moves the plot between the window and the system clipboard. Copy offers one clipboard entry in
 * two forms, picture and text, so the receiving program can take the one it understands. Paste
 * looks at the text alone and hands the editor a vertex list once it has read without error.
 */
#include "main/ClipboardActions.h"

#include "curve/VertexText.h"
#include "editor/VertexSetEditor.h"
#include "exact/Formula.h"
#include "io/RefusalReason.h"
#include "widgets/Application.h"
#include "widgets/Form.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QWidget>

namespace kurvano {

ClipboardActions::ClipboardActions(ActionHost& host, VertexSetEditor& editor)
    : host_(host), editor_(editor) {
    host.HostWidget().AddKeyCommand(QKeySequence::Copy, [this] { Copy(); });
    host.HostWidget().AddKeyCommand(QKeySequence::Paste, [this] { Paste(); });
}

QString ClipboardActions::CopiedText() const {
    // One reading of the vertices serves both the list and the formula, so the two agree.
    const VertexList vertices = editor_.Vertices();
    return QString::fromStdString(WriteVertexText(vertices) + "#\n" +
                                  FormulaComment(ExactFormula(vertices)));
}

void ClipboardActions::Copy() {
    auto* data = new QMimeData;
    data->setImageData(host_.ShownPicture());
    data->setText(CopiedText());
    // The clipboard takes ownership of the data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

void ClipboardActions::Paste() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText()) {
        Application::ShowErrorMessage(tr("The clipboard holds no text to paste."));
        return;
    }
    // The view below points into these bytes, so they are held in a local that outlives the
    // reading.
    const QByteArray bytes = data->text().toUtf8();
    const VertexTextReading reading =
        ReadVertexText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!reading.Ok()) {
        Application::ShowErrorMessage(
            tr("The clipboard holds no vertex list that can be pasted:\n%1")
                .arg(RefusalReason(reading.Error())));
        return;
    }
    editor_.Replace(ChangeKind::PasteVertices, reading.Value());
}

} // namespace kurvano
