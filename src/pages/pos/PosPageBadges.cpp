// The counts on the counter-desk buttons: parked carts, busy tables, open layaways, open job
// cards, pending deliveries, outstanding containers and upcoming bookings.
#include "pages/pos/PosPage.h"

#include "store/VaultCore.h"
#include "store/counter/HospitalityTab.h"
#include "store/counter/ParkedCartSummary.h"
#include "store/families/counter/DeliveryDispatchOrder.h"
#include "store/families/counter/LayawayRecord.h"
#include "store/families/counter/ReturnableContainerRecord.h"
#include "store/families/counter/ServiceAppointment.h"
#include "store/families/counter/ServiceJobCard.h"
#include <QPushButton>

namespace zuvenika {

namespace {

// The English text goes into "zs_orig_text" too, so the next translation of the page starts from it.
void posBadgeText(QPushButton* button, const QString& pattern, qint64 count)
{
    // The pattern's %1 takes the count, so " Recall (%1)" with 3 parked carts reads " Recall (3)".
    const QString text = pattern.arg(count);
    button->setText(text);
    button->setProperty("zs_orig_text", text);
}

} // namespace

// The count is read from the store on each call and not kept here, so this must run again after
// the parked carts change. Without a store or without the button it does nothing.
void PosPage::updateParkedCartBadge()
{
    ensureBuilt();
    if (!db || !recallButton)
        return;
    posBadgeText(recallButton, QStringLiteral(" Recall (%1)"), core->getParkedPosCarts(core->currentTenantId()).size());
}

void PosPage::updateHospitalityBadge()
{
    ensureBuilt();
    if (!db || !tablesButton)
        return;
    qint64 busy = 0;
    // Each tab adds at most 1, because the whole test is one true or false: a tab with items that
    // is also "occupied" counts once, and an "occupied" tab with no items yet still counts.
    for (const HospitalityTab& tab : core->getHospitalityTabs(core->currentTenantId()))
        busy += !tab.items.isEmpty() || tab.status == QLatin1String("occupied");
    posBadgeText(tablesButton, QStringLiteral(" Tables / KOT (%1)"), busy);
}

// Each desk's button is optional, and its records are read only when the button exists, so a
// missing desk costs no store query and does not stop the counts after it.
void PosPage::updateLayawayAndJobBadges()
{
    ensureBuilt();
    if (!db)
        return;
    const QString tenant = core->currentTenantId();
    if (layawayButton) {
        qint64 open = 0;
        for (const LayawayRecord& r : core->getLayawayRecords(tenant))
            open += r.status == QLatin1String("active");
        posBadgeText(layawayButton, QStringLiteral(" Lipa Pole Pole (%1)"), open);
    }
    if (jobCardsButton) {
        qint64 open = 0;
        // Every status except "collected" counts, so a finished job still waiting for its customer
        // stays in the number.
        for (const ServiceJobCard& r : core->getServiceJobCards(tenant))
            open += r.status != QLatin1String("collected");
        posBadgeText(jobCardsButton, QStringLiteral(" Job Cards (%1)"), open);
    }
    if (dispatchButton) {
        qint64 open = 0;
        for (const DeliveryDispatchOrder& r : core->getDeliveryDispatches(tenant))
            open += r.open();
        posBadgeText(dispatchButton, QStringLiteral(" Dispatch (%1)"), open);
    }
    if (emptiesButton) {
        // Units still out, not records.
        qint64 out = 0;
        // stillOut() is added as a quantity: records with 3 and 2 units out show 5, not 2.
        for (const ReturnableContainerRecord& r : core->getReturnableContainers(tenant))
            out += r.stillOut();
        posBadgeText(emptiesButton, QStringLiteral(" Empties / Gas (%1)"), out);
    }
    if (bookingsButton) {
        qint64 upcoming = 0;
        for (const ServiceAppointment& r : core->getServiceAppointments(tenant))
            upcoming += r.live();
        posBadgeText(bookingsButton, QStringLiteral(" Bookings (%1)"), upcoming);
    }
}

} // namespace zuvenika
