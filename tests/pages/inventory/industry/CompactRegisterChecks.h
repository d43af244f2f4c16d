#pragma once
// The compact registers' shared fixture and checks on the real inventory page and store (scrap
// weigh-in, produce grading, feedlot, bonded warehouse and plant hire): what a main action stores and
// its row shows, and the refusals that change nothing; each register's rows in its own file.
#include "PayoutAnswers.h"
#include "../../industry/IndustryDialogDriver.h"
#include "../InventoryFixture.h"

#include "store/VaultDatabase.h"
#include "store/VaultFaces.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/FactoryProduceGradingTicket.h"
#include "store/families/industry/agro/LivestockFeedlotFcrBatch.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/ScrapMetalWeighInTicket.h"
#include "store/families/industry/transport/BondedCustomsWarehouseLot.h"
#include "store/families/industry/transport/HeavyPlantWetDryHireContract.h"
#include "store/families/industry/transport/TransportVault.h"
#include "store/frame/FamilyList.h"
#include "store/ledger/ExpenseBill.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterFormDialog.h"

#include <QPushButton>
#include <QtTest/QTest>

namespace zuvenika::test::compact {

const QString kScrapTitle = QStringLiteral("Recycling, Scrap Metal & PET Bailer Weigh-In Payout Desk (SCR-BUY)");
const QString kGradingTitle = QStringLiteral("Tea / Coffee / Macadamia Factory Green-Leaf Grading & Bonus Pool (FAC-GRD)");
const QString kFeedlotTitle = QStringLiteral("Livestock & Poultry Feedlot Batch FCR, Mortality & Dressed Harvest (LVS-FCR)");
const QString kBondTitle = QStringLiteral("Commercial Dry-Port & Bonded Customs Warehouse C-Number Release (BND-WHS)");
const QString kHireTitle = QStringLiteral("Heavy Earthmoving, Excavator & Crane Wet/Dry Hire & Fuel Recovery (CRN-HIR)");

// A register's case: how it opens, what is typed beyond the first line edit, and what the store and
// the row then hold.
struct CompactCase
{
    const QString* title;
    void (*open)(InventoryPage&);
    const char* client;
    void (*typed)(QDialog*);
    // The toast, the cells after the number and what else the store holds, read from the store.
    QStringList (*expected)(VaultDatabase&);
    bool refreshesPage;
};

inline const QString& compactTenant()
{
    return InventoryFixture::kTenant;
}

inline int compactInvoiceLines(VaultDatabase& db, const QString& number)
{
    FinancialDocument doc;
    return db.findDocumentByNumber(compactTenant(), QStringLiteral("invoice"), number, &doc) ? int(doc.line_items.size()) : -1;
}

// The newest hire as its toast and row show it, with its invoice's lines counted.
inline QStringList compactHireShown(VaultDatabase& db, const char* total)
{
    const auto h = faceOf<TransportVault>(db).getHeavyPlantHireContracts(compactTenant()).at(0);
    return QStringList{"Plant Hire Invoiced \u2014 CRN-HIR-0001", "Invoice " + h.invoice_doc_number,
                       "Kenya Rural Roads \u00B7 CAT 320D Excavator \u00B7 KHMA-552C", "40.0 hrs", QString::fromUtf8(total),
                       "\u2713 " + h.invoice_doc_number, QString::number(compactInvoiceLines(db, h.invoice_doc_number))};
}

const CompactCase kCompactCases[] = {
    {&kScrapTitle, [](InventoryPage& p) { p.openScrapMetalWeighInDialog(); }, "Juma Scrap Collectors", [](QDialog*) {},
     [](VaultDatabase& db) {
         const auto t = faceOf<ConstructionVault>(db).getScrapMetalWeighInTickets(compactTenant()).at(0);
         return QStringList{"Scrap Paid \u2014 SCR-BUY-0001", "Voucher " + t.expense_voucher_ref + " + Stock Taken In",
                            "Juma Scrap Collectors \u00B7 Bright Copper Wire", "100.0 \u2192 95.0 kg (-5.0%)",
                            "KES 76,000.00", "\u2713 " + t.expense_voucher_ref,
                            QString::number(t.bale_sell_price_per_kg)};
     },
     true},
    {&kGradingTitle, [](InventoryPage& p) { p.openFactoryProduceGradingDialog(); }, "Wanjiku Smallholding",
     [](QDialog* d) { inputs<QComboBox>(d)[0]->setCurrentIndex(1); },
     [](VaultDatabase& db) {
         const auto t = faceOf<AgroVault>(db).getFactoryProduceGradingTickets(compactTenant()).at(0);
         return QStringList{"Produce Graded \u2014 FAC-GRD-0001", "Advance " + t.advance_voucher_ref,
                            "Wanjiku Smallholding \u00B7 AA Parchment Coffee", "184.0 kg", "KES 4,416", "KES 3,312",
                            "Pay Bonus", QString::number(t.accrued_bonus_pool_per_net_kg)};
     },
     true},
    {&kFeedlotTitle, [](InventoryPage& p) { p.openLivestockFeedlotFcrDialog(); }, "Broiler House B", [](QDialog*) {},
     [](VaultDatabase& db) {
         const auto b = faceOf<AgroVault>(db).getLivestockFeedlotBatches(compactTenant()).at(0);
         return QStringList{"Flock Harvested \u2014 LVS-FCR-0001", "FCR 1.82 \u00B7 Stock Taken In", "Broiler House B",
                            "485 / 500 (3.0% mort)", "1.82 FCR", "\u2713 733.3 kg taken in (72 % dressing)", b.status};
     },
     true},
    {&kBondTitle, [](InventoryPage& p) { p.openBondedCustomsWarehouseDialog(); }, "Mombasa Steel Importers",
     [](QDialog*) {},
     [](VaultDatabase& db) {
         const auto l = faceOf<TransportVault>(db).getBondedCustomsWarehouseLots(compactTenant()).at(0);
         return QStringList{"Bond Entry Registered \u2014 BND-WHS-0001", "C-2026-MSA-44109",
                            "Mombasa Steel Importers (C-2026-MSA-44109)", "200.0 / 200.0", "KES 840,000",
                            "Under customs bond", "Ex-Bond 50u", QString::number(l.released_ex_bond_units)};
     },
     false},
    {&kHireTitle, [](InventoryPage& p) { p.openHeavyPlantHireDialog(); }, "Kenya Rural Roads", [](QDialog*) {},
     [](VaultDatabase& db) { return compactHireShown(db, "KES 305,000.00"); }, false},
    {&kHireTitle, [](InventoryPage& p) { p.openHeavyPlantHireDialog(); }, "Kenya Rural Roads",
     [](QDialog* d) { inputs<QDoubleSpinBox>(d)[2]->setValue(0); },
     [](VaultDatabase& db) { return compactHireShown(db, "KES 260,000.00"); }, false},
};

// The row's cells from the second on, the action column's button text where it offers one.
inline QStringList compactRowShown(QDialog* d, int row)
{
    QTableView* t = registerTable(d);
    QStringList out;
    for (int c = 1; c < t->model()->columnCount(); ++c) {
        const QStringList buttons = rowButtonTexts(t, row, c, true);
        out << (buttons.isEmpty() ? cellText(t, row, c) : buttons.join(QLatin1Char('|')));
    }
    return out;
}

// Answers the bonded lot's entry prompt: the title, whether the reference opened empty and OK
// disabled, then `typed` entered and OK (or, empty, Cancel; "<escape>", Escape).
inline void answerBondEntry(const QString& typed, QStringList* seen)
{
    answerWhen<QDialog>([typed, seen](QDialog* modal) {
        auto* prompt = dynamic_cast<RegisterFormDialog*>(modal);
        if (!prompt) {
            modal->reject();
            return;
        }
        *seen << prompt->windowTitle() << prompt->fields().edit(0)->text()
              << (prompt->okButton()->isEnabled() ? "ok enabled" : "ok disabled");
        if (typed == QLatin1String("<escape>")) {
            QTest::keyClick(prompt, Qt::Key_Escape);
            return;
        }
        QTest::keyClicks(prompt->fields().edit(0), typed);
        *seen << (prompt->okButton()->isEnabled() ? "ok enabled" : "ok disabled");
        if (prompt->okButton()->isEnabled())
            prompt->okButton()->click();
        else
            prompt->reject();
    });
}

// A lot of 200 units at the duty of 4,200 under bond in a new shop.
inline BondedCustomsWarehouseLot compactBondedLot(InventoryFixture& f)
{
    BondedCustomsWarehouseLot lot;
    lot.importer_name = QStringLiteral("Mombasa Steel Importers");
    if (!f.open()
        || !faceOf<TransportVault>(f.whole()).registerBondedCustomsWarehouseLot(InventoryFixture::kTenant, lot,
                                                                                nullptr))
        lot.id.clear();
    return lot;
}

inline QStringList pressBondRelease(QDialog* d, int row)
{
    clearToastsOn(d->window());
    if (!pressRowButton(registerTable(d), row, 5, QStringLiteral("Ex-Bond 50u"), true))
        return {QStringLiteral("no button")};
    QCoreApplication::processEvents();
    return toastTextsOn(d->window());
}

// A refusal's row: the case at `at`, the client typed, the deaths box and the refusal shown.
inline void compactRefused(const char* name, int at, const char* client, int deaths, const char* title, const char* text)
{
    QTest::newRow(name) << at << client << deaths << QStringList{title, text};
}

inline void inCompact(InventoryFixture& f, const QString& title, void (*open)(InventoryPage&),
                      const std::function<void(QDialog*)>& act)
{
    inDeskDialog(title, act, [&f, open] { open(f.page()); });
}
// The case's register over a new shop.
inline void inCompactCase(InventoryFixture& f, const CompactCase& c, const std::function<void(QDialog*)>& act)
{
    QVERIFY(f.open());
    inCompact(f, *c.title, c.open, act);
}

inline void aMainActionStoresWhatItsRowShowsColumns()
{
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("extra"); // what else the store holds, as the case reads it
}

inline void aMainActionStoresWhatItsRowShowsCheck()
{
    QFETCH(int, at);
    QFETCH(QString, extra);
    const CompactCase& c = kCompactCases[at];
    InventoryFixture f;
    inCompactCase(f, c, [&](QDialog* d) {
        QLineEdit* client = inputs<QLineEdit>(d).value(0);
        client->setText(QStringLiteral("  %1  ").arg(QString::fromUtf8(c.client)));
        c.typed(d);
        const QStringList before = formAsShown(d);
        const int refreshes = f.a().refreshes();
        const QStringList toast = press(d);
        QStringList want = c.expected(f.whole());
        QCOMPARE(want.takeLast(), extra);
        if (want.size() > 1)
            want[1] += PayoutAnswers::belowZeroNow(f.whole(), InventoryFixture::kTenant);
        QCOMPARE(toast, want.mid(0, 2));
        QCOMPARE(cellText(registerTable(d), 0, 0), toast[0].section(QStringLiteral(" \u2014 "), 1));
        QCOMPARE(compactRowShown(d, 0), want.mid(2));
        // Only the first line edit is emptied, ready for the next record.
        QStringList after = before;
        after[0].clear();
        QCOMPARE(formAsShown(d), after);
        QCOMPARE(f.a().refreshes() > refreshes, c.refreshesPage);
    });
}

inline void aRefusedMainActionChangesNothingColumns()
{
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("client");
    QTest::addColumn<int>("deaths"); // LVS-FCR: the deaths box (below 0: left as it opens)
    QTest::addColumn<QStringList>("refusal");
}

inline void aRefusedMainActionChangesNothingCheck()
{
    QFETCH(int, at);
    QFETCH(QString, client);
    QFETCH(int, deaths);
    QFETCH(QStringList, refusal);
    InventoryFixture f;
    inCompactCase(f, kCompactCases[at], [&](QDialog* d) {
        inputs<QLineEdit>(d)[0]->setText(client);
        if (deaths >= 0)
            inputs<QSpinBox>(d)[1]->setValue(deaths);
        const QStringList before = formAsShown(d);
        const int refreshes = f.a().refreshes();
        QCOMPARE(press(d), refusal);
        QCOMPARE(formAsShown(d), before);
        QCOMPARE(registerTable(d)->model()->rowCount(), 0);
        QCOMPARE(f.a().refreshes(), refreshes);
    });
    QVERIFY(faceOf<ConstructionVault>(f.whole()).getScrapMetalWeighInTickets(InventoryFixture::kTenant).empty());
    QVERIFY(faceOf<AgroVault>(f.whole()).getFactoryProduceGradingTickets(InventoryFixture::kTenant).empty());
    QVERIFY(faceOf<AgroVault>(f.whole()).getLivestockFeedlotBatches(InventoryFixture::kTenant).empty());
    QVERIFY(faceOf<TransportVault>(f.whole()).getBondedCustomsWarehouseLots(InventoryFixture::kTenant).empty());
    QVERIFY(faceOf<TransportVault>(f.whole()).getHeavyPlantHireContracts(InventoryFixture::kTenant).empty());
}

} // namespace zuvenika::test::compact
