/*
 * Registers three tender bonds in different states and lists two shots of the bond dialog, one as
 * seeded and one after a successful entry. The fill goes through the vault's own register and
 * release calls, and the second shot expects four rows, one above the seeded three.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/construction/TenderBondGuaranteeRecord.h"

namespace zuvenika::test::shots {

// Three bonds: one active, one expired still held, one released.
inline void registerThreeTenderBonds(VaultDatabase& db)
{
    const char* entities[] = {"Kenya Rural Roads Authority", "Nairobi County Referral Hospital", "Kenya Power Ltd"};
    for (int i = 0; i < 3; ++i) {
        TenderBondGuaranteeRecord b;
        b.procuring_entity_name = QString::fromUtf8(entities[i]);
        // The middle bond has no tender reference, which shows how an empty one looks in the list;
        // the others read KE/T/104/2026 and KE/T/106/2026.
        b.tender_ref_number = i == 1 ? QString() : QStringLiteral("KE/T/%1/2026").arg(104 + i);
        b.issuing_bank_or_insurer = QStringLiteral("Harbour Bank BG Desk");
        b.guarantee_amount = 500000 + 250000 * i;
        // The margin stays at a tenth of the guarantee: 50000 of 500000, 75000 of 750000, 100000
        // of 1000000.
        b.cash_margin_held = 50000 + 25000 * i;
        // Dates are counted from Clock::today() so the states hold on whatever day the clock
        // gives: 90 days ahead, 12 days past, and 150 days ahead.
        b.expiry_date = Clock::today().addDays(i == 1 ? -12 : 90 + 30 * i).toString(Qt::ISODate);
        QVERIFY(faceOf<ConstructionVault>(db).registerTenderBondGuarantee(WindowFixture::kTenantId, b, 0.0));
        // The release names the bond by b.id, so it has to follow the registration of the same
        // object.
        if (i == 2)
            QVERIFY(faceOf<ConstructionVault>(db).releaseTenderBondGuarantee(WindowFixture::kTenantId, b.id));
    }
}

inline const Shot kTenderBondDeskShots[] = {
    {.name = "industry-tender-bonds", .page = "documents",
     .open = onDocuments<&DocumentsPage::openTenderBondGuaranteesDialog>, .fill = registerThreeTenderBonds, .rows = 3,
     .launchTitle = "Tender / Bid Bonds, Performance Guarantees & Bank BG Expiry Register (TND-BND)",
     .module = "TND-BND"},
    {.name = "industry-tender-bonds-billed", .page = "documents",
     .open = onDocuments<&DocumentsPage::openTenderBondGuaranteesDialog>, .fill = registerThreeTenderBonds, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "TND-BND"); }},
};

} // namespace zuvenika::test::shots
