#pragma once

#include "pages/placeholders/PlaceholderPage.h"

namespace zuvenika {

class SyncEngine;
class VaultDatabase;

// Stands in for the report centre (filters, typeset reports, Z close) until it is built: an empty
// panel naming the section, with the page's constructor, signals and calls. Each call is recorded
// in PlaceholderCalls and does nothing else.
class ReportsPage : public PlaceholderPage
{
    Q_OBJECT
public:
    ReportsPage(VaultDatabase* store, SyncEngine* syncEngine, QWidget* parent = nullptr);

    void openShiftYReport(const QString& shiftId);

signals:
    void zReportSealed(const QString& zReportId);

private:
    VaultDatabase* store = nullptr;
};

} // namespace zuvenika
