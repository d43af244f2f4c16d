#pragma once

#include <QJsonArray>
#include <QString>

namespace zuvenika {

class StatementGuard;
class VaultDatabase;
struct DocumentLineItem;
struct FinancialDocument;

// The row form of a document, shared by the document writers and the sale commit: the column
// list, reading a row back (decrypted), writing one inside the caller's transaction with its
// outbox entry, and the per-tenant, per-type number counter. Callers hold the store lock.
class DocumentRows
{
public:
    enum class Write {
        Upsert,    // insert or update the row of the same id and tenant; outbox "upsert"
        SaleInsert // plain insert (an existing id fails); outbox "create" with the payment method
    };

    static const char* selectColumns(); // "SELECT <21 columns> FROM documents "
    static FinancialDocument fromRow(const VaultDatabase& store, const StatementGuard& q);
    // The row's header only: its columns and the customer name, nothing else decrypted or parsed.
    static FinancialDocument headFromRow(const VaultDatabase& store, const StatementGuard& q);
    static QJsonArray linesJson(const QList<DocumentLineItem>& lines);

    // Writes the row (times and local id as given), advances the number counter and queues the
    // outbox entry when queueSync is set. False with a reason on any failure.
    static bool write(VaultDatabase& store, const FinancialDocument& doc, Write mode, bool queueSync, QString* error);

    // The next free number of the tenant's series for the type.
    static QString nextNumber(const VaultDatabase& store, const QString& tenantId, const QString& docType);

private:
    static qint64 counterBase(const VaultDatabase& store, const QString& tenantId, const QString& docType,
                              bool* stored);
};

} // namespace zuvenika
