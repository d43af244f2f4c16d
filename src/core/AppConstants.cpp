#include "core/AppConstants.h"

namespace zuvenika {

namespace {

struct CountryRow
{
    const char* name;
    const char* code;
    const char* currency;
};

constexpr CountryRow kCountries[] = {
    {"Kenya", "KE", "KES"},
    {"Uganda", "UG", "UGX"},
    {"Tanzania", "TZ", "TZS"},
    {"Rwanda", "RW", "RWF"},
    {"Burundi", "BI", "BIF"},
    {"South Sudan", "SS", "SSP"},
    {"Ethiopia", "ET", "ETB"},
    {"Somalia", "SO", "SOS"},
    {"DR Congo", "CD", "CDF"},
    {"Nigeria", "NG", "NGN"},
    {"Ghana", "GH", "GHS"},
    {"South Africa", "ZA", "ZAR"},
    {"Zambia", "ZM", "ZMW"},
    {"Zimbabwe", "ZW", "USD"},
    {"Malawi", "MW", "MWK"},
    {"Botswana", "BW", "BWP"},
    {"Namibia", "NA", "NAD"},
    {"Mozambique", "MZ", "MZN"},
    {"Angola", "AO", "AOA"},
    {"Cote d'Ivoire", "CI", "XOF"},
    {"Senegal", "SN", "XOF"},
    {"Cameroon", "CM", "XAF"},
    {"Egypt", "EG", "EGP"},
    {"Morocco", "MA", "MAD"},
    {"Tunisia", "TN", "TND"},
    {"Algeria", "DZ", "DZD"},
    {"United States", "US", "USD"},
    {"United Kingdom", "GB", "GBP"},
    {"Canada", "CA", "CAD"},
    {"Germany", "DE", "EUR"},
    {"France", "FR", "EUR"},
    {"Italy", "IT", "EUR"},
    {"Spain", "ES", "EUR"},
    {"Portugal", "PT", "EUR"},
    {"Netherlands", "NL", "EUR"},
    {"Switzerland", "CH", "CHF"},
    {"Turkey", "TR", "TRY"},
    {"United Arab Emirates", "AE", "AED"},
    {"Saudi Arabia", "SA", "SAR"},
    {"Qatar", "QA", "QAR"},
    {"India", "IN", "INR"},
    {"China", "CN", "CNY"},
    {"Japan", "JP", "JPY"},
    {"South Korea", "KR", "KRW"},
    {"Singapore", "SG", "SGD"},
    {"Malaysia", "MY", "MYR"},
    {"Indonesia", "ID", "IDR"},
    {"Australia", "AU", "AUD"},
    {"Brazil", "BR", "BRL"},
    {"Mexico", "MX", "MXN"},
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
        out.reserve(int(std::size(kCountries)));
        for (const CountryRow& r : kCountries)
            out.append({QString::fromUtf8(r.name), QString::fromLatin1(r.code), QString::fromLatin1(r.currency)});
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
