// The worksheet's parameters as the program's other views hand them over:
// several formulas, further tables (the widest of them shrunk to the page,
// the longest carried onto further pages), on A4 and letter; read back by
// pdftotext and qpdf.
#include "picture/PdfWorksheet.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace kurvano {
namespace {

// Runs a program to its end, up to 30 seconds, and returns what it wrote to standard output. The
// arguments go as a list, with no command shell. The checks are EXPECT, since ASSERT cannot be
// used in a function that returns a value; after a failure the caller still gets whatever output
// there was.
QByteArray Client(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

PlotFigure FigureWithTables() {
    PlotFigure figure;
    // Both formulas are the parabola through these three vertices, expanded and in nested form: at
    // x = 50 the nested one leaves just 100.
    figure.Vertices = {{50, 100}, {133, 200}, {312, 150}};
    figure.Formulas = {"p(x) = -11025x^2/1946267 + 4362475x/1946267 + 4065450/1946267",
                       "p(x) = 100 + (x - 50)(100/83 + (x - 133)(-11025/1946267))"};
    // The cells are long made-up fractions, not computed from the vertices; only their width
    // matters here.
    FigureTable wide{"Divided differences", {{"k", "x", "f[x0]", "f[x0,x1]", "f[x0,x1,x2]"}}};
    for (int k = 0; k < 3; ++k)
        wide.Rows.push_back({std::to_string(k + 1), "123456789012345678901234567890/7",
                             "-98765432109876543210987654321/3", "11111111111111111111111/13",
                             "-2222222222222222222222222/17"});
    // Rows run from "row 0" to "row 79"; the test looks for both ends, so a page break that loses
    // the last rows shows.
    FigureTable tall{"Neville tableau", {{"i", "value"}}};
    for (int k = 0; k < 80; ++k)
        tall.Rows.push_back({std::to_string(k), "row " + std::to_string(k)});
    figure.Tables = {wide, tall};
    return figure;
}

TEST(PdfWorksheet, CarriesFormulasAndTablesOntoAsManyPagesAsTheyNeed) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int drawn = 0;
    for (const PaperSize paper : {PaperSize::A4, PaperSize::Letter}) {
        WorksheetPage page;
        page.Paper = paper;
        page.Title = QStringLiteral("Kurvano!");
        const QByteArray pdf = WorksheetPdf(
            FigureWithTables(),
            [&](Canvas& canvas) {
                // Counts over both paper sizes, as the counter lives outside the loop.
                ++drawn;
                canvas.SetBrush(clBlack, bsSolid);
                canvas.FillRect(0, 0, 410, 290);
            },
            page);
        ASSERT_FALSE(pdf.isEmpty());
        const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pdf);
        // Closing writes out buffered data, so the programs below read the whole file.
        file.close();
        Client(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
        const QString info = QString::fromUtf8(Client(QStringLiteral("pdfinfo"), {path}));
        EXPECT_TRUE(info.contains(paper == PaperSize::A4 ? QLatin1String("(A4)")
                                                         : QLatin1String("(letter)")))
            << info.toStdString();
        // Takes the rest of the "Pages:" line: "Pages:   3" gives 3. Without that line the text is
        // empty, toInt gives 0 and the check fails.
        const QString pages = info.section(QStringLiteral("Pages:"), 1).section('\n', 0, 0);
        EXPECT_GE(pages.trimmed().toInt(), 2) << "the tall table goes on";

        // "-layout" keeps a table row on one line, which the row pattern below needs; "-" sends
        // the text to standard output.
        const QString text = QString::fromUtf8(
            Client(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, "-"}));
        for (const char* expected :
             {"Divided differences", "Neville tableau", "row 0", "row 79", "f[x0,x1,x2]",
              "-2222222222222222222222222/17", "p(x) = 100 + (x - 50)"})
            EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;
        // The widest row stays whole on its line: shrunk, not cut.
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral(
            "3\\s+123456789012345678901234567890/7\\s+-98765432109876543210987654321/"
            "3\\s+11111111111111111111111/13\\s+-2222222222222222222222222/17"))))
            << text.toStdString();
    }
    // One call for each of the two papers, though each worksheet has at least two pages.
    EXPECT_EQ(drawn, 2) << "the plot is drawn once a worksheet";
}

} // namespace
} // namespace kurvano
