/*
 * Sounds the application's beep and counts each one in an atomic total for the process.
 */
#include "dialogs/displays/DisplayBeep.h"

#include <QApplication>

#include <atomic>

namespace zuvenika {

namespace {
std::atomic<int> beepsSounded{0};
}

void DisplayBeep::sound()
{
    ++beepsSounded;
    QApplication::beep();
}

int DisplayBeep::count()
{
    return beepsSounded.load();
}

} // namespace zuvenika
