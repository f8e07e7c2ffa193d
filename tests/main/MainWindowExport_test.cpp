// Export in the main window: Ctrl+E through the file dialog (here a stand-in
// that answers with a prepared name) writes the same file that kurvano-render
// writes for the set on screen, in the format of the name's extension, with
// the method shown; a name without a format's extension and a write that
// fails say why and leave no file.
#include "FileTestSupport.h"
#include "main/ExportActions.h"
#include "widgets/RadioGroup.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

namespace kurvano::testing {
namespace {

class ExportTest : public FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        Form1().Exports().SetDialog([this](QWidget&, const QString& start) {
            ++exportAsked;
            asked = start;
            return exportName;
        });
        Form1().Exports().SetPaper(PaperSize::A4);
    }

    // What kurvano-render writes for the set on screen.
    QByteArray Rendered(const QString& name, const QStringList& options = {}) {
        QStringList args = options;
        for (const Vertex& v : LiveVertices(Plot()))
            args << QStringLiteral("%1,%2").arg(v.X).arg(v.Y);
        const QString path = dir.filePath(QStringLiteral("rendered-") + name);
        QProcess tool;
        tool.start(QStringLiteral(KURVANO_RENDER_TOOL), args << QStringLiteral("-o") << path);
        EXPECT_TRUE(tool.waitForFinished(30000));
        EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        return QByteArray::fromStdString(Read(path));
    }

    // The text of a PDF file, as pdftotext reads it.
    static QByteArray PdfText(const QString& path) {
        QProcess reader;
        reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, "-"});
        EXPECT_TRUE(reader.waitForFinished(30000));
        EXPECT_EQ(reader.exitCode(), 0);
        return reader.readAllStandardOutput();
    }

    QString exportName;
    int exportAsked = 0;
};

TEST_F(ExportTest, CtrlEWritesWhatKurvanoRenderWritesInEachFormat) {
    UseVertices({{50, 100}, {133, 200}, {312, 150}, {380, 20}});
    for (const char* name : {"plot.svg", "plot.tex", "plot.png"}) {
        SCOPED_TRACE(name);
        exportName = Path(name);
        Press(Qt::Key_E, Qt::ControlModifier);
        EXPECT_EQ(QByteArray::fromStdString(Read(exportName)), Rendered(name));
    }
    EXPECT_EQ(exportAsked, 3);
    EXPECT_EQ(asked, Path("plot.tex")) << "the dialog starts at the last export";

    // A PDF holds its time of making: the same text and pages, then.
    exportName = Path("sheet.pdf");
    Press(Qt::Key_E, Qt::ControlModifier);
    Rendered("sheet.pdf", {"--paper", "a4"});
    const QByteArray text = PdfText(exportName);
    EXPECT_TRUE(text.contains("Vertices"));
    EXPECT_EQ(text, PdfText(dir.filePath("rendered-sheet.pdf")));
    EXPECT_EQ(Steps(), 0) << "an export changes nothing of the set";
}

TEST_F(ExportTest, TheFirstExportIsProposedBesideTheVertexFile) {
    openName = Write("arch.kurvano", "50,100\n133,200\n312,150\n");
    Press(Qt::Key_O, Qt::ControlModifier);
    exportName.clear();
    Press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(exportAsked, 1);
    EXPECT_EQ(asked, Path("arch.svg"));
}

TEST_F(ExportTest, TheExportDrawsTheMethodShown) {
    UseVertices({{40, 200}, {200, 30}, {360, 250}});
    Ui().RadioGroup1->SetItemIndex(MethodNeville);
    Form1().RadioGroup1Click();
    exportName = Path("neville.svg");
    Press(Qt::Key_E, Qt::ControlModifier);
    const QByteArray svg = QByteArray::fromStdString(Read(exportName));
    EXPECT_EQ(svg, Rendered("neville.svg", {"--method", "neville"}));
    EXPECT_TRUE(svg.contains("stroke=\"#00ff00\""));
}

TEST_F(ExportTest, ARefusedNameOrAFailedWriteSaysWhyAndLeavesNoFile) {
    struct Case {
        const char* Name;
        const char* Says;
    };
    for (const Case& c :
         {Case{"plot.txt", ".svg, .pdf"}, Case{"missing-folder/plot.svg", "plot.svg"}}) {
        SCOPED_TRACE(c.Name);
        MessageWatcher messages;
        exportName = Path(c.Name);
        Press(Qt::Key_E, Qt::ControlModifier);
        ASSERT_EQ(messages.Texts().size(), 1);
        EXPECT_TRUE(messages.Texts()[0].contains(QLatin1String(c.Says)))
            << messages.Texts()[0].toStdString();
        EXPECT_FALSE(QFile::exists(exportName));
    }
    exportName.clear(); // cancelled: nothing is said or written
    MessageWatcher messages;
    Press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(messages.Texts().isEmpty());
}

} // namespace
} // namespace kurvano::testing
