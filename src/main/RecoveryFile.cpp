#include "main/RecoveryFile.h"

#include "editor/VertexSetEditor.h"
#include "io/OutputFile.h"
#include "io/RefusalReason.h"
#include "io/VertexFile.h"
#include "session/VertexFileHead.h"
#include "widgets/Application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <cstdio>

namespace kurvano {

namespace {

const QString Prefix = QStringLiteral("recovery-");
const QString Suffix = QStringLiteral(".kurvano");
const QString LockSuffix = QStringLiteral(".lock");

// A lock that only a gone owner gives up: its age alone makes it no stale one.
std::unique_ptr<QLockFile> TryLock(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path + LockSuffix);
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

// A free name beside path for a file set aside: path.unreadable, then
// path.unreadable-2 and so on.
QString SetAsideName(const QString& path) {
    const QString base = path + QStringLiteral(".unreadable");
    QString name = base;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = base + QStringLiteral("-%1").arg(n);
    return name;
}

} // namespace

QString StandardRecoveryFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(state + QStringLiteral("/kurvano"));
}

std::vector<LeftBehindWork> FindLeftBehindWork(const QString& folder) {
    const QDir dir(folder);
    const QFileInfoList files =
        dir.entryInfoList({Prefix + QLatin1Char('*') + Suffix}, QDir::Files, QDir::Time);
    // A lock whose instance was killed while it had no unsaved work stays
    // behind alone: taken and given up again, it goes.
    for (const QFileInfo& lock :
         dir.entryInfoList({Prefix + QLatin1Char('*') + Suffix + LockSuffix}, QDir::Files)) {
        QString work = lock.filePath();
        work.chop(LockSuffix.size());
        if (!QFileInfo::exists(work))
            TryLock(work).reset();
    }
    std::vector<LeftBehindWork> found;
    // QDir::Time puts the newest first.
    for (auto file = files.crbegin(); file != files.crend(); ++file) {
        const QString path = file->filePath();
        if (std::unique_ptr<QLockFile> lock = TryLock(path))
            found.push_back({path, std::move(lock)});
    }
    return found;
}

RestoreAnswer AskToRestore(QWidget& parent) {
    QMessageBox box(QMessageBox::Question, Application::Title(),
                    RecoveryFile::tr("Restore the vertex set you were editing?"),
                    QMessageBox::NoButton, &parent);
    box.setInformativeText(RecoveryFile::tr("The program ended before the vertices were saved."));
    QPushButton* restore = box.addButton(RecoveryFile::tr("&Restore"), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(RecoveryFile::tr("&Discard"), QMessageBox::DestructiveRole);
    QPushButton* later = box.addButton(RecoveryFile::tr("&Later"), QMessageBox::RejectRole);
    box.setDefaultButton(restore);
    box.setEscapeButton(later);
    box.exec();
    if (box.clickedButton() == restore)
        return RestoreAnswer::Restore;
    if (box.clickedButton() == discard)
        return RestoreAnswer::Discard;
    return RestoreAnswer::Later;
}

// The instance's own name takes its process id; a name that another live
// instance holds (one of the same id on another machine sharing the home
// folder, say) gives way to the next free one.
RecoveryFile::RecoveryFile(const QString& folder, VertexSetEditor& editor)
    : editor_(editor), folder_(folder) {
    QDir().mkpath(folder_);
    const QString base =
        QDir(folder_).filePath(Prefix + QString::number(QCoreApplication::applicationPid()));
    for (int n = 1; n <= 100 && !lock_; ++n) {
        const QString candidate =
            n == 1 ? base + Suffix : base + QStringLiteral("-%1").arg(n) + Suffix;
        if (QFileInfo::exists(candidate))
            continue; // left behind by an instance of the same id: the next start offers it
        lock_ = TryLock(candidate);
        if (lock_)
            path_ = candidate;
    }
    pending_.setSingleShot(true);
    pending_.setInterval(0);
    connect(&pending_, &QTimer::timeout, this, &RecoveryFile::Update);
    editor_.AddListener(*this);
}

// Any end but a clean one keeps the file: only the lock goes with the
// instance.
RecoveryFile::~RecoveryFile() {
    editor_.RemoveListener(*this);
}

void RecoveryFile::Update() {
    pending_.stop();
    if (removed_ || path_.isEmpty() || editor_.Dragging())
        return;
    if (!editor_.HasUnsavedWork()) {
        QFile::remove(path_);
        return;
    }
    const VertexList vertices = editor_.Vertices();
    const std::string text = VertexTextWithHead(
        "# Kurvano! unsaved vertex set, kept in case the program ends\n", vertices);
    if (const Status written = WriteWholeFile(path_, QByteArray::fromStdString(text));
        !written.Ok() && !failureTold_) {
        // Said once, where it cannot stand in the user's way.
        failureTold_ = true;
        std::fprintf(
            stderr, "kurvano: %s\n",
            qUtf8Printable(
                RecoveryFile::tr("the unsaved vertices cannot be kept in %1: %2")
                    .arg(QDir::toNativeSeparators(path_), RefusalReason(written.Error()))));
    }
}

void RecoveryFile::Remove() {
    removed_ = true;
    pending_.stop();
    if (!path_.isEmpty())
        QFile::remove(path_);
}

void RecoveryFile::OfferLeftBehindWork(QWidget& parent,
                                       const std::function<RestoreAnswer(QWidget&)>& ask) {
    for (LeftBehindWork& work : FindLeftBehindWork(folder_)) {
        if (work.Path == path_)
            continue;
        const VertexTextReading reading = ReadVertexFile(work.Path);
        if (!reading.Ok()) {
            const QString aside = SetAsideName(work.Path);
            const QString where = QFile::rename(work.Path, aside)
                                      ? RecoveryFile::tr("The file was set aside as %1.")
                                            .arg(QDir::toNativeSeparators(aside))
                                      : RecoveryFile::tr("The file stays where it is.");
            Application::ShowErrorMessage(
                RecoveryFile::tr(
                    "The vertices kept from an earlier run could not be read from %1:\n%2")
                    .arg(QDir::toNativeSeparators(work.Path), RefusalReason(reading.Error())) +
                QLatin1Char('\n') + where);
            continue;
        }
        switch (ask(parent)) {
        case RestoreAnswer::Restore:
            editor_.Replace(ChangeKind::RestoreVertices, reading.Value());
            Update(); // kept as this instance's work before the old file goes
            QFile::remove(work.Path);
            break;
        case RestoreAnswer::Discard:
            QFile::remove(work.Path);
            break;
        case RestoreAnswer::Later:
            break;
        }
    }
}

void RecoveryFile::VertexSetChanged(SetChange /*change*/, ChangeKind /*kind*/) {}

void RecoveryFile::HistoryChanged() {
    Schedule();
}

void RecoveryFile::WorkSettled() {
    Schedule();
}

// Once the events of the change are over, so that a burst of changes (a
// removal during a drag, say) writes once.
void RecoveryFile::Schedule() {
    if (!removed_)
        pending_.start();
}

} // namespace kurvano
