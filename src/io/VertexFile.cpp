#include "io/VertexFile.h"

#include "io/OutputFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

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
    if (const auto failure = WriteWholeFile(path, QByteArray::fromStdString(text)))
        return failure->toStdString();
    return {};
}

} // namespace kurvano
