/*
 * Seeds event-cake orders with mixed sign-off and lists three looks of the cake desk: as filled,
 * after a successful billing and after a refusal. Each look starts from the same fill, so the row
 * counts tell them apart: four once an order is added, three where the refusal adds none.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/hospitality/CustomEventCakeOrder.h"

namespace zuvenika::test::shots {

// Three event cakes: two signed off (one of a design of its own), one stored unsigned.
inline void bakeThreeEventCakes(VaultDatabase& db)
{
    for (int i = 0; i < 3; ++i) {
        CustomEventCakeOrder r;
        r.couple_or_event_client = QString::fromUtf8(i == 0 ? "Wanjiru & Otieno Wedding"
                                                     : i == 1 ? "Safaricom Staff Gala" : "Baby Zawadi Dedication");
        // The other two orders leave this field at the record's own default.
        if (i == 1)
            r.tiers_flavor_and_decor_spec = QStringLiteral("2-Tier Lemon Chiffon \u00B7 Corporate Logo Topper");
        // Gives 4, 2 and 6 tiers for i = 0, 1 and 2.
        r.cake_tiers_count = i == 1 ? 2 : 4 + i;
        // The same test is passed to the vault below, so the record and the argument agree: true,
        // true, false.
        r.allergen_and_design_proof_signed = i != 2;
        FinancialDocument doc;
        // The unsigned order must be accepted as well, since a false result here would end the
        // fill at two orders.
        QVERIFY(faceOf<HospitalityVault>(db).confirmAllergenAndBillEventCake(WindowFixture::kTenantId, r, i != 2, QString(), &doc, nullptr));
    }
}

// Members not named in an entry keep their defaults, so only the first look gives a launch title
// and module.
inline const Shot kCustomEventCakeDeskShots[] = {
    {.name = "industry-event-cakes", .page = "pos", .open = onPos<&PosPage::openCustomEventCakeDialog>,
     .fill = bakeThreeEventCakes, .rows = 3,
     .launchTitle = "Custom Wedding & Event Cake Tier Studio, Allergen Proof & Cold Delivery (CKR-EVT)",
     .module = "CKR-EVT"},
    {.name = "industry-event-cakes-billed", .page = "pos", .open = onPos<&PosPage::openCustomEventCakeDialog>,
     .fill = bakeThreeEventCakes, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "CKR-EVT"); }},
    {.name = "industry-event-cakes-refused", .page = "pos", .open = onPos<&PosPage::openCustomEventCakeDialog>,
     .fill = bakeThreeEventCakes, .rows = 3, .act = [](QDialog* d) { afterRefusalOf(d, "CKR-EVT"); }},
};

} // namespace zuvenika::test::shots
