#pragma once

#include "pages/reports/ReportsPage.h"

#include <memory>

namespace zuvenika {

class SyncEngine;
class VaultDatabase;

// The report centre for its tests: built at once, as it would be on first show, without showing it.
class ReportsPageTestAccess
{
public:
    explicit ReportsPageTestAccess(ReportsPage& page)
        : p(page)
    {
        p.ensureBuilt();
    }

    // A page of the size of a small laptop's screen, built and not shown.
    static std::unique_ptr<ReportsPage> builtPage(VaultDatabase* store, SyncEngine* sync = nullptr)
    {
        auto page = std::make_unique<ReportsPage>(store, sync);
        page->resize(1366, 768);
        ReportsPageTestAccess{*page};
        return page;
    }

private:
    ReportsPage& p;
};

} // namespace zuvenika
