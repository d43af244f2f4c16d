// The clinical plans billed to two payers at once: the patient's co-pay on a paid receipt and the
// insurer's covered share on an unpaid claim invoice, each only above 0.01, with the plan in one
// commit; and the later steps that sign a plan's sessions off and release an order's report.
#include "../StockFamilyChecks.h"
#include "CheckedStockBatches.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "core/MoneyText.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/health/DiagnosticRadiologyOrder.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/PediatricTherapyIepPlan.h"
#include "store/families/industry/health/PhysioRehabCarePlan.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/TrialBalanceCheck.h"

#include <QJsonArray>
#include <QSignalSpy>

#include <cmath>
#include <functional>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// One split family as the tables drive it: a plan of its defaults with the patient named and the
// given values over them, enrolled with no method given; its list, newest first, as JSON; its
// later step.
struct SplitFamily
{
    const char* name;
    const char* listKey;
    const char* patientKey;
    const char* enterText;
    const char* claimFailure;
    const char* auditType;
    double copay, claim; // what the defaults bill
    std::function<bool(VaultDatabase&, const QJsonObject& given, FinancialDocument* receipt, FinancialDocument* claim,
                       QString* error, QJsonObject* made)>
        enrolAs;
    std::function<QJsonArray(const VaultDatabase&)> stored;
    std::function<bool(VaultDatabase&, const QString& id, const QString& note, QString* error)> step;

    bool enrol(VaultDatabase& db, FinancialDocument* receipt, FinancialDocument* claim, QString* error) const
    {
        return enrolAs(db, {}, receipt, claim, error, nullptr);
    }
};

constexpr const char* kPatient = "Achieng Otieno · ACL Rehab";

// The record of defaults, the patient named, the given values over it, enrolled; made (when asked)
// receives it as the call left it.
template <typename R, typename Enrol>
bool enrolled(VaultDatabase& db, const char* patientKey, const QJsonObject& given, Enrol enrol,
              FinancialDocument* receipt, FinancialDocument* claim, QString* error, QJsonObject* made)
{
    QJsonObject o = R::toJson(R());
    o.insert(QLatin1String(patientKey), QString::fromUtf8(kPatient));
    for (auto it = given.begin(); it != given.end(); ++it)
        o.insert(it.key(), it.value());
    R r = R::fromJson(o);
    const bool done = enrol(db, r, receipt, claim, error);
    if (made)
        *made = R::toJson(r);
    return done;
}

template <typename R>
QJsonArray written(const std::vector<R>& records)
{
    QJsonArray out;
    for (const R& r : records)
        out.append(R::toJson(r));
    return out;
}

const SplitFamily kSplitFamilies[] = {
    {"physiotherapy", "physio_rehab_care_plans_t1", "patient_name_and_diagnosis",
     "Enter patient name/diagnosis and valid rehab session tariff.",
     "Failed to issue physiotherapy insurer claim invoice.", "physio_care_plan_enrolled", 7000, 28000,
     [](VaultDatabase& db, const QJsonObject& given, FinancialDocument* receipt, FinancialDocument* claim,
        QString* error, QJsonObject* made) {
         return enrolled<PhysioRehabCarePlan>(db, "patient_name_and_diagnosis", given,
                                              [](VaultDatabase& d, PhysioRehabCarePlan& r, auto... out) {
                                                  return d.enrollPhysioCarePlanAndSplitBill("", r, "", out...);
                                              },
                                              receipt, claim, error, made);
     },
     [](const VaultDatabase& db) { return written(faceOf<HealthVault>(db).getPhysioRehabCarePlans("")); },
     [](VaultDatabase& db, const QString& id, const QString& note, QString* error) {
         return faceOf<HealthVault>(db).logPhysioSessionRomProgress("", id, note, error);
     }},
    {"radiology", "diagnostic_radiology_orders_t1", "patient_and_modality",
     "Enter patient/modality details and valid imaging fee.", "Failed to issue radiology insurer claim invoice.",
     "radiology_scan_billed", 5700, 22800,
     [](VaultDatabase& db, const QJsonObject& given, FinancialDocument* receipt, FinancialDocument* claim,
        QString* error, QJsonObject* made) {
         return enrolled<DiagnosticRadiologyOrder>(db, "patient_and_modality", given,
                                                   [](VaultDatabase& d, DiagnosticRadiologyOrder& r, auto... out) {
                                                       return d.billRadiologyScanAndSplitClaim("", r, "", out...);
                                                   },
                                                   receipt, claim, error, made);
     },
     [](const VaultDatabase& db) { return written(faceOf<HealthVault>(db).getDiagnosticRadiologyOrders("")); },
     [](VaultDatabase& db, const QString& id, const QString& note, QString* error) {
         return faceOf<HealthVault>(db).releaseRadiologistSignedReport("", id, note, error);
     }},
    {"pediatric therapy", "pediatric_therapy_iep_plans_t1", "child_and_therapy_track",
     "Enter child/therapy track and valid IEP session rate.", "Failed to issue pediatric IEP insurer claim invoice.",
     "pediatric_iep_enrolled", 12000, 36000,
     [](VaultDatabase& db, const QJsonObject& given, FinancialDocument* receipt, FinancialDocument* claim,
        QString* error, QJsonObject* made) {
         return enrolled<PediatricTherapyIepPlan>(db, "child_and_therapy_track", given,
                                                  [](VaultDatabase& d, PediatricTherapyIepPlan& r, auto... out) {
                                                      return d.enrollPediatricIepAndSplitBill("", r, "", out...);
                                                  },
                                                  receipt, claim, error, made);
     },
     [](const VaultDatabase& db) { return written(faceOf<HealthVault>(db).getPediatricTherapyIepPlans("")); },
     [](VaultDatabase& db, const QString& id, const QString& note, QString* error) {
         return faceOf<HealthVault>(db).logPediatricIepMilestone("", id, note, error);
     }},
};

const SplitFamily& splitFamily(const QString& name)
{
    for (const SplitFamily& f : kSplitFamilies)
        if (name == QLatin1String(f.name))
            return f;
    qFatal("no split family %s", qPrintable(name));
}

// A document the test put in an out-pointer, to see that a refused call leaves it as it was.
FinancialDocument untouched()
{
    FinancialDocument d;
    d.id = QStringLiteral("untouched");
    return d;
}

} // namespace

class TstSplitBills : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultDatabase& db() { return t->whole(); }

    static void splitFamilies()
    {
        QTest::addColumn<int>("family");
        for (int i = 0; i < int(std::size(kSplitFamilies)); ++i)
            QTest::newRow(kSplitFamilies[i].name) << i;
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // The plan's amount split by the cover held to 0..100: the co-pay receipted "paid" to the patient,
    // the claim invoiced "unpaid" to the insurer, each only above 0.01 (an out left untouched
    // without its document), every line at rate 0; the summary shows both shares as reckoned.
    void shares_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QJsonObject>("given");
        QTest::addColumn<double>("copay");
        QTest::addColumn<double>("claim");
        // receipt notes, receipt line, claim customer, claim notes, claim line, summary
        QTest::addColumn<QStringList>("texts");
        const QString patient = QString::fromUtf8(kPatient);
        const auto physio = [&](int sessions, int cover, double copay, double claim) {
            return QStringList{
                QStringLiteral("Physio Care Plan Co-Pay PHY-RHB-0001 (%1 sessions · PT. J. Doe · KSP-2041)").arg(sessions),
                QStringLiteral("PHY-RHB-0001 — Patient Physiotherapy Co-Pay Share"), patient + " (Insurer Claim)",
                QStringLiteral("Physio Care Plan Insurer Claim PHY-RHB-0001 (%1% cover)").arg(cover),
                QStringLiteral("PHY-RHB-0001 — Insured Rehab Package (%1 sessions)").arg(sessions),
                QStringLiteral("Enrolled PHY-RHB-0001 (Co-Pay %1 · Claim %2)").arg(copay).arg(claim)};
        };
        const auto scan = [&](int cover, double copay, double claim) {
            return QStringList{QStringLiteral("Radiology Patient Co-Pay RAD-IMG-0001 (Contrast incl.)"),
                               "RAD-IMG-0001 — Diagnostic Imaging Patient Co-Pay (" + patient + ")",
                               "Medical Insurer Panel (" + patient + ")",
                               QStringLiteral("Radiology Insurer Claim RAD-IMG-0001 (%1% coverage)").arg(cover),
                               QStringLiteral("RAD-IMG-0001 — Radiology & Contrast Media Insurer Claim"),
                               QStringLiteral("Billed RAD-IMG-0001 (%1 · Co-Pay %2 · Insurer %3)")
                                   .arg(patient).arg(copay).arg(claim)};
        };
        const auto iep = [&](int sessions, int cover, double copay, double claim) {
            return QStringList{QStringLiteral("Pediatric IEP Co-Pay THR-IEP-0001 (%1 sessions)").arg(sessions),
                               "THR-IEP-0001 — Pediatric Therapy Co-Pay (" + patient + ")",
                               "Insurer Panel (" + patient + ")",
                               QStringLiteral("Pediatric IEP Insurer Claim THR-IEP-0001 (%1% coverage)").arg(cover),
                               QStringLiteral("THR-IEP-0001 — Pediatric Speech/OT/ABA Insurer Claim"),
                               QStringLiteral("Enrolled THR-IEP-0001 (%1 · %2 sessions · Co-Pay %3 · Ins %4)")
                                   .arg(patient).arg(sessions).arg(copay).arg(claim)};
        };
        const QString cover = QStringLiteral("insurer_coverage_percent");
        QTest::newRow("physio defaults") << "physiotherapy" << QJsonObject{} << 7000.0 << 28000.0
                                         << physio(10, 80, 7000, 28000);
        QTest::newRow("physio cover 100: the claim only")
            << "physiotherapy" << QJsonObject{{cover, 100}} << 0.0 << 35000.0 << physio(10, 100, 0, 35000);
        QTest::newRow("physio cover 0: the receipt only")
            << "physiotherapy" << QJsonObject{{cover, 0}} << 35000.0 << 0.0 << physio(10, 0, 35000, 0);
        QTest::newRow("physio cover 120 bills as 100")
            << "physiotherapy" << QJsonObject{{cover, 120}} << 0.0 << 35000.0 << physio(10, 120, 0, 35000);
        QTest::newRow("physio cover -10 bills as 0")
            << "physiotherapy" << QJsonObject{{cover, -10}} << 35000.0 << 0.0 << physio(10, -10, 35000, 0);
        QTest::newRow("physio 0.015 at 50: no document")
            << "physiotherapy" << QJsonObject{{"sessions_booked_count", 1}, {"fee_per_session", 0.015}, {cover, 50}}
            << 0.0 << 0.0 << physio(1, 50, 0, 0);
        QTest::newRow("radiology defaults") << "radiology" << QJsonObject{} << 5700.0 << 22800.0 << scan(80, 5700, 22800);
        QTest::newRow("radiology cover 100")
            << "radiology" << QJsonObject{{cover, 100}} << 0.0 << 28500.0 << scan(100, 0, 28500);
        QTest::newRow("radiology cover 0") << "radiology" << QJsonObject{{cover, 0}} << 28500.0 << 0.0 << scan(0, 28500, 0);
        QTest::newRow("radiology cover 120 bills as 100")
            << "radiology" << QJsonObject{{cover, 120}} << 0.0 << 28500.0 << scan(120, 0, 28500);
        QTest::newRow("radiology cover -10 bills as 0")
            << "radiology" << QJsonObject{{cover, -10}} << 28500.0 << 0.0 << scan(-10, 28500, 0);
        QTest::newRow("radiology base -5000 counts 0")
            << "radiology" << QJsonObject{{"scan_base_fee", -5000}} << 900.0 << 3600.0 << scan(80, 900, 3600);
        QTest::newRow("radiology 0.015 at 50: no document")
            << "radiology"
            << QJsonObject{{"scan_base_fee", 0.015}, {"contrast_media_consumable_fee", 0}, {cover, 50}} << 0.0 << 0.0
            << scan(50, 0, 0);
        const QString iepFamily = QStringLiteral("pediatric therapy");
        QTest::newRow("pediatric defaults") << iepFamily << QJsonObject{} << 12000.0 << 36000.0
                                            << iep(12, 75, 12000, 36000);
        QTest::newRow("pediatric cover 100")
            << iepFamily << QJsonObject{{cover, 100}} << 0.0 << 48000.0 << iep(12, 100, 0, 48000);
        QTest::newRow("pediatric cover 0") << iepFamily << QJsonObject{{cover, 0}} << 48000.0 << 0.0
                                           << iep(12, 0, 48000, 0);
        QTest::newRow("pediatric cover 120 bills as 100")
            << iepFamily << QJsonObject{{cover, 120}} << 0.0 << 48000.0 << iep(12, 120, 0, 48000);
        QTest::newRow("pediatric cover -10 bills as 0")
            << iepFamily << QJsonObject{{cover, -10}} << 48000.0 << 0.0 << iep(12, -10, 48000, 0);
        QTest::newRow("pediatric 0.015 at 50: no document")
            << iepFamily << QJsonObject{{"sessions_booked_count", 1}, {"fee_per_session", 0.015}, {cover, 50}} << 0.0
            << 0.0 << iep(1, 50, 0, 0);
    }
    void shares()
    {
        QFETCH(QString, family);
        QFETCH(QJsonObject, given);
        QFETCH(double, copay);
        QFETCH(double, claim);
        QFETCH(QStringList, texts);
        const SplitFamily& f = splitFamily(family);
        FinancialDocument receipt = untouched(), invoice = untouched();
        QString error;
        QJsonObject made;
        QVERIFY2(f.enrolAs(db(), given, &receipt, &invoice, &error, &made), qPrintable(error));
        QCOMPARE(db().getDocuments("t1", QString()).size(), int(copay > 0) + int(claim > 0));
        QCOMPARE(receipt.id == "untouched", copay == 0);
        QCOMPARE(invoice.id == "untouched", claim == 0);
        QCOMPARE(made.value("copay_receipt_doc").toString(), copay > 0 ? QStringLiteral("RCP-202603-0001") : QString());
        QCOMPARE(made.value("insurer_claim_invoice_doc").toString(),
                 claim > 0 ? QStringLiteral("INV-202603-0001") : QString());
        QCOMPARE(f.stored(db()).size(), 1);
        QCOMPARE(f.stored(db()).at(0).toObject().value("copay_receipt_doc"), made.value("copay_receipt_doc"));
        QCOMPARE(f.stored(db()).at(0).toObject().value("insurer_claim_invoice_doc"),
                 made.value("insurer_claim_invoice_doc"));
        const auto oneLine = [](const FinancialDocument& d, const QString& name, double amount) {
            QCOMPARE(d.line_items.size(), 1);
            QCOMPARE(d.line_items.front().name, name);
            QCOMPARE(d.line_items.front().quantity * d.line_items.front().unit_price, amount);
            QCOMPARE(d.line_items.front().tax_rate, 0.0);
            QCOMPARE(d.grand_total, amount);
            QCOMPARE(d.tax_total, 0.0);
        };
        if (copay > 0) {
            QCOMPARE(receipt.doc_type, QStringLiteral("receipt"));
            QCOMPARE(receipt.status, QStringLiteral("paid"));
            QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
            QCOMPARE(receipt.customer_name, QString::fromUtf8(kPatient));
            QCOMPARE(receipt.notes, texts.at(0));
            oneLine(receipt, texts.at(1), copay);
        }
        if (claim > 0) {
            QCOMPARE(invoice.doc_type, QStringLiteral("invoice"));
            QCOMPARE(invoice.status, QStringLiteral("unpaid"));
            QCOMPARE(invoice.customer_name, texts.at(2));
            QCOMPARE(invoice.notes, texts.at(3));
            oneLine(invoice, texts.at(4), claim);
        }
        QCOMPARE(summariesOf(db(), QString::fromUtf8(f.auditType)), QStringList{texts.at(5)});
    }

    // A blank patient, or an amount of 0.01 or less, is refused before anything is stored, the
    // caller's record as it was given.
    void refusals_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QJsonObject>("given");
        QTest::newRow("physio: a blank patient") << "physiotherapy" << QJsonObject{{"patient_name_and_diagnosis", "  "}};
        QTest::newRow("physio: a fee of 0") << "physiotherapy" << QJsonObject{{"fee_per_session", 0}};
        QTest::newRow("physio: a negative fee") << "physiotherapy" << QJsonObject{{"fee_per_session", -3500}};
        QTest::newRow("physio: a plan of exactly 0.01")
            << "physiotherapy" << QJsonObject{{"sessions_booked_count", 1}, {"fee_per_session", 0.01}};
        QTest::newRow("radiology: a blank patient") << "radiology" << QJsonObject{{"patient_and_modality", "   "}};
        QTest::newRow("radiology: both fees negative")
            << "radiology" << QJsonObject{{"scan_base_fee", -1}, {"contrast_media_consumable_fee", -1}};
        QTest::newRow("radiology: exactly 0.01")
            << "radiology" << QJsonObject{{"scan_base_fee", 0.01}, {"contrast_media_consumable_fee", 0}};
        QTest::newRow("pediatric: a blank track") << "pediatric therapy" << QJsonObject{{"child_and_therapy_track", ""}};
        QTest::newRow("pediatric: a fee of 0") << "pediatric therapy" << QJsonObject{{"fee_per_session", 0}};
        QTest::newRow("pediatric: exactly 0.01")
            << "pediatric therapy" << QJsonObject{{"sessions_booked_count", 1}, {"fee_per_session", 0.01}};
    }
    void refusals()
    {
        QFETCH(QString, family);
        QFETCH(QJsonObject, given);
        const SplitFamily& f = splitFamily(family);
        QJsonObject made;
        QString error;
        QVERIFY(!f.enrolAs(db(), given, nullptr, nullptr, &error, &made));
        QCOMPARE(error, QString::fromUtf8(f.enterText));
        QVERIFY(made.value("id").toString().isEmpty() && made.value("created_at").toString().isEmpty());
        QVERIFY(db().getSecret(QLatin1String(f.listKey)).isEmpty());
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
        QCOMPARE(eventsOf(db(), QString::fromUtf8(f.auditType)), 0);
    }

    // Two booked: the first sign-off keeps the plan active, the second ends it, a third is refused
    // with the family's text; the note is kept trimmed. The enrolment's own count is kept as given,
    // or started at 0 where the family says so.
    void sessions_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("countKey");
        QTest::addColumn<QString>("noteKey");
        QTest::addColumn<QString>("active");
        QTest::addColumn<QString>("finished");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QStringList>("summaries");
        QTest::addColumn<int>("givenCount");
        QTest::addColumn<int>("keptCount");
        QTest::newRow("physiotherapy")
            << "physiotherapy" << "sessions_completed_count" << "latest_rom_progress_notes" << "active_rehab"
            << "completed_discharged" << "All booked rehab sessions for PHY-RHB-0001 are already completed."
            << "physio_session_signed_off"
            << QStringList{"Signed session 2/2 for PHY-RHB-0001", "Signed session 1/2 for PHY-RHB-0001"} << 3 << 3;
        // The enrolment starts its logged count at 0 whatever the caller gave.
        QTest::newRow("pediatric therapy")
            << "pediatric therapy" << "sessions_logged_count" << "latest_iep_milestone_note" << "active_iep_plan"
            << "completed_graduated" << "All booked IEP therapy sessions have already been completed."
            << "pediatric_iep_milestone_logged"
            << QStringList{"Logged session 2/2 on THR-IEP-0001 (Knee flexion 110 deg)",
                           "Logged session 1/2 on THR-IEP-0001 (Knee flexion 95 deg)"}
            << 5 << 0;
    }
    void sessions()
    {
        QFETCH(QString, family);
        QFETCH(QString, countKey);
        QFETCH(QString, noteKey);
        QFETCH(QString, active);
        QFETCH(QString, finished);
        QFETCH(QString, repeat);
        QFETCH(QString, event);
        QFETCH(QStringList, summaries);
        QFETCH(int, givenCount);
        QFETCH(int, keptCount);
        const SplitFamily& f = splitFamily(family);
        QJsonObject plan;
        QVERIFY(f.enrolAs(db(), {{"sessions_booked_count", 2}, {countKey, 0}}, nullptr, nullptr, nullptr, &plan));
        const QString id = plan.value("id").toString();
        QString error;
        QVERIFY2(f.step(db(), id, "  Knee flexion 95 deg  ", &error), qPrintable(error));
        QJsonObject s = f.stored(db()).at(0).toObject();
        QCOMPARE(s.value(countKey).toInt(), 1);
        QCOMPARE(s.value("status").toString(), active);
        QCOMPARE(s.value(noteKey).toString(), QStringLiteral("Knee flexion 95 deg"));
        QVERIFY(f.step(db(), id, "Knee flexion 110 deg", &error));
        s = f.stored(db()).at(0).toObject();
        QCOMPARE(s.value(countKey).toInt(), 2);
        QCOMPARE(s.value("status").toString(), finished);
        const QString before = db().getSecret(QLatin1String(f.listKey));
        QVERIFY(!f.step(db(), id, "Knee flexion 120 deg", &error));
        QCOMPARE(error, repeat);
        QCOMPARE(db().getSecret(QLatin1String(f.listKey)), before);
        QCOMPARE(summariesOf(db(), event), summaries);
        QJsonObject started;
        QVERIFY(f.enrolAs(db(), {{countKey, givenCount}}, nullptr, nullptr, nullptr, &started));
        QCOMPARE(started.value(countKey).toInt(), keptCount);
        QVERIFY(f.step(db(), started.value("id").toString(), "Gait normal", &error));
        QCOMPARE(f.stored(db()).at(0).toObject().value(countKey).toInt(), keptCount + 1);
    }

    // A blank note or reference is refused before the record is looked up, an unknown id (one in
    // other letters too) after; nothing changes.
    void stepRefusals_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("refusal");
        const QString physioGate = QStringLiteral("Physio Clinical Gate Blocked: Range-of-Motion (ROM) progress note "
                                                  "is required to sign off session.");
        const QString physioMissing = QStringLiteral("Physiotherapy care plan not found.");
        const QString scanGate = QStringLiteral("Radiology Sign-Off Gate Blocked: Licensed radiologist registration & "
                                                "sign-off reference is required to release imaging report.");
        const QString scanMissing = QStringLiteral("Diagnostic radiology order not found.");
        QTest::newRow("physio: a blank note") << "physiotherapy" << "plan-abc" << "  " << physioGate;
        QTest::newRow("physio: a blank note, unknown plan") << "physiotherapy" << "nobody" << "" << physioGate;
        QTest::newRow("physio: an unknown plan") << "physiotherapy" << "nobody" << "ROM ok" << physioMissing;
        QTest::newRow("physio: the id in other letters") << "physiotherapy" << "PLAN-ABC" << "ROM ok" << physioMissing;
        QTest::newRow("radiology: a blank reference") << "radiology" << "plan-abc" << " " << scanGate;
        QTest::newRow("radiology: a blank reference, unknown order") << "radiology" << "nobody" << "" << scanGate;
        QTest::newRow("radiology: an unknown order") << "radiology" << "nobody" << "Dr. A" << scanMissing;
        QTest::newRow("radiology: the id in other letters") << "radiology" << "PLAN-ABC" << "Dr. A" << scanMissing;
        const QString iepGate = QStringLiteral("IEP Clinical Gate Blocked: Documented IEP therapy goal milestone note "
                                               "is required per session.");
        const QString iepMissing = QStringLiteral("Pediatric IEP therapy plan not found.");
        QTest::newRow("pediatric: a blank note") << "pediatric therapy" << "plan-abc" << "\t " << iepGate;
        QTest::newRow("pediatric: a blank note, unknown plan") << "pediatric therapy" << "nobody" << "" << iepGate;
        QTest::newRow("pediatric: an unknown plan") << "pediatric therapy" << "nobody" << "Said 3 words" << iepMissing;
        QTest::newRow("pediatric: the id in other letters")
            << "pediatric therapy" << "PLAN-ABC" << "Said 3 words" << iepMissing;
    }
    void stepRefusals()
    {
        QFETCH(QString, family);
        QFETCH(QString, id);
        QFETCH(QString, note);
        QFETCH(QString, refusal);
        const SplitFamily& f = splitFamily(family);
        QVERIFY(f.enrolAs(db(), {{"id", "plan-abc"}}, nullptr, nullptr, nullptr, nullptr));
        const QString before = db().getSecret(QLatin1String(f.listKey));
        const qsizetype events = db().getSecurityAuditLog("t1", 1000).size();
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QString error;
        QVERIFY(!f.step(db(), id, note, &error));
        QCOMPARE(error, refusal);
        QCOMPARE(db().getSecret(QLatin1String(f.listKey)), before);
        QCOMPARE(db().getSecurityAuditLog("t1", 1000).size(), events);
        QCOMPARE(changed.count(), 0);
    }

    // A plan of 0 booked sessions bills one while its texts show the count as the caller gave it.
    void physioZeroBookedBillsOne()
    {
        PhysioRehabCarePlan p;
        p.patient_name_and_diagnosis = QString::fromUtf8(kPatient);
        p.sessions_booked_count = 0;
        FinancialDocument receipt, claim;
        QVERIFY(faceOf<HealthVault>(db()).enrollPhysioCarePlanAndSplitBill("", p, "", &receipt, &claim, nullptr));
        QCOMPARE(receipt.grand_total, 700.0);
        QCOMPARE(claim.grand_total, 2800.0);
        QVERIFY(receipt.notes.contains(QStringLiteral("(0 sessions · ")));
        QCOMPARE(claim.line_items.front().name, QStringLiteral("PHY-RHB-0001 — Insured Rehab Package (0 sessions)"));
        QCOMPARE(faceOf<HealthVault>(db()).getPhysioRehabCarePlans("").front().sessions_booked_count, 1);
    }

    // A caller's released flag and status give way to a pending order; a release trims its
    // reference and may be repeated, the later reference kept and both events written.
    void radiologyReleases()
    {
        DiagnosticRadiologyOrder o;
        o.patient_and_modality = QStringLiteral("Wanjiku Kamau · MRI Knee");
        o.report_released = true;
        o.status = QStringLiteral("report_released");
        o.radiologist_sign_off_ref = QStringLiteral("Dr. Early");
        QVERIFY(faceOf<HealthVault>(db()).billRadiologyScanAndSplitClaim("", o, "Cash", nullptr, nullptr, nullptr));
        QCOMPARE(o.report_released, false);
        QCOMPARE(o.status, QStringLiteral("scan_billed_pending_report"));
        QCOMPARE(o.radiologist_sign_off_ref, QStringLiteral("Dr. Early"));
        QCOMPARE(db().getDocuments("t1", "receipt").front().payment_method, QStringLiteral("Cash"));
        QString error;
        QVERIFY(faceOf<HealthVault>(db()).releaseRadiologistSignedReport("", o.id, "  Dr. A. Mwangi · KMPDC-7731 ",
                                                                         &error));
        QVERIFY(
            faceOf<HealthVault>(db()).releaseRadiologistSignedReport("", o.id, "Dr. B. Njeri · KMPDC-9920", &error));
        const DiagnosticRadiologyOrder s = faceOf<HealthVault>(db()).getDiagnosticRadiologyOrders("").front();
        QCOMPARE(s.report_released, true);
        QCOMPARE(s.status, QStringLiteral("report_released"));
        QCOMPARE(s.radiologist_sign_off_ref, QStringLiteral("Dr. B. Njeri · KMPDC-9920"));
        QCOMPARE(summariesOf(db(), "radiology_report_released"),
                 (QStringList{"Released RAD-IMG-0001 signed by Dr. B. Njeri · KMPDC-9920",
                              "Released RAD-IMG-0001 signed by Dr. A. Mwangi · KMPDC-7731"}));
        QCOMPARE(db().getDocuments("t1", QString()).size(), 2);
    }

    // The claim invoice made to fail after the co-pay was receipted: nothing is kept (no receipt,
    // no invoice, no plan, no event, no signal), the outs untouched, and a retry receipts once.
    void aFailedClaimKeepsNothing_data() { splitFamilies(); }
    void aFailedClaimKeepsNothing()
    {
        QFETCH(int, family);
        const SplitFamily& f = kSplitFamilies[family];
        QVERIFY(RawSqlite(t->dbPath()).exec("CREATE TRIGGER fault_claim BEFORE INSERT ON documents WHEN "
                                            "NEW.doc_type = 'invoice' BEGIN SELECT RAISE(ABORT, 'fault'); END;"));
        FinancialDocument receipt = untouched(), claim = untouched();
        QString error;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QSignalSpy committed(&db(), &VaultCore::vaultCommitted);
        QVERIFY(!f.enrol(db(), &receipt, &claim, &error));
        QCOMPARE(error, QString::fromUtf8(f.claimFailure));
        QCOMPARE(receipt.id, QStringLiteral("untouched"));
        QCOMPARE(claim.id, QStringLiteral("untouched"));
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
        QCOMPARE(f.stored(db()).size(), 0);
        QCOMPARE(eventsOf(db(), QString::fromUtf8(f.auditType)), 0);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(committed.count(), 0);
        QVERIFY(RawSqlite(t->dbPath()).exec("DROP TRIGGER fault_claim"));
        QVERIFY(f.enrol(db(), &receipt, &claim, &error));
        QCOMPARE(db().getDocuments("t1", "receipt").size(), 1);
        QCOMPARE(receipt.doc_number, QStringLiteral("RCP-202603-0001"));
        QCOMPARE(claim.doc_number, QStringLiteral("INV-202603-0001"));
    }

    // Debits equal credits over the default plans, enrolled with no method given: the co-pays on
    // the M-Pesa till, the claims owed on receivables, sales taking both, no tax and no other
    // account moved.
    void theDefaultPlansBalanceTheBooks()
    {
        QVERIFY(db().ensureDefaultChartOfAccounts("t1"));
        double copays = 0, claims = 0;
        for (const SplitFamily& f : kSplitFamilies) {
            FinancialDocument receipt, claim;
            QString error;
            QVERIFY2(f.enrol(db(), &receipt, &claim, &error), qPrintable(error));
            QCOMPARE(receipt.grand_total, f.copay);
            QCOMPARE(claim.grand_total, f.claim);
            copays += f.copay, claims += f.claim;
        }
        TrialBalanceCheck check;
        const QList<LedgerAccount> accounts = db().computeChartOfAccountsWithBalances("t1", &check);
        const auto money = [](double v) { return moneyText(v, {.decimals = 2}); };
        QCOMPARE(money(balanceOf(accounts, "1020")), money(copays));
        QCOMPARE(money(balanceOf(accounts, "1100")), money(claims));
        // Care billed is a service: service revenue.
        QCOMPARE(money(balanceOf(accounts, "4100")), money(copays + claims));
        for (const LedgerAccount& a : accounts)
            if (a.code != QLatin1String("1020") && a.code != QLatin1String("1100") && a.code != QLatin1String("4100"))
                QVERIFY2(std::abs(a.balance) < 0.005, qPrintable(a.code));
        QVERIFY2(check.balanced(), qPrintable(QString::number(check.difference, 'f', 2)));
        QVERIFY(check.missing_codes.isEmpty());
    }

    // Debits equal credits over the eight default records of the production and clinic families
    // together (each check passed and signed, no method named): the new stock at cost on inventory
    // against the opening balances (26,000 of water, 72,200 of serum, 160,000 of paint and 150,000
    // of kegs; the hides at cost 0), the hides' payout on purchases out of the M-Pesa till beside
    // the plans' co-pays, the claims on receivables, sales taking both, and nothing else.
    void theEightDefaultRecordsBalanceTheBooks()
    {
        QVERIFY(db().ensureDefaultChartOfAccounts("t1"));
        CheckedStockBatches batches;
        QString error;
        QVERIFY2(batches.releaseAll(db(), "", &error), qPrintable(error));
        for (const SplitFamily& f : kSplitFamilies) {
            FinancialDocument receipt, claim;
            QVERIFY2(f.enrol(db(), &receipt, &claim, &error), qPrintable(error));
        }
        // The 84,600 paid for goods taken into stock is stock at that price, not a cost: 1200 holds
        // it beside the stock made, and the services are service revenue.
        const QHash<QString, double> expected{{"1200", 408200 + 84600}, {"3000", 408200}, {"1020", 24700 - 84600},
                                              {"1100", 86800}, {"4100", 111500}};
        checkBooksHold(db(), expected);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSplitBills)
#include "tst_splitbills.moc"
