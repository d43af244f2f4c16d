// Scrap metal weigh-ins: the collector paid on the net weight from the money account of the
// method written, the sorted material a new item in the ticket's currency.
#include "../IntakeChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/counter/FxRate.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/ScrapMetalWeighInTicket.h"

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Sets the collector and the contamination only. Gross weight, buy rate, material, bale price and
// currency keep the record's own defaults, and the expected figures below (100 kg, 820, Bright
// Copper Wire, 1050, KES) rest on those, so changing a default breaks these tests.
ScrapMetalWeighInTicket scrapTicketOf(double contamination = 5)
{
    ScrapMetalWeighInTicket s;
    s.collector_name = QStringLiteral("Juma Collector");
    s.contamination_or_moisture_pct = contamination;
    return s;
}

} // namespace

// Qt Test runs init and cleanup around every test function and every data row, so each row starts
// from a store of its own. That is why the literal number SCR-BUY-0001 can be expected in each row
// of theWeighIn.
class TstScrapMetal : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Dereferences the fixture, so it may be called only between init and cleanup.
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        // A fixed UTC clock keeps the run independent of the day it is run on.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // The rows vary one input at a time around a ticket that is otherwise accepted, so a refusal
    // points to that input. The contamination limit lies above 98.9 and no higher than 99, and 0
    // itself is allowed.
    void validation_data()
    {
        QTest::addColumn<double>("contamination");
        QTest::addColumn<double>("gross");
        QTest::addColumn<double>("rate");
        QTest::addColumn<bool>("taken");
        QTest::newRow("contamination 0") << 0.0 << 100.0 << 820.0 << true;
        QTest::newRow("contamination 98.9") << 98.9 << 100.0 << 820.0 << true;
        QTest::newRow("contamination 99") << 99.0 << 100.0 << 820.0 << false;
        QTest::newRow("contamination -0.1") << -0.1 << 100.0 << 820.0 << false;
        QTest::newRow("gross 0.01") << 5.0 << 0.01 << 820.0 << false;
        QTest::newRow("rate 0.01") << 5.0 << 100.0 << 0.01 << false;
    }
    void validation()
    {
        QFETCH(double, contamination);
        QFETCH(double, gross);
        QFETCH(double, rate);
        QFETCH(bool, taken);
        ScrapMetalWeighInTicket s = scrapTicketOf(contamination);
        s.gross_weight_kg = gross;
        s.buy_rate_per_net_kg = rate;
        QString error;
        QCOMPARE(faceOf<ConstructionVault>(t->whole()).weighAndPayoutScrapCollector("", s, "M-Pesa", nullptr, &error), taken);
        // Checked for both outcomes: an accepted ticket makes exactly one bill and one item, while
        // a refused one must leave neither behind.
        QCOMPARE(billsOf(db()).size(), taken ? 1 : 0);
        QCOMPARE(db().getInventoryItems("t1", false).size(), taken ? 1 : 0);
        // One message serves every refusal, whichever input caused it.
        if (!taken)
            QCOMPARE(error, QStringLiteral("Enter collector name, scrap material, gross weight (kg), valid "
                                           "contamination %, and buy rate/kg."));
    }

    // 100 kg at 5 % and 820: 95 kg net, 77,900 paid from the account of the method written.
    void theWeighIn_data()
    {
        // The method column is what the caller passes and the written column is what the bill must
        // carry. They differ only in the first row, where the bill is expected to say M-Pesa and
        // be paid from 1020.
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("account");
        QTest::newRow("no method") << "" << "M-Pesa" << "1020";
        QTest::newRow("Cash") << "Cash" << "Cash" << "1000";
        QTest::newRow("Bank Transfer") << "Bank Transfer" << "Bank Transfer" << "1010";
    }
    void theWeighIn()
    {
        QFETCH(QString, method);
        QFETCH(QString, written);
        QFETCH(QString, account);
        ScrapMetalWeighInTicket s = scrapTicketOf();
        ExpenseBill bill;
        QVERIFY(faceOf<ConstructionVault>(t->whole()).weighAndPayoutScrapCollector("", s, method, &bill, nullptr));
        // The ticket goes in by reference and comes back with its number, voucher reference and
        // stock item id filled in; the checks below read all three from it.
        QCOMPARE(s.ticket_number, QStringLiteral("SCR-BUY-0001"));
        QCOMPARE(s.expense_voucher_ref, bill.ref_number);
        // Read back from the store instead of trusting the bill handed to the caller; comparing
        // the two reference numbers then ties them to the same voucher.
        const ExpenseBill saved = billsOf(db()).front();
        QCOMPARE(saved.ref_number, bill.ref_number);
        QCOMPARE(saved.record_type, QStringLiteral("expense"));
        QCOMPARE(saved.status, QStringLiteral("paid"));
        QCOMPARE(saved.vendor_name, QStringLiteral("Juma Collector"));
        // Scrap bought into the yard's stock is stock, never a cost until sold.
        QCOMPARE(saved.expense_account_code, QStringLiteral("1200"));
        QCOMPARE(saved.payment_method, written);
        QCOMPARE(saved.paid_from_account_code, account);
        // 5 % of 100 kg is taken off first, and 95 × 820 gives 77,900. Paying on the gross weight
        // would give 82,000.
        QCOMPARE(saved.total_amount, 77900.0);
        QCOMPARE(saved.amount_paid, 77900.0);
        // The exact text pins the precision too: the note writes the net weight with two decimals
        // and the percentage with one, while the event summary below writes the weight with one.
        QCOMPARE(saved.notes, QStringLiteral(
                                  "Scrap Weigh-In Payout SCR-BUY-0001 — Bright Copper Wire (95.00 kg net after 5.0% tare/moisture)"));
        QCOMPARE(summariesOf(db(), "scrap_weighin_paid"),
                 QStringList{"Paid KES 77900.00 on SCR-BUY-0001 (Bright Copper Wire · 95.0 kg net)"});
        // The stock takes in the net 95 kg, not the 100 kg weighed, at the buy rate of 820 and a
        // selling price of 1050. Comparing with an empty QString makes a failing check print the
        // text that itemDiffers returned.
        QCOMPARE(itemDiffers(db(), s.stock_item_id,
                             {"SCRAP-SCR-BUY-0001", "Sorted Bright Copper Wire (SCR-BUY-0001)", "kg", 95, 1050, 820}),
                 QString());
        QCOMPARE(stored(db(), s.stock_item_id).currency, QStringLiteral("KES"));
    }

    // A bale price of 0 prices the item at the rate × 1.25; a "UGX" ticket's bill and item are in
    // "UGX"; a second weigh-in of the same material is an item of its own.
    void itemsOfTheirOwn()
    {
        ScrapMetalWeighInTicket s = scrapTicketOf();
        s.bale_sell_price_per_kg = 0;
        s.currency = QStringLiteral("UGX");
        // Stored before the weigh-in because this ticket is in another currency than the default
        // KES. The assertions below look at currency codes and the unconverted price, not at a
        // converted amount.
        QVERIFY(db().upsertFxRate(FxRate{"UGX", "KES", 0.035, QString()}));
        QVERIFY(faceOf<ConstructionVault>(t->whole()).weighAndPayoutScrapCollector("", s, "M-Pesa", nullptr, nullptr));
        const InventoryItem first = stored(db(), s.stock_item_id);
        // 820 × 1.25 = 1025, in the ticket's own currency.
        QCOMPARE(first.unit_price, 1025.0);
        QCOMPARE(first.currency, QStringLiteral("UGX"));
        // Has to be read before the second weigh-in: after that there are two bills, and front()
        // would depend on their order.
        QCOMPARE(billsOf(db()).front().currency, QStringLiteral("UGX"));
        // Without contamination the net equals the gross, so this item holds 100 kg against the
        // first one's 95. Had the second weigh-in been added to the first item, that one would
        // hold 195.
        ScrapMetalWeighInTicket again = scrapTicketOf(0);
        QVERIFY(faceOf<ConstructionVault>(t->whole()).weighAndPayoutScrapCollector("", again, "M-Pesa", nullptr, nullptr));
        QVERIFY(again.stock_item_id != s.stock_item_id);
        QCOMPARE(stored(db(), again.stock_item_id).sku, QStringLiteral("SCRAP-SCR-BUY-0002"));
        QCOMPARE(stored(db(), again.stock_item_id).stock_qty, 100.0);
        QCOMPARE(stored(db(), s.stock_item_id).stock_qty, 95.0);
    }

    void aFailedItemChangesNothing()
    {
        // The ticket lives outside the lambda, which captures it by reference, so the helper may
        // run the weigh-in more than once on the same record. The literal name is the tenant's
        // ticket list, which must be unchanged after the failure.
        ScrapMetalWeighInTicket s = scrapTicketOf();
        itemFailureChangesNothing(db(), t->dbPath(), "scrap_metal_tickets_t1", [&](QString* error) {
            return faceOf<ConstructionVault>(t->whole()).weighAndPayoutScrapCollector("", s, "M-Pesa", nullptr, error);
        });
    }

    void aFailedBillChangesNothing()
    {
        // Broken only after init has opened the store, so opening succeeds and the bill is the
        // write that fails.
        QVERIFY(breakTable(t->dbPath(), "expenses_bills"));
        ScrapMetalWeighInTicket s = scrapTicketOf();
        ExpenseBill bill;
        QString error;
        QVERIFY(!faceOf<ConstructionVault>(t->whole()).weighAndPayoutScrapCollector("", s, "M-Pesa", &bill, &error));
        QCOMPARE(error, QStringLiteral("Failed to post scrap collector payout voucher."));
        // The caller's bill must stay untouched on failure. Together with the two checks below,
        // this holds whichever of ticket, item and bill is written first.
        QVERIFY(bill.id.isEmpty());
        QVERIFY(faceOf<ConstructionVault>(t->whole()).getScrapMetalWeighInTickets("").empty());
        QVERIFY(db().getInventoryItems("t1", false).isEmpty());
    }
};

// Q_OBJECT stands in a .cpp file here, so the moc output has to be included after the class for
// its meta-object code to be compiled.
ZUVENIKA_TEST_GUILESS_MAIN(TstScrapMetal)
#include "tst_scrapmetal.moc"
