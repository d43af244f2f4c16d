#pragma once

#include <QString>

namespace zuvenika {

// The fiscal signing settings of the installation, stored as one JSON object under
// fiscal_device_config. Read again on every use, never cached.
struct FiscalConfig
{
    static constexpr const char* kSandbox = "sandbox";
    static constexpr const char* kProduction = "production";

    bool enabled = false;
    QString profileKey = QStringLiteral("kra_vscu");
    // "sandbox" or "production", chosen by the user; empty until then, and nothing is signed while
    // it is empty, so a shop never ends up printing test signatures without having asked for them.
    QString environment;
    QString taxpayerPin;                 // the seller's tax PIN, stored trimmed and upper-cased
    QString branchCode = QStringLiteral("00");
    QString deviceSerial;
    QString signingKey;                  // the control unit's communication key or ETR password
    QString endpointUrl = QStringLiteral("http://127.0.0.1:8088/etims-api/saveTrnsSalesOsdc");
    QString triggerMode = QStringLiteral("manual_only"); // "manual_only", "electronic_only", "auto_eligible"
    bool allowInvoices = true;
    bool allowCreditNotes = true;
    bool allowPosReceipts = false;
    bool allowQuotations = false;
    // "consolidated_tax_band", "sku_codes_only"; anything else is "full_itemized".
    QString itemDisclosureMode = QStringLiteral("consolidated_tax_band");
    bool shareBuyerTaxPin = true;
    bool shareCustomerName = false;
    bool shareCustomerPhoneEmail = false;
    bool sharePaymentMethodDetail = false;
};

} // namespace zuvenika
