#pragma once

#include <QString>

class QJsonObject;

namespace zuvenika {

class CurrencyTotal;
class VaultCore;
struct DocumentPosting;
struct ExpenseBill;
struct FinancialDocument;

// The books are kept in the shop's currency. A document or bill in another currency keeps its own
// figures on its face and in its record, and stores the rate it was issued at (units of the shop's
// currency for one unit of its own: a document in its metadata's `exchange_rate`, a bill in its
// own column); every ledger figure it makes is its own figure times that rate, and a payment of it
// posts at the same rate (no exchange gain or loss is booked).
//
// This is the one way a record's money enters the books' currency. Whatever makes a record that
// posts (a document, a bill, a line of an imported bank file) asks rateForIssue when the record is
// made, refusing the record when it fails, and keeps the rate with it; whatever posts its figures
// takes them through toBooks with that stored rate. Nothing else converts a posted figure.
class BooksCurrency
{
public:
    // The metadata key of a document's rate.
    static constexpr const char* kRateKey = "exchange_rate";

    // The business's own currency: its configured base currency, else the default one.
    static QString shopCurrency(const VaultCore& store);
    // Where the user sets a currency's rate, as the refusals and notes name it.
    static QString whereRatesAreSet();

    // The rate a record in `currency` is issued at: 1 in the shop's currency (or none named), else
    // the rate the shop holds for the currency (either direction of the pair). False, with a
    // refusal naming the currency and where its rate is set, when none is held.
    static bool rateForIssue(const VaultCore& store, const QString& currency, double* rate, QString* error);
    // As rateForIssue, but where no rate is held the one typed on the record's form (above 0) is
    // taken instead; the same refusal when there is neither.
    static bool rateOrTyped(const VaultCore& store, const QString& currency, double typed, double* rate,
                            QString* error);
    // True for the shop's own currency, or none named.
    static bool isShopCurrency(const VaultCore& store, const QString& currency);

    // The rate a document stored, 0 when it stored none (one in the shop's currency, or one
    // written before rates were kept whose currency had no rate held).
    static double storedRate(const QJsonObject& metadata);
    static double storedRate(const FinancialDocument& doc);
    // An amount of a record posted in the books: times its stored rate, as written without one.
    static double toBooks(double amount, double storedRate) { return storedRate > 0 ? amount * storedRate : amount; }

    // A document's amount added to a total kept in the shop's currency: a figure of its face at its
    // stored rate when it stores one (else in its own currency); a figure of its posting
    // (DocumentPosting) as it stands, in the shop's currency when the posting was converted.
    static void addFace(CurrencyTotal& total, double amount, const FinancialDocument& doc);
    static void addPosted(CurrencyTotal& total, double figure, const DocumentPosting& posting,
                          const FinancialDocument& doc);

    // A bill's money figures in the shop's currency, at its stored rate: what the books post of it.
    static ExpenseBill billInBooks(const ExpenseBill& bill);

    // Makes a document or bill ready to be stored: one in another currency without a stored rate
    // takes the rate held for its currency. False, with the refusal, when none is held; one that
    // already stores a rate (typed on its form, or issued before) keeps it.
    static bool stampDocument(const VaultCore& store, FinancialDocument& doc, QString* error);
    static bool stampBill(const VaultCore& store, ExpenseBill& bill, QString* error);
    // A cost of stock paid in `currency`, as the books keep it: stock is valued in the shop's currency,
    // at the rate held when it comes in, so the stock account and the valuation agree whatever the rate
    // does later. False, with the refusal, when none is held (a cost of 0 needs none).
    static bool costInBooks(const VaultCore& store, const QString& currency, double* cost, QString* error);

    // While one lives (on its thread), records are written as they come from where they were kept
    // (a backup restored, a pull from the cloud): one in another currency that stores no rate and
    // whose currency has none held is kept as written, as a store written before rates were kept
    // holds it, instead of being refused; it takes the rate once one is saved. One whose currency
    // has a rate held takes it, as when issued.
    class RecordsAsStored
    {
    public:
        RecordsAsStored();
        ~RecordsAsStored();
        RecordsAsStored(const RecordsAsStored&) = delete;
        RecordsAsStored& operator=(const RecordsAsStored&) = delete;
    };

    // The note a statement carries when it includes records in another currency that are not
    // converted (stored before rates were kept, with no rate held); empty for none.
    static QString unconvertedNote(int count);
};

} // namespace zuvenika
