#include "store/families/industry/PartnerEquityDistribution.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

#include <algorithm>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(PartnerEquityDistribution, partnerEquityDistribution, ZUVENIKA_PARTNER_EQUITY_DISTRIBUTION)

double PartnerEquityDistribution::withholdingTax() const
{
    if (entry_type != QLatin1String("dividend_distribution"))
        return 0;
    return std::clamp(withholding_tax_percent, 0.0, 50.0) / 100.0 * partner_gross_share;
}

double PartnerEquityDistribution::netCash() const
{
    return std::max(partner_gross_share - withholdingTax(), 0.0);
}

} // namespace zuvenika
