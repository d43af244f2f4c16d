#pragma once
// The settings page builds its content when first shown; its tests read the widgets at once.

#include "pages/settings/SettingsPage.h"

namespace zuvenika {

class SettingsPageTestAccess
{
public:
    static SettingsPage& built(SettingsPage& page)
    {
        page.ensureBuilt();
        return page;
    }
};

} // namespace zuvenika
