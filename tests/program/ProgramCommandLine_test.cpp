// kurvano's command line: --help and --version answer without a window (and
// without a display), Qt's own options still work, and anything else that is
// not an option of ours is refused before a window opens.
#include "ProgramInfo.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>

namespace {

const QString Program = QStringLiteral(KURVANO_PROGRAM);

struct ProgramRun {
    int exitCode = -1;
    QByteArray output;
    QString errors;
};

// Offscreen, or on X11 with no display at all: a program that tried to open
// a window there would stop with an error.
enum class Screen { Offscreen, NoDisplay };

ProgramRun RunProgram(const QStringList& args, Screen screen) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Whatever the program keeps of unsaved work stays out of the user's folder.
    environment.insert(QStringLiteral("XDG_STATE_HOME"),
                       QDir::tempPath() + QStringLiteral("/kurvano-command-line-state"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), screen == Screen::Offscreen
                                                              ? QStringLiteral("offscreen")
                                                              : QStringLiteral("xcb"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(Program, args);
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "kurvano kept running: it opened its window";
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

TEST(ProgramCommandLine, HelpAndVersionPrintAndEndWithoutAWindow) {
    const std::string version = std::string("kurvano ") + kurvano::program_info::Version + "\n";
    struct Case {
        QStringList args;
        std::string output; // how standard output begins
    };
    const Case cases[] = {
        {{"--help"}, "Usage: kurvano "},
        {{"-h"}, "Usage: kurvano "},
        {{"--version"}, version},
        {{"-platform", "offscreen", "--version"}, version},
        {{"-platform", "offscreen", "--help"}, "Usage: kurvano "},
    };
    for (const Screen screen : {Screen::Offscreen, Screen::NoDisplay}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.args.join(' ').toStdString());
            const ProgramRun run = RunProgram(c.args, screen);
            EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
            EXPECT_TRUE(run.output.startsWith(c.output.c_str()))
                << run.output.left(200).toStdString();
            EXPECT_EQ(run.errors, QString());
        }
    }
}

TEST(ProgramCommandLine, HelpNamesTheOptions) {
    const QString help = QString::fromLocal8Bit(RunProgram({"--help"}, Screen::Offscreen).output);
    EXPECT_TRUE(help.contains("--help"));
    EXPECT_TRUE(help.contains("--version"));
    EXPECT_TRUE(help.contains("-platform"));
    EXPECT_TRUE(help.contains("[FILE]"));
}

// Without any display as well: the refusal comes before the toolkit looks
// for one.
TEST(ProgramCommandLine, AnythingElseIsRefusedBeforeAWindowOpens) {
    const QStringList cases[] = {
        {"--bogus"},
        {"-x"},
        {"--version=2"},
        {"-platform", "offscreen", "-x"},
        {"-platform", "offscreen", "set.kurvano", "stray"},
        {"--platform", "offscreen", "--bogus"},
        {"--zoom", "0"},
        {"--zoom", "5"},
        {"--zoom", "2x"},
        {"--zoom"},
    };
    for (const Screen screen : {Screen::Offscreen, Screen::NoDisplay}) {
        for (const QStringList& args : cases) {
            SCOPED_TRACE(args.join(' ').toStdString());
            const ProgramRun run = RunProgram(args, screen);
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_TRUE(run.output.isEmpty());
            EXPECT_TRUE(run.errors.startsWith("kurvano: ")) << run.errors.toStdString();
            EXPECT_EQ(run.errors.count('\n'), 1) << run.errors.toStdString();
        }
    }
    EXPECT_TRUE(RunProgram({"--zoom", "5"}, Screen::NoDisplay).errors.contains("1 ... 4"));
}

} // namespace
