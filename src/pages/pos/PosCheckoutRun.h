#pragma once

#include "store/sales/CartTotals.h"
#include "store/customers/Customer.h"
#include "store/sales/PosCartItem.h"
#include "store/sales/PosSaleSettlement.h"

#include <QJsonArray>
#include <QString>

#include <vector>

namespace zuvenika {

// One checkout of the sale screen, from the moment the tender starts: the cart as sold, its totals
// and the customer are taken then and never read from the page again, so nothing that happens while
// a tender dialog is open changes what is committed. The tender fills in the rest.
struct PosCheckoutRun
{
    bool print = false;
    QString method; // the selected chip's key, as shown
    QString tenantId;
    QString tenantName;
    QString tenantEmail;
    QString countryCode;
    QString currency;

    std::vector<PosCartItem> lines; // the cart with the customer's tier prices applied
    CartTotals totals;
    QString promoSummary;
    QString voucherCode;
    int pointsRedeemed = 0;

    bool customerMatched = false;
    Customer customer;
    QString customerName;
    QString salesRepId;
    QString tabLabel;

    // What the tender captured.
    double cashTendered = 0;
    double changeDue = 0;
    QJsonArray splitTenders;
    QString paymentReference;
    QString mpesaMode; // "stk" or "manual"
    QString mpesaPhone;
    // The reference came from a prompt the customer confirmed in this checkout or an earlier one
    // whose sale did not commit: it must not be lost if this commit fails too.
    bool heldPayment = false;
    // False for a code the cashier typed in from the customer's SMS.
    bool paymentVerified = true;
    // What the confirming prompt asked of M-Pesa when that differs from the total (a provider that
    // takes whole units rounds it up); 0 otherwise.
    double mpesaRequested = 0;

    PosSaleSettlement settlement;

    double grandTotal() const { return totals.grandTotal; }
    bool is(const char* key) const { return method.compare(QLatin1String(key), Qt::CaseInsensitive) == 0; }
};

} // namespace zuvenika
