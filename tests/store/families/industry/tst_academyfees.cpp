// Academy term fees: the net fee billed on an "unpaid" invoice without tax and the deposit paid on it,
// instalments capped at the balance up to the exam clearance, the two refusals, the deposit held
// within the net fee, an operation whole or not at all, a stored list that cannot be read, numbers
// that never repeat, and the books the fees leave.
#include "../StockFamilyChecks.h"
#include "LedgerBalances.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/documents/DocumentBalance.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/AcademyFeeEnrollment.h"
#include "store/outbox/SecurityAuditEvent.h"

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Enrols trainees for a term and collects instalments against a real store, then checks the
// returned record, the invoice, the audit log and the ledger. A builder supplies the starting
// record; enrolling fills in its id, number and invoice id, which later instalment calls and
// invoice lookups depend on. Results are read back through the store, or straight from the SQLite
// file where stored text or row counts must be compared. The store is opened as t1 and an empty
// tenant argument lands on that same tenant, so "" in one call and "t1" in the next address the
// same data.
AcademyFeeEnrollment academyTrainee(double gross = 45000, double bursary = 5000, double paid = 15000,
                                    const QString& code = "ADM-2026-041")
{
    AcademyFeeEnrollment e;
    e.student_name = "Brian Otieno";
    e.trainee_code = code;
    e.course_or_cohort_name = "Class B Driving";
    // The defaults give a net fee of 45000 - 5000 = 40000, of which 15000 is paid at enrolment;
    // the expected figures in the tests follow from these three numbers.
    e.gross_tuition_fee = gross;
    e.bursary_scholarship_amount = bursary;
    e.amount_paid = paid;
    return e;
}

} // namespace

class TstAcademyFees : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Dereferences the fixture, so it may be used only between init() and cleanup().
    VaultCore& db() { return t->store(); }
    // Reads the stored column itself instead of decoding the value through the store, so a before
    // and after comparison shows whether the row was touched.
    QString raw(const QString& key)
    {
        return RawSqlite(t->dbPath(), true).scalar("SELECT v_enc FROM secure_kv WHERE k = ?", {key}).toString();
    }
    // Counts rows of every type and tenant, so a result of 0 rules out a stray receipt as well as
    // an invoice.
    int documents() { return RawSqlite(t->dbPath(), true).scalar("SELECT COUNT(*) FROM documents").toInt(); }
    // Returns the first matching entry among up to 200. Callers ask when one successful operation
    // of that type has run, so they do not depend on the order of the log. A type that was not
    // logged gives an empty string, which fails the caller's check.
    QString lastSummary(const QString& type)
    {
        for (const SecurityAuditEvent& e : db().getSecurityAuditLog("t1", 200))
            if (e.event_type == type)
                return e.summary;
        return {};
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, so numbering,
    // lists and audit events start afresh for every row. If a check fails here, the test function
    // itself is not run.
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    // Destroys the store as soon as the test ends. Left to the assignment in init(), the old
    // fixture would still be alive while the new one is being built.
    void cleanup() { t.reset(); }

    // Follows one enrolment through all its results: 45000 - 5000 = 40000 billed, 40000 - 15000 =
    // 25000 owed, and 15000 / 40000 = 37.5 % paid, which is short of the clearance.
    void defaultsBillTheNetFeeAndTakeTheDeposit()
    {
        AcademyFeeEnrollment e = academyTrainee();
        FinancialDocument invoice;
        QString error;
        QVERIFY2(db().enrollAcademyStudentTermFee("", e, "M-Pesa", &invoice, &error), qPrintable(error));
        QCOMPARE(e.enrollment_number, QStringLiteral("EDU-FEE-0001"));
        // The builder sets no term, so this label is a default, and the invoice line name below is
        // built with it.
        QCOMPARE(e.term_label, QStringLiteral("Term 1"));
        QCOMPARE(e.invoice_id, invoice.id);
        QCOMPARE(e.invoice_doc_number, invoice.doc_number);
        QCOMPARE(invoice.doc_type, QStringLiteral("invoice"));
        QCOMPARE(invoice.grand_total, 40000.0);
        QCOMPARE(invoice.tax_total, 0.0);
        QCOMPARE(documentAmountPaid(invoice), 15000.0);
        QCOMPARE(invoice.customer_name, QStringLiteral("Brian Otieno [ADM-2026-041]"));
        QCOMPARE(invoice.line_items.size(), 1);
        QCOMPARE(invoice.line_items.front().name, QStringLiteral("Class B Driving (Term 1 Net Tuition)"));
        QCOMPARE(invoice.line_items.front().unit, QStringLiteral("term"));
        QCOMPARE(invoice.line_items.front().tax_rate, 0.0);
        // The bursary is taken off before billing: the invoice has a single line at the net price,
        // not a gross line with a discount.
        QCOMPARE(invoice.line_items.front().unit_price, 40000.0);
        QCOMPARE(e.balanceDue(), 25000.0);
        QCOMPARE(e.paidSharePercent(), 37.5);
        QVERIFY(!e.clearedForExam());
        QCOMPARE(lastSummary("academy_fee_enrolled"),
                 QStringLiteral("Enrolled EDU-FEE-0001 (Brian Otieno · Class B Driving · Net Fee KES 40000.00 · "
                                "Bursary KES 5000.00)"));
        QCOMPARE(db().getAcademyFeeEnrollments("").size(), std::size_t(1));
    }

    // Saved "unpaid", as the documents page's "Unpaid Invoices" filter (an invoice, "unpaid") finds
    // it; a payment taken on it moves it on as any invoice payment does.
    void termInvoiceIsSavedUnpaid()
    {
        // No deposit is paid, because any payment at enrolment would move the invoice on from
        // "unpaid".
        AcademyFeeEnrollment e = academyTrainee(45000, 5000, 0);
        FinancialDocument invoice;
        QVERIFY(db().enrollAcademyStudentTermFee("", e, "M-Pesa", &invoice, nullptr));
        QCOMPARE(invoice.status, QStringLiteral("unpaid"));
        QCOMPARE(documentAmountPaid(invoice), 0.0);
        QCOMPARE(db().getDocuments("t1", "invoice").size(), 1);
        QCOMPARE(db().getDocuments("t1", "invoice").front().status, QStringLiteral("unpaid"));
        QVERIFY(db().recordAcademyFeeInstallment("", e.id, 1000, "Cash", "", nullptr));
        // The invoice filled in by the enrolment is a copy from before the payment, so it has to
        // be loaded again to see the new status.
        QVERIFY(db().findDocument("t1", e.invoice_id, &invoice));
        QCOMPARE(invoice.status, QStringLiteral("partial"));
    }

    // The exam clearance at the threshold: 32,000 of 40,000 is 80 %, 31,980 is not.
    void theClearanceThreshold_data()
    {
        QTest::addColumn<double>("paid");
        QTest::addColumn<QString>("cleared");
        QTest::newRow("32,000 of 40,000") << 32000.0 << "YES";
        QTest::newRow("31,980 of 40,000") << 31980.0 << "NO";
    }
    // The deposit of 15000 is paid at enrolment and the instalment brings the total up to the
    // row's figure: 17000 makes 32000, 16980 makes 31980. The second is 79.95 %, so the row also
    // shows that the share is not rounded to a whole percent before it is compared.
    void theClearanceThreshold()
    {
        QFETCH(double, paid);
        QFETCH(QString, cleared);
        AcademyFeeEnrollment e = academyTrainee(45000, 5000, 15000);
        QVERIFY(db().enrollAcademyStudentTermFee("", e, "M-Pesa", nullptr, nullptr));
        QVERIFY(db().recordAcademyFeeInstallment("", e.id, paid - 15000, "M-Pesa", "", nullptr));
        QVERIFY(lastSummary("academy_fee_installment").endsWith("Exam Cleared: " + cleared + ")"));
    }

    // Walks one balance down to zero: 15000 + 17000 = 32000 leaves 8000, an instalment of 99999
    // changes nothing, 8000 settles the fee, and a further 10 is refused.
    void instalmentsReachTheClearance()
    {
        AcademyFeeEnrollment e = academyTrainee();
        QVERIFY(db().enrollAcademyStudentTermFee("", e, "M-Pesa", nullptr, nullptr));
        QString error;
        QVERIFY2(db().recordAcademyFeeInstallment("", e.id, 17000, "M-Pesa", "", &error), qPrintable(error));
        // The instalment is addressed by id and does not update the local record, so the new total
        // is read from the stored list.
        AcademyFeeEnrollment stored = db().getAcademyFeeEnrollments("").front();
        QCOMPARE(stored.amount_paid, 32000.0);
        QCOMPARE(stored.paidSharePercent(), 80.0);
        QVERIFY(stored.clearedForExam());
        QCOMPARE(lastSummary("academy_fee_installment"),
                 QStringLiteral("Collected KES 17000.00 on EDU-FEE-0001 (Brian Otieno · Exam Cleared: YES)"));
        // More than the balance is refused and takes nothing; the balance is taken; then nothing more.
        QVERIFY(!db().recordAcademyFeeInstallment("", e.id, 99999, "Cash", "RCPT-9", &error));
        QCOMPARE(error, QStringLiteral("The payment of KES 99999.00 is more than the KES 8000.00 still owed: take no "
                                       "more than the balance."));
        QCOMPARE(db().getAcademyFeeEnrollments("").front().amount_paid, 32000.0);
        QVERIFY2(db().recordAcademyFeeInstallment("", e.id, 8000, "Cash", "RCPT-9", &error), qPrintable(error));
        stored = db().getAcademyFeeEnrollments("").front();
        QCOMPARE(stored.amount_paid, 40000.0);
        FinancialDocument invoice;
        // The enrolment and its invoice each hold a paid amount; both have to reach 40000 for the
        // two to agree.
        QVERIFY(db().findDocument("t1", e.invoice_id, &invoice));
        QCOMPARE(documentAmountPaid(invoice), 40000.0);
        QCOMPARE(invoice.status, QStringLiteral("paid"));
        // With nothing owed the refusal has its own message, not the one about exceeding the
        // balance.
        QVERIFY(!db().recordAcademyFeeInstallment("", e.id, 10, "Cash", "", &error));
        QCOMPARE(error, QStringLiteral("This trainee's term fee is already paid in full."));
    }

    // A bursary equal to the gross is accepted and leaves a net fee of 0. The paid share is then
    // 100 % instead of a division by zero, so the trainee is cleared without having paid, and both
    // the record's invoice id and the output document stay empty.
    void fullBursaryRaisesNoInvoice()
    {
        AcademyFeeEnrollment e = academyTrainee(45000, 45000, 0, "");
        FinancialDocument invoice;
        QVERIFY(db().enrollAcademyStudentTermFee("", e, "M-Pesa", &invoice, nullptr));
        QVERIFY(e.invoice_id.isEmpty());
        QVERIFY(invoice.id.isEmpty());
        QCOMPARE(e.amount_paid, 0.0);
        QCOMPARE(e.paidSharePercent(), 100.0);
        QVERIFY(e.clearedForExam());
        QCOMPARE(documents(), 0);
    }

    // A first payment above the net fee is refused, nothing invoiced; the net fee itself is taken.
    void depositAboveTheNetIsRefused()
    {
        AcademyFeeEnrollment e = academyTrainee(45000, 5000, 60000);
        FinancialDocument invoice;
        QString error;
        QVERIFY(!db().enrollAcademyStudentTermFee("", e, "Cash", &invoice, &error));
        QCOMPARE(error, QStringLiteral("The deposit of KES 60000.00 is more than the KES 40000.00 it pays for: take no "
                                       "more than that."));
        QVERIFY(db().getAcademyFeeEnrollments("").empty());
        QCOMPARE(documents(), 0);
        // The same record is used again after the refusal with only the deposit changed, which
        // shows that the limit is inclusive: 40000 against a net fee of 40000 passes.
        e.amount_paid = 40000;
        QVERIFY(db().enrollAcademyStudentTermFee("", e, "Cash", &invoice, nullptr));
        QCOMPARE(e.amount_paid, 40000.0);
        QCOMPARE(documentAmountPaid(invoice), 40000.0);
    }

    // The amount column also picks the path: 0 expects the enrolment itself to be refused, while a
    // positive amount expects it to succeed and the instalment after it to be refused.
    void refused_data()
    {
        QTest::addColumn<QString>("student");
        QTest::addColumn<QString>("course");
        QTest::addColumn<double>("gross");
        QTest::addColumn<double>("bursary");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("error");
        const QString names = "Enter student/trainee name and course or cohort name.";
        const QString tuition = "Gross tuition must be positive and bursary/scholarship cannot exceed gross tuition.";
        const QString instalment = "Fee installment amount must be greater than zero.";
        // A name made of blanks counts as missing.
        QTest::newRow("no student") << "  " << "Hair & Beauty" << 1000.0 << 0.0 << 0.0 << names;
        QTest::newRow("no course") << "Achieng" << "" << 1000.0 << 0.0 << 0.0 << names;
        QTest::newRow("no tuition") << "Achieng" << "Hair & Beauty" << 0.0 << 0.0 << 0.0 << tuition;
        // Two cents above the gross is already too much.
        QTest::newRow("bursary above the gross") << "Achieng" << "Hair & Beauty" << 1000.0 << 1000.02 << 0.0
                                                 << tuition;
        // 0.004 is above zero but less than half a cent, and it is refused as if it were zero.
        QTest::newRow("an instalment of nothing") << "Achieng" << "Hair & Beauty" << 1000.0 << 0.0 << 0.004
                                                  << instalment;
    }
    void refused()
    {
        QFETCH(QString, student);
        QFETCH(QString, course);
        QFETCH(double, gross);
        QFETCH(double, bursary);
        QFETCH(double, amount);
        QFETCH(QString, error);
        AcademyFeeEnrollment e = academyTrainee(gross, bursary, 0);
        e.student_name = student;
        e.course_or_cohort_name = course;
        QString got;
        if (amount > 0) {
            QVERIFY(db().enrollAcademyStudentTermFee("", e, "Cash", nullptr, &got));
            QVERIFY(!db().recordAcademyFeeInstallment("", e.id, amount, "Cash", "", &got));
            QCOMPARE(db().getAcademyFeeEnrollments("").front().amount_paid, 0.0);
        } else {
            QVERIFY(!db().enrollAcademyStudentTermFee("", e, "Cash", nullptr, &got));
            // A refused enrolment must not hand the caller a number, since no stored record would
            // carry it.
            QVERIFY(e.enrollment_number.isEmpty());
            QVERIFY(db().getAcademyFeeEnrollments("").empty());
            QCOMPARE(documents(), 0);
        }
        // Compared before the next call, which overwrites the message.
        QCOMPARE(got, error);
        QVERIFY(!db().recordAcademyFeeInstallment("", "no-such-id", 10, "Cash", "", &got));
        QCOMPARE(got, QStringLiteral("Academy fee enrollment not found."));
    }

    // A write that fails anywhere leaves the list, the documents and the audit log as they were.
    void failedWriteLeavesNothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("enrol");
        QTest::addColumn<QString>("error");
        // The fault column is the middle of a CREATE TRIGGER statement: when the trigger fires and
        // on which table.
        QTest::newRow("the invoice") << "BEFORE INSERT ON documents" << true
                                     << "Could not save the invoice; nothing was changed.";
        // Here the invoice row is inserted first and the update that records the deposit fails, so
        // the insert has to be rolled back along with it.
        QTest::newRow("the deposit") << "BEFORE UPDATE ON documents" << true
                                     << "Could not save the payment; nothing was changed.";
        QTest::newRow("the instalment") << "BEFORE UPDATE ON documents" << false
                                        << "Could not save the payment; nothing was changed.";
    }
    void failedWriteLeavesNothing()
    {
        QFETCH(QString, fault);
        QFETCH(bool, enrol);
        QFETCH(QString, error);
        AcademyFeeEnrollment first = academyTrainee();
        // The instalment row needs a stored enrolment, and it must be made before the trigger
        // exists or its own deposit would fail.
        if (!enrol)
            QVERIFY(db().enrollAcademyStudentTermFee("", first, "M-Pesa", nullptr, nullptr));
        // Snapshots are taken after the setup and before the trigger, so they hold the first
        // enrolment where there is one.
        const QString listBefore = raw("academy_fee_enrollments_t1");
        const int docsBefore = documents();
        const int eventsBefore = int(db().getSecurityAuditLog("t1", 500).size());
        // A trigger is part of the database schema, so one created on this second connection also
        // fires for the store's own writes. RAISE(ABORT) makes the statement that set it off fail.
        QVERIFY(RawSqlite(t->dbPath()).exec("CREATE TRIGGER fault " + fault
                                            + " BEGIN SELECT RAISE(ABORT, 'fault'); END;"));
        QString got;
        if (enrol) {
            AcademyFeeEnrollment e = academyTrainee();
            QVERIFY(!db().enrollAcademyStudentTermFee("", e, "M-Pesa", nullptr, &got));
            QVERIFY(e.enrollment_number.isEmpty());
        } else {
            QVERIFY(!db().recordAcademyFeeInstallment("", first.id, 5000, "M-Pesa", "", &got));
        }
        QCOMPARE(got, error);
        QCOMPARE(raw("academy_fee_enrollments_t1"), listBefore);
        QCOMPARE(documents(), docsBefore);
        QCOMPARE(int(db().getSecurityAuditLog("t1", 500).size()), eventsBefore);
        QVERIFY(RawSqlite(t->dbPath()).exec("DROP TRIGGER fault;"));
        if (!enrol) {
            FinancialDocument invoice;
            QVERIFY(db().findDocument("t1", first.invoice_id, &invoice));
            // Still the deposit alone: the failed 5000 has not turned it into 20000.
            QCOMPARE(documentAmountPaid(invoice), 15000.0);
        }
    }

    // The two ways to be unreadable: text that does not parse because the array is never closed,
    // and valid JSON whose top level is an object.
    void unreadableListIsRefusedAndKept_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("not JSON") << R"([{"student_name":"Achieng")";
        QTest::newRow("not an array") << R"({"student_name":"Achieng"})";
    }
    void unreadableListIsRefusedAndKept()
    {
        QFETCH(QString, stored);
        QVERIFY(db().setSecret("academy_fee_enrollments_t1", stored));
        const QString before = raw("academy_fee_enrollments_t1");
        // Reading gives an empty list with no error, so the writing calls have to tell unreadable
        // from empty, or they would replace the stored text with a new list.
        QVERIFY(db().getAcademyFeeEnrollments("").empty());
        const QString unreadable = "Stored records could not be read (academy_fee_enrollments_); nothing was changed.";
        // Repeated to show that a refusal does not clear the way for the next attempt.
        for (int i = 0; i < 2; ++i) {
            AcademyFeeEnrollment e = academyTrainee();
            QString error;
            QVERIFY(!db().enrollAcademyStudentTermFee("", e, "Cash", nullptr, &error));
            QCOMPARE(error, unreadable);
            // The id does not exist, yet the message is about the unreadable list, so that check
            // comes before the lookup.
            QVERIFY(!db().recordAcademyFeeInstallment("", "any", 100, "Cash", "", &error));
            QCOMPARE(error, unreadable);
        }
        QCOMPARE(raw("academy_fee_enrollments_t1"), before);
        QCOMPARE(documents(), 0);
        // One read and four refused writes have met the bad value by now, but it is reported only
        // once.
        QCOMPARE(eventsOf(db(), "family_value_unreadable"), 1);
    }

    // The counter runs on from the highest number issued or held, whatever the list now holds.
    void numbersNeverRepeat()
    {
        QVERIFY(db().setSecret("academy_fee_enrollments_t1",
                               R"([{"id":"old","enrollment_number":"EDU-FEE-0007","student_name":"A"}])"));
        AcademyFeeEnrollment e = academyTrainee();
        QVERIFY(db().enrollAcademyStudentTermFee("", e, "Cash", nullptr, nullptr));
        QCOMPARE(e.enrollment_number, QStringLiteral("EDU-FEE-0008"));
        // An empty array is a readable list, so enrolling goes on. The next number is still 0009,
        // which shows that the highest number is remembered outside the list.
        QVERIFY(db().setSecret("academy_fee_enrollments_t1", "[]"));
        AcademyFeeEnrollment next = academyTrainee();
        QVERIFY(db().enrollAcademyStudentTermFee("", next, "Cash", nullptr, nullptr));
        QCOMPARE(next.enrollment_number, QStringLiteral("EDU-FEE-0009"));
        AcademyFeeEnrollment own = academyTrainee();
        // A number supplied by the caller is kept as given and need not follow the counter's
        // pattern.
        own.enrollment_number = "EDU-FEE-2026-A";
        QVERIFY(db().enrollAcademyStudentTermFee("", own, "Cash", nullptr, nullptr));
        QCOMPARE(own.enrollment_number, QStringLiteral("EDU-FEE-2026-A"));
    }

    // The net fee is service revenue and owed; what is paid stands on the money account of its
    // method.
    void booksAfterEnrolmentAndInstalment()
    {
        AcademyFeeEnrollment e = academyTrainee();
        QVERIFY(db().enrollAcademyStudentTermFee("", e, "M-Pesa", nullptr, nullptr));
        QVERIFY(db().recordAcademyFeeInstallment("", e.id, 5000, "", "", nullptr));
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1020=20000.00 1100=20000.00 4100=40000.00"));
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included after it for the test to link.
ZUVENIKA_TEST_GUILESS_MAIN(TstAcademyFees)
#include "tst_academyfees.moc"
