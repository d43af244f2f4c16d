// Driving school logbooks: the deposit receipted at enrolment, lessons logged up to the
// requirement, tuition receipted up to the balance (more refused), and the exam clearance given only
// when both are complete; a refused clearance keeps the lessons and payment of its own call.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/hospitality/DrivingPracticalLogbookCard.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Runs the logbook calls of HospitalityVault against a real store and checks what the caller gets
// back and what was kept. Most tests enrol a learner through enrolled(), make one call that can
// log lessons, take a payment and ask for the clearance, then read the logbook back with stored().
// Documents, events and change signals are counted as well, because a refused call may still keep
// part of its work. The fixture is rebuilt around each test, so receipt and logbook numbers start
// again at 0001.
class TstDrivingLogbooks : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Valid between init() and cleanup(), while the fixture exists.
    VaultCore& db() { return t->store(); }

    // Enrols a learner and returns the card as the vault filled it in, so that its id can be used
    // in later calls. A failed enrolment returns a default card instead of stopping the test,
    // since QVERIFY needs a function returning void; the failure then shows in the caller's first
    // check. The card's defaults matter to the tests: 20 lessons required and a tuition of 18,000.
    DrivingPracticalLogbookCard enrolled(int completed, double deposit)
    {
        DrivingPracticalLogbookCard c;
        c.learner_full_name = QStringLiteral("Kevin Mutua");
        c.learner_phone = QStringLiteral("0711222333");
        c.completed_practical_lessons = completed;
        c.tuition_paid_to_date = deposit;
        return faceOf<HospitalityVault>(t->whole()).enrollDrivingLearnerLogbook("", c, "", nullptr, nullptr)
            ? c
            : DrivingPracticalLogbookCard();
    }
    // Reads the logbook anew from the store, so the checks do not rest on the caller's own copy.
    // At least one logbook must exist, as front() on an empty list is undefined.
    DrivingPracticalLogbookCard stored()
    {
        return faceOf<HospitalityVault>(t->whole()).getDrivingPracticalLogbooks("").front();
    }

private slots:
    void init()
    {
        // The clock is given to the fixture, so the tests do not depend on the day they run.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void enrolmentReceiptsADeposit_data()
    {
        QTest::addColumn<double>("deposit");
        QTest::addColumn<bool>("receipted");
        QTest::newRow("a deposit of 5,000") << 5000.0 << true;
        QTest::newRow("no deposit") << 0.0 << false;
        // The smallest sum still counts as nothing paid: a deposit has to be above 0.01 to get a
        // receipt.
        QTest::newRow("a deposit of a cent is none") << 0.01 << false;
    }
    void enrolmentReceiptsADeposit()
    {
        QFETCH(double, deposit);
        QFETCH(bool, receipted);
        DrivingPracticalLogbookCard c;
        c.learner_full_name = QStringLiteral("Kevin Mutua");
        c.learner_phone = QStringLiteral("0711222333");
        // Two values that the vault must correct: a requirement of 0 lessons becomes 1, and a
        // status of cleared is put back to in_training, so nobody can enrol already cleared.
        c.required_practical_lessons = 0;
        c.tuition_paid_to_date = deposit;
        c.status = QStringLiteral("cleared_for_exam");
        FinancialDocument receipt;
        QString error;
        QVERIFY2(faceOf<HospitalityVault>(t->whole()).enrollDrivingLearnerLogbook("", c, "", &receipt, &error),
                 qPrintable(error));
        QCOMPARE(c.required_practical_lessons, 1);
        QCOMPARE(c.status, QStringLiteral("in_training"));
        QCOMPARE(db().getDocuments("t1", QString()).size(), receipted ? 1 : 0);
        // Holds with and without a deposit: when there is no receipt, both numbers are still
        // empty.
        QCOMPARE(c.last_receipt_number, receipt.doc_number);
        if (receipted) {
            QCOMPARE(receipt.grand_total, deposit);
            QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
            QCOMPARE(receipt.customer_phone, QStringLiteral("0711222333"));
            QCOMPARE(receipt.notes, QStringLiteral("Driving Course Deposit DRV-LOG-0001 (Class B Light Vehicle)"));
            QCOMPARE(receipt.line_items.front().name,
                     QStringLiteral("DRV-LOG-0001 — Class B Light Vehicle Tuition Deposit"));
            QCOMPARE(receipt.line_items.front().unit, QStringLiteral("course"));
        }
        QCOMPARE(summariesOf(db(), "driving_logbook_enrolled"),
                 QStringList{"Enrolled DRV-LOG-0001 (Kevin Mutua · Class B Light Vehicle)"});
        // A tuition of 0.005 is below a cent and refused like 0, although the name is given.
        DrivingPracticalLogbookCard free;
        free.learner_full_name = QStringLiteral("Someone");
        free.course_tuition_total = 0.005;
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).enrollDrivingLearnerLogbook("", free, "", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Enter learner full name and total practical course tuition."));
    }

    // Lessons never pass the requirement; a payment above the balance is refused, lessons and all.
    void lessonsAndPaymentsAreCapped_data()
    {
        QTest::addColumn<int>("completed");
        QTest::addColumn<double>("deposit");
        QTest::addColumn<int>("lessons");
        QTest::addColumn<double>("payment");
        QTest::addColumn<int>("logged");
        QTest::addColumn<double>("receipted"); // 0: no receipt; below 0: the call refused
        QTest::newRow("5 lessons on 18 of 20") << 18 << 0.0 << 5 << 0.0 << 20 << 0.0;
        // A negative count must not take lessons away: 3 stays 3, not 1.
        QTest::newRow("negative lessons change nothing") << 3 << 0.0 << -2 << 0.0 << 3 << 0.0;
        // 18,000 - 15,000 leaves 3,000 owed, so 9,000 is refused whole instead of being cut down
        // to 3,000.
        QTest::newRow("a payment above the balance") << 0 << 15000.0 << 0 << 9000.0 << 0 << -1.0;
        QTest::newRow("a payment with nothing due") << 0 << 18000.0 << 0 << 500.0 << 0 << -1.0;
        // The 4 lessons fall with the payment: the count stays at 10, not 14.
        QTest::newRow("lessons with a payment above the balance") << 10 << 15000.0 << 4 << 9000.0 << 10 << -1.0;
        QTest::newRow("lessons and a payment together") << 10 << 0.0 << 4 << 2500.0 << 14 << 2500.0;
        // The balance is 18,000 - 0, not 18,500, so a payment of 18,000 is just accepted and
        // settles the course.
        QTest::newRow("a negative sum paid counts as 0") << 0 << -500.0 << 0 << 18000.0 << 0 << 18000.0;
    }
    void lessonsAndPaymentsAreCapped()
    {
        QFETCH(int, completed);
        QFETCH(double, deposit);
        QFETCH(int, lessons);
        QFETCH(double, payment);
        QFETCH(int, logged);
        QFETCH(double, receipted);
        const DrivingPracticalLogbookCard c = enrolled(completed, deposit);
        // Counted after the enrolment, because a deposit has already posted its own receipt.
        const qsizetype documentsBefore = db().getDocuments("t1", QString()).size();
        FinancialDocument receipt;
        QString error;
        // Refused rows end inside this branch; the checks after it are for accepted calls.
        if (receipted < 0) {
            // The whole stored list is compared as text, so a change to a field that is not
            // checked by name would show too.
            const QString before = db().getSecret("driving_practical_logbooks_t1");
            QVERIFY(!faceOf<HospitalityVault>(t->whole()).logPracticalLessonsOrClearExam("", c.id, lessons, payment, false,
                                                                                   "Cash", &receipt, &error));
            // The balance in the message uses the same floor as the vault: for a deposit of 15,000
            // and a payment of 9,000 it names 9000.00 and 3000.00.
            QCOMPARE(error, QStringLiteral("The payment of KES %1 is more than the KES %2 still owed: take no more "
                                           "than the balance.")
                                .arg(QString::number(payment, 'f', 2),
                                     QString::number(18000 - std::max(deposit, 0.0), 'f', 2)));
            QCOMPARE(db().getSecret("driving_practical_logbooks_t1"), before);
            QCOMPARE(db().getDocuments("t1", QString()).size(), documentsBefore);
            QCOMPARE(stored().completed_practical_lessons, logged);
            return;
        }
        QVERIFY2(faceOf<HospitalityVault>(t->whole()).logPracticalLessonsOrClearExam("", c.id, lessons, payment, false,
                                                                               "Cash", &receipt, &error),
                 qPrintable(error));
        const DrivingPracticalLogbookCard after = stored();
        QCOMPARE(after.completed_practical_lessons, logged);
        // Even with 20 of 20 lessons the status stays in_training, because the call did not ask
        // for the clearance.
        QCOMPARE(after.status, QStringLiteral("in_training"));
        QCOMPARE(db().getDocuments("t1", QString()).size(), documentsBefore + (receipted > 0 ? 1 : 0));
        if (receipted > 0) {
            QCOMPARE(receipt.grand_total, receipted);
            QCOMPARE(receipt.notes, QStringLiteral("Driving Tuition Installment DRV-LOG-0001"));
            QCOMPARE(receipt.line_items.front().name, QStringLiteral("DRV-LOG-0001 — Practical Tuition Settlement"));
            QCOMPARE(receipt.line_items.front().tax_rate, 0.0);
            QCOMPARE(after.last_receipt_number, receipt.doc_number);
        } else {
            // An empty id shows that the caller's receipt was left unfilled.
            QVERIFY(receipt.id.isEmpty());
        }
        // A payment is added to the floored sum, so -500 and 18,000 give 18,000, not 17,500.
        // Without a payment the stored sum is not touched.
        QCOMPARE(after.tuition_paid_to_date, receipted > 0 ? std::max(deposit, 0.0) + receipted : deposit);
    }

    // With every lesson logged and 5,000 owed, the clearance receipts the 5,000 and clears in one call.
    void aClearanceWithEverythingDoneClears()
    {
        const DrivingPracticalLogbookCard c = enrolled(20, 13000);
        FinancialDocument receipt;
        QString error;
        // The spy starts after the enrolment, so it counts the signals of the clearance call
        // alone.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY2(faceOf<HospitalityVault>(t->whole()).logPracticalLessonsOrClearExam("", c.id, 0, 5000, true, "M-Pesa",
                                                                               &receipt, &error),
                 qPrintable(error));
        // Receipt, logbook and event are announced by one signal, so listeners refresh once.
        QCOMPARE(changed.count(), 1);
        // 13,000 + 5,000 = 18,000: the payment of this call counts towards the gate that the same
        // call has to pass.
        QCOMPARE(receipt.grand_total, 5000.0);
        QCOMPARE(stored().status, QStringLiteral("cleared_for_exam"));
        QCOMPARE(stored().tuition_paid_to_date, 18000.0);
        QCOMPARE(summariesOf(db(), "driving_logbook_updated"),
                 QStringList{"Updated DRV-LOG-0001 -> cleared_for_exam (20/20 lessons)"});
    }

    // With 3 lessons missing, the 5,000 is still receipted and kept with the warning event, and
    // the clearance is refused naming 3 lessons and 0.00 owed.
    void aRefusedClearanceKeepsItsLessonsAndPayment()
    {
        const DrivingPracticalLogbookCard c = enrolled(15, 13000);
        FinancialDocument receipt;
        QString error;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        // A false result does not mean here that nothing was stored: 15 + 2 = 17 lessons are kept,
        // 3 short of 20, and the payment brings the balance to 0.
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).logPracticalLessonsOrClearExam("", c.id, 2, 5000, true, "M-Pesa",
                                                                               &receipt, &error));
        const QString refusal = QStringLiteral("Exam Gate Blocked: Learner needs 3 more lesson(s) and KES 0.00 tuition "
                                               "clearance before test booking!");
        QCOMPARE(error, refusal);
        QCOMPARE(changed.count(), 1);
        const DrivingPracticalLogbookCard after = stored();
        QCOMPARE(after.completed_practical_lessons, 17);
        QCOMPARE(after.tuition_paid_to_date, 18000.0);
        QCOMPARE(after.last_receipt_number, receipt.doc_number);
        QCOMPARE(after.status, QStringLiteral("in_training"));
        // One receipt is for the deposit of 13,000 and one for the 5,000 of the refused call.
        QCOMPARE(db().getDocuments("t1", "receipt").size(), 2);
        QCOMPARE(summariesOf(db(), "industry_refused_call_kept"),
                 QStringList{"DRV-LOG-0001 kept after refusal: " + refusal});
        // The refused call leaves the warning event in place of the usual update event, not beside
        // it.
        QCOMPARE(eventsOf(db(), "driving_logbook_updated"), 0);
        // A clearance that logs and takes nothing changes nothing when refused.
        const QString before = db().getSecret("driving_practical_logbooks_t1");
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).logPracticalLessonsOrClearExam("", c.id, 0, 0, true, "M-Pesa", nullptr,
                                                                               &error));
        QCOMPARE(error, refusal);
        // The spy has been counting since before the first refusal, so 1 means that this second
        // call sent no signal.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(db().getSecret("driving_practical_logbooks_t1"), before);
        QCOMPARE(eventsOf(db(), "industry_refused_call_kept"), 1);
    }

    void aFailedReceiptChangesNothing()
    {
        // Enrolled without a deposit, so no receipt exists before the table is broken.
        const DrivingPracticalLogbookCard c = enrolled(18, 0);
        QVERIFY(breakTable(t->dbPath(), "documents"));
        QString error;
        // 18 + 2 lessons and the full 18,000 would pass the gate, so the failing receipt is all
        // that stops this call.
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).logPracticalLessonsOrClearExam("", c.id, 2, 18000, true, "Cash",
                                                                               nullptr, &error));
        QCOMPARE(error, QStringLiteral("Could not save the receipt; nothing was changed."));
        // Lessons are rolled back with the payment. This differs from a refused clearance, which
        // keeps both, and so there is no warning event either.
        QCOMPARE(stored().completed_practical_lessons, 18);
        QCOMPARE(stored().tuition_paid_to_date, 0.0);
        QCOMPARE(eventsOf(db(), "industry_refused_call_kept"), 0);
        // An unknown id is reported as such even while the documents table is broken.
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).logPracticalLessonsOrClearExam("", "nobody", 1, 0, false, "Cash",
                                                                               nullptr, &error));
        QCOMPARE(error, QStringLiteral("Driving practical logbook not found."));
    }

    void storedCountsReadTheirFloors()
    {
        // Written straight into the store, past the checks of the enrolment, to show what the
        // reader does by itself.
        QVERIFY(db().setSecret("driving_practical_logbooks_t1",
                               R"([{"required_practical_lessons":0,"completed_practical_lessons":-4}])"));
        const DrivingPracticalLogbookCard c = stored();
        QCOMPARE(c.required_practical_lessons, 1);
        QCOMPARE(c.completed_practical_lessons, 0);
        // A key that is absent from the stored record takes the card's default.
        QCOMPARE(c.license_category, QStringLiteral("Class B Light Vehicle"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstDrivingLogbooks)
#include "tst_drivinglogbooks.moc"
