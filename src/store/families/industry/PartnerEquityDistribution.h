#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// A partner's capital injection into the business, or a partner's share of a dividend pool paid
// out less withholding tax. The tax and the net cash are worked out from the stored amounts, the
// same way for the register's table, its toast and the posting.
struct PartnerEquityDistribution
{
    PartnerEquityDistribution();

    QString id;
    QString tenant_id;
    QString record_number; // "EQT-DIV-0001"
    QString partner_name;
    double ownership_share_percent;
    QString entry_type; // "dividend_distribution" or "capital_injection"
    double gross_pool_or_call_amount;
    double partner_gross_share;
    double withholding_tax_percent;
    QString payment_method;
    QString journal_number;
    QString currency;
    QString created_at;

    // Only a dividend withholds: the rate held to 0..50 percent of the gross share.
    double withholdingTax() const;
    // The gross share less the tax, not below 0.
    double netCash() const;
};

PartnerEquityDistribution partnerEquityDistributionFromJson(const QJsonObject& obj);
QJsonObject partnerEquityDistributionToJson(const PartnerEquityDistribution& entry);

} // namespace zuvenika
