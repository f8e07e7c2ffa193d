#include "curve/VertexText.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>

namespace kurvano {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view Blanks = " \t";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number of the vertex form, or an empty string and the value.
std::string ParseCoordinate(std::string_view text, std::int32_t& value) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        return "X and Y take no sign";
    if (text.empty())
        return "X and Y must be whole numbers in the digits 0-9";
    for (char c : text) {
        if (!IsDigit(c))
            return "X and Y must be whole numbers in the digits 0-9";
    }
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range)
        return "a number beyond 32 bits";
    if (ec != std::errc{} || ptr != text.data() + text.size())
        return "X and Y must be whole numbers in the digits 0-9";
    return {};
}

// Length of the well-formed UTF-8 sequence at the start of text, or 0:
// no overlong forms, no surrogates, nothing beyond U+10FFFF.
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto continuation = [&](std::size_t i, unsigned char low = 0x80,
                                  unsigned char high = 0xBF) {
        return i < text.size() && byte(i) >= low && byte(i) <= high;
    };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return continuation(1, low, high) && continuation(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return continuation(1, low, high) && continuation(2) && continuation(3) ? 4 : 0;
    }
    return 0;
}

// Why a line (without its line end) cannot be read as text, or empty.
std::string TextFault(std::string_view line) {
    if (line.size() > MaxVertexLineBytes)
        return "longer than " + std::to_string(MaxVertexLineBytes) + " bytes";
    for (std::size_t i = 0; i < line.size();) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (c == '\r')
            return "a carriage return without a line feed";
        if ((c < 0x20 && c != '\t') || c == 0x7F)
            return "a control character";
        const std::size_t length = Utf8SequenceLength(line.substr(i));
        if (length == 0)
            return "bytes that are not UTF-8";
        i += length;
    }
    return {};
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(Blanks);
    return text.substr(first, last - first + 1);
}

VertexTextReading Refusal(int line, std::string_view why) {
    VertexTextReading reading;
    reading.Line = line;
    reading.Error =
        line > 0 ? "line " + std::to_string(line) + ": " + std::string(why) : std::string(why);
    return reading;
}

std::string VertexWritten(Vertex v) {
    return std::to_string(v.X) + "," + std::to_string(v.Y);
}

} // namespace

ParsedVertex ParseVertex(std::string_view text) {
    ParsedVertex parsed;
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos) {
        parsed.Error = "expected X,Y";
        return parsed;
    }
    parsed.Error = ParseCoordinate(text.substr(0, comma), parsed.Value.X);
    if (parsed.Ok())
        parsed.Error = ParseCoordinate(text.substr(comma + 1), parsed.Value.Y);
    return parsed;
}

VertexRuleCheck CheckFurtherVertex(std::span<const Vertex> accepted, Vertex v) {
    if (accepted.size() >= MaxVertices)
        return {VertexRule::TooMany};
    if (v.X < FieldLeft || v.X > FieldRight || v.Y < FieldTop || v.Y > FieldBottom)
        return {VertexRule::OutsideField};
    for (std::size_t k = 0; k < accepted.size(); ++k) {
        if (std::llabs(std::int64_t{accepted[k].X} - v.X) < MinVertexGap)
            return {VertexRule::TooClose, k};
    }
    return {};
}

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
    if (bytes.size() > MaxVertexTextBytes)
        return Refusal(0, "larger than 64 KiB");
    if (bytes.starts_with(ByteOrderMark))
        bytes.remove_prefix(ByteOrderMark.size());

    VertexTextReading reading;
    std::vector<int> vertexLines;
    int lineNumber = 0;
    while (!bytes.empty()) {
        ++lineNumber;
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (end != std::string_view::npos && line.ends_with('\r'))
            line.remove_suffix(1);

        if (const std::string fault = TextFault(line); !fault.empty())
            return Refusal(lineNumber, fault);
        const std::string_view content = Trimmed(line.substr(0, line.find('#')));
        if (content.empty())
            continue;

        const ParsedVertex parsed = ParseVertex(content);
        if (!parsed.Ok()) {
            std::string why = "'";
            why.append(content).append("': ").append(parsed.Error);
            return Refusal(lineNumber, why);
        }
        const VertexRuleCheck check = CheckFurtherVertex(reading.Vertices, parsed.Value);
        if (check.Rule == VertexRule::TooClose) {
            const std::size_t k = check.Neighbour;
            return Refusal(lineNumber, VertexWritten(parsed.Value) +
                                           " is within 8 pixels in x of " +
                                           VertexWritten(reading.Vertices[k]) + " on line " +
                                           std::to_string(vertexLines[k]));
        }
        if (check.Rule != VertexRule::Kept)
            return Refusal(lineNumber, VertexWritten(parsed.Value) + ": " +
                                           std::string(DescribeRule(check.Rule)));
        reading.Vertices.push_back(parsed.Value);
        vertexLines.push_back(lineNumber);
    }
    if (reading.Vertices.empty())
        return Refusal(0, "no vertex: a vertex set holds 1 ... 10 vertices");
    return reading;
}

std::string WriteVertexText(std::span<const Vertex> vertices) {
    std::string text = "# Kurvano! vertex set: one X,Y a line\n";
    for (const Vertex& v : vertices)
        text += VertexWritten(v) + "\n";
    return text;
}

} // namespace kurvano
