#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/IndustryPolicy.h"

namespace zuvenika {

// A partner's capital injection into the business, or a partner's share of a dividend pool paid
// out less withholding tax. The tax and the net cash are worked out from the stored amounts, the
// same way for the register's table, its toast and the posting.
#define ZUVENIKA_PARTNER_EQUITY_DISTRIBUTION(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, record_number) /* "EQT-DIV-0001" */ \
    F(Text, partner_name) \
    F(Number, ownership_share_percent, 50) \
    F(Text, entry_type, "dividend_distribution") /* "dividend_distribution" or "capital_injection" */ \
    F(Number, gross_pool_or_call_amount) \
    F(Number, partner_gross_share) \
    F(Number, withholding_tax_percent, 5) \
    F(Text, payment_method, "Bank Transfer") \
    F(Text, journal_number) \
    ZUVENIKA_FAMILY_STAMPS(F)
struct PartnerEquityDistribution
{
    ZUVENIKA_RECORD(PartnerEquityDistribution, ZUVENIKA_PARTNER_EQUITY_DISTRIBUTION);

    // Only a dividend withholds: the rate held to 0..50 percent of the gross share.
    double withholdingTax() const;
    // The gross share less the tax, not below 0.
    double netCash() const;
};
ZUVENIKA_FAMILY_CODEC(PartnerEquityDistribution, partnerEquityDistributionFromJson, partnerEquityDistributionToJson,
                      kPartnerEquityDistributions);
ZUVENIKA_INDUSTRY_QUERIES(PartnerEquityDistribution, kPartnerEquityPolicy);

} // namespace zuvenika
