// kurvano's arguments as read: at most one vertex file after the options.
#include "ProgramArguments.h"

#include <gtest/gtest.h>

namespace kurvano::testing {
namespace {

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
        {{"a.kurvano", "b.kurvano"}, ProgramAction::Refuse, {}},
        {{"a.kurvano", "--version"}, ProgramAction::ShowVersion, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ProgramArguments parsed = ParseProgramArguments(c.args);
        EXPECT_EQ(parsed.Action, c.action);
        EXPECT_EQ(parsed.VertexFile, c.file);
    }
    EXPECT_TRUE(ParseProgramArguments({"a.kurvano", "b.kurvano"}).Error.contains("'b.kurvano'"));
}

} // namespace
} // namespace kurvano::testing
