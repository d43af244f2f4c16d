#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

class StatementGuard;
class VaultCore;
struct Customer;

// The phone match key: the decimal digits of a phone text (ASCII and other decimal digits), only
// the last nine when there are more. "+254 712 345 678" and "0712345678" give the same key.
QString customerPhoneMatchKey(const QString& phone);

// The row form of a customer, shared by the customer writers and the sale commit. Beside the
// encrypted name and phone the row keeps keyed hashes of their match forms (phone match key;
// trimmed, lower-cased name), so a customer is found through an index without decrypting the
// directory. Callers hold the store lock.
class CustomerRows
{
public:
    static const char* selectColumns(); // "SELECT <12 columns> FROM customers "
    static Customer fromRow(const VaultCore& store, const StatementGuard& q, const QJsonObject& tiers);
    static QJsonObject tierMap(const VaultCore& store, const QString& tenantId);

    // Writes the row, its lookup hashes and its price tier member inside the caller's transaction,
    // and queues the outbox entry when queueSync is set. No signals.
    static bool write(VaultCore& store, const Customer& customer, bool queueSync, QString* error);

    // Computes the lookup hashes of rows written before they existed (or by other means).
    static void fillMissingLookups(const VaultCore& store, const QString& tenantId);

    static QString phoneLookup(const VaultCore& store, const QString& matchKey);
    static QString nameLookup(const VaultCore& store, const QString& matchName);
    static QString nameMatchForm(const QString& name) { return name.trimmed().toLower(); }
};

} // namespace zuvenika
