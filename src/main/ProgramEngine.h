#pragma once
// The program's one engine state, which the main window's session works on
// and the help window's speed test reads.

#include "session/EngineState.h"

namespace kurvano {

// The one instance of the run, owned by the main window's unit.
EngineState& ProgramEngine();

} // namespace kurvano
