// Dental tooth chart procedures: the fee split between the patient's co-pay receipt and the
// insurer's "unpaid" claim invoice, each only above a cent and together holding the gross fee once;
// a cover outside 0 to the gross refused; the insurer and the method as given or by default; and a
// claim that fails taking the receipt and the procedure back with it, so a retry receipts once.
#include "../../StockFamilyChecks.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/health/DentalToothChartProcedure.h"
#include "store/families/industry/health/HealthVault.h"

#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

DentalToothChartProcedure patient(double gross, double cover)
{
    DentalToothChartProcedure d;
    d.patient_name = QStringLiteral("Achieng Otieno");
    d.gross_treatment_fee = gross;
    d.insurer_approved_cover = cover;
    return d;
}

} // namespace

class TstDentalProcedures : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // 0 for a document that is not issued.
    void theFeeIsSplitOnce_data()
    {
        QTest::addColumn<double>("gross");
        QTest::addColumn<double>("cover");
        QTest::addColumn<double>("copay");
        QTest::addColumn<double>("claim");
        QTest::newRow("the defaults") << 28000.0 << 18000.0 << 10000.0 << 18000.0;
        QTest::newRow("no cover") << 28000.0 << 0.0 << 28000.0 << 0.0;
        QTest::newRow("cover of the whole fee") << 28000.0 << 28000.0 << 0.0 << 28000.0;
        QTest::newRow("cover a hair above the fee") << 28000.0 << 28000.00005 << 0.0 << 28000.00005;
        QTest::newRow("a cent each way") << 0.015 << 0.01 << 0.0 << 0.0;
    }
    void theFeeIsSplitOnce()
    {
        QFETCH(double, gross);
        QFETCH(double, cover);
        QFETCH(double, copay);
        QFETCH(double, claim);
        DentalToothChartProcedure d = patient(gross, cover);
        FinancialDocument receipt, invoice;
        QString error;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY2(
            faceOf<HealthVault>(t->whole()).recordDentalProcedureWithSplitCover("", d, "", "", &receipt, &invoice, &error),
            qPrintable(error));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(d.procedure_number, QStringLiteral("DNT-CHR-0001"));
        QCOMPARE(d.status, QStringLiteral("completed_split_billed"));
        QCOMPARE(receipt.id.isEmpty(), copay == 0);
        QCOMPARE(invoice.id.isEmpty(), claim == 0);
        QCOMPARE(d.patient_copay_receipt_doc, receipt.doc_number);
        QCOMPARE(d.insurer_claim_invoice_doc, invoice.doc_number);
        QCOMPARE(db().getDocuments("t1", QString()).size(), int(copay > 0) + int(claim > 0));
        double held = 0;
        for (const FinancialDocument& doc : db().getDocuments("t1", QString())) {
            QCOMPARE(doc.line_items.size(), 1);
            QCOMPARE(doc.line_items.front().tax_rate, 0.0);
            held += doc.grand_total;
        }
        if (copay > 0 || claim > 0)
            QVERIFY(std::abs(held - gross) < 0.001);
        if (copay > 0) {
            QCOMPARE(receipt.doc_type, QStringLiteral("receipt"));
            QCOMPARE(receipt.status, QStringLiteral("paid"));
            QCOMPARE(receipt.customer_name, QStringLiteral("Achieng Otieno"));
            QCOMPARE(receipt.grand_total, copay);
            QCOMPARE(receipt.notes, QStringLiteral("Dental Co-Pay DNT-CHR-0001 (FDI #16, #26 · Zirconia Crown + Root Canal)"));
            QCOMPARE(receipt.line_items.front().name,
                     QStringLiteral("DNT-CHR-0001 — Patient Co-Pay (FDI #16, #26 · Zirconia Crown + Root Canal)"));
            QCOMPARE(receipt.line_items.front().unit, QStringLiteral("proc"));
        }
        if (claim > 0) {
            QCOMPARE(invoice.doc_type, QStringLiteral("invoice"));
            QCOMPARE(invoice.status, QStringLiteral("unpaid"));
            QCOMPARE(invoice.grand_total, claim);
            QCOMPARE(invoice.notes, QStringLiteral("Dental Insurer Claim DNT-CHR-0001 (Patient: Achieng Otieno · "
                                                   "FDI #16, #26 · Zirconia Crown + Root Canal)"));
            QCOMPARE(invoice.line_items.front().name,
                     QStringLiteral("DNT-CHR-0001 — Insurer Approved Dental Cover (Achieng Otieno · FDI #16, #26)"));
            QCOMPARE(invoice.line_items.front().unit, QStringLiteral("claim"));
        }
        QCOMPARE(summariesOf(db(), "dental_procedure_billed"),
                 QStringList{"Recorded DNT-CHR-0001 (Achieng Otieno · FDI #16, #26)"});
        QCOMPARE(faceOf<HealthVault>(t->whole()).getDentalToothChartProcedures("").size(), std::size_t(1));
    }

    void aCoverOutsideTheFeeIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("teeth");
        QTest::addColumn<double>("gross");
        QTest::addColumn<double>("cover");
        QTest::newRow("cover 0.001 above the fee") << "Achieng" << "#16" << 28000.0 << 28000.001;
        QTest::newRow("a negative cover") << "Achieng" << "#16" << 28000.0 << -1.0;
        QTest::newRow("a fee of 0.01") << "Achieng" << "#16" << 0.01 << 0.0;
        QTest::newRow("a patient of blanks") << "  " << "#16" << 28000.0 << 0.0;
        QTest::newRow("no teeth charted") << "Achieng" << " " << 28000.0 << 0.0;
    }
    void aCoverOutsideTheFeeIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, teeth);
        QFETCH(double, gross);
        QFETCH(double, cover);
        DentalToothChartProcedure d = patient(gross, cover);
        d.patient_name = name;
        d.fdi_tooth_numbers = teeth;
        QString error;
        QVERIFY(
            !faceOf<HealthVault>(t->whole()).recordDentalProcedureWithSplitCover("", d, "", "", nullptr, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Enter patient name, FDI tooth chart #, gross fee, and valid insurer cover "
                                       "(<= gross fee)."));
        QVERIFY(d.procedure_number.isEmpty());
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
        QVERIFY(faceOf<HealthVault>(t->whole()).getDentalToothChartProcedures("").empty());
    }

    void theInsurerAndTheMethod_data()
    {
        QTest::addColumn<QString>("insurer");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("billed");
        QTest::addColumn<QString>("paidBy");
        QTest::newRow("none given") << "   " << "" << "SHIF / Corporate Dental" << "M-Pesa";
        QTest::newRow("both given") << " AAR Insurance " << " Card" << "AAR Insurance" << " Card";
    }
    void theInsurerAndTheMethod()
    {
        QFETCH(QString, insurer);
        QFETCH(QString, method);
        QFETCH(QString, billed);
        QFETCH(QString, paidBy);
        DentalToothChartProcedure d = patient(28000, 18000);
        FinancialDocument receipt, invoice;
        QVERIFY(faceOf<HealthVault>(t->whole()).recordDentalProcedureWithSplitCover("", d, insurer, method, &receipt,
                                                                              &invoice, nullptr));
        QCOMPARE(invoice.customer_name, billed);
        QCOMPARE(receipt.payment_method, paidBy);
    }

    // The claim fails after the co-pay was receipted: the receipt goes with it, nothing is kept, and
    // the retry receipts the patient once.
    void aFailedClaimLeavesNoReceipt()
    {
        QVERIFY(RawSqlite(t->dbPath()).exec("CREATE TRIGGER fault_claim BEFORE INSERT ON documents WHEN "
                                            "NEW.doc_type = 'invoice' BEGIN SELECT RAISE(ABORT, 'fault'); END;"));
        DentalToothChartProcedure d = patient(28000, 18000);
        FinancialDocument receipt, invoice;
        QString error;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY(
            !faceOf<HealthVault>(t->whole()).recordDentalProcedureWithSplitCover("", d, "", "", &receipt, &invoice, &error));
        QCOMPARE(error, QStringLiteral("Failed to generate dental insurer claim invoice."));
        QVERIFY(receipt.id.isEmpty() && invoice.id.isEmpty());
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
        QVERIFY(faceOf<HealthVault>(t->whole()).getDentalToothChartProcedures("").empty());
        QCOMPARE(eventsOf(db(), "dental_procedure_billed"), 0);
        QCOMPARE(changed.count(), 0);
        QVERIFY(RawSqlite(t->dbPath()).exec("DROP TRIGGER fault_claim"));
        DentalToothChartProcedure retry = patient(28000, 18000);
        QVERIFY(faceOf<HealthVault>(t->whole()).recordDentalProcedureWithSplitCover("", retry, "", "", &receipt, &invoice,
                                                                              nullptr));
        QCOMPARE(db().getDocuments("t1", QString()).size(), 2);
        QCOMPARE(retry.procedure_number, QStringLiteral("DNT-CHR-0001"));
    }

    void aFailedReceiptKeepsNothing()
    {
        QVERIFY(breakTable(t->dbPath(), "documents"));
        DentalToothChartProcedure d = patient(28000, 18000);
        QString error;
        QVERIFY(
            !faceOf<HealthVault>(t->whole()).recordDentalProcedureWithSplitCover("", d, "", "", nullptr, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Failed to issue dental patient co-pay receipt."));
        QVERIFY(faceOf<HealthVault>(t->whole()).getDentalToothChartProcedures("").empty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstDentalProcedures)
#include "tst_dentalprocedures.moc"
