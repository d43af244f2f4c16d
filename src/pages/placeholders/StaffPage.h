#pragma once

#include "pages/placeholders/PlaceholderPage.h"

namespace zuvenika {

class VaultDatabase;

// Stands in for the staff page (directory, roles, attendance, payroll, cards) until it is built:
// an empty panel naming the section, with the page's constructor, signals and calls. Each call is
// recorded in PlaceholderCalls and does nothing else.
class StaffPage : public PlaceholderPage
{
    Q_OBJECT
public:
    StaffPage(VaultDatabase* store, QWidget* parent = nullptr);

signals:
    void openNumberingSettingsRequested();

private:
    VaultDatabase* store = nullptr;
};

} // namespace zuvenika
