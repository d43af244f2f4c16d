// Studio gear rentals: checked out with a receipt of the booked days (at least one) at the daily
// rate and of the deposit, held for the client; returned once, late days at 125 % of the rate and
// damage set against the deposit, fresh money only for what it does not cover, and the rest of the
// deposit paid back on a credit note.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/StudioGearRentalCheckout.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Drives the rental through the HospitalityVault face of a real store: a kit is checked out, the
// record's id is used to return it, and the receipts, credit notes, stored record and event
// summaries are then compared. Every test gets its own fixture, so numbering starts at
// STU-GER-0001 and document counts start from nothing. The two data-driven tests share the default
// kit of 3 days at 18000 with a deposit of 30000, and a checkout must succeed before a return can
// be tried.
class TstStudioGear : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    // QVERIFY cannot be used in a function that returns a value, so a failed checkout is signalled
    // by handing back a default record. The deposit is paid by M-Pesa here, which is what the
    // credit note check in returns() relies on.
    StudioGearRentalCheckout checkedOut()
    {
        StudioGearRentalCheckout r;
        r.production_client_name = QStringLiteral("Savannah Films");
        return faceOf<HospitalityVault>(t->whole()).checkOutStudioGearKit("", r, "M-Pesa", nullptr, nullptr)
            ? r
            : StudioGearRentalCheckout();
    }

private slots:
    // Qt Test runs this before each test function and each data row, so no row sees the rentals or
    // documents of another.
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 7, 20), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // The default kit out for three days and back two days late, then refused a second return.
    void theWorkedExample()
    {
        StudioGearRentalCheckout r;
        r.production_client_name = QStringLiteral("Savannah Films");
        FinancialDocument receipt;
        // The record is passed by reference and filled in by the call; its receipt number and id
        // are used further down. The payment method is left empty on purpose, to show that M-Pesa
        // is the default.
        QVERIFY(faceOf<HospitalityVault>(t->whole()).checkOutStudioGearKit("", r, "", &receipt, nullptr));
        QCOMPARE(receipt.status, QStringLiteral("paid"));
        QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(receipt.notes, QStringLiteral("Studio Gear Checkout STU-GER-0001 (Cinema camera body + 24-70 zoom lens "
                                               "+ 600 W light · Refundable Deposit Held: KES 30000)"));
        QCOMPARE(receipt.line_items.size(), 2);
        QCOMPARE(receipt.line_items[0].name,
                 QStringLiteral("STU-GER-0001 — Studio Kit Rental (Cinema camera body + 24-70 zoom lens + 600 W light)"));
        QCOMPARE(receipt.line_items[0].unit, QStringLiteral("days"));
        QCOMPARE(receipt.line_items[0].quantity, 3.0);
        QCOMPARE(receipt.line_items[0].unit_price, 18000.0);
        QCOMPARE(receipt.line_items[1].name, QStringLiteral("STU-GER-0001 — Refundable Security Deposit"));
        QCOMPARE(receipt.line_items[1].unit_price, 30000.0);
        // Rental and deposit are taken together: 3 x 18000 + 30000 = 84000.
        QCOMPARE(receipt.grand_total, 84000.0);
        QCOMPARE(r.checkout_receipt_doc, receipt.doc_number);
        QCOMPARE(summariesOf(db(), "studio_gear_checked_out"), QStringList{"Checked out STU-GER-0001 (Savannah Films · 3 days)"});
        FinancialDocument surcharge;
        // Two late days cost 2 x 18000 x 1.25 = 45000, which is more than the deposit, so this
        // return takes money and refunds nothing.
        QVERIFY(faceOf<HospitalityVault>(t->whole()).returnStudioGearAndSettleCharges("", r.id, 2, 0, "Cash", &surcharge,
                                                                                nullptr));
        // 45,000 of late days: the deposit's 30,000 set against it, 15,000 taken in cash.
        QCOMPARE(surcharge.payment_method, QStringLiteral("Cash"));
        QCOMPARE(surcharge.grand_total, 15000.0);
        QCOMPARE(surcharge.notes, QStringLiteral("Studio Gear Late/Damage Deduction STU-GER-0001 (Deposit Refundable: KES 0)"));
        QCOMPARE(surcharge.line_items.size(), 2);
        QCOMPARE(surcharge.line_items[0].name, QStringLiteral("STU-GER-0001 — Late Return (2d) & Damage Deduction"));
        QCOMPARE(surcharge.line_items[0].unit, QStringLiteral("fee"));
        QCOMPARE(surcharge.line_items[0].unit_price, 45000.0);
        QCOMPARE(surcharge.line_items[1].name, "Less Deposit Held " + receipt.doc_number);
        // The product is compared so that the check holds whether the minus sign sits on the
        // quantity or on the unit price.
        QCOMPARE(surcharge.line_items[1].quantity * surcharge.line_items[1].unit_price, -30000.0);
        const StudioGearRentalCheckout back = faceOf<HospitalityVault>(t->whole()).getStudioGearRentals("").front();
        QCOMPARE(back.status, QStringLiteral("returned_settled"));
        QCOMPARE(back.settlement_doc_number, surcharge.doc_number);
        // Extra is the whole charge before the deposit is set off, not the 15000 actually taken.
        QCOMPARE(summariesOf(db(), "studio_gear_returned"), QStringList{"Returned STU-GER-0001 (Extra 45000 · Refund 0)"});
        QString error;
        // A settled rental is refused even with no late days or damage, so its deposit cannot be
        // settled twice.
        QVERIFY(
            !faceOf<HospitalityVault>(t->whole()).returnStudioGearAndSettleCharges("", r.id, 0, 0, "Cash", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Studio rental STU-GER-0001 has already been returned and settled."));
        // The id is matched with its exact case: the upper-cased id finds no rental, rather than
        // reaching the already-settled refusal.
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).returnStudioGearAndSettleCharges("", r.id.toUpper(), 0, 0, "Cash",
                                                                                 nullptr, &error));
        QCOMPARE(error, QStringLiteral("Studio gear rental not found."));
        // One checkout receipt and one surcharge receipt: the refused returns added nothing, and
        // no credit note exists because the deposit was used up.
        QCOMPARE(db().getDocuments("t1", QString()).size(), 2);
    }

    // A return of the default kit (18,000 a day, a deposit of 30,000); an extra of 0: no receipt;
    // the receipt takes what the deposit does not cover, the credit note pays back what is left.
    void returns_data()
    {
        QTest::addColumn<int>("late");
        QTest::addColumn<double>("damage");
        QTest::addColumn<int>("storedLate");
        QTest::addColumn<double>("storedDamage");
        QTest::addColumn<double>("extra");
        // Text rather than a number, because it is matched against the end of the event summary.
        QTest::addColumn<QString>("refund");
        QTest::addColumn<double>("taken");    // the receipt's total: fresh money
        QTest::addColumn<double>("refunded"); // the credit note's; 0: none
        QTest::newRow("a clean return") << 0 << 0.0 << 0 << 0.0 << 0.0 << "30000" << 0.0 << 30000.0;
        // Negative input is stored as zero, so it can neither lower the charge nor raise the
        // refund above the deposit.
        QTest::newRow("negative late days and damage") << -2 << -500.0 << 0 << 0.0 << 0.0 << "30000" << 0.0 << 30000.0;
        // The damage is kept on the record as 0.01 but is too small to charge, so the return
        // settles like a clean one.
        QTest::newRow("a damage of 0.01") << 0 << 0.01 << 0 << 0.01 << 0.0 << "30000" << 0.0 << 30000.0;
        QTest::newRow("two late days") << 2 << 0.0 << 2 << 0.0 << 45000.0 << "0" << 15000.0 << 0.0;
        // The charge is 18000 x 1.25 + 2000 = 24500. The deposit covers it, so a receipt is issued
        // with a total of 0 and 30000 - 24500 = 5500 goes back.
        QTest::newRow("a late day and damage") << 1 << 2000.0 << 1 << 2000.0 << 24500.0 << "5500" << 0.0 << 5500.0;
    }
    void returns()
    {
        QFETCH(int, late);
        QFETCH(double, damage);
        QFETCH(int, storedLate);
        QFETCH(double, storedDamage);
        QFETCH(double, extra);
        QFETCH(QString, refund);
        QFETCH(double, taken);
        QFETCH(double, refunded);
        const StudioGearRentalCheckout r = checkedOut();
        FinancialDocument receipt;
        QVERIFY(faceOf<HospitalityVault>(t->whole()).returnStudioGearAndSettleCharges("", r.id, late, damage, "", &receipt,
                                                                                nullptr));
        const StudioGearRentalCheckout back = faceOf<HospitalityVault>(t->whole()).getStudioGearRentals("").front();
        QCOMPARE(back.late_return_days, storedLate);
        QCOMPARE(back.damage_assessment_deduction, storedDamage);
        // The receipt depends on there being a charge, not on fresh money: a charge fully covered
        // by the deposit still fills it in, while a clean return leaves it untouched.
        QCOMPARE(receipt.id.isEmpty(), extra == 0);
        QCOMPARE(receipt.grand_total, taken);
        // An empty method was passed in, so it becomes M-Pesa when money is taken and Deposit when
        // the deposit pays for everything.
        if (extra > 0)
            QCOMPARE(receipt.payment_method, taken > 0 ? QStringLiteral("M-Pesa") : QStringLiteral("Deposit"));
        // The checkout receipt is always one of these; a charge adds the second.
        QCOMPARE(db().getDocuments("t1", "receipt").size(), extra == 0 ? 1 : 2);
        // Without a charge there is no receipt number to store, so a fixed marker takes its place.
        QCOMPARE(back.settlement_doc_number, extra == 0 ? QStringLiteral("CLEAN-REFUND") : receipt.doc_number);
        const QList<FinancialDocument> notes = db().getDocuments("t1", "credit_note");
        QCOMPARE(notes.size(), refunded > 0 ? 1 : 0);
        // The guard matters because front() must not be called on an empty list.
        if (refunded > 0) {
            QCOMPARE(notes.front().grand_total, refunded);
            QCOMPARE(notes.front().payment_method, QStringLiteral("M-Pesa")); // the way the deposit came in
            QCOMPARE(back.deposit_refund_doc, notes.front().doc_number);
        }
        // Matching from the word Refund to the closing bracket pins the whole amount, so an
        // expected 0 cannot pass on a summary ending in 30000.
        QVERIFY(summariesOf(db(), "studio_gear_returned").front().endsWith("Refund " + refund + ")"));
    }

    // The booked days billed at least one, the record keeping them as given.
    void checkout_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("quantity"); // 0: refused
        QTest::addColumn<int>("readBack");
        QTest::newRow("booked days 0") << 0 << 18000.0 << 1.0 << 1;
        QTest::newRow("booked days 5") << 5 << 18000.0 << 5.0 << 5;
        QTest::newRow("a negative rate") << 3 << -100.0 << 0.0 << 0;
        // The rate is positive, yet a rental worth only 0.01 is refused like a negative one.
        QTest::newRow("one day at 0.01") << 1 << 0.01 << 0.0 << 0;
    }
    void checkout()
    {
        QFETCH(int, days);
        QFETCH(double, rate);
        QFETCH(double, quantity);
        QFETCH(int, readBack);
        StudioGearRentalCheckout r;
        r.production_client_name = QStringLiteral("Savannah Films");
        r.rental_days_booked = days, r.daily_rental_rate = rate;
        FinancialDocument receipt;
        QString error;
        // The expected quantity doubles as the expected outcome: 0 means the checkout must fail.
        QCOMPARE(faceOf<HospitalityVault>(t->whole()).checkOutStudioGearKit("", r, "", &receipt, &error), quantity > 0);
        if (quantity == 0) {
            QCOMPARE(error, QStringLiteral("Enter production client name, serialized gear kit, rental days, and daily rate."));
            // A refusal must leave neither a rental nor a document behind.
            QVERIFY(faceOf<HospitalityVault>(t->whole()).getStudioGearRentals("").empty());
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            return;
        }
        QCOMPARE(receipt.line_items[0].quantity, quantity);
        // Zero booked days give 1 x 18000 + 30000 = 48000, and five give 5 x 18000 + 30000 =
        // 120000.
        QCOMPARE(receipt.grand_total, quantity * rate + 30000); // and the deposit
        QCOMPARE(r.rental_days_booked, days);
        // The caller's record still holds the 0 that was given, while the reader raises it to 1.
        QCOMPARE(faceOf<HospitalityVault>(t->whole()).getStudioGearRentals("").front().rental_days_booked, readBack);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstStudioGear)
#include "tst_studiogear.moc"
