#pragma once

#include <QString>

namespace zuvenika {

// A customer of a tenant. Name, phone, e-mail, tax id and bank account are stored encrypted; the
// price tier and negotiated discount live in the tenant's price tier map.
struct Customer
{
    QString id;
    QString tenant_id;
    QString name;
    QString phone;
    QString email;
    QString tax_id;
    QString bank_account;
    QString vehicle_no;
    QString lpo_no;
    double credit_limit = 0;
    int loyalty_points = 0;
    double opening_debt = 0;
    QString price_tier = QStringLiteral("retail");
    double tier_discount_percent = 0;
};

} // namespace zuvenika
