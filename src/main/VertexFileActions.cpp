#include "main/VertexFileActions.h"

#include "io/VertexFile.h"
#include "main/TForm1.h"
#include "widgets/Application.h"
#include "widgets/KeyAction.h"

#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace kurvano {

namespace {

QString AskForFile(QWidget& parent, const QString& start, QFileDialog::AcceptMode mode) {
    const bool saving = mode == QFileDialog::AcceptSave;
    QFileDialog dialog(&parent,
                       saving ? QStringLiteral("Save vertices") : QStringLiteral("Open vertices"));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("Vertex files (*.%1)").arg(VertexFileSuffix),
                           QStringLiteral("All files (*)")});
    dialog.setDefaultSuffix(QString::fromLatin1(VertexFileSuffix));
    if (start.isEmpty())
        dialog.setDirectory(QDir::homePath());
    else
        dialog.selectFile(start);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// The one local file of a drag, or empty.
QString DraggedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return {};
    return urls.constFirst().toLocalFile();
}

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

VertexFileDialogs StandardVertexFileDialogs() {
    return {
        [](QWidget& parent, const QString& start) {
            return AskForFile(parent, start, QFileDialog::AcceptOpen);
        },
        [](QWidget& parent, const QString& start) {
            return AskForFile(parent, start, QFileDialog::AcceptSave);
        },
    };
}

VertexFileActions::VertexFileActions(TForm1& window, VertexFileDialogs dialogs)
    : window_(window), dialogs_(std::move(dialogs)) {
    AddKeyAction(window, QKeySequence::Save, [this] { Save(); });
    AddKeyAction(window, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, [this] { SaveAs(); });
    AddKeyAction(window, QKeySequence::Open, [this] { Open(); });
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

void VertexFileActions::Save() {
    if (currentFile_.isEmpty())
        SaveAs();
    else
        SaveTo(currentFile_);
}

void VertexFileActions::SaveAs() {
    const QString path = dialogs_.SaveName(window_, currentFile_);
    if (!path.isEmpty())
        SaveTo(path);
}

bool VertexFileActions::SaveTo(const QString& path) {
    const std::string failure = WriteVertexFile(path, window_.CurrentVertices());
    if (!failure.empty()) {
        Application::ShowErrorMessage(QStringLiteral("The vertices could not be saved to %1:\n%2")
                                          .arg(Native(path), QString::fromStdString(failure)));
        return false;
    }
    currentFile_ = path;
    return true;
}

void VertexFileActions::Open() {
    const QString path = dialogs_.OpenName(window_, currentFile_);
    if (!path.isEmpty())
        OpenFile(path);
}

bool VertexFileActions::OpenFile(const QString& path) {
    const VertexTextReading reading = ReadVertexFile(path);
    if (!reading.Ok()) {
        ShowRefusal(path, reading.Error);
        return false;
    }
    window_.OpenVertices(reading.Vertices);
    currentFile_ = path;
    return true;
}

bool VertexFileActions::StartWith(const QString& path) {
    const VertexTextReading reading = ReadVertexFile(path);
    if (!reading.Ok()) {
        QTimer::singleShot(0, &window_,
                           [path, error = reading.Error] { ShowRefusal(path, error); });
        return false;
    }
    window_.SetStartVertices(reading.Vertices);
    currentFile_ = path;
    return true;
}

void VertexFileActions::ShowRefusal(const QString& path, const std::string& reason) {
    Application::ShowErrorMessage(QStringLiteral("The vertices could not be opened from %1:\n%2")
                                      .arg(Native(path), QString::fromStdString(reason)));
}

// A drop opens the file once the drop is over, so that the message about a
// refused file does not hold up the program the file came from.
bool VertexFileActions::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto& drag = static_cast<QDragMoveEvent&>(*event);
        if (DraggedFile(drag.mimeData()).isEmpty())
            return false;
        drag.acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto& drop = static_cast<QDropEvent&>(*event);
        const QString path = DraggedFile(drop.mimeData());
        if (path.isEmpty())
            return false;
        drop.acceptProposedAction();
        QTimer::singleShot(0, this, [this, path] { OpenFile(path); });
        return true;
    }
    default:
        return false;
    }
}

} // namespace kurvano
