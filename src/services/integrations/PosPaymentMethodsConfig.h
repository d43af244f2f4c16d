#pragma once

#include <QString>

namespace zuvenika {

// Which payment methods the point of sale offers (setting "pos_payment_methods"). At least one of
// the eight switches is on: loading and saving turn cash on when none is.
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

    bool anyMethodOn() const { return cash || mpesaStk || mpesaManual || card || bankTransfer || credit || wallet || splitTender; }
};

} // namespace zuvenika
