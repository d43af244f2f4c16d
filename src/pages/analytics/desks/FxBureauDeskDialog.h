#pragma once

#include <QString>

#include <functional>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QWidget;

namespace zuvenika {

class RegisterDialog;
class VaultDatabase;
struct FxBureauCounterDeal;

// The currency bureau's counter: a walk-in client's foreign currency sold or bought at the desk's
// rate against a mid reference rate, the deals newest first with the spread each earned. The store
// numbers, keeps and receipts each deal; onDeal runs after every deal stored (the page's figures).
class FxBureauDeskDialog
{
public:
    static void run(VaultDatabase* db, QWidget* page, std::function<void()> onDeal);

    // The row texts of a deal: side and currency ("SELL USD 500.00"), the rates ("131.50 vs
    // 129.00"), the settlement ("KES 65,750.00") and the spread ("+KES 1,250.00 (RCP-0001)").
    static QString clientText(const FxBureauCounterDeal& deal);
    static QString sideText(const FxBureauCounterDeal& deal);
    static QString ratesText(const FxBureauCounterDeal& deal);
    static QString settlementText(const FxBureauCounterDeal& deal);
    static QString spreadText(const FxBureauCounterDeal& deal);

private:
    explicit FxBureauDeskDialog(RegisterDialog& dialog);
    void takeForm();
    void fill();
    void execute();

    RegisterDialog& dialog;
    QLineEdit* client = nullptr;
    QLineEdit* identity = nullptr;
    QComboBox* side = nullptr;
    QComboBox* currency = nullptr;
    QDoubleSpinBox* amount = nullptr;
    QDoubleSpinBox* counterRate = nullptr;
    QDoubleSpinBox* midRate = nullptr;
};

} // namespace zuvenika
