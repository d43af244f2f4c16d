// Business loans: a disbursement and its journal, the reducing-balance instalments repaid to the
// end of the term, the money accounts of each payment method, the edges of the split, the
// refusals, an operation whole or not at all, and a stored list that cannot be read.
#include "../StockFamilyChecks.h"
#include "LedgerBalances.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/families/suppliers/BusinessLoanFacility.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/JournalEntry.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Takes loans through registerBusinessLoanDisbursement and recordLoanInstallmentRepayment and
// checks the loan list, the journals, the bills and the audit log after them. A repayment is
// posted in two halves: the principal as a journal against 2500, the interest as a paid expense
// bill on 6900. Registration fills in the caller's loan, whose id a repayment needs; the loan's
// state then comes from the stored list. Helpers supply the terms and re-read the loan, and some
// look straight into the database file to show that a refused call left nothing behind.
BusinessLoanFacility loanTerms(double principal = 600000, double rate = 16, int tenor = 24,
                               const QString& method = "Bank Transfer")
{
    BusinessLoanFacility f;
    f.lender_name = "KCB Asset Finance";
    f.facility_purpose = "Delivery Van Chattel";
    f.principal_amount = principal;
    f.annual_interest_rate_percent = rate;
    f.tenor_months = tenor;
    f.disbursement_method = method;
    return f;
}

// Amounts are compared as text with two decimals, so that fractions below a cent left by the
// interest formula do not fail a check.
QString twoPlaces(double v)
{
    return QString::number(v, 'f', 2);
}

} // namespace

class TstLoanOperations : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    QString raw(const QString& key)
    {
        // Reads the column as it lies in the database, not through getSecret. Comparing two such
        // readings shows whether the stored value changed, without having to understand it.
        return RawSqlite(t->dbPath(), true).scalar("SELECT v_enc FROM secure_kv WHERE k = ?", {key}).toString();
    }
    int count(const char* table)
    {
        // The table name is put into the statement as text because SQLite cannot bind an
        // identifier to a placeholder.
        return RawSqlite(t->dbPath(), true).scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
    }
    // Returns the first match in the order getSecurityAuditLog delivers, and an empty text if
    // there is none. Both callers ask when a single event of that type has been written, so they
    // do not depend on that order.
    QString lastSummary(const QString& type)
    {
        for (const SecurityAuditEvent& e : db().getSecurityAuditLog("t1", 500))
            if (e.event_type == type)
                return e.summary;
        return {};
    }
    // Reads the head of the list, where a newly registered loan is put, so it suits tests that
    // hold one loan. An empty list gives a default facility, so there is no access past the end of
    // the vector.
    BusinessLoanFacility storedLoan()
    {
        const std::vector<BusinessLoanFacility> all = db().getBusinessLoanFacilities("");
        return all.empty() ? BusinessLoanFacility() : all.front();
    }
    // A registered loan whose stored counts are then set as a long history would leave them.
    QString loanWithHistory(const BusinessLoanFacility& terms, int paid, double repaid)
    {
        BusinessLoanFacility f = terms;
        // Registration writes the new id back into f; an empty id returned from here tells the
        // caller that it failed.
        if (!db().registerBusinessLoanDisbursement("", f, nullptr, nullptr))
            return {};
        QJsonArray list = QJsonDocument::fromJson(db().getSecret("business_loan_facilities_t1").toUtf8()).array();
        QJsonObject o = list.at(0).toObject();
        // Only the loan's own record is changed. No journals or bills are written for the earlier
        // instalments, so the table counts in the test still start from the disbursement alone.
        o["installments_paid"] = paid;
        o["principal_repaid_to_date"] = repaid;
        // toObject gave a copy, so the edited object has to be put back into the array.
        list[0] = o;
        db().setSecret("business_loan_facilities_t1", QString::fromUtf8(QJsonDocument(list).toJson()));
        return f.id;
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void instalmentOnTheReducingBalance_data()
    {
        QTest::addColumn<double>("principal");
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("tenor");
        QTest::addColumn<QString>("instalment");
        // The monthly rate is 16 / 12 = 1.3333 %, and the annuity formula spreads 600,000 over 24
        // equal payments of 29,377.87. The first of them holds 600,000 × 0.16 / 12 = 8,000.00 of
        // interest.
        QTest::newRow("600,000 at 16% over 24") << 600000.0 << 16.0 << 24 << "29377.87";
        // A rate of 0 would divide by zero in the usual annuity formula, so it is a case of its
        // own: 12,000 / 12 = 1,000.00.
        QTest::newRow("no interest shares the principal") << 12000.0 << 0.0 << 12 << "1000.00";
        QTest::newRow("one month is the principal and its interest") << 100000.0 << 12.0 << 1 << "101000.00";
        // The tenor is raised to 1, giving 100,000 × 1.01 = 101,000.00. In the same way the next
        // row treats a rate of -5 as 0.
        QTest::newRow("a tenor below 1 is one month") << 100000.0 << 12.0 << 0 << "101000.00";
        QTest::newRow("a negative rate charges nothing") << 12000.0 << -5.0 << 12 << "1000.00";
    }
    void instalmentOnTheReducingBalance()
    {
        QFETCH(double, principal);
        QFETCH(double, rate);
        QFETCH(int, tenor);
        QFETCH(QString, instalment);
        QCOMPARE(twoPlaces(BusinessLoanFacility::instalmentOf(principal, rate, tenor)), instalment);
        BusinessLoanFacility f = loanTerms(principal, rate, tenor);
        QCOMPARE(twoPlaces(f.instalment()), instalment);
    }

    void disbursementIsBookedAgainstTheLoanPayable()
    {
        BusinessLoanFacility f = loanTerms();
        f.status = "repaid"; // a new loan is active whatever it was given
        JournalEntry journal;
        QString error;
        // f is filled in as well as read: number, id, tenant, status, start date, currency and
        // creation time are all checked on the caller's own object.
        QVERIFY2(db().registerBusinessLoanDisbursement("", f, &journal, &error), qPrintable(error));
        QCOMPARE(f.loan_number, QStringLiteral("FIN-LOAN-0001"));
        QVERIFY(!f.id.isEmpty());
        QCOMPARE(f.tenant_id, QStringLiteral("t1"));
        QCOMPARE(f.status, QStringLiteral("active"));
        QCOMPARE(f.start_date, QStringLiteral("2026-03-02"));
        QCOMPARE(f.currency, QStringLiteral("KES"));
        QVERIFY(!f.created_at.isEmpty());
        QCOMPARE(journalLinesText(journal), QStringLiteral("1010 600000.00/0.00, 2500 0.00/600000.00"));
        QCOMPARE(journal.lines.at(0).account_name, QStringLiteral("Business Bank Account (Checking)"));
        QCOMPARE(journal.lines.at(1).account_name, QStringLiteral("Bank & Asset-Finance Loans"));
        for (const JournalLine& l : journal.lines)
            QVERIFY(l.memo.isEmpty());
        QCOMPARE(journal.entry_date, QStringLiteral("2026-03-02"));
        QCOMPARE(journal.memo,
                 QString::fromUtf8("Loan Disbursement FIN-LOAN-0001 (KCB Asset Finance · 16.0% p.a. · 24m)"));
        QCOMPARE(lastSummary("business_loan_disbursed"),
                 QString::fromUtf8("Registered Loan FIN-LOAN-0001 (KCB Asset Finance · Principal KES 600000.00 · "
                                   "EMI KES 29377.87)"));
        QCOMPARE(storedLoan().loan_number, QStringLiteral("FIN-LOAN-0001"));
        // Both figures are positive although 1010 was debited and 2500 credited, so the balances
        // are signed by each account's normal side.
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1010=600000.00 2500=600000.00"));

        // Numbered on; a start date and a number the caller gives are kept; M-Pesa arrives in the till.
        BusinessLoanFacility second = loanTerms(50000, 14, 6, "M-Pesa");
        second.start_date = "2026-01-15";
        QVERIFY(db().registerBusinessLoanDisbursement("", second, &journal, nullptr));
        QCOMPARE(second.loan_number, QStringLiteral("FIN-LOAN-0002"));
        QCOMPARE(journal.entry_date, QStringLiteral("2026-01-15"));
        QCOMPARE(journalLinesText(journal), QStringLiteral("1020 50000.00/0.00, 2500 0.00/50000.00"));
        BusinessLoanFacility own = loanTerms();
        own.loan_number = "FIN-LOAN-KCB-7";
        QVERIFY(db().registerBusinessLoanDisbursement("", own, nullptr, nullptr));
        QCOMPARE(own.loan_number, QStringLiteral("FIN-LOAN-KCB-7"));
        QCOMPARE(db().getBusinessLoanFacilities("").front().loan_number, QStringLiteral("FIN-LOAN-KCB-7"));
    }

    // Every instalment to the end of the term: the first and the last split, the loan cleared and
    // refused after, the interest over the term, and the books the postings leave.
    void theTermIsRepaidInFull()
    {
        BusinessLoanFacility f = loanTerms();
        QVERIFY(db().registerBusinessLoanDisbursement("", f, nullptr, nullptr));
        double interest = 0;
        for (int i = 1; i <= 24; ++i) {
            // Read before the repayment: nextInstalment works from the stored counts, and once the
            // call has updated them it would describe the following instalment.
            const BusinessLoanFacility before = storedLoan();
            const BusinessLoanFacility::Split next = before.nextInstalment();
            JournalEntry journal;
            ExpenseBill bill;
            QString error;
            QVERIFY2(db().recordLoanInstallmentRepayment("", f.id, "Bank Transfer", &journal, &bill, &error),
                     qPrintable(error));
            interest += bill.total_amount;
            // The journal carries the principal alone, and the interest is found only in the bill.
            // A journal total of 29,377.87 would put the interest into the books twice.
            QCOMPARE(twoPlaces(journal.total_debit), twoPlaces(next.principal));
            QCOMPARE(twoPlaces(bill.total_amount), twoPlaces(next.interest));
            if (i == 1) {
                // Of 29,377.87, 8,000.00 is interest, which leaves 21,377.87 to reduce 2500. The
                // bank is credited with that part here and with the interest through the bill.
                QCOMPARE(journalLinesText(journal), QStringLiteral("2500 21377.87/0.00, 1010 0.00/21377.87"));
                QCOMPARE(journal.memo,
                         QString::fromUtf8("Loan Principal EMI #1/24 — FIN-LOAN-0001 (KCB Asset Finance "
                                           "· Interest 8000.00 booked to GL 6900)"));
                // The interest bill is created settled: status paid, amount_paid equal to the
                // total, and paid from the same account as the principal, so it leaves no payable
                // open.
                QCOMPARE(bill.record_type, QStringLiteral("expense"));
                QCOMPARE(bill.status, QStringLiteral("paid"));
                QCOMPARE(bill.vendor_name, QStringLiteral("KCB Asset Finance"));
                QCOMPARE(bill.expense_account_code, QStringLiteral("6900"));
                QCOMPARE(bill.expense_account_name, QStringLiteral("Loan Interest & Finance Charges"));
                QCOMPARE(bill.paid_from_account_code, QStringLiteral("1010"));
                QCOMPARE(twoPlaces(bill.amount_paid), QStringLiteral("8000.00"));
                QCOMPARE(bill.tax_amount, 0.0);
                QCOMPARE(bill.notes,
                         QStringLiteral("FIN-LOAN-0001 Installment #1 Interest Portion (Principal repaid "
                                        "separately: KES 21377.87)"));
                QVERIFY(bill.ref_number.startsWith(QStringLiteral("EXP-")));
                QCOMPARE(
                    lastSummary("loan_installment_repaid"),
                    QStringLiteral("Repaid EMI #1 on FIN-LOAN-0001 (Principal KES 21377.87 + Interest KES 8000.00)"));
                QCOMPARE(storedLoan().status, QStringLiteral("active"));
            }
            if (i == 24) {
                // By now 28,991.32 is owed, and a month's interest on it is 386.55. The two add up
                // to the usual 29,377.87, so the final payment is no odd amount.
                QCOMPARE(twoPlaces(journal.total_debit), QStringLiteral("28991.32"));
                QCOMPARE(twoPlaces(bill.total_amount), QStringLiteral("386.55"));
            }
        }
        const BusinessLoanFacility done = storedLoan();
        QCOMPARE(done.installments_paid, 24);
        QCOMPARE(done.status, QStringLiteral("repaid"));
        QCOMPARE(done.principal_repaid_to_date, 600000.0);
        // QCOMPARE allows doubles a relative tolerance, which shrinks to nothing at zero, so the
        // balance must be exactly 0.
        QCOMPARE(done.outstandingPrincipal(), 0.0);
        // 24 × 29,377.87 less the principal would be 105,068.88, nine cents more, because that
        // instalment is itself rounded. The total on the loan must also agree with the sum of the
        // bills, checked next.
        QCOMPARE(twoPlaces(done.interest_paid_to_date), QStringLiteral("105068.79"));
        QCOMPARE(twoPlaces(interest), QStringLiteral("105068.79"));
        // The loan is gone from the books; the bank paid the interest over and above.
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1010=-105068.79 6900=105068.79"));

        QString error;
        QVERIFY(!db().recordLoanInstallmentRepayment("", f.id, "Bank Transfer", nullptr, nullptr, &error));
        QCOMPARE(error, QStringLiteral("This loan facility has already been repaid in full."));
        QCOMPARE(storedLoan().installments_paid, 24);
    }

    // 120,000 at 12 % over 12 months: 10,661.85 a month, the first 1,200.00 interest and 9,461.85
    // principal, the twelfth 105.56 and 10,556.29, leaving exactly 120,000 repaid; a thirteenth is
    // refused. A tenor of 0 is stored as 1 and paid off at once.
    void aTwelveMonthLoanRepaysExactly()
    {
        BusinessLoanFacility f = loanTerms(120000, 12, 12);
        QVERIFY(db().registerBusinessLoanDisbursement("", f, nullptr, nullptr));
        QCOMPARE(twoPlaces(BusinessLoanFacility::instalmentOf(120000, 12, 12)), QStringLiteral("10661.85"));
        for (int i = 1; i <= 12; ++i) {
            JournalEntry journal;
            ExpenseBill bill;
            QVERIFY(db().recordLoanInstallmentRepayment("", f.id, "Bank Transfer", &journal, &bill, nullptr));
            if (i == 1) {
                QCOMPARE(twoPlaces(bill.total_amount), QStringLiteral("1200.00"));
                QCOMPARE(twoPlaces(journal.total_debit), QStringLiteral("9461.85"));
            }
            if (i == 12) {
                QCOMPARE(twoPlaces(bill.total_amount), QStringLiteral("105.56"));
                QCOMPARE(twoPlaces(journal.total_debit), QStringLiteral("10556.29"));
            }
        }
        QCOMPARE(storedLoan().principal_repaid_to_date, 120000.0);
        QCOMPARE(storedLoan().status, QStringLiteral("repaid"));
        QString error;
        QVERIFY(!db().recordLoanInstallmentRepayment("", f.id, "Bank Transfer", nullptr, nullptr, &error));
        QCOMPARE(error, QStringLiteral("This loan facility has already been repaid in full."));

        BusinessLoanFacility once = loanTerms(50000, 12, 0);
        once.loan_number = QStringLiteral("FIN-LOAN-0900");
        QVERIFY(db().registerBusinessLoanDisbursement("", once, nullptr, nullptr));
        QCOMPARE(once.tenor_months, 1);
        QVERIFY(db().recordLoanInstallmentRepayment("", once.id, "Bank Transfer", nullptr, nullptr, nullptr));
        bool found = false;
        // Two loans are stored by now, so this one is looked up by id, and found makes sure that
        // the checks inside the loop have run.
        for (const BusinessLoanFacility& l : db().getBusinessLoanFacilities(""))
            if (l.id == once.id) {
                found = true;
                QCOMPARE(l.status, QStringLiteral("repaid"));
                QCOMPARE(l.principal_repaid_to_date, 50000.0);
            }
        QVERIFY(found);
    }

    void eachMethodPaysFromItsAccount_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("billMethod");
        QTest::newRow("cash") << "Cash"
                              << "1000"
                              << "Cash Drawer & Petty Cash"
                              << "Cash";
        QTest::newRow("M-Pesa") << "M-Pesa"
                                << "1020"
                                << "M-Pesa / Mobile Money Till"
                                << "M-Pesa";
        QTest::newRow("bank") << "Bank Transfer"
                              << "1010"
                              << "Business Bank Account (Checking)"
                              << "Bank Transfer";
        QTest::newRow("no method is the bank") << ""
                                               << "1010"
                                               << "Business Bank Account (Checking)"
                                               << "Bank Transfer";
    }
    void eachMethodPaysFromItsAccount()
    {
        QFETCH(QString, method);
        QFETCH(QString, account);
        QFETCH(QString, name);
        QFETCH(QString, billMethod);
        BusinessLoanFacility f = loanTerms();
        QVERIFY(db().registerBusinessLoanDisbursement("", f, nullptr, nullptr));
        JournalEntry journal;
        ExpenseBill bill;
        QVERIFY(db().recordLoanInstallmentRepayment("", f.id, method, &journal, &bill, nullptr));
        QCOMPARE(journal.lines.at(1).account_code, account);
        QCOMPARE(journal.lines.at(1).account_name, name);
        QCOMPARE(bill.paid_from_account_code, account);
        QCOMPARE(bill.payment_method, billMethod);
    }

    // The split at its edges, from what is stored: no interest, a one-month loan, a remainder that
    // rounds to nothing, and an instalment past the tenor.
    void theSplitAtItsEdges_data()
    {
        QTest::addColumn<double>("principal");
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("tenor");
        QTest::addColumn<int>("paidBefore");
        QTest::addColumn<double>("repaidBefore");
        QTest::addColumn<QString>("principalPart");
        QTest::addColumn<QString>("interest");
        QTest::addColumn<QString>("status");
        QTest::addColumn<double>("repaidAfter");
        QTest::addColumn<int>("bills");
        // With no interest there is nothing to bill, so the whole 1,000.00 is principal and
        // expenses_bills stays empty.
        QTest::newRow("rate 0 posts no bill") << 12000.0 << 0.0 << 12 << 0 << 0.0 << "1000.00"
                                              << "0.00"
                                              << "active" << 1000.0 << 0;
        QTest::newRow("a tenor of 1 clears at once") << 100000.0 << 12.0 << 1 << 0 << 0.0 << "100000.00"
                                                     << "1000.00"
                                                     << "repaid" << 100000.0 << 1;
        // 1,000 / 4 = 250.00, while 250.03 is owed. The payment would leave 0.03, so the loan
        // counts as cleared and its repaid total is set to the full 1,000.00, while the journal
        // shows the 250.00 posted.
        QTest::newRow("a remainder of 0.03 is repaid") << 1000.0 << 0.0 << 4 << 0 << 749.97 << "250.00"
                                                       << "0.00"
                                                       << "repaid" << 1000.0 << 0;
        // All 24 instalments are counted, but 600,000 - 590,000 = 10,000 is still owed. The next
        // payment takes the whole of that with 10,000 × 0.16 / 12 = 133.33 of interest, and not a
        // full instalment of 29,377.87.
        QTest::newRow("past the tenor takes all that is owed") << 600000.0 << 16.0 << 24 << 24 << 590000.0 << "10000.00"
                                                               << "133.33"
                                                               << "repaid" << 600000.0 << 1;
    }
    void theSplitAtItsEdges()
    {
        QFETCH(double, principal);
        QFETCH(double, rate);
        QFETCH(int, tenor);
        QFETCH(int, paidBefore);
        QFETCH(double, repaidBefore);
        QFETCH(QString, principalPart);
        QFETCH(QString, interest);
        QFETCH(QString, status);
        QFETCH(double, repaidAfter);
        QFETCH(int, bills);
        const QString id = loanWithHistory(loanTerms(principal, rate, tenor), paidBefore, repaidBefore);
        QVERIFY(!id.isEmpty());
        const BusinessLoanFacility::Split next = storedLoan().nextInstalment();
        QCOMPARE(twoPlaces(next.principal), principalPart);
        QCOMPARE(twoPlaces(next.interest), interest);
        JournalEntry journal;
        ExpenseBill bill;
        QString error;
        QVERIFY2(db().recordLoanInstallmentRepayment("", id, "Bank Transfer", &journal, &bill, &error),
                 qPrintable(error));
        QCOMPARE(twoPlaces(journal.total_debit), principalPart);
        // Without a bill the caller's object stays as constructed, so an empty reference stands
        // for no bill; the row count confirms that none was stored either.
        QCOMPARE(bill.ref_number.isEmpty(), bills == 0);
        QCOMPARE(count("expenses_bills"), bills);
        const BusinessLoanFacility after = storedLoan();
        QCOMPARE(after.status, status);
        QCOMPARE(after.principal_repaid_to_date, repaidAfter);
        // The count goes up by one even past the tenor: the last row ends at 25 of 24.
        QCOMPARE(after.installments_paid, paidBefore + 1);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("lender");
        QTest::addColumn<double>("principal");
        QTest::newRow("blank lender") << "   " << 600000.0;
        QTest::newRow("no principal") << "KCB" << 0.0;
        // The limit itself is refused: a principal has to be more than 0.005 to count as an
        // amount.
        QTest::newRow("a principal of half a cent") << "KCB" << 0.005;
    }
    void refusals()
    {
        QFETCH(QString, lender);
        QFETCH(double, principal);
        BusinessLoanFacility f = loanTerms(principal);
        f.lender_name = lender;
        QString error;
        QVERIFY(!db().registerBusinessLoanDisbursement("", f, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Enter lender institution name and loan principal amount."));
        QVERIFY(f.loan_number.isEmpty());
        QVERIFY(db().getBusinessLoanFacilities("").empty());
        QCOMPARE(count("journal_entries"), 0);
    }

    void anUnknownLoanIsNotFound()
    {
        BusinessLoanFacility f = loanTerms();
        QVERIFY(db().registerBusinessLoanDisbursement("", f, nullptr, nullptr));
        QString error;
        QVERIFY(!db().recordLoanInstallmentRepayment("", "no-such-loan", "Cash", nullptr, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Loan facility not found."));
        QCOMPARE(count("journal_entries"), 1);
    }

    // A write that fails anywhere leaves the list, the journals, the bills and the audit log as
    // they were, and the caller's out-parameters unfilled.
    void aFailedWriteStoresNothing_data()
    {
        QTest::addColumn<bool>("repayment");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("error");
        // The fault text is the middle part of a CREATE TRIGGER statement and picks the table
        // whose insert is to fail. The expected message tells which write was hit.
        QTest::newRow("disbursement journal") << false << "BEFORE INSERT ON journal_entries"
                                              << "Could not save the journal; nothing was changed.";
        QTest::newRow("disbursement audit event") << false << "BEFORE INSERT ON security_audit_log"
                                                  << "Could not save the audit event; nothing was changed.";
        // The WHEN clause limits the fault to the loan list's key, so that other values in
        // secure_kv can still be written and the failure is the register's.
        QTest::newRow("disbursement register")
            << false << "BEFORE INSERT ON secure_kv WHEN NEW.k = 'business_loan_facilities_t1'"
            << "Could not save the register; nothing was changed.";
        QTest::newRow("repayment journal") << true << "BEFORE INSERT ON journal_entries"
                                           << "Failed to post loan amortization journal.";
        QTest::newRow("interest bill") << true << "BEFORE INSERT ON expenses_bills"
                                       << "Could not save the bill; nothing was changed.";
        QTest::newRow("repayment register")
            << true << "BEFORE INSERT ON secure_kv WHEN NEW.k = 'business_loan_facilities_t1'"
            << "Could not save the register; nothing was changed.";
    }
    void aFailedWriteStoresNothing()
    {
        QFETCH(bool, repayment);
        QFETCH(QString, fault);
        QFETCH(QString, error);
        // A first loan is stored before the fault is set, so that a repayment has a target. The
        // counts are therefore taken here and not assumed to be zero.
        BusinessLoanFacility first = loanTerms();
        QVERIFY(db().registerBusinessLoanDisbursement("", first, nullptr, nullptr));
        const QString listBefore = raw("business_loan_facilities_t1");
        const int journalsBefore = count("journal_entries");
        const int eventsBefore = count("security_audit_log");
        // RAISE(ABORT) makes SQLite reject the insert, but it undoes only the failing statement.
        // Earlier writes of the same operation disappear only if the store rolls its transaction
        // back, which is what the comparisons at the end check.
        QVERIFY(
            RawSqlite(t->dbPath()).exec("CREATE TRIGGER fault " + fault + " BEGIN SELECT RAISE(ABORT, 'fault'); END;"));
        JournalEntry journal;
        ExpenseBill bill;
        QString got;
        if (repayment) {
            QVERIFY(!db().recordLoanInstallmentRepayment("", first.id, "Cash", &journal, &bill, &got));
        } else {
            BusinessLoanFacility f = loanTerms();
            QVERIFY(!db().registerBusinessLoanDisbursement("", f, &journal, &got));
            // The failed disbursement must not leave a number in the caller's loan, which would
            // look like success.
            QVERIFY(f.loan_number.isEmpty());
        }
        QCOMPARE(got, error);
        QVERIFY(journal.entry_number.isEmpty());
        QVERIFY(bill.ref_number.isEmpty());
        QVERIFY(RawSqlite(t->dbPath()).exec("DROP TRIGGER fault;"));
        QCOMPARE(raw("business_loan_facilities_t1"), listBefore);
        QCOMPARE(count("journal_entries"), journalsBefore);
        QCOMPARE(count("expenses_bills"), 0);
        QCOMPARE(count("security_audit_log"), eventsBefore);
        QCOMPARE(storedLoan().installments_paid, 0);
    }

    void unreadableListIsRefusedAndKept_data()
    {
        QTest::addColumn<QString>("stored");
        // The closing brackets are missing, so nothing can be parsed; the next row is valid JSON,
        // but an object where an array is needed. getBusinessLoanFacilities reads such values as
        // an empty list, and adding a loan to that and saving it would lose the stored text.
        QTest::newRow("not JSON") << R"([{"lender_name":"KCB")";
        QTest::newRow("not an array") << R"({"lender_name":"KCB"})";
    }
    void unreadableListIsRefusedAndKept()
    {
        QFETCH(QString, stored);
        QVERIFY(db().setSecret("business_loan_facilities_t1", stored));
        const QString before = raw("business_loan_facilities_t1");
        const QString refused =
            QStringLiteral("Stored records could not be read (business_loan_facilities_); nothing was changed.");
        // Both operations are refused twice, which makes four refusals, yet the audit log is to
        // hold one event at the end: the later refusals must not repeat it.
        for (int i = 0; i < 2; ++i) {
            BusinessLoanFacility f = loanTerms();
            QString error;
            QVERIFY(!db().registerBusinessLoanDisbursement("", f, nullptr, &error));
            QCOMPARE(error, refused);
            error.clear();
            // No loan has this id, but the unreadable list is what gets reported, not a loan that
            // was not found.
            QVERIFY(!db().recordLoanInstallmentRepayment("", "any", "Cash", nullptr, nullptr, &error));
            QCOMPARE(error, refused);
        }
        QCOMPARE(raw("business_loan_facilities_t1"), before);
        QCOMPARE(count("journal_entries"), 0);
        QCOMPARE(eventsOf(db(), "family_value_unreadable"), 1);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstLoanOperations)
#include "tst_loanoperations.moc"
