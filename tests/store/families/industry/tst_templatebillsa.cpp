// Contract pharmaceutical batches, crane hire, auction tea, PCR batches, sprinkler commissioning, SOC
// retainers, dredging and flower export lots: each bills its worked amount once on one line at rate 0
// (an unpaid invoice on "Cash", or a paid receipt on the method given, else its own fallback); a
// quantity below its floor bills the floor while the texts and the stored record keep what was
// entered; the gate passes at its bound and nowhere past it, and never on a record nobody checked;
// the texts write their own decimals in any locale; a refusal or a document that cannot be saved
// keeps nothing; the list decides the next number, and one it cannot read is never written over.
#include "CheckedRecords.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/documents/FinancialDocument.h"
#include "store/families/industry/CyberDredgingAndFlowerJobs.h"
#include "store/families/industry/PharmaGmpAndCraneJobs.h"
#include "store/families/industry/TeaPcrAndSprinklerJobs.h"
#include "store/frame/FamilyFields.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSignalSpy>

#include <cmath>
#include <limits>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using TemplateValues = QVariantMap; // field key -> value, set on the record as it stands

// These codes are the keys that onTemplateFamily matches and the prefixes of the record numbers,
// as in "PHR-GMP-0001". A family added here also needs its row in onTemplateFamily and in the
// tests whose data is written out by hand, since only some tests loop over this list.
const char* const kFamilies[] = {"PHR-GMP", "CRN-LFT", "TEA-FCT", "PCR-LAB",
                                 "SPR-FIR", "CYB-SOC", "MRN-DRG", "ROS-PHY"};

// Runs f with a tag type P for the family whose code is given. P carries the record type and gives
// policy(), bill() and stored(), so one test body serves eight unrelated record structs. The check
// macros in f return from f alone, so a caller with work after this call still runs it when a
// check inside has failed.
template <typename F>
void onTemplateFamily(const QString& family, F f)
{
    // Each row ties a code to its record type, its policy, the store method that bills it and the
    // one that lists it. Control that reaches the end of the table fails the test, so a mistyped
    // code cannot pass as a test that checked nothing.
    ZUVENIKA_VERIFIED_JOB("PHR-GMP", PharmaGmpContractBatch, kPharmaGmpContractPolicy, verifyQpAndInvoicePharmaGmp,
                          getPharmaGmpContractBatches)
    ZUVENIKA_VERIFIED_JOB("CRN-LFT", HeavyCraneRiggingJob, kHeavyCraneHirePolicy, verifyDoshLiftAndBillCrane,
                          getHeavyCraneRiggingJobs)
    ZUVENIKA_VERIFIED_JOB("TEA-FCT", TeaFactoryAuctionLot, kTeaAuctionLotPolicy, verifyMoistureAndInvoiceTeaLot,
                          getTeaFactoryAuctionLots)
    ZUVENIKA_VERIFIED_JOB("PCR-LAB", PathologyPcrLabBatch, kPcrLabBatchPolicy, verifyIso15189AndBillPcrBatch,
                          getPathologyPcrLabBatches)
    ZUVENIKA_VERIFIED_JOB("SPR-FIR", FireSprinklerCommissionJob, kSprinklerCommissionPolicy,
                          verifyHydrostaticAndInvoiceSprinkler, getFireSprinklerCommissionJobs)
    ZUVENIKA_VERIFIED_JOB("CYB-SOC", CyberSocPentestRetainer, kSocRetainerPolicy, verifyRoeAndBillCyberSoc,
                          getCyberSocPentestRetainers)
    ZUVENIKA_VERIFIED_JOB("MRN-DRG", MarineDredgingPilingJob, kDredgingPilingPolicy, verifyBathymetryAndInvoiceDredging,
                          getMarineDredgingPilingJobs)
    ZUVENIKA_VERIFIED_JOB("ROS-PHY", FlowerColdChainExportLot, kColdChainFlowerPolicy,
                          verifyColdChainAndInvoiceFlowerLot, getFlowerColdChainExportLots)
    QFAIL(qPrintable("no family " + family));
}

// Gives a test one data row for each family, with the code as the row name, for tests whose
// expectations can be read from the policy alone.
void familyRows()
{
    QTest::addColumn<QString>("code");
    for (const char* code : kFamilies)
        QTest::newRow(code) << QString::fromLatin1(code);
}

// The audit events of the type, each as "severity: summary".
QStringList auditedAs(const VaultDatabase& db, const char* type)
{
    // An empty result means that no event of this type was logged for tenant t1, which the refusal
    // tests rely on. Comparing the whole list with a single text also proves that there was
    // exactly one event.
    QStringList out;
    for (const SecurityAuditEvent& e : db.getSecurityAuditLog("t1", 100))
        if (e.event_type == QLatin1String(type))
            out << e.severity + ": " + e.summary;
    return out;
}

// A stored list of records numbered as given, written as the family's writer writes them.
template <typename R>
QString listNumbered(const industry::Policy<R>& p, const QStringList& numbers)
{
    // The order given is the order stored. Billing puts the newest record first, so callers list
    // the highest number first to look like a list that grew by billing.
    QJsonArray list;
    for (const QString& number : numbers) {
        R r = checkedRecord(p, {});
        r.id = "id-" + number;
        r.tenant_id = "t1";
        // The policy holds a pointer to the member that keeps the record number, because that
        // field differs from one record type to the next. The same form reaches the party, the
        // rate, the fee and the document number further down.
        r.*(p.spec.codec.number) = number;
        list.append(R::toJson(r));
    }
    return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
}

} // namespace

// Each test is a private slot that Qt Test runs once for each row of the slot with the same name
// and "_data" added. A typical test builds a record with checkedRecord, bills it through P::bill,
// then compares four things: the record in memory, the stored list, the documents and the audit
// log. On a refusal it also checks that the dataChanged signal stayed silent.
class TstTemplateBillsA : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Valid only between init and cleanup, as the fixture that owns the store is made and dropped
    // around each row.
    VaultDatabase& db() { return t->store(); }
    QString raw(const char* prefix)
    {
        // Reads the column from the database file itself, past the store's own list reader. That
        // reader gives an empty list for content it cannot parse, so only this value can show that
        // a stored list was left alone. No row for the key gives an empty string.
        return RawSqlite(t->dbPath(), true)
            .scalar("SELECT v_enc FROM secure_kv WHERE k = ?", {QLatin1String(prefix) + "t1"})
            .toString();
    }

private slots:
    // Qt Test calls this before each data row, so every row starts with its own store and
    // numbering begins at 0001. The fixed clock is what makes the month in "INV-202603-" and the
    // created_at text predictable.
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 9), QTime(8, 30), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    // Drops the store before the next init. Without this, the assignment in init would build the
    // new fixture while the old one was still alive.
    void cleanup() { t.reset(); }

    // The default record, its client named, its flag set and its reference typed: the worked amount
    // in the family's document, on one line that begins with the record number, with the family's
    // unit, texts and one audit event; the next record is numbered on and listed first.
    void theDefaultsBill_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("paidBy");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("summary");
        // 50000 packs at 65 are 3250000, and the fee of 150000 brings that to 3400000. "Cash"
        // stands on an invoice although nothing has been paid.
        QTest::newRow("PHR-GMP") << "PHR-GMP" << 3400000.0 << "Cash"
            << u8("GMP Pharma Batch PHR-GMP-0001 (Amoxicillin 500mg Blister Packs · GMP Lot 26A · 50k Packs · 50000 "
                  "packs · QP REF-77)")
            << u8("PHR-GMP-0001 — GMP Contract Manufacturing & QP Release (50000 packs)")
            << u8("Released PHR-GMP-0001 (Savannah Holdings · REF-77 · KES 3400000)");
        // 12 hours at 38000 are 456000, plus a fee of 144000. As a receipt with no method given,
        // it falls back to "Bank Transfer". The audit summary of this family names the hours and
        // not the reference.
        QTest::newRow("CRN-LFT") << "CRN-LFT" << 600000.0 << "Bank Transfer"
            << u8("Heavy Crane Lift CRN-LFT-0001 (100-Tonne All-Terrain Mobile Crane + Spreader Beam · 12.0 hrs · "
                  "DOSH REF-77)")
            << u8("CRN-LFT-0001 — Heavy Crane Rigging & Counterweight Hire (12.0 hrs)")
            << u8("Cleared CRN-LFT-0001 (Savannah Holdings · 12.0 hrs · KES 600000)");
        // 4800 kg at 360 are 1728000, plus 72000.
        QTest::newRow("TEA-FCT") << "TEA-FCT" << 1800000.0 << "Cash"
            << u8("Tea Auction Lot TEA-FCT-0001 (BP1 Highland CTC Black Tea · 80 Paper Sacks (4,800 kg) · 2.9% H2O · "
                  "REF-77)")
            << u8("TEA-FCT-0001 — Mombasa Auction Tea Lot Dispatch (4800 kg · 2.9% H2O)")
            << u8("Dispatched TEA-FCT-0001 (Savannah Holdings · 2.9% H2O · KES 1800000)");
        // 40 specimens at 4500 are 180000, plus 20000. This receipt family falls back to "M-Pesa",
        // unlike the other two.
        QTest::newRow("PCR-LAB") << "PCR-LAB" << 200000.0 << "M-Pesa"
            << u8("Pathology PCR Batch PCR-LAB-0001 (RT-PCR Viral Load + Histopathology Biopsy Panel · 40 specimens · "
                  "REF-77)")
            << u8("PCR-LAB-0001 — Pathology & Molecular PCR ISO-15189 Release (40 specimens)")
            << u8("Released PCR-LAB-0001 (Savannah Holdings · 40 specimens · KES 200000)");
        // 8 zones at 210000 are 1680000, plus 170000. The pressure appears in the texts but has no
        // part in the amount.
        QTest::newRow("SPR-FIR") << "SPR-FIR" << 1850000.0 << "Cash"
            << u8("Fire Sprinkler SPR-FIR-0001 (8-Floor Wet Riser + 180 Sprinkler Heads + FM-200 Server Room · 15.5 "
                  "bar · REF-77)")
            << u8("SPR-FIR-0001 — Commercial Fire-Sprinkler & FM-200 Commissioning (8 zones · 15.5 bar)")
            << u8("Commissioned SPR-FIR-0001 (Savannah Holdings · 15.5 bar · KES 1850000)");
        // 250 endpoints at 1800 are 450000, plus 150000.
        QTest::newRow("CYB-SOC") << "CYB-SOC" << 600000.0 << "Bank Transfer"
            << u8("Cyber SOC CYB-SOC-0001 (24/7 MDR SOC (250 Endpoints) + External Red-Team Pentest · 250 endpoints · "
                  "REF-77)")
            << u8("CYB-SOC-0001 — Managed Cyber SOC & Red-Team Retainer (250 endpoints)")
            << u8("Cleared CYB-SOC-0001 (Savannah Holdings · 250 endpoints · KES 600000)");
        // 12000 m3 at 420 are 5040000, plus 360000. The record holds the depth as a positive 15.2,
        // and the texts add the minus sign.
        QTest::newRow("MRN-DRG") << "MRN-DRG" << 5400000.0 << "Cash"
            << u8("Marine Dredging MRN-DRG-0001 (Berth 19 Cutter-Suction Dredging (-15.0m CD) + Sheet Piling · -15.2m "
                  "CD · REF-77)")
            << u8("MRN-DRG-0001 — Port Marine Dredging & Quay Piling (12000 m3 · -15.2m CD)")
            << u8("Cleared MRN-DRG-0001 (Savannah Holdings · -15.2m CD · KES 5400000)");
        // 240 cartons at 6800 are 1632000, plus 68000.
        QTest::newRow("ROS-PHY") << "ROS-PHY" << 1700000.0 << "Cash"
            << u8("Flower Cold-Chain ROS-PHY-0001 (Red Naomi & Rhodos 60cm Roses · 240 Vacuum-Cooled Cartons · 2.6 C · "
                  "REF-77)")
            << u8("ROS-PHY-0001 — Cut-Flower Export Cold-Chain & KEPHIS Release (240 cartons · 2.6 C)")
            << u8("Exported ROS-PHY-0001 (Savannah Holdings · 2.6 C · KES 1700000)");
    }
    void theDefaultsBill()
    {
        QFETCH(QString, code);
        QFETCH(double, amount);
        QFETCH(QString, paidBy);
        QFETCH(QString, notes);
        QFETCH(QString, line);
        QFETCH(QString, summary);
        // P is passed as an empty value only so that the compiler can deduce its type; the lambda
        // uses nothing but its static members.
        onTemplateFamily(code, [&]<typename P>(P) {
            using R = typename P::Record;
            const industry::Policy<R>& policy = P::policy();
            R r = checkedRecord(policy, {});
            // Asked before billing, so a default record that no longer meets its own gate shows up
            // here and not as a puzzling refusal from bill.
            QVERIFY(industry::passesGate(r));
            FinancialDocument out;
            QString error;
            // The spy is made after the setup, so it counts only what this one bill emits. The
            // document, the list and the audit event together must give a single signal.
            QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
            QVERIFY2(P::bill(db(), r, true, QString(), &out, &error), qPrintable(error));
            QCOMPARE(changed.count(), 1);
            // bill takes the record by reference and fills it in: number, status, tenant, creation
            // time and document number are all read back from r here.
            QCOMPARE(r.*(policy.spec.codec.number), code + "-0001");
            QCOMPARE(r.status, QString::fromUtf8(policy.spec.initialStatus));
            QCOMPARE(r.tenant_id, QStringLiteral("t1"));
            QCOMPARE(r.created_at, QStringLiteral("2026-03-09T08:30:00.000Z"));
            const QList<FinancialDocument> docs = db().getDocuments("t1", QString());
            QCOMPARE(docs.size(), 1);
            const FinancialDocument& doc = docs.front();
            QCOMPARE(out.doc_number, doc.doc_number);
            // The caller's copy, the stored document and the record must agree on one number, as
            // the record finds its document only through it.
            QCOMPARE(r.*(policy.document), doc.doc_number);
            const bool receipt = policy.variant == industry::Variant::Receipt;
            QVERIFY(doc.doc_number.startsWith(receipt ? "RCP-202603-" : "INV-202603-"));
            QCOMPARE(doc.currency, QStringLiteral("KES"));
            // The line carries the worked amount as the price of a quantity of 1, never the
            // entered quantity times its rate. A floor or a clamped fee could not be shown as such
            // a product.
            checkOneLineDocument(doc, receipt, paidBy, QStringLiteral("Savannah Holdings"), amount, 1.0, amount,
                                 policy.lines[0].unit);
            // A check that fails inside the helper returns from the helper only. Without this test
            // the lines below would go on with a document already known to be wrong.
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(doc.notes, notes);
            QCOMPARE(doc.line_items.front().name, line);
            // A check on the data row itself: together with the comparison above, it proves that
            // the line of the document opens with the record number and a dash.
            QVERIFY(line.startsWith(code + u8("-0001 — ")));
            QCOMPARE(auditedAs(db(), policy.auditType), QStringList{"info: " + summary});
            QCOMPARE(P::stored(db()).size(), std::size_t(1));
            // Whatever bill wrote into the record in memory must also be in the stored list, the
            // document number included; a list saved before the record was complete would fail
            // here.
            QCOMPARE(R::toJson(P::stored(db()).front()), R::toJson(r));

            // A second bill in the same store shows that the list is extended and not replaced:
            // the new record is at the front, and the first is at the back with its document
            // number intact.
            R second = checkedRecord(policy, {});
            QVERIFY(P::bill(db(), second, true, QString(), nullptr, &error));
            QCOMPARE(second.*(policy.spec.codec.number), code + "-0002");
            QCOMPARE(P::stored(db()).front().id, second.id);
            QCOMPARE(P::stored(db()).back().*(policy.document), doc.doc_number);
        });
    }

    // The quantity's floor, and a negative rate or fee, change the amount alone: the texts and the
    // stored record keep what was entered.
    void theClampsBill_data()
    {
        // The expected amounts follow from max(quantity, floor) times max(rate, 0), plus max(fee,
        // 0). Where a row sets the fee to 0, the amount shows the quantity's part alone.
        QTest::addColumn<QString>("code");
        QTest::addColumn<TemplateValues>("values");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("notes"); // found in the notes
        QTest::addColumn<QString>("line");  // found in the line's name
        // The floor is 100 packs, so 40 packs give 100 × 65 = 6500. The next two rows, 6500 for
        // 100 packs and 6565 for 101, show that the floor stops having an effect exactly at its
        // own value.
        QTest::newRow("PHR-GMP: 40 packs bill a hundred")
            << "PHR-GMP" << TemplateValues{{"blister_packs_released", 40}, {"stability_assay_and_qp_release_fee", 0}}
            << 6500.0 << u8(" · 40 packs · QP ") << "(40 packs)";
        QTest::newRow("PHR-GMP: 100 packs bill 100")
            << "PHR-GMP" << TemplateValues{{"blister_packs_released", 100}, {"stability_assay_and_qp_release_fee", 0}}
            << 6500.0 << u8(" · 100 packs · ") << "(100 packs)";
        QTest::newRow("PHR-GMP: 101 packs bill 101")
            << "PHR-GMP" << TemplateValues{{"blister_packs_released", 101}, {"stability_assay_and_qp_release_fee", 0}}
            << 6565.0 << u8(" · 101 packs · ") << "(101 packs)";
        // 50000 × 65 = 3250000 with nothing taken off. Added as it stands, the fee of -150000
        // would give 3100000.
        QTest::newRow("PHR-GMP: a negative fee counts 0")
            << "PHR-GMP" << TemplateValues{{"stability_assay_and_qp_release_fee", -150000}} << 3250000.0
            << "50000 packs" << "(50000 packs)";
        // One hour is the floor: 38000 + 144000 = 182000. The row after it bills 2.5 × 38000 +
        // 144000 = 239000, so a part of an hour above the floor is neither rounded nor cut.
        QTest::newRow("CRN-LFT: half an hour bills one")
            << "CRN-LFT" << TemplateValues{{"boom_hours_hired", 0.5}} << 182000.0 << u8(" · 0.5 hrs · DOSH ")
            << "(0.5 hrs)";
        QTest::newRow("CRN-LFT: 2.5 hours bill 2.5") << "CRN-LFT" << TemplateValues{{"boom_hours_hired", 2.5}}
                                                     << 239000.0 << u8(" · 2.5 hrs · ") << "(2.5 hrs)";
        // The rate is raised to 0 before it is multiplied, so only the fee of 144000 is left.
        // Unclamped, 12 × -38000 would pull the total below zero.
        QTest::newRow("CRN-LFT: a negative rate counts 0")
            << "CRN-LFT" << TemplateValues{{"hourly_crane_rate", -38000}} << 144000.0 << "12.0 hrs" << "(12.0 hrs)";
        // The floor is 10 kg: 10 × 360 = 3600, while the line still says 4 kg.
        QTest::newRow("TEA-FCT: 4 kg bill ten")
            << "TEA-FCT" << TemplateValues{{"net_kilograms_graded", 4}, {"warehousing_and_tasting_fee", 0}} << 3600.0
            << u8(" · 2.9% H2O · ") << u8("(4 kg · 2.9% H2O)");
        QTest::newRow("TEA-FCT: a negative price leaves the fee")
            << "TEA-FCT" << TemplateValues{{"auction_price_per_kg", -360}} << 72000.0 << "2.9% H2O" << "(4800 kg";
        // One specimen at 4500 plus the fee of 20000 gives 24500. A quantity of zero is therefore
        // billable and is not refused as missing.
        QTest::newRow("PCR-LAB: no specimens bill one")
            << "PCR-LAB" << TemplateValues{{"specimens_tested", 0}} << 24500.0 << u8(" · 0 specimens · ")
            << "(0 specimens)";
        QTest::newRow("PCR-LAB: a negative fee counts 0")
            << "PCR-LAB" << TemplateValues{{"reagent_control_and_report_fee", -1}} << 180000.0 << "40 specimens"
            << "(40 specimens)";
        // One zone at 210000 plus 170000 gives 380000. The entered -2 is still printed, as the
        // texts read the record and not the clamped value.
        QTest::newRow("SPR-FIR: minus two zones bill one")
            << "SPR-FIR" << TemplateValues{{"suppression_zones_commissioned", -2}} << 380000.0 << "15.5 bar"
            << u8("(-2 zones · 15.5 bar)");
        // One endpoint at 1800 plus 150000.
        QTest::newRow("CYB-SOC: no endpoints bill one")
            << "CYB-SOC" << TemplateValues{{"endpoints_monitored", 0}} << 151800.0 << u8(" · 0 endpoints · ")
            << "(0 endpoints)";
        // The line prints whole cubic metres, so 0.4 appears as "0 m3", yet the amount is that of
        // one: 420.
        QTest::newRow("MRN-DRG: 0.4 m3 bill one")
            << "MRN-DRG" << TemplateValues{{"cubic_meters_dredged", 0.4}, {"mobilization_and_hydro_survey_fee", 0}}
            << 420.0 << "-15.2m CD" << u8("(0 m3 · -15.2m CD)");
        // One carton at 6800 plus 68000.
        QTest::newRow("ROS-PHY: minus five cartons bill one")
            << "ROS-PHY" << TemplateValues{{"export_cartons_packed", -5}} << 74800.0 << "2.6 C"
            << u8("(-5 cartons · 2.6 C)");
    }
    void theClampsBill()
    {
        QFETCH(QString, code);
        QFETCH(TemplateValues, values);
        QFETCH(double, amount);
        QFETCH(QString, notes);
        QFETCH(QString, line);
        onTemplateFamily(code, [&]<typename P>(P) {
            using R = typename P::Record;
            R r = checkedRecord(P::policy(), values);
            FinancialDocument doc;
            QString error;
            QVERIFY2(P::bill(db(), r, true, QString(), &doc, &error), qPrintable(error));
            QCOMPARE(doc.grand_total, amount);
            QCOMPARE(doc.line_items.size(), 1);
            QCOMPARE(doc.line_items.front().quantity, 1.0);
            QCOMPARE(doc.line_items.front().unit_price, amount);
            QVERIFY2(doc.notes.contains(notes), qPrintable(doc.notes));
            QVERIFY2(doc.line_items.front().name.contains(line), qPrintable(doc.line_items.front().name));
            // Read back from the stored list and not from r, so a clamp applied just before saving
            // would be caught. Both sides are compared as doubles, which suits whole and
            // fractional fields alike.
            const QJsonObject stored = R::toJson(P::stored(db()).front());
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                QCOMPARE(stored.value(it.key()).toDouble(), it.value().toDouble());
        });
    }

    // What the readers give a stored key: a whole number that is not one reads the default, a count
    // below its floor is kept (the floor bills, it does not rewrite), and a flag that is not a JSON
    // boolean reads false.
    void theReadersKeepTheirDefaults_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored"); // invalid: the key left out
        QTest::addColumn<QVariant>("read");
        // The default is taken whole: 2.5 becomes neither 2 nor 3.
        QTest::newRow("PHR-GMP: 2.5 packs read 50000") << "PHR-GMP" << "blister_packs_released" << QVariant(2.5)
                                                       << QVariant(50000);
        // 3e10 is beyond the 32-bit maximum of 2147483647, so it must read the default and not a
        // wrapped or cut value.
        QTest::newRow("PHR-GMP: 3e10 packs read 50000") << "PHR-GMP" << "blister_packs_released" << QVariant(3e10)
                                                        << QVariant(50000);
        // 40 is below the billing floor of 100 and must survive reading, or a reloaded record
        // would lose what was entered.
        QTest::newRow("PHR-GMP: 40 packs read 40") << "PHR-GMP" << "blister_packs_released" << QVariant(40)
                                                   << QVariant(40);
        // The text "12" is not converted to a number, even though it could be.
        QTest::newRow("PCR-LAB: a text reads 40") << "PCR-LAB" << "specimens_tested" << QVariant("12") << QVariant(40);
        QTest::newRow("CYB-SOC: none reads 250") << "CYB-SOC" << "endpoints_monitored" << QVariant() << QVariant(250);
        QTest::newRow("CRN-LFT: 0.5 hours as stored") << "CRN-LFT" << "boom_hours_hired" << QVariant(0.5)
                                                      << QVariant(0.5);
        QTest::newRow("MRN-DRG: no depth reads 15.2") << "MRN-DRG" << "achieved_channel_depth_meters" << QVariant()
                                                      << QVariant(15.2);
        // Reading an odd value as false keeps the gate shut: a damaged flag can never count as a
        // signature. The row with the number 1 holds the same rule for another JSON type.
        QTest::newRow("PCR-LAB: \"true\" reads false") << "PCR-LAB" << "iso15189_control_and_path_signed"
                                                       << QVariant("true") << QVariant(false);
        QTest::newRow("CYB-SOC: 1 reads false") << "CYB-SOC" << "roe_and_zero_critical_cleared" << QVariant(1)
                                                << QVariant(false);
        QTest::newRow("TEA-FCT: no cup grade reads empty") << "TEA-FCT" << "tea_taster_cup_grade_ref" << QVariant()
                                                           << QVariant("");
        QTest::newRow("ROS-PHY: no status reads the final one")
            << "ROS-PHY" << "status" << QVariant() << QVariant("coldchain_kephis_cleared");
    }
    void theReadersKeepTheirDefaults()
    {
        QFETCH(QString, code);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, read);
        onTemplateFamily(code, [&]<typename P>(P) {
            QCOMPARE(rereadKey<typename P::Record>(key, stored), QJsonValue::fromVariant(read));
        });
    }

    // The gate on: a measurement at its bound passes and one just past it is refused, as is a
    // reading that is not a number, a flag not set (a reference given) and a reference of blanks; a
    // record nobody checked is refused. The gate off: the same records bill and are stored. The gate
    // query agrees with the operation, and a refusal changes nothing.
    void theGatesHoldAtTheirBounds_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<TemplateValues>("values");
        QTest::addColumn<bool>("evidence"); // the flag set and the reference typed before the values
        QTest::addColumn<bool>("gate");
        QTest::addColumn<bool>("passes");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // The direction differs. For TEA-FCT and ROS-PHY the bound is the highest value allowed,
        // so the refused value lies above it; for SPR-FIR and MRN-DRG it is the lowest allowed, so
        // the refused value lies below it.
        const struct
        {
            const char* code;
            const char* key;
            double bound;
            double past;
        } bounds[] = {{"TEA-FCT", "fired_moisture_percent", 3.5, 3.6},
                      {"SPR-FIR", "hydrostatic_pressure_bar", 14.0, 13.9},
                      {"MRN-DRG", "achieved_channel_depth_meters", 14.0, 13.9},
                      {"ROS-PHY", "packhouse_core_temp_celsius", 4.0, 4.1}};
        for (const auto& b : bounds) {
            const QString c = QString::fromLatin1(b.code);
            QTest::addRow("%s: %s at %.1f", b.code, b.key, b.bound) << c << TemplateValues{{b.key, b.bound}} << true
                                                                    << true << true;
            QTest::addRow("%s: %s at %.1f", b.code, b.key, b.past) << c << TemplateValues{{b.key, b.past}} << true
                                                                   << true << false;
            // A comparison with a NaN is false. A gate that only refused on "value > 3.5" would
            // therefore let this reading through.
            QTest::addRow("%s: not a number", b.code) << c << TemplateValues{{b.key, nan}} << true << true << false;
            // Here the flag and the reference are missing as well, so the row shows that switching
            // the gate off skips the whole check and not just the measurement.
            QTest::addRow("%s: at %.1f with the gate off", b.code, b.past)
                << c << TemplateValues{{b.key, b.past}} << false << false << true;
        }
        // The temperature has an upper bound only; -1.5 is well under 4.0 and passes.
        QTest::newRow("ROS-PHY: below freezing passes")
            << "ROS-PHY" << TemplateValues{{"packhouse_core_temp_celsius", -1.5}} << true << true << true;
        const struct
        {
            const char* code;
            const char* flag;
        } flags[] = {{"PHR-GMP", "ppb_stability_and_qp_signed"},
                     {"CRN-LFT", "dosh_load_cert_and_lift_plan_signed"},
                     {"PCR-LAB", "iso15189_control_and_path_signed"},
                     {"CYB-SOC", "roe_and_zero_critical_cleared"}};
        for (const auto& f : flags) {
            const QString c = QString::fromLatin1(f.code);
            // The evidence is set first and the flag is then cleared by the values, so the
            // reference is still there and the flag alone causes the refusal.
            QTest::addRow("%s: not signed, a reference given", f.code) << c << TemplateValues{{f.flag, false}} << true
                                                                       << true << false;
            QTest::addRow("%s: not signed, the gate off", f.code) << c << TemplateValues{{f.flag, false}} << true
                                                                  << false << true;
        }
        for (const char* code : kFamilies) {
            const QString c = QString::fromLatin1(code);
            // The name of the reference field differs in each family, so it is looked up: the row
            // of the field table whose member pointer equals the gate's reference member supplies
            // the JSON key. This keeps the test in step with the policy.
            onTemplateFamily(c, [&]<typename P>(P) {
                const char* reference = nullptr;
                for (const auto& row : P::Record::fieldTable())
                    if (row.text == P::policy().gate.reference)
                        reference = row.key;
                // The flag stays set, so only the three spaces can cause the refusal: the gate
                // must look for something other than blanks, not merely for a text that isn't
                // empty.
                QTest::addRow("%s: a reference of blanks", code) << c << TemplateValues{{reference, "   "}} << true
                                                                 << true << false;
            });
            // No values and no evidence leave the default record as it is before anyone has signed
            // or typed a reference. Its default measurements are within bounds, so good numbers
            // alone must not open the gate.
            QTest::addRow("%s: nobody checked it", code) << c << TemplateValues{} << false << true << false;
            QTest::addRow("%s: nobody checked it, the gate off", code) << c << TemplateValues{} << false << false
                                                                       << true;
        }
    }
    void theGatesHoldAtTheirBounds()
    {
        QFETCH(QString, code);
        QFETCH(TemplateValues, values);
        QFETCH(bool, evidence);
        QFETCH(bool, gate);
        QFETCH(bool, passes);
        onTemplateFamily(code, [&]<typename P>(P) {
            using R = typename P::Record;
            const industry::Policy<R>& policy = P::policy();
            R r = checkedRecord(policy, values, evidence);
            // passesGate takes only the record and knows nothing of the gate switch. With the gate
            // off, "passes" tells what bill does and may differ from the query's answer, so the
            // two are compared only when the gate is on.
            if (gate)
                QCOMPARE(industry::passesGate(r), passes);
            // Taken before bill so that the refusal can be shown to leave the caller's record
            // untouched, without a number, status or document filled in halfway.
            const QJsonObject before = R::toJson(r);
            QString error;
            QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
            QCOMPARE(P::bill(db(), r, gate, QString(), nullptr, &error), passes);
            if (passes) {
                QCOMPARE(P::stored(db()).size(), std::size_t(1));
                // Passing means more than a return of true: the one stored record must point at
                // the document that was saved with it.
                QCOMPARE(P::stored(db()).front().*(policy.document), db().getDocuments("t1", QString()).front().doc_number);
                return;
            }
            // The reason must be the gate's own text. Any other error would mean that the record
            // was stopped elsewhere and that the gate was not tested.
            QCOMPARE(error, QString::fromUtf8(policy.gate.text));
            QVERIFY(error.contains(QLatin1String("Gate Blocked:")));
            QCOMPARE(R::toJson(r), before);
            QCOMPARE(changed.count(), 0);
            // Nothing was billed before in this store, so the key itself must still be absent;
            // even an empty list written back would fail.
            QVERIFY(raw(policy.spec.family.prefix).isEmpty());
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            QVERIFY(auditedAs(db(), policy.auditType).isEmpty());
        });
    }

    // A blank party or an amount not above 0.01 gives the family's "Enter ..." text before the gate
    // is asked, and leaves what is stored byte for byte; 0.02 bills; a party is billed untrimmed.
    void theFirstCheckRefuses_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("party");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("fee");
        QTest::addColumn<bool>("evidence");
        QTest::addColumn<bool>("billed");
        for (const char* code : kFamilies) {
            const QString c = QString::fromLatin1(code);
            // A rate of 0 takes the quantity out of the sum, 50000 × 0 + 0.01 = 0.01 for PHR-GMP,
            // so the fee alone sets the amount at the limit. The next row, at 0.02, is the first
            // whole cent above it.
            QTest::addRow("%s: a fee of 0.01 alone", code) << c << "Client" << 0.0 << 0.01 << true << false;
            QTest::addRow("%s: a fee of 0.02 alone", code) << c << "Client" << 0.0 << 0.02 << true << true;
            QTest::addRow("%s: an empty party", code) << c << "" << 100.0 << 10.0 << true << false;
            QTest::addRow("%s: a party of spaces", code) << c << "   " << 100.0 << 10.0 << true << false;
            // Both checks would refuse this record. The test expects the "Enter ..." text, which
            // proves that the party is looked at before the gate.
            QTest::addRow("%s: a party of spaces, nobody checked", code) << c << "  " << 100.0 << 10.0 << false << false;
            // Blanks are ignored only to decide whether there is a name; the record and the
            // document then keep " Client " with its spaces.
            QTest::addRow("%s: a party with spaces around", code) << c << " Client " << 100.0 << 10.0 << true << true;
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
        onTemplateFamily(code, [&]<typename P>(P) {
            using R = typename P::Record;
            const industry::Policy<R>& policy = P::policy();
            // One good bill first, so that the refusal has a list, a document and an event to
            // leave alone. That is why the counts at the end are 1 and not 0.
            R first = checkedRecord(policy, {});
            QVERIFY(P::bill(db(), first, true, QString(), nullptr, nullptr));
            const QString before = raw(policy.spec.family.prefix);
            R r = checkedRecord(policy, {}, evidence);
            // Set after checkedRecord, through the policy's member pointers, as these fields have
            // a different name in each record type.
            r.*(policy.party) = party;
            r.*(policy.amount.rate) = rate;
            r.*(policy.amount.fee) = fee;
            FinancialDocument doc;
            QString error;
            QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
            QCOMPARE(P::bill(db(), r, true, QString(), &doc, &error), billed);
            if (billed) {
                QCOMPARE(P::stored(db()).front().*(policy.party), party);
                QCOMPARE(doc.customer_name, party);
                return;
            }
            QCOMPARE(error, QString::fromUtf8(policy.firstCheck));
            QVERIFY(error.startsWith(QLatin1String("Enter ")));
            QCOMPARE(raw(policy.spec.family.prefix), before);
            QCOMPARE(changed.count(), 0);
            QCOMPARE(db().getDocuments("t1", QString()).size(), 1);
            QCOMPARE(auditedAs(db(), policy.auditType).size(), 1);
        });
    }

    // The measurements and fractional quantities with the decimals each text gives them, whatever
    // the default locale writes, and a party holding a placeholder appears as typed.
    void theTextsShowTheirDecimals_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<TemplateValues>("values");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("summary");
        // One decimal, rounded: 12.26 reads 12.3. The amount is still worked from 12.26.
        QTest::newRow("CRN-LFT: 12.26 hours") << "CRN-LFT" << TemplateValues{{"boom_hours_hired", 12.26}}
                                              << u8(" · 12.3 hrs · ") << "(12.3 hrs)" << u8("%2 Ltd · 12.3 hrs · KES");
        // The text drops the 0.4 kg but the amount does not: 4800.4 × 360 + 72000 = 1800144. The
        // moisture of 3 is written with its decimal, "3.0%".
        QTest::newRow("TEA-FCT: 3 % and 4,800.4 kg")
            << "TEA-FCT" << TemplateValues{{"fired_moisture_percent", 3}, {"net_kilograms_graded", 4800.4}}
            << u8(" · 3.0% H2O · ") << u8("(4800 kg · 3.0% H2O)") << u8("(%2 Ltd · 3.0% H2O · KES 1800144)");
        QTest::newRow("SPR-FIR: 14 bar") << "SPR-FIR" << TemplateValues{{"hydrostatic_pressure_bar", 14}}
                                         << u8(" · 14.0 bar · ") << u8("(8 zones · 14.0 bar)")
                                         << u8("(%2 Ltd · 14.0 bar · KES 1850000)");
        // The volume rounds up to 12001 in the line, while the amount uses the entered value:
        // 12000.6 × 420 + 360000 = 5400252.
        QTest::newRow("MRN-DRG: 14 m and 12,000.6 m3")
            << "MRN-DRG" << TemplateValues{{"achieved_channel_depth_meters", 14}, {"cubic_meters_dredged", 12000.6}}
            << u8(" · -14.0m CD · ") << u8("(12001 m3 · -14.0m CD)") << u8("(%2 Ltd · -14.0m CD · KES 5400252)");
        // A negative reading keeps its sign and a leading zero.
        QTest::newRow("ROS-PHY: -0.5 C") << "ROS-PHY" << TemplateValues{{"packhouse_core_temp_celsius", -0.5}}
                                         << u8(" · -0.5 C · ") << u8("(240 cartons · -0.5 C)")
                                         << u8("(%2 Ltd · -0.5 C · KES 1700000)");
        // The total of 3400000.5 is written in whole shillings in the audit summary, with the half
        // rounded up to 3400001.
        QTest::newRow("PHR-GMP: a fee with cents")
            << "PHR-GMP" << TemplateValues{{"stability_assay_and_qp_release_fee", 150000.5}} << u8(" · 50000 packs · ")
            << "(50000 packs)" << u8("(%2 Ltd · REF-77 · KES 3400001)");
    }
    void theTextsShowTheirDecimals()
    {
        QFETCH(QString, code);
        QFETCH(TemplateValues, values);
        QFETCH(QString, notes);
        QFETCH(QString, line);
        QFETCH(QString, summary);
        onTemplateFamily(code, [&]<typename P>(P) {
            // A QLocale made with no arguments is a copy of the current default, kept here so that
            // it can be put back.
            const QLocale before;
            // German writes a decimal comma, so a text formatted through the default locale would
            // read "12,3 hrs" and fail the comparison.
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
            auto r = checkedRecord(P::policy(), values);
            // If the texts were filled by chained arg() calls, a "%2" that came in with the party
            // would be taken for the next placeholder and replaced by the following value. The
            // name must come out unchanged in the summary and on the document.
            r.*(P::policy().party) = QStringLiteral("%2 Ltd");
            FinancialDocument doc;
            QString error;
            const bool billed = P::bill(db(), r, true, QString(), &doc, &error);
            // Restored before the first check. A failing QVERIFY2 returns at once and would
            // otherwise leave the German default in force for the tests that follow.
            QLocale::setDefault(before);
            QVERIFY2(billed, qPrintable(error));
            QVERIFY2(doc.notes.contains(notes), qPrintable(doc.notes));
            QVERIFY2(doc.line_items.front().name.contains(line), qPrintable(doc.line_items.front().name));
            const QString audited = auditedAs(db(), P::policy().auditType).join(" | ");
            QVERIFY2(audited.contains(summary), qPrintable(audited));
            QCOMPARE(doc.customer_name, QStringLiteral("%2 Ltd"));
        });
    }

    // A receipt is paid by the method given, used as it is, or by the family's fallback when none is
    // given; an invoice carries "Cash" and stays unpaid.
    void theBillVariantsPayAsTold_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("paidBy");
        QTest::newRow("CRN-LFT: none") << "CRN-LFT" << "" << "Bank Transfer";
        QTest::newRow("CRN-LFT: M-Pesa") << "CRN-LFT" << "M-Pesa" << "M-Pesa";
        // Only an empty method takes the fallback. A single space counts as a method and is stored
        // as it is, with no trimming.
        QTest::newRow("CRN-LFT: one space") << "CRN-LFT" << " " << " ";
        QTest::newRow("PCR-LAB: none") << "PCR-LAB" << "" << "M-Pesa";
        QTest::newRow("PCR-LAB: Bank Transfer") << "PCR-LAB" << "Bank Transfer" << "Bank Transfer";
        QTest::newRow("CYB-SOC: none") << "CYB-SOC" << "" << "Bank Transfer";
        QTest::newRow("CYB-SOC: Card") << "CYB-SOC" << "Card" << "Card";
        // The variant comes from the policy and not from the caller. These five are invoices
        // whatever happens, and the "Cash" they carry is no sign of payment: their status is
        // unpaid.
        for (const char* code : {"PHR-GMP", "TEA-FCT", "SPR-FIR", "MRN-DRG", "ROS-PHY"})
            QTest::addRow("%s: an invoice", code) << QString::fromLatin1(code) << "" << "Cash";
    }
    void theBillVariantsPayAsTold()
    {
        QFETCH(QString, code);
        QFETCH(QString, method);
        QFETCH(QString, paidBy);
        onTemplateFamily(code, [&]<typename P>(P) {
            auto r = checkedRecord(P::policy(), {});
            QVERIFY(P::bill(db(), r, true, method, nullptr, nullptr));
            const FinancialDocument doc = db().getDocuments("t1", QString()).front();
            QCOMPARE(doc.payment_method, paidBy);
            const bool receipt = P::policy().variant == industry::Variant::Receipt;
            QCOMPARE(doc.doc_type, receipt ? QStringLiteral("receipt") : QStringLiteral("invoice"));
            QCOMPARE(doc.status, receipt ? QStringLiteral("paid") : QStringLiteral("unpaid"));
        });
    }

    // A document that cannot be saved takes the record and its event with it: the family's
    // failure text, the list as it was, no signal.
    void aFailedDocumentKeepsNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("failure");
        QTest::newRow("PHR-GMP") << "PHR-GMP" << "Failed to issue GMP pharma batch invoice.";
        QTest::newRow("CRN-LFT") << "CRN-LFT" << "Failed to issue heavy-crane hire receipt.";
        QTest::newRow("TEA-FCT") << "TEA-FCT" << "Failed to issue tea auction lot invoice.";
        QTest::newRow("PCR-LAB") << "PCR-LAB" << "Failed to issue pathology PCR batch receipt.";
        QTest::newRow("SPR-FIR") << "SPR-FIR" << "Failed to issue fire-sprinkler commissioning invoice.";
        QTest::newRow("CYB-SOC") << "CYB-SOC" << "Failed to issue Cyber SOC engagement receipt.";
        QTest::newRow("MRN-DRG") << "MRN-DRG" << "Failed to issue marine dredging invoice.";
        QTest::newRow("ROS-PHY") << "ROS-PHY" << "Failed to issue cut-flower export invoice.";
    }
    void aFailedDocumentKeepsNothing()
    {
        QFETCH(QString, code);
        QFETCH(QString, failure);
        onTemplateFamily(code, [&]<typename P>(P) {
            const industry::Policy<typename P::Record>& policy = P::policy();
            auto first = checkedRecord(policy, {});
            // The first bill must come before the table is broken. It leaves a list, a document
            // and an event whose survival can be checked.
            QVERIFY(P::bill(db(), first, true, QString(), nullptr, nullptr));
            const QString before = raw(policy.spec.family.prefix);
            // From here on a document cannot be saved, though the table can still be read, as the
            // count of documents below shows.
            QVERIFY(breakTable(t->dbPath(), "documents"));
            auto r = checkedRecord(policy, {});
            FinancialDocument out;
            QString error;
            QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
            QVERIFY(!P::bill(db(), r, true, QString(), &out, &error));
            QCOMPARE(error, failure);
            // Neither the output document nor the record may carry traces of the failed attempt; a
            // document number left on the record would point at nothing.
            QVERIFY(out.id.isEmpty());
            QVERIFY((r.*(policy.document)).isEmpty());
            QCOMPARE(changed.count(), 0);
            // The list must be exactly as before, so the new record cannot have been kept without
            // its document.
            QCOMPARE(raw(policy.spec.family.prefix), before);
            QCOMPARE(db().getDocuments("t1", QString()).size(), 1);
            QCOMPARE(auditedAs(db(), policy.auditType).size(), 1);
        });
    }

    // The next number is one above the highest the list holds, not its size.
    void theNextNumberFollowsTheHighest_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("next");
        for (const char* code : kFamilies) {
            const QString c = QString::fromLatin1(code);
            // Numbering by size would give 0004 here, and after deletions such a number could
            // repeat one already in use. One above the highest, 0012, gives 0013.
            QTest::addRow("%s: three up to 0012", code) << c << QStringList{c + "-0012", c + "-0007", c + "-0001"}
                                                        << c + "-0013";
        }
        QStringList seven;
        // Pads each number with zeros to four digits, so 7 becomes "MRN-DRG-0007", and counts down
        // to put the highest first.
        for (int i = 7; i >= 1; --i)
            seven << QStringLiteral("MRN-DRG-%1").arg(i, 4, 10, QLatin1Char('0'));
        QTest::newRow("MRN-DRG: seven up to 0007") << "MRN-DRG" << seven << "MRN-DRG-0008";
    }
    void theNextNumberFollowsTheHighest()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, numbers);
        QFETCH(QString, next);
        onTemplateFamily(code, [&]<typename P>(P) {
            const auto& policy = P::policy();
            // The list is written under the same key the store uses for this family, the prefix
            // followed by the tenant, so bill finds it as if it had stored it.
            QVERIFY(db().setSecret(QLatin1String(policy.spec.family.prefix) + "t1", listNumbered(policy, numbers)));
            // Makes sure the planted list can be read. Otherwise the number check below would be
            // testing a refusal and not the numbering.
            QCOMPARE(P::stored(db()).size(), std::size_t(numbers.size()));
            auto r = checkedRecord(policy, {});
            QVERIFY(P::bill(db(), r, true, QString(), nullptr, nullptr));
            QCOMPARE(r.*(policy.spec.codec.number), next);
            QCOMPARE(P::stored(db()).size(), std::size_t(numbers.size() + 1));
        });
    }

    // A list that cannot be read is refused and kept as it is, with no document, no event and no
    // signal.
    void anUnreadableListIsKept_data() { familyRows(); }
    void anUnreadableListIsKept()
    {
        QFETCH(QString, code);
        onTemplateFamily(code, [&]<typename P>(P) {
            const auto& policy = P::policy();
            const QString key = QLatin1String(policy.spec.family.prefix) + "t1";
            // This is valid JSON, but an object where a list is expected. Treating it as an empty
            // list would number the new record 0001 and write over what is there.
            QVERIFY(db().setSecret(key, QStringLiteral("{\"not\": \"a list\"}")));
            const QString before = raw(policy.spec.family.prefix);
            auto r = checkedRecord(policy, {});
            QString error;
            QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
            QVERIFY(!P::bill(db(), r, true, QString(), nullptr, &error));
            // The message names the key prefix, which tells whoever reads it which family's list
            // has to be looked at.
            QCOMPARE(error, "Stored records could not be read (" + QLatin1String(policy.spec.family.prefix)
                                + "); nothing was changed.");
            QCOMPARE(raw(policy.spec.family.prefix), before);
            QCOMPARE(changed.count(), 0);
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            QVERIFY(auditedAs(db(), policy.auditType).isEmpty());
            // The list reader answers an unreadable list with no records, the same as for an empty
            // one. An empty result is thus no proof that nothing is stored, and the write path has
            // to tell the two apart itself.
            QVERIFY(P::stored(db()).empty());
        });
    }

    // Debits equal credits over the eight default records (no method named): the five invoices on
    // receivables, the crane and SOC receipts on the bank, the PCR receipt on M-Pesa, sales all of
    // them, and nothing else moves.
    void theDefaultRecordsBalanceTheBooks()
    {
        QVERIFY(db().ensureDefaultChartOfAccounts("t1"));
        // All eight records are billed into one store, so the balances add up across families. A
        // failed bill ends only its own lambda; the loop goes on, and the totals below would then
        // be off as well.
        for (const char* code : kFamilies)
            onTemplateFamily(QString::fromLatin1(code), [&]<typename P>(P) {
                auto r = checkedRecord(P::policy(), {});
                QString error;
                QVERIFY2(P::bill(db(), r, true, QString(), nullptr, &error), qPrintable(error));
            });
        // Debits are 14150000 on 1100, 1200000 on 1010 and 200000 on 1020, together the 15550000
        // credited to 4000. The receipts reach the bank or M-Pesa account through their fallback
        // methods, so a changed fallback moves money between 1010 and 1020 here.
        const QHash<QString, double> expected{
            {"1100", 3400000.0 + 1800000 + 1850000 + 5400000 + 1700000},
            {"1010", 600000.0 + 600000},
            {"1020", 200000.0},
            {"4000", 15550000.0}};
        checkBooksHold(db(), expected);
    }
};

// Supplies the test program's entry point. The moc output is included after it because a class
// with Q_OBJECT that is defined in a .cpp file needs its generated code in the same translation
// unit.
ZUVENIKA_TEST_GUILESS_MAIN(TstTemplateBillsA)
#include "tst_templatebillsa.moc"
