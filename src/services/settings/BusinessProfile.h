#pragma once

#include <QString>

namespace zuvenika {

class VaultCore;

// The business as its documents and screens name it: the tenant's own fields and the settings the
// letterhead, receipts and job cards read. The one reader and writer of these values, shared by
// the settings page and the first-launch wizard.
struct BusinessProfile
{
    QString name;
    QString phone;
    QString email;
    QString address;
    QString city;
    QString taxPin;       // kept under business_tax_id and business_tax_pin alike
    QString logoDataUri;  // "data:image/png;base64,..." or empty
    QString countryCode;  // ISO 3166-1 alpha-2
    QString currency;
    QString language;     // LanguageOption::code
    QString receiptFooter;
    bool hideCreditLine = false;

    static QString defaultReceiptFooter();

    // The stored values; the defaults of TenantConfig for what is missing.
    static BusinessProfile load(const VaultCore* store);

    struct SaveResult
    {
        bool stored = false;        // every write went in (also when nothing differed)
        bool changed = false;       // something differed from what was stored
        bool localeChanged = false; // the language or the country changed
    };
    // Writes what differs from the stored profile in one transaction (all or nothing). The country
    // is stored by its profile's English name as well. Nothing is written for an empty name.
    SaveResult save(VaultCore* store) const;
};

} // namespace zuvenika
