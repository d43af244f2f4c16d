#pragma once

#include "store/reports/ReorderForecastItem.h"

#include <QList>
#include <QString>

#include <vector>

class QCheckBox;
class QLineEdit;
class QSpinBox;
class QWidget;

namespace zuvenika {

class RegisterDialog;
class VaultDatabase;

// The replenishment register: the forecast of items running short, one row per line with its
// "Order" tick, supplier and quantity, and one button that raises a purchase order per supplier.
// The forecast is read once, when the dialog opens.
class ReorderForecastDialog
{
public:
    // Runs the dialog on the page; the page refreshes itself from the store's change signal.
    static void run(VaultDatabase& db, QWidget* page);

    // The "Days Cover" cell: its text and colour (the colour follows the unrounded value).
    static QString coverText(double daysOfCover);
    static QString coverColour(double daysOfCover);

private:
    ReorderForecastDialog(RegisterDialog& dialog);
    void fill(const QList<QString>& vendorNames);
    void generate();

    RegisterDialog& dialog;
    std::vector<ReorderForecastItem> forecast;
    QList<QCheckBox*> ticks;
    QList<QLineEdit*> suppliers;
    QList<QSpinBox*> quantities;
};

} // namespace zuvenika
