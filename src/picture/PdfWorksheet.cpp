/*
 * Builds a PDF worksheet in memory, top to bottom: a title, a line naming the method, the plot,
 * the vertices, the formulas and any further tables. One writer object keeps a vertical position
 * in points, which each piece of output advances by the height it used. Before drawing, a piece
 * asks for room, and a new page begins when it would run past the bottom. Fonts are measured
 * against the PDF device, so widths and heights share the unit of that position.
 */
#include "picture/PdfWorksheet.h"

#include "picture/PainterCanvas.h"
#include "render/TikzFigure.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <vector>

namespace kurvano {

namespace {

// The page is laid out in points: the writer's resolution over 72.
constexpr int Resolution = 720;
constexpr double Margin = 20; // millimetres
// The plot at 0.4 mm a pixel: 164 mm by 116 mm.
constexpr double PlotPoints = 0.4 / 25.4 * 72;

constexpr int TitleSize = 16;
constexpr int HeadingSize = 12;
constexpr int BodySize = 10;
constexpr int TableSize = 9;
// The shrinking of a table's font stops here, even if the table is still wider than the page.
constexpr int SmallestTableSize = 5;
constexpr double CellPadding = 4;
constexpr double Gap = 10;

// The context has to match the one in the QT_TRANSLATE_NOOP marks below, or the lookup finds no
// translation and returns the source text.
QString Tr(const char* text) {
    return QCoreApplication::translate("kurvano::Worksheet", text);
}

QFont SheetFont(int points, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(points); // a pixel of the painter is a point of the page
    font.setBold(bold);
    return font;
}

using Rows = std::vector<std::vector<QString>>;

Rows RowsOf(const FigureTable& table) {
    Rows rows;
    for (const auto& row : table.Rows) {
        std::vector<QString> cells;
        for (const std::string& cell : row)
            cells.push_back(QString::fromStdString(cell));
        rows.push_back(std::move(cells));
    }
    return rows;
}

// Lays out the sheet from the top down. The writer and painter are borrowed and must outlive it,
// with the painter already begun on that writer. y_ is the top of the free space on the current
// page, in points from the upper margin.
class SheetWriter {
public:
    SheetWriter(QPdfWriter& writer, QPainter& painter)
        : writer_(writer), painter_(painter), width_(writer.width() * 72.0 / Resolution),
          height_(writer.height() * 72.0 / Resolution) {
        // 720 / 72 gives a factor of 10, so from here on one painter unit is one point.
        painter_.scale(double{Resolution} / 72, double{Resolution} / 72);
    }

    void Title(const QString& text) { Line(text, SheetFont(TitleSize, true)); }

    void Heading(const QString& text) {
        // Added before the room is checked, so the gap vanishes when the heading moves to a new
        // page, where y_ restarts at 0.
        y_ += Gap / 2;
        const QFont font = SheetFont(HeadingSize, true);
        // A heading stays with the first line below it.
        Room(QFontMetricsF(font, &writer_).lineSpacing() * 2.5);
        Line(text, font);
    }

    void Line(const QString& text, const QFont& font) {
        const QFontMetricsF metrics(font, &writer_);
        Room(metrics.lineSpacing());
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        // drawText takes the baseline, while y_ is the top of the line, hence the ascent.
        painter_.drawText(QPointF(0, y_ + metrics.ascent()), text);
        y_ += metrics.lineSpacing();
    }

    // The formula broken between its terms into lines of the page's width.
    void Formula(const std::string& formula) {
        const QFont font = SheetFont(BodySize);
        const QFontMetricsF metrics(font, &writer_);
        QString line;
        for (const std::string& term : BrokenFormula(formula, 1)) {
            const QString next = line.isEmpty() ? QString::fromStdString(term)
                                                : line + ' ' + QString::fromStdString(term);
            // A term wider than the page still gets a line of its own: with nothing collected yet
            // there is nothing to break off, and no blank line is drawn.
            if (!line.isEmpty() && metrics.horizontalAdvance(next) > width_) {
                Line(line, font);
                line = QString::fromStdString(term);
            } else {
                line = next;
            }
        }
        if (!line.isEmpty())
            Line(line, font);
    }

    void Plot(const std::function<void(Canvas&)>& drawPlot) {
        const double width = PlotWidth * PlotPoints;
        const double height = PlotHeight * PlotPoints;
        Room(height);
        // Saved so that the shift and the pixel scale end with the plot; the text after it needs
        // the point scale again.
        painter_.save();
        // Centred across the page: on A4 the printable width is 170 mm, which leaves 3 mm on
        // either side of the 164 mm plot.
        painter_.translate((width_ - width) / 2, y_);
        painter_.scale(PlotPoints, PlotPoints);
        {
            // The canvas holds a reference to the painter, so it is finished and gone before the
            // transform is restored.
            PainterCanvas canvas(painter_);
            drawPlot(canvas);
            canvas.Finish();
        }
        painter_.restore();
        y_ += height + Gap;
    }

    // A grid of cells, the first row bold; the font shrinks until the
    // table fits the page's width.
    void Table(const Rows& rows) {
        if (rows.empty())
            return;
        std::size_t columns = 0;
        // Rows may differ in length: the longest sets the column count, and shorter ones get empty
        // cells at their end.
        for (const auto& row : rows)
            columns = std::max(columns, row.size());
        int size = TableSize;
        std::vector<double> widths;
        // Tries sizes 9 down to 5, measuring every cell anew each time. On leaving, widths belongs
        // to the size chosen, which the drawing below relies on.
        for (;; --size) {
            widths = ColumnWidths(rows, columns, size);
            double total = 0;
            for (const double w : widths)
                total += w;
            if (total <= width_ || size == SmallestTableSize)
                break;
        }
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const QFont font = SheetFont(size, r == 0);
            const QFontMetricsF metrics(font, &writer_);
            const double rowHeight = metrics.lineSpacing() + CellPadding;
            // Asked row by row, so a long table breaks between rows and never inside one.
            Room(rowHeight);
            painter_.setFont(font);
            double x = 0;
            for (std::size_t c = 0; c < columns; ++c) {
                const QRectF cell(x, y_, widths[c], rowHeight);
                painter_.setPen(QPen(Qt::gray, 0.5));
                painter_.drawRect(cell);
                if (c < rows[r].size()) {
                    painter_.setPen(Qt::black);
                    // The padding is taken off both sides, matching ColumnWidths: a text 30 points
                    // wide gives a 38 point column, which leaves 30 for the text.
                    painter_.drawText(cell.adjusted(CellPadding, 0, -CellPadding, 0),
                                      Qt::AlignVCenter | Qt::AlignRight, rows[r][c]);
                }
                x += widths[c];
            }
            y_ += rowHeight;
        }
        y_ += Gap;
    }

private:
    std::vector<double> ColumnWidths(const Rows& rows, std::size_t columns, int size) const {
        std::vector<double> widths(columns, 0);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // The first row is measured in bold because Table draws it so.
            const QFontMetricsF metrics(SheetFont(size, r == 0), &writer_);
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                widths[c] =
                    std::max(widths[c], metrics.horizontalAdvance(rows[r][c]) + 2 * CellPadding);
        }
        return widths;
    }

    // Starts a new page unless the height fits below what is there.
    void Room(double height) {
        // At the top of a page nothing more can be gained, so a piece taller than the page is
        // drawn there without leaving a blank page before it.
        if (y_ > 0 && y_ + height > height_) {
            writer_.newPage();
            y_ = 0;
        }
    }

    QPdfWriter& writer_;
    QPainter& painter_;
    double width_;
    double height_;
    double y_ = 0;
};

// The vertices in the worksheet's orientation, as its formula and tables
// count them.
Rows VertexRows(const PlotFigure& figure) {
    // The heading row comes first, as Table sets row 0 in bold; the vertices are then numbered
    // from 1.
    Rows rows{{Tr(QT_TRANSLATE_NOOP("kurvano::Worksheet", "Vertex")), QStringLiteral("x"),
               QStringLiteral("y")}};
    for (std::size_t k = 0; k < figure.Vertices.size(); ++k)
        rows.push_back({QString::number(k + 1), QString::number(figure.Vertices[k].X),
                        QString::number(OrientedOrdinate(figure.Vertices[k].Y, figure.Orient))});
    return rows;
}

} // namespace

QByteArray WorksheetPdf(const PlotFigure& figure, const std::function<void(Canvas&)>& drawPlot,
                        const WorksheetPage& page) {
    QByteArray pdf;
    // The buffer writes into pdf, so pdf is declared first and outlives it.
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // Set before SheetWriter is built, since that converts the writer's size to points with
        // the same Resolution.
        writer.setResolution(Resolution);
        writer.setPageLayout(QPageLayout(
            QPageSize(page.Paper == PaperSize::Letter ? QPageSize::Letter : QPageSize::A4),
            QPageLayout::Portrait, QMarginsF(Margin, Margin, Margin, Margin),
            QPageLayout::Millimeter));
        writer.setTitle(page.Title);
        writer.setCreator(page.Creator);
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        SheetWriter sheet(writer, painter);
        sheet.Title(page.Title);
        sheet.Line(
            figure.Method == MethodLagrange
                ? Tr(QT_TRANSLATE_NOOP("kurvano::Worksheet", "The curve by Lagrange's formula"))
                : Tr(QT_TRANSLATE_NOOP("kurvano::Worksheet", "The curve by Neville's scheme")),
            SheetFont(BodySize));
        sheet.Plot(drawPlot);
        sheet.Heading(Tr(QT_TRANSLATE_NOOP("kurvano::Worksheet", "Vertices")));
        sheet.Table(VertexRows(figure));
        sheet.Heading(Tr(QT_TRANSLATE_NOOP("kurvano::Worksheet", "Formula")));
        for (const std::string& formula : figure.Formulas)
            sheet.Formula(formula);
        for (const FigureTable& table : figure.Tables) {
            sheet.Heading(QString::fromStdString(table.Title));
            sheet.Table(RowsOf(table));
        }
        // Ending the painter completes the document, so a failure here discards the bytes written
        // so far and returns an empty array.
        if (!painter.end())
            return {};
    }
    return pdf;
}

} // namespace kurvano
