// The grid battery, nut kernel, bridge span, oil refinery and cleanroom families: the worked
// defaults bill their amounts on one line at rate 0 (an unpaid invoice on "Cash", or a paid
// receipt on the method given, else "Bank Transfer"); a quantity below its floor bills the floor
// while the texts and the stored record keep what was entered; each gate holds at its bound and
// refuses past it, the first check before it; the texts write their numbers with their own
// decimals; a document or an audit event that cannot be saved keeps nothing; the books balance.
#include "CheckedRecords.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/documents/FinancialDocument.h"
#include "store/families/industry/InvoicedGridNutAndBridgeJobs.h"
#include "store/families/industry/ReceiptedRefineryAndCleanroomJobs.h"
#include "store/frame/FamilyFields.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <limits>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Values = QVariantMap; // field key -> value, set on the record as it stands

// A code added here also needs an entry in onTemplateJob, which otherwise ends in its QFAIL for
// that code. The codes stay plain C strings because QTest::addRow formats them with %s in the row
// names.
const char* const kGridNutBridgeOilAndCleanroomCodes[] = {"SMR-GRD", "CAS-NUT", "TNL-BRG", "PLM-OLR", "CLN-RMT"};

// Turns a family code known at run time into a type known at compile time: f gets an object whose
// type P carries Record, policy(), bill() and stored(). The test bodies are generic lambdas
// compiled for all five families, so they may use just what the five types share. A QVERIFY or
// QCOMPARE that fails inside f returns from f alone; the calling test function goes on after this
// call.
template <typename F>
void onTemplateJob(const QString& family, F f)
{
    // Each entry ties a code to its record type, policy, billing method and reader. The record
    // types differ, so a plain table of values could not hold them; a code that no entry takes
    // falls through to the QFAIL below.
    ZUVENIKA_VERIFIED_JOB("SMR-GRD", RovezGridBessCommissionJob, kGridBessPolicy, verifyIeee1547AndInvoiceBess,
                          getRovezGridBessJobs)
    ZUVENIKA_VERIFIED_JOB("CAS-NUT", NutKernelExportRoastLot, kNutKernelPolicy, verifyPeroxideAndInvoiceNutLot,
                          getNutKernelExportRoastLots)
    ZUVENIKA_VERIFIED_JOB("TNL-BRG", BridgePostTensionSpanJob, kBridgeSpanPolicy, verifyDeflectionAndInvoiceBridge,
                          getBridgePostTensionJobs)
    ZUVENIKA_VERIFIED_JOB("PLM-OLR", EdibleOilRefineryBatch, kOilRefineryPolicy, verifyFfaAndBillRefinedOil,
                          getEdibleOilRefineryBatches)
    ZUVENIKA_VERIFIED_JOB("CLN-RMT", CleanroomHepaValidationJob, kCleanroomPolicy,
                          verifyParticleCountAndBillCleanroom, getCleanroomHepaValidationJobs)
    QFAIL(qPrintable("no family " + family));
}

// The summaries of the tenant's audit events of the type, oldest first.
QStringList summaries(const VaultDatabase& db, const char* type)
{
    // The log is read up to 50 events and prepend turns its order round, so the result is oldest
    // first because the log itself comes newest first. A test that writes more than 50 events
    // would need a higher limit here.
    QStringList out;
    for (const SecurityAuditEvent& e : db.getSecurityAuditLog("t1", 50))
        if (e.event_type == QLatin1String(type))
            out.prepend(e.summary);
    return out;
}

} // namespace

// Each test is a slot with a matching _data slot that supplies its rows, except the last one,
// which bills all five families into one store. The rows give a family code and the expected
// values, and onTemplateJob runs one generic body for the family. Every row starts on an empty
// store of its own, so numbers begin at 0001 and a count of documents or events is the work of
// that row alone.
class TstTemplateBillsD : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Valid between init and cleanup only, since the store belongs to the fixture held in t.
    VaultDatabase& db() { return t->store(); }
    // Reads the raw text kept for tenant t1 under the family's prefix, past the typed readers, so
    // a test can see exactly what was written, or that nothing was.
    QString storedText(const char* prefix) { return db().getSecret(QLatin1String(prefix) + "t1"); }
    static void families()
    {
        QTest::addColumn<QString>("code");
        for (const char* code : kGridNutBridgeOilAndCleanroomCodes)
            QTest::newRow(code) << QString::fromLatin1(code);
    }

private slots:
    // Qt Test runs this before each data row, not once per test function, which is what keeps the
    // rows independent.
    void init()
    {
        // The fixed clock is what the expected texts rest on: 2 March 2026, 09:00 UTC gives the
        // created_at of 2026-03-02T09:00:00.000Z and the 202603 in the document numbers.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    // Drops the store after each row, so nothing a row has billed or broken reaches the next.
    void cleanup() { t.reset(); }

    // The defaults with the client named, the flag set and a reference typed: the whole document,
    // its one line, the notes, the audit event and the stored record; the second is numbered on.
    void theDefaultsBill_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("summary");
        // The amount is quantity times rate plus fee. For the grid battery that is 20 x 260000 +
        // 400000 = 5600000; the row in theClampsBill_data that bills a single MWh at 660000 pins
        // the same rate and fee.
        QTest::newRow("grid battery") << "SMR-GRD" << 5600000.0
            << u8("BESS Rovez-Grid SMR-GRD-0001 (20 MWh LFP Grid-Scale BESS + IEC-61850 SCADA + IEEE-1547 Protection "
                  "· 20.0 MWh · REF-77)")
            << u8("SMR-GRD-0001 — Utility BESS & IEC-61850 SCADA IEEE-1547 Commissioning (20.0 MWh)") << "site"
            << "rovez_grid_bess_ieee1547_cleared"
            << u8("Interconnected SMR-GRD-0001 (Savannah Holdings · 20.0 MWh · KES 5600000)");
        // 250 cartons x 15200 + 100000 = 3900000. The quantity shows in the line's name while the
        // notes carry the peroxide value, so the two texts check different fields.
        QTest::newRow("nut kernels") << "CAS-NUT" << 3900000.0
            << u8("Nut Kernel Export CAS-NUT-0001 (Style 1S Whole Macadamia Kernels · 250x 11.34kg Vacuum Foil "
                  "Cartons · 2.1 meq/kg · REF-77)")
            << u8("CAS-NUT-0001 — Vacuum-Packed Macadamia/Cashew Kernel Export (250 cartons · 2.1 meq/kg)") << "lot"
            << "nut_kernel_peroxide_afa_cleared"
            << u8("Exported CAS-NUT-0001 (Savannah Holdings · 2.1 meq/kg · KES 3900000)");
        // 3 spans x 1450000 + 450000 = 4800000.
        QTest::newRow("bridge spans") << "TNL-BRG" << 4800000.0
            << u8("Bridge Stressing TNL-BRG-0001 (45m Precast Box-Girder Span · 24 Post-Tensioned Strands + Static "
                  "Load Test · 3 spans · REF-77)")
            << u8("TNL-BRG-0001 — Post-Tensioned Box-Girder Stressing & KeNHA Load Test (3 spans)") << "job"
            << "bridge_span_kenha_load_cleared"
            << u8("Cleared TNL-BRG-0001 (Savannah Holdings · 3 spans · KES 4800000)");
        // 25 tonnes x 168000 + 100000 = 4300000. The tonnes are written with one decimal and the
        // acid value with two.
        QTest::newRow("oil refinery") << "PLM-OLR" << 4300000.0
            << u8("Oil Refinery PLM-OLR-0001 (RBD Palm Olein Fortified (Vit A) · 25-MT Bulk Food-Grade Tanker · "
                  "0.08% FFA · REF-77)")
            << u8("PLM-OLR-0001 — RBD Fortified Edible Oil Tanker Dispatch (25.0 MT · 0.08% FFA)") << "batch"
            << "edible_oil_ffa_kebs_cleared"
            << u8("Dispatched PLM-OLR-0001 (Savannah Holdings · 0.08% FFA · KES 4300000)");
        // 16 filters x 22500 + 90000 = 450000. The particle count is written whole and without
        // grouping, as 124000.
        QTest::newRow("cleanroom") << "CLN-RMT" << 450000.0
            << u8("Cleanroom ISO-7 CLN-RMT-0001 (ISO-14644 Class 7 Sterile Fill Suite · 16 HEPA H14 DOP Scans + Air "
                  "Changes · 124000/m3 · REF-77)")
            << u8("CLN-RMT-0001 — ISO-14644 Class-7 HEPA DOP & Particle Validation (16 filters)") << "suite"
            << "cleanroom_iso14644_hepa_cleared"
            << u8("Certified CLN-RMT-0001 (Savannah Holdings · 124000/m3 · KES 450000)");
    }
    void theDefaultsBill()
    {
        QFETCH(QString, code);
        QFETCH(double, amount);
        QFETCH(QString, notes);
        QFETCH(QString, line);
        QFETCH(QString, unit);
        QFETCH(QString, event);
        QFETCH(QString, summary);
        onTemplateJob(code, [&]<typename P>(P) {
            using R = typename P::Record;
            const industry::Policy<R>& policy = P::policy();
            const bool receipt = policy.variant == industry::Variant::Receipt;
            // With no values passed the record keeps its defaults, apart from the client, flag and
            // reference that checkedRecord fills in. It is not const because bill writes the
            // number, status, tenant, time and document number back into it.
            R r = checkedRecord(policy, {});
            QVERIFY(industry::passesGate(r));
            FinancialDocument out;
            QString error;
            // The spies are connected after the record is made and before the bill, so a count of
            // 1 shows that the document, the record and the audit event are announced together,
            // not one by one.
            QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
            QSignalSpy committed(&db(), &VaultDatabase::vaultCommitted);
            QVERIFY2(P::bill(db(), r, true, QString(), &out, &error), qPrintable(error));
            QCOMPARE(changed.count(), 1);
            QCOMPARE(committed.count(), 1);
            // The number field has its own name in each record type, so it is reached through the
            // member pointer held by the policy.
            QCOMPARE(r.*(policy.spec.codec.number), code + "-0001");
            QCOMPARE(r.status, QString::fromUtf8(policy.spec.initialStatus));
            QCOMPARE(r.tenant_id, QStringLiteral("t1"));
            QCOMPARE(r.currency, QStringLiteral("KES"));
            QCOMPARE(r.created_at, QStringLiteral("2026-03-02T09:00:00.000Z"));
            // The id is kept without the braces that a QUuid writes by default.
            QVERIFY(!r.id.isEmpty() && !r.id.contains(u'{'));
            const QList<FinancialDocument> docs = db().getDocuments("t1", QString());
            QCOMPARE(docs.size(), 1);
            const FinancialDocument& doc = docs.front();
            // What the caller gets in out must be the document that was stored, and the record
            // must point to it by number.
            QCOMPARE(out.doc_number, doc.doc_number);
            QCOMPARE(out.grand_total, amount);
            QCOMPARE(r.*(policy.document), doc.doc_number);
            QVERIFY2(doc.doc_number.startsWith(receipt ? "RCP-202603-" : "INV-202603-"), qPrintable(doc.doc_number));
            // One line of quantity 1 carries the whole amount as its unit price; the job's own
            // quantity appears in the texts only. The second amount is that unit price.
            checkOneLineDocument(doc, receipt, receipt ? QStringLiteral("Bank Transfer") : QStringLiteral("Cash"),
                                 QStringLiteral("Savannah Holdings"), amount, 1, amount, qPrintable(unit));
            // A failed check inside checkOneLineDocument returns from that helper alone, so this
            // stops the checks below from running on a document already found wrong.
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(doc.currency, QStringLiteral("KES"));
            QCOMPARE(doc.notes, notes);
            QCOMPARE(doc.line_items.front().name, line);
            // Comparing the whole list, not searching it, also proves that exactly one event of
            // this type was written.
            QCOMPARE(summaries(db(), policy.auditType), QStringList{summary});
            // The event name is spelled out in the row because the line above looks events up by
            // the policy's own type and would follow a change of that name without failing.
            QCOMPARE(QString::fromUtf8(policy.auditType), event);
            for (const SecurityAuditEvent& e : db().getSecurityAuditLog("t1", 50))
                if (e.event_type == event)
                    QCOMPARE(e.severity, QStringLiteral("info"));
            // The record handed back must equal the stored one field by field, including what bill
            // filled in, so a caller can go on with r without reading it again.
            const QJsonArray stored = QJsonDocument::fromJson(storedText(policy.spec.family.prefix).toUtf8()).array();
            QCOMPARE(stored.size(), 1);
            QCOMPARE(stored.at(0).toObject(), R::toJson(r));
            // A fresh record, since r already holds its number and document. It must take 0002 and
            // stand in front: the stored list is newest first.
            R second = checkedRecord(policy, {});
            QVERIFY(P::bill(db(), second, true, QString(), nullptr, &error));
            QCOMPARE(second.*(policy.spec.codec.number), code + "-0002");
            QCOMPARE(P::stored(db()).front().id, second.id);
            QCOMPARE(P::stored(db()).back().id, r.id);
        });
    }

    // A receipt takes the method given as it is, else "Bank Transfer"; an invoice is on "Cash".
    void theMethodFollowsTheVariant_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("paidBy");
        // The empty text is what makes a receipt fall back to "Bank Transfer". The next row shows
        // that a single space does not: the method is neither trimmed nor tested for blanks,
        // unlike the party and the reference.
        QTest::newRow("oil refinery, none named") << "PLM-OLR" << "" << "Bank Transfer";
        QTest::newRow("oil refinery, a single space") << "PLM-OLR" << " " << " ";
        QTest::newRow("cleanroom, none named") << "CLN-RMT" << "" << "Bank Transfer";
        // The spaces around the name must reach the document, so trimming the method anywhere on
        // the way would fail this row.
        QTest::newRow("cleanroom, with spaces around") << "CLN-RMT" << " M-Pesa " << " M-Pesa ";
        QTest::newRow("grid battery invoice") << "SMR-GRD" << "" << "Cash";
        QTest::newRow("nut kernel invoice") << "CAS-NUT" << "" << "Cash";
        QTest::newRow("bridge span invoice") << "TNL-BRG" << "" << "Cash";
    }
    void theMethodFollowsTheVariant()
    {
        QFETCH(QString, code);
        QFETCH(QString, method);
        QFETCH(QString, paidBy);
        onTemplateJob(code, [&]<typename P>(P) {
            auto r = checkedRecord(P::policy(), {});
            FinancialDocument out;
            QVERIFY(P::bill(db(), r, true, method, &out, nullptr));
            // The store began empty, so the front document is the one just billed. It is read back
            // from the store and not taken from out, so the saved method and status are what is
            // checked.
            const FinancialDocument doc = db().getDocuments("t1", QString()).front();
            QCOMPARE(doc.payment_method, paidBy);
            const bool receipt = P::policy().variant == industry::Variant::Receipt;
            QCOMPARE(doc.status, receipt ? QStringLiteral("paid") : QStringLiteral("unpaid"));
        });
    }

    // A quantity below its floor, or a negative rate or fee, bills what the floor gives; the texts
    // and the stored record keep what was entered.
    void theClampsBill_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<Values>("values");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("notes");   // found in the notes
        QTest::addColumn<QString>("line");    // found in the line's name
        QTest::addColumn<QString>("summary"); // found in the audit summary
        // With a rate of 100000 and no fee the floor alone decides: 0.5 MWh would give 50000, the
        // floor of 1 gives 100000. The texts still say 0.5.
        QTest::newRow("grid battery: 0.5 MWh bills one")
            << "SMR-GRD"
            << Values{{"megawatt_hours_commissioned", 0.5}, {"rate_per_mwh_commission", 100000},
                      {"scada_relay_and_witness_test_fee", 0}}
            << 100000.0 << u8(" · 0.5 MWh · ") << "(0.5 MWh)" << u8(" · 0.5 MWh · KES 100000)");
        // The floor gives 1 x 260000 + 400000 = 660000. Without it the sum would be -520000 +
        // 400000 = -120000, which the first check would refuse.
        QTest::newRow("grid battery: minus two MWh bill one")
            << "SMR-GRD" << Values{{"megawatt_hours_commissioned", -2}} << 660000.0 << u8(" · -2.0 MWh · ")
            << "(-2.0 MWh)" << "KES 660000)";
        // One carton at 15200 plus the fee of 100000 gives 115200, while the line's name keeps the
        // 0 that was entered.
        QTest::newRow("nut kernels: no cartons bill one")
            << "CAS-NUT" << Values{{"vacuum_cartons_packed", 0}} << 115200.0 << "2.1 meq/kg" << "(0 cartons · 2.1 meq/kg)"
            << "KES 115200)";
        QTest::newRow("nut kernels: minus five cartons bill one")
            << "CAS-NUT" << Values{{"vacuum_cartons_packed", -5}} << 115200.0 << "2.1 meq/kg" << "(-5 cartons"
            << "KES 115200)";
        // 250 x 15200 = 3800000 with the fee taken as 0; adding it as entered would give 3700000.
        QTest::newRow("nut kernels: a negative fee counts 0")
            << "CAS-NUT" << Values{{"peroxide_lab_and_afa_levy_fee", -100000}} << 3800000.0 << "2.1 meq/kg"
            << "(250 cartons" << "KES 3800000)";
        // One span at 1450000 plus the fee of 450000 gives 1900000.
        QTest::newRow("bridge spans: none bill one")
            << "TNL-BRG" << Values{{"spans_stressed_count", 0}} << 1900000.0 << u8(" · 0 spans · ") << "(0 spans)"
            << u8(" · 0 spans · KES 1900000)");
        // The rate counts as 0 and the fee of 450000 remains. The negative rate is floored by
        // itself, before it meets the quantity or the fee; 3 x -1450000 would otherwise swallow
        // the fee.
        QTest::newRow("bridge spans: a negative rate leaves the fee")
            << "TNL-BRG" << Values{{"rate_per_bridge_span", -1450000}} << 450000.0 << u8(" · 3 spans · ") << "(3 spans)"
            << "KES 450000)";
        // The tonnes have the same floor of 1 as the MWh: 50000 without it, 100000 with it.
        QTest::newRow("oil refinery: 0.5 t bills one")
            << "PLM-OLR"
            << Values{{"metric_tonnes_refined", 0.5}, {"price_per_refined_tonne", 100000}, {"bleaching_and_ffa_lab_fee", 0}}
            << 100000.0 << "0.08% FFA" << "(0.5 MT · 0.08% FFA)" << "KES 100000)";
        // One filter at 22500 plus the fee of 90000 gives 112500.
        QTest::newRow("cleanroom: no filters bill one")
            << "CLN-RMT" << Values{{"hepa_filters_validated", 0}} << 112500.0 << "124000/m3" << "(0 filters)"
            << "KES 112500)";
        // 16 x 22500 = 360000. A fee of -5 taken as entered would give 359995.
        QTest::newRow("cleanroom: a negative fee counts 0")
            << "CLN-RMT" << Values{{"laser_particle_count_and_report_fee", -5}} << 360000.0 << "124000/m3"
            << "(16 filters)" << "KES 360000)";
    }
    void theClampsBill()
    {
        QFETCH(QString, code);
        QFETCH(Values, values);
        QFETCH(double, amount);
        QFETCH(QString, notes);
        QFETCH(QString, line);
        QFETCH(QString, summary);
        onTemplateJob(code, [&]<typename P>(P) {
            using R = typename P::Record;
            const industry::Policy<R>& policy = P::policy();
            R r = checkedRecord(policy, values);
            FinancialDocument out;
            QString error;
            QVERIFY2(P::bill(db(), r, true, QString(), &out, &error), qPrintable(error));
            QCOMPARE(out.grand_total, amount);
            QCOMPARE(out.line_items.size(), 1);
            QCOMPARE(out.line_items.front().quantity, 1.0);
            QCOMPARE(out.line_items.front().unit_price, amount);
            QCOMPARE(out.line_items.front().tax_rate, 0.0);
            QVERIFY2(out.notes.contains(notes), qPrintable(out.notes));
            QVERIFY2(out.line_items.front().name.contains(line), qPrintable(out.line_items.front().name));
            // Joined into one text so that a failure prints all the summaries found.
            const QString audited = summaries(db(), policy.auditType).join(" | ");
            QVERIFY2(audited.contains(summary), qPrintable(audited));
            const QJsonObject stored =
                QJsonDocument::fromJson(storedText(policy.spec.family.prefix).toUtf8()).array().at(0).toObject();
            // The entered values must come back from the store as typed: a floor written into the
            // record, and not just used for the amount, would show here as 1 in place of 0.5 or
            // -2.
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                QVERIFY2(stored.value(it.key()).toDouble() == it.value().toDouble(), qPrintable(it.key()));
        });
    }

    // Each measurement passes at its bound and is refused just past it or unmeasured (NaN); a flag
    // of false or a blank reference is refused whatever else is given. A refusal changes nothing,
    // and with the gate off the same record is billed with the final status.
    void theGatesHoldAtTheirBounds_data()
    {
        // Every ordered comparison with NaN is false, so a gate that refused on "value above the
        // limit" would let an unmeasured value pass; it has to ask for "value at or below the
        // limit". The NaN rows hold that.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::addColumn<QString>("code");
        QTest::addColumn<Values>("values");
        QTest::addColumn<bool>("passes");
        // The limit itself passes and one step of the last written decimal past it fails: 5.0
        // against 5.1 here, 0.15 against 0.16 for the oil, 352000 against 352001 for the
        // cleanroom.
        QTest::newRow("nut kernels: 5.0 meq/kg") << "CAS-NUT" << Values{{"peroxide_value_meq_kg", 5.0}} << true;
        QTest::newRow("nut kernels: 5.1 meq/kg") << "CAS-NUT" << Values{{"peroxide_value_meq_kg", 5.1}} << false;
        QTest::newRow("nut kernels: not measured") << "CAS-NUT" << Values{{"peroxide_value_meq_kg", nan}} << false;
        // A reference of spaces counts as none, though the peroxide value keeps its passing
        // default of 2.1.
        QTest::newRow("nut kernels: a reference of spaces")
            << "CAS-NUT" << Values{{"afa_nuts_directorate_cert_ref", "   "}} << false;
        QTest::newRow("oil refinery: 0.15 %") << "PLM-OLR" << Values{{"free_fatty_acid_percent", 0.15}} << true;
        QTest::newRow("oil refinery: 0.16 %") << "PLM-OLR" << Values{{"free_fatty_acid_percent", 0.16}} << false;
        QTest::newRow("oil refinery: not measured") << "PLM-OLR" << Values{{"free_fatty_acid_percent", nan}} << false;
        QTest::newRow("oil refinery: no reference") << "PLM-OLR" << Values{{"kebs_fortification_cert_ref", ""}} << false;
        QTest::newRow("cleanroom: 352,000 per m3")
            << "CLN-RMT" << Values{{"particle_count_per_cubic_meter", 352000}} << true;
        QTest::newRow("cleanroom: 352,001 per m3")
            << "CLN-RMT" << Values{{"particle_count_per_cubic_meter", 352001}} << false;
        QTest::newRow("cleanroom: not measured")
            << "CLN-RMT" << Values{{"particle_count_per_cubic_meter", nan}} << false;
        QTest::newRow("cleanroom: a reference of spaces")
            << "CLN-RMT" << Values{{"iso14644_validator_cert_ref", " "}} << false;
        // No value is changed, so the record stands as checkedRecord made it. The two rows that
        // follow take away the flag and the certificate in turn, which shows that each is needed
        // by itself.
        QTest::newRow("grid battery: signed with a certificate") << "SMR-GRD" << Values{} << true;
        QTest::newRow("grid battery: not signed, with a certificate")
            << "SMR-GRD" << Values{{"ieee1547_anti_islanding_signed", false}} << false;
        QTest::newRow("grid battery: signed, a certificate of spaces")
            << "SMR-GRD" << Values{{"epra_grid_witness_cert_ref", "  "}} << false;
        QTest::newRow("bridge spans: signed with a sign-off") << "TNL-BRG" << Values{} << true;
        QTest::newRow("bridge spans: not signed, with a sign-off")
            << "TNL-BRG" << Values{{"load_deflection_and_kenha_signed", false}} << false;
        QTest::newRow("bridge spans: signed, a sign-off of spaces")
            << "TNL-BRG" << Values{{"kenha_resident_engineer_ref", "  "}} << false;
    }
    void theGatesHoldAtTheirBounds()
    {
        QFETCH(QString, code);
        QFETCH(Values, values);
        QFETCH(bool, passes);
        onTemplateJob(code, [&]<typename P>(P) {
            using R = typename P::Record;
            const industry::Policy<R>& policy = P::policy();
            R r = checkedRecord(policy, values);
            QCOMPARE(industry::passesGate(r), passes);
            // Taken before the bill, so that a number, status or time written ahead of the refusal
            // would show as a difference below.
            const QJsonObject before = R::toJson(r);
            QString error;
            QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
            // The third argument turns the gate on. The bill must agree with passesGate for the
            // same record, since the two are called separately.
            QCOMPARE(P::bill(db(), r, true, QString(), nullptr, &error), passes);
            if (passes) {
                // Returns from the lambda; what follows is for refused records.
                QCOMPARE(P::stored(db()).size(), std::size_t(1));
                return;
            }
            // The text is the policy's own, so this also tells the gate's refusal from that of the
            // first check or of a failed save.
            QCOMPARE(error, QString::fromUtf8(policy.gate.text));
            QVERIFY(error.contains(QLatin1String("Gate Blocked:")));
            QCOMPARE(R::toJson(r), before);
            QCOMPARE(changed.count(), 0);
            // Not even an empty list may be written: the raw text itself has to be missing or
            // empty.
            QVERIFY(storedText(policy.spec.family.prefix).isEmpty());
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            QCOMPARE(eventsOf(db(), QString::fromUtf8(policy.auditType)), 0);
            // The same object is billed again with the gate off. This works because the refusal
            // left it unchanged, and it shows that the gate was the one thing that stopped it.
            QVERIFY2(P::bill(db(), r, false, QString(), nullptr, &error), qPrintable(error));
            const std::vector<R> stored = P::stored(db());
            QCOMPARE(stored.size(), std::size_t(1));
            // Turning the gate off leaves no mark in the status: the record gets the same one as a
            // record that passed.
            QCOMPARE(stored.front().status, QString::fromUtf8(policy.spec.initialStatus));
            QCOMPARE(db().getDocuments("t1", QString()).size(), 1);
        });
    }

    // The amount must be above 0.01 and the party not blank, checked before the gate; a party
    // with spaces around it is billed and stored as it was typed.
    void theFirstCheckRefuses_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("party");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("fee");
        QTest::addColumn<bool>("evidence"); // else the gate would refuse too
        QTest::addColumn<bool>("billed");
        for (const char* code : kGridNutBridgeOilAndCleanroomCodes) {
            const QString c = QString::fromLatin1(code);
            // With a rate of 0 the amount is the fee alone. 0.01 is not above the bound and is
            // refused; 0.02 in the next row is billed.
            QTest::addRow("%s: a fee of 0.01 alone", code) << c << "Client" << 0.0 << 0.01 << true << false;
            QTest::addRow("%s: a fee of 0.02 alone", code) << c << "Client" << 0.0 << 0.02 << true << true;
            QTest::addRow("%s: a blank party", code) << c << "   " << 100.0 << 10.0 << true << false;
            // Both checks would refuse this record, so the error it returns shows which one ran
            // first.
            QTest::addRow("%s: a blank party and no evidence", code) << c << "" << 100.0 << 10.0 << false << false;
            // The rate of -1 counts as 0 and the fee is 0, so the amount is 0 whatever the
            // quantity.
            QTest::addRow("%s: nothing to bill and no evidence", code) << c << "Client" << -1.0 << 0.0 << false << false;
            QTest::addRow("%s: a party with spaces", code) << c << "  Client " << 100.0 << 10.0 << true << true;
        }
    }
    void theFirstCheckRefuses()
    {
        QFETCH(QString, code);
        QFETCH(QString, party);
        QFETCH(double, rate);
        QFETCH(double, fee);
        QFETCH(bool, evidence);
        QFETCH(bool, billed);
        onTemplateJob(code, [&]<typename P>(P) {
            const auto& policy = P::policy();
            // With evidence false the record would fail the gate as well, which is what makes the
            // order of the two checks visible.
            auto r = checkedRecord(policy, {}, evidence);
            // The party, rate and fee have different names in the five records, so they are set
            // through the policy's member pointers.
            r.*(policy.party) = party;
            r.*(policy.amount.rate) = rate;
            r.*(policy.amount.fee) = fee;
            QString error;
            QCOMPARE(P::bill(db(), r, true, QString(), nullptr, &error), billed);
            if (!billed) {
                // The expected text is that of the first check for every refused row, including
                // those whose evidence is missing; the gate's text here would mean that the order
                // had changed.
                QCOMPARE(error, QString::fromUtf8(policy.firstCheck));
                QVERIFY(error.startsWith(QLatin1String("Enter ")));
                QVERIFY(P::stored(db()).empty());
                QVERIFY(db().getDocuments("t1", QString()).isEmpty());
                return;
            }
            // The blank test may trim a copy, but the record and the document keep the spaces
            // around the name.
            QCOMPARE(P::stored(db()).front().*(policy.party), party);
            QCOMPARE(db().getDocuments("t1", QString()).front().customer_name, party);
        });
    }

    // Each number in the texts has its own decimals, "." in every locale, and no grouping; the
    // audit summary writes the amount whole.
    void theTextsShowTheirDecimals_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<Values>("values");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("summary");
        // The text rounds 12.26 to 12.3 but the bill does not: 12.26 x 260000 + 400000 = 3587600,
        // where 12.3 would give 3598000.
        QTest::newRow("grid battery: 12.26 MWh")
            << "SMR-GRD" << Values{{"megawatt_hours_commissioned", 12.26}} << "C" << u8(" · 12.3 MWh · ")
            << "(12.3 MWh)" << u8(" · 12.3 MWh · KES 3587600)");
        QTest::newRow("nut kernels: 3 meq/kg")
            << "CAS-NUT" << Values{{"peroxide_value_meq_kg", 3}} << "C" << u8(" · 3.0 meq/kg · ")
            << u8("(250 cartons · 3.0 meq/kg)") << u8(" · 3.0 meq/kg · KES 3900000)");
        // 250 x 15200.3 + 100000 = 3900075, so the cents in the price count in full before the sum
        // is written whole.
        QTest::newRow("nut kernels: a price with cents")
            << "CAS-NUT" << Values{{"fob_price_per_carton", 15200.3}} << "C" << "2.1 meq/kg" << "(250 cartons"
            << "KES 3900075)";
        // A value of 0.1 is padded to 0.10. The tonnes show as 12.3, yet the amount uses 12.34:
        // 12.34 x 168000 + 100000 = 2173120.
        QTest::newRow("oil refinery: 0.1 % and 12.34 t")
            << "PLM-OLR" << Values{{"free_fatty_acid_percent", 0.1}, {"metric_tonnes_refined", 12.34}} << "C"
            << u8(" · 0.10% FFA · ") << "(12.3 MT · 0.10% FFA)" << u8(" · 0.10% FFA · KES 2173120)");
        // German writes 0,08 and 25,0, so a number formatted by the default locale would fail
        // here.
        QTest::newRow("oil refinery: in a locale that writes a comma")
            << "PLM-OLR" << Values{} << "de_DE" << u8(" · 0.08% FFA · ") << "(25.0 MT · 0.08% FFA)"
            << u8(" · 0.08% FFA · KES 4300000)");
        QTest::newRow("cleanroom: 352,000 per m3")
            << "CLN-RMT" << Values{{"particle_count_per_cubic_meter", 352000}} << "C" << u8(" · 352000/m3 · ")
            << "(16 filters)" << u8(" · 352000/m3 · KES 450000)");
        // The count is rounded to the nearest whole number, not cut, and gets no separator; German
        // grouping would make it 123.457.
        QTest::newRow("cleanroom: a count with a fraction")
            << "CLN-RMT" << Values{{"particle_count_per_cubic_meter", 123456.7}} << "de_DE" << u8(" · 123457/m3 · ")
            << "(16 filters)" << u8(" · 123457/m3 · KES 450000)");
        // 360000 + 90000.6 = 450000.6, which the summary rounds up to 450001.
        QTest::newRow("cleanroom: a fee with cents")
            << "CLN-RMT" << Values{{"laser_particle_count_and_report_fee", 90000.6}} << "C" << "124000/m3"
            << "(16 filters)" << "KES 450001)";
        // Filling the summary by chained arg() calls would let a later value replace the %3 inside
        // the client's name. The name has to come through as typed.
        QTest::newRow("bridge spans: a client holding a placeholder")
            << "TNL-BRG" << Values{{"highway_authority_or_epc_client", "%3 Works"}} << "C" << " · 3 spans · "
            << "(3 spans)" << u8("Cleared TNL-BRG-0001 (%3 Works · 3 spans · KES 4800000)");
    }
    void theTextsShowTheirDecimals()
    {
        QFETCH(QString, code);
        QFETCH(Values, values);
        QFETCH(QString, locale);
        QFETCH(QString, notes);
        QFETCH(QString, line);
        QFETCH(QString, summary);
        // A default-constructed QLocale is a copy of the current default, kept here because
        // setDefault acts on the whole process and would reach the tests that run after this one.
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        onTemplateJob(code, [&]<typename P>(P) {
            auto r = checkedRecord(P::policy(), values);
            FinancialDocument out;
            QString error;
            const bool billed = P::bill(db(), r, true, QString(), &out, &error);
            // Restored before the first check can return, so the bill and the making of its record
            // are all that run in the row's locale.
            QLocale::setDefault(before);
            QVERIFY2(billed, qPrintable(error));
            QVERIFY2(out.notes.contains(notes), qPrintable(out.notes));
            QVERIFY2(out.line_items.front().name.contains(line), qPrintable(out.line_items.front().name));
            const QString audited = summaries(db(), P::policy().auditType).join(" | ");
            QVERIFY2(audited.contains(summary), qPrintable(audited));
        });
        // Covers the path on which no family took the code and the lambda never ran.
        QLocale::setDefault(before);
    }

    // What the readers give a stored value: a count that is not whole reads the default, a flag
    // left out or not a boolean reads false, a measurement left out reads its sample reading.
    void theReadersKeepTheirDefaults_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored"); // invalid: the key left out
        QTest::addColumn<QVariant>("read");
        // Rounding 2.5 up would also give 3; the cleanroom and nut kernel rows, which expect 16
        // and 250, tell the default from a rounded value.
        QTest::newRow("bridge spans: 2.5 spans") << "TNL-BRG" << "spans_stressed_count" << QVariant(2.5) << QVariant(3);
        QTest::newRow("cleanroom: 2.5 filters") << "CLN-RMT" << "hepa_filters_validated" << QVariant(2.5)
                                                << QVariant(16);
        QTest::newRow("nut kernels: 2.5 cartons") << "CAS-NUT" << "vacuum_cartons_packed" << QVariant(2.5)
                                                  << QVariant(250);
        // A stored 0 is a whole number and stays 0. The floor of 1 belongs to billing, so reading
        // must not apply it.
        QTest::newRow("nut kernels: no cartons as stored") << "CAS-NUT" << "vacuum_cartons_packed" << QVariant(0)
                                                           << QVariant(0);
        // Tonnes may have a fraction, so 0.5 is kept, unlike a count of 2.5.
        QTest::newRow("oil refinery: 0.5 t as stored") << "PLM-OLR" << "metric_tonnes_refined" << QVariant(0.5)
                                                       << QVariant(0.5);
        QTest::newRow("grid battery: no flag") << "SMR-GRD" << "ieee1547_anti_islanding_signed" << QVariant()
                                               << QVariant(false);
        // The text "true" is not a JSON boolean and must not count as a signature.
        QTest::newRow("grid battery: a flag as text")
            << "SMR-GRD" << "ieee1547_anti_islanding_signed" << QVariant("true") << QVariant(false);
        QTest::newRow("bridge spans: no flag") << "TNL-BRG" << "load_deflection_and_kenha_signed" << QVariant()
                                               << QVariant(false);
        // A missing reference reads as empty, which the gate refuses.
        QTest::newRow("bridge spans: no sign-off") << "TNL-BRG" << "kenha_resident_engineer_ref" << QVariant()
                                                   << QVariant("");
        QTest::newRow("nut kernels: no peroxide value") << "CAS-NUT" << "peroxide_value_meq_kg" << QVariant()
                                                        << QVariant(2.1);
        QTest::newRow("oil refinery: no FFA value") << "PLM-OLR" << "free_fatty_acid_percent" << QVariant()
                                                    << QVariant(0.08);
        QTest::newRow("cleanroom: no count") << "CLN-RMT" << "particle_count_per_cubic_meter" << QVariant()
                                             << QVariant(124000);
        // A record stored without a status reads as validated, the status that this family's
        // reader falls back to.
        QTest::newRow("cleanroom: no status") << "CLN-RMT" << "status" << QVariant() << QVariant("iso14644_hepa_validated");
    }
    void theReadersKeepTheirDefaults()
    {
        QFETCH(QString, code);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, read);
        onTemplateJob(code, [&]<typename P>(P) {
            // Both sides are compared as JSON values, so an empty text or a false is told apart
            // from a null.
            QCOMPARE(rereadKey<typename P::Record>(key, stored), QJsonValue::fromVariant(read));
        });
    }

    // A document or an audit event that cannot be saved takes the record, its number and the
    // other postings with it, and signals nothing.
    void aFailedDocumentKeepsNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("failure"); // empty: not the document's text
        QTest::newRow("grid battery invoice") << "SMR-GRD" << "documents"
                                              << "Failed to issue BESS rovez-grid commissioning invoice.";
        QTest::newRow("nut kernel invoice") << "CAS-NUT" << "documents" << "Failed to issue nut kernel export invoice.";
        QTest::newRow("bridge span invoice") << "TNL-BRG" << "documents"
                                             << "Failed to issue bridge post-tensioning invoice.";
        QTest::newRow("oil refinery receipt") << "PLM-OLR" << "documents"
                                              << "Failed to issue refined oil refinery receipt.";
        QTest::newRow("cleanroom receipt") << "CLN-RMT" << "documents"
                                           << "Failed to issue cleanroom HEPA validation receipt.";
        // An empty failure text sends these rows down the second path of the test, because the
        // error then comes from the audit event and has no fixed wording to compare.
        for (const char* code : kGridNutBridgeOilAndCleanroomCodes)
            QTest::addRow("%s: the audit event", code) << QString::fromLatin1(code) << "security_audit_log" << "";
    }
    void aFailedDocumentKeepsNothing()
    {
        QFETCH(QString, code);
        QFETCH(QString, table);
        QFETCH(QString, failure);
        // The table is broken after init has opened the store, so the failure comes while the bill
        // is being saved and not on opening.
        QVERIFY(breakTable(t->dbPath(), table));
        onTemplateJob(code, [&]<typename P>(P) {
            if (!failure.isEmpty()) {
                checkFailedBillKeepsNothing<P>(db(), checkedRecord(P::policy(), {}), failure);
                return;
            }
            auto r = checkedRecord(P::policy(), {});
            FinancialDocument out;
            QString error;
            QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
            // The audit event shares the fate of the other writes: when it fails, a document
            // already written has to be rolled back with it.
            QVERIFY(!P::bill(db(), r, true, QString(), &out, &error));
            QVERIFY(!error.isEmpty());
            // Neither out nor the record may name a document that no longer exists, or the caller
            // would show or store a dead reference.
            QVERIFY(out.id.isEmpty());
            QVERIFY((r.*(P::policy().document)).isEmpty());
            QCOMPARE(changed.count(), 0);
            QVERIFY(P::stored(db()).empty());
            // The documents table is intact in these rows, so an empty list means that the
            // document was undone, not that it could not be read.
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
        });
    }

    // Debits equal credits over the five default records (client named, flag set, reference
    // typed, no method): the invoices on receivables, the receipts on the bank account, sales
    // taking all of them once, and no other account moved.
    void theDefaultRecordsBalanceTheBooks()
    {
        // The accounts are set up before the first bill so that its postings have somewhere to go.
        QVERIFY(db().ensureDefaultChartOfAccounts("t1"));
        for (const char* code : kGridNutBridgeOilAndCleanroomCodes)
            onTemplateJob(QString::fromLatin1(code), [&]<typename P>(P) {
                // All five bills go into the one store that init opened, so the balances checked
                // below are sums over the families.
                auto r = checkedRecord(P::policy(), {});
                QString error;
                QVERIFY2(P::bill(db(), r, true, QString(), nullptr, &error), qPrintable(error));
            });
        // Receivables take 14300000 from the three invoices and the bank 4750000 from the two
        // receipts; together they make the 19050000 on sales. The lines have a tax rate of 0, so
        // no tax account appears.
        const QHash<QString, double> expected{{"1100", 5600000 + 3900000 + 4800000},
                                              {"1010", 4300000 + 450000},
                                              {"4000", 19050000}};
        checkBooksHold(db(), expected);
    }
};

// The class is defined in a .cpp file, so the .moc include after this line has to stay: it brings
// in the meta-object through which Qt Test finds the slots and their _data partners by name.
ZUVENIKA_TEST_GUILESS_MAIN(TstTemplateBillsD)
#include "tst_templatebillsd.moc"
