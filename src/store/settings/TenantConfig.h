#pragma once

#include "core/AppConstants.h"

#include <QString>

namespace zuvenika {

// The business (tenant) profile, stored as JSON under "tenant_config".
struct TenantConfig
{
    QString id;
    QString name = QStringLiteral("My Business");
    QString business_type = QStringLiteral("retail");
    QString country_code = QStringLiteral("KE");
    QString base_currency = AppConstants::defaultCurrency();
    QString timezone = QStringLiteral("Africa/Nairobi");
    QString language = QStringLiteral("en");
    QString phone;
    QString email;
    QString business_logo_base64;
    QString primary_color = QStringLiteral("#1E1B4B");
    QString secondary_color = QStringLiteral("#4F46E5");
    QString accent_color = QStringLiteral("#10B981");
    bool is_demo = false;
    QString demo_epoch_timestamp;

    // Reads the stored text in either of its shapes: our own {"tenant": {...}} or a server reply
    // with the fields at the top level, a "locale" and a "theme" object. The logo is not read here.
    static TenantConfig fromStoredJson(const QString& text);
    // The compact {"tenant": {...}} form, without the logo.
    QString toStoredJson() const;
};

} // namespace zuvenika
