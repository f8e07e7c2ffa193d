#pragma once
// The user's work kept on disk while it is unsaved, so that an end nobody
// chose (a signal, a lost display, a crash, a power cut) loses nothing.
//
// Each running instance keeps one file in the recovery folder,
// recovery-<pid>.kurvano, locked by recovery-<pid>.kurvano.lock while the
// instance runs, so that two instances never take each other's file. After
// each finished change (a drop, a removal, an undo, ...; never a drag step)
// the set is written there as a whole, as a vertex file; once the set is no
// unsaved work any more (saved, opened, undone back) the file goes. A clean
// exit of the user's choosing removes it; any other end leaves it behind for
// the next start, which finds it unlocked and offers to restore it.

#include "editor/EditorListener.h"

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace kurvano {

class VertexSetEditor;

// $XDG_STATE_HOME/kurvano, or ~/.local/state/kurvano when XDG_STATE_HOME is
// unset, empty or not an absolute path.
QString StandardRecoveryFolder();

// A recovery file whose instance is gone, locked for this instance until it
// is dealt with.
struct LeftBehindWork {
    QString Path;
    std::unique_ptr<QLockFile> Lock;
};

// The recovery files in folder that no running instance holds, oldest first.
std::vector<LeftBehindWork> FindLeftBehindWork(const QString& folder);

// The answer to the question whether to restore work left behind.
enum class RestoreAnswer { Restore, Discard, Later };

// Asks whether to restore the set left behind: Restore, Discard, or Later
// (the file stays for the next start).
RestoreAnswer AskToRestore(QWidget& parent);

class RecoveryFile final : public QObject, private EditorListener {
    Q_OBJECT

public:
    // Keeps the editor's unsaved work in folder (made when missing), which
    // the editor must outlive.
    RecoveryFile(const QString& folder, VertexSetEditor& editor);
    ~RecoveryFile() override;
    RecoveryFile(const RecoveryFile&) = delete;
    RecoveryFile& operator=(const RecoveryFile&) = delete;

    // This instance's file (present only while there is unsaved work).
    const QString& Path() const { return path_; }

    // Writes or removes the file now, as the editor's state says, instead of
    // once the events of the change are over.
    void Update();
    // The work is given up or ended on purpose: the file goes, and no later
    // change writes it again.
    void Remove();

    // Deals with the work that ended instances left behind, one question
    // each: a set restored becomes one undo step of the editor ("Restore
    // vertices"); a discarded one goes; a file that cannot be read is set
    // aside (renamed to end in .unreadable) with a message; Later keeps it.
    void OfferLeftBehindWork(QWidget& parent,
                             const std::function<RestoreAnswer(QWidget&)>& ask = AskToRestore);

private:
    void VertexSetChanged(SetChange change, ChangeKind kind) override;
    void HistoryChanged() override;
    void WorkSettled() override;
    void Schedule();

    VertexSetEditor& editor_;
    QString folder_;
    QString path_;
    std::unique_ptr<QLockFile> lock_;
    QTimer pending_;
    bool removed_ = false;
    bool failureTold_ = false;
};

} // namespace kurvano
