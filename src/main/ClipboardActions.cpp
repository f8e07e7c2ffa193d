#include "main/ClipboardActions.h"

#include "curve/VertexText.h"
#include "exact/Formula.h"
#include "main/TForm1.h"
#include "picture/PlotWidget.h"
#include "widgets/Application.h"
#include "widgets/KeyAction.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace kurvano {

ClipboardActions::ClipboardActions(TForm1& window) : window_(window) {
    AddKeyAction(window, QKeySequence::Copy, [this] { Copy(); });
    AddKeyAction(window, QKeySequence::Paste, [this] { Paste(); });
}

QString ClipboardActions::CopiedText() const {
    const VertexList vertices = window_.CurrentVertices();
    return QString::fromStdString(WriteVertexText(vertices) + "#\n" +
                                  FormulaComment(ExactFormula(vertices)));
}

void ClipboardActions::Copy() {
    auto* data = new QMimeData;
    data->setImageData(window_.Image1->Picture().Image());
    data->setText(CopiedText());
    QGuiApplication::clipboard()->setMimeData(data);
}

void ClipboardActions::Paste() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText()) {
        Application::ShowErrorMessage(QStringLiteral("The clipboard holds no text to paste."));
        return;
    }
    const QByteArray bytes = data->text().toUtf8();
    const VertexTextReading reading =
        ReadVertexText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!reading.Ok()) {
        Application::ShowErrorMessage(
            QStringLiteral("The clipboard holds no vertex list that can be pasted:\n%1")
                .arg(QString::fromStdString(reading.Error)));
        return;
    }
    window_.PasteVertices(reading.Vertices);
}

} // namespace kurvano
