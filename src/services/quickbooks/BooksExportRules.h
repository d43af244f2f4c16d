#pragma once

#include <QString>

namespace zuvenika {

struct FinancialDocument;

// What the accounting-package exports write of a document, and their values. Both exports must
// agree: the package books every sale block as revenue, so only real sales go out as sales.
class BooksExportRules
{
public:
    BooksExportRules() = delete;

    enum class DocumentExport { Left, Sale, Credit, VendorCredit };

    // A receipt or an invoice neither void nor a draft, and not money taken on account (a debt
    // repaid, a wallet topped up, a retainer for deferred revenue): a sale. A credit note neither
    // void nor a draft: a credit. A debit note the shop raised on a supplier, neither void nor a
    // draft: the package's vendor credit (what the shop is owed back off its payables, the goods
    // returned coming off its stock). Everything else stays out of the books the package keeps.
    static DocumentExport documentExport(const FinancialDocument& doc);
    // The chart's names the exports post a vendor credit against.
    static QString payablesAccount();
    static QString stockAccount();

    // The amount in whole cents, as it is written.
    static qint64 cents(double amount);
    // Two decimals and a point whatever the locale, no thousands separator; a value that rounds to
    // nothing carries no sign.
    static QString amount(double value);
    static QString centsText(qint64 cents);
    // The calendar date of an ISO 8601 creation time on this computer's clock, in the format;
    // empty when the text is no time.
    static QString localDate(const QString& isoTime, const QString& format);
};

} // namespace zuvenika
