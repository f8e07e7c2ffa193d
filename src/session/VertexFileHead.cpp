/*
 * Carries a file's leading comments over a save: LeadingComments cuts them from the text read, and
 * VertexTextWithHead puts them above newly written vertices.
 */
#include "session/VertexFileHead.h"

#include "curve/VertexText.h"

namespace kurvano {

namespace {

std::string_view TrimmedStart(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view{} : line.substr(first);
}

} // namespace

std::string LeadingComments(std::string_view text) {
    std::string head;
    std::size_t kept = 0; // the head up to its last comment line
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Indentation is skipped only for the test; the line is kept with it.
        const std::string_view content = TrimmedStart(line);
        if (!content.empty() && content.front() != '#')
            break;
        head.append(line).push_back('\n');
        // Blank lines count only once a comment follows: "# a", a blank line, then "30,189" leaves
        // just "# a" and its LF after the resize.
        if (!content.empty())
            kept = head.size();
    }
    head.resize(kept);
    return head;
}

std::string VertexTextWithHead(const std::string& head, std::span<const Vertex> vertices) {
    std::string text = WriteVertexText(vertices);
    if (head.empty())
        return text;
    // The standard text starts with one comment line naming the form.
    const std::size_t firstLineEnd = text.find('\n');
    // The head is joined as it stands, so it must end in LF, as LeadingComments leaves it, or the
    // first vertex would run into the last comment.
    return head + text.substr(firstLineEnd == std::string::npos ? text.size() : firstLineEnd + 1);
}

} // namespace kurvano
