/*
 * Makes the engine state on the first call and returns that same object afterwards.
 */
#include "main/ProgramEngine.h"

namespace kurvano {

EngineState& ProgramEngine() {
    static EngineState engine;
    return engine;
}

} // namespace kurvano
