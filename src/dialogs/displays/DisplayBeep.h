#pragma once

namespace zuvenika {

// The system beep of the display windows (a new ticket called, a ticket issued). Every sound is
// counted, so a test can tell how many a window gave without listening for them.
class DisplayBeep
{
public:
    DisplayBeep() = delete;

    static void sound();
    // The sounds given in this process so far.
    static int count();
};

} // namespace zuvenika
