#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/agro/PaygoAssetTokenAccount.h"

namespace zuvenika::test::shots {

// Three kits, the newest first: one on its down payment, one part paid, one owned.
inline void enrolThreeKits(VaultDatabase& db)
{
    const char* customers[] = {"Mwalimu Cooperative Irrigation Group (Kibwezi Drip Scheme)", "Halima Said",
                               "Wanjiku Njeri"};
    for (int i = 0; i < 3; ++i) {
        PaygoAssetTokenAccount a;
        a.customer_name = QString::fromUtf8(customers[i]);
        a.device_serial_number = QStringLiteral("SOL-200W-44%1").arg(17 + i);
        a.total_contract_price = i == 0 ? 120000 : 36000;
        a.amount_paid_to_date = 6000;
        QVERIFY(faceOf<AgroVault>(db).enrollPaygoAssetAccount(WindowFixture::kTenantId, a, QStringLiteral("M-Pesa")));
        if (i < 2)
            QVERIFY(faceOf<AgroVault>(db).topUpPaygoInstallmentAndMintToken(WindowFixture::kTenantId, a.id, i == 0 ? 114000 : 12000,
                                                         QStringLiteral("M-Pesa")));
    }
}

inline void afterKitEnrolled(QDialog* d)
{
    afterSuccessOf(d, "PAYG-SOL");
}

// The newest kit's instalment through its prompt: the token it minted in the toast and the row.
inline void afterTokenMinted(QDialog* d)
{
    answerPrompts({QStringLiteral("5000"), QStringLiteral("M-Pesa")}, nullptr);
    pressRowButton(registerTable(d), 0, 5, QStringLiteral("Pay & Mint Token"), false);
}

inline const Shot kPaygoSolarTokenDeskShots[] = {
    {.name = "industry-paygo-kits", .page = "pos", .open = onPos<&PosPage::openPaygoSolarTokenDialog>,
     .fill = enrolThreeKits, .rows = 3,
     .launchTitle = "Micro-Irrigation, Solar Kit & PAYGO Lock-Code Token Schedule (PAYG-SOL)", .module = "PAYG-SOL"},
    {.name = "industry-paygo-kits-enrolled", .page = "pos", .open = onPos<&PosPage::openPaygoSolarTokenDialog>,
     .fill = enrolThreeKits, .rows = 4, .act = afterKitEnrolled},
    {.name = "industry-paygo-kits-minted", .page = "pos", .open = onPos<&PosPage::openPaygoSolarTokenDialog>,
     .fill = enrolThreeKits, .rows = 3, .act = afterTokenMinted},
    {.name = "industry-paygo-kits-refused", .page = "pos", .open = onPos<&PosPage::openPaygoSolarTokenDialog>,
     .fill = enrolThreeKits, .rows = 3, .act = afterRefusal},
};

} // namespace zuvenika::test::shots
