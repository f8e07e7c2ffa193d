// The runtime-folder note is dropped; every other message goes on to the
// handler that was there before.
#include "system/RuntimeDirNotice.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace kurvano {
namespace {

// At namespace scope because a Qt message handler is a plain function pointer and cannot capture a
// local list.
QStringList Received;

void Record(QtMsgType, const QMessageLogContext&, const QString& message) {
    Received << message;
}

TEST(RuntimeDirNotice, DropsOnlyTheRuntimeFolderNote) {
    // Record goes in first so that it is the handler IgnoreRuntimeDirNotice finds and passes
    // messages on to.
    const QtMessageHandler before = qInstallMessageHandler(Record);
    IgnoreRuntimeDirNotice();
    qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'");
    qWarning("QStandardPaths: wrong permissions on runtime directory /tmp/x");
    qWarning("something else");
    // Begins like the dropped note but is sent as information, not as a warning, and must still
    // arrive.
    qInfo("QStandardPaths: XDG_RUNTIME_DIR not set, but only as information");
    EXPECT_EQ(Received,
              (QStringList{"QStandardPaths: wrong permissions on runtime directory /tmp/x",
                           "something else",
                           "QStandardPaths: XDG_RUNTIME_DIR not set, but only as "
                           "information"}));
    // Puts back the handler from before both installs, so neither Record nor the filter stays
    // active.
    qInstallMessageHandler(before);
}

} // namespace
} // namespace kurvano
