/*
 * Checks the reader against two tables, texts it must accept and texts it must refuse, then ties
 * the writer, the single-vertex parser and the spacing rule to the same limits. An accepted row
 * gives the vertices in file order; a refused row gives the whole message and the number of the
 * line at fault. What the writer produces goes back through the reader, so a change to the format
 * of one has to suit the other. The tests share no state and can run in any order; a row's name is
 * printed when it fails.
 */
#include "curve/VertexText.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kurvano {
namespace {

// Comment lines of 64 bytes each (the last one shorter), size bytes in all.
std::string CommentLines(std::size_t size) {
    std::string text;
    while (text.size() < size) {
        // The last line takes whatever is left, so the total is exact to the byte: a size of 130
        // gives lines of 64, 64 and 2 bytes. The size rows of the tables depend on that.
        const std::size_t line = std::min<std::size_t>(64, size - text.size());
        // One leftover byte has room for the line feed alone. Without this case line - 2 would
        // wrap round, since std::size_t is unsigned, and ask for a huge string.
        text += line == 1 ? std::string("\n") : "#" + std::string(line - 2, '-') + "\n";
    }
    return text;
}

// One text the reader must accept. The vertices stand in the order of their lines, which need not
// be the order of x.
struct GoodText {
    const char* name;
    std::string text;
    std::vector<Vertex> vertices;
};

// The rows at a limit pair with rows in the refused table: abscissae 9 apart pass here and 8 apart
// fail there, ten vertices pass and eleven fail. Move a limit and both tables need the change.
TEST(ReadVertexText, AcceptsEveryFormOfAValidSet) {
    // The two size rows fill their limit exactly. "100,50" is 6 bytes, so MaxVertexLineBytes - 6
    // blanks make the longest line, its line feed not counted; "100,50\n" is 7 bytes, so
    // MaxVertexTextBytes - 7 bytes of comments make the largest text. The byte order mark is a
    // literal of its own because a hex escape takes in every hex digit after it, here the 10 of
    // the first number.
    const std::vector<GoodText> cases = {
        {"one vertex", "100,50\n", {{100, 50}}},
        {"file order kept", "300,50\n100,60\n200,70\n", {{300, 50}, {100, 60}, {200, 70}}},
        {"missing last newline", "100,50\n200,60", {{100, 50}, {200, 60}}},
        {"CRLF line ends", "100,50\r\n200,60\r\n", {{100, 50}, {200, 60}}},
        {"CRLF, no last line end", "100,50\r\n200,60", {{100, 50}, {200, 60}}},
        {"comments and blank lines",
         "# a parabola\n\n  \t\n100,50   # left\n\t200,60\t\n#300,70\n",
         {{100, 50}, {200, 60}}},
        {"comment with UTF-8 text",
         "# Wykres \xC5\xBC\xC3\xB3\xC5\x82w \xE2\x82\xAC \xF0\x9F\x98\x80\n10,10\n",
         {{10, 10}}},
        {"byte order mark",
         "\xEF\xBB\xBF"
         "10,10\n",
         {{10, 10}}},
        {"leading zeros", "0010,0280\n", {{10, 280}}},
        {"corners of the field", "10,10\n400,280\n", {{10, 10}, {400, 280}}},
        {"abscissae exactly 9 apart", "100,50\n109,50\n91,50\n", {{100, 50}, {109, 50}, {91, 50}}},
        {"ten vertices",
         "10,10\n19,280\n28,10\n37,280\n46,10\n55,280\n64,10\n73,280\n82,10\n91,280\n",
         {{10, 10},
          {19, 280},
          {28, 10},
          {37, 280},
          {46, 10},
          {55, 280},
          {64, 10},
          {73, 280},
          {82, 10},
          {91, 280}}},
        // The ways people write a pair of numbers, one a line.
        {"comma and a space", "50, 100\n", {{50, 100}}},
        {"blanks around the comma", "50 ,100\n60\t,\t200\n", {{50, 100}, {60, 200}}},
        {"semicolon", "50;100\n", {{50, 100}}},
        {"semicolon and blanks", "50 ; 100\n", {{50, 100}}},
        {"one space", "50 100\n", {{50, 100}}},
        {"several spaces", "50     100\n", {{50, 100}}},
        {"a tab, as from a spreadsheet", "50\t100\r\n60\t200\r\n", {{50, 100}, {60, 200}}},
        {"tabs and spaces", "50 \t 100\n", {{50, 100}}},
        {"parentheses", "(50,100)\n", {{50, 100}}},
        {"parentheses, comma and a space", "(50, 100)\n", {{50, 100}}},
        {"blanks inside the parentheses", "( 50 ; 100 )\n", {{50, 100}}},
        {"parentheses around blanks", "(50 100)\n", {{50, 100}}},
        {"blanks around the parentheses", "  (50,100)\t# a comment\n", {{50, 100}}},
        {"every form in one text",
         "50,100\n60, 110\n70;120\n80 130\n90\t140\n(100, 150)\n( 110 ; 160 )\n",
         {{50, 100}, {60, 110}, {70, 120}, {80, 130}, {90, 140}, {100, 150}, {110, 160}}},
        {"longest line", "100,50" + std::string(MaxVertexLineBytes - 6, ' ') + "\n", {{100, 50}}},
        {"largest text", "100,50\n" + CommentLines(MaxVertexTextBytes - 7), {{100, 50}}},
    };
    for (const GoodText& c : cases) {
        const VertexTextReading reading = ReadVertexText(c.text);
        // An assertion that ends the test, so that Value is not read from a refused reading; the
        // reader's own message says why the row failed.
        ASSERT_TRUE(reading.Ok()) << c.name << ": " << reading.Error();
        EXPECT_EQ(reading.Value(), c.vertices) << c.name;
        // An accepted text leaves the error empty, even where comments and blank lines were
        // skipped on the way.
        EXPECT_EQ(reading.Error(), "") << c.name;
    }
}

// One text the reader must refuse. A line of 0 means that the text as a whole is at fault, as when
// it is empty or too large, and its message then names no line.
struct BadText {
    const char* name;
    std::string text;
    int line;
    const char* message;
};

TEST(ReadVertexText, RefusesWithTheLineAndTheRule) {
    // The number rows sit on the edge of the signed 32-bit range: 2147483647 is read and then
    // fails the field rule, 2147483648 is refused as a number. 4294967346 is 2^32 + 50, which
    // would pass as 50 if it were cut to 32 bits. Rows with a NUL byte give std::string their
    // length, 8 or 6, because it would otherwise stop at the first NUL. Literals are split where a
    // digit or letter would join the escape before it.
    const std::vector<BadText> cases = {
        // The vertex-set rules.
        {"empty", "", 0, "no vertex: a vertex set holds 1 ... 10 vertices"},
        {"comments only", "# nothing\n\n", 0, "no vertex: a vertex set holds 1 ... 10 vertices"},
        {"eleven vertices",
         "10,10\n19,10\n28,10\n37,10\n46,10\n55,10\n64,10\n73,10\n82,10\n91,10\n# more\n100,10\n",
         12, "line 12: 100,10: more than 10 vertices"},
        {"x left of the field", "9,50\n", 1,
         "line 1: 9,50: outside the field 10 ... 400 x 10 ... 280"},
        {"x right of the field", "100,50\n401,50\n", 2,
         "line 2: 401,50: outside the field 10 ... 400 x 10 ... 280"},
        {"y above the field", "100,9\n", 1,
         "line 1: 100,9: outside the field 10 ... 400 x 10 ... 280"},
        {"y below the field", "100,281\n", 1,
         "line 1: 100,281: outside the field 10 ... 400 x 10 ... 280"},
        {"zero", "0,0\n", 1, "line 1: 0,0: outside the field 10 ... 400 x 10 ... 280"},
        {"8 apart in x", "100,50\n# x\n300,50\n108,200\n", 4,
         "line 4: 108,200 is within 8 pixels in x of 100,50 on line 1"},
        {"same x", "300,50\n300,60\n", 2,
         "line 2: 300,60 is within 8 pixels in x of 300,50 on line 1"},
        // Numbers.
        {"plus sign", "+100,50\n", 1, "line 1: '+100,50': X and Y take no sign"},
        {"minus sign", "100,-50\n", 1, "line 1: '100,-50': X and Y take no sign"},
        {"exponent", "1e2,50\n", 1,
         "line 1: '1e2,50': X and Y must be whole numbers in the digits 0-9"},
        {"decimal point", "100.0,50\n", 1,
         "line 1: '100.0,50': X and Y must be whole numbers in the digits 0-9"},
        {"hexadecimal", "0x64,50\n", 1,
         "line 1: '0x64,50': X and Y must be whole numbers in the digits 0-9"},
        {"beyond 32 bits", "100,4294967346\n", 1,
         "line 1: '100,4294967346': a number beyond 32 bits"},
        {"just beyond 32 bits", "2147483648,50\n", 1,
         "line 1: '2147483648,50': a number beyond 32 bits"},
        {"largest 32-bit number", "2147483647,50\n", 1,
         "line 1: 2147483647,50: outside the field 10 ... 400 x 10 ... 280"},
        // Lines that are not a pair of numbers.
        {"one number", "100\n", 1, "line 1: '100': expected two whole numbers such as 50,100"},
        {"three numbers", "100,50,3\n", 1,
         "line 1: '100,50,3': expected two whole numbers such as 50,100"},
        {"three numbers apart by blanks", "100 50 3\n", 1,
         "line 1: '100 50 3': expected two whole numbers such as 50,100"},
        {"comma and semicolon", "100,;50\n", 1,
         "line 1: '100,;50': expected two whole numbers such as 50,100"},
        {"two commas", "100,,50\n", 1,
         "line 1: '100,,50': expected two whole numbers such as 50,100"},
        {"blanks inside a number", "1 00,50\n", 1,
         "line 1: '1 00,50': expected two whole numbers such as 50,100"},
        {"missing y", "100,\n", 1, "line 1: '100,': expected two whole numbers such as 50,100"},
        {"missing x", ";50\n", 1, "line 1: ';50': expected two whole numbers such as 50,100"},
        {"words", "100,50\nhello\n", 2,
         "line 2: 'hello': expected two whole numbers such as 50,100"},
        {"unclosed parenthesis", "(100,50\n", 1,
         "line 1: '(100,50': expected two whole numbers such as 50,100"},
        {"unopened parenthesis", "100,50)\n", 1,
         "line 1: '100,50)': expected two whole numbers such as 50,100"},
        {"parentheses twice", "((100,50))\n", 1,
         "line 1: '((100,50))': expected two whole numbers such as 50,100"},
        {"empty parentheses", "()\n", 1, "line 1: '()': expected two whole numbers such as 50,100"},
        {"each number in parentheses", "(100),(50)\n", 1,
         "line 1: '(100),(50)': expected two whole numbers such as 50,100"},
        // A pair of something else than whole numbers.
        {"sign after blanks", "100 -50\n", 1, "line 1: '100 -50': X and Y take no sign"},
        {"sign in parentheses", "(-100; 50)\n", 1, "line 1: '(-100; 50)': X and Y take no sign"},
        {"decimal comma", "100,5;50\n", 1,
         "line 1: '100,5;50': expected two whole numbers such as 50,100"},
        {"decimal point and a tab", "100.5\t50\n", 1,
         "line 1: '100.5\t50': X and Y must be whole numbers in the digits 0-9"},
        {"no-break space between",
         "100\xC2\xA0"
         "50\n",
         1,
         "line 1: '100\xC2\xA0"
         "50': expected two whole numbers such as 50,100"},
        {"full-width digits", "\xEF\xBC\x91\xEF\xBC\x90,50\n", 1,
         "line 1: '\xEF\xBC\x91\xEF\xBC\x90,50': X and Y must be whole numbers in the digits 0-9"},
        {"vertex outside the field in another form", "(5; 100)\n", 1,
         "line 1: 5,100: outside the field 10 ... 400 x 10 ... 280"},
        {"too close in another form", "100 50\n(104, 60)\n", 2,
         "line 2: 104,60 is within 8 pixels in x of 100,50 on line 1"},
        {"NUL byte", std::string("100,50\0\n", 8), 1, "line 1: a control character"},
        {"escape in a comment", "# \x1B[31m\n100,50\n", 1, "line 1: a control character"},
        {"lone carriage return", "100,50\r200,60\n", 1,
         "line 1: a carriage return without a line feed"},
        {"carriage return at the end", "100,50\r", 1,
         "line 1: a carriage return without a line feed"},
        // Sizes.
        {"line too long", "100,50\n100,50" + std::string(MaxVertexLineBytes - 5, ' ') + "\n", 2,
         "line 2: longer than 256 bytes"},
        {"text too large", "100,50\n" + CommentLines(MaxVertexTextBytes - 6), 0,
         "larger than 64 KiB"},
        // Bytes that are not UTF-8.
        {"Latin-1 byte",
         "# Gr\xFC\xDF"
         "e\n100,50\n",
         1, "line 1: bytes that are not UTF-8"},
        {"lone continuation byte", "100,50 # \x80\n", 1, "line 1: bytes that are not UTF-8"},
        {"cut-off sequence", "100,50\n# \xE2\x82", 2, "line 2: bytes that are not UTF-8"},
        {"overlong slash", "# \xC0\xAF\n100,50\n", 1, "line 1: bytes that are not UTF-8"},
        {"overlong three bytes", "# \xE0\x80\xAF\n100,50\n", 1, "line 1: bytes that are not UTF-8"},
        {"surrogate", "# \xED\xA0\x80\n100,50\n", 1, "line 1: bytes that are not UTF-8"},
        {"beyond U+10FFFF", "# \xF4\x90\x80\x80\n100,50\n", 1, "line 1: bytes that are not UTF-8"},
        {"UTF-16 text",
         std::string("\xFF\xFE"
                     "1\0"
                     "0\0",
                     6),
         1, "line 1: bytes that are not UTF-8"},
    };
    for (const BadText& c : cases) {
        const VertexTextReading reading = ReadVertexText(c.text);
        ASSERT_FALSE(reading.Ok()) << c.name;
        // The whole message is compared, so a change of wording in the reader has to be made in
        // this table too.
        EXPECT_EQ(reading.Error(), c.message) << c.name;
        // The refused line leads the message; the text as a whole has none.
        const std::string lead = c.line > 0 ? "line " + std::to_string(c.line) + ": " : "line ";
        EXPECT_EQ(reading.Error().starts_with(lead), c.line > 0) << c.name;
    }
}

TEST(WriteVertexText, ReadsBackAsTheSameVerticesInTheSameOrder) {
    // The second set runs 400, 10, 205 in x, so a writer or reader that sorted would fail. The
    // third holds ten vertices at the least distance of 9.
    const std::vector<std::vector<Vertex>> sets = {
        {{100, 50}},
        {{400, 280}, {10, 10}, {205, 145}},
        {{10, 10},
         {19, 280},
         {28, 10},
         {37, 280},
         {46, 10},
         {55, 280},
         {64, 10},
         {73, 280},
         {82, 10},
         {91, 280}},
    };
    for (const std::vector<Vertex>& set : sets) {
        const std::string text = WriteVertexText(set);
        EXPECT_TRUE(text.ends_with('\n'));
        // The text starts with the writer's comment line, so reading it back also shows that the
        // reader skips that line.
        const VertexTextReading reading = ReadVertexText(text);
        ASSERT_TRUE(reading.Ok()) << reading.Error() << "\n" << text;
        EXPECT_EQ(reading.Value(), set);
    }
    // The exact bytes are fixed here, since reading back alone would not notice another heading or
    // separator.
    EXPECT_EQ(WriteVertexText(std::vector<Vertex>{{30, 189}, {133, 80}}),
              "# Kurvano! vertex set: one X,Y a line\n30,189\n133,80\n");
}

// ReadVertexText skips blanks and comments around a pair; this parser takes X,Y and nothing else,
// so " 133,80" is good in a file but refused here.
TEST(ParseVertex, IsTheBareCommandLineForm) {
    ASSERT_TRUE(ParseVertex("133,80").Ok());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(ParseVertex("133,80").Value(), (Vertex{133, 80}));
    for (const char* text : {" 133,80", "133,80 ", "133,80#", "", ",", "133", "1,2,3"}) {
        const Result<Vertex> parsed = ParseVertex(text);
        EXPECT_FALSE(parsed.Ok()) << "'" << text << "'";
        // Each refusal must carry a message, though its wording is left open here.
        EXPECT_NE(parsed.Error(), "") << "'" << text << "'";
    }
}

TEST(CheckFurtherVertex, NamesTheEarlierVertexTooClose) {
    const std::vector<Vertex> accepted = {{100, 50}, {200, 50}, {300, 50}};
    // 192 is 8 pixels from 200, one short of the 9 needed. The y differs by 20 and does not help,
    // because the rule looks at x alone.
    const VertexRuleCheck check = CheckFurtherVertex(accepted, {192, 70});
    EXPECT_EQ(check.Rule, VertexRule::TooClose);
    // The index counts from 0 in the accepted list, so 1 is the vertex at x = 200.
    // PlotState::Entry, by contrast, counts from 1.
    EXPECT_EQ(check.Neighbour, 1u);
    // 191 is 9 from 200 and 91 from 100, so it is free on both sides.
    EXPECT_EQ(CheckFurtherVertex(accepted, {191, 70}).Rule, VertexRule::Kept);
}

} // namespace
} // namespace kurvano
