/*
 * Turns text into vertices and vertices back into text, refusing bad input with a message instead
 * of repairing it. ReadVertexText takes the bytes line by line: each line is checked as text,
 * stripped of comment and blanks, split into two numbers, then tested against the vertices
 * accepted so far. The first failure ends the reading, so a caller gets the whole set or one
 * reason. ParseVertex is the stricter route for a single "X,Y"; both routes meet in VertexOf, so
 * number rules are the same. WriteVertexText produces the form that the reader takes back.
 */
#include "curve/VertexText.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>

namespace kurvano {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view Blanks = " \t";
constexpr const char* ExpectedTwoNumbers = "expected two whole numbers such as 50,100";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number of the vertex form.
Result<std::int32_t> ParseCoordinate(std::string_view text) {
    // Signs are caught first to get their own message; std::from_chars would otherwise accept a
    // leading minus.
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        return Fail("X and Y take no sign");
    if (text.empty())
        return Fail("X and Y must be whole numbers in the digits 0-9");
    for (char c : text) {
        if (!IsDigit(c))
            return Fail("X and Y must be whole numbers in the digits 0-9");
    }
    std::int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // With nothing but digits left, overflow is the failure that remains: 2147483647 passes,
    // 2147483648 ends here.
    if (ec == std::errc::result_out_of_range)
        return Fail("a number beyond 32 bits");
    if (ec != std::errc{} || ptr != text.data() + text.size())
        return Fail("X and Y must be whole numbers in the digits 0-9");
    return value;
}

// Length of the well-formed UTF-8 sequence at the start of text, or 0:
// no overlong forms, no surrogates, nothing beyond U+10FFFF.
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // The index test comes before the byte is read, so a sequence cut off by the end of the line
    // counts as malformed and is not read past.
    const auto continuation = [&](std::size_t i, unsigned char low = 0x80,
                                  unsigned char high = 0xBF) {
        return i < text.size() && byte(i) >= low && byte(i) <= high;
    };
    // Needs a non-empty text; CheckText calls this just while i is inside the line.
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    // C0 and C1 are left out because they could only begin overlong forms of characters below
    // 0x80.
    if (lead >= 0xC2 && lead <= 0xDF)
        return continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // The second byte carries the special limits: E0 9F BF would be an overlong U+07FF, and ED
        // A0 80 would be the surrogate U+D800.
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return continuation(1, low, high) && continuation(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // F0 8F BF BF would be an overlong U+FFFF, while F4 8F BF BF is U+10FFFF, the last code
        // point allowed.
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return continuation(1, low, high) && continuation(2) && continuation(3) ? 4 : 0;
    }
    return 0;
}

// Whether a line (without its line end) can be read as text.
Status CheckText(std::string_view line) {
    if (line.size() > MaxVertexLineBytes)
        return Fail("longer than " + std::to_string(MaxVertexLineBytes) + " bytes");
    for (std::size_t i = 0; i < line.size();) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        // Must precede the control character test, which would also match '\r' and give the vaguer
        // message.
        if (c == '\r')
            return Fail("a carriage return without a line feed");
        if ((c < 0x20 && c != '\t') || c == 0x7F)
            return Fail("a control character");
        const std::size_t length = Utf8SequenceLength(line.substr(i));
        if (length == 0)
            return Fail("bytes that are not UTF-8");
        i += length;
    }
    return {};
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    // Cannot be npos, since a non-blank was found above. For "  5 " first and last are both 2,
    // giving length 1.
    const std::size_t last = text.find_last_not_of(Blanks);
    return text.substr(first, last - first + 1);
}

// A refusal of line `line`, or of the text as a whole for line 0.
Failure Refusal(int line, std::string_view why) {
    return Fail(line > 0 ? "line " + std::to_string(line) + ": " + std::string(why)
                         : std::string(why));
}

// The two numbers as a vertex, or why not.
Result<Vertex> VertexOf(std::string_view x, std::string_view y) {
    const Result<std::int32_t> parsedX = ParseCoordinate(x);
    if (!parsedX.Ok())
        return Fail(parsedX.Error());
    const Result<std::int32_t> parsedY = ParseCoordinate(y);
    if (!parsedY.Ok())
        return Fail(parsedY.Error());
    return Vertex{parsedX.Value(), parsedY.Value()};
}

// The two numbers of a vertex line as people write them: "50,100", "50, 100",
// "50;100", "50 100", "50<tab>100" (a row of a spreadsheet), each optionally
// in parentheses: "(50, 100)". The line comes without its comment and its
// surrounding blanks. Anything else, such as one number, three or an unclosed
// parenthesis, is not of the form; a wrong number is told as such.
Result<Vertex> ParseVertexLine(std::string_view line) {
    // Also refuses a lone "(" or ")", so the substr below has at least two characters to work
    // with.
    if (line.starts_with('(') != line.ends_with(')'))
        return Fail(ExpectedTwoNumbers);
    if (line.starts_with('('))
        line = Trimmed(line.substr(1, line.size() - 2));
    // Parentheses left after one pair is removed are nested or misplaced, as in "((50,100))".
    if (line.find_first_of("()") != std::string_view::npos)
        return Fail(ExpectedTwoNumbers);

    std::string_view x;
    std::string_view y;
    // A comma or semicolon takes precedence over blanks, so "50 , 100" splits at the comma and the
    // blanks are trimmed away.
    if (const std::size_t mark = line.find_first_of(",;"); mark != std::string_view::npos) {
        x = Trimmed(line.substr(0, mark));
        y = Trimmed(line.substr(mark + 1));
        if (y.find_first_of(",;") != std::string_view::npos)
            return Fail(ExpectedTwoNumbers);
    } else {
        const std::size_t gap = line.find_first_of(Blanks);
        if (gap == std::string_view::npos)
            return Fail(ExpectedTwoNumbers);
        // Not empty, because the line arrives trimmed and so cannot begin with a blank.
        x = line.substr(0, gap);
        y = Trimmed(line.substr(gap));
    }
    // Catches a missing number, as in ",100", and a third one: "1 2 3" splits into "1" and "2 3",
    // whose inner blank is refused.
    if (x.empty() || y.empty() || x.find_first_of(Blanks) != std::string_view::npos ||
        y.find_first_of(Blanks) != std::string_view::npos)
        return Fail(ExpectedTwoNumbers);
    return VertexOf(x, y);
}

std::string VertexWritten(Vertex v) {
    return std::to_string(v.X) + "," + std::to_string(v.Y);
}

} // namespace

// Nothing is trimmed here, so "50, 100" fails in ParseCoordinate on the blank before 100.
Result<Vertex> ParseVertex(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos)
        return Fail("expected X,Y");
    return VertexOf(text.substr(0, comma), text.substr(comma + 1));
}

// The rules are tested in a fixed order and the first one broken is reported, so a vertex outside
// the field is never reported as too close.
VertexRuleCheck CheckFurtherVertex(std::span<const Vertex> accepted, Vertex v) {
    if (accepted.size() >= MaxVertices)
        return {VertexRule::TooMany};
    if (v.X < FieldLeft || v.X > FieldRight || v.Y < FieldTop || v.Y > FieldBottom)
        return {VertexRule::OutsideField};
    for (std::size_t k = 0; k < accepted.size(); ++k) {
        // Widened to 64 bits so the subtraction cannot overflow. Y plays no part: beside x = 50,
        // 58 is refused (gap 8) and 59 is kept (gap 9).
        if (std::llabs(std::int64_t{accepted[k].X} - v.X) < MinVertexGap)
            return {VertexRule::TooClose, k};
    }
    return {};
}

// The numbers in these texts are literals; changing MinVertexGap or the field limits does not
// change them.
std::string_view DescribeRule(VertexRule rule) {
    switch (rule) {
    case VertexRule::Kept:
        return "a valid vertex";
    case VertexRule::TooMany:
        return "more than 10 vertices";
    case VertexRule::OutsideField:
        return "outside the field 10 ... 400 x 10 ... 280";
    case VertexRule::TooClose:
        return "within 8 pixels in x of another vertex";
    }
    return "an unknown rule";
}

VertexTextReading ReadVertexText(std::string_view bytes) {
    // Measured before the byte order mark is removed, so the mark counts towards the limit.
    if (bytes.size() > MaxVertexTextBytes)
        return Refusal(0, "larger than 64 KiB");
    if (bytes.starts_with(ByteOrderMark))
        bytes.remove_prefix(ByteOrderMark.size());

    std::vector<Vertex> vertices;
    // Runs parallel to vertices: entry k is the line that vertex k came from. Both must grow
    // together, as the TooClose message looks up both by Neighbour.
    std::vector<int> vertexLines;
    int lineNumber = 0;
    while (!bytes.empty()) {
        ++lineNumber;
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        // Consumes the line with its LF; without one, the rest of the text is the last line. A
        // final LF leaves nothing over and adds no extra line.
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        // The '\r' is dropped only when an LF followed it; one at the very end of the text stays
        // and is refused by CheckText.
        if (end != std::string_view::npos && line.ends_with('\r'))
            line.remove_suffix(1);

        // Runs before the comment is cut off, so comments must be valid text too, and the content
        // quoted in a message below is known to be UTF-8.
        if (const Status text = CheckText(line); !text.Ok())
            return Refusal(lineNumber, text.Error());
        const std::string_view content = Trimmed(line.substr(0, line.find('#')));
        if (content.empty())
            continue;

        const Result<Vertex> parsed = ParseVertexLine(content);
        if (!parsed.Ok()) {
            std::string why = "'";
            why.append(content).append("': ").append(parsed.Error());
            return Refusal(lineNumber, why);
        }
        const Vertex v = parsed.Value();
        const VertexRuleCheck check = CheckFurtherVertex(vertices, v);
        if (check.Rule == VertexRule::TooClose) {
            const std::size_t k = check.Neighbour;
            return Refusal(lineNumber, VertexWritten(v) + " is within 8 pixels in x of " +
                                           VertexWritten(vertices[k]) + " on line " +
                                           std::to_string(vertexLines[k]));
        }
        if (check.Rule != VertexRule::Kept)
            return Refusal(lineNumber,
                           VertexWritten(v) + ": " + std::string(DescribeRule(check.Rule)));
        vertices.push_back(v);
        vertexLines.push_back(lineNumber);
    }
    // Reached by an empty text and by one holding just comments and blank lines.
    if (vertices.empty())
        return Refusal(0, "no vertex: a vertex set holds 1 ... 10 vertices");
    return vertices;
}

// The vertices are written unchecked. An empty span yields the comment line alone, which
// ReadVertexText refuses for having no vertex.
std::string WriteVertexText(std::span<const Vertex> vertices) {
    std::string text = "# Kurvano! vertex set: one X,Y a line\n";
    for (const Vertex& v : vertices)
        text += VertexWritten(v) + "\n";
    return text;
}

} // namespace kurvano
