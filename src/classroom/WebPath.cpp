/*
 * Checks a request's path purely as text and pairs it with a MIME type. MapWebPath bounds the
 * length, then tests the path segment by segment, and last looks up its ending in MimeTypes. The
 * first step that refuses the path gives the reason returned.
 */
#include "classroom/WebPath.h"

#include <array>
#include <utility>

namespace kurvano {

namespace {

// The kinds of files the page is made of, and nothing else: a file of any
// other kind in the folder is not served.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> MimeTypes{{
    {".html", "text/html; charset=utf-8"},
    {".mjs", "text/javascript; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".wasm", "application/wasm"},
    {".json", "application/json"},
    {".png", "image/png"},
    {".jpg", "image/jpeg"},
    {".svg", "image/svg+xml"},
}};

bool PlainCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

} // namespace

Result<WebFile> MapWebPath(std::string_view path) {
    if (path.empty() || path.front() != '/')
        return Fail("the path does not start with /");
    if (path.size() > MaxWebPathBytes)
        return Fail("the path is too long");
    std::string relative = path == "/" ? std::string("index.html") : std::string(path.substr(1));
    std::size_t start = 0;
    // The <= lets a trailing '/' be noticed: "/js/" leaves "js/", and after "js" start is 3, equal
    // to the size, so one more round finds the empty segment and refuses it.
    while (start <= relative.size()) {
        std::size_t end = relative.find('/', start);
        if (end == std::string::npos)
            end = relative.size();
        const std::string_view segment(relative.data() + start, end - start);
        if (segment.empty())
            return Fail("the path has an empty segment");
        if (segment.front() == '.')
            return Fail("the path has a segment that starts with a dot");
        for (const char c : segment) {
            if (!PlainCharacter(c))
                return Fail("the path holds a character other than letters, digits, '.', '_' "
                            "and '-'");
        }
        start = end + 1;
    }
    for (const auto& [extension, type] : MimeTypes) {
        // Case counts here, so "a.PNG" matches no kind. The type returned views a string literal
        // and stays valid after the call.
        if (relative.size() > extension.size() && relative.ends_with(extension))
            return WebFile{std::move(relative), type};
    }
    return Fail("no file of the page has that kind");
}

} // namespace kurvano
