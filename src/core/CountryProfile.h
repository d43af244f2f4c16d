#pragma once

#include <QString>

namespace zuvenika {

// What the suite knows of one country: money, tax wording, fiscal integration, payment rails.
struct CountryProfile
{
    QString code;                // ISO 3166-1 alpha-2, upper case
    QString name;                // English name
    QString currencyCode;        // ISO 4217
    QString currencyLabel;       // "KES — Kenyan Shilling (KSh)"
    QString dialCode;            // "+254"
    QString taxAuthority;
    QString taxIdLabel;
    QString sampleTaxId;         // input placeholder
    double vatRatePercent = 0.0; // 16 means 16 %
    QString fiscalIntegrationId; // a fiscal-device profile key, or "generic_fiscal"
    QString paymentRails;
    QString defaultLanguage;     // a LanguageOption::code
    QString complianceSummary;   // statutory headings separated by " • "
};

} // namespace zuvenika
