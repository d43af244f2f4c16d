// Diagnostic lab specimens: logged with a receipt of the panel fee (the barcode numbered when none
// is given), then released on a trimmed sign-off, the audit event flagging the result.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/health/DiagnosticLabSpecimenOrder.h"
#include "store/families/industry/health/HealthVault.h"

#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Runs lab specimens through the health vault, from registration with a paid receipt to a signed
// release, and checks the stored list, the documents and the audit events after each step. The
// tests share one fixture pointer, which init fills and cleanup empties, so they can run in any
// order. The vault calls go through faceOf on the whole store, while documents, secrets and
// signals are read from the core that db() returns. Release tests start from registered(), which
// needs an open store.
class TstLabSpecimens : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

    // Registers a specimen with only the name set, so the order's own defaults must pass the
    // registration check. The call fills s in place, which is how the caller gets its id and
    // barcode. A failure returns a blank order and no message.
    DiagnosticLabSpecimenOrder registered()
    {
        DiagnosticLabSpecimenOrder s;
        s.patient_name = QStringLiteral("Wanjiru Kamau");
        return faceOf<HealthVault>(t->whole()).registerLabSpecimenAndReceipt("", s, "", nullptr, nullptr)
            ? s
            : DiagnosticLabSpecimenOrder();
    }

private slots:
    // QTest runs init before each data row and not just once per function. That gives every row a
    // fresh store, and the expected LAB-SPC-0001 depends on it.
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    // QTest calls this after a row that failed or returned early too, so the fixture does not live
    // on into the next row.
    void cleanup() { t.reset(); }

    void registrationReceiptsThePanel_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("fee");
        QTest::addColumn<QString>("barcode");
        QTest::addColumn<bool>("registers");
        QTest::newRow("3.9 to 6.1") << 3.9 << 6.1 << 1800.0 << QString() << true;
        QTest::newRow("its own barcode") << 3.9 << 6.1 << 1800.0 << "TUBE-77" << true;
        // The upper end must be strictly greater than the lower one, so 5.0 to 5.0 is refused just
        // like a reversed range.
        QTest::newRow("a range of equal ends") << 5.0 << 5.0 << 1800.0 << QString() << false;
        QTest::newRow("a range upside down") << 6.1 << 3.9 << 1800.0 << QString() << false;
        // The fee has to be above 0.01; a cent counts as no fee.
        QTest::newRow("a fee of a cent") << 3.9 << 6.1 << 0.01 << QString() << false;
    }
    void registrationReceiptsThePanel()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, fee);
        QFETCH(QString, barcode);
        QFETCH(bool, registers);
        DiagnosticLabSpecimenOrder s;
        s.patient_name = QStringLiteral("Wanjiru Kamau");
        s.ref_range_min = low, s.ref_range_max = high, s.panel_fee = fee;
        s.specimen_barcode = barcode;
        FinancialDocument receipt;
        QString error;
        QCOMPARE(faceOf<HealthVault>(t->whole()).registerLabSpecimenAndReceipt("", s, "", &receipt, &error), registers);
        // A refusal must leave neither a specimen nor a receipt behind. The return matters, as the
        // checks below hold only for a registered specimen.
        if (!registers) {
            QCOMPARE(
                error,
                QStringLiteral("Enter patient name, test panel, valid reference range (max > min), and panel fee."));
            QVERIFY(faceOf<HealthVault>(t->whole()).getDiagnosticLabSpecimens("").empty());
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            return;
        }
        // A barcode given by the caller is kept; the counter supplies one only when the field is
        // empty.
        const QString code = barcode.isEmpty() ? QStringLiteral("LAB-SPC-0001") : barcode;
        QCOMPARE(s.specimen_barcode, code);
        QCOMPARE(s.status, QStringLiteral("collected_paid"));
        QCOMPARE(s.receipt_doc_number, receipt.doc_number);
        QCOMPARE(receipt.status, QStringLiteral("paid"));
        QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
        // The total is a fixed 1800 because both registering rows use that fee. A new passing row
        // with another fee needs this line changed to the fetched value.
        QCOMPARE(receipt.grand_total, 1800.0);
        QCOMPARE(receipt.notes, "Diagnostic Lab Specimen " + code + " — Fasting Blood Glucose (mmol/L)");
        QCOMPARE(receipt.line_items.front().name, code + " — Fasting Blood Glucose (mmol/L)");
        QCOMPARE(receipt.line_items.front().unit, QStringLiteral("panel"));
        // Comparing whole lists also proves that exactly one registration event was written.
        QCOMPARE(summariesOf(db(), "lab_specimen_registered"),
                 QStringList{"Registered " + code + " (Wanjiru Kamau · Fasting Blood Glucose (mmol/L))"});
    }

    void theReleaseFlagsTheResult_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("flag");
        QTest::newRow("3.8") << 3.8 << "LOW (L)";
        // The ends of the reference range count as normal: 3.9 and 6.1 pass, and a tenth beyond
        // either end is flagged. The bounds come from the default order that registered() stores.
        QTest::newRow("3.9") << 3.9 << "NORMAL";
        QTest::newRow("6.1") << 6.1 << "NORMAL";
        QTest::newRow("6.2") << 6.2 << "HIGH / CRITICAL (H)";
    }
    void theReleaseFlagsTheResult()
    {
        QFETCH(double, value);
        QFETCH(QString, flag);
        const DiagnosticLabSpecimenOrder s = registered();
        // The spy is created after registered(), so the count of 1 below covers the release alone.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QString error;
        QVERIFY2(faceOf<HealthVault>(t->whole()).enterLabResultAndReleaseSignedReport("", s.id, value,
                                                                                "  Dr. Lab Pathologist ", &error),
                 qPrintable(error));
        QCOMPARE(changed.count(), 1);
        const DiagnosticLabSpecimenOrder after = faceOf<HealthVault>(t->whole()).getDiagnosticLabSpecimens("").front();
        QCOMPARE(after.measured_result_value, value);
        QCOMPARE(after.pathologist_signed_by, QStringLiteral("Dr. Lab Pathologist"));
        QCOMPARE(after.status, QStringLiteral("released_signed"));
        // This check has to come before the second release, since the list may hold only one event
        // here.
        QCOMPARE(summariesOf(db(), "lab_report_signed_released"),
                 QStringList{"Released LAB-SPC-0001 (" + flag + " · Dr. Lab Pathologist)"});
        // Released again, the value and the signer are replaced; nothing is posted.
        QVERIFY(
            faceOf<HealthVault>(t->whole()).enterLabResultAndReleaseSignedReport("", s.id, 5.0, "Lab Technologist", &error));
        QCOMPARE(faceOf<HealthVault>(t->whole()).getDiagnosticLabSpecimens("").front().pathologist_signed_by,
                 QStringLiteral("Lab Technologist"));
        // The one document is the receipt from registration; neither release added another.
        QCOMPARE(db().getDocuments("t1", QString()).size(), 1);
    }

    void theSignOffComesFirstThenTheSpecimen()
    {
        const DiagnosticLabSpecimenOrder s = registered();
        const QString before = db().getSecret("diagnostic_lab_specimens_t1");
        QString error;
        // Both the id and the sign-off are wrong here, and the sign-off message must win. A caller
        // without a signer therefore does not learn whether the specimen exists.
        QVERIFY(!faceOf<HealthVault>(t->whole()).enterLabResultAndReleaseSignedReport("", "nobody", 5, "   ", &error));
        QCOMPARE(error,
                 QStringLiteral("Lab Report Release Blocked: Licensed Pathologist / Lab Technologist sign-off is "
                                "required before releasing results."));
        // Ids match by exact case, so the upper-cased id is not found. The row relies on the id
        // holding at least one lower-case letter.
        QVERIFY(
            !faceOf<HealthVault>(t->whole()).enterLabResultAndReleaseSignedReport("", s.id.toUpper(), 5, "Dr. Lab", &error));
        QCOMPARE(error, QStringLiteral("Lab specimen not found."));
        // The raw stored text is compared, so any rewrite of the list by a refused release would
        // show.
        QCOMPARE(db().getSecret("diagnostic_lab_specimens_t1"), before);
        QCOMPARE(eventsOf(db(), "lab_report_signed_released"), 0);
        // The second specimen takes the counter's next number.
        QCOMPARE(registered().specimen_barcode, QStringLiteral("LAB-SPC-0002"));
    }

    void aFailedReceiptChangesNothing()
    {
        // The table is broken after init has opened the store and before the first registration,
        // so the receipt is what fails. The list and the audit log must then both stay empty: no
        // specimen is kept without its receipt.
        QVERIFY(breakTable(t->dbPath(), "documents"));
        DiagnosticLabSpecimenOrder s;
        s.patient_name = QStringLiteral("Wanjiru Kamau");
        QString error;
        QVERIFY(!faceOf<HealthVault>(t->whole()).registerLabSpecimenAndReceipt("", s, "Cash", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Failed to issue lab specimen receipt."));
        QVERIFY(db().getSecret("diagnostic_lab_specimens_t1").isEmpty());
        QCOMPARE(eventsOf(db(), "lab_specimen_registered"), 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstLabSpecimens)
#include "tst_labspecimens.moc"
