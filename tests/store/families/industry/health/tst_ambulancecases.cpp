// Ambulance transfers: the tariff's four parts as lines (each only when it charges), billed to the
// patient by receipt for the exact settlement word and to the insurer by unpaid invoice otherwise.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/health/AmbulanceDispatchTransferCase.h"
#include "store/families/industry/health/HealthVault.h"

#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Each test fills in a transfer case, bills it through the HealthVault face and checks the
// document, the stored cases or the events that result. Amounts a test leaves alone keep the
// record's defaults, so several expected totals rest on them.
class TstAmbulanceCases : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // The reference is valid between init and cleanup only, because the fixture behind it is
    // destroyed after each run.
    VaultCore& db() { return t->store(); }

private slots:
    // Qt Test runs this before every data row, not just once per function. Each row therefore
    // starts on a new store, which is why every billed row can expect number 0001.
    void init()
    {
        // A fixed moment is passed in place of the current time, so the result does not hang on
        // the day the test runs.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 7, 1), QTime(22, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // The last two rows differ from the patient's word by one space or by capitals. Both must fall
    // back to the invoice, which shows that the word is neither trimmed nor folded before it is
    // compared.
    void aTransferIsBilledByItsSettlement_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("receipt");
        QTest::newRow("the defaults bill the insurer") << "insurer_preauth_invoice" << false;
        QTest::newRow("the patient's exact word") << "direct_patient_receipt" << true;
        QTest::newRow("a space before the word") << " direct_patient_receipt" << false;
        QTest::newRow("another letter case") << "Direct_Patient_Receipt" << false;
    }
    void aTransferIsBilledByItsSettlement()
    {
        QFETCH(QString, mode);
        QFETCH(bool, receipt);
        AmbulanceDispatchTransferCase c;
        c.patient_or_insurer_name = QStringLiteral("Patient A");
        c.settlement_mode = mode;
        FinancialDocument doc;
        QString error;
        // The spy has to exist before the call, as it counts only later signals. Storing the case
        // and its document must announce one change together, not one each.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY2(faceOf<HealthVault>(t->whole()).dispatchAndBillAmbulanceTransfer("", c, "", &doc, &error),
                 qPrintable(error));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(c.dispatch_number, QStringLiteral("AMB-DSP-0001"));
        QCOMPARE(c.doc_number, doc.doc_number);
        QCOMPARE(doc.doc_type, receipt ? QStringLiteral("receipt") : QStringLiteral("invoice"));
        QCOMPARE(doc.status, receipt ? QStringLiteral("paid") : QStringLiteral("unpaid"));
        // The payment argument was empty, so a receipt falls back to M-Pesa, while an invoice
        // keeps the value of an untouched document.
        QCOMPARE(doc.payment_method, receipt ? QStringLiteral("M-Pesa") : FinancialDocument().payment_method);
        // The record's defaults give 8500 + 42 x 250 + 120 x 15 + 4500 = 25300, whichever way the
        // case is settled.
        QCOMPARE(doc.grand_total, 25300.0);
        QCOMPARE(doc.notes, QStringLiteral("Emergency Ambulance / ICU Transfer AMB-DSP-0001 (ICU-AMB-04 · KDJ 910A · "
                                           "42.0 km · 120L O2)"));
        QStringList lines;
        for (const DocumentLineItem& l : doc.line_items) {
            // Name and unit are filled in by one arg call, so a percent sign in the name could not
            // be taken for a later place. Numbers print in their short form, 42 and not the 42.0
            // of the notes.
            lines << QStringLiteral("%1|%2|%3|%4").arg(l.name, l.unit).arg(l.quantity).arg(l.unit_price);
            QCOMPARE(l.tax_rate, 0.0);
        }
        // Comparing whole lists also fixes the order of the lines and rules out extra ones.
        QCOMPARE(lines, (QStringList{"AMB-DSP-0001 — Ambulance Base Dispatch (ICU-AMB-04 · KDJ 910A)|call|1|8500",
                                     "AMB-DSP-0001 — Loaded Patient Transfer Distance|km|42|250",
                                     "AMB-DSP-0001 — Medical Oxygen Therapy Consumption|L|120|15",
                                     "AMB-DSP-0001 — ICU Paramedic & Life-Support Standby|case|1|4500"}));
        QCOMPARE(summariesOf(db(), "ambulance_transfer_billed"),
                 QStringList{"Billed AMB-DSP-0001 (Patient A -> " + doc.doc_number + ")"});
    }

    // A part that charges nothing adds no line and nothing to the total.
    void onlyChargedPartsMakeLines_data()
    {
        QTest::addColumn<double>("base");
        QTest::addColumn<double>("km");
        QTest::addColumn<double>("kmRate");
        QTest::addColumn<double>("oxygen");
        QTest::addColumn<double>("standby");
        QTest::addColumn<QStringList>("units");
        QTest::addColumn<double>("total");
        // The columns are base, km, rate per km, oxygen and standby. The price of oxygen has no
        // column and stays at the record's default of 15.
        QTest::newRow("10 km at 300 alone") << 0.0 << 10.0 << 300.0 << 0.0 << 0.0 << QStringList{"km"} << 3000.0;
        QTest::newRow("a distance at a rate of 0") << 8500.0 << 42.0 << 0.0 << 0.0 << 0.0 << QStringList{"call"} << 8500.0;
        // If negatives were added in, the total would be 3000 - 500 - 100 = 2400; the expected
        // 3000 shows that they are left out.
        QTest::newRow("a negative base and standby count as 0")
            << -500.0 << 10.0 << 300.0 << 0.0 << -100.0 << QStringList{"km"} << 3000.0;
        // 120 x 15 + 4500 = 6300. The rate of 250 has no distance to apply to, so no km line
        // appears.
        QTest::newRow("oxygen and standby") << 0.0 << 0.0 << 250.0 << 120.0 << 4500.0 << QStringList{"L", "case"} << 6300.0;
    }
    void onlyChargedPartsMakeLines()
    {
        QFETCH(double, base);
        QFETCH(double, km);
        QFETCH(double, kmRate);
        QFETCH(double, oxygen);
        QFETCH(double, standby);
        QFETCH(QStringList, units);
        QFETCH(double, total);
        AmbulanceDispatchTransferCase c;
        c.patient_or_insurer_name = QStringLiteral("Insurer B");
        c.base_dispatch_fee = base, c.loaded_patient_km = km, c.rate_per_loaded_km = kmRate;
        c.oxygen_liters_consumed = oxygen, c.icu_paramedic_standby_fee = standby;
        FinancialDocument doc;
        QString error;
        QVERIFY2(faceOf<HealthVault>(t->whole()).dispatchAndBillAmbulanceTransfer("", c, "Cash", &doc, &error),
                 qPrintable(error));
        QStringList got;
        // The lines are summed apart from the document's own total, so a charge that reached the
        // total without a line, or the reverse, would be caught.
        double sum = 0;
        for (const DocumentLineItem& l : doc.line_items) {
            got << l.unit;
            sum += l.quantity * l.unit_price;
        }
        QCOMPARE(got, units);
        QCOMPARE(doc.grand_total, total);
        QCOMPARE(sum, total);
    }

    void aTransferWithoutChargesIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("base");
        QTest::addColumn<double>("standby");
        QTest::newRow("every amount 0") << "Patient A" << "ICU-AMB-04" << 0.0 << 0.0;
        // The limit itself is refused, so a tariff has to be above 0.01 to be billed.
        QTest::newRow("a tariff of exactly 0.01") << "Patient A" << "ICU-AMB-04" << 0.01 << 0.0;
        // The two blank rows carry a good fee of 8500, which leaves the blank text as the sole
        // cause of refusal.
        QTest::newRow("a blank name") << " " << "ICU-AMB-04" << 8500.0 << 0.0;
        QTest::newRow("a blank unit") << "Patient A" << "  " << 8500.0 << 0.0;
    }
    void aTransferWithoutChargesIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, unit);
        QFETCH(double, base);
        QFETCH(double, standby);
        AmbulanceDispatchTransferCase c;
        c.patient_or_insurer_name = name;
        c.ambulance_reg_and_crew = unit;
        c.base_dispatch_fee = base, c.icu_paramedic_standby_fee = standby;
        // Left at their defaults, distance and oxygen would add 10500 + 1800 = 12300 and the zero
        // rows would be billed after all.
        c.loaded_patient_km = 0, c.oxygen_liters_consumed = 0;
        QString error;
        QVERIFY(!faceOf<HealthVault>(t->whole()).dispatchAndBillAmbulanceTransfer("", c, "", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Enter patient/insurer name, ambulance unit, and positive transfer charges."));
        // A refusal must leave neither a case nor a document behind, so both are looked up.
        QVERIFY(faceOf<HealthVault>(t->whole()).getAmbulanceDispatchCases("").empty());
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
    }

    void aFailedDocumentStoresNothing()
    {
        // The case below is valid and has charges, so it passes the input checks and fails at the
        // document. The table must be broken before the call for that.
        QVERIFY(breakTable(t->dbPath(), "documents"));
        AmbulanceDispatchTransferCase c;
        c.patient_or_insurer_name = QStringLiteral("Patient A");
        QString error;
        QVERIFY(!faceOf<HealthVault>(t->whole()).dispatchAndBillAmbulanceTransfer("", c, "", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Failed to issue ambulance dispatch billing document."));
        // No case may remain without its bill, and no event may report a billing that did not
        // happen.
        QVERIFY(faceOf<HealthVault>(t->whole()).getAmbulanceDispatchCases("").empty());
        QCOMPARE(eventsOf(db(), "ambulance_transfer_billed"), 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstAmbulanceCases)
#include "tst_ambulancecases.moc"
