// Medical ward admissions: the interim deposit receipted at admission above 0.01; discharge once on
// the clearance sign-off (refused blank before any stay is looked at), the stay less the deposit
// receipted to the patient, invoiced "unpaid" to the insurer, or covered by the deposit.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/MedicalWardAdmissionStay.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Drives ward stays through the vault's health face: admits, discharges, then reads back the stay,
// the documents and the event summaries. An admission fills in the stay it is given, and the id it
// sets is what the discharge is called with. The calls pass a blank tenant, yet their documents
// are found under "t1", the tenant the store was opened as. Each test row gets its own fixture,
// which is why the first number is WRD-ADM-0001 and front() is the stay just admitted.
class TstWardAdmissions : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    // Hands back the stay as the admission filled it in, or a default one if it was refused.
    // QVERIFY cannot stand here, since on failure it returns without a value, so a refusal shows
    // only in the calling test.
    MedicalWardAdmissionStay admitted(double deposit = 15000)
    {
        MedicalWardAdmissionStay s;
        s.patient_name = QStringLiteral("Grace Njeri");
        s.interim_deposit_paid = deposit;
        return faceOf<HealthVault>(t->whole()).admitWardPatientWithDeposit("", s, "", nullptr, nullptr)
            ? s
            : MedicalWardAdmissionStay();
    }

private slots:
    void init()
    {
        // Qt Test runs init() before each data row as well as each test, so stays and documents do
        // not carry over between rows.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 8, 11), QTime(7, 45), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    // Ends the old fixture before the next init(); assignment alone would build the new one while
    // the old still existed.
    void cleanup() { t.reset(); }

    // The default stay admitted and discharged as the register does, then refused a second time.
    void theWorkedExample()
    {
        MedicalWardAdmissionStay s;
        s.patient_name = QStringLiteral("Grace Njeri");
        FinancialDocument deposit;
        // Passes a blank payment method and keeps the default deposit: the receipt comes back with
        // M-Pesa and 15,000.
        QVERIFY(faceOf<HealthVault>(t->whole()).admitWardPatientWithDeposit("", s, "", &deposit, nullptr));
        QCOMPARE(deposit.status, QStringLiteral("paid"));
        QCOMPARE(deposit.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(deposit.grand_total, 15000.0);
        QCOMPARE(deposit.notes, QStringLiteral("Ward Admission Interim Deposit WRD-ADM-0001 (Surgical Wing · Bed B-04)"));
        QCOMPARE(deposit.line_items[0].name,
                 QStringLiteral("WRD-ADM-0001 — Inpatient Admission Interim Deposit (Surgical Wing · Bed B-04)"));
        QCOMPARE(deposit.line_items[0].unit, QStringLiteral("deposit"));
        QCOMPARE(s.interim_deposit_receipt_doc, deposit.doc_number);
        QCOMPARE(summariesOf(db(), "ward_patient_admitted"),
                 QStringList{"Admitted WRD-ADM-0001 (Grace Njeri · Surgical Wing · Bed B-04)"});
        FinancialDocument balance;
        // The name is padded on purpose: the notes, the stored stay and the event summary below
        // all hold it trimmed.
        QVERIFY(faceOf<HealthVault>(t->whole()).dischargeWardPatientAndClearBill(
            "", s.id, 4, 24000, 8000, " Attending Clinician ", "cash_receipt", "M-Pesa", &balance, nullptr));
        QCOMPARE(balance.doc_type, QStringLiteral("receipt"));
        // 4 days x 6,500 + 24,000 + 8,000 = 58,000 gross, less the 15,000 deposit = 43,000.
        QCOMPARE(balance.grand_total, 43000.0);
        QCOMPARE(balance.notes, QStringLiteral("Ward Discharge Final Clearance WRD-ADM-0001 (Surgical Wing · Bed B-04 · 4d "
                                               "· Cleared by Attending Clinician)"));
        QCOMPARE(balance.line_items[0].name, QStringLiteral("WRD-ADM-0001 — Inpatient Discharge Balance (4 bed-days + "
                                                            "Theatre/Nursing less Deposit)"));
        QCOMPARE(balance.line_items[0].unit, QStringLiteral("stay"));
        const MedicalWardAdmissionStay out = faceOf<HealthVault>(t->whole()).getMedicalWardAdmissions("").front();
        QCOMPARE(out.status, QStringLiteral("discharged_cleared"));
        QCOMPARE(out.discharge_cleared_by, QStringLiteral("Attending Clinician"));
        QCOMPARE(out.discharge_settlement_doc, balance.doc_number);
        QCOMPARE(summariesOf(db(), "ward_patient_discharged"),
                 QStringList{"Discharged WRD-ADM-0001 (Gross 58000 · Net Bal 43000 · By Attending Clinician)"});
        QString error;
        // Signed by a nurse, so that the call gets past the clearance check and is refused for the
        // stay's status.
        QVERIFY(!faceOf<HealthVault>(t->whole()).dischargeWardPatientAndClearBill("", s.id, 4, 0, 0, "Nurse", "cash_receipt",
                                                                            "", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Ward admission WRD-ADM-0001 is already discharged and cleared."));
        // The deposit receipt and the balance receipt; the refused second discharge added none.
        QCOMPARE(db().getDocuments("t1", QString()).size(), 2);
    }

    // Discharge at the default rate of 6,500 a day; a total of 0: no document.
    void discharge_data()
    {
        QTest::addColumn<double>("deposit");
        QTest::addColumn<int>("days");
        QTest::addColumn<double>("fees");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("storedDays");
        // The insurer's mode changes the document's type, not its total: 58,000 - 15,000 = 43,000.
        QTest::newRow("to the insurer") << 15000.0 << 4 << 32000.0 << "insurer_invoice" << "invoice" << 43000.0 << 4;
        // The mode is matched exactly: a leading space here, or capitals in the next row, gives a
        // receipt for the same 43,000.
        QTest::newRow("the insurer's mode with a space")
            << 15000.0 << 4 << 32000.0 << " insurer_invoice" << "receipt" << 43000.0 << 4;
        QTest::newRow("the insurer's mode in capitals")
            << 15000.0 << 4 << 32000.0 << "INSURER_INVOICE" << "receipt" << 43000.0 << 4;
        // 58,000 - 58,000 leaves nothing to bill. An empty type marks a row that expects no
        // document, whatever the mode.
        QTest::newRow("covered by the deposit") << 58000.0 << 4 << 32000.0 << "insurer_invoice" << "" << 0.0 << 4;
        // 100,000 held for a stay of 4 x 6,500 + 32,000 = 58,000: the 42,000 above it paid back.
        QTest::newRow("more than the stay, the rest paid back")
            << 100000.0 << 4 << 32000.0 << "insurer_invoice" << "credit_note" << 42000.0 << 4;
        // Zero days count as one, and the fees of -75 and -25 as 0 each, so the total is 6,500 and
        // not 6,400.
        QTest::newRow("bed-days 0 and negative fees") << 0.0 << 0 << -100.0 << "cash_receipt" << "receipt" << 6500.0 << 1;
        // A deposit below zero is left out of the sum: 58,000, not 58,500.
        QTest::newRow("a negative deposit") << -500.0 << 4 << 32000.0 << "cash_receipt" << "receipt" << 58000.0 << 4;
    }
    void discharge()
    {
        QFETCH(double, deposit);
        QFETCH(int, days);
        QFETCH(double, fees);
        QFETCH(QString, mode);
        QFETCH(QString, type);
        QFETCH(double, total);
        QFETCH(int, storedDays);
        const MedicalWardAdmissionStay s = admitted(deposit);
        // Counted before the discharge, so this is the deposit receipt alone.
        QCOMPARE(db().getDocuments("t1", QString()).size(), deposit > 0.01 ? 1 : 0);
        FinancialDocument doc;
        // Splits the fees unevenly, 32,000 into 24,000 and 8,000, so that the two stored fees
        // would show up if swapped.
        QVERIFY(faceOf<HealthVault>(t->whole()).dischargeWardPatientAndClearBill("", s.id, days, fees / 4 * 3, fees / 4,
                                                                           "Ward Nurse", mode, "Cash", &doc, nullptr));
        const MedicalWardAdmissionStay out = faceOf<HealthVault>(t->whole()).getMedicalWardAdmissions("").front();
        QCOMPARE(out.bed_days_stayed, storedDays);
        QCOMPARE(out.theatre_and_consumables_fee, std::max(fees / 4 * 3, 0.0));
        QCOMPARE(out.nursing_and_lab_fee, std::max(fees / 4, 0.0));
        // The deposit is stored as it was given, even the -500 that the bill ignores.
        QCOMPARE(out.interim_deposit_paid, deposit);
        QCOMPARE(out.status, QStringLiteral("discharged_cleared"));
        QCOMPARE(doc.doc_type, type.isEmpty() ? QStringLiteral("invoice") : type); // untouched: the default
        QCOMPARE(doc.id.isEmpty(), type.isEmpty());
        QCOMPARE(doc.grand_total, total);
        // With no document to point to, the stay carries a fixed marker in place of a document
        // number.
        QCOMPARE(out.discharge_settlement_doc, type.isEmpty() ? QStringLiteral("COVERED-BY-DEPOSIT") : doc.doc_number);
        // The insurer's invoice does not take the "Cash" passed in. A row with an empty type
        // matches neither branch, as its document was never filled in.
        if (type == "invoice") {
            QCOMPARE(doc.status, QStringLiteral("unpaid"));
            QCOMPARE(doc.payment_method, QStringLiteral("Insurance / NHIF"));
        } else if (type == "receipt" || type == "credit_note") {
            QCOMPARE(doc.status, QStringLiteral("paid"));
            QCOMPARE(doc.payment_method, QStringLiteral("Cash"));
        }
    }

    void theClearanceComesFirst_data()
    {
        QTest::addColumn<QString>("clearedBy");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("refusal");
        const QString gate = QStringLiteral("Ward Discharge Gate Blocked: Attending clinician / nurse discharge clearance "
                                            "sign-off is required.");
        // Both the sign-off and the id are wrong here, so the message tells which check ran first.
        QTest::newRow("spaces, an unknown id") << "   " << "no-such-stay" << gate;
        // "known" stands for the id of the stay admitted in the test, which does not exist yet
        // when the rows are built.
        QTest::newRow("blank, a known id") << "" << "known" << gate;
        QTest::newRow("signed, an unknown id") << "Ward Nurse" << "no-such-stay" << "Ward admission record not found.";
    }
    void theClearanceComesFirst()
    {
        QFETCH(QString, clearedBy);
        QFETCH(QString, id);
        QFETCH(QString, refusal);
        const MedicalWardAdmissionStay s = admitted();
        QString error;
        QVERIFY(!faceOf<HealthVault>(t->whole()).dischargeWardPatientAndClearBill(
            "", id == "known" ? s.id : id, 4, 24000, 8000, clearedBy, "cash_receipt", "M-Pesa", nullptr, &error));
        QCOMPARE(error, refusal);
        // A refusal must leave the admitted stay as it was and, below, log no discharge.
        QCOMPARE(faceOf<HealthVault>(t->whole()).getMedicalWardAdmissions("").front().status, QStringLiteral("admitted"));
        QCOMPARE(eventsOf(db(), "ward_patient_discharged"), 0);
    }

    void admission_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("deposit");
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("receipts"); // -1: refused
        // The tariff has to be above 0.01; exactly 0.01 is refused, and nothing is stored.
        QTest::newRow("a tariff of 0.01") << 0.01 << 15000.0 << "" << -1;
        // The same limit on the deposit does not refuse the stay: it is admitted without a
        // receipt.
        QTest::newRow("a deposit of 0.01") << 6500.0 << 0.01 << "" << 0;
        QTest::newRow("a negative deposit") << 6500.0 << -500.0 << "" << 0;
        // Unlike an empty method, one made of spaces is not replaced by M-Pesa.
        QTest::newRow("a method of spaces") << 6500.0 << 15000.0 << "  " << 1;
    }
    void admission()
    {
        QFETCH(double, rate);
        QFETCH(double, deposit);
        QFETCH(QString, method);
        QFETCH(int, receipts);
        MedicalWardAdmissionStay s;
        s.patient_name = QStringLiteral("Grace Njeri");
        s.daily_bed_rate = rate, s.interim_deposit_paid = deposit;
        FinancialDocument receipt;
        QString error;
        QCOMPARE(faceOf<HealthVault>(t->whole()).admitWardPatientWithDeposit("", s, method, &receipt, &error), receipts >= 0);
        // One stay if admitted, none if refused.
        QCOMPARE(faceOf<HealthVault>(t->whole()).getMedicalWardAdmissions("").size(), std::size_t(receipts >= 0));
        // The -1 of a refused row is raised to 0 receipts.
        QCOMPARE(db().getDocuments("t1", "receipt").size(), std::max(receipts, 0));
        // One message covers name, label and tariff; in this test the tariff alone is at fault.
        if (receipts < 0)
            QCOMPARE(error, QStringLiteral("Enter patient name, ward/bed label, and daily bed tariff."));
        if (receipts == 1)
            QCOMPARE(receipt.payment_method, method); // passed as given
        if (receipts == 0)
            QCOMPARE(faceOf<HealthVault>(t->whole()).getMedicalWardAdmissions("").front().interim_deposit_paid, deposit);
    }
};

// The class is declared in a .cpp file, so its moc output has to be included below for the
// Q_OBJECT members to be defined.
ZUVENIKA_TEST_GUILESS_MAIN(TstWardAdmissions)
#include "tst_wardadmissions.moc"
