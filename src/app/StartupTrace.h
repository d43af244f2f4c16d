#pragma once

#include <QString>

class QWidget;

namespace zuvenika {

// Start-up milestones for tests and the start-up benchmark, printed on standard error only when
// ZUVENIKA_STARTUP_TRACE is set ("1", or "quit" to end the process once the first window is painted).
// Message boxes of the start-up are then recorded and dismissed by themselves.
class StartupTrace
{
public:
    static bool enabled();
    static bool quitAfterFirstWindow();
    static void note(const QString& what);
    // Notes "window-shown" at the window's first paint (and quits when asked to).
    static void watchFirstPaint(QWidget* window);
};

} // namespace zuvenika
