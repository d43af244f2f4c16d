#pragma once

#include "store/sales/PosCartItem.h"

#include <QDialog>
#include <QString>

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace zuvenika {

// Sets a cart line's quantity either directly (an exact weight or count) or from the customer's
// budget ("give me 250 worth"): each box follows the other at the line's effective unit price
// (variant, customer tier and line discount included), taken once when the dialog opens. A line
// with serial numbers holds one unit per serial, so the calculator is not for it.
class QtyBudgetCalculatorDialog : public QDialog
{
    Q_OBJECT

public:
    // effectiveUnitPrice: effectiveUnitPrice() of the line as the cart prices it.
    QtyBudgetCalculatorDialog(const PosCartItem& line, double effectiveUnitPrice, const QString& currency,
                              QWidget* parent = nullptr);

    // Runs the calculator modally over the line. True when applied (Apply takes only a quantity
    // above 0); only then is quantityOut (may be null) written. A serial-tracked line opens nothing and gives false.
    static bool prompt(QWidget* parent, const PosCartItem& line, double effectiveUnitPrice, const QString& currency,
                       double* quantityOut);
    // False for a serial-tracked item or a line holding serial numbers.
    static bool offeredFor(const PosCartItem& line);
    // The unit price a line is charged before tax, its discount taken off. pricedLine: the line as
    // sold (for a matched customer, cartLineForCustomer's copy).
    static double effectiveUnitPrice(const PosCartItem& pricedLine);

    double quantity() const;
    double budget() const;
    // What the line costs at that quantity, tax included, rounded as the cart rounds it.
    double budgetFor(double quantity) const;
    // The quantity a budget buys, to three decimals (0 for no budget or no price).
    double quantityFor(double budget) const;

private:
    void build(const QString& currency);
    // The unit price with the wholesale hint; the two boxes that follow each other.
    void buildInfo(QVBoxLayout* column, const QString& currency);
    void connectBoxes();

    PosCartItem line;
    double unitPrice = 0;
    bool following = false; // set while one box writes the other, so the change does not echo back
    QDoubleSpinBox* quantityBox = nullptr;
    QDoubleSpinBox* budgetBox = nullptr;
    QPushButton* applyButton = nullptr;
    QLabel* refusalLabel = nullptr; // "Enter a quantity above 0", shown when Apply refuses
};

} // namespace zuvenika
