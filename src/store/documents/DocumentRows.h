#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QString>

#include <array>
#include <vector>

namespace zuvenika {

class StatementGuard;
class VaultCore;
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
    // The same 21 columns with those a head leaves unread (contact details, notes, lines, metadata)
    // selected as NULL in their positions, so they are not copied out of the file.
    static const char* headColumns();
    static FinancialDocument fromRow(const VaultCore& store, const StatementGuard& q);
    // The row's header only: its columns and the customer name, nothing else decrypted or parsed.
    static FinancialDocument headFromRow(const VaultCore& store, const StatementGuard& q);
    // The row's plain columns and its metadata: no lines, customer details or notes.
    static FinancialDocument totalsFromRow(const VaultCore& store, const StatementGuard& q);

    // Rows' columns as stored (encrypted fields still sealed), copied while the statement is on
    // them, so that decrypting and parsing can run later on another thread. The texts of a batch
    // share one buffer: the thread that copies them allocates once per batch, not per field.
    class StoredRows
    {
    public:
        static constexpr int kColumns = 21;

        void append(const StatementGuard& q);
        qsizetype size() const { return qsizetype(amounts.size()); }
        // A view of row i with the statement's accessors.
        struct Row
        {
            const StoredRows& rows;
            qsizetype index;
            QString text(int col) const;
            QByteArrayView bytes(int col) const; // the field as stored
            double real(int col) const { return rows.amounts[size_t(index)][size_t(col - 6)]; }
            int integer(int) const { return rows.synced[size_t(index)]; }
        };

    private:
        QByteArray texts;
        std::vector<qsizetype> ends; // where each field ends in texts, kColumns per row
        std::vector<std::array<double, 4>> amounts; // columns 6 to 9
        std::vector<int> synced;
    };
    // fromRow of a copied row: takes no lock, only the store's key.
    static FinancialDocument fromStored(const VaultCore& store, const StoredRows& rows, qsizetype index);
    static QJsonArray linesJson(const QList<DocumentLineItem>& lines);

    // Writes the row (times and local id as given), advances the number counter and queues the
    // outbox entry when queueSync is set. False with a reason on any failure.
    static bool write(VaultCore& store, const FinancialDocument& doc, Write mode, bool queueSync, QString* error);

    // Gives each line of a sales document (isSalesDocumentType) that names a catalogue item and
    // has no cost yet the item's cost price as it stands; true when a line got one.
    static bool stampLineCosts(const VaultCore& store, FinancialDocument& doc);

    // The next free number of the tenant's series for the type.
    static QString nextNumber(const VaultCore& store, const QString& tenantId, const QString& docType);

private:
    // The document of a row (or its header only), from the live statement or from a copy of its
    // columns.
    template <typename Row>
    static FinancialDocument documentOf(const VaultCore& store, const Row& q);
    template <typename Row>
    static FinancialDocument headOf(const VaultCore& store, const Row& q);
    template <typename Row>
    static FinancialDocument columnsOf(const Row& q); // the columns stored in the clear
    static qint64 counterBase(const VaultCore& store, const QString& tenantId, const QString& docType, bool* stored);
};

} // namespace zuvenika
