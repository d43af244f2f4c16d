#pragma once

#include <QString>

class QDoubleSpinBox;
class QLineEdit;
class QWidget;

namespace zuvenika {

class RegisterDialog;
class VaultDatabase;
struct ExternalReferralPayout;

// Commissions owed to outside agents who bring in sales: a referred sale logged with the agent's
// commission and the withholding tax, listed newest first with the net payout due, and paid as an
// M-Pesa expense bill. The store keeps, numbers and posts everything.
class ReferralAgentsDeskDialog
{
public:
    static void run(VaultDatabase* db, QWidget* page);

    // The amounts of a referral: the gross commission, the tax withheld from it, and what is paid
    // out (never below 0).
    static double grossCommission(const ExternalReferralPayout& payout);
    static double withholding(const ExternalReferralPayout& payout);
    static double netPayout(const ExternalReferralPayout& payout);
    // The row texts: agent and client, the commission and tax, the net payout and its state.
    static QString agentText(const ExternalReferralPayout& payout);
    static QString commissionText(const ExternalReferralPayout& payout);
    static QString payoutText(const ExternalReferralPayout& payout);
    static bool paid(const ExternalReferralPayout& payout);

private:
    explicit ReferralAgentsDeskDialog(RegisterDialog& dialog);
    void takeForm();
    void fill();
    void log();
    void pay(const ExternalReferralPayout& payout);

    RegisterDialog& dialog;
    QLineEdit* agent = nullptr;
    QLineEdit* specialty = nullptr;
    QLineEdit* client = nullptr;
    QDoubleSpinBox* sale = nullptr;
    QDoubleSpinBox* commission = nullptr;
    QDoubleSpinBox* tax = nullptr;
};

} // namespace zuvenika
