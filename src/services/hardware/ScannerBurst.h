#pragma once

#include <QtGlobal>

namespace zuvenika {

// What tells a keyboard-wedge scanner's burst from typing: a scanner sends a code's characters a
// few milliseconds apart and ends it with Tab or Enter at once; a person is slower. The window's
// scanner filter and the screens' scan guard (ui/forms/ScanGuard) read the same limits.
struct ScannerBurst
{
    static constexpr int kMinimumLength = 4;
    static constexpr qint64 kTerminatorGapMs = 84; // at most, from the last character to Enter
    static constexpr qint64 kRestartGapMs = 66;    // a character after such a pause starts afresh
};

} // namespace zuvenika
