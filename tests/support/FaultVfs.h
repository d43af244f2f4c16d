#pragma once

#include <QString>

namespace zuvenika::test {

// A SQLite VFS for tests that wraps the default one and fails one chosen write, sync or truncate.
// Installed as the default VFS, so the store under test uses it without knowing.
class FaultVfs
{
public:
    enum Kind { Write = 1, Sync = 2, Truncate = 4, Any = Write | Sync | Truncate };

    static void install();   // registers it as the default VFS (once per process)
    static void uninstall(); // makes the wrapped VFS the default again

    // From now on count the I/O calls of the given kinds; the Nth one (1-based) fails, and so does
    // every later one when `sticky` (a disk that stays broken). n = 0 only counts.
    static void arm(int n, int kinds = Any, bool sticky = false);
    static void disarm();
    static int calls();       // calls counted since arm
    static bool fired();      // whether the armed call was reached
};

} // namespace zuvenika::test
