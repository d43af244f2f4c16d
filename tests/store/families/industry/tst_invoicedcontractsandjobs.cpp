// The families that invoice a client once (payment certificates, quarry dispatches, advocate fee
// notes, colocation months, glazing orders, site maintenance, e-waste lots and fabrication jobs):
// each family's worked amounts, lines and texts at the edges of its clamps and thresholds, on a
// record whose gate evidence the test sets; and the retention release of a payment certificate.
#include "../StockFamilyChecks.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/documents/FinancialDocument.h"
#include "store/families/industry/construction/BuildingContractorIpcCert.h"
#include "store/families/industry/construction/CncFabBureauJobOrder.h"
#include "store/families/industry/construction/EwasteItadManifest.h"
#include "store/families/industry/construction/QuarryAggregateDispatchTicket.h"
#include "store/families/industry/energy/ColocationDataCenterLease.h"
#include "store/families/industry/energy/GlassAluminumFabOrder.h"
#include "store/families/industry/services/AdvocateClientTrustMatter.h"
#include "store/families/industry/warehouse/SiteMaintenanceDosingContract.h"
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
    // The loop runs over the record's fields and not over the given keys, so a misspelt key in a
    // row is ignored without a message and the default stays in place.
    for (const auto& row : R::fieldTable()) {
        const QJsonValue v = given.value(QLatin1String(row.key));
        // A key that is not given leaves the member as it was. This lets a second call lay a few
        // values over the first.
        if (v.isUndefined())
            continue;
        // A row of the table holds pointers to members, and the first one that is set decides how
        // the JSON value is read. toInt() gives 0 for a number with a fraction, so whole fields
        // need whole numbers in the cases.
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
    // Bills the evidence with the given keys over it; status receives the stored record's.
    std::function<bool(VaultDatabase&, const QJsonObject& given, bool gate, FinancialDocument*, QString* error,
                       QString* status)>
        bill;
};

// Rest stands for whatever follows the record in the operation's signature. This lets one wrapper
// serve operations with a gate flag and those without, and hides the record's type from the cases.
template <typename R, typename... Rest>
Invoiced invoiced(bool (VaultDatabase::*op)(const QString&, R&, Rest...), QJsonObject evidence)
{
    // The operation and its evidence are captured by value, because the function lives on in the
    // static table after this call has returned.
    return {[op, evidence](VaultDatabase& db, const QJsonObject& given, bool gate, FinancialDocument* doc,
                           QString* error, QString* status = nullptr) {
        // A new record per call starts from the type's defaults. The evidence goes on first and
        // the row's keys second, so a row can blank a piece of evidence to make the gate refuse.
        R r;
        assign(r, evidence);
        assign(r, given);
        bool billed = false;
        // Three trailing parameters are the gate flag, the document and the error; without the
        // flag there are two. The choice must be made at compile time, since the call with the
        // wrong number of arguments would not compile. In the second form the gate value is not
        // used.
        if constexpr (sizeof...(Rest) == 3)
            billed = (db.*op)("", r, gate, doc, error);
        else
            billed = (db.*op)("", r, doc, error);
        // The status is read from the record after the operation has run, and only when it billed.
        // A caller that does not want it passes null.
        if (billed && status)
            *status = r.status;
        return billed;
    }};
}

// Maps a family's code to its operation and the evidence with which an empty row is billed. A code
// that is not in the map yields an empty function, and calling that throws, so the codes given to
// runCase must match these keys.
const QHash<QString, Invoiced>& families()
{
    // Built on first use and then shared. The entries hold no store or record state, so sharing
    // them between rows carries nothing over.
    static const QHash<QString, Invoiced> all{
        {"BLD-IPC", invoiced(&VaultDatabase::certifyAndInvoiceBuildingIpc,
                             {{"client_employer_name", "Kilimani Heights Ltd"},
                              {"qs_certifier_name_and_reg", "QS A. Otieno · BORAQS 1187"}})},
        {"QRY-BAL", invoiced(&VaultDatabase::weighAndInvoiceQuarryDispatch,
                             {{"contractor_client_name", "Thika Road Builders"}, {"weighbridge_cert_ref", "WM-2026-88"}})},
        {"LAW-TRN", invoiced(&VaultDatabase::openMatterAndBillAdvocateFeeNote,
                             {{"advocate_name_and_lsk_pc_ref", "Adv. W. Kamau · LSK/PC/2026/3312"}})},
        {"CLD-DTA", invoiced(&VaultDatabase::billColocationRackAndSlaUptime, {{"enterprise_tenant_name", "Savanna Pay"}})},
        {"GLS-ALU", invoiced(&VaultDatabase::certifyAndInvoiceGlassFabOrder,
                             {{"client_or_site_name", "Riverside Towers"}, {"tempered_safety_certified", true}})},
        {"LND-MNT", invoiced(&VaultDatabase::logMaintenanceDosingAndInvoice,
                             {{"client_estate_or_hotel", "Lakeview Hotel"}, {"chlorine_or_pesticide_safe_passed", true},
                              {"supervisor_site_sign_off", "Sup. M. Njeri"}})},
        {"EWS-ITD", invoiced(&VaultDatabase::certifyWipeAndInvoiceEwasteLot,
                             {{"corporate_client_name", "Umoja Bank"}, {"nema_ewaste_permit_cleared", true},
                              {"nist_data_wipe_cert_ref", "WIPE-7781"}})},
        {"CNC-FAB", invoiced(&VaultDatabase::inspectToleranceAndInvoiceCncJob,
                             {{"client_or_engineer_name", "Eng. P. Mwangi"}, {"cad_tolerance_qc_passed", true},
                              {"qc_inspector_sign_off", "Insp. L. Achieng"}})},
    };
    return all;
}

// The eight case tables share these columns, and their rows must stream the values in this order.
// In a refused row the figures are zero and the texts empty, because runCase returns before it
// reads them.
void caseColumns()
{
    QTest::addColumn<QJsonObject>("given");
    QTest::addColumn<bool>("gate");
    // The refusal is compared as a whole message, so a row also proves which check answered when
    // several would fail.
    QTest::addColumn<QString>("refusal"); // empty: billed
    QTest::addColumn<double>("total");
    QTest::addColumn<int>("lines");
    QTest::addColumn<double>("quantity"); // of the first line
    QTest::addColumn<double>("price");
    QTest::addColumn<QString>("texts"); // each " | "-separated part in the notes, a line name or the summary
}

// Messages that are used by more than one row or table entry are kept here; a gate message that
// occurs once stands in its row.
const char* const kIpcInput = "Enter project client/employer name and valid BOQ valuation.";
const char* const kHaulInput = "Enter contractor client name and valid gross/tare weighbridge tonnage.";
const char* const kMatterInput = "Enter client matter title and valid advocate scale fee / disbursements.";
const char* const kColoInput = "Enter enterprise colocation tenant and valid rack/power tariff.";
const char* const kGlazingInput = "Enter client/site name and valid glazing dimensions/rate.";
const char* const kDosingInput = "Enter client estate/hotel and valid monthly retainer / chemical fee.";
const char* const kDosingGate = "Site Dosing Safety Gate Blocked: Safe chemical/pH dosing pass and supervisor sign-off "
                                "are required before billing.";
const char* const kEwasteInput = "Enter corporate client and valid e-waste disposal weight and fee.";
const char* const kCncInput = "Enter client/engineer name and valid machine runtime & material fee.";
const char* const kCncGate = "CAD Tolerance QC Gate Blocked: Passed dimensional tolerance inspection and engineer "
                             "sign-off are required.";

} // namespace

// Each family has a table of cases and a slot that passes its code to runCase. The slots after
// them follow what happens to a record later: its number and place in the list, and the release of
// a held retention.
class TstInvoicedContractsAndJobs : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Valid only while init()'s fixture stands, that is within a test row.
    VaultDatabase& db() { return t->store(); }

    // Fetches the current row, bills it and checks the result. QFETCH works in this helper because
    // it reads the row of the running test. A failed check returns from here and not from the
    // slot, so the slots do nothing after the call.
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
        QString status;
        const bool billed = families().value(code).bill(db(), given, gate, &doc, &error, &status);
        // A non-empty refusal turns the row into a refused one, and the figures are not looked at.
        if (!refusal.isEmpty()) {
            QVERIFY(!billed);
            QCOMPARE(error, refusal);
            // The store is new for this row, so an empty list shows that the refused call left no
            // document, and the next check shows the same for audit events.
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            QVERIFY(db().getSecurityAuditLog("t1", 10).isEmpty());
            return;
        }
        QVERIFY2(billed, qPrintable(error));
        QCOMPARE(doc.doc_type, QStringLiteral("invoice"));
        QCOMPARE(doc.status, QStringLiteral("unpaid"));
        QCOMPARE(doc.payment_method, QStringLiteral("Cash"));
        // Totals are compared within a millionth, since sums such as 37.00 + 0.01 are not exact in
        // binary.
        QVERIFY2(std::abs(doc.grand_total - total) < 1e-6, qPrintable(QString::number(doc.grand_total, 'f', 6)));
        // These invoices carry no tax, so the subtotal equals the total and the tax is zero here
        // and on the lines below.
        QCOMPARE(doc.subtotal, doc.grand_total);
        QCOMPARE(doc.tax_total, 0.0);
        QCOMPARE(int(doc.line_items.size()), lines);
        // Quantity and price are checked apart, because the right total could also come from a
        // wrong pair of them.
        QVERIFY(std::abs(doc.line_items.at(0).quantity - quantity) < 1e-9);
        QVERIFY(std::abs(doc.line_items.at(0).unit_price - price) < 1e-9);
        double sum = 0;
        // Notes, line names, audit summary and status are joined into one text, so the row's
        // expected parts can be found in any of them.
        QString written = doc.notes;
        for (const DocumentLineItem& line : doc.line_items) {
            QCOMPARE(line.tax_rate, 0.0);
            sum += line.quantity * line.unit_price;
            written += u'\n' + line.name;
        }
        // a line left out under its threshold still counts, so the lines fall short by at most 0.01
        QVERIFY(doc.grand_total - sum > -1e-9 && doc.grand_total - sum <= 0.01 + 1e-9);
        // The newest event comes first, so front() is the one written by this billing.
        const auto events = db().getSecurityAuditLog("t1", 10);
        QVERIFY(!events.isEmpty());
        written += u'\n' + events.front().summary + u'\n' + status;
        // A doubled percent sign is a format escape. If it shows up in a finished text, the escape
        // was stored instead of a single sign.
        QVERIFY2(!written.contains(QLatin1String("%%")), qPrintable(written));
        // Parts are separated by " | ", so an expected part cannot contain that itself. An empty
        // string gives no parts and checks no text.
        for (const QString& part : texts.split(QStringLiteral(" | "), Qt::SkipEmptyParts))
            QVERIFY2(written.contains(part), qPrintable(part + "\nnot in\n" + written));
    }

private slots:
    void init()
    {
        // Created anew for each row, which is why the numbers in the expected texts end in 0001.
        // The clock value is fixed.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 9), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // The default gross is 2600000. At 10% the retention is 260000 and the net billed is 2340000.
    // The rows move the percentage, the valuation and the evidence around those figures.
    void paymentCertificates_data()
    {
        caseColumns();
        QTest::newRow("worked") << QJsonObject{} << true << "" << 2340000.0 << 1 << 1.0 << 2340000.0
                                << "(Westlands Office Block · IPC #04 · QS A. Otieno · BORAQS 1187 · Retention Held: "
                                   "KES 260000) | BLD-IPC-0001 — Certified BOQ Works & Variations Less 10.0% Retention"
                                   " | Certified BLD-IPC-0001 (Kilimani Heights Ltd · Net 2340000 · Ret 260000)";
        // The percentage is clamped for the sum but printed as given: 25% of 2600000 is 650000,
        // leaving 1950000, while the line still says 30.0%.
        QTest::newRow("retention 30 held at 25") << QJsonObject{{"retention_percent", 30}} << true << "" << 1950000.0
                                                 << 1 << 1.0 << 1950000.0 << "Less 30.0% Retention | Ret 650000";
        // A negative percentage counts as 0, so the full 2600000 is billed and nothing is held,
        // though the text prints -5.0%.
        QTest::newRow("retention -5 held at 0") << QJsonObject{{"retention_percent", -5}} << true << "" << 2600000.0
                                                << 1 << 1.0 << 2600000.0 << "Less -5.0% Retention | Held: KES 0)";
        // The valuation of -100 counts as 0 and does not eat into the variations, so 0.02 remains.
        // That is just above the 0.01 at which the next row is refused.
        QTest::newRow("negative valuation") << QJsonObject{{"boq_works_valuation", -100}, {"approved_variation_orders", 0.02},
                                                           {"retention_percent", 0}}
                                            << true << "" << 0.02 << 1 << 1.0 << 0.02 << "Net 0 · Ret 0";
        QTest::newRow("gross of 0.01") << QJsonObject{{"boq_works_valuation", 0.01}, {"approved_variation_orders", 0}}
                                       << true << kIpcInput << 0.0 << 0 << 0.0 << 0.0 << "";
        // Both the client and the surveyor are missing. The input message is expected, so the
        // inputs are checked before the gate.
        QTest::newRow("client of spaces, no surveyor")
            << QJsonObject{{"client_employer_name", "   "}, {"qs_certifier_name_and_reg", ""}} << true << kIpcInput << 0.0
            << 0 << 0.0 << 0.0 << "";
        // With the gate off the missing surveyor is accepted, and the note goes from the
        // certificate number straight to the retention, with no empty part between.
        QTest::newRow("gate off, no surveyor") << QJsonObject{{"qs_certifier_name_and_reg", ""}} << false << ""
                                               << 2340000.0 << 1 << 1.0 << 2340000.0 << "(Westlands Office Block · IPC #04 · Retention";
    }
    void paymentCertificates() { runCase("BLD-IPC"); }

    // Net weight is 32 less 12, which is 20 tonnes. Material is 20 × 1850 = 37000 and the cess 20
    // × 150 = 3000, on two lines that total 40000.
    void quarryDispatches_data()
    {
        caseColumns();
        QTest::newRow("worked") << QJsonObject{} << true << "" << 40000.0 << 2 << 20.0 << 1850.0
                                << "Quarry Weighbridge Dispatch QRY-BAL-0001 (Machine-Cut Ballast 1/2in · KDM 330Z · 20.0t "
                                   "net · Cert WM-2026-88) | QRY-BAL-0001 — Quarry Aggregate Material (Machine-Cut Ballast "
                                   "1/2in · KDM 330Z) | QRY-BAL-0001 — Statutory County / Mining Tonnage Royalty Cess | "
                                   "Dispatched QRY-BAL-0001 (20.0t · KES 40000)";
        // 0.02 t gives 37.00 of material and 0.02 × 0.5 = 0.01 of cess. The cess is too small for
        // a line of its own but stays in the total, which is the 0.01 that runCase allows between
        // total and lines.
        QTest::newRow("cess of 0.01 counted, no line")
            << QJsonObject{{"gross_truck_tonnes", 0.02}, {"tare_truck_tonnes", 0}, {"mining_royalty_cess_per_tonne", 0.5}}
            << true << "" << 37.01 << 1 << 0.02 << 1850.0 << "(0.0t · KES 37)";
        QTest::newRow("cess 0") << QJsonObject{{"mining_royalty_cess_per_tonne", 0}} << true << "" << 37000.0 << 1 << 20.0
                                << 1850.0 << "";
        // A tare below zero counts as 0, so the net is the whole 32 t and the total 32 × 2000 =
        // 64000. Subtracting -4 would have given 36 t.
        QTest::newRow("negative tare") << QJsonObject{{"tare_truck_tonnes", -4}} << true << "" << 64000.0 << 2 << 32.0
                                       << 1850.0 << "32.0t net";
        // A tare of 40 against a gross of 32 leaves no net weight, and the ticket is refused as
        // bad input.
        QTest::newRow("tare above gross") << QJsonObject{{"tare_truck_tonnes", 40}} << true << kHaulInput << 0.0 << 0
                                          << 0.0 << 0.0 << "";
        QTest::newRow("net 0.01") << QJsonObject{{"gross_truck_tonnes", 0.01}, {"tare_truck_tonnes", 0}} << true
                                  << kHaulInput << 0.0 << 0 << 0.0 << 0.0 << "";
        // The net must be above 0.01 t, so 0.011 is the near side of the limit. Its cess is 0.011
        // × 150 = 1.65, enough for a second line.
        QTest::newRow("net 0.011") << QJsonObject{{"gross_truck_tonnes", 0.011}, {"tare_truck_tonnes", 0}} << true << ""
                                   << 0.011 * 2000 << 2 << 0.011 << 1850.0 << "";
        // Weight is what the input check asks for, not money: with both rates at 0 an invoice of 0
        // is still issued, with its one material line.
        QTest::newRow("rate and cess 0") << QJsonObject{{"rate_per_tonne", 0}, {"mining_royalty_cess_per_tonne", 0}}
                                         << true << "" << 0.0 << 1 << 20.0 << 0.0 << "KES 0)";
        QTest::newRow("contractor of spaces, no certificate")
            << QJsonObject{{"contractor_client_name", " "}, {"weighbridge_cert_ref", ""}} << true << kHaulInput << 0.0 << 0
            << 0.0 << 0.0 << "";
        // A reference made of spaces counts as missing, so the gate refuses it just as it would an
        // empty one.
        QTest::newRow("no certificate")
            << QJsonObject{{"weighbridge_cert_ref", "  "}} << true
            << "Quarry Weighbridge Gate Blocked: Valid Weights & Measures calibration / NEMA quarry ticket reference is "
               "mandatory."
            << 0.0 << 0 << 0.0 << 0.0 << "";
        // The certificate part is dropped from the note, which then closes right after the net
        // weight.
        QTest::newRow("gate off, no certificate") << QJsonObject{{"weighbridge_cert_ref", ""}} << false << "" << 40000.0
                                                  << 2 << 20.0 << 1850.0 << "KDM 330Z · 20.0t net)";
    }
    void quarryDispatches() { runCase("QRY-BAL"); }

    // The fee of 120000 and disbursements of 35000 make 155000 on one line. The trust money is
    // reported beside the bill: 500000 held less 155000 leaves 345000.
    void advocateFeeNotes_data()
    {
        caseColumns();
        QTest::newRow("worked") << QJsonObject{} << true << "" << 155000.0 << 1 << 1.0 << 155000.0
                                << "Advocate Fee Note LAW-TRN-0001 (PC Adv. W. Kamau · LSK/PC/2026/3312 · Client Escrow "
                                   "Held: KES 500000 · Trust Bal Remaining: 345000) | LAW-TRN-0001 — Advocate Scale Legal "
                                   "Fee & Registry Disbursements | Billed LAW-TRN-0001 (PC Adv. W. Kamau · "
                                   "LSK/PC/2026/3312 · Fee 155000 · Trust Rem 345000)";
        // 100000 held against 155000 billed would leave -55000; the balance is reported as 0 and
        // the invoice keeps its full amount.
        QTest::newRow("trust below the fee note") << QJsonObject{{"client_trust_escrow_held", 100000}} << true << ""
                                                  << 155000.0 << 1 << 1.0 << 155000.0 << "Held: KES 100000 · Trust Bal "
                                                                                         "Remaining: 0)";
        // The held amount is printed as given, -2500, while the remaining balance stops at 0.
        QTest::newRow("negative trust") << QJsonObject{{"client_trust_escrow_held", -2500}} << true << "" << 155000.0 << 1
                                        << 1.0 << 155000.0 << "Held: KES -2500 · Trust Bal Remaining: 0)";
        // A fee of 0 is accepted when the disbursements carry the bill, but the sum must be above
        // 0.01. The next row shows the same case billed at 100.
        QTest::newRow("disbursements 0.01") << QJsonObject{{"advocate_scale_legal_fee", 0},
                                                           {"court_and_registry_disbursements", 0.01}}
                                            << true << kMatterInput << 0.0 << 0 << 0.0 << 0.0 << "";
        QTest::newRow("disbursements 100") << QJsonObject{{"advocate_scale_legal_fee", 0},
                                                          {"court_and_registry_disbursements", 100}}
                                           << true << "" << 100.0 << 1 << 1.0 << 100.0 << "";
        // The negative fee counts as 0, so the disbursements of 35000 are billed without a
        // deduction.
        QTest::newRow("negative fee") << QJsonObject{{"advocate_scale_legal_fee", -500}} << true << "" << 35000.0 << 1
                                      << 1.0 << 35000.0 << "";
        QTest::newRow("title of spaces, no certificate")
            << QJsonObject{{"client_and_matter_title", "  "}, {"advocate_name_and_lsk_pc_ref", ""}} << true
            << kMatterInput << 0.0 << 0 << 0.0 << 0.0 << "";
        // Two texts are checked because the advocate's name is left out of both: the note then
        // opens with the client part and the audit summary with the fee.
        QTest::newRow("gate off, no certificate") << QJsonObject{{"advocate_name_and_lsk_pc_ref", ""}} << false << ""
                                                  << 155000.0 << 1 << 1.0 << 155000.0 << "LAW-TRN-0001 (Client | LAW-TRN-0001 (Fee";
    }
    void advocateFeeNotes() { runCase("LAW-TRN"); }

    // Rack space of 140000 plus power of 6 kW × 15000 × 1.40 = 126000 makes 266000. A credit is
    // taken from that sum when the measured uptime falls short of the target, and the stored
    // status says which case applied.
    void colocationMonths_data()
    {
        caseColumns();
        QTest::newRow("worked") << QJsonObject{} << true << "" << 266000.0 << 1 << 1.0 << 266000.0
                                << "Data Center Colocation CLD-DTA-0001 (Tier-3 Hall A · Rack R14 (42U) · 6.0 kW × PUE "
                                   "1.40 · Uptime 99.98% · SLA Credit 0) | CLD-DTA-0001 — Rack Colocation & Metered PUE "
                                   "Power (Net of SLA Credit) | Billed CLD-DTA-0001 (Uptime 99.98% · Net 266000) | "
                                   "billed_sla_compliant";
        // 99.90 is below the target of 99.95, so 10% of 266000, which is 26600, is credited and
        // 239400 billed.
        QTest::newRow("breached") << QJsonObject{{"measured_uptime_percent", 99.90}} << true << "" << 239400.0 << 1 << 1.0
                                  << 239400.0 << "Uptime 99.90% · SLA Credit 26600) | billed_with_sla_credit";
        QTest::newRow("at the target") << QJsonObject{{"measured_uptime_percent", 99.95}} << true << "" << 266000.0 << 1
                                       << 1.0 << 266000.0 << "billed_sla_compliant";
        // The shortfall is 0.000005, within the tolerance of the comparison, so no credit is
        // given. It keeps rounding in the measured figure from counting as a breach.
        QTest::newRow("short by less than 0.00001") << QJsonObject{{"measured_uptime_percent", 99.949995}} << true << ""
                                                    << 266000.0 << 1 << 1.0 << 266000.0 << "billed_sla_compliant";
        // The credit is limited to half the charge: 50% of 266000 is 133000.
        QTest::newRow("credit 80 held at 50") << QJsonObject{{"measured_uptime_percent", 99}, {"sla_breach_credit_percent", 80}}
                                              << true << "" << 133000.0 << 1 << 1.0 << 133000.0 << "SLA Credit 133000";
        // The status follows the uptime and not the amount: the credit of -5% counts as 0 and the
        // full sum is billed, yet the month is marked as credited.
        QTest::newRow("credit -5 still credited status")
            << QJsonObject{{"measured_uptime_percent", 99}, {"sla_breach_credit_percent", -5}} << true << "" << 266000.0
            << 1 << 1.0 << 266000.0 << "SLA Credit 0) | billed_with_sla_credit";
        // A multiplier below 1 counts as 1, so 10 kW × 1000 gives 10000 and not 8000. The text
        // keeps the 0.80 that was entered.
        QTest::newRow("PUE 0.8 counts 1") << QJsonObject{{"monthly_rack_space_fee", 0}, {"metered_power_kw_draw", 10},
                                                         {"rate_per_kw_month", 1000}, {"pue_multiplier", 0.8}}
                                          << true << "" << 10000.0 << 1 << 1.0 << 10000.0 << "× PUE 0.80 ·";
        // With the rack fee counted as 0 the power charge of 126000 is what remains.
        QTest::newRow("negative fee") << QJsonObject{{"monthly_rack_space_fee", -5000}} << true << "" << 126000.0 << 1
                                      << 1.0 << 126000.0 << "";
        // Both charges are 0, so there is nothing to bill and the tariff message is given.
        QTest::newRow("nothing charged") << QJsonObject{{"monthly_rack_space_fee", 0}, {"metered_power_kw_draw", 0}}
                                         << true << kColoInput << 0.0 << 0 << 0.0 << 0.0 << "";
        QTest::newRow("tenant of spaces") << QJsonObject{{"enterprise_tenant_name", "   "}} << true << kColoInput << 0.0
                                          << 0 << 0.0 << 0.0 << "";
    }
    void colocationMonths() { runCase("CLD-DTA"); }

    // Four openings of 5 sqm make 20 sqm, and 10% offcut brings that to 22. The invoice line
    // carries the area as its quantity: 22 × 12500 = 275000.
    void glazingOrders_data()
    {
        caseColumns();
        QTest::newRow("worked") << QJsonObject{} << true << "" << 275000.0 << 1 << 22.0 << 12500.0
                                << "Glass & Aluminum Fabrication GLS-ALU-0001 (Thermal Break Aluminum · 8mm Toughened "
                                   "Clear · 22.0 sqm incl. 10% offcut) | GLS-ALU-0001 — Certified Toughened Glazing & "
                                   "Aluminum Install (4 units) | Billed GLS-ALU-0001 (22.0 sqm · KES 275000)";
        // The offcut stops at 40%, so 20 sqm becomes 28 and the total 350000, while the text
        // repeats the 55% that was entered.
        QTest::newRow("margin 55 held at 40") << QJsonObject{{"offcut_waste_margin_pct", 55}} << true << "" << 350000.0 << 1
                                              << 28.0 << 12500.0 << "28.0 sqm incl. 55% offcut";
        QTest::newRow("negative margin") << QJsonObject{{"offcut_waste_margin_pct", -5}} << true << "" << 250000.0 << 1
                                         << 20.0 << 12500.0 << "incl. -5% offcut";
        // A width of 0 is not refused: a minimum area of 0.02 sqm is billed, 0.02 × 12500 = 250,
        // which the text rounds to 0.0 sqm.
        QTest::newRow("width 0, one unit, no offcut")
            << QJsonObject{{"opening_width_meters", 0}, {"window_units_count", 1}, {"offcut_waste_margin_pct", 0}} << true
            << "" << 250.0 << 1 << 0.02 << 12500.0 << "0.0 sqm";
        // A count of 0 is billed as one opening, 5 × 1.1 = 5.5 sqm, or 68750. The line name still
        // shows the count as entered.
        QTest::newRow("units 0 bill one") << QJsonObject{{"window_units_count", 0}} << true << "" << 68750.0 << 1 << 5.5
                                          << 12500.0 << "(0 units)";
        QTest::newRow("rate 0") << QJsonObject{{"rate_per_sq_meter_installed", 0}} << true << kGlazingInput << 0.0 << 0
                                << 0.0 << 0.0 << "";
        QTest::newRow("not certified")
            << QJsonObject{{"tempered_safety_certified", false}} << true
            << "Glazing Safety Gate Blocked: Toughened / Laminated safety glass certification is mandatory before site "
               "dispatch."
            << 0.0 << 0 << 0.0 << 0.0 << "";
        // The same uncertified order as in the row before is billed at the full worked amount once
        // the gate is off.
        QTest::newRow("gate off, not certified") << QJsonObject{{"tempered_safety_certified", false}} << false << ""
                                                 << 275000.0 << 1 << 22.0 << 12500.0 << "";
    }
    void glazingOrders() { runCase("GLS-ALU"); }

    // The retainer of 45000 and the materials of 12000 are billed together as one line of 57000.
    // The gate needs both the dosing pass and the supervisor's sign-off.
    void siteMaintenanceVisits_data()
    {
        caseColumns();
        QTest::newRow("worked") << QJsonObject{} << true << "" << 57000.0 << 1 << 1.0 << 57000.0
                                << "Site, Pool & Grounds Maintenance LND-MNT-0001 (Olympic Pool & 3-Acre Grounds · Weekly "
                                   "· Signed Sup. M. Njeri) | LND-MNT-0001 — Recurring Site Maintenance & Chemical Dosing "
                                   "(Olympic Pool & 3-Acre Grounds · Weekly) | Serviced LND-MNT-0001 (Lakeview Hotel · KES "
                                   "57000)";
        // Either amount alone is enough if the sum is above 0.01. The summary rounds to whole
        // shillings and so reads KES 0.
        QTest::newRow("materials 0.02") << QJsonObject{{"monthly_retainer_fee", 0}, {"chemical_dosing_material_fee", 0.02}}
                                        << true << "" << 0.02 << 1 << 1.0 << 0.02 << "(Lakeview Hotel · KES 0)";
        QTest::newRow("retainer 0.01") << QJsonObject{{"monthly_retainer_fee", 0.01}, {"chemical_dosing_material_fee", 0}}
                                       << true << kDosingInput << 0.0 << 0 << 0.0 << 0.0 << "";
        QTest::newRow("negative retainer") << QJsonObject{{"monthly_retainer_fee", -5000}} << true << "" << 12000.0 << 1
                                           << 1.0 << 12000.0 << "";
        // The client is blank and the dosing has not passed, and the input message is the one
        // expected, so the gate is reached only with good input.
        QTest::newRow("client of spaces, gate failing")
            << QJsonObject{{"client_estate_or_hotel", "  "}, {"chlorine_or_pesticide_safe_passed", false}} << true
            << kDosingInput << 0.0 << 0 << 0.0 << 0.0 << "";
        // The dosing has passed in this row, so the blank sign-off alone is what blocks it; the
        // next row blocks on the dosing alone.
        QTest::newRow("sign-off of spaces") << QJsonObject{{"supervisor_site_sign_off", "  "}} << true << kDosingGate
                                            << 0.0 << 0 << 0.0 << 0.0 << "";
        QTest::newRow("dosing not passed") << QJsonObject{{"chlorine_or_pesticide_safe_passed", false}} << true
                                           << kDosingGate << 0.0 << 0 << 0.0 << 0.0 << "";
        // The signature is left out of the note when it is empty, so the bracket closes after the
        // visit schedule.
        QTest::newRow("gate off, nothing checked")
            << QJsonObject{{"chlorine_or_pesticide_safe_passed", false}, {"supervisor_site_sign_off", ""}} << false << ""
            << 57000.0 << 1 << 1.0 << 57000.0 << "Grounds · Weekly)";
    }
    void siteMaintenanceVisits() { runCase("LND-MNT"); }

    // The weight is the line's quantity and the fee its price: 320 kg × 140 = 44800.
    void ewasteLots_data()
    {
        caseColumns();
        QTest::newRow("worked") << QJsonObject{} << true << "" << 44800.0 << 1 << 320.0 << 140.0
                                << "ITAD E-Waste Manifest EWS-ITD-0001 (40x Retired Laptops & 6x Rack Servers · NIST "
                                   "WIPE-7781 · NEMA Cleared) | EWS-ITD-0001 — Certified ITAD Data-Wipe & E-Waste Disposal "
                                   "(320 kg) | Certified EWS-ITD-0001 (Umoja Bank · 320 kg · NIST WIPE-7781)";
        // Weights under 1 kg are billed as 1 kg, here 1 × 140. The texts print the entered 0.4,
        // rounded to 0.
        QTest::newRow("0.4 kg billed as 1") << QJsonObject{{"gross_ewaste_weight_kg", 0.4}} << true << "" << 140.0 << 1
                                            << 1.0 << 140.0 << "Disposal (0 kg) | (Umoja Bank · 0 kg ·";
        // A negative weight falls under the same minimum and is billed as 1 kg at 50.
        QTest::newRow("negative weight") << QJsonObject{{"gross_ewaste_weight_kg", -3}, {"disposal_fee_per_kg", 50}} << true
                                         << "" << 50.0 << 1 << 1.0 << 50.0 << "";
        QTest::newRow("fee 0") << QJsonObject{{"disposal_fee_per_kg", 0}} << true << kEwasteInput << 0.0 << 0 << 0.0
                               << 0.0 << "";
        // 1 × 0.01 is exactly the limit and is refused. The next row doubles the weight to reach
        // 0.02 and is billed, so the limit is on the product and not on the fee.
        QTest::newRow("1 kg at 0.01") << QJsonObject{{"gross_ewaste_weight_kg", 1}, {"disposal_fee_per_kg", 0.01}} << true
                                      << kEwasteInput << 0.0 << 0 << 0.0 << 0.0 << "";
        QTest::newRow("2 kg at 0.01") << QJsonObject{{"gross_ewaste_weight_kg", 2}, {"disposal_fee_per_kg", 0.01}} << true
                                      << "" << 0.02 << 1 << 2.0 << 0.01 << "";
        // The quantity keeps its fraction, 12.5 × 100 = 1250. Only the printed weight is rounded,
        // to 13 kg.
        QTest::newRow("12.5 kg at 100") << QJsonObject{{"gross_ewaste_weight_kg", 12.5}, {"disposal_fee_per_kg", 100}}
                                        << true << "" << 1250.0 << 1 << 12.5 << 100.0 << "Disposal (13 kg)";
        QTest::newRow("wipe reference of spaces")
            << QJsonObject{{"nist_data_wipe_cert_ref", "  "}} << true
            << "ITAD Wipe & NEMA Gate Blocked: Valid NIST/DoD wipe certificate and NEMA e-waste permit clearance are "
               "required."
            << 0.0 << 0 << 0.0 << 0.0 << "";
        // An empty wipe reference takes its NIST part out of the note.
        QTest::newRow("gate off, nothing checked")
            << QJsonObject{{"nema_ewaste_permit_cleared", false}, {"nist_data_wipe_cert_ref", ""}} << false << ""
            << 44800.0 << 1 << 320.0 << 140.0 << "Servers · NEMA Cleared)";
    }
    void ewasteLots() { runCase("EWS-ITD"); }

    // Six hours at 4500 make 27000, and the material of 8000 brings the single line to 35000. The
    // hours are shown in the texts and are not the line's quantity.
    void fabricationJobs_data()
    {
        caseColumns();
        QTest::newRow("worked") << QJsonObject{} << true << "" << 35000.0 << 1 << 1.0 << 35000.0
                                << "CNC / 3D Fab Order CNC-FAB-0001 (Bracket_v4.step · 6061-T6 Aluminum · 6.0 hrs · QC "
                                   "Insp. L. Achieng) | CNC-FAB-0001 — CNC / 3D Precision Fabrication (Bracket_v4.step · "
                                   "6061-T6 Aluminum) | Invoiced CNC-FAB-0001 (Eng. P. Mwangi · 6.0 hrs · KES 35000)";
        // Machine time has a minimum of a quarter hour: 0.25 × 4000 = 1000, while the texts show
        // the entered 0.0 hrs.
        QTest::newRow("0 hours billed a quarter")
            << QJsonObject{{"spindle_or_print_hours", 0}, {"hourly_machine_rate", 4000}, {"material_stock_mass_fee", 0}}
            << true << "" << 1000.0 << 1 << 1.0 << 1000.0 << "· 0.0 hrs · QC | · 0.0 hrs · KES 1000)";
        // 0.1 hours is raised to the same quarter: 0.25 × 100 = 25, where the entered time would
        // give 10.
        QTest::newRow("0.1 hours at 100")
            << QJsonObject{{"spindle_or_print_hours", 0.1}, {"hourly_machine_rate", 100}, {"material_stock_mass_fee", 0}}
            << true << "" << 25.0 << 1 << 1.0 << 25.0 << "";
        // Two hours at a rate of 0 add nothing, which leaves the sum at 0.01 and the job refused.
        QTest::newRow("material 0.01 only")
            << QJsonObject{{"spindle_or_print_hours", 2}, {"hourly_machine_rate", 0}, {"material_stock_mass_fee", 0.01}}
            << true << kCncInput << 0.0 << 0 << 0.0 << 0.0 << "";
        // The rate of -10 counts as 0, so the material of 8000 is billed in full.
        QTest::newRow("negative rate") << QJsonObject{{"hourly_machine_rate", -10}} << true << "" << 8000.0 << 1 << 1.0
                                       << 8000.0 << "";
        QTest::newRow("sign-off of spaces") << QJsonObject{{"qc_inspector_sign_off", " "}} << true << kCncGate << 0.0 << 0
                                            << 0.0 << 0.0 << "";
        QTest::newRow("tolerance not passed") << QJsonObject{{"cad_tolerance_qc_passed", false}} << true << kCncGate << 0.0
                                              << 0 << 0.0 << 0.0 << "";
        // Input and gate both fail here, and as in the other families the input message comes
        // first.
        QTest::newRow("client of spaces, gate failing")
            << QJsonObject{{"client_or_engineer_name", ""}, {"cad_tolerance_qc_passed", false}} << true << kCncInput << 0.0
            << 0 << 0.0 << 0.0 << "";
        QTest::newRow("gate off") << QJsonObject{{"cad_tolerance_qc_passed", false}, {"qc_inspector_sign_off", ""}}
                                  << false << "" << 35000.0 << 1 << 1.0 << 35000.0 << "";
    }
    void fabricationJobs() { runCase("CNC-FAB"); }

    // The second record of a family is numbered 0002 and listed first.
    void theSecondRecordIsListedFirst()
    {
        // The wrapper's evidence is enough to bill with no given keys, and null is passed for the
        // document, error and status that this test does not need.
        for (int n = 0; n < 2; ++n)
            QVERIFY(families().value("QRY-BAL").bill(db(), {}, true, nullptr, nullptr, nullptr));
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
        // This column decides between the two outcomes of a successful release, so it must be 0 in
        // rows where no invoice is expected.
        QTest::addColumn<double>("invoiced"); // 0: no invoice
        QTest::addColumn<QString>("summary");
        const QString gate = QStringLiteral("DLP Retention Gate Blocked: Practical / Defects Liability Completion "
                                            "Certificate reference is required.");
        // 10% of 2600000 was held back. The reference is entered with spaces around it and
        // expected without them in the summary, the note and the line name.
        QTest::newRow("released") << 10.0 << "*" << " DLP-CERT-2026 " << "" << 260000.0
                                  << "Released BLD-IPC-0001 retention (260000 · Cert DLP-CERT-2026)";
        // With nothing held the release still succeeds and is written to the audit log, but no
        // document is issued.
        QTest::newRow("zero retention") << 0.0 << "*" << "DLP-CERT-2026" << "" << 0.0
                                        << "Released BLD-IPC-0001 retention (0 · Cert DLP-CERT-2026)";
        // Certifying at -5% holds 0, so this release follows the same path as the row above. Its
        // empty summary leaves that text unchecked.
        QTest::newRow("retention below 0") << -5.0 << "*" << "DLP-CERT-2026" << "" << 0.0 << "";
        QTest::newRow("blank reference") << 10.0 << "*" << "  " << gate << 0.0 << "";
        // Two things are wrong here, and the gate message shows that the reference is checked
        // first.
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
        // The certificate is billed through the usual operation, so the retention released is one
        // that the store worked out itself.
        QVERIFY(families().value("BLD-IPC").bill(db(), {{"retention_percent", retention}}, true, nullptr, nullptr, nullptr));
        const Ipc certified = db().getBuildingContractorIpcs("").front();
        // Counted after the certificate's own invoice was saved, so the later comparison sees just
        // what the release adds.
        const int documents = int(db().getDocuments("t1", QString()).size());
        FinancialDocument doc;
        // A marker in the caller's document shows afterwards whether the release wrote to it.
        doc.doc_number = QStringLiteral("untouched");
        QString error;
        // The spy is attached after the billing, so the signal of that earlier change is not
        // counted.
        QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
        // "*" stands for the real id, which is not known until the certificate has been stored;
        // other ids go in as written.
        const bool released = db().releaseDlpRetentionAndBill("", id == "*" ? certified.id : id, reference, &doc, &error);
        const Ipc after = db().getBuildingContractorIpcs("").front();
        if (!refusal.isEmpty()) {
            QVERIFY(!released);
            QCOMPARE(error, refusal);
            // The whole record is compared as JSON, so a refused release that touched some other
            // field would show up too.
            QCOMPARE(Ipc::toJson(after), Ipc::toJson(certified));
            QCOMPARE(int(db().getDocuments("t1", QString()).size()), documents);
            QCOMPARE(changed.count(), 0);
            return;
        }
        QVERIFY2(released, qPrintable(error));
        // The certificate, its invoice and the event together must announce themselves once and
        // not step by step.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(after.status, QStringLiteral("retention_released"));
        if (invoiced > 0) {
            QCOMPARE(doc.grand_total, invoiced);
            QCOMPARE(doc.status, QStringLiteral("unpaid"));
            // The release invoice goes to the employer named on the certificate.
            QCOMPARE(doc.customer_name, certified.client_employer_name);
            QCOMPARE(doc.notes, QStringLiteral("DLP Retention Release BLD-IPC-0001 (Completion Cert DLP-CERT-2026)"));
            QCOMPARE(doc.line_items.size(), 1);
            QCOMPARE(doc.line_items.at(0).name, QStringLiteral("BLD-IPC-0001 — Post-DLP Retention Release (DLP-CERT-2026)"));
            QCOMPARE(doc.line_items.at(0).unit, QStringLiteral("ret"));
            QCOMPARE(doc.line_items.at(0).tax_rate, 0.0);
            // The certificate keeps the number of the release invoice, which links the two
            // records.
            QCOMPARE(after.retention_release_invoice_doc, doc.doc_number);
        } else {
            // The marker is still there, so the caller's document was left alone. The certificate
            // stores a fixed word where the invoice number would be.
            QCOMPARE(doc.doc_number, QStringLiteral("untouched"));
            QCOMPARE(after.retention_release_invoice_doc, QStringLiteral("ZERO-RETENTION"));
        }
        QCOMPARE(int(db().getDocuments("t1", QString()).size()), documents + (invoiced > 0 ? 1 : 0));
        // A limit of 1 returns the newest event, which has to be the release and not the earlier
        // certification.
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
        QVERIFY(families().value("BLD-IPC").bill(db(), {}, true, nullptr, nullptr, nullptr));
        const Ipc certified = db().getBuildingContractorIpcs("").front();
        // Taken after the certification and before the table is broken, so it counts the events
        // that must still be the whole log at the end.
        const qsizetype events = db().getSecurityAuditLog("t1", 100).size();
        // The table is broken only now, because the certification above has to save its own
        // invoice first.
        QVERIFY(breakTable(t->dbPath(), "documents"));
        FinancialDocument doc;
        QString error;
        QVERIFY(!db().releaseDlpRetentionAndBill("", certified.id, "DLP-CERT-2026", &doc, &error));
        QCOMPARE(error, QStringLiteral("Failed to issue DLP retention release invoice."));
        // The caller's document must stay empty, so that an invoice which was not saved cannot be
        // shown or printed.
        QVERIFY(doc.id.isEmpty());
        const Ipc after = db().getBuildingContractorIpcs("").front();
        // The status and the empty invoice number show that the certificate is still open to a
        // release.
        QCOMPARE(after.status, QStringLiteral("ipc_billed_retention_held"));
        QVERIFY(after.retention_release_invoice_doc.isEmpty());
        // The one document is the certificate's own invoice, which can still be read.
        QCOMPARE(db().getDocuments("t1", QString()).size(), 1);
        QCOMPARE(db().getSecurityAuditLog("t1", 100).size(), events);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstInvoicedContractsAndJobs)
#include "tst_invoicedcontractsandjobs.moc"
