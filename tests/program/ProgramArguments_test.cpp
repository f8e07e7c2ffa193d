// kurvano's arguments as read: at most one vertex file after the options.
#include "ProgramArguments.h"

#include <gtest/gtest.h>

namespace kurvano::testing {
namespace {

// The file name comes back exactly as typed, as the "./-set.kurvano" row shows by keeping its
// leading "./". A version request wins over a file given before it: "a.kurvano --version" yields
// ShowVersion and an empty file name.
TEST(ProgramArguments, AVertexFileAfterTheOptionsIsTheOneToStartWith) {
    struct Case {
        QStringList args;
        ProgramAction action;
        QString file;
    };
    const Case cases[] = {
        {{}, ProgramAction::Run, {}},
        {{"set.kurvano"}, ProgramAction::Run, "set.kurvano"},
        {{"./-set.kurvano"}, ProgramAction::Run, "./-set.kurvano"},
        {{"/tmp/a b.kurvano"}, ProgramAction::Run, "/tmp/a b.kurvano"},
        {{"a.kurvano", "--version"}, ProgramAction::ShowVersion, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Result<ProgramArguments> parsed = ParseProgramArguments(c.args);
        ASSERT_TRUE(parsed.Ok()) << parsed.Error();
        EXPECT_EQ(parsed.Value().Action, c.action);
        EXPECT_EQ(parsed.Value().VertexFile, c.file);
    }
    // One file is the limit. The error has to quote the second name, the one too many, rather than
    // the first.
    const Result<ProgramArguments> two = ParseProgramArguments({"a.kurvano", "b.kurvano"});
    EXPECT_FALSE(two.Ok());
    EXPECT_NE(two.Error().find("'b.kurvano'"), std::string::npos) << two.Error();
}

TEST(ProgramArguments, WebAddressTakesAnHttpOrHttpsAddress) {
    struct Case {
        QStringList args;
        const char* address; // null: refused
    };
    const Case cases[] = {
        {{}, ""},
        {{"--web-address", "https://example.org/kurvano/"}, "https://example.org/kurvano/"},
        {{"--web-address=http://192.168.1.20:8080/", "--zoom", "fit"}, "http://192.168.1.20:8080/"},
        {{"--web-address", "ftp://example.org/"}, nullptr},
        {{"--web-address", "example.org/kurvano"}, nullptr},
        {{"--web-address", "https://"}, nullptr},
        {{"--web-address", "file:///home/k/kurvano.html"}, nullptr},
        {{"--web-address", ""}, nullptr},
        {{"--web-address", "javascript:alert(1)"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Result<ProgramArguments> parsed = ParseProgramArguments(c.args);
        if (c.address == nullptr) {
            EXPECT_FALSE(parsed.Ok());
            EXPECT_TRUE(parsed.Error().starts_with("--web-address")) << parsed.Error();
        } else {
            ASSERT_TRUE(parsed.Ok()) << parsed.Error();
            EXPECT_EQ(parsed.Value().WebAddress, QString::fromUtf8(c.address));
        }
    }
}

TEST(ProgramArguments, ZoomTakesAWholeFactorOneToFourOrFit) {
    struct Case {
        QStringList args;
        int zoom; // 0: refused
        bool fit = false;
    };
    // "fit" reads as factor 4 plus a flag, so only the flag tells it from "--zoom=4". The spelling
    // is strict: "02", "+2" and " 2" are refused although each could be read as the number 2, and
    // "Fit" fails on its capital.
    const Case cases[] = {
        {{"--zoom", "fit"}, 4, true},
        {{"--zoom=fit", "set.kurvano"}, 4, true},
        {{"--zoom", "Fit"}, 0},
        {{"--zoom", "fit2"}, 0},
        {{}, 1},
        {{"--zoom", "1"}, 1},
        {{"--zoom", "2", "set.kurvano"}, 2},
        {{"--zoom=4"}, 4},
        {{"--zoom", "0"}, 0},
        {{"--zoom", "5"}, 0},
        {{"--zoom", "-2"}, 0},
        {{"--zoom", "+2"}, 0},
        {{"--zoom", "02"}, 0},
        {{"--zoom", "1.5"}, 0},
        {{"--zoom", " 2"}, 0},
        {{"--zoom", ""}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Result<ProgramArguments> parsed = ParseProgramArguments(c.args);
        // Zero can stand for a refusal because the smallest accepted factor is 1.
        if (c.zoom == 0) {
            EXPECT_FALSE(parsed.Ok());
            EXPECT_TRUE(parsed.Error().starts_with("--zoom")) << parsed.Error();
        } else {
            ASSERT_TRUE(parsed.Ok()) << parsed.Error();
            EXPECT_EQ(parsed.Value().Action, ProgramAction::Run);
            EXPECT_EQ(parsed.Value().Zoom, c.zoom);
            EXPECT_EQ(parsed.Value().ZoomToFit, c.fit);
        }
    }
}

// Qt's own options are left to the application object; everything else is
// ours to check.
TEST(ProgramArguments, TheToolkitsOwnOptionsAreLeftOut) {
    struct Case {
        QStringList args;
        QStringList kept;
    };
    // An option that takes a value drops out together with it, as two arguments or joined by "=":
    // "--platform xcb" loses both, while "-reverse" loses only itself and leaves "--zoom 2". Names
    // must match whole, so "-platforms" stays with its "x", and nothing after "--" is removed.
    const Case cases[] = {
        {{"-platform", "offscreen", "set.kurvano"}, {"set.kurvano"}},
        {{"--platform", "xcb", "-reverse", "--zoom", "2"}, {"--zoom", "2"}},
        {{"-style=fusion", "-qwindowtitle", "T", "--bogus"}, {"--bogus"}},
        {{"-reverse=1"}, {"-reverse=1"}},
        {{"--", "-platform", "x"}, {"--", "-platform", "x"}},
        {{"-platforms", "x"}, {"-platforms", "x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        EXPECT_EQ(WithoutToolkitOptions(c.args), c.kept);
    }
}

} // namespace
} // namespace kurvano::testing

namespace kurvano {
namespace {

// The factor --zoom lowers to: the whole window, times the factor, within
// the screen's room in both directions.
TEST(ProgramArguments, TheZoomIsLoweredToTheLargestThatFits) {
    struct Case {
        int wanted;
        QSize room;
        int zoom;
    };
    // At this size factor 4 needs 2000 x 1160, so a room one pixel short in either direction gives
    // 3, and 1500 x 869 gives 2 because 3 needs a height of 870. The result doesn't drop below 1,
    // even in a 400 x 200 room smaller than the window itself.
    const QSize window(500, 290);
    const Case cases[] = {
        {4, {1280, 800}, 2},  {4, {2000, 1160}, 4}, {4, {1999, 1160}, 3}, {4, {2000, 1159}, 3},
        {3, {1600, 1200}, 3}, {2, {999, 800}, 1},   {2, {1000, 580}, 2},  {1, {100, 100}, 1},
        {4, {400, 200}, 1},   {4, {1500, 869}, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LargestZoomThatFits(c.wanted, window, c.room), c.zoom)
            << c.wanted << " in " << c.room.width() << " x " << c.room.height();
}

} // namespace
} // namespace kurvano
