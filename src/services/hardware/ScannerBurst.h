#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

namespace zuvenika {

// Tells a keyboard-wedge scanner's burst from typing: a scanner sends a code's characters a few
// milliseconds apart and ends it with Enter at once; a person is slower. The global scanner
// filter uses the same limits for keys no text field takes.
class ScannerBurst
{
public:
    static constexpr int kMinimumLength = 4;
    static constexpr qint64 kTerminatorGapMs = 84; // at most, from the last character to Enter
    static constexpr qint64 kRestartGapMs = 66;    // a character after such a pause starts afresh

    // One character typed.
    void typed()
    {
        const qint64 now = nowMs();
        burstLength = (lastKeyMs >= 0 && now - lastKeyMs < kRestartGapMs) ? burstLength + 1 : 1;
        lastKeyMs = now;
    }
    // Anything but one character typed (a deletion, a paste, a text set by the program).
    void clear()
    {
        burstLength = 0;
        lastKeyMs = -1;
    }
    // True when Enter now ends a burst that typed all `length` characters of the field.
    bool endsScan(int length)
    {
        const bool scan = burstLength >= kMinimumLength && burstLength >= length && lastKeyMs >= 0
            && nowMs() - lastKeyMs <= kTerminatorGapMs;
        clear();
        return scan;
    }

private:
    qint64 nowMs()
    {
        if (!clock.isValid())
            clock.start();
        return clock.elapsed();
    }

    QElapsedTimer clock;
    qint64 lastKeyMs = -1;
    int burstLength = 0;
};

} // namespace zuvenika
