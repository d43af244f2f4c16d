/*
 * Seeds rug-cleaning tickets through the hospitality vault and lists the shots that open the
 * carpet desk over them. The tickets go in by the vault's own billing call, so the desk shows
 * records made the way the store makes them. The billed shot then puts one more ticket through on
 * the opened dialog, which is why it counts four rows to the plain shot's three.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/hospitality/CarpetRugCleaningTicket.h"

namespace zuvenika::test::shots {

// Rugs of three sizes, a long client and material among them.
inline void washThreeRugs(VaultDatabase& db)
{
    // Read by one index with the two arrays below: a new ticket needs an entry in each, and the
    // loop bound raised.
    const char* clients[] = {"Amina Yusuf \u00B7 0712 000 111", "Kilimani Serviced Apartments Ltd (Housekeeping)",
                             "Otieno Ochieng"};
    const char* rugs[] = {"Persian Wool Rug \u00B7 ROLL-104", "Hallway Runners x6 \u00B7 Nylon Loop \u00B7 ROLL-221",
                          "Sisal Mat \u00B7 ROLL-090"};
    // Spans a small mat, a common size and a fractional area, 4850.5, to show how wide and uneven
    // figures sit in the table.
    const double area[] = {120, 4850.5, 10};
    for (int i = 0; i < 3; ++i) {
        CarpetRugCleaningTicket t;
        t.client_name_and_phone = QString::fromUtf8(clients[i]);
        t.rug_material_and_roll_tag = QString::fromUtf8(rugs[i]);
        t.area_sq_feet = area[i];
        t.pre_wash_inspection_signed = true;
        // QVERIFY returns from this function on failure, so a refused ticket also leaves the later
        // ones out.
        QVERIFY(faceOf<HospitalityVault>(db).intakeVerifyAndBillCarpetRug(WindowFixture::kTenantId, t, true, QStringLiteral("M-Pesa"), nullptr,
                                                nullptr));
    }
}

inline const Shot kCarpetRugCleaningDeskShots[] = {
    {.name = "industry-carpet-cleaning", .page = "pos", .open = onPos<&PosPage::openCarpetRugCleaningDialog>,
     .fill = washThreeRugs, .rows = 3,
     .launchTitle = "Carpet, Rug & Upholstery Sq-Ft Cleaning Studio & Pre-Inspection Gate (CRP-CLN)", .module = "CRP-CLN"},
    {.name = "industry-carpet-cleaning-billed", .page = "pos", .open = onPos<&PosPage::openCarpetRugCleaningDialog>,
     .fill = washThreeRugs, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "CRP-CLN"); }},
};

} // namespace zuvenika::test::shots
