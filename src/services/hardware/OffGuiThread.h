#pragma once

#include <functional>

namespace zuvenika {

// Runs blocking device work so that the window keeps going. Called on the GUI thread, the work runs
// on a thread of its own while the GUI thread keeps painting and serving timers and sockets (user
// input waits until the work is done, so a second click cannot start it again); called on any other
// thread, it runs in place. Returns once the work has finished.
void runOffGuiThread(const std::function<void()>& work);

} // namespace zuvenika
