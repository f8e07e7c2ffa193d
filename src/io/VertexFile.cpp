#include "io/VertexFile.h"

#include "io/InputFile.h"
#include "io/OutputFile.h"

#include <QByteArray>

namespace kurvano {

VertexTextReading ReadVertexFile(const QString& path) {
    // One byte beyond the limit is enough to tell that a file is too large.
    const Result<QByteArray> bytes =
        ReadFileStart(path, static_cast<qint64>(MaxVertexTextBytes) + 1);
    if (!bytes.Ok())
        return Fail(bytes.Error());
    return ReadVertexText(std::string_view(bytes.Value().constData(),
                                           static_cast<std::size_t>(bytes.Value().size())));
}

Status WriteVertexFile(const QString& path, std::span<const Vertex> vertices) {
    return WriteWholeFile(path, QByteArray::fromStdString(WriteVertexText(vertices)));
}

} // namespace kurvano
