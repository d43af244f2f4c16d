/*
 * Checks studio kits out to clients, takes two of them back, and lists three looks of the rental
 * desk. The return call needs the id of a rental already checked out, so each return follows its
 * own checkout. One look adds a checkout and counts four rows; another returns the newest kit at
 * the desk and stays at three.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/hospitality/StudioGearRentalCheckout.h"

namespace zuvenika::test::shots {

// Kits out and back: one returned clean, one returned late with damage, one still out.
inline void rentThreeStudioKits(VaultDatabase& db)
{
    // The middle client has the long name and also the damaged return, so the fullest row is
    // between two plain ones.
    const char* clients[] = {"Savannah Films", "Rift Valley Sound Collective (Documentary Unit B)", "Nairobi Photo Lab"};
    for (int i = 0; i < 3; ++i) {
        StudioGearRentalCheckout r;
        r.production_client_name = QString::fromUtf8(clients[i]);
        r.gear_kit_and_serials = QStringLiteral("Sony FX6 + 24-70 GM II + Aputure 600d");
        QVERIFY(faceOf<HospitalityVault>(db).checkOutStudioGearKit(WindowFixture::kTenantId, r, QStringLiteral("M-Pesa")));
        // The index supplies both figures: 0 and 0 for the clean return, 1 and 5000 for the late,
        // damaged one. The third kit is skipped and stays out.
        if (i < 2)
            QVERIFY(faceOf<HospitalityVault>(db).returnStudioGearAndSettleCharges(WindowFixture::kTenantId, r.id, i, i * 5000,
                                                        QStringLiteral("M-Pesa")));
    }
}

// Works on row 0, the newest rental, which the fill leaves out so that there is still a kit to
// return.
inline void afterStudioKitReturned(QDialog* d)
{
    pressRowButton(registerTable(d), 0, 5, QStringLiteral("Clean Return"), false);
}

// A return updates its rental in place, so only the checkout look has a higher count.
inline const Shot kStudioGearRentalDeskShots[] = {
    {.name = "industry-studio-gear", .page = "pos", .open = onPos<&PosPage::openStudioGearRentalDialog>,
     .fill = rentThreeStudioKits, .rows = 3,
     .launchTitle = "Film, Photography & Sound Studio Gear Rental Kit & Deposit Return (STU-GER)", .module = "STU-GER"},
    {.name = "industry-studio-gear-checked-out", .page = "pos", .open = onPos<&PosPage::openStudioGearRentalDialog>,
     .fill = rentThreeStudioKits, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "STU-GER"); }},
    {.name = "industry-studio-gear-returned", .page = "pos", .open = onPos<&PosPage::openStudioGearRentalDialog>,
     .fill = rentThreeStudioKits, .rows = 3, .act = afterStudioKitReturned},
};

} // namespace zuvenika::test::shots
