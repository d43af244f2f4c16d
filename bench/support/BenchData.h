#pragma once

#include "BenchStore.h"

#include <QString>
#include <QStringList>

#include <memory>

class QTableWidget;
struct sqlite3;

namespace zuvenika {
class VaultDatabase;
}

namespace zuvenika::bench {

// Data for benchmarks, written straight into a store's database file. Encrypted columns get random
// "ENC1:" text of realistic length, so the file has the size and shape of a real one.
class BenchData
{
public:
    // Appends n documents of one tenant (receipts and invoices over the last two years).
    static bool fillDocumentsRaw(const QString& dbPath, const QString& tenantId, qint64 n, QString* error = nullptr);

    // Appends n active, stock-counted items (about 10 % with two variants); their ids go to ids
    // when given.
    static bool fillItemsRaw(const QString& dbPath, const QString& tenantId, qint64 n, QStringList* ids = nullptr,
                             QString* error = nullptr);
    // Appends n customers; their lookup columns hold random hashes, so none of them matches a
    // real phone or name.
    static bool fillCustomersRaw(const QString& dbPath, const QString& tenantId, qint64 n, QString* error = nullptr);
    // Appends n suppliers with names of their own and encrypted contact fields.
    static bool fillVendorsRaw(const QString& dbPath, const QString& tenantId, qint64 n, QString* error = nullptr);

    // Appends n expenses and supplier bills over the last two years, spread over the suppliers of
    // fillVendorsRaw ("Supplier 000001 Ltd" up to vendorCount), paid, part paid, unpaid and a few
    // void, with encrypted notes.
    static bool fillBillsRaw(const QString& dbPath, const QString& tenantId, qint64 n, qint64 vendorCount,
                             QString* error = nullptr);

    // Appends n staff members of one tenant with employee ids EMP-0001, EMP-0002, ... (a few left
    // without one, some inactive), names, departments and encrypted personal fields.
    static bool fillStaffRaw(const QString& dbPath, const QString& tenantId, qint64 n, QString* error = nullptr);

    // Appends n sync outbox entries of one tenant with that status ("pending" or "synced"), of
    // documents, in the order they would have been queued.
    static bool fillOutboxRaw(const QString& dbPath, const QString& tenantId, qint64 n, const QString& status,
                              QString* error = nullptr);

    // A store in workDir(name) holding that many raw customers and documents of its current tenant
    // (fillCustomersRaw, fillDocumentsRaw), opened; null with the reason in error.
    static BenchStore openStoreWith(const QString& name, qint64 customers, qint64 documents, QString* error);
    // A store in a fresh workDir(name) holding n raw items of its current tenant (fillItemsRaw, their
    // ids to ids when given), opened; null with the reason in error.
    static BenchStore openStoreWithItems(const QString& name, qint64 n, QStringList* ids, QString* error = nullptr);

    // Signs the owner in to the store's tenant as the sign-in window leaves it: the business
    // profile, the owner's user profile, a local owner session and the default roles.
    static bool signInOwner(VaultDatabase& db, const QString& tenantId, const QString& businessName,
                            const QString& ownerName);

    static QString randomEncText(int plainBytes);
    static QString randomHex(int bytes);

    // A register of records as module dialogs show them: code, product, customer, quantity, amount.
    static int recordColumns();
    // Fills the cells of row `row` (which must exist) with the record of that number.
    static void fillRecordRow(QTableWidget* table, int row);
    // Sets the table to n rows of records.
    static void fillRecordTable(QTableWidget* table, int n);

    // The folder benchmarks keep their data in: ZUVENIKA_BENCH_DIR, else a folder under the temp dir.
    static QString workDir(const QString& name);
};

} // namespace zuvenika::bench
