#pragma once
// Reading a file the user named: opened by the bytes of its name (see
// FileName.h), so that every existing file can be read, whatever its name.

#include "base/Result.h"

#include <QByteArray>
#include <QString>

namespace kurvano {

// The file's first maxBytes bytes (all of it when it is shorter). Fails with
// the system's reason (for a folder: "Is a directory").
Result<QByteArray> ReadFileStart(const QString& path, qint64 maxBytes);

} // namespace kurvano
