#pragma once
// Which file of the page's folder a request names. Only plain names are
// served: letters, digits, '.', '_' and '-' in segments joined by '/', no
// segment empty or starting with a dot (so no "..", no hidden files), no
// percent-escapes, no query of its own; "/" is the page itself. Everything
// else names no file. The server then checks that the file found is a
// regular file inside the folder (no link out of it); this part only reads
// the name, so that it can be tested on its own.

#include "base/Result.h"

#include <string>
#include <string_view>

namespace kurvano {

inline constexpr std::size_t MaxWebPathBytes = 128;

struct WebFile {
    std::string RelativePath; // inside the folder, e.g. "index.html"
    std::string_view MimeType;
};

// The file of a request's path (as sent, still percent-encoded), or why
// none is served.
Result<WebFile> MapWebPath(std::string_view path);

} // namespace kurvano
