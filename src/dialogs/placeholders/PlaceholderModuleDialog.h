#pragma once

#include <QString>

class QWidget;

namespace zuvenika {

// Placeholder: stands in for the register and studio dialogs of the inventory and documents pages
// until each is built. The dialog holds one label naming the register and a Close button, and
// changes nothing.
class PlaceholderModuleDialog
{
public:
    PlaceholderModuleDialog() = delete;

    // Through UiKit::execModuleDialog, so it opens inside the module view when the window armed it.
    static void runModule(QWidget* parent, const QString& title);
    // As an ordinary modal dialog.
    static void runModal(QWidget* parent, const QString& title);
};

} // namespace zuvenika
