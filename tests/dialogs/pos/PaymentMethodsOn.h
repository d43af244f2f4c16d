#pragma once

#include "services/integrations/PosPaymentMethodsConfig.h"

#include <QStringList>

namespace zuvenika::test {

// A payment-method configuration with only the named switches on: "cash", "stk", "manual",
// "card", "bank", "credit", "wallet", "split".
inline PosPaymentMethodsConfig paymentMethodsOn(const QStringList& on)
{
    PosPaymentMethodsConfig c;
    c.cash = on.contains("cash");
    c.mpesaStk = on.contains("stk");
    c.mpesaManual = on.contains("manual");
    c.card = on.contains("card");
    c.bankTransfer = on.contains("bank");
    c.credit = on.contains("credit");
    c.wallet = on.contains("wallet");
    c.splitTender = on.contains("split");
    return c;
}

} // namespace zuvenika::test
