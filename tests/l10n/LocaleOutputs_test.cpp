// The programs as processes under the locales of their users: the formula and
// the pictures never change with the locale, --help is in the user's language
// where the program has it and exactly the English text everywhere else.

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

const QString Program = QStringLiteral(KURVANO_PROGRAM);
const QString Tool = QStringLiteral(KURVANO_RENDER_TOOL);

// The language --help is expected in; English also stands for a locale the programs have no
// translation for.
enum class Speaks { English, German, Polish };

// One environment to run under. Name only labels failures; Variables are set after the inherited
// locale variables have been removed, so an empty list really means no locale.
struct Locale {
    const char* Name;
    std::vector<std::pair<const char*, const char*>> Variables;
    Speaks Language;
};

// The order counts: the help test takes entry 0 as its reference and the picture test entry 1, so
// new locales belong after these two. In the last entry fr is passed over for want of a
// translation and pl is found before de, although LANG names German.
const std::vector<Locale>& Locales() {
    static const std::vector<Locale> locales{
        {"no locale set", {}, Speaks::English},
        {"C", {{"LANG", "C"}}, Speaks::English},
        {"en_US", {{"LANG", "en_US.UTF-8"}}, Speaks::English},
        {"fr_FR, not translated", {{"LANG", "fr_FR.UTF-8"}}, Speaks::English},
        {"de_DE", {{"LANG", "de_DE.UTF-8"}}, Speaks::German},
        {"pl_PL", {{"LANG", "pl_PL.UTF-8"}}, Speaks::Polish},
        // Numbers and every other category in the language as well.
        {"LC_ALL de_DE", {{"LC_ALL", "de_DE.UTF-8"}}, Speaks::German},
        {"LC_ALL pl_PL", {{"LC_ALL", "pl_PL.UTF-8"}}, Speaks::Polish},
        // The first language of the user's list that the program has.
        {"LANGUAGE fr:pl:de", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:pl:de"}}, Speaks::Polish},
    };
    return locales;
}

// ExitCode stays apart from any real status at -1, which RunUnder also gives for a crash.
struct ProcessRun {
    int ExitCode = -1;
    QByteArray Output;
    QByteArray Errors;
};

// Runs the program to its end and collects both streams. The expectation inside does not stop the
// caller, which has to check ExitCode itself.
ProcessRun RunUnder(const Locale& locale, const QString& program, const QStringList& args) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Inherited values would spoil a case: an LC_ALL from the tester's shell, for one, outranks
    // the LANG set below. The display variables go too, as the offscreen platform needs no screen.
    for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LC_CTYPE",
                             "XDG_RUNTIME_DIR", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const auto& [name, value] : locale.Variables)
        environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, args);
    EXPECT_TRUE(process.waitForFinished(30000)) << locale.Name;
    // After a crash exitCode() has no meaning, so -1 takes its place and fails every comparison
    // with 0.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

// An unreadable file looks like an empty one here, so a caller must rule out emptiness before it
// compares two results.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs each command line once under C and then under every locale, comparing exit code, both
// streams and the picture byte for byte. A decimal comma or grouped digits slipping into the
// formula would show up as a difference in Output.
TEST(LocaleOutputs, TheFormulaAndThePicturesAreTheSameUnderEveryLocale) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString points = dir.filePath(QStringLiteral("arch.kurvano"));
    {
        // The inner block closes the file, so its text has been flushed before the tool opens it.
        QFile file(points);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("# an arch\n20,250\n130,60   # the top\n400,270\n");
    }
    // Every run writes to the same path, so the arguments are identical and no difference can come
    // from the file name.
    const QString out = dir.filePath(QStringLiteral("out.png"));
    struct Case {
        const char* Name;
        QStringList Args;
    };
    const std::vector<Case> cases{
        {"start-up picture", {out}},
        {"formula with the picture",
         {QStringLiteral("--formula"), QStringLiteral("50,100"), QStringLiteral("133,200"),
          QStringLiteral("312,150"), out}},
        {"Neville at a coarse step",
         {QStringLiteral("--method"), QStringLiteral("neville"), QStringLiteral("--step"),
          QStringLiteral("7"), QStringLiteral("30,30"), QStringLiteral("100,250"),
          QStringLiteral("210,40"), QStringLiteral("300,200"), QStringLiteral("390,90"), out}},
        {"vertex file", {QStringLiteral("--formula"), QStringLiteral("--points"), points, out}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QFile::remove(out);
        // The C locale is the reference. It comes round again in the loop below, which also shows
        // that two runs under one locale agree.
        const ProcessRun reference = RunUnder(Locales()[1], Tool, c.Args);
        ASSERT_EQ(reference.ExitCode, 0) << reference.Errors.toStdString();
        const QByteArray picture = ReadAll(out);
        // Without this, a run that wrote no picture would match a reference that wrote none
        // either.
        ASSERT_FALSE(picture.isEmpty());
        for (const Locale& locale : Locales()) {
            SCOPED_TRACE(locale.Name);
            // The picture of the run before is deleted, or it would pass for the output of a run
            // that wrote nothing.
            QFile::remove(out);
            const ProcessRun run = RunUnder(locale, Tool, c.Args);
            EXPECT_EQ(run.ExitCode, 0);
            EXPECT_EQ(run.Output, reference.Output);
            EXPECT_EQ(run.Errors, QByteArray());
            // Compared inside EXPECT_TRUE so that a mismatch does not print the bytes of two
            // pictures.
            EXPECT_TRUE(ReadAll(out) == picture) << "the picture differs";
        }
    }
}

TEST(LocaleOutputs, HelpIsInTheUsersLanguageAndTheEnglishTextOtherwise) {
    for (const QString& program : {Program, Tool}) {
        SCOPED_TRACE(program.toStdString());
        const ProcessRun english = RunUnder(Locales()[0], program, {QStringLiteral("--help")});
        ASSERT_EQ(english.ExitCode, 0);
        // The reference has to be shown to be English first; otherwise the English cases would
        // only prove that the outputs agree with each other.
        ASSERT_TRUE(english.Output.contains("\nOptions:\n"));
        for (const Locale& locale : Locales()) {
            SCOPED_TRACE(locale.Name);
            const ProcessRun run = RunUnder(locale, program, {QStringLiteral("--help")});
            EXPECT_EQ(run.ExitCode, 0);
            EXPECT_EQ(run.Errors, QByteArray());
            // English output must equal the reference as a whole, while a translation is checked
            // by its first word, the options heading and the text for --help.
            switch (locale.Language) {
            case Speaks::English:
                EXPECT_EQ(run.Output, english.Output);
                break;
            case Speaks::German:
                EXPECT_TRUE(run.Output.startsWith("Aufruf: ")) << run.Output.toStdString();
                EXPECT_TRUE(run.Output.contains("\nOptionen:\n")) << run.Output.toStdString();
                EXPECT_TRUE(run.Output.contains("diese Hilfe zeigen und beenden"));
                break;
            case Speaks::Polish:
                // The comparison is by bytes, so the Polish letters must leave the program in the
                // same encoding as these literals.
                EXPECT_TRUE(run.Output.startsWith("Użycie: ")) << run.Output.toStdString();
                EXPECT_TRUE(run.Output.contains("\nOpcje:\n")) << run.Output.toStdString();
                EXPECT_TRUE(run.Output.contains("wyświetl tę pomoc i zakończ"));
                break;
            }
            // The options themselves are the same words in every language.
            EXPECT_TRUE(run.Output.contains("  -h, --help  ")) << run.Output.toStdString();
            // The blanks are part of the check: six stand where "  -h, " stands above, which keeps
            // the long names in one column.
            EXPECT_TRUE(run.Output.contains("      --version  ")) << run.Output.toStdString();
        }
    }
}

} // namespace
