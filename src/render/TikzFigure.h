#pragma once
// The plot as a pgfplots figure for LaTeX: an axis over the plot's 410 x 290
// pixels (y downwards as on screen, or upwards), its grid where the plot has
// it, the vertices as marks, the curve as the coordinates the plot draws,
// clipped a little outside the axis so that TeX never meets a coordinate it
// cannot hold, and the formula below. Either a standalone document or the
// tikzpicture alone, to \input into a document that loads pgfplots. Every
// text from outside is escaped for TeX.

#include "render/PlotFigure.h"

#include <string>
#include <string_view>

namespace kurvano {

struct TikzOptions {
    bool PictureOnly = false; // the tikzpicture without the document around it
    bool FormulaCaption = true;
    // The figure's exact polynomial drawn by pgfplots as well, over the
    // samples, thin: for a figure that is restyled or resampled.
    bool ExactCurve = false;
};

std::string TikzFigure(const PlotFigure& figure, const TikzOptions& options);

// A formula's text in TeX's math mode: x^10 as x^{10}, the characters TeX
// gives a meaning escaped, a middle dot and a minus sign as TeX writes them,
// any other byte beyond ASCII as '?'.
std::string TexMath(std::string_view text);

// The formula broken between its terms (before " + " and " - ") into lines
// of at most width bytes where the terms allow.
std::vector<std::string> BrokenFormula(std::string_view formula, std::size_t width);

} // namespace kurvano
