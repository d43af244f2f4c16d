#pragma once

#include "store/engine/FamilyCache.h"
#include "store/frame/FamilyDescriptor.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>

namespace zuvenika {

class VaultCore;

// One family key of one tenant, for the length of one getter or operation (under the store's
// lock): the key's form, the reading that tells an absent value from a present and from an
// unreadable one, the write that caches what it stored once it is committed, and the numbers.
class FamilyFrame
{
public:
    enum class State { Absent, Present, Unreadable };

    // An empty tenant is the current one; any other is used as given, spaces and all. A device-wide
    // family has no tenant. With an entry, the key is that one entry's of a family kept one entry a
    // key: the prefix, "#rec:", the id (percent-encoded, "_" too), "_" and the tenant, so that a
    // reset and a backup take it for the tenant's, as they do its counter.
    FamilyFrame(const VaultCore& store, const FamilyDescriptor& family, const QString& tenantId,
                const QString& month = QString(), const QString& entry = QString());

    const FamilyDescriptor& family() const { return d; }
    const QString& tenant() const { return tenantId; }
    const QString& key() const { return keyText; }

    // Reads the key once: the cached parse when there is one, else the stored text, decrypted and
    // checked for the family's shape. Unreadable text is reported once per key.
    State read();
    State state() const { return st; }
    // After read(): the cached value (may be null), else the parsed document of a present value.
    const std::shared_ptr<const FamilyCached>& cached() const { return cache; }
    const QJsonDocument& document() const { return doc; }
    // Keeps a parse of committed text; inside a writer the text may not be committed, so nothing is kept.
    void keep(std::shared_ptr<const FamilyCached> parsed);
    // Takes the cached value out for a change that rewrites the key.
    void detach();

    // The refusal of a write over an unreadable value: false, with the family's text when it words errors.
    bool refuseUnreadable(QString* error) const;
    // Stores the compact JSON in a savepoint of the caller's writer and announces the change; the
    // parsed value is cached once the outermost transaction commits.
    bool write(VaultCore& writable, const QByteArray& json, std::shared_ptr<const FamilyCached> parsed, QString* error);
    // "Could not save the %1; nothing was changed."
    static bool failSaving(QString* error, const QString& what);

    // Numbers never repeat: one more than the larger of the counter the family has issued for the
    // tenant and the highest counter held in the records.
    qint64 nextCounter(qint64 highestHeld) const;
    bool keepCounter(VaultCore& writable, qint64 counter, QString* error);
    QString number(const QString& code, qint64 counter) const;
    // The counter of a number "CODE-digits" with one of the family's codes, else 0.
    qint64 counterOf(const QString& number) const;

    // The ids of the entries the tenant holds under their own keys, in key order (entry families).
    QStringList entryIds() const;
    // Removes the key in a savepoint of the caller's writer.
    bool remove(VaultCore& writable, QString* error);

    // The first of the family's number codes: the one a new record is numbered with.
    QString firstCode() const;

    // A family operation's scope: body runs in one transaction (or a savepoint of the caller's) that
    // every writer it calls joins, so it commits whole or changes nothing. After the commit one
    // dataChanged and at most one vaultCommitted go out: the operation's own notice when it gave
    // one, else the first its writers gave.
    static bool operation(VaultCore& store, const std::function<bool()>& body, QString* error = nullptr);
    // Inside an operation: its own notice, standing for its writers' notices.
    static void notice(VaultCore& store, const QString& summary);
    // Inside an operation: an audit event of the tenant, failing with "Could not save the audit
    // event; nothing was changed."
    static bool audit(VaultCore& store, const QString& tenantId, const QString& type, const QString& severity,
                      const QString& summary, QString* error);
    // The currency given, else the tenant's base currency, else "KES".
    static QString currency(const VaultCore& store, const QString& given);

    // Whether every text, trimmed, is filled and the amount exceeds the tolerance.
    static bool filled(std::initializer_list<QString> texts, double amount = 1, double tolerance = 0);

private:
    void noteUnreadable();
    QString counterKey() const;
    QString entryPrefix() const;

    const VaultCore& store;
    QMutexLocker<QRecursiveMutex> lock;
    const FamilyDescriptor& d;
    QString tenantId;
    QString keyText;
    State st = State::Absent;
    std::shared_ptr<const FamilyCached> cache;
    QJsonDocument doc;
};

} // namespace zuvenika
