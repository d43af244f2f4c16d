/*
 * Thin helpers for the inventory registers: one refreshes the page behind a dialog, the others
 * turn doubles into display text through the shared money and number formatters.
 */
#include "pages/inventory/industry/InventoryRegisterKit.h"

#include "core/MoneyText.h"
#include "pages/inventory/InventoryPage.h"

namespace zuvenika::inventory_register {

void refreshInventoryPage(QWidget* page)
{
    // The cast gives null for a null page or another kind of widget, so those are skipped.
    if (auto* inventory = qobject_cast<InventoryPage*>(page))
        inventory->refresh();
}

QString wholeAmount(double amount)
{
    return moneyText(amount, {.decimals = 0});
}

QString ungroupedMoney(double amount, const QString& currency)
{
    return moneyText(amount, {.currency = currency, .decimals = 0, .grouped = false});
}

QString oneDecimal(double value)
{
    return industry::fixed(value, 1);
}

} // namespace zuvenika::inventory_register
