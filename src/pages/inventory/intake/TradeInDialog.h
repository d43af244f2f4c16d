#pragma once

#include "store/families/warehouse/CustomerTradeInRecord.h"

#include <QString>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QWidget;

namespace zuvenika {

class RegisterDialog;
class VaultDatabase;

// The part-exchange counter: a customer's pre-owned item comes into stock as an item of its own
// against an agreed credit, and the top-up on the new purchase is receipted. The page refreshes
// itself from the store's change signal.
class TradeInDialog
{
public:
    static void run(VaultDatabase& db, QWidget* page);

    // The "Net Top-Up Paid & Receipt" cell of a record.
    static QString topUpText(const CustomerTradeInRecord& record);

private:
    explicit TradeInDialog(RegisterDialog& dialog);
    void takeForm();
    void fill();
    void complete();

    RegisterDialog& dialog;
    QLineEdit* customer = nullptr;
    QLineEdit* idNumber = nullptr;
    QLineEdit* asset = nullptr;
    QLineEdit* serial = nullptr;
    QComboBox* grade = nullptr;
    QDoubleSpinBox* credit = nullptr;
    QDoubleSpinBox* resale = nullptr;
    QDoubleSpinBox* gross = nullptr;
    QComboBox* payment = nullptr;
};

} // namespace zuvenika
