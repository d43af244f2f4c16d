// Weld testing, event cakes, software sprints, soil surveys, design milestones, ship bunkering,
// hatchery fingerlings, relocations and kitchen ducts: each bills its worked amount on an unpaid
// invoice ("Cash") or a paid receipt (the method given, else its own fallback), on a line at rate 0
// that adds up to the total; a quantity below its floor (or a percentage above its cap) bills the
// bound while the texts and the stored record keep what was entered; the first check wins over the
// gate; the readers raise what they raise; the writer keeps the members' order; a document that
// cannot be saved keeps nothing.
#include "../StockFamilyChecks.h"
#include "IndustryJobValues.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/documents/FinancialDocument.h"
#include "store/families/industry/agro/AquacultureHatcheryBatch.h"
#include "store/families/industry/agro/GeotechSoilCoreSurveyJob.h"
#include "store/families/industry/construction/ArchitecturalDesignMilestone.h"
#include "store/families/industry/construction/IndustrialWeldingNdtOrder.h"
#include "store/families/industry/construction/KitchenExhaustDuctJob.h"
#include "store/families/industry/energy/SoftwareSprintUatMilestone.h"
#include "store/families/industry/hospitality/CustomEventCakeOrder.h"
#include "store/families/industry/transport/CommercialRelocationMoveJob.h"
#include "store/families/industry/transport/MarineShipBunkeringOrder.h"
#include "store/frame/FamilyFields.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

template <typename R, const industry::Policy<R>& Policy, auto Op,
          std::vector<R> (VaultDatabase::*Get)(const QString&) const>
using TradeJob = VerifiedJob<R, Policy, Op, Get>;
#define ZUVENIKA_TRADE_JOB(code, R, policy, op, getter) \
    if (family == QLatin1String(code)) \
        return f(TradeJob<R, industry::policy, &VaultDatabase::op, &VaultDatabase::getter>{});

template <typename F>
void onTradeJob(const QString& family, F f)
{
    ZUVENIKA_TRADE_JOB("NDT-WLD", IndustrialWeldingNdtOrder, kWeldNdtPolicy, verifyNdtAndInvoiceWeldOrder,
                       getIndustrialWeldingNdtOrders)
    ZUVENIKA_TRADE_JOB("CKR-EVT", CustomEventCakeOrder, kEventCakePolicy, confirmAllergenAndBillEventCake,
                       getCustomEventCakeOrders)
    ZUVENIKA_TRADE_JOB("DEV-UAT", SoftwareSprintUatMilestone, kSprintUatPolicy, verifyUatAndBillSoftwareSprint,
                       getSoftwareSprintUatMilestones)
    ZUVENIKA_TRADE_JOB("GEO-SPT", GeotechSoilCoreSurveyJob, kSoilCorePolicy, certifyGeotechAndInvoiceReport,
                       getGeotechSoilCoreJobs)
    ZUVENIKA_TRADE_JOB("ARC-DSN", ArchitecturalDesignMilestone, kDesignMilestonePolicy, approveBoraqsAndInvoiceDesign,
                       getArchitecturalDesignMilestones)
    ZUVENIKA_TRADE_JOB("SHP-BNK", MarineShipBunkeringOrder, kShipBunkeringPolicy, signBdnAndBillShipBunkering,
                       getMarineShipBunkeringOrders)
    ZUVENIKA_TRADE_JOB("AQP-FNG", AquacultureHatcheryBatch, kHatcheryBatchPolicy, verifyOxygenAndInvoiceFingerlings,
                       getAquacultureHatcheryBatches)
    ZUVENIKA_TRADE_JOB("MOV-RLC", CommercialRelocationMoveJob, kRelocationMovePolicy, signInventoryAndBillRelocation,
                       getCommercialRelocationJobs)
    ZUVENIKA_TRADE_JOB("KTC-DCT", KitchenExhaustDuctJob, kKitchenDuctPolicy, certifyNfpaAndBillKitchenDuct,
                       getKitchenExhaustDuctJobs)
    QFAIL(qPrintable("no family " + family));
}
#undef ZUVENIKA_TRADE_JOB

// The record the dialog would send: the client named, the gate's flag set and its reference
// typed, then the row's values.
template <typename P>
typename P::Record tradeRecord(const JobValues& values, bool evidence = true)
{
    return jobRecord<P>(QStringLiteral("Pwani Holdings"), QStringLiteral("REF-52"), values, evidence);
}

} // namespace

class TstSharedBillsB : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultDatabase& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void theWorkedExamplesBill_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<JobValues>("values");
        QTest::addColumn<QString>("method");  // as passed (a receipt's)
        QTest::addColumn<QString>("paidBy");  // as the document holds it
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("notes");   // found in the notes
        QTest::addColumn<QString>("line");    // found in the line's name
        QTest::addColumn<QString>("summary"); // found in the audit summary
        const auto u = [](const char* s) { return QString::fromUtf8(s); };
        QTest::newRow("welds: 32 joints at 3,800")
            << "NDT-WLD" << JobValues{} << "" << "Cash" << 121600.0 << 32.0 << 3800.0
            << u("ASME Welding & NDT Cert NDT-WLD-0001 (12-Inch Sch40 Steam Pipeline · 32 Butt Welds · 32 joints · "
                 "Insp REF-52)")
            << u("NDT-WLD-0001 — Certified Pipeline Welding & Level-II NDT (32 joints)")
            << u("Certified NDT-WLD-0001 (Pwani Holdings · 32 joints · KES 121600)");
        QTest::newRow("welds: no joints bill one and show 0")
            << "NDT-WLD" << JobValues{{"weld_joints_tested_count", 0}} << "" << "Cash" << 3800.0 << 1.0 << 3800.0
            << u(" · 0 joints · Insp REF-52)") << "(0 joints)" << u("(Pwani Holdings · 0 joints · KES 3800)");
        QTest::newRow("welds: a fee of 0.02 on one joint passes")
            << "NDT-WLD" << JobValues{{"weld_joints_tested_count", 1}, {"fee_per_weld_and_ndt", 0.02}} << "" << "Cash"
            << 0.02 << 1.0 << 0.02 << " 1 joints " << "(1 joints)" << "KES 0)";
        QTest::newRow("cake: four tiers and the van")
            << "CKR-EVT" << JobValues{} << "" << "M-Pesa" << 64500.0 << 1.0 << 64500.0
            << u("Custom Event Cake CKR-EVT-0001 (4-Tier Red Velvet & Passion · Gold Leaf Fondant · Allergen Proof "
                 "Signed)")
            << u("CKR-EVT-0001 — Custom Multi-Tier Event Cake & Cold-Van Setup")
            << u("Billed CKR-EVT-0001 (Pwani Holdings · 4 tiers · KES 64500)");
        QTest::newRow("cake: no tiers bill one, a method of one blank kept")
            << "CKR-EVT" << JobValues{{"cake_tiers_count", 0}} << " " << " " << 21000.0 << 1.0 << 21000.0
            << "Allergen Proof Signed)" << "Cold-Van Setup" << u(" · 0 tiers · KES 21000)");
        QTest::newRow("cake: no tier price bills the van alone")
            << "CKR-EVT" << JobValues{{"price_per_tier", 0}} << "Cash" << "Cash" << 6500.0 << 1.0 << 6500.0
            << "Allergen Proof Signed)" << "Cold-Van Setup" << "KES 6500)";
        QTest::newRow("sprint: 80 hours and the set-up")
            << "DEV-UAT" << JobValues{} << "" << "Bank Transfer" << 485000.0 << 1.0 << 485000.0
            << u("Software UAT Handover DEV-UAT-0001 (ERP Cloud Migration & M-Pesa API Integration · Sprint 4 · 80 "
                 "hrs · UAT REF-52)")
            << u("DEV-UAT-0001 — Custom Software Sprint & Cloud Go-Live (80 hrs)")
            << u("Handover DEV-UAT-0001 (Pwani Holdings · UAT REF-52 · KES 485000)");
        QTest::newRow("sprint: 0.4 hours bill one and show 0")
            << "DEV-UAT" << JobValues{{"engineering_hours_logged", 0.4}} << "M-Pesa" << "M-Pesa" << 50500.0 << 1.0
            << 50500.0 << u(" · 0 hrs · UAT REF-52)") << "(0 hrs)" << "KES 50500)";
        QTest::newRow("soil: 80 m and the report")
            << "GEO-SPT" << JobValues{} << "" << "Cash" << 391000.0 << 1.0 << 391000.0
            << u("Geotech Soil & SPT Report GEO-SPT-0001 (4x 20m Core Boreholes · Triaxial & SPT Bearing · 80m · "
                 "Signed REF-52)")
            << u("GEO-SPT-0001 — Soil Core Drilling & Triaxial Bearing Report (80m)")
            << u("Certified GEO-SPT-0001 (Pwani Holdings · 80m · KES 391000)");
        QTest::newRow("soil: 0.4 m bill one and show 0")
            << "GEO-SPT" << JobValues{{"drilled_meters_total", 0.4}} << "" << "Cash" << 59200.0 << 1.0 << 59200.0
            << u(" · 0m · Signed REF-52)") << "(0m)" << u(" · 0m · KES 59200)");
        QTest::newRow("soil: no rate bills the report alone")
            << "GEO-SPT" << JobValues{{"rate_per_meter_drilled", 0}} << "" << "Cash" << 55000.0 << 1.0 << 55000.0
            << "80m" << "(80m)" << "KES 55000)";
        QTest::newRow("design: 1.5 % of 120 million")
            << "ARC-DSN" << JobValues{} << "" << "Cash" << 1800000.0 << 1.0 << 1800000.0
            << u("Architectural Design ARC-DSN-0001 (Mixed-Use 14-Floor Plaza · Detailed Working Drawings · 1.5% · "
                 "Stamp REF-52)")
            << u("ARC-DSN-0001 — BORAQS Stamped Drawings & NCA Milestone (Mixed-Use 14-Floor Plaza · Detailed Working "
                 "Drawings)")
            << u("Approved ARC-DSN-0001 (Pwani Holdings · REF-52 · KES 1800000)");
        QTest::newRow("design: 20 %") << "ARC-DSN" << JobValues{{"milestone_fee_percent", 20}} << "" << "Cash"
                                      << 24000000.0 << 1.0 << 24000000.0 << u(" · 20.0% · ") << "NCA Milestone"
                                      << "KES 24000000)";
        QTest::newRow("design: 35 % bills 20 and shows 35.0")
            << "ARC-DSN" << JobValues{{"milestone_fee_percent", 35}} << "" << "Cash" << 24000000.0 << 1.0
            << 24000000.0 << u(" · 35.0% · Stamp REF-52)") << "NCA Milestone" << "KES 24000000)";
        QTest::newRow("bunkers: 40 t and the stores")
            << "SHP-BNK" << JobValues{} << "" << "Bank Transfer" << 4840000.0 << 1.0 << 4840000.0
            << u("Marine Bunkering & Stores SHP-BNK-0001 (MGO Marine Gasoil & Galley Stores · Kilindini Berth 11 · "
                 "40.0 MT · KPA REF-52)")
            << u("SHP-BNK-0001 — Marine Fuel Bunkering & Ship Chandling (40.0 MT)")
            << u("Settled SHP-BNK-0001 (Pwani Holdings · 40.0 MT · KES 4840000)");
        QTest::newRow("bunkers: 0.2 t bill half a ton and show 0.2")
            << "SHP-BNK" << JobValues{{"metric_tons_delivered", 0.2}} << "" << "Bank Transfer" << 297500.0 << 1.0
            << 297500.0 << u(" · 0.2 MT · KPA REF-52)") << "(0.2 MT)" << u(" · 0.2 MT · KES 297500)");
        QTest::newRow("fingerlings: 10,000 and the bags")
            << "AQP-FNG" << JobValues{} << "" << "Cash" << 128500.0 << 1.0 << 128500.0
            << u("Hatchery Dispatch AQP-FNG-0001 (Monosex Nile Tilapia · 3g Graded Fingerlings · 10000 fingerlings · "
                 "O2 6.8 mg/L)")
            << u("AQP-FNG-0001 — Graded Hatchery Fingerlings & Oxygenated Transport (10000 pcs)")
            << u("Dispatched AQP-FNG-0001 (Pwani Holdings · O2 6.8 mg/L · KES 128500)");
        QTest::newRow("fingerlings: 50 bill a hundred and show 50")
            << "AQP-FNG" << JobValues{{"fingerlings_count", 50}} << "" << "Cash" << 9700.0 << 1.0 << 9700.0
            << u(" · 50 fingerlings · ") << "(50 pcs)" << "KES 9700)";
        QTest::newRow("fingerlings: oxygen of 5 passes, shown 5.0")
            << "AQP-FNG" << JobValues{{"dissolved_oxygen_mg_per_l", 5}} << "" << "Cash" << 128500.0 << 1.0 << 128500.0
            << "O2 5.0 mg/L)" << "(10000 pcs)" << "O2 5.0 mg/L";
        QTest::newRow("fingerlings: a negative price bills the bags")
            << "AQP-FNG" << JobValues{{"price_per_fingerling", -12}} << "" << "Cash" << 8500.0 << 1.0 << 8500.0
            << "10000 fingerlings" << "(10000 pcs)" << "KES 8500)";
        QTest::newRow("move: 35 cbm and the insurance")
            << "MOV-RLC" << JobValues{} << "" << "M-Pesa" << 180000.0 << 1.0 << 180000.0
            << u("Commercial Relocation MOV-RLC-0001 (Westlands to Karen · 35 cbm Crated Office & Art · 35.0 cbm · "
                 "Pre-Load Signed)")
            << u("MOV-RLC-0001 — Crated Relocation & Transit Insurance (35.0 cbm)")
            << u("Relocated MOV-RLC-0001 (Pwani Holdings · 35.0 cbm · KES 180000)");
        QTest::newRow("move: 0.5 cbm bill one and show 0.5")
            << "MOV-RLC" << JobValues{{"volume_cubic_meters", 0.5}} << "" << "M-Pesa" << 27000.0 << 1.0 << 27000.0
            << u(" · 0.5 cbm · Pre-Load Signed)") << "(0.5 cbm)" << u(" · 0.5 cbm · KES 27000)");
        QTest::newRow("duct: 24 m and the pump-out")
            << "KTC-DCT" << JobValues{} << "" << "M-Pesa" << 85700.0 << 1.0 << 85700.0
            << u("Kitchen Exhaust Duct KTC-DCT-0001 (Main Extraction Hood + 24m Duct + 500L Grease Trap · 24.0m · "
                 "NFPA REF-52)")
            << u("KTC-DCT-0001 — Hood/Duct Degreasing & Grease-Trap Pump-Out (24.0m)")
            << u("Certified KTC-DCT-0001 (Pwani Holdings · REF-52 · KES 85700)");
        QTest::newRow("duct: no metres bill one and show 0.0")
            << "KTC-DCT" << JobValues{{"linear_meters_cleaned", 0}} << "" << "M-Pesa" << 21300.0 << 1.0 << 21300.0
            << u(" · 0.0m · NFPA REF-52)") << "(0.0m)" << "KES 21300)";
    }
    void theWorkedExamplesBill()
    {
        QFETCH(QString, code);
        QFETCH(JobValues, values);
        QFETCH(QString, method);
        QFETCH(QString, paidBy);
        QFETCH(double, amount);
        QFETCH(double, quantity);
        QFETCH(double, price);
        QFETCH(QString, notes);
        QFETCH(QString, line);
        QFETCH(QString, summary);
        onTradeJob(code, [&]<typename P>(P) {
            using R = typename P::Record;
            const bool invoiced = P::policy().variant == industry::Variant::Invoice;
            auto r = tradeRecord<P>(values);
            const QJsonObject entered = R::toJson(r);
            FinancialDocument doc;
            billFirstRecord<P>(db(), r, method, code, &doc);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(doc.doc_type, QString::fromLatin1(invoiced ? "invoice" : "receipt"));
            QCOMPARE(doc.status, QString::fromLatin1(invoiced ? "unpaid" : "paid"));
            QCOMPARE(doc.payment_method, paidBy);
            QCOMPARE(doc.customer_name, QStringLiteral("Pwani Holdings"));
            QCOMPARE(doc.grand_total, amount);
            QCOMPARE(doc.subtotal, amount);
            QCOMPARE(doc.tax_total, 0.0);
            QCOMPARE(doc.line_items.size(), 1);
            const DocumentLineItem& item = doc.line_items.front();
            QCOMPARE(item.quantity, quantity);
            QCOMPARE(item.unit_price, price);
            QCOMPARE(item.tax_rate, 0.0);
            QCOMPARE(item.quantity * item.unit_price, doc.grand_total);
            QCOMPARE(item.unit, QString::fromUtf8(P::policy().lines[0].unit));
            QVERIFY2(doc.notes.contains(notes), qPrintable(doc.notes));
            QVERIFY2(item.name.contains(line), qPrintable(item.name));
            const QStringList audited = summariesOf(db(), P::policy().auditType);
            QCOMPARE(audited.size(), 1);
            QVERIFY2(audited.front().contains(summary), qPrintable(audited.front()));
            // The stored record keeps what was entered, not what was billed; the reader then
            // raises what it raises.
            const QJsonArray stored =
                QJsonDocument::fromJson(db().getSecret(QLatin1String(P::policy().spec.family.prefix) + "t1").toUtf8())
                    .array();
            QCOMPARE(stored.size(), 1);
            for (const QString& key : values.keys())
                QCOMPARE(stored.at(0).toObject().value(key), entered.value(key));
            QCOMPARE(stored.at(0).toObject(), R::toJson(r));
            const auto kept = P::stored(db());
            QCOMPARE(kept.size(), std::size_t(1));
            QCOMPARE(R::toJson(kept.front()), R::toJson(R::fromJson(R::toJson(r))));
        });
    }

    // A refused record stores nothing; the first check is given before the gate's; a record the
    // gate refused is billed as it stands with the gate off.
    void refusalsStoreNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<JobValues>("values");
        QTest::addColumn<bool>("byGate"); // else by the first check
        QTest::newRow("welds: 0.01 on one joint") << "NDT-WLD"
                                                  << JobValues{{"weld_joints_tested_count", 1},
                                                               {"fee_per_weld_and_ndt", 0.01}}
                                                  << false;
        QTest::newRow("welds: a negative fee") << "NDT-WLD" << JobValues{{"fee_per_weld_and_ndt", -3800}} << false;
        QTest::newRow("welds: the test not passed") << "NDT-WLD" << JobValues{{"level_two_ndt_passed", false}} << true;
        QTest::newRow("welds: an inspector of spaces") << "NDT-WLD" << JobValues{{"asme_ndt_inspector_ref", "   "}}
                                                       << true;
        QTest::newRow("welds: no client and no test")
            << "NDT-WLD" << JobValues{{"epc_contractor_client", "  "}, {"level_two_ndt_passed", false}} << false;
        QTest::newRow("cake: the proof not signed")
            << "CKR-EVT" << JobValues{{"allergen_and_design_proof_signed", false}} << true;
        QTest::newRow("cake: nothing to bill")
            << "CKR-EVT" << JobValues{{"price_per_tier", 0}, {"cold_van_delivery_setup_fee", 0}} << false;
        QTest::newRow("sprint: passed without an approval reference")
            << "DEV-UAT" << JobValues{{"uat_approval_cert_ref", ""}} << true;
        QTest::newRow("sprint: no rate and no set-up")
            << "DEV-UAT" << JobValues{{"hourly_engineering_rate", 0}, {"cloud_infra_setup_fee", 0}} << false;
        QTest::newRow("soil: not signed") << "GEO-SPT" << JobValues{{"civil_geotech_eng_signed", false}} << true;
        QTest::newRow("soil: an EBK reference of spaces") << "GEO-SPT" << JobValues{{"ebk_geotech_eng_ref", "  "}}
                                                          << true;
        QTest::newRow("soil: no rate and no report fee")
            << "GEO-SPT" << JobValues{{"rate_per_meter_drilled", 0}, {"triaxial_lab_report_fee", 0}} << false;
        QTest::newRow("design: 1 at 1 % is exactly 0.01")
            << "ARC-DSN" << JobValues{{"construction_budget_estimate", 1}, {"milestone_fee_percent", 1}} << false;
        QTest::newRow("design: a negative percentage") << "ARC-DSN" << JobValues{{"milestone_fee_percent", -2}}
                                                       << false;
        QTest::newRow("design: a negative budget") << "ARC-DSN" << JobValues{{"construction_budget_estimate", -5e6}}
                                                   << false;
        QTest::newRow("design: drawings not approved")
            << "ARC-DSN" << JobValues{{"nca_county_drawings_approved", false}} << true;
        QTest::newRow("design: approved without a stamp") << "ARC-DSN" << JobValues{{"boraqs_architect_stamp_ref", ""}}
                                                          << true;
        QTest::newRow("bunkers: signed without a KPA reference")
            << "SHP-BNK" << JobValues{{"kpa_bunker_clearance_ref", ""}} << true;
        QTest::newRow("bunkers: the delivery note not signed")
            << "SHP-BNK" << JobValues{{"master_bdn_signed_and_kpa_cleared", false}} << true;
        QTest::newRow("fingerlings: oxygen of 4.9") << "AQP-FNG" << JobValues{{"dissolved_oxygen_mg_per_l", 4.9}}
                                                    << true;
        QTest::newRow("fingerlings: no price and no bags")
            << "AQP-FNG" << JobValues{{"price_per_fingerling", 0}, {"oxygenated_transport_bag_fee", 0}} << false;
        QTest::newRow("fingerlings: a client of blanks and low oxygen")
            << "AQP-FNG" << JobValues{{"fish_farmer_or_cage_client", "   "}, {"dissolved_oxygen_mg_per_l", 0}}
            << false;
        QTest::newRow("move: the inventory not signed")
            << "MOV-RLC" << JobValues{{"pre_load_condition_inventory_signed", false}} << true;
        QTest::newRow("duct: not cleared, the certificate given")
            << "KTC-DCT" << JobValues{{"nfpa_fire_code_grease_cleared", false}} << true;
        QTest::newRow("duct: cleared, a certificate of blanks") << "KTC-DCT" << JobValues{{"nfpa_cert_number", "  "}}
                                                                << true;
    }
    void refusalsStoreNothing()
    {
        QFETCH(QString, code);
        QFETCH(JobValues, values);
        QFETCH(bool, byGate);
        onTradeJob(code, [&]<typename P>(P) { checkRefusalStoresNothing<P>(db(), tradeRecord<P>(values), byGate); });
    }

    // What the readers raise, and what they keep: a count is read only from a whole JSON number.
    void theReadersRaiseTheirCounts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored"); // invalid: the key left out
        QTest::addColumn<double>("read");
        QTest::newRow("welds: 0 reads 1") << "NDT-WLD" << "weld_joints_tested_count" << QVariant(0) << 1.0;
        QTest::newRow("welds: -4 reads 1") << "NDT-WLD" << "weld_joints_tested_count" << QVariant(-4) << 1.0;
        QTest::newRow("welds: 2.5 reads 32") << "NDT-WLD" << "weld_joints_tested_count" << QVariant(2.5) << 32.0;
        QTest::newRow("welds: a text reads 32") << "NDT-WLD" << "weld_joints_tested_count" << QVariant("20") << 32.0;
        QTest::newRow("welds: past 32 bits reads 32")
            << "NDT-WLD" << "weld_joints_tested_count" << QVariant(4294967296.0) << 32.0;
        QTest::newRow("welds: none reads 32") << "NDT-WLD" << "weld_joints_tested_count" << QVariant() << 32.0;
        QTest::newRow("cake: 0 tiers read 1") << "CKR-EVT" << "cake_tiers_count" << QVariant(0) << 1.0;
        QTest::newRow("fingerlings: 50 read 100") << "AQP-FNG" << "fingerlings_count" << QVariant(50) << 100.0;
        QTest::newRow("fingerlings: 100 read 100") << "AQP-FNG" << "fingerlings_count" << QVariant(100) << 100.0;
        QTest::newRow("fingerlings: none read 10,000") << "AQP-FNG" << "fingerlings_count" << QVariant() << 10000.0;
        QTest::newRow("fingerlings: oxygen as stored") << "AQP-FNG" << "dissolved_oxygen_mg_per_l" << QVariant(0)
                                                       << 0.0;
        QTest::newRow("sprint: hours as stored") << "DEV-UAT" << "engineering_hours_logged" << QVariant(0.4) << 0.4;
        QTest::newRow("bunkers: tons as stored") << "SHP-BNK" << "metric_tons_delivered" << QVariant(0.2) << 0.2;
        QTest::newRow("design: the percentage as stored") << "ARC-DSN" << "milestone_fee_percent" << QVariant(35)
                                                          << 35.0;
        QTest::newRow("duct: a negative length as stored") << "KTC-DCT" << "linear_meters_cleaned" << QVariant(-3)
                                                           << -3.0;
    }
    void theReadersRaiseTheirCounts()
    {
        QFETCH(QString, code);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(double, read);
        onTradeJob(code, [&]<typename P>(P) { QCOMPARE(readBack<typename P::Record>(key, stored), read); });
    }

    // The writer's keys in the members' order as the families give them: the design milestone's
    // stamp before its approval, the hatchery batch with no flag and no reference.
    void theWriterKeepsTheMembersOrder_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("own"); // between the client and the document's number
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("document");
        QTest::newRow("welds") << "NDT-WLD"
                               << QStringList{"pipeline_and_weld_spec", "weld_joints_tested_count",
                                              "fee_per_weld_and_ndt", "level_two_ndt_passed",
                                              "asme_ndt_inspector_ref"}
                               << "ndt_cert_number" << "epc_contractor_client" << "invoice_doc_number";
        QTest::newRow("cake") << "CKR-EVT"
                              << QStringList{"tiers_flavor_and_decor_spec", "cake_tiers_count", "price_per_tier",
                                             "cold_van_delivery_setup_fee", "allergen_and_design_proof_signed"}
                              << "cake_order_number" << "couple_or_event_client" << "receipt_doc_number";
        QTest::newRow("sprint") << "DEV-UAT"
                                << QStringList{"module_and_cloud_scope", "engineering_hours_logged",
                                               "hourly_engineering_rate", "cloud_infra_setup_fee",
                                               "client_uat_sign_off_passed", "uat_approval_cert_ref"}
                                << "sprint_milestone_number" << "enterprise_client_name" << "receipt_doc_number";
        QTest::newRow("soil") << "GEO-SPT"
                              << QStringList{"borehole_and_lab_spec", "drilled_meters_total", "rate_per_meter_drilled",
                                             "triaxial_lab_report_fee", "civil_geotech_eng_signed",
                                             "ebk_geotech_eng_ref"}
                              << "geo_report_number" << "developer_or_tower_project" << "invoice_doc_number";
        QTest::newRow("design") << "ARC-DSN"
                                << QStringList{"project_stage_and_drawing_spec", "construction_budget_estimate",
                                               "milestone_fee_percent", "boraqs_architect_stamp_ref",
                                               "nca_county_drawings_approved"}
                                << "design_milestone_number" << "developer_client_name" << "invoice_doc_number";
        QTest::newRow("bunkers") << "SHP-BNK"
                                 << QStringList{"fuel_grade_and_berth_spec", "metric_tons_delivered",
                                                "price_per_metric_ton", "ship_stores_and_chandling_fee",
                                                "master_bdn_signed_and_kpa_cleared", "kpa_bunker_clearance_ref"}
                                 << "bunker_order_number" << "vessel_name_and_imo" << "receipt_doc_number";
        QTest::newRow("fingerlings") << "AQP-FNG"
                                     << QStringList{"species_and_grade_spec", "fingerlings_count",
                                                    "price_per_fingerling", "oxygenated_transport_bag_fee",
                                                    "dissolved_oxygen_mg_per_l"}
                                     << "hatchery_batch_number" << "fish_farmer_or_cage_client" << "invoice_doc_number";
        QTest::newRow("move") << "MOV-RLC"
                              << QStringList{"route_and_packing_spec", "volume_cubic_meters", "rate_per_cubic_meter",
                                             "transit_insurance_premium", "pre_load_condition_inventory_signed"}
                              << "move_job_number" << "client_or_corporate_office" << "receipt_doc_number";
        QTest::newRow("duct") << "KTC-DCT"
                              << QStringList{"hood_and_grease_trap_spec", "linear_meters_cleaned",
                                             "rate_per_linear_meter", "grease_trap_pump_out_fee",
                                             "nfpa_fire_code_grease_cleared", "nfpa_cert_number"}
                              << "duct_job_number" << "restaurant_or_hotel_name" << "receipt_doc_number";
    }
    void theWriterKeepsTheMembersOrder()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, own);
        QFETCH(QString, number);
        QFETCH(QString, client);
        QFETCH(QString, document);
        onTradeJob(code, [&]<typename P>(P) {
            checkBilledOnceKeyOrder<typename P::Record>(number, client, own, document);
        });
    }

    // A document that cannot be saved takes the record and its event with it.
    void aFailedDocumentKeepsNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("failure");
        QTest::newRow("welds") << "NDT-WLD" << "Failed to issue industrial welding NDT invoice.";
        QTest::newRow("cake") << "CKR-EVT" << "Failed to issue custom event cake receipt.";
        QTest::newRow("sprint") << "DEV-UAT" << "Failed to issue software UAT sprint receipt.";
        QTest::newRow("soil") << "GEO-SPT" << "Failed to issue geotechnical survey invoice.";
        QTest::newRow("design") << "ARC-DSN" << "Failed to issue architectural design milestone invoice.";
        QTest::newRow("bunkers") << "SHP-BNK" << "Failed to issue marine bunkering receipt.";
        QTest::newRow("fingerlings") << "AQP-FNG" << "Failed to issue aquaculture hatchery invoice.";
        QTest::newRow("move") << "MOV-RLC" << "Failed to issue commercial relocation receipt.";
        QTest::newRow("duct") << "KTC-DCT" << "Failed to issue kitchen duct cleaning receipt.";
    }
    void aFailedDocumentKeepsNothing()
    {
        QFETCH(QString, code);
        QFETCH(QString, failure);
        QVERIFY(breakTable(t->dbPath(), "documents"));
        onTradeJob(code, [&]<typename P>(P) {
            auto r = tradeRecord<P>({});
            FinancialDocument out;
            QString error;
            QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
            QVERIFY(!P::bill(db(), r, true, &out, &error));
            QCOMPARE(error, failure);
            QVERIFY(out.id.isEmpty());
            QVERIFY((r.*(P::policy().document)).isEmpty());
            QCOMPARE(changed.count(), 0);
            QVERIFY(P::stored(db()).empty());
            QCOMPARE(eventsOf(db(), QString::fromUtf8(P::policy().auditType)), 0);
        });
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSharedBillsB)
#include "tst_sharedbillsb.moc"
