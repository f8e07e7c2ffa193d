// kurvano-render as a program: the start-up picture against the golden
// image, and bad command lines that must write nothing.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

const QString Tool = QStringLiteral(KURVANO_RENDER_TOOL);
const QString Golden = QStringLiteral(KURVANO_SOURCE_DIR "/tests/golden/startup.png");
const QString OutDir = QStringLiteral(KURVANO_BINARY_DIR "/tests/tools");

struct ToolRun {
    int exitCode = -1;
    QString errors;
};

ToolRun RunTool(const QStringList& args) {
    QProcess process;
    process.start(Tool, args);
    EXPECT_TRUE(process.waitForFinished(30000)) << "kurvano-render did not finish";
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError())};
}

QString OutPath(const char* name) {
    QDir().mkpath(OutDir);
    const QString path = OutDir + QLatin1Char('/') + QLatin1String(name);
    QFile::remove(path);
    return path;
}

// Expected | actual | differences (red over the dimmed expected picture).
QImage DiffImage(const QImage& expected, const QImage& actual) {
    const int w = expected.width(), h = expected.height();
    QImage diff(3 * w, h, QImage::Format_RGB32);
    diff.fill(Qt::darkGray);
    QPainter painter(&diff);
    painter.drawImage(0, 0, expected);
    painter.drawImage(w, 0, actual);
    painter.end();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb e = expected.pixel(x, y);
            const bool same = x < actual.width() && y < actual.height() && actual.pixel(x, y) == e;
            diff.setPixel(2 * w + x, y,
                          same ? qRgb(qRed(e) / 4, qGreen(e) / 4, qBlue(e) / 4) : qRgb(255, 0, 0));
        }
    }
    return diff;
}

TEST(RenderTool, StartupPictureMatchesTheGoldenImage) {
    const QString out = OutPath("startup.png");
    const ToolRun run = RunTool({out});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();

    const QImage expected = QImage(Golden).convertToFormat(QImage::Format_RGB32);
    const QImage actual = QImage(out).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << Golden.toStdString();
    ASSERT_EQ(actual.size(), QSize(410, 290));

    int mismatches = 0;
    std::string first;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (actual.pixel(x, y) == expected.pixel(x, y))
                continue;
            if (++mismatches <= 10)
                first += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
        }
    }
    if (mismatches > 0) {
        const QString diffPath = OutDir + QStringLiteral("/startup-diff.png");
        DiffImage(expected, actual).save(diffPath);
        ADD_FAILURE() << mismatches << " pixels differ, first at" << first
                      << "; expected | actual | differences in " << diffPath.toStdString();
    }
}

TEST(RenderTool, OptionsAndVerticesReachThePicture) {
    const QString lagrange = OutPath("three-lagrange.png");
    const QString neville = OutPath("three-neville.png");
    const QStringList vertices = {"50,100", "312,150", "133,200"};
    ASSERT_EQ(RunTool(QStringList{"--step", "5"} + vertices + QStringList{lagrange}).exitCode, 0);
    ASSERT_EQ(
        RunTool(QStringList{"--method", "neville", "--step", "5"} + vertices + QStringList{neville})
            .exitCode,
        0);
    const QImage a = QImage(lagrange).convertToFormat(QImage::Format_RGB32);
    const QImage b = QImage(neville).convertToFormat(QImage::Format_RGB32);
    // Sample points of this curve at step 5: (55, 108) and (390, 15).
    EXPECT_EQ(a.pixel(55, 108), qRgb(0, 255, 255));
    EXPECT_EQ(a.pixel(390, 15), qRgb(0, 255, 255));
    EXPECT_EQ(b.pixel(55, 108), qRgb(0, 255, 0));
    EXPECT_EQ(b.pixel(390, 15), qRgb(0, 255, 0));
    // Markers where the vertices are, the same curve in another colour.
    EXPECT_EQ(a.pixel(133 - 4, 200), qRgb(255, 255, 0));
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y) && a.pixel(x, y) != qRgb(0, 255, 255);
    EXPECT_EQ(differing, 0);
}

TEST(RenderTool, BadArgumentsExitWithStatusTwoAndWriteNothing) {
    const QString out = OutPath("refused.png");
    const QStringList cases[] = {
        {},
        {"--step", "21", out},
        {"--method", "newton", out},
        {"10,20", "15,30", out},
        {"100,300", out},
        {"abc,5", out},
        {"--bogus", out},
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.errors.startsWith("kurvano-render: ")) << run.errors.toStdString();
        EXPECT_EQ(run.errors.count('\n'), 1) << run.errors.toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }
}

} // namespace
