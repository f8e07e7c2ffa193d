#pragma once
// Vertex files in the main window: Ctrl+S saves the vertex set (asking for a
// file the first time, to the same file afterwards), Ctrl+Shift+S asks for a
// file anew, Ctrl+O opens one, and a vertex file dropped on the window opens
// it. Opening makes the file's vertices the vertex set as one undo step; the
// file opened or saved last is the one Ctrl+S writes. A file that cannot be
// read or breaks a rule of the vertex set changes nothing: a message box
// names the file, the line and the rule. A failed save says why and leaves
// the file on disk as it was.

#include <QObject>
#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace kurvano {

class TForm1;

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

class VertexFileActions : public QObject {
    Q_OBJECT

public:
    // Adds the keys to the window and takes the drops on it.
    explicit VertexFileActions(TForm1& window,
                               VertexFileDialogs dialogs = StandardVertexFileDialogs());

    void Save();
    void SaveAs();
    void Open();
    // Opens the file at path as an undo step; false (with the message shown)
    // when it is refused.
    bool OpenFile(const QString& path);
    // A vertex file named on the command line: its vertices become those of
    // the start-up picture. When it is refused, the start-up picture stays
    // as it is and the message shows once the window is up. Call before the
    // window is shown.
    bool StartWith(const QString& path);

    void SetDialogs(VertexFileDialogs dialogs) { dialogs_ = std::move(dialogs); }

    // The file that Ctrl+S writes; empty before the first save or open.
    const QString& CurrentFile() const { return currentFile_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool SaveTo(const QString& path);
    static void ShowRefusal(const QString& path, const std::string& reason);

    TForm1& window_;
    VertexFileDialogs dialogs_;
    QString currentFile_;
};

} // namespace kurvano
