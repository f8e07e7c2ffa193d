#pragma once
// A worksheet as a PDF document, through the toolkit's PDF writer: the plot
// at print size (as vector shapes), the table of the vertices, the formula in
// each of the figure's written forms and the figure's further tables, on A4
// or letter paper, onto more pages where they need them.

#include "render/Canvas.h"
#include "render/PlotFigure.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace kurvano {

enum class PaperSize { A4, Letter };

struct WorksheetPage {
    PaperSize Paper = PaperSize::A4;
    QString Title;   // the document's title, at the head of the first page
    QString Creator; // the program that made it
};

// The worksheet of the figure; drawPlot draws the plot on the canvas it is
// given (in the plot's pixels). Empty when the writer fails.
QByteArray WorksheetPdf(const PlotFigure& figure, const std::function<void(Canvas&)>& drawPlot,
                        const WorksheetPage& page);

} // namespace kurvano
