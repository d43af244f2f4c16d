#pragma once

#include <QStringList>

namespace zuvenika {

// "--verify-ui-screenshots" output-folder: drives the real main window, its pages and the dialogs
// over a temporary demo workspace through a fixed series of steps, saving one picture per step and
// the wholesale customer's statement PDF. Returns 0 when done, 2 when the temporary store could not
// be opened, 3 when a picture or the PDF could not be written.
int runInterfaceShotsMode(const QStringList& args);

} // namespace zuvenika
