#pragma once

#include <QString>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QWidget;

namespace zuvenika {

class RegisterDialog;
class VaultDatabase;
struct ChamaWelfareEntry;

// The staff welfare passbook: members' share contributions, advances lent out of the pooled cash
// (refused beyond it) and their repayments, with the pool's cash and the advances outstanding
// above the lines. Nothing but the store is read or kept; the page refreshes itself from the
// store's change signal.
class ChamaWelfareDialog
{
public:
    static void run(VaultDatabase* db, QWidget* page);

    // The pool line: "Liquid Revolving Pool Cash: KES 1,000.00   |   Active Member ...".
    static QString poolText(const QString& currency, double poolCash, double outstanding);
    // The last column of a passbook line: the member's shares and loan balance after it.
    static QString balancesText(const ChamaWelfareEntry& entry);

private:
    explicit ChamaWelfareDialog(RegisterDialog& dialog);
    void takeForm();
    void fill();
    void post();

    RegisterDialog& dialog;
    QLabel* pool = nullptr;
    QComboBox* member = nullptr;
    QComboBox* type = nullptr;
    QDoubleSpinBox* amount = nullptr;
    QDoubleSpinBox* fee = nullptr;
};

} // namespace zuvenika
