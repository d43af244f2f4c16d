#pragma once

#include <QString>

namespace zuvenika {

// The outcome of one credential check of an M-Pesa route. Nothing is stored by the check; the
// settings page keeps credentialHash and summary with the record when success is true.
struct GatewayVerifyResult
{
    bool success = false;
    QString provider;       // "paystack", "daraja" or "zuvenika_managed"
    QString environment;    // mode or account label; empty when the check stopped before any request
    QString summary;        // on success only
    QString errorMessage;   // on failure only; never holds a key or secret
    QString credentialHash; // fingerprint of the record checked, once a Paystack or Daraja request went out
};

} // namespace zuvenika
