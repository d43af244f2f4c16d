#pragma once
// What several of the inventory page's industry registers share: the page's refresh after a stock
// change, the payout and release calls their actions post through, and the amounts as they print.
#include "pages/industry/IndustryDialog.h"
#include "store/ledger/ExpenseBill.h"

#include <QString>

class QWidget;

namespace zuvenika::inventory_register {

// A stock change or a new bill shows on the inventory page at once, not at its next timed refresh
// (a host that is not the inventory page is left alone).
void refreshInventoryPage(QWidget* page);

// Whole amounts grouped in the English form, without a currency: "25,000".
QString wholeAmount(double amount);

// Amounts as the invoice prints them: whole, without grouping.
QString ungroupedMoney(double amount, const QString& currency);

QString oneDecimal(double value);

inline constexpr char kNothingChanged[] = "Nothing was changed.";

// An intake that pays its supplier: the gate on, paid the way chosen on the form, the voucher's number
// the posted one.
template <auto call, typename R>
bool paidIntake(RegisterDialog& d, R& r, QString* posted, QString* error)
{
    ExpenseBill bill;
    const bool stored = (d.faceOf<call>().*call)(d.tenant(), r, true, industry::chosenMethod(d, industry::kMPesa), &bill, error);
    *posted = bill.ref_number;
    return stored;
}

// A batch released into stock with the gate on and nothing paid.
template <auto call, typename R>
bool releaseIntoStock(RegisterDialog& d, R& r, QString* error)
{
    return (d.faceOf<call>().*call)(d.tenant(), r, true, error);
}

// A payout posted as a paid bill by the way of paying the form shows (M-Pesa where it offers none):
// the bill's reference is the one the toast names. The call is a member of whichever of the store's
// faces declares it.
template <typename R, auto call>
bool paidOut(RegisterDialog& d, R& r, QString* posted, QString* error)
{
    ExpenseBill bill;
    const bool stored = (d.faceOf<call>().*call)(d.tenant(), r, industry::chosenMethod(d, industry::kMPesa), &bill, error);
    *posted = bill.ref_number;
    return stored;
}

// Before the first fill: the name field at `field`, whose short hint shows whole beside the row's
// other inputs on a laptop's screen, says in its tip what it is for in full.
template <int field, const char* tip>
bool hintInTip(RegisterDialog& d)
{
    d.fields().edit(field)->setToolTip(QString::fromUtf8(tip));
    return true;
}

} // namespace zuvenika::inventory_register
