#include "store/families/industry/PartnerEquityDistribution.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

#include <algorithm>

namespace zuvenika {

namespace {

using Equity = PartnerEquityDistribution;
const json::FieldRow<Equity> kEquityFields[] = {
    json::text("id", &Equity::id),
    json::text("tenant_id", &Equity::tenant_id),
    json::text("record_number", &Equity::record_number),
    json::text("partner_name", &Equity::partner_name),
    json::number("ownership_share_percent", &Equity::ownership_share_percent, 50),
    json::text("entry_type", &Equity::entry_type, "dividend_distribution"),
    json::number("gross_pool_or_call_amount", &Equity::gross_pool_or_call_amount),
    json::number("partner_gross_share", &Equity::partner_gross_share),
    json::number("withholding_tax_percent", &Equity::withholding_tax_percent, 5),
    json::text("payment_method", &Equity::payment_method, "Bank Transfer"),
    json::text("journal_number", &Equity::journal_number),
    json::text("currency", &Equity::currency, AppConstants::kDefaultCurrency),
    json::text("created_at", &Equity::created_at),
};

} // namespace

PartnerEquityDistribution::PartnerEquityDistribution()
{
    json::setDefaults<Equity>(*this, kEquityFields);
}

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

PartnerEquityDistribution partnerEquityDistributionFromJson(const QJsonObject& obj)
{
    PartnerEquityDistribution e;
    json::readRecord<Equity>(obj, e, kEquityFields);
    return e;
}

QJsonObject partnerEquityDistributionToJson(const PartnerEquityDistribution& entry)
{
    return json::writeRecord<Equity>(entry, kEquityFields);
}

} // namespace zuvenika
