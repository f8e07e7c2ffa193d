/*
 * Puts a filter in front of Qt's message handling that swallows one warning, matched by type and
 * opening words, and forwards the rest to the handler it replaced.
 */
#include "system/RuntimeDirNotice.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>

namespace kurvano {

namespace {

QtMessageHandler PreviousHandler = nullptr;

void FilterRuntimeDirNotice(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    if (type == QtWarningMsg &&
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (PreviousHandler) {
        PreviousHandler(type, context, message);
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

void IgnoreRuntimeDirNotice() {
    // The static initializer runs once, so a second call cannot store the filter as its own
    // predecessor and make it call itself without end.
    static const bool installed = [] {
        PreviousHandler = qInstallMessageHandler(FilterRuntimeDirNotice);
        return true;
    }();
    (void)installed;
}

} // namespace kurvano
