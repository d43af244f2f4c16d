// Fumigation compliance certificates: the treatment dated (today for no date) and the next one due
// at least a week on, the fee invoiced "unpaid" on one line, input refused before anything is read,
// and an invoice that fails keeping nothing.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/warehouse/FumigationComplianceSchedule.h"
#include "store/families/industry/warehouse/WarehouseVault.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Names the premises and nothing else, so the fee, area, chemical and interval come from the
// type's defaults. Changing one of those defaults changes the texts and totals expected in
// theDefaultsInvoiceOneLine().
FumigationComplianceSchedule premises()
{
    FumigationComplianceSchedule s;
    s.client_premises_name = QStringLiteral("Westlands Food Court");
    return s;
}

} // namespace

// Each test issues a certificate through the warehouse face, which fills the schedule in place,
// makes the invoice and stores the schedule. The checks follow the same due date and certificate
// number through these results, and the failure cases make sure that none of them is left behind
// alone.
class TstFumigationCertificates : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

private slots:
    // The fixture's time also sets Clock::today(), which the undated treatment depends on.
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void theNextTreatmentFallsDue_data()
    {
        QTest::addColumn<QDate>("treated");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("next");
        // 16 days are left in January, then 28 and 31 make 75, and 15 more end on 15 April.
        QTest::newRow("90 days from mid-January") << QDate(2026, 1, 15) << 90 << "2026-01-15" << "2026-04-15";
        // The interval of 3 is raised to 7 for the date: 15 + 7 = 22 January.
        QTest::newRow("3 days is a week") << QDate(2026, 1, 15) << 3 << "2026-01-15" << "2026-01-22";
        // A null QDate stands for no date. The fixture's day, 2 March, plus 30 days is 1 April.
        QTest::newRow("no date is today") << QDate() << 30 << "2026-03-02" << "2026-04-01";
    }
    void theNextTreatmentFallsDue()
    {
        QFETCH(QDate, treated);
        QFETCH(int, interval);
        QFETCH(QString, last);
        QFETCH(QString, next);
        // Checks the premise of the undated row first, so a clock that is not fixed shows up here
        // and not as a wrong due date.
        QCOMPARE(Clock::today(), QDate(2026, 3, 2));
        FumigationComplianceSchedule s = premises();
        s.retreatment_interval_days = interval;
        FinancialDocument invoice;
        QString error;
        QVERIFY2(faceOf<WarehouseVault>(t->whole()).issueFumigationCertificateAndInvoice("", s, treated, &invoice, &error),
                 qPrintable(error));
        QCOMPARE(s.last_treatment_date, last);
        QCOMPARE(s.next_due_date, next);
        // The caller's interval is not corrected: with 3 given it is still 3, although the due
        // date was reckoned with 7.
        QCOMPARE(s.retreatment_interval_days, interval);
        // The customer's invoice must promise the same day as the schedule, so both have to use
        // the raised interval.
        QVERIFY(invoice.notes.endsWith("Next Re-Treatment Due " + next + ")"));
        QCOMPARE(summariesOf(db(), "fumigation_certificate_issued"),
                 QStringList{"Issued FUM-CRT-0001 (Westlands Food Court · Next due " + next + ")"});
        // Read back, an interval below a week is a week.
        const QJsonObject stored
            = QJsonDocument::fromJson(db().getSecret("fumigation_compliance_schedules_t1").toUtf8()).array().at(0).toObject();
        // For the row of 3 days the stored JSON holds 3 while the face returns 7. The minimum is
        // applied on reading, so code that reads the JSON directly has to apply it itself.
        QCOMPARE(stored.value("retreatment_interval_days").toInt(), interval);
        QCOMPARE(faceOf<WarehouseVault>(t->whole()).getFumigationComplianceSchedules("").front().retreatment_interval_days,
                 std::max(interval, 7));
    }

    void theDefaultsInvoiceOneLine()
    {
        FumigationComplianceSchedule s = premises();
        FinancialDocument invoice;
        // No interval is given; the default of 90 days yields the 2026-04-15 in the notes below.
        QVERIFY(faceOf<WarehouseVault>(t->whole()).issueFumigationCertificateAndInvoice("", s, QDate(2026, 1, 15), &invoice,
                                                                                  nullptr));
        QCOMPARE(s.certificate_number, QStringLiteral("FUM-CRT-0001"));
        QCOMPARE(s.status, QStringLiteral("compliant"));
        // The schedule points to its invoice by document number, so the two can be matched later.
        QCOMPARE(s.last_invoice_doc_number, invoice.doc_number);
        QCOMPARE(invoice.doc_type, QStringLiteral("invoice"));
        QCOMPARE(invoice.status, QStringLiteral("unpaid"));
        QCOMPARE(invoice.customer_name, QStringLiteral("Westlands Food Court"));
        QCOMPARE(invoice.notes, QStringLiteral("Statutory Fumigation & Hygiene Certificate FUM-CRT-0001 (Agent: "
                                               "Deltamethrin 2.5% SC · Batch DM-884 · Next Re-Treatment Due 2026-04-15)"));
        // The full default fee with no tax on top, so the total equals the single line's price.
        QCOMPARE(invoice.grand_total, 18500.0);
        QCOMPARE(invoice.tax_total, 0.0);
        QCOMPARE(invoice.line_items.size(), 1);
        // A reference into the invoice's own list, valid as long as the invoice is left alone.
        const DocumentLineItem& line = invoice.line_items.front();
        QCOMPARE(line.name, QStringLiteral("FUM-CRT-0001 — Commercial Fumigation & Pest Control (1200 sq.m · "
                                           "Deltamethrin 2.5% SC · Batch DM-884)"));
        QCOMPARE(line.unit, QStringLiteral("cert"));
        // The fee is charged once per certificate; the 1200 sq.m is text in the name and does not
        // multiply the price.
        QCOMPARE(line.quantity, 1.0);
        QCOMPARE(line.unit_price, 18500.0);
        QCOMPARE(line.tax_rate, 0.0);
    }

    void incompleteInputIsRefused_data()
    {
        QTest::addColumn<QString>("premises");
        QTest::addColumn<QString>("chemical");
        QTest::addColumn<double>("fee");
        // The fee has to exceed a cent: 0.01 itself is refused.
        QTest::newRow("a fee of 0.01") << "Food Court" << "Deltamethrin" << 0.01;
        // Blanks count as empty for the premises, and for the chemical in the next row.
        QTest::newRow("premises of blanks") << "  " << "Deltamethrin" << 18500.0;
        QTest::newRow("a chemical of blanks") << "Food Court" << " " << 18500.0;
    }
    void incompleteInputIsRefused()
    {
        QFETCH(QString, premises);
        QFETCH(QString, chemical);
        QFETCH(double, fee);
        // Starts from the bare type, not from premises(), because the row supplies each of the
        // three required fields itself.
        FumigationComplianceSchedule s;
        s.client_premises_name = premises;
        s.chemical_active_agent_and_batch = chemical;
        s.treatment_fee = fee;
        QString error;
        QVERIFY(!faceOf<WarehouseVault>(t->whole()).issueFumigationCertificateAndInvoice("", s, QDate(2026, 1, 15), nullptr,
                                                                                   &error));
        QCOMPARE(error, QStringLiteral("Enter client premises name, active chemical batch ref, and treatment contract fee."));
        // The check comes before the schedule is filled in, so a refused form goes back to the
        // caller without a date or a number.
        QVERIFY(s.last_treatment_date.isEmpty() && s.certificate_number.isEmpty());
        QVERIFY(faceOf<WarehouseVault>(t->whole()).getFumigationComplianceSchedules("").empty());
    }

    void aFailedInvoiceKeepsNothing()
    {
        // The invoice is stored in this table, so issuing gets past the input checks and fails at
        // the save.
        QVERIFY(breakTable(t->dbPath(), "documents"));
        FumigationComplianceSchedule s = premises();
        QString error;
        QVERIFY(!faceOf<WarehouseVault>(t->whole()).issueFumigationCertificateAndInvoice("", s, QDate(2026, 1, 15), nullptr,
                                                                                   &error));
        QCOMPARE(error, QStringLiteral("Failed to generate fumigation compliance invoice."));
        // A number here would point to an invoice that does not exist.
        QVERIFY(s.last_invoice_doc_number.isEmpty());
        // The certificate must not be listed without its invoice, or the premises would count as
        // treated with no fee charged.
        QVERIFY(faceOf<WarehouseVault>(t->whole()).getFumigationComplianceSchedules("").empty());
        QCOMPARE(eventsOf(db(), "fumigation_certificate_issued"), 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstFumigationCertificates)
#include "tst_fumigationcertificates.moc"
