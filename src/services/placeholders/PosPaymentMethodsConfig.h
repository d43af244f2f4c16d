#pragma once

#include <QString>

namespace zuvenika {

// Stands in for the point-of-sale payment methods (setting pos_payment_methods) until the
// integrations gateway is built; the defaults are the ones that hold without a store.
struct PosPaymentMethodsConfig
{
    bool cash = true;
    bool mpesaStk = false;
    bool mpesaManual = true;
    bool card = true;
    bool bankTransfer = true;
    bool credit = true;
    bool wallet = true;
    bool splitTender = true;
    QString mpesaManualHint;
};

} // namespace zuvenika
