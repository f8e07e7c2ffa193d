/*
 * Ignores SIGXFSZ process-wide; the setting also survives fork and exec.
 */
#include "system/FileSizeLimit.h"

#include <csignal>

namespace kurvano {

void IgnoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace kurvano
