#pragma once

#include "pages/placeholders/PlaceholderPage.h"

namespace zuvenika {

class SyncEngine;
class VaultDatabase;

// Stands in for the accounting page (bills, vendors, chart of accounts, journals) until it is
// built: an empty panel naming the section, with the page's constructor, signals and calls. Each
// call is recorded in PlaceholderCalls and does nothing else.
class AccountingPage : public PlaceholderPage
{
    Q_OBJECT
public:
    AccountingPage(VaultDatabase* store, SyncEngine* syncEngine, QWidget* parent = nullptr);

private:
    VaultDatabase* store = nullptr;
};

} // namespace zuvenika
