// Tender bonds: registration with its dates and the issuer's commission as a paid bank bill on the
// issue date, and the release that logs the collateral freed.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/TenderBondGuaranteeRecord.h"
#include "store/ledger/ExpenseBill.h"

#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Face value and margin differ by a factor of ten by default, so a text that used the wrong one of
// the two would show it. Status and issue date are left for registration or for the test to set.
TenderBondGuaranteeRecord bondOf(double face = 500000, double margin = 50000)
{
    TenderBondGuaranteeRecord b;
    b.procuring_entity_name = QStringLiteral("Kenya Rural Roads Authority");
    b.tender_ref_number = QStringLiteral("KeRRA/008/2024");
    b.issuing_bank_or_insurer = QStringLiteral("Equity Bank");
    b.guarantee_amount = face;
    b.cash_margin_held = margin;
    return b;
}

} // namespace

// The rows expect TND-BND-0001 and dates in early 2024, which works because init builds a new
// store with the same fixed clock before each row.
class TstTenderBonds : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        // The day matters: 2024 is a leap year, and 120 days from 10 January end on 9 May, the
        // expiry the tests expect. In a common year the same count would end on 10 May.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2024, 1, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // The two faces sit just on either side of the limit: exactly 0.005 is refused and 0.0051
    // passes, so the amount has to be above 0.005. The entity of spaces shows that blank text
    // counts as missing.
    void registrationRefusesAndFills_data()
    {
        QTest::addColumn<QString>("entity");
        QTest::addColumn<double>("face");
        QTest::addColumn<bool>("registered");
        QTest::newRow("a face of 0.005") << "KeRRA" << 0.005 << false;
        QTest::newRow("a face of 0.0051") << "KeRRA" << 0.0051 << true;
        QTest::newRow("a blank entity") << "  " << 500000.0 << false;
    }
    void registrationRefusesAndFills()
    {
        QFETCH(QString, entity);
        QFETCH(double, face);
        QFETCH(bool, registered);
        TenderBondGuaranteeRecord b = bondOf(face);
        b.procuring_entity_name = entity;
        // Set to a wrong value on purpose, to show that registration overwrites the caller's
        // status with active instead of keeping it.
        b.status = QStringLiteral("released");
        QString error;
        QCOMPARE(faceOf<ConstructionVault>(t->whole()).registerTenderBondGuarantee("", b, 0, nullptr, &error), registered);
        // A refused bond ends the test here, because the checks below read fields that only a
        // successful registration fills in.
        if (!registered) {
            QCOMPARE(error, QStringLiteral("Enter procuring entity name and bond/guarantee face value."));
            QVERIFY(faceOf<ConstructionVault>(t->whole()).getTenderBondGuarantees("").empty());
            return;
        }
        QCOMPARE(b.bond_number, QStringLiteral("TND-BND-0001"));
        QCOMPARE(b.status, QStringLiteral("active"));
        // The bond had no issue date, so it takes the day of the fixture's clock.
        QCOMPARE(b.issue_date, QStringLiteral("2024-01-10"));
        QCOMPARE(b.expiry_date, QStringLiteral("2024-05-09"));
        // The commission passed was 0, so there is neither a voucher reference on the bond nor a
        // bill in the store.
        QVERIFY(b.bank_fee_expense_ref.isEmpty());
        QVERIFY(db().getExpensesAndBills("t1", QString()).isEmpty());
        // The literal fits the only accepted row: its face of 0.0051 is written with two decimals
        // and becomes 0.01.
        QCOMPARE(summariesOf(db(), "tender_bond_registered"),
                 QStringList{"Registered Bond TND-BND-0001 (KeRRA · KES 0.01 · Expires 2024-05-09)"});
    }

    // The commission is a paid bank bill above 0.005 only, dated the bond's own issue date; the
    // expiry still counts from today.
    void theCommissionIsABankBill_data()
    {
        QTest::addColumn<double>("commission");
        QTest::addColumn<QString>("issuer");
        QTest::addColumn<QString>("issued");
        QTest::addColumn<bool>("billed");
        QTest::addColumn<QString>("vendor");
        QTest::newRow("0.005 bills nothing") << 0.005 << "Equity Bank" << "" << false << "";
        QTest::newRow("0.01 from the bank") << 0.01 << "Equity Bank" << "" << true << "Equity Bank";
        QTest::newRow("a blank issuer") << 2500.0 << " " << "" << true << "Issuing Bank / Insurer";
        QTest::newRow("an issue date a year back") << 2500.0 << "Equity Bank" << "2023-01-10" << true
                                                   << "Equity Bank";
    }
    void theCommissionIsABankBill()
    {
        QFETCH(double, commission);
        QFETCH(QString, issuer);
        QFETCH(QString, issued);
        QFETCH(bool, billed);
        QFETCH(QString, vendor);
        TenderBondGuaranteeRecord b = bondOf();
        b.issuing_bank_or_insurer = issuer;
        b.issue_date = issued;
        ExpenseBill bill;
        QVERIFY(faceOf<ConstructionVault>(t->whole()).registerTenderBondGuarantee("", b, commission, &bill, nullptr));
        // Also holds in the row issued on 2023-01-10; 120 days counted from that date would give
        // 2023-05-10 instead.
        QCOMPARE(b.expiry_date, QStringLiteral("2024-05-09"));
        const QList<ExpenseBill> bills = db().getExpensesAndBills("t1", QString());
        QCOMPARE(bills.size(), billed ? 1 : 0);
        // Below the limit the registration still succeeds, but the caller's bill stays empty and
        // the bond refers to no voucher.
        if (!billed) {
            QVERIFY(bill.id.isEmpty());
            QVERIFY(b.bank_fee_expense_ref.isEmpty());
            return;
        }
        // A reference into the list, so bills has to outlive it; being const, the list hands out
        // its first element without detaching.
        const ExpenseBill& saved = bills.front();
        QCOMPARE(saved.total_amount, commission);
        QCOMPARE(saved.status, QStringLiteral("paid"));
        // The commission is booked to 6500 and taken from 1010, with Bank Transfer as the method.
        // The caller has no say in this, since registration takes no method argument.
        QCOMPARE(saved.expense_account_code, QStringLiteral("6500"));
        QCOMPARE(saved.paid_from_account_code, QStringLiteral("1010"));
        QCOMPARE(saved.payment_method, QStringLiteral("Bank Transfer"));
        QCOMPARE(saved.vendor_name, vendor);
        // With no date on the bond, the bill takes the clock's day, the same one registration
        // writes into the bond.
        QCOMPARE(saved.expense_date, issued.isEmpty() ? QStringLiteral("2024-01-10") : issued);
        // The note quotes the face value of the bond, 500,000, and the procuring entity, while the
        // bill's amount and vendor are the commission and the issuer.
        QCOMPARE(saved.notes, QStringLiteral("BG / Tender Bond Issuance Commission — TND-BND-0001 (Kenya Rural Roads "
                                             "Authority · Face KES 500000.00)"));
        // The bond, the caller's copy and the stored bill must agree on one reference, or the bond
        // would point to a voucher that cannot be found.
        QCOMPARE(b.bank_fee_expense_ref, saved.ref_number);
        QCOMPARE(bill.ref_number, saved.ref_number);
    }

    // A release frees the margin, not the face value, and may be repeated.
    void releaseLogsTheMarginFreed()
    {
        TenderBondGuaranteeRecord b = bondOf();
        QVERIFY(faceOf<ConstructionVault>(t->whole()).registerTenderBondGuarantee("", b, 0, nullptr, nullptr));
        QVERIFY(faceOf<ConstructionVault>(t->whole()).releaseTenderBondGuarantee("", b.id, nullptr));
        // The second release succeeds as well and logs its own event, so the count below is two
        // while the status stays released.
        QVERIFY(faceOf<ConstructionVault>(t->whole()).releaseTenderBondGuarantee("", b.id, nullptr));
        QCOMPARE(faceOf<ConstructionVault>(t->whole()).getTenderBondGuarantees("").front().status,
                 QStringLiteral("released"));
        const QStringList released = summariesOf(db(), "tender_bond_released");
        QCOMPARE(released.size(), 2);
        // 50,000 is the margin; the face value would read 500000.00.
        QVERIFY(released.front().endsWith(QStringLiteral("Collateral freed: KES 50000.00)")));
        QString error;
        // Ids are matched case-sensitively. The check works only while the id contains a
        // lower-case letter; otherwise toUpper would return the same id and the release would
        // succeed again.
        QVERIFY(!faceOf<ConstructionVault>(t->whole()).releaseTenderBondGuarantee("", b.id.toUpper(), &error));
        QCOMPARE(error, QStringLiteral("Tender bond guarantee not found."));
    }

    // A commission bill that cannot be saved registers nothing.
    void aFailedBillChangesNothing()
    {
        QVERIFY(breakTable(t->dbPath(), "expenses_bills"));
        TenderBondGuaranteeRecord b = bondOf();
        ExpenseBill bill;
        QString error;
        // Created after the setup, so it counts only the signals sent by the registration under
        // test.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        // The commission must be above 0.005 here. With 0 no bill would be written, the broken
        // table would not be touched and the bond would be registered.
        QVERIFY(!faceOf<ConstructionVault>(t->whole()).registerTenderBondGuarantee("", b, 2500, &bill, &error));
        QCOMPARE(error, QStringLiteral("Could not save the bill; nothing was changed."));
        // Looks at the raw stored list by its key, so even an empty list written by the failed
        // call would be noticed if its text is not empty.
        QVERIFY(db().getSecret("tender_bond_guarantees_t1").isEmpty());
        QVERIFY(bill.id.isEmpty());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(eventsOf(db(), "tender_bond_registered"), 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstTenderBonds)
#include "tst_tenderbonds.moc"
