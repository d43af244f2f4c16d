// Equipment rentals: the check-out's refusals, its receipt and stock, the check-in's late days,
// deduction and refunded deposit with its credit note, the balances after both, and that a refused
// or failed step changes nothing.
#include "../StockFamilyChecks.h"
#include "LedgerBalances.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/customers/Customer.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/contracts/EquipmentRentalContract.h"
#include "store/ledger/StatementLine.h"

#include <QJsonObject>
#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Takes equipment hires through check-out and check-in and follows the money, the stock and the
// register at each end. Check-out fills in the contract passed to it and saves a receipt for the
// hire and the deposit; check-in finds the stored contract by its id, works out the deduction and
// returns the rest as a credit note. A hire therefore has to be checked out before it can come
// back. The tests compare documents, account balances, item quantities and audit events, and
// repeat the steps with a broken documents table or an unreadable register.
EquipmentRentalContract hire(const QString& itemId, double qty, double rate, int days, double deposit)
{
    EquipmentRentalContract c;
    c.customer_name = "Baraka Events";
    c.customer_phone = "0722000111";
    c.item_id = itemId;
    c.qty_rented = qty;
    c.daily_rate = rate;
    c.days_booked = days;
    c.security_deposit = deposit;
    return c;
}

} // namespace

class TstRentals : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    // Saves an item named Tent with its own unit, so the tests can tell a unit taken from the item
    // from the fallback pcs. A failed QVERIFY in here leaves this helper and not the calling test,
    // which runs on and is still reported as failed.
    void saveItem(const QString& id, double stock, bool tracked = true)
    {
        InventoryItem item = makeItem("t1", id, "Tent", stock, 9000);
        item.unit = "tent";
        item.track_inventory = tracked;
        QVERIFY(db().upsertInventoryItem(item, false));
    }
    int documents() { return RawSqlite(t->dbPath(), true).scalar("SELECT COUNT(*) FROM documents").toInt(); }
    // Reads through the store and covers tenant t1, which is enough here because each test has its
    // own store.
    QList<FinancialDocument> creditNotes() { return db().getDocuments("t1", "credit_note"); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2025, 6, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void checkoutRefused_data()
    {
        QTest::addColumn<QString>("hirer");
        QTest::addColumn<double>("qty");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("itemId");
        QTest::addColumn<QString>("text");
        const QString entry = "Enter client name, positive rental quantity, and daily hire rate.";
        QTest::newRow("blank hirer") << "   " << 1.0 << 500.0 << "tent" << entry;
        QTest::newRow("quantity 0") << "Baraka" << 0.0 << 500.0 << "tent" << entry;
        QTest::newRow("rate 0") << "Baraka" << 1.0 << 0.0 << "tent" << entry;
        // The test stores a single tent, so a request for 2 is the smallest whole quantity that is
        // too many.
        QTest::newRow("2 of a tracked item holding 1")
            << "Baraka" << 2.0 << 500.0 << "tent" << "Insufficient available stock to hire out requested quantity.";
        // A hire names an item but no variant, so an item whose stock is kept by variant cannot be
        // hired out, even in a quantity that one variant could cover.
        QTest::newRow("an item kept by variant") << "Baraka" << 1.0 << 500.0 << "shirt"
                                                 << "Choose which variant of 'Shirt' to adjust.";
    }
    void checkoutRefused()
    {
        QFETCH(QString, hirer);
        QFETCH(double, qty);
        QFETCH(double, rate);
        QFETCH(QString, itemId);
        // Both items are saved for each row, whichever one the row hires, so the same checks on
        // untouched stock can run every time.
        saveItem("tent", 1);
        QVERIFY(saveVariantItem(db(), "shirt"));
        EquipmentRentalContract c = hire(itemId, qty, rate, 3, 1000);
        c.customer_name = hirer;
        QString error;
        QVERIFY(!db().checkoutEquipmentRental("", c, "Cash", nullptr, &error));
        QTEST(error, "text");
        // The contract must come back as blank as it went in, so the caller can correct the entry
        // and try again with the same object.
        QVERIFY(c.id.isEmpty() && c.rental_number.isEmpty());
        QCOMPARE(stored(db(), "tent").stock_qty, 1.0);
        QCOMPARE(stored(db(), "shirt").variants[0].stock_qty, 4.0);
        // The balance alone would miss a quantity taken out and put back; the count of adjustment
        // events shows that no movement was written at all.
        QCOMPARE(eventsOf(db(), "stock_adjust"), 0);
        QVERIFY(db().getEquipmentRentals("").empty());
        QCOMPARE(documents(), 0);
    }

    // 2 at 500 for 3 days with a deposit of 1,000: one receipt of 4,000, its lines untaxed like its total.
    void checkoutReceipt()
    {
        saveItem("tent", 5);
        EquipmentRentalContract c = hire("tent", 2, 500, 3, 1000);
        FinancialDocument receipt;
        QString error;
        // Created after the item is saved, so that it counts the signals of the check-out alone.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY2(db().checkoutEquipmentRental("", c, "Cash", &receipt, &error), qPrintable(error));
        QCOMPARE(changed.count(), 1); // once, for the stock, the receipt and the register together
        QCOMPARE(c.rental_number, QStringLiteral("RNT-0001"));
        QCOMPARE(c.item_name, QStringLiteral("Tent"));
        QCOMPARE(c.unit, QStringLiteral("tent"));
        // Three days from the fixture's date, 10 June, is the 13th. Lateness at check-in is
        // counted from this date.
        QCOMPARE(c.due_return_date, QStringLiteral("2025-06-13"));
        QCOMPARE(c.status, QStringLiteral("checked_out"));
        QCOMPARE(c.currency, QStringLiteral("KES"));
        QCOMPARE(c.tenant_id, QStringLiteral("t1"));
        QCOMPARE(c.receipt_doc_number, receipt.doc_number);
        // The tents stay the shop's while out on hire: no stock moves; the hire is service
        // revenue and the deposit is held for the hirer.
        QCOMPARE(stored(db(), "tent").stock_qty, 5.0);
        QCOMPARE(eventsOf(db(), "stock_adjust"), 0);
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1000=4000.00 2400=1000.00 4100=3000.00"));

        QCOMPARE(receipt.doc_type, QStringLiteral("receipt"));
        QCOMPARE(receipt.status, QStringLiteral("paid"));
        QCOMPARE(receipt.payment_method, QStringLiteral("Cash"));
        QCOMPARE(receipt.customer_name, QStringLiteral("Baraka Events"));
        QCOMPARE(receipt.customer_phone, QStringLiteral("0722000111"));
        QCOMPARE(receipt.notes, QStringLiteral("Equipment Rental RNT-0001 (Due back 2025-06-13)"));
        QCOMPARE(receipt.grand_total, 4000.0);
        QCOMPARE(receipt.subtotal, 4000.0);
        QCOMPARE(receipt.tax_total, 0.0);
        QCOMPARE(receipt.line_items.size(), 2);
        // The references to the two lines point into receipt, which the second check-out below
        // fills anew, so they must not be used after that.
        const DocumentLineItem& hireLine = receipt.line_items[0];
        QCOMPARE(hireLine.name, QStringLiteral("Tent Hire (3d)"));
        QCOMPARE(hireLine.unit, QStringLiteral("tent"));
        QCOMPARE(hireLine.quantity, 2.0);
        // The unit price covers the whole hire period of one tent: 500 a day for 3 days is 1500,
        // and 2 tents make 3000. With the deposit of 1000 the total is 4000.
        QCOMPARE(hireLine.unit_price, 1500.0);
        QCOMPARE(hireLine.tax_rate, 0.0);
        // The line describes the hire in words and carries no item id, so the receipt does not
        // present the tents as goods sold.
        QVERIFY(hireLine.item_id.isEmpty());
        const DocumentLineItem& deposit = receipt.line_items[1];
        QCOMPARE(deposit.name, QStringLiteral("Refundable Equipment Security Deposit (RNT-0001)"));
        QCOMPARE(deposit.unit, QStringLiteral("dep"));
        QCOMPARE(deposit.quantity, 1.0);
        QCOMPARE(deposit.unit_price, 1000.0);
        QCOMPARE(deposit.tax_rate, 0.0);
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1000=4000.00 2400=1000.00 4100=3000.00"));
        QCOMPARE(db().getEquipmentRentals("").front().receipt_doc_number, receipt.doc_number);

        // No deposit: the hire line alone; 0 days are one, due tomorrow; an empty method is M-Pesa.
        EquipmentRentalContract brief = hire("", 1, 800, 0, 0);
        brief.item_name = "PA System";
        QVERIFY2(db().checkoutEquipmentRental("", brief, "", &receipt, &error), qPrintable(error));
        QCOMPARE(brief.rental_number, QStringLiteral("RNT-0002"));
        // The booked days are corrected in the contract as well, not just in the price: one day at
        // 800 is charged and the contract says 1.
        QCOMPARE(brief.days_booked, 1);
        QCOMPARE(brief.due_return_date, QStringLiteral("2025-06-11"));
        QCOMPARE(brief.unit, QStringLiteral("pcs"));
        QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(receipt.line_items.size(), 1);
        QCOMPARE(receipt.line_items[0].name, QStringLiteral("PA System Hire (1d)"));
        QCOMPARE(receipt.grand_total, 800.0);
    }

    void checkin_data()
    {
        QTest::addColumn<QString>("returnDate");
        QTest::addColumn<double>("damage");
        QTest::addColumn<int>("overdue");
        QTest::addColumn<QString>("returned");
        QTest::addColumn<double>("deduction");
        QTest::addColumn<double>("refund");
        // The fee is per day and per piece: 3 days at 100 for 2 tents is 600, and the damage of 50
        // makes 650. Out of the deposit of 1000, 350 goes back.
        QTest::newRow("3 days late, fee 100 on 2, damage 50")
            << "2025-06-16" << 50.0 << 3 << "2025-06-16" << 650.0 << 350.0;
        QTest::newRow("on the due date") << "2025-06-13" << 50.0 << 0 << "2025-06-13" << 50.0 << 950.0;
        // Coming back on the 10th is three days before the due date. That gives 0 late days and
        // not a negative number, which would otherwise raise the refund.
        QTest::newRow("empty date: today, early") << "" << 0.0 << 0 << "2025-06-10" << 0.0 << 1000.0;
        // Text that is not a date does not fail the return; it is treated like an empty date and
        // today is stored.
        QTest::newRow("no date: today, no late days") << "next week" << 0.0 << 0 << "2025-06-10" << 0.0 << 1000.0;
        // The spaces around the date are trimmed. One late day for 2 tents is 200, and the damage
        // of -80 does not lower it, so 800 is refunded.
        QTest::newRow("a negative damage counts 0") << " 2025-06-14 " << -80.0 << 1 << "2025-06-14" << 200.0 << 800.0;
        // Ten days late comes to 2000, twice the deposit. The full deduction is kept on the
        // contract, but the refund stops at 0.
        QTest::newRow("deduction above the deposit") << "2025-06-23" << 0.0 << 10 << "2025-06-23" << 2000.0 << 0.0;
    }
    void checkin()
    {
        QFETCH(QString, returnDate);
        QFETCH(double, damage);
        // Just the refund is fetched into a variable, because it also decides which checks follow;
        // QTEST reads the other expected values from the row.
        QFETCH(double, refund);
        saveItem("tent", 5);
        EquipmentRentalContract c = hire("tent", 2, 500, 3, 1000);
        // The fee has to be set before the check-out: check-in receives an id and works with the
        // terms stored under it.
        c.late_fee_per_day = 100;
        FinancialDocument receipt;
        QString error;
        QVERIFY2(db().checkoutEquipmentRental("", c, "Cash", &receipt, &error), qPrintable(error));

        EquipmentRentalContract back;
        QVERIFY2(db().checkinEquipmentRental("", c.id, damage, returnDate, &back, &error), qPrintable(error));
        QTEST(back.overdue_days, "overdue");
        QTEST(back.returned_date, "returned");
        QTEST(back.damage_or_late_deduction, "deduction");
        QCOMPARE(back.deposit_refunded, refund);
        QCOMPARE(back.status, QStringLiteral("returned"));
        QCOMPARE(stored(db(), "tent").stock_qty, 5.0);
        // The result is checked twice, in the object handed back and in the register, since either
        // could be right without the other.
        const EquipmentRentalContract kept = db().getEquipmentRentals("").front();
        QCOMPARE(kept.status, QStringLiteral("returned"));
        QCOMPARE(kept.deposit_refunded, refund);

        const QList<FinancialDocument> notes = creditNotes();
        // At half a cent or less there is nothing to pay back, and no credit note may be written.
        // In these rows that is the deduction of 2000.
        if (refund <= 0.005) {
            QVERIFY(notes.isEmpty());
            // The deposit kept against the deduction is earned with the hire.
            QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1000=4000.00 4100=4000.00"));
            return;
        }
        QCOMPARE(notes.size(), 1);
        const FinancialDocument& note = notes[0];
        QCOMPARE(note.status, QStringLiteral("paid"));
        QCOMPARE(note.payment_method, QStringLiteral("Cash"));
        QCOMPARE(note.customer_name, QStringLiteral("Baraka Events"));
        QCOMPARE(note.currency, QStringLiteral("KES"));
        QCOMPARE(note.grand_total, refund);
        QCOMPARE(note.tax_total, 0.0);
        QCOMPARE(note.line_items.size(), 1);
        QCOMPARE(note.line_items[0].name, QStringLiteral("Refundable Equipment Security Deposit Refund (RNT-0001)"));
        QCOMPARE(note.line_items[0].unit, QStringLiteral("dep"));
        QCOMPARE(note.line_items[0].unit_price, refund);
        QCOMPARE(note.line_items[0].tax_rate, 0.0);
        // The credit note points back to the check-out receipt by id and number, and names the
        // method in which the deposit was returned.
        const QJsonObject meta = QJsonDocument::fromJson(note.metadata.toUtf8()).object();
        QCOMPARE(meta.value("original_doc_id").toString(), receipt.id);
        QCOMPARE(meta.value("original_doc_number").toString(), receipt.doc_number);
        QCOMPARE(meta.value("refund_method").toString(), QStringLiteral("Cash"));
    }

    // The refund goes back in the check-out's method, out of that money account and the sale.
    void refundLeavesTheBalances()
    {
        saveItem("tent", 5);
        EquipmentRentalContract c = hire("tent", 2, 500, 3, 1000);
        c.late_fee_per_day = 100;
        QString error;
        QVERIFY2(db().checkoutEquipmentRental("", c, "Cash", nullptr, &error), qPrintable(error));
        QVERIFY2(db().checkinEquipmentRental("", c.id, 50, "2025-06-16", nullptr, &error), qPrintable(error));
        // Cash is 4000 less the 350 refunded. Account 4100 holds the 3000 of hire and the 650 kept
        // from the deposit, which is also 3650. The deposit account 2400 is at zero and so is not
        // listed.
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1000=3650.00 4100=3650.00"));
        // Paid back in money, the refund settled itself: the hirer's account does not show it.
        Customer hirer;
        // The customer is created after the hire and has the same name as the one on the contract;
        // no phone number is given.
        hirer.id = "c1";
        hirer.tenant_id = "t1";
        hirer.name = "Baraka Events";
        QVERIFY(db().upsertCustomer(hirer, false));
        // Starting at -1 makes the later check for 0 mean something: it passes only if the
        // statement has written the value.
        double billed = 0, paid = 0, due = -1;
        for (const StatementLine& line : db().buildCustomerStatement("t1", hirer, &billed, &paid, &due))
            QVERIFY2(!line.reference.startsWith("CRN"), qPrintable(line.reference));
        QCOMPARE(due, 0.0);
        QCOMPARE(db().computeCustomerDebtBalance("t1", hirer), 0.0);
        // The event is looked for by type and full text, because checking in writes the figures
        // into its summary and other events share the log.
        bool audited = false;
        for (const SecurityAuditEvent& e : db().getSecurityAuditLog("t1", 50))
            audited = audited
                || (e.event_type == QLatin1String("equipment_rental_return")
                    && e.summary == QString::fromUtf8("Returned RNT-0001 (Tent · Overdue 3d · Deducted KES 650.00 · "
                                                      "Refunded Deposit KES 350.00)"));
        QVERIFY(audited);

        // A receipt paid by M-Pesa is refunded by M-Pesa.
        EquipmentRentalContract mobile = hire("tent", 1, 500, 1, 300);
        QVERIFY2(db().checkoutEquipmentRental("", mobile, "M-Pesa", nullptr, &error), qPrintable(error));
        QVERIFY2(db().checkinEquipmentRental("", mobile.id, 0, "", nullptr, &error), qPrintable(error));
        // The notes are turned into text and sorted, so the check does not depend on the order in
        // which the store lists them. The first hire refunds 350 in cash and the second its whole
        // deposit of 300.
        QStringList methods;
        for (const FinancialDocument& note : creditNotes())
            methods.append(QStringLiteral("%1 %2").arg(note.payment_method).arg(note.grand_total));
        methods.sort();
        QCOMPARE(methods.join(", "), QStringLiteral("Cash 350, M-Pesa 300"));
    }

    // An untracked item's stock is left as it is at both ends; equipment that is no stock item too.
    void untrackedStockStays()
    {
        // With tracking off, a stock of 0 means nothing: 3 can be hired out where a tracked item
        // would be refused.
        saveItem("tent", 0, false);
        EquipmentRentalContract c = hire("tent", 3, 500, 2, 0);
        QString error;
        QVERIFY2(db().checkoutEquipmentRental("", c, "Cash", nullptr, &error), qPrintable(error));
        QCOMPARE(stored(db(), "tent").stock_qty, 0.0);
        QVERIFY2(db().checkinEquipmentRental("", c.id, 0, "", nullptr, &error), qPrintable(error));
        QCOMPARE(stored(db(), "tent").stock_qty, 0.0);
        QCOMPARE(eventsOf(db(), "stock_adjust"), 0);
        // An item id that matches nothing is no error. The name given on the contract is kept, the
        // unit becomes pcs, and the return works without an item to look up.
        EquipmentRentalContract other = hire("no-such-item", 1, 500, 2, 0);
        other.item_name = "Generator";
        QVERIFY2(db().checkoutEquipmentRental("", other, "Cash", nullptr, &error), qPrintable(error));
        QCOMPARE(other.item_name, QStringLiteral("Generator"));
        QCOMPARE(other.unit, QStringLiteral("pcs"));
        QVERIFY2(db().checkinEquipmentRental("", other.id, 0, "", nullptr, &error), qPrintable(error));
    }

    void checkinRefused()
    {
        saveItem("tent", 5);
        EquipmentRentalContract c = hire("tent", 2, 500, 3, 1000);
        QString error;
        QVERIFY2(db().checkoutEquipmentRental("", c, "Cash", nullptr, &error), qPrintable(error));
        QVERIFY(!db().checkinEquipmentRental("", "no-such-rental", 0, "", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Rental contract not found."));
        // An early return without damage, so the full deposit goes back on one credit note. This
        // is the state a second return must not disturb.
        QVERIFY2(db().checkinEquipmentRental("", c.id, 0, "", nullptr, &error), qPrintable(error));
        EquipmentRentalContract untouched;
        QVERIFY(!db().checkinEquipmentRental("", c.id, 0, "", &untouched, &error));
        QCOMPARE(error, QStringLiteral("Equipment contract is already checked back in."));
        // The output contract is left blank on a refusal, so a caller cannot mistake it for a
        // completed return.
        QVERIFY(untouched.id.isEmpty());
        QCOMPARE(stored(db(), "tent").stock_qty, 5.0);
        // A second note would mean that the deposit had been paid out twice.
        QCOMPARE(creditNotes().size(), 1);
        QCOMPARE(eventsOf(db(), "equipment_rental_return"), 1);
    }

    // A document that cannot be saved leaves stock, contracts and numbers as they were.
    void failedDocumentChangesNothing()
    {
        saveItem("tent", 5);
        // Broken after the item is saved and before the first document is due, so the check-out
        // gets past its own checks and fails at the receipt.
        QVERIFY(breakTable(t->dbPath(), "documents"));
        EquipmentRentalContract c = hire("tent", 2, 500, 3, 1000);
        QString error;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY(!db().checkoutEquipmentRental("", c, "Cash", nullptr, &error));
        // Nothing was changed, so listeners must not be told to reload.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(error, QStringLiteral("Could not save the receipt; nothing was changed."));
        QVERIFY(c.rental_number.isEmpty());
        QCOMPARE(stored(db(), "tent").stock_qty, 5.0);
        QCOMPARE(eventsOf(db(), "stock_adjust"), 0);
        QVERIFY(db().getEquipmentRentals("").empty());

        // These are the two triggers that breakTable left on the table. Dropping them lets the
        // same contract object be tried again.
        QVERIFY(RawSqlite(t->dbPath()).exec("DROP TRIGGER fault_ins; DROP TRIGGER fault_upd;"));
        QVERIFY2(db().checkoutEquipmentRental("", c, "Cash", nullptr, &error), qPrintable(error));
        // The failed attempt used up no number, otherwise this hire would be RNT-0002.
        QCOMPARE(c.rental_number, QStringLiteral("RNT-0001"));
        QVERIFY(breakTable(t->dbPath(), "documents"));
        // The deposit of 1000 is due back in full, so this return needs a credit note. A hire
        // without a deposit would write no document here and would not meet the fault.
        QVERIFY(!db().checkinEquipmentRental("", c.id, 0, "", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Could not save the credit note; nothing was changed."));
        // The contract is still out, so the return can be repeated and the hirer does not lose the
        // refund.
        QCOMPARE(db().getEquipmentRentals("").front().status, QStringLiteral("checked_out"));
        QCOMPARE(stored(db(), "tent").stock_qty, 5.0);
        QCOMPARE(eventsOf(db(), "equipment_rental_return"), 0);
    }

    void unreadableRegisterIsKept()
    {
        saveItem("tent", 5);
        // Valid JSON, but an object where the register is a list. Treating it as an empty list
        // would let the next save overwrite whatever is stored there.
        QVERIFY(db().setSecret("equipment_rentals_t1", R"({"not":"a list"})"));
        EquipmentRentalContract c = hire("tent", 1, 500, 3, 0);
        QString error;
        QVERIFY(!db().checkoutEquipmentRental("", c, "Cash", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Stored records could not be read (equipment_rentals_); nothing was changed."));
        // The id r1 exists nowhere, yet the message is about the register: when it cannot be read,
        // the store must not claim that a contract is missing.
        QVERIFY(!db().checkinEquipmentRental("", "r1", 0, "", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Stored records could not be read (equipment_rentals_); nothing was changed."));
        // The stored text must be the same to the letter, so that the records can still be
        // recovered from it.
        QCOMPARE(db().getSecret("equipment_rentals_t1"), QStringLiteral(R"({"not":"a list"})"));
        QCOMPARE(stored(db(), "tent").stock_qty, 5.0);
        QCOMPARE(documents(), 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstRentals)
#include "tst_rentals.moc"
