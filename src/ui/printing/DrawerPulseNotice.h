#pragma once

#include "services/hardware/DrawerPulse.h"

#include <QString>

class QWidget;

namespace zuvenika {

// Tells what became of a drawer pulse opened by hand ("Test Drawer", the drawer desk's own open
// action) in one toast, and, for a pulse still on its way through a print queue, a second toast
// once it has ended.
class DrawerPulseNotice
{
public:
    DrawerPulseNotice() = delete;

    // openedTitle for a drawer that opened, otherTitle (a warning) for one that did not, and the
    // same without a warning for one being opened.
    static void show(QWidget* over, const DrawerPulse& pulse, const QString& openedTitle, const QString& otherTitle);
};

} // namespace zuvenika
