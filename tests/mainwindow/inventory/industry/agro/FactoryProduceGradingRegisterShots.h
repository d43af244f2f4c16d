/*
 * Grades three grower deliveries, settles the bonus of the first, and lists two looks of the
 * register: as opened, and after a bonus is paid from a row button. Both looks expect three rows,
 * as paying a bonus works on a delivery already listed.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/agro/FactoryProduceGradingTicket.h"

namespace zuvenika::test::shots {

// Three deliveries: the oldest with its bonus settled, two still accruing.
inline void gradeThreeGrowerDeliveries(VaultDatabase& db)
{
    const char* crops[] = {"Grade A Green Tea Leaf", "AA Parchment Coffee", "Grade 1 Macadamia Nut-in-Shell"};
    for (int i = 0; i < 3; ++i) {
        FactoryProduceGradingTicket t;
        t.grower_name = QString::fromUtf8(i == 0 ? "Wanjiku Smallholding" : i == 1 ? "Kamau Estate" : "Chebet Outgrowers Group");
        t.crop_grade = QString::fromUtf8(crops[i]);
        // Gross weights are 200, 350 and 500 kg, with moisture tares of 8, 10 and 12 percent.
        t.gross_delivered_kg = 200 + 150 * i;
        t.moisture_tare_pct = 8 + 2 * i;
        QVERIFY(faceOf<AgroVault>(db).gradeProducePayAdvanceAndAccrueBonus(WindowFixture::kTenantId, t, QStringLiteral("M-Pesa"), nullptr, nullptr));
        // Settling needs t.id of a graded ticket, so it follows the grading call, and it runs
        // before the other two deliveries are stored.
        if (i == 0)
            QVERIFY(faceOf<AgroVault>(db).settleFactoryGrowerBonus(WindowFixture::kTenantId, t.id, QStringLiteral("M-Pesa"), nullptr, nullptr));
    }
}

inline const Shot kFactoryProduceGradingRegisterShots[] = {
    {.name = "industry-produce-grading", .page = "inventory",
     .open = onInventory<&InventoryPage::openFactoryProduceGradingDialog>, .fill = gradeThreeGrowerDeliveries, .rows = 3,
     .launchTitle = "Tea / Coffee / Macadamia Factory Green-Leaf Grading & Bonus Pool (FAC-GRD)", .module = "FAC-GRD"},
    {.name = "industry-produce-grading-bonus-paid", .page = "inventory",
     .open = onInventory<&InventoryPage::openFactoryProduceGradingDialog>, .fill = gradeThreeGrowerDeliveries, .rows = 3,
     .act = [](QDialog* d) {
         // The answer is set up before the button is pressed, so that it is ready when the press
         // brings up a prompt.
         answerPrompts({QStringLiteral("Cash")}, nullptr);
         pressRowButton(registerTable(d), 0, 5, QStringLiteral("Pay Bonus"), true); }},
};

} // namespace zuvenika::test::shots
