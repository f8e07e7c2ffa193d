#pragma once
// The small plot of a handed-in set on the teacher's screen: the renderer's
// picture of the set at full precision, shrunk to half its size.

#include "curve/CurveSampler.h"
#include "curve/PlotState.h"

#include <QImage>
#include <vector>

namespace kurvano {

QImage HandInPicture(const std::vector<Vertex>& vertices, InterpolationMethod method);

} // namespace kurvano
