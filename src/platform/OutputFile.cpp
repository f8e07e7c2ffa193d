#include "platform/OutputFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

namespace kurvano {

namespace {

// The file is open unbuffered: a write that stops short (a full disk takes
// what fits) is tried again for the rest, which then reports why it failed.
// QSaveFile alone would commit the short file.
std::optional<QString> WriteAll(QFileDevice& file, const QByteArray& bytes) {
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0)
            return file.errorString();
        written += count;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty())
        return QStringLiteral("empty file name");
    const QFileInfo target(path);
    if (target.isDir())
        return QStringLiteral("is a folder");
    if (target.exists() && !target.isFile()) {
        // Renaming a temporary file over a device or a pipe would replace it
        // with a regular file (root may do that in /dev), so it is written in
        // place.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return file.errorString();
        return WriteAll(file, bytes);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (const auto failure = WriteAll(file, bytes)) {
        file.cancelWriting();
        return failure;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> WriteStandardOutput(const QByteArray& bytes) {
    // Whatever went through stdio before comes first.
    if (std::fflush(stdout) != 0)
        return QStringLiteral("cannot flush standard output");
    QFile out;
    if (!out.open(fileno(stdout), QIODevice::WriteOnly | QIODevice::Unbuffered,
                  QFileDevice::DontCloseHandle))
        return out.errorString();
    return WriteAll(out, bytes);
}

} // namespace kurvano
