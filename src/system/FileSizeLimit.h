#pragma once
// A write beyond the file-size limit (ulimit -f) sends the process SIGXFSZ,
// whose default action ends it at once, without a message and with the
// user's unsaved work. Ignored, the same write fails with EFBIG instead and
// takes the ordinary error path: the message, the old file kept.

namespace kurvano {

// Call once at the start of main.
void IgnoreFileSizeSignal();

} // namespace kurvano
