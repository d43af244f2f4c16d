/*
 * Decides which exchange rate a record carries into the shop's books and applies it to its
 * figures. A document or bill is stamped with the rate held when it is recorded; later totals use
 * that stamp and do not look the rate up again. A missing rate normally stops the recording, but
 * while a RecordsAsStored lives on the thread the record passes unstamped. Figures without a rate
 * are added under their own currency.
 */
#include "store/ledger/BooksCurrency.h"

#include "core/AppConstants.h"
#include "store/VaultCore.h"
#include "store/common/JsonFields.h"
#include "store/common/OperationHelpers.h"
#include "store/counter/CurrencyTotal.h"
#include "store/documents/FinancialDocument.h"
#include "store/ledger/DocumentPosting.h"
#include "store/ledger/ExpenseBill.h"

#include <QJsonObject>

#include <cmath>

namespace zuvenika {

namespace {

// How many RecordsAsStored live on this thread.
thread_local int recordsAsStored = 0;

// A record with no currency counts as being in the shop's own, and case does not matter.
bool inShopCurrency(const QString& currency, const QString& shop)
{
    const QString code = currency.trimmed();
    return code.isEmpty() || code.compare(shop, Qt::CaseInsensitive) == 0;
}

} // namespace

QString BooksCurrency::shopCurrency(const VaultCore& store)
{
    const QString base = store.tenantConfig().base_currency.trimmed();
    return base.isEmpty() ? AppConstants::defaultCurrency() : base;
}

QString BooksCurrency::whereRatesAreSet()
{
    return QStringLiteral("Analytics & FX › Update Exchange Rate");
}

// The shop's own currency passes with a rate of 1. On failure rate is left untouched, which
// stampBill and costInBooks rely on.
bool BooksCurrency::rateForIssue(const VaultCore& store, const QString& currency, double* rate, QString* error)
{
    const QString shop = shopCurrency(store);
    double held = 1;
    if (!inShopCurrency(currency, shop) && !store.findExchangeRate(currency.trimmed(), shop, &held))
        return failWith(error, QStringLiteral("No exchange rate from %1 to %2 is held, so nothing in %1 can be "
                                              "recorded; set its rate in %3 first. Nothing was saved.")
                                   .arg(currency.trimmed(), shop, whereRatesAreSet()));
    if (rate)
        *rate = held;
    return true;
}

// A held rate wins over the typed one, which is used only when none is held.
bool BooksCurrency::rateOrTyped(const VaultCore& store, const QString& currency, double typed, double* rate,
                                QString* error)
{
    double held = 1;
    if (isShopCurrency(store, currency) || store.findExchangeRate(currency.trimmed(), shopCurrency(store), &held)) {
        if (rate)
            *rate = held;
        return true;
    }
    // Written as a negation so that NaN is refused along with zero and negatives. rateForIssue
    // then supplies the usual error.
    if (!(typed > 0) || !std::isfinite(typed))
        return rateForIssue(store, currency, rate, error);
    if (rate)
        *rate = typed;
    return true;
}

bool BooksCurrency::isShopCurrency(const VaultCore& store, const QString& currency)
{
    return inShopCurrency(currency, shopCurrency(store));
}

double BooksCurrency::storedRate(const QJsonObject& metadata)
{
    const double rate = metadata.value(QLatin1String(kRateKey)).toDouble(0);
    // 0 stands for "no rate": a missing, non-numeric, zero or negative value all end up here.
    return rate > 0 ? rate : 0;
}

double BooksCurrency::storedRate(const FinancialDocument& doc)
{
    // A cheap text test that spares most documents the JSON parse; the parse still decides whether
    // the key really holds a rate.
    if (doc.metadata.isEmpty() || !doc.metadata.contains(QLatin1String(kRateKey)))
        return 0;
    return storedRate(json::parseObject(doc.metadata));
}

bool BooksCurrency::stampDocument(const VaultCore& store, FinancialDocument& doc, QString* error)
{
    // An existing stamp is never replaced, so saving a document again after a rate change leaves
    // its booked value as it was.
    if (inShopCurrency(doc.currency, shopCurrency(store)) || storedRate(doc) > 0)
        return true;
    double rate = 0;
    // While records are taken as stored, a missing rate is no failure: the document stays
    // unstamped and no error text is set.
    if (!rateForIssue(store, doc.currency, &rate, recordsAsStored > 0 ? nullptr : error))
        return recordsAsStored > 0;
    QJsonObject meta = doc.metadata.isEmpty() ? QJsonObject() : json::parseObject(doc.metadata);
    meta.insert(QLatin1String(kRateKey), rate);
    doc.metadata = json::compact(meta);
    return true;
}

// The same rule as stampDocument, with the rate in the bill's own field. When the missing rate is
// tolerated, that field keeps its old value.
bool BooksCurrency::stampBill(const VaultCore& store, ExpenseBill& bill, QString* error)
{
    if (bill.exchange_rate > 0 || inShopCurrency(bill.currency, shopCurrency(store)))
        return true;
    return rateForIssue(store, bill.currency, &bill.exchange_rate, recordsAsStored > 0 ? nullptr : error)
        || recordsAsStored > 0;
}

bool BooksCurrency::costInBooks(const VaultCore& store, const QString& currency, double* cost, QString* error)
{
    double rate = 1;
    // Zero is zero in every currency, so it needs no rate. A cost that cannot be converted is left
    // unchanged.
    if (*cost == 0)
        return true;
    if (!rateForIssue(store, currency, &rate, error))
        return false;
    *cost = toBooks(*cost, rate);
    return true;
}

BooksCurrency::RecordsAsStored::RecordsAsStored()
{
    // A count rather than a flag, so nested guards work: the exception ends only when the
    // outermost one is destroyed.
    ++recordsAsStored;
}

BooksCurrency::RecordsAsStored::~RecordsAsStored()
{
    --recordsAsStored;
}

// A stamped document is converted at its own rate; an unstamped one is handed over with its
// currency, for the total to deal with.
void BooksCurrency::addFace(CurrencyTotal& total, double amount, const FinancialDocument& doc)
{
    const double rate = storedRate(doc);
    if (rate > 0)
        total.addConverted(toBooks(amount, rate));
    else
        total.add(amount, doc.currency);
}

void BooksCurrency::addPosted(CurrencyTotal& total, double figure, const DocumentPosting& posting,
                              const FinancialDocument& doc)
{
    // A rated posting already holds books figures, so the rate must not be applied again.
    if (posting.rated)
        total.addConverted(figure);
    else
        total.add(figure, doc.currency);
}

// Returns a converted copy and leaves the bill alone. The copy keeps its exchange_rate, so passing
// it through here again would convert it twice. A bill without a rate comes back as written.
ExpenseBill BooksCurrency::billInBooks(const ExpenseBill& bill)
{
    ExpenseBill booked = bill;
    if (bill.exchange_rate > 0)
        for (double* figure : {&booked.subtotal, &booked.tax_amount, &booked.total_amount, &booked.amount_paid,
                               &booked.credit_offset})
            *figure = toBooks(*figure, bill.exchange_rate);
    return booked;
}

QString BooksCurrency::unconvertedNote(int count)
{
    if (count <= 0)
        return {};
    // The first arg fills %1 and the second call fills %2 to %5 together. A count of 1 reads "1
    // document in another currency is not converted: its figures are added as written."
    return QStringLiteral("%1 %2 in another currency %3 not converted: %4 figures are added as written. Set the "
                          "currency's rate in %5.")
        .arg(count)
        .arg(count == 1 ? QStringLiteral("document") : QStringLiteral("documents"),
             count == 1 ? QStringLiteral("is") : QStringLiteral("are"), count == 1 ? QStringLiteral("its") : QStringLiteral("their"),
             whereRatesAreSet());
}

} // namespace zuvenika
