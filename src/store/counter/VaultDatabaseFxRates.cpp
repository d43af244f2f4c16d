// The local cache of exchange rates and conversion through it.
#include "store/VaultCore.h"

#include "store/counter/FxRate.h"
#include "store/common/StatementGuard.h"

namespace zuvenika {

std::vector<FxRate> VaultCore::getFxRates(const QString& baseCurrency) const
{
    QMutexLocker lock(&mutex);
    std::vector<FxRate> out;
    if (!db)
        return out;
    const bool all = baseCurrency.isEmpty();
    StatementGuard q(db, all ? "SELECT base_currency, target_currency, rate, cached_at FROM fx_rates "
                               "ORDER BY target_currency, base_currency;"
                             : "SELECT base_currency, target_currency, rate, cached_at FROM fx_rates "
                               "WHERE base_currency = ? ORDER BY target_currency;");
    if (!all)
        q.bind(1, baseCurrency);
    while (q.next())
        out.push_back(FxRate{q.text(0), q.text(1), q.real(2), q.text(3)});
    return out;
}

bool VaultCore::upsertFxRate(const FxRate& fxRate)
{
    const QString cachedAt = fxRate.cached_at.isEmpty() ? nowIsoUtc() : fxRate.cached_at;
    const bool saved = writeTransaction([&] {
        StatementGuard q(db, "INSERT INTO fx_rates(base_currency, target_currency, rate, cached_at) VALUES(?, ?, ?, ?) "
                             "ON CONFLICT(base_currency, target_currency) DO UPDATE SET rate=excluded.rate, "
                             "cached_at=excluded.cached_at;");
        return q.bindAll(fxRate.base_currency, fxRate.target_currency, fxRate.rate, cachedAt).exec();
    });
    // Records waiting for this currency's rate take it now; those already rated keep theirs.
    if (saved)
        rateUnratedRecords();
    return saved;
}

namespace {

// The stored rate of one pair, 0 when there is no usable one. Zero and negative rates are kept as
// stored but never used; the base is checked too, as a blank code lists every base.
double fxUsableRate(const VaultCore& store, const QString& base, const QString& target)
{
    for (const FxRate& r : store.getFxRates(base))
        if (r.base_currency == base && r.target_currency == target && r.rate > 0)
            return r.rate;
    return 0.0;
}

} // namespace

bool VaultCore::findExchangeRate(const QString& fromCurrency, const QString& toCurrency, double* factor) const
{
    double found = fromCurrency == toCurrency ? 1.0 : fxUsableRate(*this, fromCurrency, toCurrency);
    if (!(found > 0)) {
        if (const double inverse = fxUsableRate(*this, toCurrency, fromCurrency); inverse > 0)
            found = 1 / inverse;
    }
    if (!(found > 0))
        return false;
    if (factor)
        *factor = found;
    return true;
}

double VaultCore::convertCurrency(double amount, const QString& fromCurrency, const QString& toCurrency) const
{
    if (fromCurrency == toCurrency)
        return amount;
    if (const double direct = fxUsableRate(*this, fromCurrency, toCurrency); direct > 0)
        return amount * direct;
    if (const double inverse = fxUsableRate(*this, toCurrency, fromCurrency); inverse > 0)
        return amount / inverse;
    return amount;
}

} // namespace zuvenika
