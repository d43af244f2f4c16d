/*
 * Registers three bonded lots through TransportVault, releases part of the stock, and lists three
 * shots of the warehouse dialog. One shot opens the entry prompt from a row button, saves a
 * picture of it and cancels; the other two show the register itself, once in view-only mode.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/transport/BondedCustomsWarehouseLot.h"

namespace zuvenika::test::shots {

// Three lots: one cleared, one half released, one still whole under bond.
inline void bondThreeImportLots(VaultDatabase& db)
{
    for (int i = 0; i < 3; ++i) {
        BondedCustomsWarehouseLot l;
        l.importer_name = QString::fromUtf8(i == 0 ? "Mombasa Steel Importers" : i == 1 ? "Rift Valley Agro Inputs" : "Nairobi Pharma Distributors");
        l.customs_entry_c_number = QStringLiteral("C-2026-MSA-%1").arg(44109 + i);
        l.total_bonded_units = i == 0 ? 120 : 200;
        QVERIFY(faceOf<TransportVault>(db).registerBondedCustomsWarehouseLot(WindowFixture::kTenantId, l, nullptr));
        // Lot 0 releases 120 of 120, lot 1 releases 100 of 200, and lot 2 nothing.
        const double released = i == 0 ? 120 : i == 1 ? 100 : 0;
        // Skips the release call for the lot that stays whole. The others are released by l.id, so
        // the lot must be registered first.
        if (released > 0)
            QVERIFY(faceOf<TransportVault>(db).releasePartialExBondCargoAndBill(WindowFixture::kTenantId, l.id, released,
                                                        QStringLiteral("EXB-2026-%1").arg(310 + i), nullptr, nullptr));
    }
}

// The bonded lot's entry prompt over the register, saved as it opens, then left.
inline void bondedEntryPromptShown(QDialog* d)
{
    // The answer is set up before the button is pressed, because the press is what brings up the
    // prompt. It also checks that the entry field starts empty, and rejects the prompt so that no
    // release is made.
    answerWhen<QDialog>([](QDialog* prompt) {
        QVERIFY(saveShotIfAsked(grabAsShown(prompt), QStringLiteral("industry-bonded-lots-entry-prompt-open.png")));
        QVERIFY(!prompt->findChild<QLineEdit*>()->text().size());
        prompt->reject();
    });
    // The button is found by row 0, column 5 and its label, so a change to the register's columns
    // or to the 50-unit wording has to be made here too.
    pressRowButton(registerTable(d), 0, 5, QStringLiteral("Ex-Bond 50u"), true);
}

inline const Shot kBondedWarehouseRegisterShots[] = {
    {.name = "industry-bonded-lots", .page = "inventory",
     .open = onInventory<&InventoryPage::openBondedCustomsWarehouseDialog>, .fill = bondThreeImportLots, .rows = 3,
     .launchTitle = "Commercial Dry-Port & Bonded Customs Warehouse C-Number Release (BND-WHS)", .module = "BND-WHS"},
    {.name = "industry-bonded-lots-entry-prompt", .page = "inventory",
     .open = onInventory<&InventoryPage::openBondedCustomsWarehouseDialog>, .fill = bondThreeImportLots, .rows = 3,
     .act = bondedEntryPromptShown},
    {.name = "industry-bonded-lots-view-only", .page = "inventory",
     .open = onInventory<&InventoryPage::openBondedCustomsWarehouseDialog>, .fill = bondThreeImportLots, .rows = 3,
     .launchTitle = "Commercial Dry-Port & Bonded Customs Warehouse C-Number Release (BND-WHS)", .module = "BND-WHS",
     .viewOnly = true},
};

} // namespace zuvenika::test::shots
