#pragma once
// Reading a file the user named: opened by the bytes of its name (see
// FileName.h), so that every existing file can be read, whatever its name.

#include "base/Result.h"

#include <QByteArray>
#include <QString>

namespace kurvano {

// The file's first maxBytes bytes (all of it when it is shorter). Only a
// regular file is read: a folder, a pipe, a device or a socket is refused at
// once, before anything is read from it, as "a pipe, not a vertex file" and
// so on (the files a user names to be read are vertex files), since a pipe or
// a terminal could keep the read waiting and a device such as /dev/zero never
// ends. Fails with the system's reason when the file cannot be opened or read.
Result<QByteArray> ReadFileStart(const QString& path, qint64 maxBytes);

} // namespace kurvano
