#pragma once

#include <QString>

namespace zuvenika {

// The outcome of one check of an M-Pesa payment (IntegrationGateway::verifyPaystackTransaction).
// paid: confirmed, and receiptNumber is the payment's code. failed: the sale is not to be completed,
// message says why. Neither: still open, check again later. paid and failed are never both true.
struct MpesaVerifyResult
{
    bool ok = false;
    bool paid = false;
    bool failed = false;
    // Paid at the provider but not accepted for this sale: the amount or currency differs from what
    // was asked, or the payment is already recorded on another document. failed is then true too.
    bool refused = false;
    QString status;
    QString receiptNumber;
    QString channel;
    QString message;
};

} // namespace zuvenika
