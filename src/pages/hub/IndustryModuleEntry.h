#pragma once

#include <QString>

#include <functional>

namespace zuvenika {

// One module of the industry hub's registry: what the hub shows and searches, and the launcher that
// opens the module's dialog on its host page. A plain value; a default entry has empty texts and no
// launcher.
struct IndustryModuleEntry
{
    QString moduleId;   // the host's page key, "_" and the dialog method: kept in the stored pin and active lists
    QString packCode;   // shown on cards; not unique, so never a key
    QString title;
    QString sector;     // a name of kIndustrySectors, as spelled there
    QString hostPage;   // "POS", "Inventory" or "Documents"
    QString accentColor; // the sector's, "#" and six upper-case hex digits
    QString searchText; // code, title, sector, host and method joined by spaces, case kept
    std::function<void()> launcher;
};

} // namespace zuvenika
