#pragma once

#include <QString>

namespace zuvenika {

// The outcome of one M-Pesa prompt (IntegrationGateway::promptCustomerMpesa). success false: error
// says why, and a new prompt may be sent. success and paid: the charge completed at once under
// providerRef. success alone: the customer is being asked for the PIN; check providerRef until the
// payment is settled.
struct MpesaChargeResult
{
    bool success = false;
    bool paid = false;
    QString providerRef;
    // The provider's word: Paystack's own status in lower case; "pending" on the Daraja and managed
    // routes; "unconfirmed" when Paystack did not answer a charge and its fate is still unknown (the
    // reference is then checked like any other; no second charge was started).
    QString status;
    QString displayText;
    QString error;
    // What the provider was asked to collect, in major units: Daraja asks whole units, so a sale of
    // 99.50 is asked 100. The caller records it with the sale when it differs from the sale total.
    double requestedAmount = 0;
};

} // namespace zuvenika
