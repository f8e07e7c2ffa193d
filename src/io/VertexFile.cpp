#include "io/VertexFile.h"

#include "io/FileName.h"
#include "io/OutputFile.h"

#include <QByteArray>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kurvano {

namespace {

Failure FileRefusal(const QString& reason) {
    return FailWith(reason);
}

} // namespace

VertexTextReading ReadVertexFile(const QString& path) {
    // Opened by the name's own bytes, which QFile would take for UTF-8.
    const QByteArray name = FileNameBytes(path);
    struct stat info {};
    if (::stat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode))
        return FileRefusal(QStringLiteral("a folder, not a vertex file"));
    const int descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return Fail(std::strerror(errno));
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return FileRefusal(file.errorString());
    }
    // One byte beyond the limit is enough to tell that a file is too large.
    const QByteArray bytes = file.read(static_cast<qint64>(MaxVertexTextBytes) + 1);
    if (file.error() != QFileDevice::NoError)
        return FileRefusal(file.errorString());
    return ReadVertexText(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

Status WriteVertexFile(const QString& path, std::span<const Vertex> vertices) {
    return WriteWholeFile(path, QByteArray::fromStdString(WriteVertexText(vertices)));
}

} // namespace kurvano
