#pragma once
// Qt looks for its runtime folder (XDG_RUNTIME_DIR) when the application
// starts and when it opens an address, and notes on standard error when the
// variable is not set, as in CI or under su. Neither program keeps anything
// there, so the note tells its user nothing.

namespace kurvano {

// From now on, drops that note and passes every other message on as before.
// Call it before the application object is made.
void IgnoreRuntimeDirNotice();

} // namespace kurvano
