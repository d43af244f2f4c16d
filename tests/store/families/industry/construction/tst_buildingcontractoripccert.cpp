// BuildingContractorIpcCert (BLD-IPC): the invoice checks of InvoicedContractCases.h on its own rows, and the retention
// release of a payment certificate.
#include "../InvoicedContractCases.h"
#include "RawSqlite.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/construction/BuildingContractorIpcCert.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Ipc = BuildingContractorIpcCert;

const char* const kIpcInput = "Enter project client/employer name and valid BOQ valuation.";

} // namespace

class TstBuildingContractorIpcCert : public InvoicedContractCases
{
    Q_OBJECT

    // The family's operation and the evidence its gate asks for.
    static const Invoiced& family()
    {
        static const Invoiced f = invoiced(&ConstructionVault::certifyAndInvoiceBuildingIpc,
                                           {{"client_employer_name", "Kilimani Heights Ltd"},
                                            {"qs_certifier_name_and_reg", "QS A. Otieno · BORAQS 1187"}});
        return f;
    }

private slots:
    void paymentCertificates_data()
    {
        caseColumns();
        QTest::newRow("worked") << QJsonObject{} << true << "" << 2340000.0 << 1 << 1.0 << 2340000.0
                                << "(Westlands Office Block · IPC #04 · QS A. Otieno · BORAQS 1187 · Retention Held: "
                                   "KES 260000) | BLD-IPC-0001 — Certified BOQ Works & Variations Less 10.0% Retention"
                                   " | Certified BLD-IPC-0001 (Kilimani Heights Ltd · Net 2340000 · Ret 260000)";
        QTest::newRow("retention 30 held at 25") << QJsonObject{{"retention_percent", 30}} << true << "" << 1950000.0
                                                 << 1 << 1.0 << 1950000.0 << "Less 30.0% Retention | Ret 650000";
        QTest::newRow("retention -5 held at 0") << QJsonObject{{"retention_percent", -5}} << true << "" << 2600000.0
                                                << 1 << 1.0 << 2600000.0 << "Less -5.0% Retention | Held: KES 0)";
        QTest::newRow("negative valuation")
            << QJsonObject{{"boq_works_valuation", -100}, {"approved_variation_orders", 0.02}, {"retention_percent", 0}}
            << true << "" << 0.02 << 1 << 1.0 << 0.02 << "Net 0 · Ret 0";
        QTest::newRow("gross of 0.01") << QJsonObject{{"boq_works_valuation", 0.01}, {"approved_variation_orders", 0}}
                                       << true << kIpcInput << 0.0 << 0 << 0.0 << 0.0 << "";
        QTest::newRow("client of spaces, no surveyor")
            << QJsonObject{{"client_employer_name", "   "}, {"qs_certifier_name_and_reg", ""}} << true << kIpcInput
            << 0.0 << 0 << 0.0 << 0.0 << "";
        QTest::newRow("gate off, no surveyor")
            << QJsonObject{{"qs_certifier_name_and_reg", ""}} << false << "" << 2340000.0 << 1 << 1.0 << 2340000.0
            << "(Westlands Office Block · IPC #04 · Retention";
    }
    void paymentCertificates() { runCase(family()); }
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
        QTest::newRow("released") << 10.0 << "*"
                                  << " DLP-CERT-2026 "
                                  << "" << 260000.0 << "Released BLD-IPC-0001 retention (260000 · Cert DLP-CERT-2026)";
        QTest::newRow("zero retention") << 0.0 << "*"
                                        << "DLP-CERT-2026"
                                        << "" << 0.0 << "Released BLD-IPC-0001 retention (0 · Cert DLP-CERT-2026)";
        QTest::newRow("retention below 0") << -5.0 << "*"
                                           << "DLP-CERT-2026"
                                           << "" << 0.0 << "";
        QTest::newRow("blank reference") << 10.0 << "*"
                                         << "  " << gate << 0.0 << "";
        QTest::newRow("blank reference, unknown id") << 10.0 << "no-such-id"
                                                     << "" << gate << 0.0 << "";
        QTest::newRow("unknown id") << 10.0 << "no-such-id"
                                    << "DLP-CERT-2026"
                                    << "Building IPC certificate not found." << 0.0 << "";
    }
    void retentionRelease()
    {
        QFETCH(double, retention);
        QFETCH(QString, id);
        QFETCH(QString, reference);
        QFETCH(QString, refusal);
        QFETCH(double, invoiced);
        QFETCH(QString, summary);
        QVERIFY(family().bill(t->whole(), {{"retention_percent", retention}}, true, nullptr, nullptr, nullptr));
        const Ipc certified = faceOf<ConstructionVault>(t->whole()).getBuildingContractorIpcs("").front();
        const int documents = int(db().getDocuments("t1", QString()).size());
        FinancialDocument doc;
        doc.doc_number = QStringLiteral("untouched");
        QString error;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        const bool released = faceOf<ConstructionVault>(t->whole()).releaseDlpRetentionAndBill(
            "", id == "*" ? certified.id : id, reference, &doc, &error);
        const Ipc after = faceOf<ConstructionVault>(t->whole()).getBuildingContractorIpcs("").front();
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
            QCOMPARE(doc.line_items.at(0).name,
                     QStringLiteral("BLD-IPC-0001 — Post-DLP Retention Release (DLP-CERT-2026)"));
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
        QVERIFY(!faceOf<ConstructionVault>(t->whole()).releaseDlpRetentionAndBill("", certified.id, "DLP-CERT-2026", nullptr,
                                                                            &error));
        QCOMPARE(error, QStringLiteral("Retention for BLD-IPC-0001 has already been released."));
    }

    // A release whose invoice cannot be saved leaves the certificate held, with no invoice and no event.
    void aFailedReleaseInvoiceChangesNothing()
    {
        QVERIFY(family().bill(t->whole(), {}, true, nullptr, nullptr, nullptr));
        const Ipc certified = faceOf<ConstructionVault>(t->whole()).getBuildingContractorIpcs("").front();
        const qsizetype events = db().getSecurityAuditLog("t1", 100).size();
        QVERIFY(breakTable(t->dbPath(), "documents"));
        FinancialDocument doc;
        QString error;
        QVERIFY(!faceOf<ConstructionVault>(t->whole()).releaseDlpRetentionAndBill("", certified.id, "DLP-CERT-2026", &doc,
                                                                            &error));
        QCOMPARE(error, QStringLiteral("Failed to issue DLP retention release invoice."));
        QVERIFY(doc.id.isEmpty());
        const Ipc after = faceOf<ConstructionVault>(t->whole()).getBuildingContractorIpcs("").front();
        QCOMPARE(after.status, QStringLiteral("ipc_billed_retention_held"));
        QVERIFY(after.retention_release_invoice_doc.isEmpty());
        QCOMPARE(db().getDocuments("t1", QString()).size(), 1);
        QCOMPARE(db().getSecurityAuditLog("t1", 100).size(), events);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstBuildingContractorIpcCert)
#include "tst_buildingcontractoripccert.moc"
