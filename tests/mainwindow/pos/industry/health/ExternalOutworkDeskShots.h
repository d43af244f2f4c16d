#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/suppliers/ExternalOutworkOrder.h"

namespace zuvenika::test::shots {

// Four outwork orders: one out with the lab, one back with its vendor bill, one back that cost
// nothing, one already in a sale.
inline void sendFourOutworkOrders(VaultDatabase& db)
{
    const char* customers[] = {"Achieng Odhiambo", "Otieno Motors Ltd", "Wanjiru Embroidery Studio", "Baraka Kiptoo"};
    const char* works[] = {"Progressive Photochromic Lens Glazing", "Crankshaft Regrind & Polish",
                           "Logo Embroidery on 40 Staff Polos", "Laptop Motherboard Reflow"};
    for (int i = 0; i < 4; ++i) {
        ExternalOutworkOrder o;
        o.customer_name = QString::fromUtf8(customers[i]);
        o.customer_phone = i == 0 ? QStringLiteral("+254722000111") : QString();
        o.specialist_vendor_name = QStringLiteral("Precision Optical & Specialist Lab");
        o.item_or_work_description = QString::fromUtf8(works[i]);
        o.vendor_cost = i == 2 ? 0 : 2500 * (i + 1);
        o.customer_charge = 4500 * (i + 1);
        QVERIFY(db.upsertExternalOutworkOrder(WindowFixture::kTenantId, o));
        if (i == 1 || i == 2)
            QVERIFY(db.receiveOutworkAndPostVendorBill(WindowFixture::kTenantId, o.id));
        if (i == 3) {
            o.status = QStringLiteral("billed");
            QVERIFY(db.upsertExternalOutworkOrder(WindowFixture::kTenantId, o));
        }
    }
}

inline const Shot kExternalOutworkDeskShots[] = {
    {.name = "industry-outwork", .page = "pos", .open = onPos<&PosPage::openExternalOutworkDialog>,
     .fill = sendFourOutworkOrders, .rows = 4,
     .launchTitle = "Sub-Contracted External Lab / Workshop Outwork Orders (OUT)", .module = "OUT"},
    {.name = "industry-outwork-dispatched", .page = "pos", .open = onPos<&PosPage::openExternalOutworkDialog>,
     .fill = sendFourOutworkOrders, .rows = 5, .act = afterSuccess<"OUT">},
    {.name = "industry-outwork-refused", .page = "pos", .open = onPos<&PosPage::openExternalOutworkDialog>,
     .fill = sendFourOutworkOrders, .rows = 4, .act = afterRefusal},
};

} // namespace zuvenika::test::shots
