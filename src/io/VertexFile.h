#pragma once
// Vertex files on disk: the vertex text form read from and written to a file.
// Shared by the main window and kurvano-render.

#include "curve/PlotState.h"
#include "curve/VertexText.h"

#include <QString>
#include <span>

namespace kurvano {

// Reads and checks the vertex file at path; a file that cannot be opened or
// read is refused like a bad one, with the system's reason, and anything but
// a regular file (a folder, a pipe, a device) before it is read at all.
VertexTextReading ReadVertexFile(const QString& path);

// Writes the vertex text of the vertices to path as a whole (WriteWholeFile):
// an existing file is replaced only once the new text is completely on disk,
// and stays as it was when writing fails, with the reason.
Status WriteVertexFile(const QString& path, std::span<const Vertex> vertices);

} // namespace kurvano
