#pragma once

#include "pages/placeholders/PlaceholderPage.h"

namespace zuvenika {

class SyncEngine;
class VaultDatabase;

// Stands in for the dashboard page (the business at a glance, KPI details) until it is built: an
// empty panel naming the section, with the page's constructor, signals and calls. Each call is
// recorded in PlaceholderCalls and does nothing else.
class DashboardPage : public PlaceholderPage
{
    Q_OBJECT
public:
    DashboardPage(VaultDatabase* store, SyncEngine* syncEngine, QWidget* parent = nullptr);

signals:
    void navigateRequested(const QString& pageKey);

private:
    VaultDatabase* store = nullptr;
};

} // namespace zuvenika
