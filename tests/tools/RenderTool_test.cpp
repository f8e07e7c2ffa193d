// kurvano-render as a program: the start-up picture against the golden
// image, the command lines it answers, refuses or fails on, and that a failed
// write leaves no file behind.

#include "ProgramInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Starts the built kurvano-render as a child process and judges it by its exit status, its two
// output streams and the files it leaves. The tests reach the program through RunTool, some of
// them with a shell or another user in front of it. Expected statuses are 0 for success, 1 for a
// failed write and 2 for a refused command line. Pictures worth looking at later go to the build
// tree through OutPath; the other tests work in temporary folders, where FilesIn reveals anything
// left behind.
const QString Tool = QStringLiteral(KURVANO_RENDER_TOOL);
const QString Golden = QStringLiteral(KURVANO_SOURCE_DIR "/tests/golden/startup.png");
const QString OutDir = QStringLiteral(KURVANO_BINARY_DIR "/tests/tools");
// The line end is part of the expected text: the output is only compared by its beginning, and
// without it a longer version number would match too.
const std::string Version = std::string("kurvano-render ") + kurvano::program_info::Version + "\n";

// Standard output is kept as raw bytes because it may be a PNG picture; standard error is decoded
// as text.
struct ToolRun {
    // Stays apart from the statuses 0, 1 and 2 that the tests expect, so a crash cannot pass for a
    // refusal or a failed write.
    int exitCode = -1;
    QByteArray output;
    QString errors;
};

// Runs the tool as CI does, without XDG_RUNTIME_DIR, in the folder dir (the
// current one when empty); the wrapper's command line goes in front of it.
ToolRun RunTool(const QStringList& args, const QString& dir = {}, const QStringList& wrapper = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Works on a copy of the environment; the test program's own variables stay as they are.
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(dir);
    // The first element is the program to start: the tool itself, or the wrapper when there is
    // one. A wrapper therefore has to accept the tool's path and arguments after its own.
    const QStringList command = wrapper + QStringList{Tool} + args;
    process.start(command.first(), command.mid(1));
    // Also false when the program cannot be started. While waiting, QProcess collects both
    // streams, so a picture larger than the pipe's buffer does not block the tool.
    EXPECT_TRUE(process.waitForFinished(30000)) << "kurvano-render did not finish";
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// Removes what an earlier run left under this name; otherwise an old picture could hide that the
// tool wrote nothing.
QString OutPath(const char* name) {
    QDir().mkpath(OutDir);
    const QString path = OutDir + QLatin1Char('/') + QLatin1String(name);
    QFile::remove(path);
    return path;
}

// Hidden and system entries are included so that a temporary file with a leading dot counts as
// left behind.
QStringList FilesIn(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                               QDir::NoDotAndDotDot);
}

// Expected | actual | differences (red over the dimmed expected picture).
QImage DiffImage(const QImage& expected, const QImage& actual) {
    const int w = expected.width(), h = expected.height();
    // Three panels side by side: for a picture 410 wide the result is 1230 wide, and the
    // differences start at x = 820.
    QImage diff(3 * w, h, QImage::Format_RGB32);
    // The grey stays visible where the actual picture is smaller than the expected one.
    diff.fill(Qt::darkGray);
    QPainter painter(&diff);
    painter.drawImage(0, 0, expected);
    painter.drawImage(w, 0, actual);
    // The painter has to let go of the image before setPixel writes to it.
    painter.end();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb e = expected.pixel(x, y);
            // The bounds are tested first, since pixel() must not be called outside the image. A
            // point that the actual picture lacks counts as different.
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

    // Both pictures are brought to one format, so the comparison is about colours and not about
    // how the PNG files store them.
    const QImage expected = QImage(Golden).convertToFormat(QImage::Format_RGB32);
    const QImage actual = QImage(out).convertToFormat(QImage::Format_RGB32);
    // A null image has no pixels: without this check the loop below would not run and the test
    // would pass.
    ASSERT_FALSE(expected.isNull()) << Golden.toStdString();
    ASSERT_EQ(actual.size(), QSize(410, 290));

    int mismatches = 0;
    std::string first;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (actual.pixel(x, y) == expected.pixel(x, y))
                continue;
            // All mismatches are counted, but only the first ten are listed, to keep the message
            // readable.
            if (++mismatches <= 10)
                first += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
        }
    }
    if (mismatches > 0) {
        // The comparison picture is written only on a mismatch, and stays in the build tree for
        // inspection.
        const QString diffPath = OutDir + QStringLiteral("/startup-diff.png");
        DiffImage(expected, actual).save(diffPath);
        ADD_FAILURE() << mismatches << " pixels differ, first at" << first
                      << "; expected | actual | differences in " << diffPath.toStdString();
    }
}

TEST(RenderTool, OptionsAndVerticesReachThePicture) {
    const QString lagrange = OutPath("three-lagrange.png");
    const QString neville = OutPath("three-neville.png");
    // Not sorted by x, so the vertices also reach the curve in an order that is not from left to
    // right.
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
    // The parabola through the three vertices is about 108.23 at x = 55 and 14.66 at x = 390,
    // which round to the rows 108 and 15. Lagrange draws in cyan and Neville in green.
    EXPECT_EQ(a.pixel(390, 15), qRgb(0, 255, 255));
    EXPECT_EQ(b.pixel(55, 108), qRgb(0, 255, 0));
    EXPECT_EQ(b.pixel(390, 15), qRgb(0, 255, 0));
    // Markers where the vertices are, the same curve in another colour.
    EXPECT_EQ(a.pixel(133 - 4, 200), qRgb(255, 255, 0));
    // Counts pixels that differ although the Lagrange picture does not have its curve colour
    // there. Zero means that the pictures differ in nothing but the colour of the curve.
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y) && a.pixel(x, y) != qRgb(0, 255, 255);
    EXPECT_EQ(differing, 0);
}

// Each row runs in a new, empty folder, so even a file that the row names, such as out.png next to
// --help, would be noticed.
TEST(RenderTool, CommandLinesThatWriteNoFile) {
    struct Case {
        QStringList args;
        int status;
        const char* output; // how standard output begins
    };
    // The refusals repeat cases from the parser's own tests; here the point is what the process
    // does with them: status 2 and one line on standard error.
    const Case cases[] = {
        {{"-h"}, 0, "Usage: kurvano-render "},
        {{"--help"}, 0, "Usage: kurvano-render "},
        {{"--method", "neville", "--help", "out.png"}, 0, "Usage: kurvano-render "},
        {{"--version"}, 0, Version.c_str()},
        // Unknown options and other arguments beginning with '-'.
        {{"-x"}, 2, ""},
        {{"-v"}, 2, ""},
        {{"-o"}, 2, ""},
        {{"-"}, 2, ""},
        {{"--bogus", "out.png"}, 2, ""},
        {{"-5,50", "out.png"}, 2, ""},
        {{"-o", ""}, 2, ""},
        {{"help"}, 2, ""},
        // Malformed vertices in last place, without an output.
        {{"50,60", "1e3,5"}, 2, ""},
        {{"10,"}, 2, ""},
        {{"+10,20"}, 2, ""},
        {{"0x10,20"}, 2, ""},
        {{"10.0,20"}, 2, ""},
        {{"50,100", "133,200", "312,150", "full"}, 2, ""},
        // Arguments refused before the new command line.
        {{}, 2, ""},
        {{"--step", "21", "out.png"}, 2, ""},
        {{"--method", "newton", "out.png"}, 2, ""},
        {{"10,20", "15,30", "out.png"}, 2, ""},
        {{"100,300", "out.png"}, 2, ""},
        {{"abc,5", "out.png"}, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const ToolRun run = RunTool(c.args, dir.path());
        EXPECT_EQ(run.exitCode, c.status);
        EXPECT_TRUE(run.output.startsWith(c.output)) << run.output.left(200).toStdString();
        if (c.status == 0) {
            EXPECT_EQ(run.errors, QString());
        } else {
            // Needed besides the check above, because every output starts with an empty string.
            EXPECT_TRUE(run.output.isEmpty());
            EXPECT_TRUE(run.errors.startsWith("kurvano-render: ")) << run.errors.toStdString();
            // Exactly one line end: the message is complete and no usage text follows it.
            EXPECT_EQ(run.errors.count('\n'), 1) << run.errors.toStdString();
        }
        EXPECT_EQ(FilesIn(dir.path()), QStringList());
    }
}

TEST(RenderTool, OutputNamedByTheOptionOrStandardOutput) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList vertices = {"50,100", "133,200", "312,150"};
    const ToolRun toFile = RunTool(QStringList{"-o", "picture"} + vertices, dir.path());
    ASSERT_EQ(toFile.exitCode, 0) << toFile.errors.toStdString();
    EXPECT_EQ(toFile.errors, QString());
    // The file name has no suffix, so the format is given by name; the tool must have written PNG
    // all the same.
    const QImage fromFile(dir.filePath("picture"), "PNG");
    ASSERT_EQ(fromFile.size(), QSize(410, 290));

    const ToolRun toOutput = RunTool(vertices + QStringList{"--output", "-"}, dir.path());
    ASSERT_EQ(toOutput.exitCode, 0) << toOutput.errors.toStdString();
    EXPECT_EQ(toOutput.errors, QString());
    // Compares the decoded pictures, so the two PNG streams need not be equal byte by byte.
    EXPECT_EQ(QImage::fromData(toOutput.output, "PNG"), fromFile);
    // Shows that "-" was taken as standard output and not as a file name.
    EXPECT_EQ(FilesIn(dir.path()), QStringList{"picture"});
}

TEST(RenderTool, FormulaFromAVertexFileWithAndWithoutAPicture) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile points(dir.filePath("arch.kurvano"));
    ASSERT_TRUE(points.open(QIODevice::WriteOnly));
    points.write("# an arch through the corners\r\n10,10\r\n400,10\r\n205,280");
    // Closing writes the buffered text to disk; the tool, a separate process, could not see it
    // before.
    points.close();
    // One line per power with the exact fraction and its decimal value, parted by tabs, then the
    // written form. The curve is a(x - 10)(x - 400) + 10, and the vertex 205,280 gives a =
    // -270/38025 = -6/845. The factor of x is then 410 * 6/845 = 492/169.
    const QByteArray formula = "x^2\t-6/845\t-0.0071005917159763314\n"
                               "x^1\t492/169\t2.9112426035502959\n"
                               "x^0\t-3110/169\t-18.402366863905325\n"
                               "p(x) = -6x^2/845 + 492x/169 - 3110/169\n";

    const ToolRun alone = RunTool({"--formula", "--points", "arch.kurvano"}, dir.path());
    ASSERT_EQ(alone.exitCode, 0) << alone.errors.toStdString();
    EXPECT_EQ(alone.output, formula);
    EXPECT_EQ(alone.errors, QString());
    EXPECT_EQ(FilesIn(dir.path()), QStringList{"arch.kurvano"});

    const ToolRun both =
        RunTool({"--points", "arch.kurvano", "--formula", "--step", "4", "file.png"}, dir.path());
    ASSERT_EQ(both.exitCode, 0) << both.errors.toStdString();
    EXPECT_EQ(both.output, formula);
    // The same vertices given as arguments must yield the same picture, so the file is only
    // another way in.
    ASSERT_EQ(
        RunTool({"--step", "4", "10,10", "400,10", "205,280", "args.png"}, dir.path()).exitCode, 0);
    const QImage fromFile(dir.filePath("file.png"), "PNG");
    ASSERT_EQ(fromFile.size(), QSize(410, 290));
    EXPECT_EQ(fromFile, QImage(dir.filePath("args.png"), "PNG"));

    // The start-up set has five vertices: five powers and the written form.
    const ToolRun startup = RunTool({"--formula"}, dir.path());
    ASSERT_EQ(startup.exitCode, 0) << startup.errors.toStdString();
    const QList<QByteArray> lines = startup.output.split('\n');
    ASSERT_EQ(lines.size(), 7); // the last line end leaves an empty part
    for (int k = 0; k < 5; ++k)
        EXPECT_TRUE(lines[k].startsWith("x^" + QByteArray::number(4 - k) + "\t"))
            << lines[k].data();
    EXPECT_TRUE(lines[5].startsWith("p(x) = ")) << lines[5].data();
}

// The ways a pair of numbers is written in a vertex file all give the arch
// of the test before.
TEST(RenderTool, VertexFilesInEveryFormGiveTheSameCurve) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray arch = "x^2\t-6/845\t-0.0071005917159763314\n"
                            "x^1\t492/169\t2.9112426035502959\n"
                            "x^0\t-3110/169\t-18.402366863905325\n"
                            "p(x) = -6x^2/845 + 492x/169 - 3110/169\n";
    const char* const texts[] = {
        "10,10\n400,10\n205,280\n",
        "10, 10\n400 , 10\n 205,280 \n",
        "10;10\n400; 10\n205 ;280\n",
        "10 10\n400    10\n205 \t280\n",
        "10\t10\r\n400\t10\r\n205\t280\r\n",
        "(10,10)\n(400, 10)\n( 205 ; 280 )\n",
        "# x y\n\n  (10 10)  # a corner\n400;10\n205\t280",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        QFile points(dir.filePath("arch.kurvano"));
        ASSERT_TRUE(points.open(QIODevice::WriteOnly | QIODevice::Truncate));
        points.write(text);
        points.close();
        const ToolRun run = RunTool({"--formula", "--points", "arch.kurvano"}, dir.path());
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.output, arch);
        EXPECT_EQ(run.errors, QString());
    }
}

// A pipe or a device is refused before it is read: the tool neither waits
// for a writer nor reads /dev/zero for ever.
TEST(RenderTool, AVertexFileThatIsNotARegularFileIsRefusedAtOnce) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(::mkfifo(dir.filePath("pipe.kurvano").toLocal8Bit().constData(), 0600), 0);
    struct Case {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"pipe.kurvano", "kurvano-render: --points 'pipe.kurvano': a pipe, not a vertex file\n"},
        {"/dev/zero", "kurvano-render: --points '/dev/zero': a device, not a vertex file\n"},
        {"/dev/null", "kurvano-render: --points '/dev/null': a device, not a vertex file\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const ToolRun run = RunTool({"--points", c.file, "--formula", "out.png"}, dir.path());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.errors, QString::fromLatin1(c.message));
        EXPECT_TRUE(run.output.isEmpty());
        EXPECT_EQ(FilesIn(dir.path()), QStringList{"pipe.kurvano"});
    }
}

TEST(RenderTool, BadVertexFileIsRefusedAndNothingIsWritten) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile points(dir.filePath("bad.kurvano"));
    ASSERT_TRUE(points.open(QIODevice::WriteOnly));
    points.write("100,50\n100,-60\n");
    points.close();
    // The first line of the file is valid, yet neither a formula nor a picture comes of it: one
    // bad line refuses the whole file.
    const ToolRun run = RunTool({"--points", "bad.kurvano", "--formula", "out.png"}, dir.path());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.errors,
              "kurvano-render: --points 'bad.kurvano': line 2: '100,-60': X and Y take no sign\n");
    EXPECT_TRUE(run.output.isEmpty());
    EXPECT_EQ(FilesIn(dir.path()), QStringList{"bad.kurvano"});
}

// A failed write or rename gives a one-line message and status 1, and leaves
// no file, nor a temporary one, behind.
class FailedWrite : public ::testing::Test {
protected:
    void SetUp() override {
        // An ASSERT in SetUp keeps the test body from running without a usable folder.
        ASSERT_TRUE(dir.isValid());
        // Open to every user: the read-only case runs as another one.
        ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                          QFile::ExeOwner | QFile::ReadOther |
                                                          QFile::ExeOther));
    }

    // Status 1 tells a failed write from a refused command line, which gives 2. What is left in
    // the folder depends on the case, so the tests check that themselves.
    void ExpectFailure(const ToolRun& run) {
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.errors.startsWith("kurvano-render: cannot write '"))
            << run.errors.toStdString();
        EXPECT_EQ(run.errors.count('\n'), 1) << run.errors.toStdString();
    }

    // A file-size limit of 1 KiB stands for a full disk: the picture does not fit.
    ToolRun RunOnFullDisk(const QStringList& args) {
        // The shell counts the limit in blocks of 512 bytes, hence 2 for 1 KiB. Ignoring XFSZ,
        // which exec passes on, turns the excess write into an error instead of a fatal signal.
        // The tool's path arrives as $0, and exec makes the tool's exit status the one that
        // RunTool sees.
        return RunTool(args, dir.path(),
                       {"/bin/sh", "-c", "ulimit -f 2; trap '' XFSZ; exec \"$0\" \"$@\""});
    }

    QTemporaryDir dir;
};

// Every write to /dev/full fails for lack of space. Afterwards it must still be a character
// device, and no other name beginning with "full" may stand next to it, as a temporary file would.
TEST_F(FailedWrite, DeviceIsWrittenInPlaceAndNeverReplaced) {
    ExpectFailure(RunTool({"-o", "/dev/full"}, dir.path()));
    struct stat device {};
    ASSERT_EQ(stat("/dev/full", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode));
    EXPECT_EQ(QDir("/dev").entryList({"full*"}, QDir::AllEntries | QDir::System),
              QStringList{"full"});
}

TEST_F(FailedWrite, FullDiskLeavesNoFile) {
    ExpectFailure(RunOnFullDisk({"out.png"}));
    EXPECT_EQ(FilesIn(dir.path()), QStringList());
}

// Every format is written as a whole or not at all, the PDF's text set
// in fonts that the tool reaches without a display.
TEST_F(FailedWrite, FullDiskLeavesNoFileOfAnyFormat) {
    for (const char* name : {"out.svg", "out.tex", "out.pdf"}) {
        SCOPED_TRACE(name);
        ExpectFailure(RunOnFullDisk({"10,10", "50,280", "90,10", "130,280", "170,10", name}));
        EXPECT_EQ(FilesIn(dir.path()), QStringList());
    }
}

TEST_F(FailedWrite, AnUnknownExtensionWritesNothing) {
    const ToolRun run = RunTool({"-o", "out.jpg"}, dir.path());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.contains("names no format")) << run.errors.toStdString();
    EXPECT_EQ(FilesIn(dir.path()), QStringList());
}

TEST_F(FailedWrite, FullDiskLeavesAnExistingFileAsItWas) {
    QFile old(dir.filePath("old.png"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("before");
    old.close();
    ExpectFailure(RunOnFullDisk({"50,100", "133,200", "old.png"}));
    // Opens the file by name again, so a replacement under the same name would be noticed as well
    // as a truncated original.
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "before");
    EXPECT_EQ(FilesIn(dir.path()), QStringList{"old.png"});
}

TEST_F(FailedWrite, ReadOnlyFolderLeavesNoFile) {
    const QString folder = dir.filePath("read-only");
    ASSERT_TRUE(QDir().mkdir(folder));
    // Readable and searchable but not writable, so neither the picture nor a temporary file can be
    // created in it.
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner |
                                                  QFile::ReadOther | QFile::ExeOther));
    // Root writes in any folder: then the tool runs as the unprivileged nobody.
    const QStringList asUser =
        geteuid() == 0 ? QStringList{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"}
                       : QStringList{};
    // The path is relative to dir, which the other user can enter only because SetUp opened it.
    ExpectFailure(RunTool({"-o", "read-only/out.png"}, dir.path(), asUser));
    EXPECT_EQ(FilesIn(folder), QStringList());
}

// The shell redirects standard output before it starts the tool, so RunTool captures nothing from
// it. ExpectFailure does not fit here, since the message names the formula and not a picture file.
TEST_F(FailedWrite, FormulaOnAFullStandardOutputIsAFailure) {
    const ToolRun run =
        RunTool({"--formula"}, dir.path(), {"/bin/sh", "-c", "exec \"$0\" \"$@\" >/dev/full"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.startsWith("kurvano-render: cannot write the formula: "))
        << run.errors.toStdString();
    EXPECT_EQ(run.errors.count('\n'), 1) << run.errors.toStdString();
}

// The picture has to be dealt with before the formula is printed: whoever reads standard output
// must not get a formula from a run that failed.
TEST_F(FailedWrite, FailedPictureComesWithoutTheFormula) {
    const ToolRun run = RunTool({"--formula", "-o", "/dev/full"}, dir.path());
    ExpectFailure(run);
    EXPECT_TRUE(run.output.isEmpty());
}

// The name ends in .png and passes the command line check, so the failure comes at the write, with
// status 1. The folder must survive and stay empty.
TEST_F(FailedWrite, FolderAsOutputIsRefused) {
    ASSERT_TRUE(QDir().mkdir(dir.filePath("pictures.png")));
    ExpectFailure(RunTool({"pictures.png"}, dir.path()));
    EXPECT_TRUE(QFileInfo(dir.filePath("pictures.png")).isDir());
    EXPECT_EQ(FilesIn(dir.filePath("pictures.png")), QStringList());
}

} // namespace
