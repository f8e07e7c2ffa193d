// kurvano-render's SVG, pgfplots and PDF files, checked by the clients that
// read them: xmllint finds the SVG well-formed and rsvg-convert draws it,
// and it then agrees with the PNG picture of the same set; pdflatex compiles
// each figure without an error or an overfull box, and pdftoppm shows its
// vertices where they are; qpdf
// finds the worksheet sound, pdftotext finds its formula and vertex table,
// and pdftoppm shows its plot. The sets reach the cases that break figures:
// one vertex, ten, ordinates at the field's edges and curves far outside.
//
// The stated tolerance of the SVG against the PNG: every pixel of the curve,
// of a marker and of the signature in one picture has a pixel of the same
// kind within one pixel in the other (a vector line is not the raster's
// diamond rule, and the text is the font's, smoothed); every other pixel is
// the same within 16 levels a channel.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace {

const QString Tool = QStringLiteral(KURVANO_RENDER_TOOL);

struct ClientRun {
    int ExitCode = -1;
    QByteArray Output;
    QString Errors;
};

ClientRun RunIn(const QString& dir, const QString& program, const QStringList& args,
                int timeoutMs = 120000) {
    QProcess process;
    process.setWorkingDirectory(dir);
    process.start(program, args);
    if (!process.waitForStarted())
        return {-1, {}, program + QStringLiteral(" did not start")};
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(timeoutMs)) << program.toStdString() << " did not finish";
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

struct PlotSet {
    const char* Name;
    QStringList Arguments; // method and vertices, as on the command line
    std::vector<std::pair<int, int>> Vertices;
};

const std::vector<PlotSet>& Sets() {
    static const std::vector<PlotSet> sets{
        {"one vertex", {"200,150"}, {{200, 150}}},
        {"two vertices", {"--method", "neville", "50,100", "350,200"}, {{50, 100}, {350, 200}}},
        {"five vertices (the start-up set)",
         {},
         {{30, 189}, {133, 80}, {264, 190}, {285, 165}, {380, 200}}},
        // Ordinates at both edges of the field: the curve leaves the plot
        // between them, far above and below.
        {"ten vertices at the edges",
         {"10,10", "50,280", "90,10", "130,280", "170,10", "210,280", "250,10", "290,280", "330,10",
          "400,280"},
         {{10, 10},
          {50, 280},
          {90, 10},
          {130, 280},
          {170, 10},
          {210, 280},
          {250, 10},
          {290, 280},
          {330, 10},
          {400, 280}}},
        {"a curve far outside the plot",
         {"--method", "neville", "100,10", "109,280", "118,10", "127,280", "300,150"},
         {{100, 10}, {109, 280}, {118, 10}, {127, 280}, {300, 150}}},
    };
    return sets;
}

using Kind = std::function<bool(QRgb)>;

bool IsCurve(QRgb c) {
    return qGreen(c) - qRed(c) >= 100;
}
bool IsStrongCurve(QRgb c) {
    return qGreen(c) - qRed(c) >= 180;
}
bool IsMarker(QRgb c) {
    return qRed(c) >= 100 && qGreen(c) >= 100 && qBlue(c) + 60 <= qRed(c);
}
bool IsStrongMarker(QRgb c) {
    return qRed(c) >= 200 && qGreen(c) >= 200 && qBlue(c) <= 60;
}
bool IsText(QRgb c) {
    return std::min({qRed(c), qGreen(c), qBlue(c)}) >= 64;
}
bool IsStrongText(QRgb c) {
    return std::min({qRed(c), qGreen(c), qBlue(c)}) >= 224;
}
// The field's own colours: black and the grid's grey.
bool IsField(QRgb c) {
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    return std::abs(r - g) <= 16 && std::abs(g - b) <= 16 && (r <= 16 || std::abs(r - 128) <= 16);
}

bool HasNear(const QImage& image, int x, int y, const Kind& kind, int reach = 1) {
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const int px = x + dx, py = y + dy;
            if (image.rect().contains(px, py) && kind(image.pixel(px, py)))
                return true;
        }
    return false;
}

// The pixels of one kind in `from` that have none of the other kind within
// a pixel in `to`; where is the region looked at.
int Unmatched(const QImage& from, const Kind& kind, const QImage& to, const Kind& near,
              const QRect& where, int reach = 1) {
    int count = 0;
    for (int y = where.top(); y <= where.bottom(); ++y)
        for (int x = where.left(); x <= where.right(); ++x)
            if (kind(from.pixel(x, y)) && !HasNear(to, x, y, near, reach))
                ++count;
    return count;
}

class VectorExport : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString Path(const QString& name) const { return dir_.filePath(name); }

    // Writes the set's file of the given name (its extension the format).
    void Render(const PlotSet& set, const QString& name, const QStringList& more = {}) {
        const ClientRun run =
            RunIn(dir_.path(), Tool, set.Arguments + more + QStringList{"-o", name});
        ASSERT_EQ(run.ExitCode, 0) << set.Name << ": " << run.Errors.toStdString();
    }

    QTemporaryDir dir_;
};

TEST_F(VectorExport, TheSvgDrawnByRsvgAgreesWithThePng) {
    for (const PlotSet& set : Sets()) {
        SCOPED_TRACE(set.Name);
        Render(set, "plot.png");
        Render(set, "plot.svg");
        const ClientRun parsed = RunIn(dir_.path(), "xmllint", {"--noout", "plot.svg"});
        EXPECT_EQ(parsed.ExitCode, 0) << parsed.Errors.toStdString();
        const ClientRun drawn = RunIn(dir_.path(), "rsvg-convert",
                                      {"-w", "410", "-h", "290", "-o", "svg.png", "plot.svg"});
        ASSERT_EQ(drawn.ExitCode, 0) << drawn.Errors.toStdString();
        ASSERT_TRUE(drawn.Errors.isEmpty()) << drawn.Errors.toStdString();
        const QImage png = QImage(Path("plot.png")).convertToFormat(QImage::Format_RGB32);
        // rsvg-convert leaves what the SVG does not cover transparent: on
        // white, as the page shows it.
        QImage svg(410, 290, QImage::Format_RGB32);
        svg.fill(Qt::white);
        {
            const QImage read(Path("svg.png"));
            ASSERT_EQ(read.size(), QSize(410, 290));
            for (int y = 0; y < 290; ++y)
                for (int x = 0; x < 410; ++x) {
                    const QColor c = read.pixelColor(x, y);
                    const double a = c.alphaF();
                    svg.setPixel(x, y,
                                 qRgb(static_cast<int>(c.red() * a + 255 * (1 - a)),
                                      static_cast<int>(c.green() * a + 255 * (1 - a)),
                                      static_cast<int>(c.blue() * a + 255 * (1 - a))));
                }
        }
        const QRect all = png.rect();
        EXPECT_EQ(Unmatched(png, IsCurve, svg, IsCurve, all), 0) << "curve: PNG to SVG";
        EXPECT_EQ(Unmatched(svg, IsStrongCurve, png, IsCurve, all), 0) << "curve: SVG to PNG";
        EXPECT_EQ(Unmatched(png, IsStrongMarker, svg, IsMarker, all), 0) << "markers: PNG to SVG";
        EXPECT_EQ(Unmatched(svg, IsStrongMarker, png, IsStrongMarker, all), 0)
            << "markers: SVG to PNG";
        const QRect signature(15, 260, 30, 12);
        EXPECT_EQ(Unmatched(png, IsStrongText, svg, IsText, signature), 0) << "text: PNG to SVG";
        EXPECT_EQ(Unmatched(svg, IsStrongText, png, IsStrongText, signature), 0)
            << "text: SVG to PNG";
        // The markers are where the vertices are, as large: each one's ring
        // fills exactly the box x - 4 ... x + 3, y - 4 ... y + 3 in both.
        for (const auto& [x, y] : set.Vertices) {
            const QRect ring(x - 4, y - 4, 8, 8);
            QRect inPng, inSvg;
            for (int py = ring.top() - 2; py <= ring.bottom() + 2; ++py)
                for (int px = ring.left() - 2; px <= ring.right() + 2; ++px) {
                    if (IsStrongMarker(png.pixel(px, py)))
                        inPng |= QRect(px, py, 1, 1);
                    if (IsMarker(svg.pixel(px, py)))
                        inSvg |= QRect(px, py, 1, 1);
                }
            EXPECT_EQ(inPng, ring) << "PNG marker of " << x << "," << y;
            EXPECT_EQ(inSvg, ring) << "SVG marker of " << x << "," << y;
        }
        // Elsewhere the field: the same pixels.
        int differing = 0;
        for (int y = 0; y < 290; ++y)
            for (int x = 0; x < 410; ++x) {
                const Kind notField = [](QRgb c) { return !IsField(c); };
                if (HasNear(png, x, y, notField, 2) || HasNear(svg, x, y, notField, 2))
                    continue;
                const QRgb a = png.pixel(x, y), b = svg.pixel(x, y);
                if (std::abs(qRed(a) - qRed(b)) > 16 || std::abs(qGreen(a) - qGreen(b)) > 16 ||
                    std::abs(qBlue(a) - qBlue(b)) > 16)
                    ++differing;
            }
        EXPECT_EQ(differing, 0) << "field pixels that differ";
    }
}

// The yellow marks of a page drawn by pdftoppm: the centre of each cluster.
std::vector<QPointF> YellowMarks(const QImage& page) {
    std::vector<QPointF> marks;
    std::vector<bool> seen(static_cast<std::size_t>(page.width() * page.height()), false);
    const auto yellow = [&](int x, int y) {
        const QRgb c = page.pixel(x, y);
        return qRed(c) >= 200 && qGreen(c) >= 200 && qBlue(c) <= 80;
    };
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            if (seen[static_cast<std::size_t>(y * page.width() + x)] || !yellow(x, y))
                continue;
            std::vector<QPoint> stack{{x, y}};
            seen[static_cast<std::size_t>(y * page.width() + x)] = true;
            double sx = 0, sy = 0;
            int n = 0;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                sx += p.x();
                sy += p.y();
                ++n;
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (!page.rect().contains(q))
                        continue;
                    const auto k = static_cast<std::size_t>(q.y() * page.width() + q.x());
                    if (!seen[k] && yellow(q.x(), q.y())) {
                        seen[k] = true;
                        stack.push_back(q);
                    }
                }
            }
            marks.emplace_back(sx / n, sy / n);
        }
    std::sort(marks.begin(), marks.end(),
              [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    return marks;
}

// pdflatex's log has neither an error nor an overfull or underfull box.
void ExpectCleanLog(const QString& log) {
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << log.toStdString();
    const QString text = QString::fromLocal8Bit(file.readAll());
    EXPECT_FALSE(text.contains(QLatin1String("Overfull"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("Underfull"))) << text.toStdString();
    EXPECT_FALSE(text.contains(
        QRegularExpression(QStringLiteral("^! "), QRegularExpression::MultilineOption)))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("Dimension too large"))) << text.toStdString();
}

ClientRun PdfLatex(const QString& dir, const QString& file) {
    return RunIn(dir, "pdflatex", {"-interaction=nonstopmode", "-halt-on-error", file});
}

// The axis is 0.3 mm a plot pixel; at 100 dots per inch the marks' centres
// lie 0.3 / 25.4 * 100 page pixels apart per plot pixel, downwards for y on
// screen.
constexpr double PagePixelsPerPlotPixel = 0.3 / 25.4 * 100;

// The marks on the page drawn at 100 dots per inch lie where the vertices
// are: at the same scale in x and y, which is the given one where the
// figure's size is fixed (where it fills the document's line, the scale is
// taken from the first and last vertex).
void ExpectMarksAtVertices(const QString& dir, const QString& pdf, const PlotSet& set,
                           std::optional<double> scale) {
    const ClientRun drawn =
        RunIn(dir, "pdftoppm", {"-r", "100", "-png", "-singlefile", pdf, "page"});
    ASSERT_EQ(drawn.ExitCode, 0) << drawn.Errors.toStdString();
    const QImage page(QDir(dir).filePath("page.png"));
    ASSERT_FALSE(page.isNull());
    const std::vector<QPointF> marks = YellowMarks(page);
    ASSERT_EQ(marks.size(), set.Vertices.size());
    if (!scale) {
        ASSERT_GE(marks.size(), 2u);
        scale = (marks.back().x() - marks.front().x()) /
                (set.Vertices.back().first - set.Vertices.front().first);
    }
    // Relative to the first vertex, every other lies where its coordinates
    // say.
    const QPointF origin = marks.front();
    for (std::size_t k = 1; k < marks.size(); ++k) {
        const double dx = (set.Vertices[k].first - set.Vertices[0].first) * *scale;
        const double dy = (set.Vertices[k].second - set.Vertices[0].second) * *scale;
        EXPECT_NEAR(marks[k].x() - origin.x(), dx, 1.5) << "vertex " << k + 1;
        EXPECT_NEAR(marks[k].y() - origin.y(), dy, 1.5) << "vertex " << k + 1;
    }
}

TEST_F(VectorExport, EveryFigureCompilesCleanlyAndShowsItsVertices) {
    for (const PlotSet& set : Sets()) {
        SCOPED_TRACE(set.Name);
        Render(set, "figure.tex");
        const ClientRun compiled = PdfLatex(dir_.path(), "figure.tex");
        ASSERT_EQ(compiled.ExitCode, 0) << QString::fromLocal8Bit(compiled.Output).toStdString();
        ExpectCleanLog(Path("figure.log"));
        ExpectMarksAtVertices(dir_.path(), "figure.pdf", set, PagePixelsPerPlotPixel);
    }
}

TEST_F(VectorExport, TheBarePictureCompilesInADocumentOfItsOwn) {
    const PlotSet& worst = Sets()[3];
    Render(worst, "picture.tex", {"--tikz-picture"});
    QFile exam(Path("exam.tex"));
    ASSERT_TRUE(exam.open(QIODevice::WriteOnly));
    exam.write("\\documentclass{article}\n\\usepackage{pgfplots}\n\\pgfplotsset{compat=1.16}\n"
               "\\begin{document}\n\\begin{figure}\\centering\n\\input{picture.tex}\n"
               "\\caption{The curve}\\end{figure}\n\\end{document}\n");
    exam.close();
    const ClientRun compiled = PdfLatex(dir_.path(), "exam.tex");
    ASSERT_EQ(compiled.ExitCode, 0) << QString::fromLocal8Bit(compiled.Output).toStdString();
    ExpectCleanLog(Path("exam.log"));
    ExpectMarksAtVertices(dir_.path(), "exam.pdf", worst, std::nullopt);
}

QString FileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The exact polynomial as pgfplots draws it lies on the curve of the
// samples: each restyled to be drawn alone (as a user restyles a figure),
// every pixel of the one lies within 3 page pixels of the other at 100 dots
// per inch, less than a plot pixel. The two hardest sets only: pgfplots
// takes seconds over the expression of ten vertices.
TEST_F(VectorExport, TheExactCurveLiesOnTheSamples) {
    const auto drawnAlone = [&](const QString& tex, const char* shown, const char* hidden) {
        QString alone = tex;
        alone.replace(QRegularExpression(
                          QStringLiteral("%1/\\.style=\\{[^}]*\\}\\}?").arg(QLatin1String(hidden))),
                      QStringLiteral("%1/.style={draw=none}").arg(QLatin1String(hidden)));
        alone.replace(
            QRegularExpression(
                QStringLiteral("%1/\\.style=\\{[^}]*\\}\\}?").arg(QLatin1String(shown))),
            QStringLiteral("%1/.style={no marks, thick, draw=red}").arg(QLatin1String(shown)));
        QFile file(Path("alone.tex"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(alone.toUtf8());
        file.close();
        const ClientRun compiled = PdfLatex(dir_.path(), "alone.tex");
        EXPECT_EQ(compiled.ExitCode, 0) << QString::fromLocal8Bit(compiled.Output).toStdString();
        ExpectCleanLog(Path("alone.log"));
        RunIn(dir_.path(), "pdftoppm", {"-r", "100", "-png", "-singlefile", "alone.pdf", "alone"});
        return QImage(Path("alone.png"));
    };
    const Kind red = [](QRgb c) { return qRed(c) >= 200 && qGreen(c) < 80 && qBlue(c) < 80; };
    const Kind reddish = [](QRgb c) { return qRed(c) >= 150 && qRed(c) > qGreen(c) + 60; };
    for (const PlotSet& set : {Sets()[3], Sets()[4]}) {
        SCOPED_TRACE(set.Name);
        Render(set, "exact.tex", {"--tikz-exact"});
        const QString tex = FileText(Path("exact.tex"));
        ASSERT_TRUE(tex.contains(QLatin1String("\\addplot[kurvano exact")));
        const QImage exact = drawnAlone(tex, "kurvano exact", "kurvano curve");
        const QImage samples = drawnAlone(tex, "kurvano curve", "kurvano exact");
        ASSERT_EQ(exact.size(), samples.size());
        int count = 0;
        for (int y = 0; y < exact.height(); ++y)
            for (int x = 0; x < exact.width(); ++x)
                count += red(exact.pixel(x, y)) ? 1 : 0;
        EXPECT_GT(count, 500);
        const QRect all = exact.rect();
        EXPECT_EQ(Unmatched(exact, red, samples, reddish, all, 3), 0) << "exact off the samples";
        EXPECT_EQ(Unmatched(samples, red, exact, reddish, all, 3), 0) << "samples off the exact";
    }
}

// The coordinates of the figure's curve inside the plot, and the SVG's.
std::set<std::pair<int, int>> CurveInside(const QString& text, const QString& pattern,
                                          double offset) {
    std::set<std::pair<int, int>> points;
    const QRegularExpression coordinate(pattern);
    for (auto it = coordinate.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        const double x = match.captured(1).toDouble() - offset;
        const double y = match.captured(2).toDouble() - offset;
        if (y >= 0 && y <= 290 && x == std::floor(x) && y == std::floor(y))
            points.insert({static_cast<int>(x), static_cast<int>(y)});
    }
    return points;
}

TEST_F(VectorExport, TheFigureAndTheSvgCarryTheSameSamples) {
    for (const PlotSet& set : Sets()) {
        SCOPED_TRACE(set.Name);
        Render(set, "figure.tex");
        Render(set, "plot.svg");
        const QString tex = FileText(Path("figure.tex"));
        const QString svg = FileText(Path("plot.svg"));
        const QString curve =
            tex.section(QStringLiteral("\\addplot[kurvano curve]"), 1).section('}', 0, 0);
        const QString polyline =
            svg.section(QStringLiteral("<polyline points=\""), 1).section('"', 0, 0);
        const auto inTex = CurveInside(curve, QStringLiteral("\\((-?[0-9.]+),(-?[0-9.]+)\\)"), 0);
        const auto inSvg = CurveInside(polyline, QStringLiteral("(-?[0-9.]+),(-?[0-9.]+)"), 0.5);
        EXPECT_GT(inTex.size(), 10u);
        EXPECT_EQ(inTex, inSvg);
    }
}

TEST_F(VectorExport, TheWorksheetIsSoundAndCarriesFormulaTableAndPlot) {
    for (const auto& [paper, width, height] :
         {std::tuple{"a4", 413, 585}, std::tuple{"letter", 425, 550}}) {
        for (const PlotSet& set : Sets()) {
            SCOPED_TRACE(std::string(set.Name) + " on " + paper);
            Render(set, "sheet.pdf", {"--paper", paper});
            const ClientRun checked = RunIn(dir_.path(), "qpdf", {"--check", "sheet.pdf"});
            EXPECT_EQ(checked.ExitCode, 0) << QString::fromLocal8Bit(checked.Output).toStdString();

            const ClientRun text = RunIn(dir_.path(), "pdftotext", {"-layout", "sheet.pdf", "-"});
            ASSERT_EQ(text.ExitCode, 0) << text.Errors.toStdString();
            QString words = QString::fromUtf8(text.Output);
            for (std::size_t k = 0; k < set.Vertices.size(); ++k) {
                const QString row = QStringLiteral("\\b%1\\s+%2\\s+%3\\b")
                                        .arg(k + 1)
                                        .arg(set.Vertices[k].first)
                                        .arg(set.Vertices[k].second);
                EXPECT_TRUE(words.contains(QRegularExpression(row))) << row.toStdString();
            }
            const ClientRun formula =
                RunIn(dir_.path(), Tool, set.Arguments + QStringList{"--formula"});
            const QString written =
                QString::fromUtf8(formula.Output).trimmed().section('\n', -1).remove(' ');
            ASSERT_TRUE(written.startsWith(QLatin1String("p(x)=")));
            EXPECT_TRUE(words.remove(QRegularExpression(QStringLiteral("\\s"))).contains(written))
                << written.toStdString();

            const ClientRun drawn = RunIn(
                dir_.path(), "pdftoppm", {"-r", "50", "-png", "-singlefile", "sheet.pdf", "sheet"});
            ASSERT_EQ(drawn.ExitCode, 0);
            const QImage page(Path("sheet.png"));
            EXPECT_NEAR(page.width(), width, 1);
            EXPECT_NEAR(page.height(), height, 1);
            // The plot: a black field 164 mm wide (323 pixels at 50 dots per
            // inch), told from the black text by its rows of black, with a
            // marker at each vertex.
            int top = -1, bottom = -1;
            for (int y = 0; y < page.height(); ++y) {
                int black = 0;
                for (int x = 0; x < page.width(); ++x)
                    black += qGray(page.pixel(x, y)) < 20 ? 1 : 0;
                if (black > page.width() / 3) {
                    top = top < 0 ? y : top;
                    bottom = y;
                }
            }
            ASSERT_GE(top, 0) << "no black field";
            int left = -1, right = -1;
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, (top + bottom) / 2)) < 20) {
                    left = left < 0 ? x : left;
                    right = x;
                }
            const QRect field(QPoint(left, top), QPoint(right, bottom));
            EXPECT_NEAR(field.width(), 323, 3);
            EXPECT_NEAR(field.height(), 228, 3);
            const double scale = field.width() / 410.0;
            for (const auto& [x, y] : set.Vertices) {
                const QPoint at(field.left() + static_cast<int>(std::lround(x * scale)),
                                field.top() + static_cast<int>(std::lround(y * scale)));
                EXPECT_TRUE(HasNear(page, at.x(), at.y(), IsMarker, 3)) << x << "," << y;
            }
        }
    }
}

} // namespace

// The Working view's choices carried into the files: upright, the figure
// still shows the vertices where the plot has them, its coordinates counted
// from the bottom row; the worksheet writes the Newton form, its divided
// differences and Neville's tableau, as kurvano-render prints them.
TEST_F(VectorExport, TheFormOrientationAndTablesGoIntoTheFigureAndTheWorksheet) {
    const PlotSet& set = Sets()[2];
    SCOPED_TRACE(set.Name);
    Render(set, "upright.tex", {"--orientation", "math"});
    const QString figure = FileText(Path("upright.tex"));
    EXPECT_FALSE(figure.contains(QLatin1String("y dir=reverse")));
    const auto& [x0, y0] = set.Vertices.front();
    EXPECT_TRUE(figure.contains(QStringLiteral("(%1,%2)").arg(x0).arg(289 - y0)))
        << "the first vertex counted from the bottom row";
    const ClientRun compiled = PdfLatex(dir_.path(), "upright.tex");
    ASSERT_EQ(compiled.ExitCode, 0) << QString::fromLocal8Bit(compiled.Output).toStdString();
    ExpectCleanLog(Path("upright.log"));
    ExpectMarksAtVertices(dir_.path(), "upright.pdf", set, PagePixelsPerPlotPixel);

    const QStringList working{"--form", "newton", "--orientation", "math", "--tableau", "100"};
    const ClientRun run =
        RunIn(dir_.path(), Tool, set.Arguments + working + QStringList{"-o", "working.pdf"});
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const ClientRun text = RunIn(dir_.path(), "pdftotext", {"working.pdf", "-"});
    ASSERT_EQ(text.ExitCode, 0);
    const QString words =
        QString::fromUtf8(text.Output).remove(QRegularExpression(QStringLiteral("\\s")));
    const ClientRun newton = RunIn(
        dir_.path(), Tool,
        set.Arguments + QStringList{"--formula", "--form", "newton", "--orientation", "math"});
    const QString written = QString::fromUtf8(newton.Output).trimmed().remove(' ');
    ASSERT_TRUE(written.startsWith(QLatin1String("p(x)="))) << written.toStdString();
    EXPECT_TRUE(words.contains(written)) << written.toStdString();
    const ClientRun laidOut = RunIn(dir_.path(), "pdftotext", {"-layout", "working.pdf", "-"});
    for (std::size_t k = 0; k < set.Vertices.size(); ++k) {
        const QString row = QStringLiteral("\\b%1\\s+%2\\s+%3\\b")
                                .arg(k + 1)
                                .arg(set.Vertices[k].first)
                                .arg(289 - set.Vertices[k].second);
        EXPECT_TRUE(QString::fromUtf8(laidOut.Output).contains(QRegularExpression(row)))
            << "the vertex table counts y from the bottom row: " << row.toStdString();
    }
    EXPECT_TRUE(words.contains(QLatin1String("Divideddifferences")));
    EXPECT_TRUE(words.contains(QLatin1String("Nevilleatx=100")));
    const ClientRun tableau =
        RunIn(dir_.path(), Tool,
              set.Arguments + QStringList{"--tableau", "100", "--orientation", "math"});
    const QString result = QString::fromUtf8(tableau.Output)
                               .section(QLatin1String("p(100) = "), 1)
                               .section(QLatin1Char('\t'), 0, 0);
    ASSERT_FALSE(result.isEmpty());
    EXPECT_TRUE(words.contains(result)) << result.toStdString();
}
