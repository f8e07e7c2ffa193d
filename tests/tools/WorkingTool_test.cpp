// kurvano-render as a program with the options that show the methods at
// work: the overlays in the picture (and none when they are off), the
// formula's forms and the tableau on standard output, and their failures.

#include "render/PlotOverlays.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

namespace kurvano {
namespace {

// Path of the program under test, supplied by the build as a string literal macro.
const QString Tool = QStringLiteral(KURVANO_RENDER_TOOL);

// What a finished run left behind. Standard output stays as raw bytes so that tabs and line ends
// are compared exactly, while the errors are decoded for reading.
struct ToolRun {
    int exitCode = -1;
    QByteArray output;
    QString errors;
};

// Runs the tool in dir, so relative picture names land there. A non-empty wrapper is put in front
// of the command: its first entry becomes the program started, and the tool's path and arguments
// follow as its last arguments.
ToolRun RunTool(const QStringList& args, const QString& dir, const QStringList& wrapper = {}) {
    QProcess process;
    process.setWorkingDirectory(dir);
    const QStringList command = wrapper + QStringList{Tool} + args;
    process.start(command.first(), command.mid(1));
    // EXPECT and not ASSERT, because the fatal form can only be used in a function returning void.
    EXPECT_TRUE(process.waitForFinished(30000)) << "kurvano-render did not finish";
    // An exit code means something only after a normal exit. A crash is reported as -1, which
    // matches none of the codes the tests expect.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// qRgb sets the alpha byte to 0xff, the same value that ColoursIn forces on each pixel, so the two
// can be compared directly.
QRgb RgbOf(Colour c) {
    return qRgb(c.R, c.G, c.B);
}

std::set<QRgb> ColoursIn(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) | 0xff000000u);
    return colours;
}

const QStringList Arch{"50,100", "133,200", "312,150"};

// With the overlays, the terms' and partial sums' colours are there and the
// curve lies on top exactly where it lay; the plain picture has none of them.
TEST(WorkingTool, OverlaysAreDrawnBeneathTheCurve) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Both runs use the same step and vertices, so the overlays are the only difference between
    // the two pictures.
    ASSERT_EQ(
        RunTool(QStringList{"--step", "3"} + Arch + QStringList{"plain.png"}, dir.path()).exitCode,
        0);
    const ToolRun run =
        RunTool(QStringList{"--step", "3", "--overlay", "basis", "--overlay", "newton"} + Arch +
                    QStringList{"overlays.png"},
                dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QImage plain(dir.filePath("plain.png"), "PNG");
    const QImage overlays(dir.filePath("overlays.png"), "PNG");
    // The pixel loops below run over 410 by 290, so the size has to be settled before them.
    ASSERT_EQ(overlays.size(), QSize(410, 290));
    const std::set<QRgb> plainColours = ColoursIn(plain);
    const std::set<QRgb> overlayColours = ColoursIn(overlays);
    // Three vertices give three basis terms. The colours must be missing from the plain picture as
    // well, or finding them in the other one would prove nothing.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(plainColours.count(RgbOf(BasisTermColour(k))), 0u) << k;
        EXPECT_EQ(overlayColours.count(RgbOf(BasisTermColour(k))), 1u) << k;
    }
    // Two sums are enough here: the third partial sum of three vertices is the whole polynomial,
    // which is the curve itself.
    for (int m = 0; m < 2; ++m)
        EXPECT_EQ(overlayColours.count(RgbOf(NewtonSumColour(m))), 1u) << m;
    const QRgb aqua = RgbOf(clAqua);
    for (int y = 0; y < 290; ++y) {
        for (int x = 0; x < 410; ++x) {
            // Checked in one direction: a pixel that is aqua in the plain picture must still be
            // aqua with the overlays. The ASSERT stops at the first mismatch instead of reporting
            // thousands of pixels.
            if ((plain.pixel(x, y) | 0xff000000u) == aqua) {
                ASSERT_EQ(overlays.pixel(x, y) | 0xff000000u, aqua) << x << "," << y;
            }
        }
    }
}

TEST(WorkingTool, FormsAndTableauOnStandardOutput) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The Lagrange form leaves its denominators as written-out products, so the vertices can be
    // read straight from the text.
    const ToolRun lagrange =
        RunTool(QStringList{"--formula", "--form", "lagrange"} + Arch, dir.path());
    ASSERT_EQ(lagrange.exitCode, 0) << lagrange.errors.toStdString();
    EXPECT_EQ(lagrange.output, "p(x) = 100(x - 133)(x - 312)/((50 - 133)(50 - 312)) + "
                               "200(x - 50)(x - 312)/((133 - 50)(133 - 312)) + "
                               "150(x - 50)(x - 133)/((312 - 50)(312 - 133))\n");

    // The formula first, then the tableau, and the picture beside them.
    const ToolRun both = RunTool(
        QStringList{"--formula", "--form", "newton", "--tableau", "50", "--orientation", "math"} +
            Arch + QStringList{"c.png"},
        dir.path());
    ASSERT_EQ(both.exitCode, 0) << both.errors.toStdString();
    // In the mathematical orientation the vertex (50, 100) becomes 289 - 100 = 189, and the later
    // terms have the opposite sign to the screen form. Matching the start across both lines also
    // fixes the order of formula and tableau.
    EXPECT_TRUE(
        both.output.startsWith("p(x) = 189 - 100(x - 50)/83 + 11025(x - 50)(x - 133)/1946267\n"
                               "# Neville at x = 50, orientation math\n"))
        << both.output.toStdString();
    // Column 50 is a vertex, so the polynomial must give exactly that vertex's value.
    EXPECT_TRUE(both.output.endsWith("p(50) = 189\trow 189\n")) << both.output.toStdString();
    EXPECT_FALSE(QImage(dir.filePath("c.png"), "PNG").isNull());
}

TEST(WorkingTool, RefusalsWriteNothingAndAFullOutputFails) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ToolRun refused = RunTool({"--tableau", "500", "o.png"}, dir.path());
    // Refused arguments exit with 2, a failed write with 1, so scripts can tell the two apart.
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.errors, "kurvano-render: --tableau '500': expected a column 0 ... 409\n");
    EXPECT_FALSE(QFile::exists(dir.filePath("o.png")));

    // /dev/full accepts being opened and fails on writing, as a full disk does. The shell receives
    // the tool as $0 and its arguments as $@, and exec replaces the shell with the tool, so the
    // exit code seen is the tool's own.
    const ToolRun full = RunTool({"--tableau", "100"}, dir.path(),
                                 {"/bin/sh", "-c", "exec \"$0\" \"$@\" >/dev/full"});
    EXPECT_EQ(full.exitCode, 1);
    // Only the start is compared, because the rest is left to the reason for the failure.
    EXPECT_TRUE(full.errors.startsWith("kurvano-render: cannot write the tableau: "))
        << full.errors.toStdString();
}

} // namespace
} // namespace kurvano
