// Business loans: a disbursement raises the loan payable against the money account it arrived in;
// each instalment repays part of the principal by a journal and pays the month's interest as an
// expense bill, until the loan is cleared.
#include "store/families/FamilyOperations.h"
#include "store/families/suppliers/BusinessLoanFacility.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/JournalLine.h"
#include "store/ledger/LedgerAccountHelpers.h"

#include <algorithm>
#include <cmath>

namespace zuvenika {

// Registers loans and repays them one instalment at a time on a reducing balance. The record's own
// methods derive the rate, the level instalment and the next split from the stored principal,
// tenor and running totals. Registration posts the disbursement; each repayment asks for the
// split, posts principal and interest separately, and only then advances the totals from which the
// next split is computed. Both operations ensure the ledger accounts before posting to them.
ZUVENIKA_RECORD_DEFINE(BusinessLoanFacility, ZUVENIKA_BUSINESS_LOAN_FACILITY);

// An annual 12 percent gives 0.01 a month; a negative rate counts as zero.
double BusinessLoanFacility::monthlyRate() const
{
    return std::max(annual_interest_rate_percent, 0.0) / 100.0 / 12.0;
}

// A tenor of zero, one or less than zero means a single instalment, which keeps the divisions by
// this count valid.
int BusinessLoanFacility::instalmentCount() const
{
    return tenor_months < 2 ? 1 : tenor_months;
}

// Never negative, even if the repaid total has passed the principal.
double BusinessLoanFacility::outstandingPrincipal() const
{
    return std::max(principal_amount - principal_repaid_to_date, 0.0);
}

// Level instalment of an annuity. For 120,000 at 12 percent over 12 months, r is 0.01 and u about
// 1.1268, giving about 10,661.85 a month. The rate and tenor are bounded exactly as in monthlyRate
// and instalmentCount, and must stay so for the split to agree with the instalment.
double BusinessLoanFacility::instalmentOf(double principal, double annualRatePercent, int tenorMonths)
{
    const double r = std::max(annualRatePercent, 0.0) / 100.0 / 12.0;
    const int n = tenorMonths < 2 ? 1 : tenorMonths;
    // Without interest the principal is divided evenly: 12,000 over 12 months is 1,000. The
    // formula below would give zero here, as r is a factor of its numerator.
    if (r <= 0.0000001)
        return principal / n;
    const double u = std::pow(1.0 + r, n);
    return principal * r * u / std::max(u - 1.0, 0.000000001);
}

double BusinessLoanFacility::instalment() const
{
    return instalmentOf(principal_amount, annual_interest_rate_percent, tenor_months);
}

BusinessLoanFacility::Split BusinessLoanFacility::nextInstalment() const
{
    Split s;
    const double owed = outstandingPrincipal();
    s.interest = owed * monthlyRate();
    if (owed <= 0.005)
        s.principal = 0;
    else if (installments_paid + 1 < instalmentCount())
        s.principal = std::min(std::max(instalment() - s.interest, 0.0), owed);
    else
        s.principal = owed;
    return s;
}

namespace {

using LoanList = FamilyList<BusinessLoanFacility>;

const QString kLoanPayable = QStringLiteral("2500");
const QString kLoanPayableName = QStringLiteral("Bank & Asset-Finance Loans");
const QString kLoanInterest = QStringLiteral("6900");
const QString kLoanInterestName = QStringLiteral("Loan Interest & Finance Charges");

// The chart (seeded when the tenant has none) with the loan's two accounts, before a journal names them.
bool ensureLoanAccounts(VaultCore& store, const QString& tenant, const QString& currency)
{
    if (!store.ensureDefaultChartOfAccounts(tenant))
        return false;
    ensureLedgerAccount(&store, tenant, kLoanPayable, kLoanPayableName, QStringLiteral("Liability"),
                        QStringLiteral("LoanPayable"), currency);
    ensureLedgerAccount(&store, tenant, kLoanInterest, kLoanInterestName, QStringLiteral("Expense"),
                        QStringLiteral("OperatingExpense"), currency);
    return true;
}

} // namespace

const FamilySpec<BusinessLoanFacility> kBusinessLoanFacilities{
    .family = FamilyRegistry::businessLoanFacilities,
    .initialStatus = "active",
    .notFound = "Loan facility not found.",
    .blank = {{.member = &BusinessLoanFacility::start_date, .spaces = false}},
    .require = {{.texts = {&BusinessLoanFacility::lender_name},
                 .above = {{&BusinessLoanFacility::principal_amount, 0.005}},
                 .message = "Enter lender institution name and loan principal amount."}},
    .audit = {.type = "business_loan_disbursed", .summary = [](const BusinessLoanFacility& f) {
                  return QStringLiteral("Registered Loan %1 (%2 · Principal %3 %4 · EMI %3 %5)")
                      .arg(f.loan_number, f.lender_name, f.currency, familyAmount(f.principal_amount),
                           familyAmount(f.instalment()));
              }},
};

ZUVENIKA_FAMILY_GETTERS(VaultCore::getBusinessLoanFacilities, VaultCore::sharedBusinessLoanFacilities,
                        kBusinessLoanFacilities);

bool VaultCore::registerBusinessLoanDisbursement(const QString& tenantId, BusinessLoanFacility& facility,
                                                 JournalEntry* journalOut, QString* error)
{
    JournalEntry journal;
    const auto post = [&](LoanList& list, BusinessLoanFacility& f) {
        const QString& tenant = list.tenant();
        // Stores the bounded tenor, so the memo here and the "#1/12" count in later repayments
        // show the number of instalments actually used.
        f.tenor_months = f.instalmentCount();
        if (!ensureLoanAccounts(*this, tenant, f.currency))
            return FamilyFrame::failSaving(error, QStringLiteral("journal"));
        const QString money = cashAccountCodeForPaymentMethod(f.disbursement_method);
        const QString memo =
            QStringLiteral("Loan Disbursement %1 (%2 · %3% p.a. · %4m)")
                .arg(f.loan_number, f.lender_name, QString::number(f.annual_interest_rate_percent, 'f', 1),
                     QString::number(f.tenor_months));
        // The money account is debited and the payable credited with the same principal. Interest
        // is not raised here; it is expensed as instalments are paid.
        const QList<JournalLine> lines{
            JournalLine{money, cashAccountNameForCode(money), f.principal_amount, 0, QString()},
            JournalLine{kLoanPayable, kLoanPayableName, 0, f.principal_amount, QString()}};
        return FamilyPostings::journalLines(*this, tenant, memo, lines, QString(), error, nullptr, &journal,
                                            f.start_date);
    };
    if (!LoanList::create(*this, kBusinessLoanFacilities, tenantId, facility, error, {.step = post}))
        return false;
    // The caller's journal is written only once the whole create has succeeded; on failure it
    // keeps its former content.
    if (journalOut)
        *journalOut = journal;
    return true;
}

bool VaultCore::recordLoanInstallmentRepayment(const QString& tenantId, const QString& facilityId,
                                               const QString& paymentMethod, JournalEntry* journalOut,
                                               ExpenseBill* billOut, QString* error)
{
    JournalEntry journal;
    ExpenseBill bill;
    const auto repay = [&](LoanList& list, BusinessLoanFacility& f) {
        // Refuses a cleared loan before anything is posted, as a further instalment would
        // otherwise still be counted.
        if (f.outstandingPrincipal() <= 0.01)
            return failWith(error, QStringLiteral("This loan facility has already been repaid in full."));
        const QString& tenant = list.tenant();
        // Taken once, before the counters change: nextInstalment reads installments_paid and the
        // repaid total, so a call after the update would describe the following instalment.
        const BusinessLoanFacility::Split split = f.nextInstalment();
        const int number = f.installments_paid + 1;
        const QString money = cashAccountCodeForPaymentMethod(paymentMethod);
        const QString failed = QStringLiteral("Failed to post loan amortization journal.");
        if (!ensureLoanAccounts(*this, tenant, f.currency))
            return failWith(error, failed);
        // Only the principal reduces the payable. When there is practically none, no journal is
        // posted and journalOut receives an empty entry.
        if (split.principal > 0.001) {
            const QString memo = QStringLiteral("Loan Principal EMI #%1/%2 — %3 (%4 · Interest %5 booked to GL 6900)")
                                     .arg(QString::number(number), QString::number(f.tenor_months), f.loan_number,
                                          f.lender_name, familyAmount(split.interest));
            const QList<JournalLine> lines{
                JournalLine{kLoanPayable, kLoanPayableName, split.principal, 0, QString()},
                JournalLine{money, cashAccountNameForCode(money), 0, split.principal, QString()}};
            if (!FamilyPostings::journalLines(*this, tenant, memo, lines, QString(), nullptr, nullptr, &journal))
                return failWith(error, failed);
        }
        // An interest-free loan skips the bill, and billOut then receives an empty one. Otherwise
        // the interest is paid from the same money account as the principal.
        if (split.interest > 0.005) {
            FamilyPostings::Bill spec;
            spec.vendorName = f.lender_name;
            spec.accountCode = kLoanInterest;
            spec.accountName = kLoanInterestName;
            spec.paidFrom = money;
            spec.paymentMethod = paymentMethod.isEmpty() ? QStringLiteral("Bank Transfer") : paymentMethod;
            spec.currency = f.currency;
            spec.amount = split.interest;
            spec.notes = QStringLiteral("%1 Installment #%2 Interest Portion (Principal repaid separately: %3 %4)")
                             .arg(f.loan_number, QString::number(number), f.currency, familyAmount(split.principal));
            if (!FamilyPostings::paidBill(*this, tenant, spec, &bill, error))
                return false;
        }
        // The totals move only after both postings have succeeded, using the amounts that were
        // posted.
        f.installments_paid = number;
        f.principal_repaid_to_date += split.principal;
        f.interest_paid_to_date += split.interest;
        // A remainder of up to 0.05 counts as cleared: with 999.96 of 1,000 repaid, the total is
        // set to 1,000, so the outstanding principal becomes exactly zero and the next repayment
        // is refused.
        if (f.outstandingPrincipal() <= 0.05) {
            f.principal_repaid_to_date = f.principal_amount;
            f.status = QStringLiteral("repaid");
        }
        const QString summary = QStringLiteral("Repaid EMI #%1 on %2 (Principal %3 %4 + Interest %3 %5)")
                                    .arg(QString::number(f.installments_paid), f.loan_number, f.currency,
                                         familyAmount(split.principal), familyAmount(split.interest));
        // The audit entry decides the result of the step, so failing to write it fails the
        // repayment.
        return FamilyPostings::audit(*this, tenant, QStringLiteral("loan_installment_repaid"), QStringLiteral("info"),
                                     summary, error);
    };
    if (!LoanList::update(*this, kBusinessLoanFacilities, tenantId, facilityId, nullptr, error, {.step = repay}))
        return false;
    if (journalOut)
        *journalOut = journal;
    if (billOut)
        *billOut = bill;
    return true;
}

} // namespace zuvenika
