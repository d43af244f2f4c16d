#include "core/AppConstants.h"

namespace zuvenika {

namespace {

struct CountryZoneRow
{
    const char* name;
    const char* code;
    const char* currency;
    const char* timeZone; // the zone of the capital or main business centre
};

constexpr CountryZoneRow kCountryZones[] = {
    {"Kenya", "KE", "KES", "Africa/Nairobi"},
    {"Uganda", "UG", "UGX", "Africa/Kampala"},
    {"Tanzania", "TZ", "TZS", "Africa/Dar_es_Salaam"},
    {"Rwanda", "RW", "RWF", "Africa/Kigali"},
    {"Burundi", "BI", "BIF", "Africa/Bujumbura"},
    {"South Sudan", "SS", "SSP", "Africa/Juba"},
    {"Ethiopia", "ET", "ETB", "Africa/Addis_Ababa"},
    {"Somalia", "SO", "SOS", "Africa/Mogadishu"},
    {"DR Congo", "CD", "CDF", "Africa/Kinshasa"},
    {"Nigeria", "NG", "NGN", "Africa/Lagos"},
    {"Ghana", "GH", "GHS", "Africa/Accra"},
    {"South Africa", "ZA", "ZAR", "Africa/Johannesburg"},
    {"Zambia", "ZM", "ZMW", "Africa/Lusaka"},
    {"Zimbabwe", "ZW", "USD", "Africa/Harare"},
    {"Malawi", "MW", "MWK", "Africa/Blantyre"},
    {"Botswana", "BW", "BWP", "Africa/Gaborone"},
    {"Namibia", "NA", "NAD", "Africa/Windhoek"},
    {"Mozambique", "MZ", "MZN", "Africa/Maputo"},
    {"Angola", "AO", "AOA", "Africa/Luanda"},
    {"Cote d'Ivoire", "CI", "XOF", "Africa/Abidjan"},
    {"Senegal", "SN", "XOF", "Africa/Dakar"},
    {"Cameroon", "CM", "XAF", "Africa/Douala"},
    {"Egypt", "EG", "EGP", "Africa/Cairo"},
    {"Morocco", "MA", "MAD", "Africa/Casablanca"},
    {"Tunisia", "TN", "TND", "Africa/Tunis"},
    {"Algeria", "DZ", "DZD", "Africa/Algiers"},
    {"United States", "US", "USD", "America/New_York"},
    {"United Kingdom", "GB", "GBP", "Europe/London"},
    {"Canada", "CA", "CAD", "America/Toronto"},
    {"Germany", "DE", "EUR", "Europe/Berlin"},
    {"France", "FR", "EUR", "Europe/Paris"},
    {"Italy", "IT", "EUR", "Europe/Rome"},
    {"Spain", "ES", "EUR", "Europe/Madrid"},
    {"Portugal", "PT", "EUR", "Europe/Lisbon"},
    {"Netherlands", "NL", "EUR", "Europe/Amsterdam"},
    {"Switzerland", "CH", "CHF", "Europe/Zurich"},
    {"Turkey", "TR", "TRY", "Europe/Istanbul"},
    {"United Arab Emirates", "AE", "AED", "Asia/Dubai"},
    {"Saudi Arabia", "SA", "SAR", "Asia/Riyadh"},
    {"Qatar", "QA", "QAR", "Asia/Qatar"},
    {"India", "IN", "INR", "Asia/Kolkata"},
    {"China", "CN", "CNY", "Asia/Shanghai"},
    {"Japan", "JP", "JPY", "Asia/Tokyo"},
    {"South Korea", "KR", "KRW", "Asia/Seoul"},
    {"Singapore", "SG", "SGD", "Asia/Singapore"},
    {"Malaysia", "MY", "MYR", "Asia/Kuala_Lumpur"},
    {"Indonesia", "ID", "IDR", "Asia/Jakarta"},
    {"Australia", "AU", "AUD", "Australia/Sydney"},
    {"Brazil", "BR", "BRL", "America/Sao_Paulo"},
    {"Mexico", "MX", "MXN", "America/Mexico_City"},
};

constexpr const char* kCurrencyCodes[] = {
    "KES", "USD", "EUR", "GBP", "UGX", "TZS", "RWF", "BIF", "SSP", "ETB", "SOS",
    "CDF", "NGN", "GHS", "ZAR", "ZMW", "ZWG", "MWK", "BWP", "NAD", "MZN", "AOA", "XOF",
    "XAF", "EGP", "MAD", "TND", "DZD", "AED", "SAR", "QAR", "INR", "CNY", "JPY",
    "KRW", "SGD", "MYR", "IDR", "CAD", "AUD", "CHF", "TRY", "BRL", "MXN",
};

} // namespace

const QList<CountryCurrencyOption>& AppConstants::countries()
{
    // Function-local static: built once, thread-safe.
    static const QList<CountryCurrencyOption> list = [] {
        QList<CountryCurrencyOption> out;
        out.reserve(int(std::size(kCountryZones)));
        for (const CountryZoneRow& r : kCountryZones)
            out.append({QString::fromUtf8(r.name), QString::fromLatin1(r.code), QString::fromLatin1(r.currency),
                        QString::fromLatin1(r.timeZone)});
        return out;
    }();
    return list;
}

const QStringList& supportedCurrencyCodes()
{
    static const QStringList list = [] {
        QStringList out;
        for (const char* c : kCurrencyCodes)
            out.append(QString::fromLatin1(c));
        return out;
    }();
    return list;
}

} // namespace zuvenika
