// Vertex files in the main window: Ctrl+S, Ctrl+Shift+S and Ctrl+O through
// the file dialogs (here stand-ins that answer with a prepared name), files
// dropped on the window, a file for the start-up picture; the clipboard with
// Ctrl+C and Ctrl+V. Opens and pastes are undo steps; a refused file or
// paste changes nothing.
#include "FileTestSupport.h"
#include "curve/VertexText.h"
#include "exact/Formula.h"
#include "main/ClipboardActions.h"
#include "main/VertexFileActions.h"
#include "support/NamedPipe.h"

#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <string>

namespace kurvano::testing {
namespace {

// ---- Saving ----------------------------------------------------------------

TEST_F(FileTest, CtrlSAsksForAFileOnceAndThenSavesToIt) {
    // There is no current file at this point, so the first Ctrl+S has to ask for a name.
    UseVertices({{100, 150}, {200, 150}, {300, 150}});
    saveName = Path("set.kurvano");
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saveAsked, 1);
    EXPECT_EQ(Read(saveName), WriteVertexText(LiveVertices(Plot())));
    EXPECT_EQ(Form1().Files().CurrentFile(), saveName);

    // The right click removes the middle vertex. This gives the second save different contents to
    // write, and it is the one undo step counted at the end.
    RightPress({200, 150});
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saveAsked, 1) << "the same file again";
    EXPECT_EQ(Read(saveName), WriteVertexText(std::vector<Vertex>{{100, 150}, {300, 150}}));

    // Although a current file exists, Ctrl+Shift+S asks again. It writes the same two vertices to
    // the new file, which then becomes the current one.
    saveName = Path("other.kurvano");
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(saveAsked, 2);
    EXPECT_EQ(asked, Path("set.kurvano")) << "the dialog starts at the current file";
    EXPECT_EQ(Read(saveName), Read(Path("set.kurvano")));
    EXPECT_EQ(Form1().Files().CurrentFile(), saveName);

    // An empty name stands for a cancelled dialog. The current file must survive it, or the next
    // Ctrl+S would ask again.
    saveName.clear(); // cancelled
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Form1().Files().CurrentFile(), Path("other.kurvano"));
    EXPECT_EQ(Steps(), 1) << "saving is no step";
}

TEST_F(FileTest, AFailedSaveSaysWhyAndKeepsTheFileToSaveTo) {
    MessageWatcher messages;
    // The folder does not exist, so the dialog gives a name but the write fails. The name must not
    // become the current file, because later saves would then go to a path that never worked.
    saveName = Path("missing-folder/set.kurvano");
    Press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains(QStringLiteral("set.kurvano")));
    EXPECT_TRUE(Form1().Files().CurrentFile().isEmpty());
    EXPECT_FALSE(QFile::exists(saveName));
}

// ---- Opening ---------------------------------------------------------------

TEST_F(FileTest, CtrlOOpensAFileAsOneStep) {
    UseVertices({{100, 150}, {200, 150}, {300, 150}});
    // The text mixes a comment, both kinds of line ending, a blank line and a last line without an
    // ending. Its x values come as 300, 50, 180 and are shown as 50, 180, 300.
    openName = Write("open.kurvano", "# three\n300,40\r\n50,200\n\n180,120");
    Press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(openAsked, 1);
    ExpectShown({{50, 200}, {180, 120}, {300, 40}}, "opened, in x order");
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(Form1().Files().CurrentFile(), openName);

    // One undo must restore all three old vertices together, and one redo must bring the whole
    // file back.
    Undo();
    ExpectShown({{100, 150}, {200, 150}, {300, 150}}, "undone");
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ExpectShown({{50, 200}, {180, 120}, {300, 40}}, "redone");
}

TEST_F(FileTest, ARefusedFileChangesNothing) {
    struct Case {
        const char* name;
        std::string text;
        const char* line; // the line the message names, if any
    };
    const std::vector<Case> cases = {
        {"junk.kurvano", "100,100\nhello\n", "line 2"},
        {"close.kurvano", "100,100\n105,200\n", "line 2"},
        {"field.kurvano", "# fine\n\n500,100\n", "line 3"},
        {"sign.kurvano", "+100,100\n", "line 1"},
        {"empty.kurvano", "# nothing\n", nullptr},
        {"eleven.kurvano",
         "20,50\n50,50\n80,50\n110,50\n140,50\n170,50\n200,50\n230,50\n260,50\n290,"
         "50\n320,50\n",
         "line 11"},
    };
    UseVertices({{100, 150}, {200, 150}, {300, 150}});
    // This drag leaves one known step in the history before the refused files. If a refusal added
    // a step of its own, the undo at the end would take that back instead and leave the vertex at
    // its dragged place.
    LeftPress({100, 150});
    LeftDragTo({120, 130});
    LeftRelease({120, 130});
    MessageWatcher messages;
    // The snapshot is taken after the drag, so each refusal is compared with the dragged set and
    // not with the first one.
    const Shown before = Now();
    for (const Case& c : cases) {
        openName = Write(c.name, c.text);
        Press(Qt::Key_O, Qt::ControlModifier);
        EXPECT_TRUE(Now() == before) << c.name;
        // Each open asks once and must report once, so the two counts grow together. The loop
        // stops here if they differ, since the last message would then belong to an earlier file
        // or not exist.
        ASSERT_EQ(messages.Texts().size(), openAsked) << c.name;
        const QString message = messages.Texts().back();
        EXPECT_TRUE(message.contains(QString::fromLatin1(c.name))) << message.toStdString();
        if (c.line != nullptr) {
            EXPECT_TRUE(message.contains(QString::fromLatin1(c.line))) << message.toStdString();
        }
    }
    // A name with no file behind it goes the same way as bad contents: one more message, no change
    // and no current file.
    openName = Path("no-such.kurvano");
    Press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(Now() == before);
    EXPECT_EQ(messages.Texts().size(), openAsked);
    EXPECT_TRUE(Form1().Files().CurrentFile().isEmpty());
    Undo();
    ExpectShown({{100, 150}, {200, 150}, {300, 150}}, "the drag before is still the last step");
}

// Vertex lines as people write them, opened as the same vertices.
TEST_F(FileTest, CtrlOOpensTheWaysAPairOfNumbersIsWritten) {
    struct Case {
        const char* name;
        std::string text;
    };
    // Every text holds the same three vertices. Between the numbers there may be a comma, a
    // semicolon, blanks or a tab, with blanks around them, and parentheses may enclose the pair.
    // The last case mixes these forms and adds a comment after a pair.
    const std::vector<Case> cases = {
        {"commas.kurvano", "300,40\n50,200\n180,120\n"},
        {"spaced.kurvano", "300, 40\n50 , 200\n  180,120  \n"},
        {"semicolons.kurvano", "300;40\n50; 200\n180 ;120\n"},
        {"blanks.kurvano", "300 40\n50    200\n180 \t 120\n"},
        {"sheet.kurvano", "300\t40\r\n50\t200\r\n180\t120\r\n"},
        {"pairs.kurvano", "(300,40)\n(50, 200)\n( 180 ; 120 )\n"},
        {"mixed.kurvano", "# x y\n\n(300 40)\n  50;200 # left\n180\t120"},
    };
    for (const Case& c : cases) {
        // The starting set is put back each round. Otherwise a file that failed to open would
        // still show the previous file's vertices and pass.
        UseVertices({{100, 150}, {200, 150}, {300, 150}});
        openName = Write(c.name, c.text);
        Press(Qt::Key_O, Qt::ControlModifier);
        ExpectShown({{50, 200}, {180, 120}, {300, 40}}, c.name);
        EXPECT_EQ(Form1().Files().CurrentFile(), openName) << c.name;
    }
}

// A pipe, a device or a socket is refused at once, before it is read: a pipe
// would keep the window waiting for a writer, /dev/zero would never end.
TEST_F(FileTest, AFileThatIsNotARegularFileIsRefusedBeforeItIsRead) {
    const QString pipe = Path("pipe.kurvano");
    const NamedPipe made(pipe);
    // Without a real pipe the path would be refused as missing, which is a different reason from
    // the one tested.
    ASSERT_TRUE(made.Made());
    struct Case {
        QString path;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {pipe, "a pipe, not a vertex file"},
        {QStringLiteral("/dev/zero"), "a device, not a vertex file"},
        {QStringLiteral("/dev/null"), "a device, not a vertex file"},
    };
    UseVertices({{100, 150}, {200, 150}, {300, 150}});
    MessageWatcher messages;
    const Shown before = Now();
    for (const Case& c : cases) {
        openName = c.path;
        Press(Qt::Key_O, Qt::ControlModifier);
        EXPECT_TRUE(Now() == before) << c.path.toStdString();
        ASSERT_EQ(messages.Texts().size(), openAsked) << c.path.toStdString();
        const QString message = messages.Texts().back();
        EXPECT_TRUE(message.contains(c.path)) << message.toStdString();
        // The reason must end the message, so a general failure to open does not pass even if it
        // names the path.
        EXPECT_TRUE(message.endsWith(QString::fromLatin1(c.reason))) << message.toStdString();
    }
    EXPECT_TRUE(Form1().Files().CurrentFile().isEmpty());

    // Named for the start-up picture, as on the command line.
    EngineState engine;
    // A second window with its own engine tries the same paths before it is shown. The message
    // watcher above stays in use, so its list already holds the three messages from Ctrl+O.
    FixedClock clock;
    TForm1 form(engine, clock);
    for (const Case& c : cases)
        EXPECT_FALSE(form.Files().StartWith(c.path)) << c.path.toStdString();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_TRUE(ControlsOf(form).Image1->Picture().Image() == StartupPicture());
    // The start-up messages come once the window is up, so the test has to wait for them. Three
    // opens were asked for above and three more messages are due, which makes six.
    EXPECT_TRUE(QTest::qWaitFor([&] { return messages.Texts().size() == openAsked + 3; }));
    // One message a file, in whatever order the boxes came up.
    const QStringList atStart = messages.Texts().mid(openAsked);
    // The whole text is compared and counted, so a message that came twice or named the wrong
    // reason fails in whatever order they arrived.
    for (const Case& c : cases) {
        const QString message = QStringLiteral("The vertices could not be opened from %1:\n%2")
                                    .arg(c.path, QString::fromLatin1(c.reason));
        EXPECT_EQ(atStart.count(message), 1) << atStart.join('|').toStdString();
    }
    EXPECT_TRUE(form.Files().CurrentFile().isEmpty());
}

TEST_F(FileTest, AFileDroppedOnTheWindowOpensIt) {
    UseVertices({{100, 150}, {200, 150}, {300, 150}});
    const QString path = Write("drop.kurvano", "60,60\n340,220\n");
    // The caller owns the returned data. The drag and drop events keep just a pointer to it, so it
    // has to outlive both of them in the loop below.
    const auto dragOf = [](const QList<QUrl>& urls) {
        auto* data = new QMimeData;
        data->setUrls(urls);
        return data;
    };
    struct Case {
        const char* what;
        QList<QUrl> urls;
        bool taken;
    };
    // The two refused drops come first, so the step count stays at 0 through both and becomes 1
    // with the single file.
    const std::vector<Case> cases = {
        {"two files", {QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)}, false},
        {"a web address", {QUrl(QStringLiteral("https://example.org/drop.kurvano"))}, false},
        {"one file", {QUrl::fromLocalFile(path)}, true},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QMimeData> data(dragOf(c.urls));
        const QPoint at(200, 100);
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&Form1(), &enter);
        EXPECT_EQ(enter.isAccepted(), c.taken) << c.what;
        // The drop is sent even when the enter event was refused, so the drop handling has to turn
        // away two files or a web address by itself.
        QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&Form1(), &drop);
        // Work that the drop leaves for the event loop must be finished before the steps are
        // counted.
        QApplication::processEvents();
        EXPECT_EQ(Steps(), c.taken ? 1 : 0) << c.what;
    }
    ExpectShown({{60, 60}, {340, 220}}, "dropped");
    EXPECT_EQ(Form1().Files().CurrentFile(), path);
}

TEST(MainWindowStartFile, AFileForTheStartupPictureTakesThePlaceOfTheRandomSet) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("start.kurvano"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("350,100\n40,250\n200,30\n");
    file.close();

    EngineState engine;
    FixedClock clock;
    TForm1 form(engine, clock);
    // The file has to be named before the window is shown, because showing it draws the start-up
    // picture.
    ASSERT_TRUE(form.Files().StartWith(path));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The file lists x as 350, 40, 200. The engine keeps the vertices in x order, and the Points
    // field takes their number, 3.
    const std::vector<Vertex> sorted{{40, 250}, {200, 30}, {350, 100}};
    EXPECT_EQ(LiveVertices(engine.Plot), sorted);
    EXPECT_EQ(ControlsOf(form).SpinEdit1->Value(), 3);
    // The expected picture is drawn afresh from the sorted set with the Lagrange method at a step
    // of one pixel, as for a plain redraw.
    EXPECT_TRUE(ControlsOf(form).Image1->Picture().Image() ==
                RenderedPlot(sorted, MethodLagrange, 1));
    EXPECT_EQ(engine.Seed.Value, FixedClockSeed) << "reseeded from the clock as at every start";
    EXPECT_EQ(int(form.Editor().History().Count()), 0) << "the start is no step";
    EXPECT_EQ(form.Files().CurrentFile(), path);

    // A refused file leaves the start-up picture and says why once the
    // window is up.
    MessageWatcher messages;
    EngineState other;
    TForm1 refused(other, clock);
    // The same path now holds two vertices 5 pixels apart in x, which are refused at the second
    // one.
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write("350,100\n355,250\n");
    file.close();
    EXPECT_FALSE(refused.Files().StartWith(path));
    refused.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&refused));
    // Both windows share the fixed clock, so the random set shown in place of the refused file is
    // the known one.
    EXPECT_TRUE(ControlsOf(refused).Image1->Picture().Image() == StartupPicture());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.Texts().isEmpty(); }));
    // With value(0) a missing message reads as an empty string and fails the check, where an index
    // into an empty list would be out of range.
    EXPECT_TRUE(messages.Texts().value(0).contains(QStringLiteral("line 2")));
    EXPECT_TRUE(refused.Files().CurrentFile().isEmpty());
}

// The toolkit's dialogs, answered by a timer: vertex files first, and the
// suffix added to a name typed without it.
TEST(VertexFileDialogs, AskForVertexFilesAndAddTheSuffix) {
    QTemporaryDir dir;
    QWidget parent;
    QStringList filters;
    QTimer answer;
    // SaveName and OpenName do not return until their dialog closes, so the answer has to come
    // from inside the dialog's own event loop, which this timer provides.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // The timer may fire before the dialog is up. That tick does nothing and the next one, 5
        // ms later, tries again.
        if (dialog == nullptr)
            return;
        filters = dialog->nameFilters();
        dialog->selectFile(dir.filePath(QStringLiteral("set")));
        // The slot is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    answer.start(5);
    const VertexFileDialogs dialogs = StandardVertexFileDialogs();
    EXPECT_EQ(dialogs.SaveName(parent, {}), dir.filePath(QStringLiteral("set.kurvano")));
    ASSERT_FALSE(filters.isEmpty());
    EXPECT_TRUE(filters[0].contains(QStringLiteral("*.kurvano"))) << filters[0].toStdString();

    // An open dialog accepts existing files, so an empty one is made first. The timer still
    // answers "set", and the suffix must lead to this file.
    QFile file(dir.filePath(QStringLiteral("set.kurvano")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(dialogs.OpenName(parent, {}), dir.filePath(QStringLiteral("set.kurvano")));
}

// ---- The clipboard -----------------------------------------------------------

TEST_F(FileTest, CtrlCCopiesThePictureTheVertexListAndTheFormula) {
    // Ten vertices are the most a set may hold, and they are already in x order.
    UseVertices({{10, 280},
                 {53, 10},
                 {97, 280},
                 {140, 10},
                 {184, 280},
                 {227, 10},
                 {271, 280},
                 {314, 10},
                 {358, 280},
                 {400, 10}});
    // Clearing first makes sure that the picture and text checked below come from this key press
    // and not from earlier use of the clipboard.
    QGuiApplication::clipboard()->clear();
    Press(Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasImage());
    // Images in different pixel formats compare as unequal even when they look the same, so the
    // copy is first brought to RGB32.
    EXPECT_TRUE(qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32) ==
                Picture());
    const QByteArray text = data->text().toUtf8();
    // The copied text carries the formula after the vertex list. Reading it back must still give
    // exactly the ten vertices, so the formula has to stand in lines the reader skips as comments.
    const VertexTextReading reading = ReadVertexText(text.toStdString());
    ASSERT_TRUE(reading.Ok()) << reading.Error();
    EXPECT_EQ(reading.Value(), LiveVertices(Plot())) << "the text reads back as the set";
    const Formula formula = ExactFormula(LiveVertices(Plot()));
    EXPECT_TRUE(data->text().endsWith(QString::fromStdString(FormulaComment(formula))));
    EXPECT_TRUE(data->text().contains(QString::fromStdString(formula.Terms[0].Exact)));
    EXPECT_EQ(Steps(), 0);
}

TEST_F(FileTest, CtrlVPastesAVertexListAsOneStepAndRefusesAnythingElse) {
    UseVertices({{100, 150}, {200, 150}, {300, 150}});
    MessageWatcher messages;
    const Shown before = Now();
    for (const char* text : {"100,100\n100,120\n", "nonsense", "", "1e3,5"}) {
        QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
        Press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_TRUE(Now() == before) << text;
    }
    EXPECT_EQ(messages.Texts().size(), 4);
    EXPECT_TRUE(messages.Texts().value(0).contains(QStringLiteral("line 2")));
    QGuiApplication::clipboard()->setImage(Picture());
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(Now() == before) << "a picture without text";
    EXPECT_EQ(messages.Texts().size(), 5);

    // Leading blanks and a comment after the pair are accepted. The step count of 1 also shows
    // that the five refusals before it recorded nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("  250,200 # one\n50,40\n"));
    Press(Qt::Key_V, Qt::ControlModifier);
    ExpectShown({{50, 40}, {250, 200}}, "pasted");
    EXPECT_EQ(Steps(), 1);
    Undo();
    ExpectShown({{100, 150}, {200, 150}, {300, 150}}, "undone");
}

// Cells copied from a spreadsheet, pairs from a text: pasted as the same
// vertices, each paste one step.
TEST_F(FileTest, CtrlVPastesTheWaysAPairOfNumbersIsWritten) {
    const std::vector<const char*> texts = {
        "250,200\n50,40\n",    "250, 200\n50, 40\n",           "250;200\n50;40",
        "250 200\n 50 40 \n",  "250\t200\n50\t40\n",           "250\t200\r\n50\t40\r\n",
        "(250, 200)\n(50,40)", "( 250 ; 200 )\n\n# x\n50\t40",
    };
    // The set is put in place once, because every round undoes its own paste and so hands the same
    // three vertices to the next.
    UseVertices({{100, 150}, {200, 150}, {300, 150}});
    MessageWatcher messages;
    for (const char* text : texts) {
        QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
        Press(Qt::Key_V, Qt::ControlModifier);
        ExpectShown({{50, 40}, {250, 200}}, text);
        // A single undo must be enough; a paste recorded as two steps would leave something else
        // on show here.
        Undo();
        ExpectShown({{100, 150}, {200, 150}, {300, 150}}, text);
    }
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().value(0).toStdString();

    // A line that is no pair is named, and what was expected.
    QGuiApplication::clipboard()->setText(QStringLiteral("250, 200\n50, 40, 7\n"));
    // Two numbers would have been a pair, but the third makes the whole line unreadable. The good
    // first line must not be pasted by itself.
    Press(Qt::Key_V, Qt::ControlModifier);
    ExpectShown({{100, 150}, {200, 150}, {300, 150}}, "refused");
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains(
        QStringLiteral("line 2: '50, 40, 7': expected two whole numbers such as 50,100")))
        << messages.Texts()[0].toStdString();
}

// In a spin field the clipboard keys copy and paste its text.
TEST_F(FileTest, InASpinFieldCtrlCCopiesItsText) {
    UseVertices({{100, 150}, {200, 150}, {300, 150}});
    const Shown before = Now();
    Ui().SpinEdit2->setFocus();
    Ui().SpinEdit2->selectAll();
    // The focused field takes the key before the window does. Had the window handled it, the
    // clipboard would hold the vertex list instead of "10".
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("10"));
    EXPECT_TRUE(Now() == before);
}

} // namespace
} // namespace kurvano::testing
