#pragma once

#include "pages/reports/ReportsPage.h"

namespace zuvenika {

// The report centre for its tests: built at once, as it would be on first show, without showing it.
class ReportsPageTestAccess
{
public:
    explicit ReportsPageTestAccess(ReportsPage& page)
        : p(page)
    {
        p.ensureBuilt();
    }

    bool isBuilt() const { return p.built; }

private:
    ReportsPage& p;
};

} // namespace zuvenika
