#pragma once

namespace zuvenika {

// The whole life of the desktop process: application object, single instance, store, crash
// guard, theme, cloud client and sync engine, session, event loop and tear-down. Returns the
// process exit code.
int runZuvenika(int argc, char** argv);

} // namespace zuvenika
