// Every translation file against the code: lupdate reads the sources into a
// copy of the file, and every text the code shows must then have a finished
// translation that keeps the source's placeholders and accelerator, and the
// file must hold no text the code no longer has.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

// Compares two readings of each translation file: the file as it stands, and a temporary copy that
// lupdate has brought up to date with the sources. Both go through the same XML reader, which
// turns them into lists of messages. The updated copy shows texts that are new or unfinished, and
// its translations are checked against their sources; entries found in the file but not in the
// copy are leftovers. A separate test requires the German and Polish files to be there, because
// the loops over the files would pass without checking anything if none were found.
const QString SourceDir = QStringLiteral(KURVANO_SOURCE_DIR);

struct Message {
    QString Context;
    QString Source;
    QStringList Translations; // one, or one per plural form
    QString Type;             // "unfinished", "vanished", "obsolete" or empty
};

// Reads the file in one pass, keeping the latest context name for the messages that follow it. A
// message is stored when its translation element ends, so its source has to come before that.
// Failure to open or parse is reported as a test failure, not by the return value.
std::vector<Message> ReadCatalogue(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starting from a fresh value keeps the forms of the previous message out of this one.
            message = Message{context, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            message.Source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // The attributes belong to the current start element, so they are read before the loop
            // moves the reader on.
            message.Type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural text holds its forms as children; a plain one its text.
            QString text;
            // Character data may arrive in pieces and is therefore appended. With plural forms,
            // the white space between the children also lands in text, but is dropped because the
            // list is no longer empty.
            while (!(xml.isEndElement() && xml.name() == QLatin1String("translation"))) {
                xml.readNext();
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    message.Translations << xml.readElementText();
            }
            // An empty translation still yields one empty string, so the check for missing
            // translations has something to fail on.
            if (message.Translations.isEmpty())
                message.Translations << text;
            messages.push_back(message);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QStringList TranslationFiles() {
    const QDir dir(SourceDir + QStringLiteral("/translations"));
    QStringList files;
    for (const QString& name : dir.entryList({QStringLiteral("kurvano_*.ts")}, QDir::Files))
        files << dir.filePath(name);
    return files;
}

// The catalogue as lupdate makes it from the code, starting from the file.
std::vector<Message> UpdatedFromTheCode(const QString& file, const QTemporaryDir& work) {
    const QString copy = work.filePath(QFileInfo(file).fileName());
    // QFile::copy does not overwrite, so a copy left from an earlier call has to go first.
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(file, copy));
    // The copy takes over the permissions of the original; lupdate could not write to it if the
    // sources are read-only.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QProcess lupdate;
    // The option -no-obsolete drops entries whose text has gone from the code, and the test for
    // leftovers depends on that.
    lupdate.start(QStringLiteral(KURVANO_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-no-obsolete"), QStringLiteral("-extensions"),
                   QStringLiteral("cpp,h"), SourceDir + QStringLiteral("/src"),
                   SourceDir + QStringLiteral("/tools"), QStringLiteral("-ts"), copy});
    // False if lupdate could not be started or takes longer than 60 seconds.
    EXPECT_TRUE(lupdate.waitForFinished(60000));
    EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    return ReadCatalogue(copy);
}

std::string Where(const Message& m) {
    return (m.Context + QStringLiteral(": \"") + m.Source + QLatin1Char('"')).toStdString();
}

// The placeholders %1 ... %99 and %n of a text, sorted, apart by spaces.
std::string Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (const auto& match : placeholder.globalMatch(text))
        found << match.captured();
    // Sorting lets a translation reorder its placeholders: "%n of %1" and "%1: %n" both give "%1
    // %n". Repeated ones stay, so using %1 twice differs from using it once.
    found.sort();
    return found.join(QLatin1Char(' ')).toStdString();
}

// The number of accelerator marks: single ampersands ("&&" is a literal one).
int Accelerators(const QString& text) {
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        // Skipping the second ampersand of a pair keeps it from being counted: "Save && &Quit"
        // gives 1. A lone ampersand at the end counts as a mark.
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
            ++i;
        else
            ++count;
    }
    return count;
}

// Counts UTF-16 units rather than bytes, so "ü" is one. The limit built on it is 79 or the
// source's own longest line: a source of 60 allows 79, one of 95 allows 95.
qsizetype LongestLine(const QString& text) {
    qsizetype longest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        longest = std::max(longest, line.size());
    return longest;
}

TEST(TranslationCatalogue, ThereAreTheLanguagesTheProgramShips) {
    const QStringList files = TranslationFiles();
    for (const char* language : {"de", "pl"}) {
        EXPECT_TRUE(files.contains(
            SourceDir + QStringLiteral("/translations/kurvano_%1.ts").arg(QLatin1String(language))))
            << language;
    }
}

TEST(TranslationCatalogue, EveryTextOfTheCodeHasAFinishedTranslation) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    for (const QString& file : TranslationFiles()) {
        SCOPED_TRACE(file.toStdString());
        const std::vector<Message> updated = UpdatedFromTheCode(file, work);
        // With no messages, the loop below would pass without checking anything.
        EXPECT_FALSE(updated.empty());
        for (const Message& m : updated) {
            // lupdate marks a text it newly finds as unfinished, so one added to the code without
            // a translation fails here.
            EXPECT_TRUE(m.Type.isEmpty()) << Where(m) << " is " << m.Type.toStdString();
            for (const QString& translation : m.Translations) {
                EXPECT_FALSE(translation.isEmpty()) << Where(m) << " has no translation";
                EXPECT_EQ(Placeholders(translation), Placeholders(m.Source))
                    << Where(m) << " -> " << translation.toStdString();
                // Only the number of marks must agree; the letter may differ, as in "E&xit" and
                // "&Beenden".
                EXPECT_EQ(Accelerators(translation), Accelerators(m.Source))
                    << Where(m) << " -> " << translation.toStdString();
                // The --help texts stay within a terminal's 80 columns.
                EXPECT_LE(LongestLine(translation), std::max<qsizetype>(79, LongestLine(m.Source)))
                    << Where(m) << " -> " << translation.toStdString();
            }
        }
    }
}

TEST(TranslationCatalogue, HoldsNoTextTheCodeNoLongerShows) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    for (const QString& file : TranslationFiles()) {
        SCOPED_TRACE(file.toStdString());
        // Keyed by context and source together, as the same text in two contexts makes two
        // entries. Only the presence of a key matters, not its count.
        std::map<std::pair<QString, QString>, int> inCode;
        for (const Message& m : UpdatedFromTheCode(file, work))
            ++inCode[{m.Context, m.Source}];
        // This reads the original file, not the copy, from which lupdate has already removed the
        // leftovers.
        for (const Message& m : ReadCatalogue(file))
            EXPECT_TRUE(inCode.contains({m.Context, m.Source})) << Where(m);
    }
}

} // namespace
