// File names as bytes: every name a user can give comes back as the same
// bytes, and a file is read and written under exactly them.
#include "io/FileName.h"
#include "io/InputFile.h"
#include "io/OutputFile.h"
#include "io/VertexFile.h"

#include <QTemporaryDir>
#include <algorithm>
#include <dirent.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kurvano {
namespace {

// The names in a folder as the system holds them.
std::vector<std::string> NamesIn(const QString& folder) {
    std::vector<std::string> names;
    DIR* dir = opendir(FileNameBytes(folder).constData());
    if (dir == nullptr)
        return names;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(dir);
    return names;
}

TEST(FileName, EveryNameComesBackAsItsBytes) {
    const QByteArray cases[] = {
        "plain.kurvano",
        "caf\xc3\xa9.kurvano",     // UTF-8
        "p\xe9.kurvano",           // Latin-1, not UTF-8
        "bad\xff.png",             // a byte no UTF-8 holds
        "\xc3",                    // a sequence cut short
        "\xed\xa0\x80",            // an encoded surrogate
        "\xc0\xaf",                // an overlong '/'
        "\xf4\x90\x80\x80",        // beyond U+10FFFF
        "mixed \xe9 and \xc3\xa9", // both kinds in one name
        "",
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        EXPECT_EQ(FileNameBytes(FileNameFromBytes(bytes)), bytes);
    }
    // A UTF-8 name is the toolkit's own text, and text is UTF-8.
    EXPECT_EQ(FileNameFromBytes("caf\xc3\xa9"), QString::fromUtf8("caf\xc3\xa9"));
    EXPECT_EQ(FileNameBytes(QStringLiteral("x\u00e9\U0001F600")),
              QStringLiteral("x\u00e9\U0001F600").toUtf8());
    // Two names that differ in a byte stay apart.
    EXPECT_NE(FileNameFromBytes("p\xe9"), FileNameFromBytes("p\xe8"));
}

TEST(FileName, FilesAreReadAndWrittenUnderTheirOwnBytes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QLatin1Char('/');
    const QString points = folder + FileNameFromBytes("p\xe9.kurvano");
    const QString picture = folder + FileNameFromBytes("bad\xff.png");

    const std::vector<Vertex> vertices = {{50, 100}, {133, 200}};
    EXPECT_EQ(WriteVertexFile(points, vertices).Error(), "");
    EXPECT_EQ(WriteWholeFile(picture, "picture").Error(), "");
    std::vector<std::string> names = NamesIn(dir.path());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"bad\xff.png", "p\xe9.kurvano"}));

    const VertexTextReading reading = ReadVertexFile(points);
    ASSERT_TRUE(reading.Ok()) << reading.Error();
    EXPECT_EQ(reading.Value(), vertices);

    // The bytes as they are, up to the limit asked for.
    const Result<QByteArray> start = ReadFileStart(picture, 3);
    ASSERT_TRUE(start.Ok()) << start.Error();
    EXPECT_EQ(start.Value(), "pic");
    EXPECT_EQ(ReadFileStart(picture, 100).Value(), "picture");
    EXPECT_FALSE(ReadFileStart(folder + FileNameFromBytes("gone\xe9"), 100).Ok());
}

} // namespace
} // namespace kurvano
