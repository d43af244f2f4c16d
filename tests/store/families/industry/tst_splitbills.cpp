// The clinical plans billed to two payers at once: the patient's co-pay on a paid receipt and the
// insurer's covered share on an unpaid claim invoice, each only above 0.01, with the plan in one
// commit; and the later step that signs a stored plan's sessions off.
#include "../StockFamilyChecks.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "core/MoneyText.h"
#include "store/families/industry/SplitBilledPlans.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/TrialBalanceCheck.h"

#include <QSignalSpy>

#include <cmath>
#include <functional>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

PhysioRehabCarePlan physioPlan(int booked = 10, double fee = 3500, double cover = 80)
{
    PhysioRehabCarePlan p;
    p.patient_name_and_diagnosis = QStringLiteral("Achieng Otieno · ACL Rehab");
    p.sessions_booked_count = booked, p.fee_per_session = fee, p.insurer_coverage_percent = cover;
    return p;
}

// One split family as the shared checks drive it: its default plan, a patient named, enrolled with
// no method given.
struct SplitFamily
{
    const char* name;
    std::function<bool(VaultDatabase&, FinancialDocument* receipt, FinancialDocument* claim, QString* error)> enrol;
    std::function<std::size_t(const VaultDatabase&)> stored;
    const char* claimFailure;
    const char* auditType;
    double copay;
    double claim;
};
const SplitFamily kSplitFamilies[] = {
    {"physiotherapy",
     [](VaultDatabase& db, FinancialDocument* receipt, FinancialDocument* claim, QString* error) {
         PhysioRehabCarePlan p = physioPlan();
         return db.enrollPhysioCarePlanAndSplitBill("", p, "", receipt, claim, error);
     },
     [](const VaultDatabase& db) { return db.getPhysioRehabCarePlans("").size(); },
     "Failed to issue physiotherapy insurer claim invoice.", "physio_care_plan_enrolled", 7000, 28000},
};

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
    VaultDatabase& db() { return t->store(); }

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

    // The plan fee (fewer than two sessions counting as one) split by the cover held to 0..100; a
    // share of 0.01 or less makes no document while the summary still shows it.
    void physioShares_data()
    {
        QTest::addColumn<int>("booked");
        QTest::addColumn<double>("fee");
        QTest::addColumn<double>("cover");
        QTest::addColumn<double>("copay");
        QTest::addColumn<double>("claim");
        QTest::addColumn<QString>("claimNotes");
        QTest::addColumn<QString>("summary");
        QTest::newRow("the defaults") << 10 << 3500.0 << 80.0 << 7000.0 << 28000.0
                                      << "Physio Care Plan Insurer Claim PHY-RHB-0001 (80% cover)"
                                      << "Enrolled PHY-RHB-0001 (Co-Pay 7000 · Claim 28000)";
        QTest::newRow("cover 100: the claim only") << 10 << 3500.0 << 100.0 << 0.0 << 35000.0
                                                   << "Physio Care Plan Insurer Claim PHY-RHB-0001 (100% cover)"
                                                   << "Enrolled PHY-RHB-0001 (Co-Pay 0 · Claim 35000)";
        QTest::newRow("cover 0: the receipt only") << 10 << 3500.0 << 0.0 << 35000.0 << 0.0 << ""
                                                   << "Enrolled PHY-RHB-0001 (Co-Pay 35000 · Claim 0)";
        QTest::newRow("cover 120 bills as 100") << 10 << 3500.0 << 120.0 << 0.0 << 35000.0
                                                << "Physio Care Plan Insurer Claim PHY-RHB-0001 (120% cover)"
                                                << "Enrolled PHY-RHB-0001 (Co-Pay 0 · Claim 35000)";
        QTest::newRow("cover -10 bills as 0") << 10 << 3500.0 << -10.0 << 35000.0 << 0.0 << ""
                                              << "Enrolled PHY-RHB-0001 (Co-Pay 35000 · Claim 0)";
        QTest::newRow("0.015 at 50: no document") << 1 << 0.015 << 50.0 << 0.0 << 0.0 << ""
                                                  << "Enrolled PHY-RHB-0001 (Co-Pay 0 · Claim 0)";
        QTest::newRow("0 booked bills one session") << 0 << 3500.0 << 80.0 << 700.0 << 2800.0
                                                    << "Physio Care Plan Insurer Claim PHY-RHB-0001 (80% cover)"
                                                    << "Enrolled PHY-RHB-0001 (Co-Pay 700 · Claim 2800)";
    }
    void physioShares()
    {
        QFETCH(int, booked);
        QFETCH(double, fee);
        QFETCH(double, cover);
        QFETCH(double, copay);
        QFETCH(double, claim);
        QFETCH(QString, claimNotes);
        QFETCH(QString, summary);
        PhysioRehabCarePlan p = physioPlan(booked, fee, cover);
        FinancialDocument receipt = untouched(), invoice = untouched();
        QString error;
        QVERIFY2(db().enrollPhysioCarePlanAndSplitBill("", p, "", &receipt, &invoice, &error), qPrintable(error));
        QCOMPARE(p.care_plan_number, QStringLiteral("PHY-RHB-0001"));
        QCOMPARE(p.status, QStringLiteral("active_rehab"));
        QCOMPARE(db().getDocuments("t1", QString()).size(), int(copay > 0) + int(claim > 0));
        QCOMPARE(receipt.id == "untouched", copay == 0);
        QCOMPARE(invoice.id == "untouched", claim == 0);
        QCOMPARE(p.copay_receipt_doc, copay > 0 ? QStringLiteral("RCP-202603-0001") : QString());
        QCOMPARE(p.insurer_claim_invoice_doc, claim > 0 ? QStringLiteral("INV-202603-0001") : QString());
        if (copay > 0) {
            QCOMPARE(receipt.grand_total, copay);
            QCOMPARE(receipt.status, QStringLiteral("paid"));
            QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
            QCOMPARE(receipt.customer_name, p.patient_name_and_diagnosis);
            QCOMPARE(receipt.notes, QStringLiteral("Physio Care Plan Co-Pay PHY-RHB-0001 (%1 sessions · PT. J. Doe · "
                                                   "KSP-2041)")
                                        .arg(booked));
            QCOMPARE(receipt.line_items.size(), 1);
            QCOMPARE(receipt.line_items.front().name,
                     QStringLiteral("PHY-RHB-0001 — Patient Physiotherapy Co-Pay Share"));
            QCOMPARE(receipt.line_items.front().tax_rate, 0.0);
        }
        if (claim > 0) {
            QCOMPARE(invoice.grand_total, claim);
            QCOMPARE(invoice.doc_type, QStringLiteral("invoice"));
            QCOMPARE(invoice.status, QStringLiteral("unpaid"));
            QCOMPARE(invoice.customer_name, p.patient_name_and_diagnosis + " (Insurer Claim)");
            QCOMPARE(invoice.notes, claimNotes);
            QCOMPARE(invoice.line_items.size(), 1);
            QCOMPARE(invoice.line_items.front().name,
                     QStringLiteral("PHY-RHB-0001 — Insured Rehab Package (%1 sessions)").arg(booked));
            QCOMPARE(invoice.line_items.front().unit_price * invoice.line_items.front().quantity, claim);
            QCOMPARE(invoice.line_items.front().tax_rate, 0.0);
        }
        QCOMPARE(summariesOf(db(), "physio_care_plan_enrolled"), QStringList{summary});
        QCOMPARE(db().getPhysioRehabCarePlans("").size(), 1u);
        QCOMPARE(PhysioRehabCarePlan::toJson(db().getPhysioRehabCarePlans("").front()).value("copay_receipt_doc"),
                 QJsonValue(p.copay_receipt_doc));
    }

    // A blank patient, or a plan fee of 0.01 or less, is refused before anything is stored, the
    // caller's plan as it was given.
    void physioRefusals_data()
    {
        QTest::addColumn<QString>("patient");
        QTest::addColumn<int>("booked");
        QTest::addColumn<double>("fee");
        QTest::newRow("a blank patient") << "   " << 10 << 3500.0;
        QTest::newRow("a fee of 0") << "Achieng" << 10 << 0.0;
        QTest::newRow("a negative fee") << "Achieng" << 10 << -3500.0;
        QTest::newRow("a plan of exactly 0.01") << "Achieng" << 1 << 0.01;
    }
    void physioRefusals()
    {
        QFETCH(QString, patient);
        QFETCH(int, booked);
        QFETCH(double, fee);
        PhysioRehabCarePlan p = physioPlan(booked, fee);
        p.patient_name_and_diagnosis = patient;
        const PhysioRehabCarePlan given = p;
        QString error;
        QVERIFY(!db().enrollPhysioCarePlanAndSplitBill("", p, "M-Pesa", nullptr, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Enter patient name/diagnosis and valid rehab session tariff."));
        QCOMPARE(PhysioRehabCarePlan::toJson(p), PhysioRehabCarePlan::toJson(given));
        QVERIFY(db().getPhysioRehabCarePlans("").empty());
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
    }

    // Two booked: the first sign-off keeps the plan active, the second discharges it, a third is
    // refused naming the plan; the note is kept trimmed and a caller's completed count kept.
    void physioSessions()
    {
        PhysioRehabCarePlan p = physioPlan(2);
        p.sessions_completed_count = 0;
        QVERIFY(db().enrollPhysioCarePlanAndSplitBill("", p, "", nullptr, nullptr, nullptr));
        QString error;
        QVERIFY(db().logPhysioSessionRomProgress("", p.id, "  Knee flexion 95 deg  ", &error));
        PhysioRehabCarePlan s = db().getPhysioRehabCarePlans("").front();
        QCOMPARE(s.sessions_completed_count, 1);
        QCOMPARE(s.status, QStringLiteral("active_rehab"));
        QCOMPARE(s.latest_rom_progress_notes, QStringLiteral("Knee flexion 95 deg"));
        QVERIFY(db().logPhysioSessionRomProgress("", p.id, "Knee flexion 110 deg", &error));
        s = db().getPhysioRehabCarePlans("").front();
        QCOMPARE(s.sessions_completed_count, 2);
        QCOMPARE(s.status, QStringLiteral("completed_discharged"));
        const QString before = db().getSecret("physio_rehab_care_plans_t1");
        QVERIFY(!db().logPhysioSessionRomProgress("", p.id, "Knee flexion 120 deg", &error));
        QCOMPARE(error, QStringLiteral("All booked rehab sessions for PHY-RHB-0001 are already completed."));
        QCOMPARE(db().getSecret("physio_rehab_care_plans_t1"), before);
        QCOMPARE(summariesOf(db(), "physio_session_signed_off"),
                 (QStringList{"Signed session 2/2 for PHY-RHB-0001", "Signed session 1/2 for PHY-RHB-0001"}));
        PhysioRehabCarePlan started = physioPlan();
        started.sessions_completed_count = 3;
        QVERIFY(db().enrollPhysioCarePlanAndSplitBill("", started, "", nullptr, nullptr, nullptr));
        QCOMPARE(started.sessions_completed_count, 3);
        QVERIFY(db().logPhysioSessionRomProgress("", started.id, "Gait normal", &error));
        QCOMPARE(db().getPhysioRehabCarePlans("").front().sessions_completed_count, 4);
    }

    // A blank note is refused before the plan is looked up, an unknown id (letter case too) after.
    void physioSessionRefusals_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("refusal");
        const QString gate = QStringLiteral("Physio Clinical Gate Blocked: Range-of-Motion (ROM) progress note is "
                                            "required to sign off session.");
        QTest::newRow("a blank note") << "*" << "  " << gate;
        QTest::newRow("a blank note on an unknown plan") << "nobody" << "" << gate;
        QTest::newRow("an unknown plan") << "nobody" << "ROM ok" << "Physiotherapy care plan not found.";
        QTest::newRow("the id in other letters") << "upper" << "ROM ok" << "Physiotherapy care plan not found.";
    }
    void physioSessionRefusals()
    {
        QFETCH(QString, id);
        QFETCH(QString, note);
        QFETCH(QString, refusal);
        PhysioRehabCarePlan p = physioPlan();
        p.id = QStringLiteral("plan-abc");
        QVERIFY(db().enrollPhysioCarePlanAndSplitBill("", p, "", nullptr, nullptr, nullptr));
        const QString before = db().getSecret("physio_rehab_care_plans_t1");
        QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
        QString error;
        QVERIFY(!db().logPhysioSessionRomProgress("", id == "*" ? p.id : id == "upper" ? "PLAN-ABC" : id, note, &error));
        QCOMPARE(error, refusal);
        QCOMPARE(db().getSecret("physio_rehab_care_plans_t1"), before);
        QCOMPARE(eventsOf(db(), "physio_session_signed_off"), 0);
        QCOMPARE(changed.count(), 0);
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
        QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
        QSignalSpy committed(&db(), &VaultDatabase::vaultCommitted);
        QVERIFY(!f.enrol(db(), &receipt, &claim, &error));
        QCOMPARE(error, QString::fromUtf8(f.claimFailure));
        QCOMPARE(receipt.id, QStringLiteral("untouched"));
        QCOMPARE(claim.id, QStringLiteral("untouched"));
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
        QCOMPARE(f.stored(db()), 0u);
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
        QCOMPARE(money(balanceOf(accounts, "4000")), money(copays + claims));
        for (const LedgerAccount& a : accounts)
            if (a.code != QLatin1String("1020") && a.code != QLatin1String("1100") && a.code != QLatin1String("4000"))
                QVERIFY2(std::abs(a.balance) < 0.005, qPrintable(a.code));
        QVERIFY2(check.balanced(), qPrintable(QString::number(check.difference, 'f', 2)));
        QVERIFY(check.missing_codes.isEmpty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSplitBills)
#include "tst_splitbills.moc"
