#include "io/OutputFile.h"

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

// The names by which a program reaches its own open descriptors: /dev/stdout,
// /dev/stderr, /dev/fd/N, /proc/self/fd/N.
std::optional<int> OwnDescriptorNamed(const QString& path) {
    if (path == QLatin1String("/dev/stdout"))
        return 1;
    if (path == QLatin1String("/dev/stderr"))
        return 2;
    for (const char* folder : {"/dev/fd/", "/proc/self/fd/"}) {
        const QLatin1String prefix(folder);
        if (!path.startsWith(prefix))
            continue;
        bool number = false;
        const int descriptor = path.mid(prefix.size()).toInt(&number);
        if (number && descriptor >= 0)
            return descriptor;
    }
    return std::nullopt;
}

std::optional<QString> WriteDescriptor(int descriptor, const QByteArray& bytes) {
    QFile file;
    if (!file.open(descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered,
                   QFileDevice::DontCloseHandle))
        return file.errorString();
    return WriteAll(file, bytes);
}

} // namespace

std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty())
        return QStringLiteral("empty file name");
    // Written through the descriptor, as the shell's redirection set it up:
    // when it leads to a regular file (opened for appending, say), that file
    // is neither replaced nor truncated.
    if (const auto descriptor = OwnDescriptorNamed(path))
        return WriteDescriptor(*descriptor, bytes);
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
    return WriteDescriptor(fileno(stdout), bytes);
}

} // namespace kurvano
