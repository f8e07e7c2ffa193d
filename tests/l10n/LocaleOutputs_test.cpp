// The programs as processes under the locales of their users: the formula and
// the pictures never change with the locale, --help and the messages on
// standard error are in the user's language where the program has it and
// exactly the English text everywhere else.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// Starts the two built programs as child processes under a table of locale environments and
// compares exit code, standard output and standard error with what each locale should give. A test
// takes a row of Locales(), and RunUnder turns it into a process environment, waits for the
// program and returns its ProcessRun. The first two tests use a run in an English environment as
// the reference for the whole table, while the third holds each message as a literal text. The
// tests share only these constants and the table; where files are needed, the test makes its own
// temporary folder.
const QString Program = QStringLiteral(KURVANO_PROGRAM);
const QString Tool = QStringLiteral(KURVANO_RENDER_TOOL);

// The language a program is expected to answer in, which need not be the one asked for: the fr_FR
// row asks for French and expects English.
enum class Speaks { English, German, Polish };

// One row is one user's environment. An empty Variables list means a process that sees none of the
// locale variables, since RunUnder removes the inherited ones first.
struct Locale {
    const char* Name;
    std::vector<std::pair<const char*, const char*>> Variables;
    // Decides which checks the help test applies to the row; the other tests don't read it.
    Speaks Language;
};

// The tests pick some rows by position: 0 is no locale, 1 is C, 3 is French, 4 is German and 5 is
// Polish. New rows belong after these, or a test would silently run under another language. The
// table is built once and lives until the program ends, so references to its rows stay valid.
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

// ExitCode is -1 for a process that did not end normally. The tests expect 0, 1 or 2, so a crash
// can't pass for one of these.
struct ProcessRun {
    int ExitCode = -1;
    QByteArray Output;
    QByteArray Errors;
};

// Gives the child the test's own environment with the locale and display variables taken out and
// the row's put in. It blocks until the program ends and then returns all that it wrote.
ProcessRun RunUnder(const Locale& locale, const QString& program, const QStringList& args) {
    // Starting from the inherited environment keeps what the program may need to run at all, such
    // as library paths.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // An inherited variable could outrank the row: with LC_ALL=de_DE.UTF-8 left in place, the C
    // row with its LANG=C would run in German. The display variables go too, so the child doesn't
    // find the desktop of whoever runs the tests.
    for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LC_CTYPE",
                             "XDG_RUNTIME_DIR", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    // With Qt's offscreen platform the programs start on a machine without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The row's variables come last, after the removal, or the loop above would take them out
    // again.
    for (const auto& [name, value] : locale.Variables)
        environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    QProcess process;
    // Has to come before start(): a process that is already running keeps the environment it was
    // started with.
    process.setProcessEnvironment(environment);
    process.start(program, args);
    // The limit is 30 seconds. This is EXPECT and not ASSERT because a fatal assertion returns
    // without a value, which a function returning ProcessRun can't do.
    EXPECT_TRUE(process.waitForFinished(30000)) << locale.Name;
    // exitCode() means something only after a normal exit, hence the test of exitStatus() first.
    // Both streams are read after the process has finished, so they are complete.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

// A file that can't be opened gives the same empty array as an empty file. Callers must therefore
// make sure that the bytes they compare with are not empty.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each command line runs once under C for the reference and then under every row of the table. C
// is among those rows, so the test also checks that a second run gives the same bytes.
TEST(LocaleOutputs, TheFormulaAndThePicturesAreTheSameUnderEveryLocale) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString points = dir.filePath(QStringLiteral("arch.kurvano"));
    {
        // The inner block closes the file: the destructor of QFile writes out its buffer, so the
        // child processes find the full text.
        QFile file(points);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Three vertices with both kinds of comment, one on a line of its own and one after a
        // vertex.
        file.write("# an arch\n20,250\n130,60   # the top\n400,270\n");
    }
    const QString out = dir.filePath(QStringLiteral("out.png"));
    struct Case {
        const char* Name;
        QStringList Args;
    };
    // All cases write to the same path, so they must run one after the other. Two of them ask for
    // the formula as well, with vertices from the command line and from the file.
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
        // Without this, a run that writes no picture would leave the one from the case before, and
        // that would be taken for its own.
        QFile::remove(out);
        // Row 1 is the C locale.
        const ProcessRun reference = RunUnder(Locales()[1], Tool, c.Args);
        // Stops here if the reference run failed, since comparing the other locales with it would
        // tell nothing.
        ASSERT_EQ(reference.ExitCode, 0) << reference.Errors.toStdString();
        const QByteArray picture = ReadAll(out);
        // ReadAll gives an empty array for a missing file, so an empty reference would equal the
        // result of a run that wrote nothing.
        ASSERT_FALSE(picture.isEmpty());
        for (const Locale& locale : Locales()) {
            SCOPED_TRACE(locale.Name);
            // Removes the reference picture or that of the locale before. A run that writes
            // nothing then reads back as empty and differs from the reference.
            QFile::remove(out);
            const ProcessRun run = RunUnder(locale, Tool, c.Args);
            EXPECT_EQ(run.ExitCode, 0);
            // Compared byte by byte, so a number written with the decimal comma of German or
            // Polish would show up here.
            EXPECT_EQ(run.Output, reference.Output);
            // Compared with nothing at all and not with the reference: a warning that appears
            // under every locale is a failure too.
            EXPECT_EQ(run.Errors, QByteArray());
            // The comparison is inside EXPECT_TRUE because EXPECT_EQ would print both pictures
            // byte by byte when they differ.
            EXPECT_TRUE(ReadAll(out) == picture) << "the picture differs";
        }
    }
}

// Rows that speak English must match the reference byte for byte, while German and Polish are
// checked by a few telling pieces. The line lengths are taken after decoding from UTF-8: a letter
// such as "ż" is two bytes in the output but counts as one.
TEST(LocaleOutputs, HelpIsInTheUsersLanguageAndTheEnglishTextOtherwise) {
    for (const QString& program : {Program, Tool}) {
        SCOPED_TRACE(program.toStdString());
        // Row 0 has no locale variable set, so this is the text a program gives when nothing asks
        // for a language.
        const ProcessRun english = RunUnder(Locales()[0], program, {QStringLiteral("--help")});
        ASSERT_EQ(english.ExitCode, 0);
        // Shows that the reference itself is English. Otherwise a program that always spoke German
        // would still pass the comparison of the English rows.
        ASSERT_TRUE(english.Output.contains("\nOptions:\n"));
        for (const Locale& locale : Locales()) {
            SCOPED_TRACE(locale.Name);
            const ProcessRun run = RunUnder(locale, program, {QStringLiteral("--help")});
            EXPECT_EQ(run.ExitCode, 0);
            EXPECT_EQ(run.Errors, QByteArray());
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
                // contains() and startsWith() compare bytes here, so the Polish letters must also
                // arrive as UTF-8.
                EXPECT_TRUE(run.Output.startsWith("Użycie: ")) << run.Output.toStdString();
                EXPECT_TRUE(run.Output.contains("\nOpcje:\n")) << run.Output.toStdString();
                EXPECT_TRUE(run.Output.contains("wyświetl tę pomoc i zakończ"));
                break;
            }
            // The placeholders of the usage lines and the option list too.
            const bool render = program == Tool;
            // A second pass over the same output, for the words that stand for a value. A
            // placeholder left untranslated shows as FILE or OUT.png in a text that is otherwise
            // German or Polish.
            switch (locale.Language) {
            case Speaks::English:
                break;
            case Speaks::German:
                EXPECT_FALSE(run.Output.contains("FILE")) << run.Output.toStdString();
                EXPECT_FALSE(run.Output.contains("OUT.png")) << run.Output.toStdString();
                if (render) {
                    // The two blanks at the end are the start of the gap before the description.
                    // They make sure that the placeholder ends here: "DATEINAME" would not match.
                    EXPECT_TRUE(run.Output.contains("-o, --output DATEI  "));
                    EXPECT_TRUE(run.Output.contains("--method METHODE  "));
                    EXPECT_TRUE(run.Output.contains("[X,Y]... BILD.png\n"));
                    EXPECT_TRUE(run.Output.contains("-o DATEI [X,Y]..."));
                }
                break;
            case Speaks::Polish:
                EXPECT_FALSE(run.Output.contains("FILE")) << run.Output.toStdString();
                EXPECT_FALSE(run.Output.contains("OUT.png")) << run.Output.toStdString();
                if (render) {
                    EXPECT_TRUE(run.Output.contains("-o, --output PLIK  "));
                    EXPECT_TRUE(run.Output.contains("--method METODA  "));
                    EXPECT_TRUE(run.Output.contains("[X,Y]... OBRAZ.png\n"));
                    EXPECT_TRUE(run.Output.contains("-o PLIK [X,Y]..."));
                }
                break;
            }
            // Every line within a terminal's 80 columns, in every language.
            for (const QString& line : QString::fromUtf8(run.Output).split(QLatin1Char('\n')))
                EXPECT_LE(line.size(), 80) << line.toStdString();
            // The options themselves are the same words in every language.
            EXPECT_TRUE(run.Output.contains("  -h, --help  ")) << run.Output.toStdString();
            // The six blanks are the indent of two and the width of "-h, ", which is four, so an
            // option without a short form lines up with --help.
            EXPECT_TRUE(run.Output.contains("      --version  ")) << run.Output.toStdString();
        }
    }
}

// Every message the programs write on standard error, as a user of each
// language reads it: one line, the program's name, then the message; the
// vertices, file names and options in it as they were written.
TEST(LocaleOutputs, MessagesOnStandardErrorAreInTheUsersLanguage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString points = dir.filePath(QStringLiteral("far.kurvano"));
    {
        QFile file(points);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("50,100\n500,100\n");
    }
    // A folder whose name ends in .png is accepted as an output path on the command line and fails
    // only when the picture is to be written.
    const QString folder = dir.filePath(QStringLiteral("folder.png"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Picked by position from the table, see Locales(). As references they point into the static
    // table, and the cases below refer to the same rows.
    const Locale& c = Locales()[1];
    const Locale& german = Locales()[4];
    const Locale& polish = Locales()[5];
    const Locale& french = Locales()[3];
    // Program and Under are references, so a case must name objects that outlive the table, as the
    // two constants and the rows of Locales() do. A temporary string in that place would be gone
    // before the loop runs.
    struct Case {
        const QString& Program;
        QStringList Args;
        const Locale& Under;
        // In the cases below it is 2 for a command line, vertex or vertex file that is refused and
        // 1 for a picture that can't be written.
        int Status;
        const char* Line; // %1 stands for the vertex file, %2 for the folder.png
                          // folder, %3 for the scratch folder
    };
    // The hint at --help ends every refusal by kurvano, but with kurvano-render only those of an
    // unknown option, a missing value or an unexpected value. For the two vertices that lie too
    // close only x counts: from 100,50 to 105,60 it is 5 pixels, within the 8 that are refused.
    // Cases with a.png name a file in the working folder, which a refused run has no picture for.
    const std::vector<Case> cases{
        // kurvano: its own command line, before any window.
        {Program,
         {QStringLiteral("--bogus")},
         german,
         2,
         "kurvano: unbekannte Option '--bogus'; siehe 'kurvano --help'"},
        {Program,
         {QStringLiteral("--bogus")},
         polish,
         2,
         "kurvano: nieznana opcja '--bogus'; zob. 'kurvano --help'"},
        {Program,
         {QStringLiteral("--zoom"), QStringLiteral("9")},
         german,
         2,
         "kurvano: --zoom '9': der Zoom muss eine ganze Zahl 1 ... 4 oder fit sein; siehe "
         "'kurvano --help'"},
        {Program,
         {QStringLiteral("--zoom"), QStringLiteral("9")},
         polish,
         2,
         "kurvano: --zoom '9': powiększenie musi być liczbą całkowitą 1 ... 4 lub fit; zob. "
         "'kurvano --help'"},
        {Program,
         {QStringLiteral("a.kurvano"), QStringLiteral("b.kurvano")},
         german,
         2,
         "kurvano: unerwartetes Argument 'b.kurvano' nach der Punktdatei; siehe 'kurvano --help'"},
        {Program,
         {QStringLiteral("a.kurvano"), QStringLiteral("b.kurvano")},
         polish,
         2,
         "kurvano: nieoczekiwany argument 'b.kurvano' po pliku punktów; zob. 'kurvano --help'"},
        {Program,
         {QStringLiteral("--zoom")},
         polish,
         2,
         "kurvano: brak wartości po '--zoom'; zob. 'kurvano --help'"},
        {Program,
         {QStringLiteral("--version=2")},
         german,
         2,
         "kurvano: unerwarteter Wert nach '--version'; siehe 'kurvano --help'"},
        {Program,
         {QStringLiteral("--zoom"), QStringLiteral("9")},
         c,
         2,
         "kurvano: --zoom '9': the zoom must be a whole number 1 ... 4 or fit; see "
         "'kurvano --help'"},
        {Program,
         {QStringLiteral("--bogus")},
         french,
         2,
         "kurvano: unknown option '--bogus'; see 'kurvano --help'"},
        // kurvano-render: the command line.
        {Tool,
         {QStringLiteral("-x")},
         polish,
         2,
         "kurvano-render: nieznana opcja '-x'; zob. 'kurvano-render --help'"},
        {Tool,
         {QStringLiteral("--step")},
         german,
         2,
         "kurvano-render: fehlender Wert nach '--step'; siehe 'kurvano-render --help'"},
        {Tool,
         {QStringLiteral("--formula=yes")},
         polish,
         2,
         "kurvano-render: nieoczekiwana wartość po '--formula'; zob. 'kurvano-render --help'"},
        {Tool,
         {QStringLiteral("--step"), QStringLiteral("x"), QStringLiteral("a.png")},
         german,
         2,
         "kurvano-render: --step 'x': keine ganze Zahl"},
        {Tool,
         {QStringLiteral("--step"), QStringLiteral("30"), QStringLiteral("a.png")},
         polish,
         2,
         "kurvano-render: --step '30': krok musi wynosić 1 ... 20"},
        {Tool,
         {QStringLiteral("--method"), QStringLiteral("newton"), QStringLiteral("a.png")},
         german,
         2,
         "kurvano-render: --method 'newton': erwartet wird lagrange oder neville"},
        {Tool,
         {},
         polish,
         2,
         "kurvano-render: brak ścieżki wyjściowej: podaj -o PLIK lub ostatni argument z końcówką "
         ".png"},
        {Tool,
         {QStringLiteral("--output=")},
         german,
         2,
         "kurvano-render: --output: leerer Ausgabepfad"},
        {Tool,
         {QStringLiteral("--formula"), QStringLiteral("-o"), QStringLiteral("-")},
         german,
         2,
         "kurvano-render: --formula und -o -: Formel und Bild passen nicht beide in die "
         "Standardausgabe"},
        {Tool,
         {QStringLiteral("-o"), QStringLiteral("-x.png")},
         polish,
         2,
         "kurvano-render: ścieżka wyjściowa '-x.png': nazwę pliku zaczynającą się od '-' zapisz "
         "jako ./-x.png"},
        {Tool,
         {QStringLiteral("-"), QStringLiteral("a.png")},
         german,
         2,
         "kurvano-render: Argument '-': für die Standardausgabe -o - verwenden"},
        {Tool,
         {QStringLiteral("--"), QStringLiteral("-5,100"), QStringLiteral("a.png")},
         german,
         2,
         "kurvano-render: Argument '-5,100': einen Dateinamen, der mit '-' beginnt, als ./-5,100 "
         "schreiben"},
        {Tool,
         {QStringLiteral("-o"), QStringLiteral("a.png"), QStringLiteral("b.png")},
         polish,
         2,
         "kurvano-render: argument 'b.png': wyjście jest już podane przez --output"},
        {Tool,
         {QStringLiteral("--points"), QStringLiteral(""), QStringLiteral("a.png")},
         polish,
         2,
         "kurvano-render: --points: pusta nazwa pliku"},
        {Tool,
         {QStringLiteral("--points"), points, QStringLiteral("50,100"), QStringLiteral("a.png")},
         german,
         2,
         "kurvano-render: --points: Punkte in der Datei oder auf der Befehlszeile angeben, nicht "
         "beides"},
        // The vertices and the vertex file: the rule in the user's words.
        {Tool,
         {QStringLiteral("500,100"), QStringLiteral("a.png")},
         german,
         2,
         "kurvano-render: Punkt '500,100': außerhalb des Felds 10 ... 400 x 10 ... 280"},
        {Tool,
         {QStringLiteral("5e1,100"), QStringLiteral("a.png")},
         polish,
         2,
         "kurvano-render: punkt '5e1,100': X i Y muszą być liczbami całkowitymi zapisanymi "
         "cyframi 0-9"},
        {Tool,
         {QStringLiteral("100,50"), QStringLiteral("105,60"), QStringLiteral("a.png")},
         german,
         2,
         "kurvano-render: Punkt '105,60': in x höchstens 8 Pixel von '100,50' entfernt"},
        {Tool,
         {QStringLiteral("100,50"), QStringLiteral("105,60"), QStringLiteral("a.png")},
         polish,
         2,
         "kurvano-render: punkt '105,60': w x najwyżej 8 pikseli od '100,50'"},
        {Tool,
         {QStringLiteral("--formula"), QStringLiteral("--points"), points},
         polish,
         2,
         "kurvano-render: --points '%1': wiersz 2: 500,100: poza polem 10 ... 400 x 10 ... 280"},
        {Tool,
         {QStringLiteral("--formula"), QStringLiteral("--points"), dir.path()},
         german,
         2,
         "kurvano-render: --points '%3': ein Ordner, keine Punktdatei"},
        // A picture that cannot be written.
        {Tool,
         {QStringLiteral("50,100"), folder},
         german,
         1,
         "kurvano-render: '%2' kann nicht geschrieben werden: ist ein Ordner"},
        {Tool,
         {QStringLiteral("50,100"), folder},
         polish,
         1,
         "kurvano-render: nie można zapisać '%2': to folder"},
        {Tool,
         {QStringLiteral("50,100"), folder},
         c,
         1,
         "kurvano-render: cannot write '%2': is a folder"},
        {Tool,
         {QStringLiteral("500,100"), QStringLiteral("a.png")},
         french,
         2,
         "kurvano-render: vertex '500,100': outside the field 10 ... 400 x 10 ... 280"},
    };
    for (const Case& k : cases) {
        // The lines hold letters beyond ASCII, so they are read as UTF-8. A line without a
        // placeholder passes through replace() unchanged. In the case of far.kurvano, '%1' becomes
        // the full path of that file in the scratch folder.
        const QString expected = QString::fromUtf8(k.Line)
                                     .replace(QStringLiteral("%1"), points)
                                     .replace(QStringLiteral("%2"), folder)
                                     .replace(QStringLiteral("%3"), dir.path());
        // Names the failing case by its locale and arguments, for example "de_DE --zoom 9".
        SCOPED_TRACE(
            (QString::fromLatin1(k.Under.Name) + QLatin1Char(' ') + k.Args.join(QLatin1Char(' ')))
                .toStdString());
        const ProcessRun run = RunUnder(k.Under, k.Program, k.Args);
        EXPECT_EQ(run.ExitCode, k.Status);
        // A refused run writes nothing to standard output, not even part of a formula when
        // --formula is given.
        EXPECT_EQ(run.Output, QByteArray());
        // The whole of standard error is compared, so a second line, a missing line end or a
        // warning from a library fails the case.
        EXPECT_EQ(run.Errors.toStdString(), (expected + QLatin1Char('\n')).toStdString());
    }
}

} // namespace
