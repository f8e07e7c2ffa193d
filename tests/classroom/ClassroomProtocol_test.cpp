// The classroom's plain rules, case by case: which paths name a file of the
// page, which hand-ins are taken, what a join code accepts, how a client's
// budget runs dry and refills, and the events the followers read.

#include "classroom/ClientBudget.h"
#include "classroom/FollowEvent.h"
#include "classroom/HandIn.h"
#include "classroom/JoinCode.h"
#include "classroom/WebPath.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace kurvano {
namespace {

TEST(WebPath, ServesPlainNamesOfThePagesKinds) {
    struct Case {
        const char* Path;
        const char* File;
        const char* Type;
    };
    const Case cases[] = {
        {"/", "index.html", "text/html; charset=utf-8"},
        {"/index.html", "index.html", "text/html; charset=utf-8"},
        {"/kurvano.mjs", "kurvano.mjs", "text/javascript; charset=utf-8"},
        {"/kurvano-engine.wasm", "kurvano-engine.wasm", "application/wasm"},
        {"/lang-de.json", "lang-de.json", "application/json"},
        {"/author.jpg", "author.jpg", "image/jpeg"},
        {"/sub/kurvano_32.png", "sub/kurvano_32.png", "image/png"},
    };
    for (const Case& c : cases) {
        const Result<WebFile> file = MapWebPath(c.Path);
        ASSERT_TRUE(file.Ok()) << c.Path << ": " << file.Error();
        EXPECT_EQ(file.Value().RelativePath, c.File) << c.Path;
        EXPECT_EQ(file.Value().MimeType, c.Type) << c.Path;
    }
}

TEST(WebPath, RefusesEverythingElse) {
    const std::string cases[] = {
        "",
        "index.html",          // not from the root
        "/..",                 // out of the folder
        "/../etc/passwd",      //
        "/a/../../etc/passwd", //
        "/./index.html",       // a dot segment
        "/.git/config",        // hidden files
        "/.htaccess.html",     //
        "/%2e%2e/etc/passwd",  // escapes are not decoded into a path
        "/index%2ehtml",       //
        "//etc/passwd.html",   // an empty segment
        "/sub/",               // no listing of a folder
        "/sub//index.html",    //
        "/a\\..\\b.html",      // no backslashes
        "/name with space.html",
        "/zażółć.html",                        // letters beyond ASCII
        "/index.html;x",                       //
        "/kurvano.mjs.map",                    // a kind the page is not made of
        "/script.sh",                          //
        "/index",                              // no kind at all
        "/.html",                              //
        "/" + std::string(200, 'a') + ".html", // too long
    };
    for (const std::string& path : cases) {
        const Result<WebFile> file = MapWebPath(path);
        EXPECT_FALSE(file.Ok()) << path << " -> " << (file.Ok() ? file.Value().RelativePath : "");
        if (!file.Ok()) {
            EXPECT_FALSE(file.Error().empty()) << path;
        }
    }
    // The NUL inside the text itself.
    EXPECT_FALSE(MapWebPath(std::string("/index.html\0.png", 16)).Ok());
}

TEST(HandIn, ReadsANameAndAVertexText) {
    struct Case {
        std::string Body;
        std::string Name;
        std::size_t Vertices;
    };
    const Case cases[] = {
        {"Ann\n50,100\n133,200\n", "Ann", 2},
        {"\n50,100", "", 1},                 // no name
        {"  Ann  \r\n50,100\r\n", "Ann", 1}, // trimmed, CRLF
        {"Zoë Żółć\n(50, 100)\n# a comment\n", "Zoë Żółć", 1},
        {std::string(40, 'x') + "\n50,100\n", std::string(40, 'x'), 1},
        {"ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ\n50,100", // 40 characters, 80 bytes
         "ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ", 1},
        {"<b>x</b>\n50,100", "<b>x</b>", 1}, // kept as text: shown as plain text
    };
    for (const Case& c : cases) {
        const Result<HandIn> handIn = ReadHandIn(c.Body);
        ASSERT_TRUE(handIn.Ok()) << c.Body << ": " << handIn.Error();
        EXPECT_EQ(handIn.Value().Name, c.Name);
        EXPECT_EQ(handIn.Value().Vertices.size(), c.Vertices);
    }
    const std::vector<Vertex> set{{50, 100}, {133, 200}};
    const Result<HandIn> back = ReadHandIn(WriteHandIn("Bo", set));
    ASSERT_TRUE(back.Ok());
    EXPECT_EQ(back.Value().Name, "Bo");
    EXPECT_EQ(back.Value().Vertices, set);
}

TEST(HandIn, RefusesWithTheReason) {
    struct Case {
        std::string Body;
        std::string Reason; // a part of the message
    };
    const Case cases[] = {
        {"Ann", "no vertices"},
        {"Ann\n", "vertex"},
        {"Ann\n50,100\n53,200\n", "within 8 pixels"},
        {"Ann\n5,100\n", "outside the field"},
        {"Ann\nhello\n", "expected two whole numbers"},
        {"Ann\n50,100\n" + std::string(1100, '#'), "larger than 1024 bytes"},
        {std::string(41, 'x') + "\n50,100", "longer than 40 characters"},
        {"A\tB\x01\n50,100", "cannot be shown"},
        {"A\x7f\n50,100", "cannot be shown"},
        {"A\xc2\x85\n50,100", "cannot be shown"}, // NEL, a C1 control
        {"A\xe2\x80\xae"
         "B\n50,100",
         "cannot be shown"}, // right-to-left override
        {"A\xe2\x81\xa6"
         "B\n50,100",
         "cannot be shown"}, // isolate
        {"\xef\xbb\xbf"
         "A\n50,100",
         "cannot be shown"}, // byte order mark
        {"A\xff\n50,100", "not UTF-8"},
        {"A\xc0\xaf\n50,100", "not UTF-8"},     // overlong '/'
        {"A\xed\xa0\x80\n50,100", "not UTF-8"}, // a surrogate
        {"A\xe2\x82\n50,100", "not UTF-8"},     // cut short
        {"Ann\n50,100\n\xff\n", "UTF-8"},
    };
    for (const Case& c : cases) {
        const Result<HandIn> handIn = ReadHandIn(c.Body);
        ASSERT_FALSE(handIn.Ok()) << c.Body;
        EXPECT_NE(handIn.Error().find(c.Reason), std::string::npos)
            << c.Body << ": " << handIn.Error();
    }
}

TEST(JoinCode, IsSixUnmistakableCharactersThatDifferWithTheBits) {
    std::set<std::string> codes;
    for (std::uint64_t bits : {0ull, 1ull, 31ull, 0x123456789abcdefull, ~0ull}) {
        const std::string code = MakeJoinCode(bits);
        ASSERT_EQ(code.size(), JoinCodeLength);
        for (const char c : code)
            EXPECT_NE(JoinCodeAlphabet.find(c), std::string_view::npos) << code;
        codes.insert(code);
    }
    EXPECT_EQ(codes.size(), 5u);
}

TEST(JoinCode, MatchesOnlyTheCodeItself) {
    struct Case {
        const char* Given;
        bool Matches;
    };
    const Case cases[] = {
        {"KN9GK2", true},   {"kn9gk2", true},   {"Kn9Gk2", true},    {"KN9GK3", false},
        {"KN9GK", false},   {"KN9GK22", false}, {"", false},         {"KN9GK2 ", false},
        {" KN9GK2", false}, {"KN9GK\0", false}, {"KN9GK2\n", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JoinCodeMatches("KN9GK2", c.Given), c.Matches) << c.Given;
    EXPECT_FALSE(JoinCodeMatches("", ""));
}

TEST(ClientBudget, AllowsABurstThenTheRateAndKeepsClientsApart) {
    ClientBudget budget(BudgetRule{2, 3}, 100);
    // The burst at once, then nothing until the bucket refills.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(budget.Take("a", 0)) << i;
    EXPECT_FALSE(budget.Take("a", 0));
    EXPECT_FALSE(budget.Take("a", 499));
    // Two a second: one more after half a second.
    EXPECT_TRUE(budget.Take("a", 500));
    EXPECT_FALSE(budget.Take("a", 600));
    // Another client has a bucket of its own.
    EXPECT_TRUE(budget.Take("b", 600));
    // A long pause refills up to the burst, no more.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(budget.Take("a", 100000)) << i;
    EXPECT_FALSE(budget.Take("a", 100000));
    // A clock that goes back refills nothing.
    EXPECT_FALSE(budget.Take("a", 50000));
}

TEST(ClientBudget, TellsAnEmptyBucketWithoutTakingFromIt) {
    ClientBudget budget(BudgetRule{1, 2}, 100);
    EXPECT_FALSE(budget.Empty("a", 0)); // a client not seen yet has its burst
    EXPECT_TRUE(budget.Take("a", 0));
    EXPECT_FALSE(budget.Empty("a", 0));
    EXPECT_FALSE(budget.Empty("a", 0)); // looking took nothing
    EXPECT_TRUE(budget.Take("a", 0));
    EXPECT_TRUE(budget.Empty("a", 0));
    EXPECT_TRUE(budget.Empty("a", 999));
    EXPECT_FALSE(budget.Empty("a", 1000));
}

TEST(ClientBudget, ATableOfMadeUpClientsStaysBounded) {
    ClientBudget budget(BudgetRule{1, 1}, 8);
    for (int i = 0; i < 1000; ++i)
        EXPECT_TRUE(budget.Take("client " + std::to_string(i), i));
    EXPECT_EQ(budget.Clients(), 8u);
    // The latest clients are the ones kept.
    EXPECT_FALSE(budget.Take("client 999", 999));
}

TEST(FollowEvent, CarriesTheSetInTheLinkForm) {
    const std::vector<Vertex> set{{30, 189}, {133, 80}, {264, 190}};
    EXPECT_EQ(FollowData(set, 0), "v=30,189;133,80;264,190&m=lagrange");
    EXPECT_EQ(FollowData(set, 1), "v=30,189;133,80;264,190&m=neville");
    EXPECT_EQ(FollowEvent(7, "v=30,189&m=lagrange", 1234),
              ": sent 1234\nid: 7\nevent: set\ndata: v=30,189&m=lagrange\n\n");
}

} // namespace
} // namespace kurvano
