#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace zuvenika {

struct BusinessLoanFacility;
class RegisterDialog;
class VaultDatabase;

// The business loans register: a disbursed loan registered against the account it arrived in, each
// facility listed with its instalment, the interest due next and the principal still owed, and the
// next instalment repaid from a row until the loan is cleared.
class BusinessLoansDialog
{
public:
    // Runs the register on the page (nothing at no access to its key, after the "Restricted"
    // warning); `changed` runs after every registration and repayment (the page refreshes).
    static void run(VaultDatabase& db, QWidget* page, const std::function<void()>& changed);

    // The table's cells of the terms ("KES 600,000\n16.0% p.a. · 0/24m"), the instalment with the
    // next interest, and the principal still owed.
    static QString termsCell(const BusinessLoanFacility& loan);
    static QString instalmentCell(const BusinessLoanFacility& loan);
    static QString remainingCell(const BusinessLoanFacility& loan);
    // The repayment prompt's question for the next instalment.
    static QString repaymentQuestion(const BusinessLoanFacility& loan);

private:
    BusinessLoansDialog(RegisterDialog& dialog, std::function<void()> changed);
    void fill();
    void registerLoan();
    void repay(const BusinessLoanFacility& loan);

    RegisterDialog& dialog;
    std::function<void()> changed;
};

} // namespace zuvenika
