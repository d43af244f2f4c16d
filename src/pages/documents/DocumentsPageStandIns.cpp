// The dialogs of the documents page that come with later work. Until then each
// one stands in for its dialog: the call is recorded in PlaceholderCalls and a dialog holding one
// label that names it opens (PlaceholderModuleDialog), changing nothing.
#include "pages/documents/DocumentsPage.h"

#include "dialogs/placeholders/PlaceholderModuleDialog.h"
#include "services/placeholders/PlaceholderCalls.h"

namespace zuvenika {

namespace {

void standIn(QWidget* page, const QString& call, const QString& title)
{
    PlaceholderCalls::record(QStringLiteral("DocumentsPage::") + call);
    PlaceholderModuleDialog::runModule(page, title);
}

} // namespace

// Industry billing registers.
void DocumentsPage::openPropertyRentRollDialog()
{
    standIn(this, QStringLiteral("openPropertyRentRollDialog()"), QStringLiteral("Property Rent Roll"));
}

void DocumentsPage::openUtilitySubMetersDialog()
{
    standIn(this, QStringLiteral("openUtilitySubMetersDialog()"), QStringLiteral("Utility Sub-Meter Billing"));
}

void DocumentsPage::openTenderBondGuaranteesDialog()
{
    standIn(this, QStringLiteral("openTenderBondGuaranteesDialog()"), QStringLiteral("Tender & Bid Bonds"));
}

} // namespace zuvenika
