/*
 * Draws the vertices through a plot state, tables and polyline that live for one call, so no set
 * or curve is carried over between pictures.
 */
#include "classroom/HandInPicture.h"

#include "picture/PlotPicture.h"
#include "render/PixelPicture.h"
#include "render/PlotRenderer.h"
#include "render/ReadoutLabel.h"

namespace kurvano {

QImage HandInPicture(const std::vector<Vertex>& vertices, InterpolationMethod method) {
    PlotState state;
    SetVertices(state, vertices);
    NevilleTable neville;
    NewtonTable newton;
    CurvePolyline polyline;
    PixelPicture picture;
    NoReadout readout;
    RedrawPlot(picture, readout, false, state, neville, newton, polyline, method, 1);
    const QImage image = ImageOf(picture);
    // Whole-number division rounds an odd side down; the picture keeps its proportions within that
    // box.
    return image.scaled(image.width() / 2, image.height() / 2, Qt::KeepAspectRatio,
                        Qt::SmoothTransformation);
}

} // namespace kurvano
