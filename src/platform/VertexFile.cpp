#include "platform/VertexFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kurvano {

namespace {

VertexTextReading FileRefusal(const QString& reason) {
    VertexTextReading reading;
    reading.Error = reason.toStdString();
    return reading;
}

} // namespace

VertexTextReading ReadVertexFile(const QString& path) {
    if (QFileInfo(path).isDir())
        return FileRefusal(QStringLiteral("a folder, not a vertex file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileRefusal(file.errorString());
    // One byte beyond the limit is enough to tell that a file is too large.
    const QByteArray bytes = file.read(static_cast<qint64>(MaxVertexTextBytes) + 1);
    if (file.error() != QFileDevice::NoError)
        return FileRefusal(file.errorString());
    return ReadVertexText(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

std::string WriteVertexFile(const QString& path, std::span<const Vertex> vertices) {
    const std::string text = WriteVertexText(vertices);
    QSaveFile file(path);
    // Unbuffered, so that a write cut short (a full disk, a size limit) is
    // seen here: through Qt's buffer a short write goes unnoticed and commit()
    // would rename the cut-off file into place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString().toStdString();
    const qint64 size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size) {
        const std::string reason = file.errorString().toStdString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString().toStdString();
    return {};
}

} // namespace kurvano
