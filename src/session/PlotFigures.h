#pragma once
// The plot as a file for print, slides and LaTeX: the same redraw that makes
// the window's picture (the field, then the curve at full precision, without
// the readout), drawn on a vector canvas or written as a pgfplots figure.
// Every front end and kurvano-render write their files through these, so that
// the same vertex set gives the same file from each.

#include "curve/PlotState.h"
#include "render/Canvas.h"
#include "render/PlotFigure.h"
#include "render/PlotOverlays.h"
#include "render/TikzFigure.h"

#include <cstdint>
#include <span>
#include <string>

namespace kurvano {

// Draws the plot of the vertices (1 ... 10, obeying the vertex-set rules) on
// the canvas and tells what it drew: the vertices in x order, the curve's
// samples, and the expanded exact formula as the one formula. The overlays
// that are on are drawn beneath the curve, as the window draws them.
PlotFigure DrawPlotFigure(Canvas& canvas, std::span<const Vertex> vertices,
                          InterpolationMethod method, std::uint8_t step = 1,
                          const PlotOverlays& overlays = {});

// The polynomial through the vertices as a pgfmath expression in x, from its
// exact coefficients (17 significant digits each), in a form that pgfplots'
// arithmetic evaluates within a fraction of a pixel over the field; empty
// for no vertices.
std::string PgfExpression(std::span<const Vertex> vertices);

// The figure alone, drawn on a canvas that keeps nothing.
PlotFigure PlotFigureOf(std::span<const Vertex> vertices, InterpolationMethod method,
                        std::uint8_t step = 1);

// The plot as an SVG document, with the overlays that are on.
std::string PlotSvg(std::span<const Vertex> vertices, InterpolationMethod method,
                    std::uint8_t step = 1, const PlotOverlays& overlays = {});

// The plot as a pgfplots figure; the orientation of the figure's y axis.
std::string PlotTikz(std::span<const Vertex> vertices, InterpolationMethod method,
                     const TikzOptions& options, Orientation orientation = Orientation::Screen,
                     std::uint8_t step = 1);

} // namespace kurvano
