#pragma once

#include <QString>

class QWidget;

namespace zuvenika {

class VaultDatabase;

// What a stand-in opener needs before it opens: a store, or a store that is open.
enum class StandInGuard
{
    Store,
    Open,
};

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
    // A page's opener still to come: the call recorded under its name ("Page::opener()"), then runModule.
    static void runStandIn(QWidget* parent, const char* call, const char* title);
    // The same once the page's store passes the guard; otherwise nothing is recorded or shown.
    static void runStandIn(QWidget* parent, const VaultDatabase* store, StandInGuard guard, const char* call,
                           const char* title);
};

} // namespace zuvenika
