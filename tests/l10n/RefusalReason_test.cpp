// The reasons the curve engine gives for a refused vertex text, in every
// form it words them, and those for a file that is no vertex file at all, as
// the window shows them in each language.

#include "curve/VertexText.h"
#include "io/RefusalReason.h"
#include "io/VertexFile.h"
#include "l10n/LanguageCases.h"
#include "support/NamedPipe.h"

#include <QTemporaryDir>
#include <string>
#include <vector>

namespace kurvano::testing {
namespace {

// Gives refused texts and files to ReadVertexText and ReadVertexFile, passes the error they report
// to RefusalReason and compares the result with the German or Polish wording. In English the
// reason must come back unchanged, so the error itself is the expected text. Because the errors
// come from the readers and not from copies here, a reason that is reworded there without its
// translation fails these tests. InLanguage installs the translation before each test and removes
// it afterwards, and every test runs once in each of the three languages.
struct ReasonCase {
    std::string Text; // the vertex text
    const char* German;
    const char* Polish;
};

// The two cases built from a limit are one byte over it. The text that is too large is made of
// line ends alone, so no line in it is too long and only the total size can be refused.
const std::vector<ReasonCase>& ReasonCases() {
    static const std::vector<ReasonCase> cases{
        {"50,100\n-5,100\n", "Zeile 2: '-5,100': X und Y stehen ohne Vorzeichen",
         "wiersz 2: '-5,100': X i Y zapisuje się bez znaku"},
        {"5e1,100\n", "Zeile 1: '5e1,100': X und Y müssen ganze Zahlen aus den Ziffern 0-9 sein",
         "wiersz 1: '5e1,100': X i Y muszą być liczbami całkowitymi zapisanymi cyframi 0-9"},
        {"99999999999,5\n", "Zeile 1: '99999999999,5': eine Zahl über 32 Bit hinaus",
         "wiersz 1: '99999999999,5': liczba przekraczająca 32 bity"},
        // A quoted line that holds the separator itself.
        {"a': b c\n", "Zeile 1: 'a': b c': erwartet werden zwei ganze Zahlen wie 50,100",
         "wiersz 1: 'a': b c': oczekiwano dwóch liczb całkowitych, np. 50,100"},
        {"50,100\n(60; 100\n", "Zeile 2: '(60; 100': erwartet werden zwei ganze Zahlen wie 50,100",
         "wiersz 2: '(60; 100': oczekiwano dwóch liczb całkowitych, np. 50,100"},
        {"50,100\r60,100\n", "Zeile 1: ein Wagenrücklauf ohne Zeilenvorschub",
         "wiersz 1: znak powrotu karetki bez znaku nowego wiersza"},
        {"50,100\n\x01\n", "Zeile 2: ein Steuerzeichen", "wiersz 2: znak sterujący"},
        {"50,100 # \xC3\x28\n", "Zeile 1: Bytes, die kein UTF-8 sind",
         "wiersz 1: bajty, które nie są w UTF-8"},
        {std::string(MaxVertexLineBytes + 1, '#'), "Zeile 1: länger als 256 Bytes",
         "wiersz 1: dłuższy niż 256 bajtów"},
        {std::string(MaxVertexTextBytes + 1, '\n'), "größer als 64 KiB", "większy niż 64 KiB"},
        {"# nothing\n", "kein Punkt: eine Punktmenge hat 1 ... 10 Punkte",
         "brak punktów: zestaw ma od 1 do 10 punktów"},
        {"10,10\n30,10\n50,10\n70,10\n90,10\n110,10\n130,10\n150,10\n170,10\n190,10\n210,10\n",
         "Zeile 11: 210,10: mehr als 10 Punkte", "wiersz 11: 210,10: więcej niż 10 punktów"},
        {"50,100\n(500; 100)\n", "Zeile 2: 500,100: außerhalb des Felds 10 ... 400 x 10 ... 280",
         "wiersz 2: 500,100: poza polem 10 ... 400 x 10 ... 280"},
        {"100,50\n\n108,200\n",
         "Zeile 3: 108,200 liegt in x höchstens 8 Pixel von 100,50 in Zeile 1 entfernt",
         "wiersz 3: 108,200 leży w x najwyżej 8 pikseli od 100,50 z wiersza 1"},
    };
    return cases;
}

using RefusalReasons = InLanguage;

TEST_P(RefusalReasons, EveryFormIsShownInTheLanguage) {
    for (const ReasonCase& c : ReasonCases()) {
        const VertexTextReading reading = ReadVertexText(c.Text);
        // The reason is read only from a refused reading. Should a text be accepted after all, the
        // test stops here and names it.
        ASSERT_FALSE(reading.Ok()) << c.Text;
        const QString shown = RefusalReason(reading.Error());
        if (Is(German))
            EXPECT_EQ(shown, QString::fromUtf8(c.German)) << reading.Error();
        else if (Is(Polish))
            EXPECT_EQ(shown, QString::fromUtf8(c.Polish)) << reading.Error();
        else
            EXPECT_EQ(shown, QString::fromStdString(reading.Error()));
    }
}

TEST_P(RefusalReasons, AReasonOfNoKnownFormIsShownAsItIs) {
    for (const char* reason : {"Permission denied", "line 2: Permission denied", "50,100: ",
                               "'unclosed: expected two whole numbers such as 50,100", ""})
        EXPECT_EQ(RefusalReason(reason), QString::fromUtf8(reason)) << reason;
}

// What a named file is instead of a vertex file, from the reading of it.
TEST_P(RefusalReasons, AFileThatIsNoVertexFileIsNamedForWhatItIs) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pipe = dir.filePath(QStringLiteral("pipe.kurvano"));
    // Kept as a variable so that it lives until the end of the test, beyond the reading of the
    // pipe below.
    const NamedPipe made(pipe);
    ASSERT_TRUE(made.Made());
    struct FileCase {
        QString Path;
        const char* German;
        const char* Polish;
    };
    // Opening a pipe that nobody writes to normally blocks, and /dev/zero has no end. The test can
    // finish only if these are recognised for what they are and not read through like a plain
    // file.
    const std::vector<FileCase> cases{
        {dir.path(), "ein Ordner, keine Punktdatei", "folder, a nie plik punktów"},
        {pipe, "eine Pipe, keine Punktdatei", "potok, a nie plik punktów"},
        {QStringLiteral("/dev/zero"), "ein Gerät, keine Punktdatei",
         "urządzenie, a nie plik punktów"},
    };
    for (const FileCase& c : cases) {
        const VertexTextReading reading = ReadVertexFile(c.Path);
        ASSERT_FALSE(reading.Ok()) << c.Path.toStdString();
        const QString shown = RefusalReason(reading.Error());
        if (Is(German))
            EXPECT_EQ(shown, QString::fromUtf8(c.German)) << reading.Error();
        else if (Is(Polish))
            EXPECT_EQ(shown, QString::fromUtf8(c.Polish)) << reading.Error();
        else
            EXPECT_EQ(shown, QString::fromStdString(reading.Error()));
    }
    // The forms of the kinds of file no test can make here.
    for (const char* reason : {"a socket, not a vertex file", "not a regular file"})
        EXPECT_EQ(RefusalReason(reason) == QString::fromLatin1(reason), Is(English)) << reason;
}

// CaseName supplies the last part of each test name: de, pl, and source for English, whose
// Language is empty. An empty name would not be accepted by the test library.
INSTANTIATE_TEST_SUITE_P(Languages, RefusalReasons, ::testing::Values(English, German, Polish),
                         CaseName);

} // namespace
} // namespace kurvano::testing
