#pragma once
// Vertex files in the main window: Ctrl+S saves the vertex set (asking for a
// file the first time, to the same file afterwards), Ctrl+Shift+S asks for a
// file anew, Ctrl+O opens one, and a vertex file dropped on the window opens
// it. Opening makes the file's vertices the vertex set as one change; the
// file opened or saved last is the one Ctrl+S writes, with the comment lines
// at the head of the file opened written back above the vertices. A file
// that cannot be read or breaks a rule of the vertex set changes nothing: a
// message box names the file, the line and the rule. A failed save says why
// and leaves the file on disk as it was. Ctrl+S asks before it overwrites a
// file that changed on disk since it was opened or saved, and closing the
// window asks whether to save the user's unsaved work (the editor tells what
// that is: every change since the start-up picture, the open or the save).

#include "main/ActionHost.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace kurvano {

class VertexSetEditor;

// The file name ending of vertex files.
inline constexpr const char* VertexFileSuffix = "kurvano";

// Asks the user for a file to open or to save to, starting at the given
// name; empty when the user cancels.
struct VertexFileDialogs {
    std::function<QString(QWidget& parent, const QString& start)> OpenName;
    std::function<QString(QWidget& parent, const QString& start)> SaveName;
};

// The toolkit's file dialogs, for vertex files and all files.
VertexFileDialogs StandardVertexFileDialogs();

// The answer to the question whether to save changes before the end.
enum class UnsavedChangesAnswer { Save, Discard, Cancel };

// The questions of saving, each naming the file concerned.
struct VertexFileQuestions {
    // The set is unsaved work: save, discard or cancel the close? The file
    // is the one the set differs from, empty when it was never saved.
    std::function<UnsavedChangesAnswer(QWidget& parent, const QString& file)> UnsavedChanges;
    // The file changed on disk since it was opened or saved: true to
    // overwrite it.
    std::function<bool(QWidget& parent, const QString& file)> OverwriteChanged;
};

// The toolkit's message boxes: Save, Discard and Cancel; Overwrite and Cancel.
VertexFileQuestions StandardVertexFileQuestions();

class VertexFileActions : public QObject {
    Q_OBJECT

public:
    // Adds the keys to the host's window and takes the drops on it.
    VertexFileActions(ActionHost& host, VertexSetEditor& editor,
                      VertexFileDialogs dialogs = StandardVertexFileDialogs(),
                      VertexFileQuestions questions = StandardVertexFileQuestions());

    // Each true when the set was written.
    bool Save();
    bool SaveAs();
    void Open();
    // Opens the file at path as a change; false (with the message shown)
    // when it is refused.
    bool OpenFile(const QString& path);
    // A vertex file named on the command line: its vertices become those of
    // the start-up picture. When it is refused, the start-up picture stays
    // as it is and the message shows once the window is up. Call before the
    // window is shown.
    bool StartWith(const QString& path);

    // Whether the window may close: true at once when the set is no unsaved
    // work; else the user is asked, and Save closes only once the set is
    // written (a set never saved asks for a file first), Cancel not at all.
    bool MayClose();
    // Called when the user answers Discard: the work is given up on purpose.
    void SetOnDiscard(std::function<void()> onDiscard) { onDiscard_ = std::move(onDiscard); }

    void SetDialogs(VertexFileDialogs dialogs) { dialogs_ = std::move(dialogs); }
    void SetQuestions(VertexFileQuestions questions) { questions_ = std::move(questions); }

    // The file that Ctrl+S writes; empty before the first save or open.
    const QString& CurrentFile() const { return currentFile_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool SaveTo(const QString& path);
    // The file's bytes as this program last read or wrote them.
    void RememberFile(const QString& path, const QByteArray& bytes);
    bool ChangedOnDisk(const QString& path) const;
    static void ShowRefusal(const QString& path, const std::string& reason);

    ActionHost& host_;
    VertexSetEditor& editor_;
    VertexFileDialogs dialogs_;
    VertexFileQuestions questions_;
    QString currentFile_;
    QByteArray currentBytes_;
    // The comment lines at the head of the file opened last.
    std::string head_;
    std::function<void()> onDiscard_;
};

} // namespace kurvano
