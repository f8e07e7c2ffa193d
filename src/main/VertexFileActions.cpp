/*
 * Saves the vertex set to a file and loads one from a dialog, a drop or a path given at start, and
 * settles whether the window may close over unsaved work. Saves end in SaveTo, while the dialog
 * and drops end in OpenFile. Both record the file's path and bytes through RememberFile, and Save
 * later compares those bytes with the disk before it overwrites. The comments at the head of a
 * loaded file are kept and written back with the vertices. Dialogs and questions come in as
 * functions, which the two Standard factories fill with Qt boxes.
 */
#include "main/VertexFileActions.h"

#include "curve/VertexText.h"
#include "editor/VertexSetEditor.h"
#include "io/InputFile.h"
#include "io/OutputFile.h"
#include "io/RefusalReason.h"
#include "io/VertexFile.h"
#include "session/VertexFileHead.h"
#include "widgets/Application.h"
#include "widgets/Form.h"

#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace kurvano {

namespace {

// An empty result means that the user cancelled, and callers test for it. A non-empty start is
// preselected, so the dialog opens at the current file; without one it opens in the home
// directory.
QString AskForFile(QWidget& parent, const QString& start, QFileDialog::AcceptMode mode) {
    const bool saving = mode == QFileDialog::AcceptSave;
    QFileDialog dialog(&parent, saving ? VertexFileActions::tr("Save vertices")
                                       : VertexFileActions::tr("Open vertices"));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters({VertexFileActions::tr("Vertex files (*.%1)").arg(VertexFileSuffix),
                           VertexFileActions::tr("All files (*)")});
    // Qt appends this to a name typed without a suffix.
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
    // Two files at once, or a link to a web page, give an empty path, which makes AcceptAsCopy
    // refuse the drag.
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return {};
    return urls.constFirst().toLocalFile();
}

// A drop is taken only as a copy, so that the source never deletes its file
// after a drop it took for a move.
bool AcceptAsCopy(QDropEvent& drop) {
    if (DraggedFile(drop.mimeData()).isEmpty() || !drop.possibleActions().testFlag(Qt::CopyAction))
        return false;
    // The action is set first and then confirmed with accept(), because acceptProposedAction()
    // would put the source's proposal, possibly a move, back in place.
    drop.setDropAction(Qt::CopyAction);
    drop.accept();
    return true;
}

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The file's first bytes, at most limit of them, or none when it cannot be
// read (gone, say).
std::optional<QByteArray> FileBytes(const QString& path,
                                    qint64 limit = qint64{MaxVertexTextBytes}) {
    Result<QByteArray> bytes = ReadFileStart(path, limit);
    if (!bytes.Ok())
        return std::nullopt;
    return std::move(bytes).Value();
}

// The set has a file when it was opened or saved; else it was made here and
// never saved anywhere.
UnsavedChangesAnswer AskAboutUnsavedChanges(QWidget& parent, const QString& file) {
    const QString text =
        file.isEmpty() ? VertexFileActions::tr("The vertices have not been saved.\nSave them?")
                       : VertexFileActions::tr("The vertices differ from %1.\nSave the changes?")
                             .arg(Native(file));
    // The buttons' own letters, so that the keyboard reaches each of them.
    QMessageBox box(QMessageBox::Question, Application::Title(), text, QMessageBox::Cancel,
                    &parent);
    QPushButton* save = box.addButton(VertexFileActions::tr("&Save"), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(VertexFileActions::tr("&Discard"), QMessageBox::DestructiveRole);
    box.setDefaultButton(save);
    // Esc and the close box count as Cancel, and the final return gives Cancel for whatever is
    // neither Save nor Discard, so work is discarded only on an explicit click.
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == save)
        return UnsavedChangesAnswer::Save;
    if (box.clickedButton() == discard)
        return UnsavedChangesAnswer::Discard;
    return UnsavedChangesAnswer::Cancel;
}

bool AskToOverwriteChanged(QWidget& parent, const QString& file) {
    QMessageBox box(QMessageBox::Warning, Application::Title(),
                    VertexFileActions::tr("%1 has changed on disk since it was opened or saved.\n"
                                          "Overwrite it?")
                        .arg(Native(file)),
                    QMessageBox::Cancel, &parent);
    QPushButton* overwrite =
        box.addButton(VertexFileActions::tr("Overwrite"), QMessageBox::AcceptRole);
    // Enter and Esc both leave the file on disk as it is; overwriting takes a deliberate choice of
    // the other button.
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == overwrite;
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

VertexFileQuestions StandardVertexFileQuestions() {
    return {AskAboutUnsavedChanges, AskToOverwriteChanged};
}

// The key commands capture this object, so it has to exist for as long as the window can still run
// them. The event filter sees the window's drag and drop events before the window does.
VertexFileActions::VertexFileActions(ActionHost& host, VertexSetEditor& editor,
                                     VertexFileDialogs dialogs, VertexFileQuestions questions)
    : host_(host), editor_(editor), dialogs_(std::move(dialogs)), questions_(std::move(questions)) {
    Form& window = host.HostWidget();
    window.AddKeyCommand(QKeySequence::Save, [this] { Save(); });
    window.AddKeyCommand({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, [this] { SaveAs(); });
    window.AddKeyCommand(QKeySequence::Open, [this] { Open(); });
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

// Returns true only when the set was written, which MayClose relies on. A set without a file goes
// to SaveAs; a refused overwrite returns false and writes nothing.
bool VertexFileActions::Save() {
    if (currentFile_.isEmpty())
        return SaveAs();
    if (ChangedOnDisk(currentFile_) &&
        !questions_.OverwriteChanged(host_.HostWidget(), currentFile_))
        return false;
    return SaveTo(currentFile_);
}

bool VertexFileActions::SaveAs() {
    const QString path = dialogs_.SaveName(host_.HostWidget(), currentFile_);
    return !path.isEmpty() && SaveTo(path);
}

bool VertexFileActions::SaveTo(const QString& path) {
    // One copy serves both the file and MarkSaved, so what is marked as saved is exactly what was
    // written.
    const VertexList vertices = editor_.Vertices();
    const QByteArray bytes = QByteArray::fromStdString(VertexTextWithHead(head_, vertices));
    if (const Status written = WriteWholeFile(path, bytes); !written.Ok()) {
        Application::ShowErrorMessage(tr("The vertices could not be saved to %1:\n%2")
                                          .arg(Native(path), RefusalReason(written.Error())));
        return false;
    }
    // Reached only after a successful write: a failed one leaves the remembered file, its bytes
    // and the saved mark as they were.
    RememberFile(path, bytes);
    editor_.MarkSaved(vertices);
    return true;
}

void VertexFileActions::RememberFile(const QString& path, const QByteArray& bytes) {
    currentFile_ = path;
    currentBytes_ = bytes;
}

// Told by the file's bytes: another program may write it within the same
// tick of the file clock, and touching it alone changes nothing to lose. One
// byte more than this program wrote tells a longer file.
bool VertexFileActions::ChangedOnDisk(const QString& path) const {
    // With 120 remembered bytes at most 121 are read: a file grown to 200 yields 121 and differs,
    // one cut to 100 yields 100 and differs. A file that cannot be read counts as unchanged, so
    // Save recreates a deleted one without asking.
    const std::optional<QByteArray> now = FileBytes(path, currentBytes_.size() + 1);
    return now.has_value() && *now != currentBytes_;
}

void VertexFileActions::Open() {
    const QString path = dialogs_.OpenName(host_.HostWidget(), currentFile_);
    if (!path.isEmpty())
        OpenFile(path);
}

// A refused file is reported and changes nothing: the set, the current file and the kept head
// stay.
bool VertexFileActions::OpenFile(const QString& path) {
    const VertexTextReading reading = ReadVertexFile(path);
    if (!reading.Ok()) {
        ShowRefusal(path, reading.Error());
        return false;
    }
    // If this read fails, the remembered bytes are empty, and a later Save asks before overwriting
    // a file that has content.
    const QByteArray bytes = FileBytes(path).value_or(QByteArray());
    editor_.Replace(ChangeKind::OpenVertices, reading.Value());
    editor_.MarkSaved(reading.Value());
    RememberFile(path, bytes);
    head_ = LeadingComments(bytes.toStdString());
    return true;
}

// Like OpenFile, but the vertices go to the host as its start-up set instead of replacing the
// editor's, so this has to run before the window is first shown.
bool VertexFileActions::StartWith(const QString& path) {
    const VertexTextReading reading = ReadVertexFile(path);
    if (!reading.Ok()) {
        // The message waits for the event loop, and the lambda holds its own copies of path and
        // error because this function has returned by then. If the window is destroyed first, Qt
        // drops the call.
        QTimer::singleShot(0, &host_.HostWidget(),
                           [path, error = reading.Error()] { ShowRefusal(path, error); });
        return false;
    }
    const QByteArray bytes = FileBytes(path).value_or(QByteArray());
    host_.SetStartVertices(reading.Value());
    editor_.MarkSaved(reading.Value());
    RememberFile(path, bytes);
    head_ = LeadingComments(bytes.toStdString());
    return true;
}

bool VertexFileActions::MayClose() {
    if (!editor_.HasUnsavedWork())
        return true;
    switch (questions_.UnsavedChanges(host_.HostWidget(), currentFile_)) {
    case UnsavedChangesAnswer::Save:
        // A failed write, a cancelled file dialog or a refused overwrite returns false here, so
        // the window stays open with the work in it.
        return Save();
    case UnsavedChangesAnswer::Discard:
        if (onDiscard_)
            onDiscard_();
        return true;
    case UnsavedChangesAnswer::Cancel:
        break;
    }
    return false;
}

void VertexFileActions::ShowRefusal(const QString& path, const std::string& reason) {
    Application::ShowErrorMessage(tr("The vertices could not be opened from %1:\n%2")
                                      .arg(Native(path), RefusalReason(reason)));
}

// A drop opens the file once the drop is over, so that the message about a
// refused file does not hold up the program the file came from.
bool VertexFileActions::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &host_.HostWidget())
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        // Returning true ends the event here; a refused drag returns false and goes on to the
        // window's own handling. The cast fits both cases, as QDragEnterEvent derives from
        // QDragMoveEvent.
        return AcceptAsCopy(static_cast<QDragMoveEvent&>(*event));
    case QEvent::Drop: {
        auto& drop = static_cast<QDropEvent&>(*event);
        if (!AcceptAsCopy(drop))
            return false;
        // The path is taken out now, since the mime data belongs to the drag and may be gone when
        // the timer fires.
        QTimer::singleShot(0, this,
                           [this, path = DraggedFile(drop.mimeData())] { OpenFile(path); });
        return true;
    }
    default:
        return false;
    }
}

} // namespace kurvano
