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
struct ForeignVendorBillSettlement;

// Supplier bills invoiced in a foreign currency: booked at the day's spot rate, listed newest
// first with the payable in the base currency, and settled at the payment day's rate, which posts
// the realised gain or loss. The store keeps, numbers and posts everything. onSettled runs after a
// settlement stored (the page's figures); openBureau runs once this desk has closed, when its
// header button asked for the currency bureau desk.
class ForeignBillsDeskDialog
{
public:
    static void run(VaultDatabase* db, QWidget* page, std::function<void()> onSettled,
                    const std::function<void()>& openBureau);

    // The realised difference of a bill in its base currency: booked less settled, below 0 a loss.
    static double realisedDifference(const ForeignVendorBillSettlement& bill);
    // The row texts of a bill: supplier and foreign amount, the booked payable, the settled cash
    // ("Open Payable" until settled) and the gain or loss ("Pending Wire" until settled).
    static QString supplierText(const ForeignVendorBillSettlement& bill);
    static QString bookedText(const ForeignVendorBillSettlement& bill);
    static QString settledText(const ForeignVendorBillSettlement& bill);
    static QString gainLossText(const ForeignVendorBillSettlement& bill);
    static bool settled(const ForeignVendorBillSettlement& bill);

private:
    explicit ForeignBillsDeskDialog(RegisterDialog& dialog);
    void takeForm();
    void fill();
    void book();
    void settle(const ForeignVendorBillSettlement& bill);

    RegisterDialog& dialog;
    QLineEdit* supplier = nullptr;
    QComboBox* currency = nullptr;
    QDoubleSpinBox* amount = nullptr;
    QDoubleSpinBox* rate = nullptr;
    bool bureauAsked = false;
};

} // namespace zuvenika
