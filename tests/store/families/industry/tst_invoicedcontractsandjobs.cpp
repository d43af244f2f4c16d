// The families that invoice a client once (payment certificates, quarry dispatches, advocate fee
// notes, colocation months, glazing orders, site maintenance, e-waste lots and fabrication jobs):
// each family's worked amounts, lines and texts at the edges of its clamps and thresholds, on a
// record whose gate evidence the test sets; and the retention release of a payment certificate.
#include "../StockFamilyChecks.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/documents/FinancialDocument.h"
#include "store/families/industry/InvoicedContractsAndLeases.h"
#include "store/frame/FamilyFields.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QJsonObject>
#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Ipc = BuildingContractorIpcCert;
using Haul = QuarryAggregateDispatchTicket;

// The given keys written straight into the record's members, without the reader's clamps.
template <typename R>
void assign(R& r, const QJsonObject& given)
{
    for (const auto& row : R::fieldTable()) {
        const QJsonValue v = given.value(QLatin1String(row.key));
        if (v.isUndefined())
            continue;
        if (row.text)
            r.*(row.text) = v.toString();
        else if (row.number)
            r.*(row.number) = v.toDouble();
        else if (row.whole)
            r.*(row.whole) = v.toInt();
        else if (row.flag)
            r.*(row.flag) = v.toBool();
    }
}

// One family as the cases reach it: its operation on a record, and the evidence its gate asks for.
struct Invoiced
{
    std::function<bool(VaultDatabase&, const QJsonObject& given, bool gate, FinancialDocument*, QString*)> bill;
};

template <typename R, typename... Rest>
Invoiced invoiced(bool (VaultDatabase::*op)(const QString&, R&, Rest...), QJsonObject evidence)
{
    return {[op, evidence](VaultDatabase& db, const QJsonObject& given, bool gate, FinancialDocument* doc,
                           QString* error) {
        R r;
        assign(r, evidence);
        assign(r, given);
        if constexpr (sizeof...(Rest) == 3)
            return (db.*op)("", r, gate, doc, error);
        else
            return (db.*op)("", r, doc, error);
    }};
}

const QHash<QString, Invoiced>& families()
{
    static const QHash<QString, Invoiced> all{
        {"BLD-IPC", invoiced(&VaultDatabase::certifyAndInvoiceBuildingIpc,
                             {{"client_employer_name", "Kilimani Heights Ltd"},
                              {"qs_certifier_name_and_reg", "QS A. Otieno · BORAQS 1187"}})},
        {"QRY-BAL", invoiced(&VaultDatabase::weighAndInvoiceQuarryDispatch,
                             {{"contractor_client_name", "Thika Road Builders"}, {"weighbridge_cert_ref", "WM-2026-88"}})},
    };
    return all;
}

void caseColumns()
{
    QTest::addColumn<QJsonObject>("given");
    QTest::addColumn<bool>("gate");
    QTest::addColumn<QString>("refusal"); // empty: billed
    QTest::addColumn<double>("total");
    QTest::addColumn<int>("lines");
    QTest::addColumn<double>("quantity"); // of the first line
    QTest::addColumn<double>("price");
    QTest::addColumn<QString>("texts"); // each " | "-separated part in the notes, a line name or the summary
}

const char* const kIpcInput = "Enter project client/employer name and valid BOQ valuation.";
const char* const kHaulInput = "Enter contractor client name and valid gross/tare weighbridge tonnage.";

} // namespace

class TstInvoicedContractsAndJobs : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultDatabase& db() { return t->store(); }

    void runCase(const QString& code)
    {
        QFETCH(QJsonObject, given);
        QFETCH(bool, gate);
        QFETCH(QString, refusal);
        QFETCH(double, total);
        QFETCH(int, lines);
        QFETCH(double, quantity);
        QFETCH(double, price);
        QFETCH(QString, texts);
        FinancialDocument doc;
        QString error;
        const bool billed = families().value(code).bill(db(), given, gate, &doc, &error);
        if (!refusal.isEmpty()) {
            QVERIFY(!billed);
            QCOMPARE(error, refusal);
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            QVERIFY(db().getSecurityAuditLog("t1", 10).isEmpty());
            return;
        }
        QVERIFY2(billed, qPrintable(error));
        QCOMPARE(doc.doc_type, QStringLiteral("invoice"));
        QCOMPARE(doc.status, QStringLiteral("unpaid"));
        QCOMPARE(doc.payment_method, QStringLiteral("Cash"));
        QVERIFY2(std::abs(doc.grand_total - total) < 1e-6, qPrintable(QString::number(doc.grand_total, 'f', 6)));
        QCOMPARE(doc.subtotal, doc.grand_total);
        QCOMPARE(doc.tax_total, 0.0);
        QCOMPARE(int(doc.line_items.size()), lines);
        QVERIFY(std::abs(doc.line_items.at(0).quantity - quantity) < 1e-9);
        QVERIFY(std::abs(doc.line_items.at(0).unit_price - price) < 1e-9);
        double sum = 0;
        QString written = doc.notes;
        for (const DocumentLineItem& line : doc.line_items) {
            QCOMPARE(line.tax_rate, 0.0);
            sum += line.quantity * line.unit_price;
            written += u'\n' + line.name;
        }
        // a line left out under its threshold still counts, so the lines fall short by at most 0.01
        QVERIFY(doc.grand_total - sum > -1e-9 && doc.grand_total - sum <= 0.01 + 1e-9);
        const auto events = db().getSecurityAuditLog("t1", 10);
        QVERIFY(!events.isEmpty());
        written += u'\n' + events.front().summary;
        QVERIFY2(!written.contains(QLatin1String("%%")), qPrintable(written));
        for (const QString& part : texts.split(QStringLiteral(" | "), Qt::SkipEmptyParts))
            QVERIFY2(written.contains(part), qPrintable(part + "\nnot in\n" + written));
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 9), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void paymentCertificates_data()
    {
        caseColumns();
        QTest::newRow("worked") << QJsonObject{} << true << "" << 2340000.0 << 1 << 1.0 << 2340000.0
                                << "(Westlands Office Block · IPC #04 · QS QS A. Otieno · BORAQS 1187 · Retention Held: "
                                   "KES 260000) | BLD-IPC-0001 — Certified BOQ Works & Variations Less 10.0% Retention"
                                   " | Certified BLD-IPC-0001 (Kilimani Heights Ltd · Net 2340000 · Ret 260000)";
        QTest::newRow("retention 30 held at 25") << QJsonObject{{"retention_percent", 30}} << true << "" << 1950000.0
                                                 << 1 << 1.0 << 1950000.0 << "Less 30.0% Retention | Ret 650000";
        QTest::newRow("retention -5 held at 0") << QJsonObject{{"retention_percent", -5}} << true << "" << 2600000.0
                                                << 1 << 1.0 << 2600000.0 << "Less -5.0% Retention | Held: KES 0)";
        QTest::newRow("negative valuation") << QJsonObject{{"boq_works_valuation", -100}, {"approved_variation_orders", 0.02},
                                                           {"retention_percent", 0}}
                                            << true << "" << 0.02 << 1 << 1.0 << 0.02 << "Net 0 · Ret 0";
        QTest::newRow("gross of 0.01") << QJsonObject{{"boq_works_valuation", 0.01}, {"approved_variation_orders", 0}}
                                       << true << kIpcInput << 0.0 << 0 << 0.0 << 0.0 << "";
        QTest::newRow("client of spaces, no surveyor")
            << QJsonObject{{"client_employer_name", "   "}, {"qs_certifier_name_and_reg", ""}} << true << kIpcInput << 0.0
            << 0 << 0.0 << 0.0 << "";
        QTest::newRow("gate off, no surveyor") << QJsonObject{{"qs_certifier_name_and_reg", ""}} << false << ""
                                               << 2340000.0 << 1 << 1.0 << 2340000.0 << "· QS  · Retention";
    }
    void paymentCertificates() { runCase("BLD-IPC"); }

    void quarryDispatches_data()
    {
        caseColumns();
        QTest::newRow("worked") << QJsonObject{} << true << "" << 40000.0 << 2 << 20.0 << 1850.0
                                << "Quarry Weighbridge Dispatch QRY-BAL-0001 (Machine-Cut Ballast 1/2in · KDM 330Z · 20.0t "
                                   "net · Cert WM-2026-88) | QRY-BAL-0001 — Quarry Aggregate Material (Machine-Cut Ballast "
                                   "1/2in · KDM 330Z) | QRY-BAL-0001 — Statutory County / Mining Tonnage Royalty Cess | "
                                   "Dispatched QRY-BAL-0001 (20.0t · KES 40000)";
        QTest::newRow("cess of 0.01 counted, no line")
            << QJsonObject{{"gross_truck_tonnes", 0.02}, {"tare_truck_tonnes", 0}, {"mining_royalty_cess_per_tonne", 0.5}}
            << true << "" << 37.01 << 1 << 0.02 << 1850.0 << "(0.0t · KES 37)";
        QTest::newRow("cess 0") << QJsonObject{{"mining_royalty_cess_per_tonne", 0}} << true << "" << 37000.0 << 1 << 20.0
                                << 1850.0 << "";
        QTest::newRow("negative tare") << QJsonObject{{"tare_truck_tonnes", -4}} << true << "" << 64000.0 << 2 << 32.0
                                       << 1850.0 << "32.0t net";
        QTest::newRow("tare above gross") << QJsonObject{{"tare_truck_tonnes", 40}} << true << kHaulInput << 0.0 << 0
                                          << 0.0 << 0.0 << "";
        QTest::newRow("net 0.01") << QJsonObject{{"gross_truck_tonnes", 0.01}, {"tare_truck_tonnes", 0}} << true
                                  << kHaulInput << 0.0 << 0 << 0.0 << 0.0 << "";
        QTest::newRow("net 0.011") << QJsonObject{{"gross_truck_tonnes", 0.011}, {"tare_truck_tonnes", 0}} << true << ""
                                   << 0.011 * 2000 << 2 << 0.011 << 1850.0 << "";
        QTest::newRow("rate and cess 0") << QJsonObject{{"rate_per_tonne", 0}, {"mining_royalty_cess_per_tonne", 0}}
                                         << true << "" << 0.0 << 1 << 20.0 << 0.0 << "KES 0)";
        QTest::newRow("contractor of spaces, no certificate")
            << QJsonObject{{"contractor_client_name", " "}, {"weighbridge_cert_ref", ""}} << true << kHaulInput << 0.0 << 0
            << 0.0 << 0.0 << "";
        QTest::newRow("no certificate")
            << QJsonObject{{"weighbridge_cert_ref", "  "}} << true
            << "Quarry Weighbridge Gate Blocked: Valid Weights & Measures calibration / NEMA quarry ticket reference is "
               "mandatory."
            << 0.0 << 0 << 0.0 << 0.0 << "";
        QTest::newRow("gate off, no certificate") << QJsonObject{{"weighbridge_cert_ref", ""}} << false << "" << 40000.0
                                                  << 2 << 20.0 << 1850.0 << "net · Cert )";
    }
    void quarryDispatches() { runCase("QRY-BAL"); }

    // The second record of a family is numbered 0002 and listed first.
    void theSecondRecordIsListedFirst()
    {
        for (int n = 0; n < 2; ++n)
            QVERIFY(families().value("QRY-BAL").bill(db(), {}, true, nullptr, nullptr));
        const auto tickets = db().getQuarryDispatchTickets("");
        QCOMPARE(int(tickets.size()), 2);
        QCOMPARE(tickets.front().ticket_number, QStringLiteral("QRY-BAL-0002"));
    }

    // The release of a certified retention: an invoice above 0.01, else none; once only; a blank
    // reference refused before the id is looked for.
    void retentionRelease_data()
    {
        QTest::addColumn<double>("retention");
        QTest::addColumn<QString>("id"); // "*": the certificate's own
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<double>("invoiced"); // 0: no invoice
        QTest::addColumn<QString>("summary");
        const QString gate = QStringLiteral("DLP Retention Gate Blocked: Practical / Defects Liability Completion "
                                            "Certificate reference is required.");
        QTest::newRow("released") << 10.0 << "*" << " DLP-CERT-2026 " << "" << 260000.0
                                  << "Released BLD-IPC-0001 retention (260000 · Cert DLP-CERT-2026)";
        QTest::newRow("zero retention") << 0.0 << "*" << "DLP-CERT-2026" << "" << 0.0
                                        << "Released BLD-IPC-0001 retention (0 · Cert DLP-CERT-2026)";
        QTest::newRow("retention below 0") << -5.0 << "*" << "DLP-CERT-2026" << "" << 0.0 << "";
        QTest::newRow("blank reference") << 10.0 << "*" << "  " << gate << 0.0 << "";
        QTest::newRow("blank reference, unknown id") << 10.0 << "no-such-id" << "" << gate << 0.0 << "";
        QTest::newRow("unknown id") << 10.0 << "no-such-id" << "DLP-CERT-2026" << "Building IPC certificate not found."
                                    << 0.0 << "";
    }
    void retentionRelease()
    {
        QFETCH(double, retention);
        QFETCH(QString, id);
        QFETCH(QString, reference);
        QFETCH(QString, refusal);
        QFETCH(double, invoiced);
        QFETCH(QString, summary);
        QVERIFY(families().value("BLD-IPC").bill(db(), {{"retention_percent", retention}}, true, nullptr, nullptr));
        const Ipc certified = db().getBuildingContractorIpcs("").front();
        const int documents = int(db().getDocuments("t1", QString()).size());
        FinancialDocument doc;
        doc.doc_number = QStringLiteral("untouched");
        QString error;
        QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
        const bool released = db().releaseDlpRetentionAndBill("", id == "*" ? certified.id : id, reference, &doc, &error);
        const Ipc after = db().getBuildingContractorIpcs("").front();
        if (!refusal.isEmpty()) {
            QVERIFY(!released);
            QCOMPARE(error, refusal);
            QCOMPARE(Ipc::toJson(after), Ipc::toJson(certified));
            QCOMPARE(int(db().getDocuments("t1", QString()).size()), documents);
            QCOMPARE(changed.count(), 0);
            return;
        }
        QVERIFY2(released, qPrintable(error));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(after.status, QStringLiteral("retention_released"));
        if (invoiced > 0) {
            QCOMPARE(doc.grand_total, invoiced);
            QCOMPARE(doc.status, QStringLiteral("unpaid"));
            QCOMPARE(doc.customer_name, certified.client_employer_name);
            QCOMPARE(doc.notes, QStringLiteral("DLP Retention Release BLD-IPC-0001 (Completion Cert DLP-CERT-2026)"));
            QCOMPARE(doc.line_items.size(), 1);
            QCOMPARE(doc.line_items.at(0).name, QStringLiteral("BLD-IPC-0001 — Post-DLP Retention Release (DLP-CERT-2026)"));
            QCOMPARE(doc.line_items.at(0).unit, QStringLiteral("ret"));
            QCOMPARE(doc.line_items.at(0).tax_rate, 0.0);
            QCOMPARE(after.retention_release_invoice_doc, doc.doc_number);
        } else {
            QCOMPARE(doc.doc_number, QStringLiteral("untouched"));
            QCOMPARE(after.retention_release_invoice_doc, QStringLiteral("ZERO-RETENTION"));
        }
        QCOMPARE(int(db().getDocuments("t1", QString()).size()), documents + (invoiced > 0 ? 1 : 0));
        const SecurityAuditEvent event = db().getSecurityAuditLog("t1", 1).front();
        QCOMPARE(event.event_type, QStringLiteral("building_dlp_retention_released"));
        if (!summary.isEmpty())
            QCOMPARE(event.summary, summary);
        // released once: the repeat names the certificate
        QVERIFY(!db().releaseDlpRetentionAndBill("", certified.id, "DLP-CERT-2026", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Retention for BLD-IPC-0001 has already been released."));
    }

    // A release whose invoice cannot be saved leaves the certificate held, with no invoice and no event.
    void aFailedReleaseInvoiceChangesNothing()
    {
        QVERIFY(families().value("BLD-IPC").bill(db(), {}, true, nullptr, nullptr));
        const Ipc certified = db().getBuildingContractorIpcs("").front();
        const qsizetype events = db().getSecurityAuditLog("t1", 100).size();
        QVERIFY(breakTable(t->dbPath(), "documents"));
        FinancialDocument doc;
        QString error;
        QVERIFY(!db().releaseDlpRetentionAndBill("", certified.id, "DLP-CERT-2026", &doc, &error));
        QCOMPARE(error, QStringLiteral("Failed to issue DLP retention release invoice."));
        QVERIFY(doc.id.isEmpty());
        const Ipc after = db().getBuildingContractorIpcs("").front();
        QCOMPARE(after.status, QStringLiteral("ipc_billed_retention_held"));
        QVERIFY(after.retention_release_invoice_doc.isEmpty());
        QCOMPARE(db().getDocuments("t1", QString()).size(), 1);
        QCOMPARE(db().getSecurityAuditLog("t1", 100).size(), events);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstInvoicedContractsAndJobs)
#include "tst_invoicedcontractsandjobs.moc"
