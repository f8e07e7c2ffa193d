#pragma once
// The page's one plot session, for the bridge's files beside PageExports.cpp.

#include "session/PlotSession.h"

namespace kurvano::web {

PlotSession& ThePageSession();

} // namespace kurvano::web
