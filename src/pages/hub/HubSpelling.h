#pragma once

#include <QString>

namespace zuvenika {

// The hub's search in one spelling: a lower-cased text with each British spelling of the words its
// modules use turned American ("fibre" as "fiber", "centre" as "center", "aluminium" as
// "aluminum"), so a shop finds a module by either. The module texts and the typed query both pass
// through it.
class HubSpelling
{
public:
    HubSpelling() = delete;

    static QString fold(QString lowered);
};

} // namespace zuvenika
