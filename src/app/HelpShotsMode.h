#pragma once

#include <QStringList>

namespace zuvenika {

class VaultDatabase;

// "--capture-help-shots" output-folder: the ten raw pictures behind the help manual's images, taken
// of the main window over a temporary demo workspace. Returns 0 when done, 2 when the temporary
// store could not be opened, 3 when a picture could not be written.
int runHelpShotsMode(const QStringList& args);

// What the pictures show beyond the demo business: a verified card and M-Pesa gateway, every tender
// on, a cart draft of the first two active items, the wizard done and the light look.
void seedHelpShotsWorkspace(VaultDatabase& store);

} // namespace zuvenika
