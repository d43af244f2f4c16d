// The quality-control register: what an inspection asks, stocks and returns to the supplier, the
// result shown, a second inspection, a typed supplier's id, a rejection worth nothing and a lot the
// store refuses.
#include "IntakeDriver.h"
#include "InventoryFixture.h"
#include "TestRegistry.h"

#include "store/families/stock/SupplierPurchaseReturn.h"
#include "store/families/warehouse/SupplierQcInspectionLot.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/Vendor.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Takes deliveries into quarantine and inspects them through the register dialog, then checks the
// lot, the stock, the purchase returns and the journals. Most tests put a lot into the store with
// lotOf before withDialog opens the register, since the table is filled from the store. Answers to
// the input dialogs must be prepared before the row's button is clicked, the second one from
// inside the first. The fixture's items start with a stock of 50, which the expected quantities
// build on.
class TstSupplierQc : public QObject
{
    Q_OBJECT

    std::unique_ptr<InventoryFixture> f;

    SupplierQcInspectionLot lotOf(const InventoryItem& item, double qty)
    {
        SupplierQcInspectionLot lot;
        lot.item_id = item.id;
        lot.supplier_name = "Kapa Oil Refineries";
        lot.received_lot_qty = qty;
        // The lot is handed over as a variable because the tests later use the id and qc_number it
        // holds after this call.
        store().logQuarantineQcLot(InventoryFixture::kTenant, lot);
        return lot;
    }
    VaultCore& store() { return f->store(); }
    VaultDatabase& whole() { return f->whole(); }
    std::vector<SupplierQcInspectionLot> lots() { return store().getSupplierQcLots(InventoryFixture::kTenant); }
    void withDialog(const std::function<void(QDialog*, QTableView*)>& body)
    {
        QVERIFY(whileDialogShows([this] { f->page().openSupplierQcQuarantineDialog(); },
                                 [&](QDialog* d) { body(d, registerTable(d)); }));
    }

private slots:
    void init()
    {
        f = std::make_unique<InventoryFixture>();
        QVERIFY(f->open());
    }
    void cleanup()
    {
        dropDeskAnswers();
        f.reset();
    }

    void inspection_data()
    {
        QTest::addColumn<double>("received");
        QTest::addColumn<double>("passed");
        QTest::addColumn<bool>("reasonAsked");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("detail"); // %1: the debit note number
        // The expected detail has no %1 here, as nothing is rejected and no debit note exists.
        // arg() then leaves the text as it is.
        QTest::newRow("whole lot passes") << 50.0 << 50.0 << false << "Pass 50.0 / Rej 0.0 (100%)"
                                          << "Released +50.0 pcs to stock";
        QTest::newRow("none passes") << 50.0 << 0.0 << true << "Pass 0.0 / Rej 50.0 (0%)"
                                     << "Released +0.0 pcs to stock \u00b7 Issued %1";
        // 50 - 47.5 = 2.5 rejected, and 47.5 / 50 = 95 %.
        QTest::newRow("47.5 of 50") << 50.0 << 47.5 << true << "Pass 47.5 / Rej 2.5 (95%)"
                                    << "Released +47.5 pcs to stock \u00b7 Issued %1";
        // The input holds one decimal: 50.0 of 50.01 leaves 0.01, which is not asked about.
        QTest::newRow("remainder of 0.01") << 50.01 << 50.0 << false << "Pass 50.0 / Rej 0.0 (100%)"
                                           << "Released +50.0 pcs to stock \u00b7 Issued %1";
    }
    void inspection()
    {
        QFETCH(double, received);
        QFETCH(double, passed);
        QFETCH(bool, reasonAsked);
        QFETCH(QString, result);
        QFETCH(QString, detail);
        const InventoryItem oil = f->item("Cooking Oil 3L", 980);
        const SupplierQcInspectionLot lot = lotOf(oil, received);
        int reasons = 0;
        withDialog([&](QDialog* d, QTableView* t) {
            QCOMPARE(cellOf(t, 0, 3), QStringLiteral("Awaiting QC Count"));
            QCOMPARE(cellOf(t, 0, 4), QStringLiteral("IN QUARANTINE HOLD"));
            // The answer for the reason is prepared while the quantity is being answered, because
            // that dialog appears next. It is prepared in every row, and the counter tells whether
            // it was really asked for.
            answerInput(d, [&](QInputDialog* in) {
                QCOMPARE(in->windowTitle(), QStringLiteral("QC Inspection \u2014 Passed Units"));
                in->setDoubleValue(passed);
                answerInput(d, [](QInputDialog* reason) {
                    QCOMPARE(reason->windowTitle(), QStringLiteral("QC Rejection Reason"));
                }, true, &reasons);
            });
            rowButton(t, 0, 5)->click();
            QCOMPARE(cellOf(t, 0, 3), result);
            // After the inspection the cell holds text in place of the button, so the lot cannot
            // be inspected again from this row.
            QCOMPARE(cellOf(t, 0, 5), QStringLiteral("Released"));
            QVERIFY(!rowButton(t, 0, 5));
            const SupplierQcInspectionLot done = lots().front();
            QCOMPARE(toastTextsOn(d), (QStringList{"QC Completed \u2014 " + lot.qc_number,
                                                   detail.arg(done.debit_note_number)}));
            QCOMPARE(cellOf(t, 0, 4), done.debit_note_number.isEmpty()
                                          ? QStringLiteral("INSPECTED")
                                          : QStringLiteral("INSPECTED \u00b7 ") + done.debit_note_number);
        });
        QCOMPARE(reasons, reasonAsked ? 1 : 0);
        const SupplierQcInspectionLot done = lots().front();
        QCOMPARE(done.passed_qty, passed);
        // The test accepts the reason dialog without typing, so the stored note is the text the
        // dialog proposed.
        QCOMPARE(done.defect_notes, reasonAsked ? QStringLiteral("Damaged packaging / failed QC tolerance") : QString());
        // Just the passed units reach the stock: for 47.5 of 50 that is 50 + 47.5 = 97.5.
        QCOMPARE(f->stored(oil.id).stock_qty, 50 + passed);
        const auto returns = store().getSupplierPurchaseReturns(InventoryFixture::kTenant);
        // The tolerance of 0.0005 keeps rounding noise from counting as a rejection. A remainder
        // of 50.01 - 50 = 0.01 lies above it and is returned, although no reason was asked.
        QCOMPARE(returns.size(), std::size_t(received - passed > 0.0005 ? 1 : 0));
        // A debit note number and a purchase return must come together or not at all.
        QCOMPARE(done.debit_note_number.isEmpty(), returns.empty());
    }

    void cancelledInspectionChangesNothing()
    {
        const InventoryItem oil = f->item("Cooking Oil 3L", 980);
        lotOf(oil, 50);
        withDialog([&](QDialog* d, QTableView* t) {
            answerInput(d, [&](QInputDialog* in) {
                in->setDoubleValue(40);
                // The quantity is accepted and the reason cancelled. Cancelling the second step
                // must drop the first as well, so the lot stays in quarantine and the 40 are not
                // stocked.
                answerInput(d, {}, false);
            });
            rowButton(t, 0, 5)->click();
            QVERIFY(toastTextsOn(d).isEmpty());
        });
        QCOMPARE(lots().front().status, QStringLiteral("quarantine"));
        QCOMPARE(f->stored(oil.id).stock_qty, 50.0);
    }

    // Another window inspected the lot after this table was filled: the record changed, nothing is
    // taken in twice.
    void secondInspectionIsBlocked()
    {
        const InventoryItem oil = f->item("Cooking Oil 3L", 980);
        const SupplierQcInspectionLot lot = lotOf(oil, 50);
        withDialog([&](QDialog* d, QTableView* t) {
            // Completed directly in the store, so the open table still shows the lot as waiting
            // and keeps its button.
            QVERIFY(store().completeSupplierQcInspection(InventoryFixture::kTenant, lot.id, 50, 0, {}, nullptr, nullptr));
            answerInput(d, [](QInputDialog* in) { in->setDoubleValue(50); });
            rowButton(t, 0, 5)->click();
            QCOMPARE(toastTextsOn(d), recordChangedToast());
        });
        // 50 at the start plus 50 from the first inspection. Taking the lot in twice would give
        // 150.
        QCOMPARE(f->stored(oil.id).stock_qty, 100.0);
    }

    void typedSupplier_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("vendor"); // whose id the lot takes; empty: none
        QTest::addColumn<QString>("name");
        // The blanks around the typed name are dropped before it is matched and stored.
        QTest::newRow("a vendor's name") << "  Bidco Africa " << "Bidco Africa" << "Bidco Africa";
        QTest::newRow("no vendor of that name") << "Roadside Farmer" << "" << "Roadside Farmer";
        // The match is case-sensitive: the lot keeps the name as typed and gets no vendor id.
        QTest::newRow("another case") << "bidco africa" << "" << "bidco africa";
    }
    void typedSupplier()
    {
        QFETCH(QString, typed);
        QFETCH(QString, vendor);
        QFETCH(QString, name);
        QMap<QString, QString> ids;
        // The vendors are added out of alphabetical order, so finding Alpha Wholesalers first
        // proves that the list is sorted.
        for (const char* n : {"Bidco Africa", "Alpha Wholesalers"}) {
            Vendor v;
            v.id = VaultCore::newUuid();
            v.tenant_id = InventoryFixture::kTenant;
            v.name = n;
            QVERIFY(store().upsertVendor(v, false));
            ids[n] = v.id;
        }
        const InventoryItem oil = f->item("Cooking Oil 3L", 980);
        withDialog([&](QDialog* d, QTableView* t) {
            auto* supplier = d->findChildren<QComboBox*>().value(0);
            QCOMPARE(supplier->itemText(0), QStringLiteral("Alpha Wholesalers")); // name order
            supplier->setEditText(typed);
            d->findChild<QDoubleSpinBox*>()->setValue(12.5);
            buttonWith(d, "Place Delivery in Quarantine")->click();
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellOf(t, 0, 2), QStringLiteral("12.5 pcs"));
            QCOMPARE(toastTextsOn(d).value(1), QStringLiteral("Cooking Oil 3L (Not added to sellable stock until QC pass)"));
        });
        const SupplierQcInspectionLot lot = lots().front();
        // For rows without a vendor the map has no such key and value() returns an empty string,
        // so the lot must carry no supplier id.
        QCOMPARE(lot.supplier_id, ids.value(vendor));
        QCOMPARE(lot.supplier_name, name);
        QCOMPARE(f->stored(oil.id).stock_qty, 50.0); // quarantine is not stock
    }

    // Rejected units worth nothing: the return is recorded, the journal of nothing left out.
    void rejectionWorthNothing()
    {
        // Price and cost are both 0, so there is no value to fall back on.
        const InventoryItem sample = f->item("Free Sample Sachet", 0, [](InventoryItem& it) { it.cost_price = 0; });
        const SupplierQcInspectionLot lot = lotOf(sample, 10);
        // Counted beforehand, so the check below concerns this inspection alone and does not
        // assume an empty ledger.
        const int journals = store().getJournalEntries(InventoryFixture::kTenant).size();
        withDialog([&](QDialog* d, QTableView* t) {
            answerInput(d, [&](QInputDialog* in) {
                in->setDoubleValue(0);
                // The reason dialog is accepted as it stands; all 10 units are rejected, so a
                // reason is asked for.
                answerInput(d, {});
            });
            rowButton(t, 0, 5)->click();
            QCOMPARE(toastTextsOn(d).value(0), "QC Completed \u2014 " + lot.qc_number);
        });
        QCOMPARE(lots().front().status, QStringLiteral("inspected"));
        QCOMPARE(store().getSupplierPurchaseReturns(InventoryFixture::kTenant).size(), std::size_t(1));
        QCOMPARE(store().getJournalEntries(InventoryFixture::kTenant).size(), journals);
    }

    // No active item, no product: the store refuses and the register says so.
    void refusedLotIsShown()
    {
        // No item is created, so the form has no product to put into the lot.
        withDialog([&](QDialog* d, QTableView* t) {
            // With no vendors stored, the supplier box shows this default text.
            QCOMPARE(d->findChildren<QComboBox*>().value(0)->currentText(), QStringLiteral("Wholesale Supplier"));
            buttonWith(d, "Place Delivery in Quarantine")->click();
            QCOMPARE(toastTextsOn(d), (QStringList{"Not saved", "The change could not be stored."}));
            QCOMPARE(rowCount(t), 0);
        });
        QVERIFY(lots().empty());
    }
};

ZUVENIKA_TEST_MAIN(TstSupplierQc)
#include "tst_supplierqc.moc"
