// Water kiosk and bowser shifts: the expected takings from the meter and the bulk sales, what was
// handed in receipted and the audit event warning of a short shift, a meter that did not move
// refused, a cent handed in kept without a receipt, and a receipt that fails keeping nothing.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/WaterKioskAndBowserShiftLog.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Gives the severity of the first matching event in the order the log returns them. Its callers
// reconcile a single shift first, so there is one candidate. An empty result matches neither
// "info" nor "warning" and fails the comparison.
QString lastSeverity(const VaultDatabase& db)
{
    for (const SecurityAuditEvent& e : db.getSecurityAuditLog("t1", 1000))
        if (e.event_type == QLatin1String("water_kiosk_shift_reconciled"))
            return e.severity;
    return {};
}

} // namespace

// Reconciles kiosk shifts on a real store and compares the shift passed in, the receipt, the audit
// event and the stored log. The metered water less the bowser's bulk is priced per 20 litres, the
// bulk per cubic metre, and their sum is what should have been handed in. That sum also stands in
// when no amount is given. The change signal is counted too: one for a shift that is kept, none
// for a receipt that fails. Each test and data row gets a fresh store, so numbering starts at
// WTR-KSK-0001.
class TstWaterKioskShifts : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultDatabase& db() { return t->whole(); }

private slots:
    // Qt Test repeats this for each data row, which the rows rely on: their texts all name the
    // first shift number.
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(18, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    // Runs even after a failed check, so a broken row does not hand its open store to the next
    // one.
    void cleanup() { t.reset(); }

    void theShiftReceiptsWhatWasHandedIn_data()
    {
        QTest::addColumn<double>("closing");
        QTest::addColumn<double>("bowser");
        QTest::addColumn<double>("given");
        QTest::addColumn<double>("remitted");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("severity");
        // The meter moves from 1,200 to 1,230, so 30 m³; less 10 for the bowser, the kiosk sold
        // 20. A cubic metre is 50 fills of 20 litres at 5, or 250, and the bulk costs 180: 20 ×
        // 250 + 10 × 180 = 6,800. With 0 given, the expected sum is taken as handed in.
        QTest::newRow("the worked example") << 1230.0 << 10.0 << 0.0 << 6800.0
                                            << "Water Kiosk & Bowser Shift WTR-KSK-0001 (30.0 m³ total)"
                                            << "Reconciled WTR-KSK-0001 (30.0 m³ · Expected KES 6800.00 · Remitted KES 6800.00)"
                                            << "info";
        // 6,800 - 6,750 = 50, which is still allowed. The next row is short by 50.01 and warns, so
        // the limit itself is not a warning.
        QTest::newRow("50 short") << 1230.0 << 10.0 << 6750.0 << 6750.0
                                  << "Water Kiosk & Bowser Shift WTR-KSK-0001 (30.0 m³ total)"
                                  << "Reconciled WTR-KSK-0001 (30.0 m³ · Expected KES 6800.00 · Remitted KES 6750.00)"
                                  << "info";
        QTest::newRow("a cent more short") << 1230.0 << 10.0 << 6749.99 << 6749.99
                                           << "Water Kiosk & Bowser Shift WTR-KSK-0001 (30.0 m³ total)"
                                           << "Reconciled WTR-KSK-0001 (30.0 m³ · Expected KES 6800.00 · Remitted KES 6749.99)"
                                           << "warning";
        // A surplus of 2,200 stays info, and the receipt is for the 9,000 handed in rather than
        // the 6,800 expected.
        QTest::newRow("more handed in than expected") << 1230.0 << 10.0 << 9000.0 << 9000.0
                                                      << "Water Kiosk & Bowser Shift WTR-KSK-0001 (30.0 m³ total)"
                                                      << "Reconciled WTR-KSK-0001 (30.0 m³ · Expected KES 6800.00 · Remitted KES 9000.00)"
                                                      << "info";
        // The bowser's bulk is not capped by the meter: the kiosk sold nothing.
        QTest::newRow("a bowser beyond the meter") << 1205.0 << 10.0 << 0.0 << 1800.0
                                                   << "Water Kiosk & Bowser Shift WTR-KSK-0001 (5.0 m³ total)"
                                                   << "Reconciled WTR-KSK-0001 (5.0 m³ · Expected KES 1800.00 · Remitted KES 1800.00)"
                                                   << "info";
        // A bulk of -4 is read as 0, leaving all 30 m³ to the kiosk: 30 × 250 = 7,500. Subtracting
        // it as it stands would price 34 m³.
        QTest::newRow("a negative bowser counts as none") << 1230.0 << -4.0 << 0.0 << 7500.0
                                                          << "Water Kiosk & Bowser Shift WTR-KSK-0001 (30.0 m³ total)"
                                                          << "Reconciled WTR-KSK-0001 (30.0 m³ · Expected KES 7500.00 · Remitted KES 7500.00)"
                                                          << "info";
    }
    void theShiftReceiptsWhatWasHandedIn()
    {
        QFETCH(double, closing);
        QFETCH(double, bowser);
        QFETCH(double, given);
        QFETCH(double, remitted);
        QFETCH(QString, notes);
        QFETCH(QString, summary);
        QFETCH(QString, severity);
        WaterKioskAndBowserShiftLog shift;
        shift.closing_meter_cubic_m = closing;
        shift.bowser_bulk_cubic_m = bowser;
        shift.cash_and_mpesa_remitted = given;
        FinancialDocument receipt;
        QString error;
        // The spy is set up just before the call so that signals from opening the store are not
        // counted.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY2(faceOf<EnergyVault>(db()).reconcileWaterKioskAndBowserShift("", shift, "", &receipt, &error),
                 qPrintable(error));
        QCOMPARE(changed.count(), 1);
        // The call writes the amount and the receipt number back into the shift, so the caller's
        // copy agrees with what was stored.
        QCOMPARE(shift.cash_and_mpesa_remitted, remitted);
        QCOMPARE(shift.receipt_doc_number, receipt.doc_number);
        QCOMPARE(receipt.doc_type, QStringLiteral("receipt"));
        QCOMPARE(receipt.status, QStringLiteral("paid"));
        QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(receipt.customer_name, QStringLiteral("Kiosk #1 Community Tap"));
        QCOMPARE(receipt.grand_total, remitted);
        QCOMPARE(receipt.notes, notes);
        QCOMPARE(receipt.line_items.size(), 1);
        QCOMPARE(receipt.line_items.front().name, QStringLiteral("WTR-KSK-0001 — 20L Kiosk Taps & Bowser Water Shift"));
        QCOMPARE(receipt.line_items.front().unit, QStringLiteral("shift"));
        QCOMPARE(receipt.line_items.front().unit_price, remitted);
        QCOMPARE(receipt.line_items.front().tax_rate, 0.0);
        QCOMPARE(summariesOf(db(), "water_kiosk_shift_reconciled"), QStringList{summary});
        QCOMPARE(lastSeverity(db()), severity);
        // The stored log must hold the amount actually used, including one worked out because none
        // was given.
        QCOMPARE(faceOf<EnergyVault>(db()).getWaterKioskShiftLogs("").front().cash_and_mpesa_remitted, remitted);
    }

    void aMeterThatDidNotMoveIsRefused_data()
    {
        QTest::addColumn<double>("opening");
        QTest::addColumn<double>("closing");
        QTest::addColumn<bool>("kept");
        // The meter has to move by more than 0.005 m³. This row and the next stand on either side
        // of that limit.
        QTest::newRow("0.005 m³ from 0") << 0.0 << 0.005 << false;
        QTest::newRow("0.006 m³ from 0") << 0.0 << 0.006 << true;
        // Near 1,200 a double is too coarse for the difference to be exactly 0.005, so the limit
        // must hold despite a tiny rounding error.
        QTest::newRow("0.005 m³ on a worn meter") << 1200.0 << 1200.005 << false;
        QTest::newRow("a closing reading below the opening") << 1230.0 << 1200.0 << false;
    }
    void aMeterThatDidNotMoveIsRefused()
    {
        QFETCH(double, opening);
        QFETCH(double, closing);
        QFETCH(bool, kept);
        WaterKioskAndBowserShiftLog shift;
        shift.opening_meter_cubic_m = opening;
        shift.closing_meter_cubic_m = closing;
        // With no bulk sale, the meter reading alone decides whether the shift is kept.
        shift.bowser_bulk_cubic_m = 0;
        QString error;
        QCOMPARE(faceOf<EnergyVault>(db()).reconcileWaterKioskAndBowserShift("", shift, "Cash", nullptr, &error), kept);
        // A shift that is kept must leave the error text empty as well as return true.
        QCOMPARE(error, kept ? QString() : QStringLiteral("Closing borehole meter (m³) must exceed opening meter."));
        QCOMPARE(faceOf<EnergyVault>(db()).getWaterKioskShiftLogs("").size(), std::size_t(kept ? 1 : 0));
        QCOMPARE(eventsOf(db(), "water_kiosk_shift_reconciled"), kept ? 1 : 0);
    }

    // Nothing above a cent handed in (given, or nothing expected at rates of 0): the shift is kept
    // without a receipt.
    void aCentHandedInIssuesNoReceipt_data()
    {
        QTest::addColumn<double>("given");
        QTest::addColumn<double>("rate");
        // One cent is given, so the expected sum does not replace it. The shift is then far short
        // and warns, though no receipt is issued.
        QTest::newRow("0.01 handed in") << 0.01 << 5.0;
        QTest::newRow("nothing expected") << 0.0 << 0.0;
    }
    void aCentHandedInIssuesNoReceipt()
    {
        QFETCH(double, given);
        QFETCH(double, rate);
        WaterKioskAndBowserShiftLog shift;
        shift.cash_and_mpesa_remitted = given;
        // Both rates are set together: a rate left on either the taps or the bulk would still give
        // an expected sum, which would then be receipted.
        shift.kiosk_20l_rate = rate;
        shift.bowser_bulk_rate_per_cubic_m = rate;
        FinancialDocument receipt;
        QVERIFY(faceOf<EnergyVault>(db()).reconcileWaterKioskAndBowserShift("", shift, "Cash", &receipt, nullptr));
        QVERIFY(receipt.id.isEmpty());
        QVERIFY(shift.receipt_doc_number.isEmpty());
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
        QCOMPARE(faceOf<EnergyVault>(db()).getWaterKioskShiftLogs("").size(), std::size_t(1));
        // At rates of 0 nothing was due, so nothing is short and the event stays info; at a rate
        // of 5 the missing takings make it a warning.
        QCOMPARE(lastSeverity(db()), rate > 0 ? QStringLiteral("warning") : QStringLiteral("info"));
    }

    // With seven shifts kept the next is WTR-KSK-0008; a number given is kept, a method given used.
    void theEighthShiftIsNumberedOn()
    {
        // The seven shifts are kept with their default readings, which must therefore pass the
        // meter check on their own.
        for (int i = 0; i < 7; ++i) {
            WaterKioskAndBowserShiftLog shift;
            QVERIFY(faceOf<EnergyVault>(db()).reconcileWaterKioskAndBowserShift("", shift, "", nullptr, nullptr));
        }
        WaterKioskAndBowserShiftLog eighth;
        FinancialDocument receipt;
        QVERIFY(faceOf<EnergyVault>(db()).reconcileWaterKioskAndBowserShift("", eighth, "Cash", &receipt, nullptr));
        QCOMPARE(eighth.shift_log_number, QStringLiteral("WTR-KSK-0008"));
        QCOMPARE(receipt.payment_method, QStringLiteral("Cash"));
        WaterKioskAndBowserShiftLog own;
        own.shift_log_number = QStringLiteral("KIOSK-B-17");
        QVERIFY(faceOf<EnergyVault>(db()).reconcileWaterKioskAndBowserShift("", own, "", nullptr, nullptr));
        // The log lists the newest shift first, so the front is the one saved with its own number.
        QCOMPARE(faceOf<EnergyVault>(db()).getWaterKioskShiftLogs("").front().shift_log_number,
                 QStringLiteral("KIOSK-B-17"));
    }

    // A receipt that cannot be saved keeps no shift, no event and no number for a retry to skip.
    void aFailedReceiptKeepsNothing()
    {
        // The table is broken while the store is open and before the shift is reconciled, so the
        // failure comes at the save of the receipt and not at opening.
        QVERIFY(breakTable(t->dbPath(), "documents"));
        WaterKioskAndBowserShiftLog shift;
        FinancialDocument receipt;
        QString error;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY(!faceOf<EnergyVault>(db()).reconcileWaterKioskAndBowserShift("", shift, "", &receipt, &error));
        QCOMPARE(error, QStringLiteral("Could not save the receipt; nothing was changed."));
        // The receipt passed in must stay unfilled, or a caller could show or print one that was
        // never stored.
        QVERIFY(receipt.id.isEmpty());
        QVERIFY(faceOf<EnergyVault>(db()).getWaterKioskShiftLogs("").empty());
        QCOMPARE(eventsOf(db(), "water_kiosk_shift_reconciled"), 0);
        // No signal may go out for a call that changed nothing, as listeners would take it for new
        // data.
        QCOMPARE(changed.count(), 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstWaterKioskShifts)
#include "tst_waterkioskshifts.moc"
