/*
 * Turns a family descriptor and a tenant into one key of the encrypted key-value table, and reads,
 * writes, counts and removes under it. The store's mutex is held from construction to destruction,
 * so a read and the change based on it see the same rows. A reading ends in one of three states,
 * so that a damaged value is never mistaken for an empty one and overwritten. Parsed values are
 * shared through the store's family cache, which takes a new parse only for committed text. The
 * static helpers give the operations built on top one transaction, one notice and uniform
 * refusals.
 */
#include "store/frame/FamilyFrame.h"

#include "core/AppConstants.h"
#include "store/VaultCore.h"
#include "store/common/FieldContexts.h"
#include "store/common/OperationHelpers.h"
#include "store/common/StatementGuard.h"
#include "store/frame/FamilyRegistry.h"

#include <QJsonArray>
#include <QJsonParseError>
#include <QUrl>

#include <sqlite3.h>

namespace zuvenika {

// Members are initialised in the order the class declares them: the lock comes before tenantId, so
// the current tenant is looked up with the mutex already held.
FamilyFrame::FamilyFrame(const VaultCore& store, const FamilyDescriptor& family, const QString& tenantId,
                         const QString& month, const QString& entry)
    : store(store)
    , lock(&store.mutex)
    , d(family)
    , tenantId(family.deviceWide ? QString() : store.tenantOr(tenantId))
{
    // An entry key ignores the month. The id "a_b" is stored as "a%5Fb", which lets entryIds tell
    // where the id stops.
    if (!entry.isEmpty()) {
        // No "_" inside the id's part: the key ends with "_" and the tenant, and only there.
        keyText = entryPrefix() + QString::fromLatin1(QUrl::toPercentEncoding(entry, QByteArray(), "_")) + u'_'
            + this->tenantId;
        return;
    }
    keyText = QLatin1String(d.prefix) + this->tenantId;
    if (d.monthKey)
        keyText += u'_' + month;
}

QString FamilyFrame::entryPrefix() const
{
    return QLatin1String(d.prefix) + QStringLiteral("#rec:");
}

QStringList FamilyFrame::entryIds() const
{
    QStringList ids;
    if (!store.db)
        return ids;
    const QString head = entryPrefix();
    const QString tail = u'_' + tenantId;
    // The keys from "...#rec:" up to "...#rec;", the next text in key order.
    StatementGuard q(store.db, "SELECT k FROM secure_kv WHERE k > ? AND k < ? ORDER BY k;");
    q.bind(1, head);
    q.bind(2, head.left(head.size() - 1) + u';');
    while (q.next()) {
        const QString key = q.text(0);
        // The range covers every tenant's entries of the family, so the tenant is told by the
        // key's ending.
        if (!key.endsWith(tail))
            continue;
        // What stands between head and tail. For tenant "b", the key part "x_a_b" also ends with
        // "_b" but leaves "x_a"; its bare "_" shows that it belongs to tenant "a_b".
        const QString encoded = key.mid(head.size(), key.size() - head.size() - tail.size());
        if (!encoded.isEmpty() && !encoded.contains(u'_')) // else another tenant's, whose id ends so
            ids.append(QUrl::fromPercentEncoding(encoded.toLatin1()));
    }
    return ids;
}

bool FamilyFrame::remove(VaultCore& writable, QString* error)
{
    // The cached parse goes first, so no later read can find a value whose row is gone; if the
    // removal fails, the next read parses the row again.
    detach();
    return writable.removeSecret(keyText) || failSaving(error, QLatin1String(d.noun));
}

FamilyFrame::State FamilyFrame::read()
{
    cache.reset();
    doc = QJsonDocument();
    if (!store.db)
        return st = State::Absent;
    // The descriptor's address must match as well as the key, because callers cast the cached
    // value to their family's own type.
    if (const auto hit = store.familyCache->entries.constFind(keyText);
        hit != store.familyCache->entries.cend() && (*hit)->family == &d) {
        // The document stays null on a cache hit, so a caller looks at cached() before document().
        cache = *hit;
        return st = State::Present;
    }
    StatementGuard q(store.db, "SELECT v_enc FROM secure_kv WHERE k = ? LIMIT 1;");
    q.bind(1, keyText);
    if (!q.next()) {
        // Only SQLITE_DONE proves that there is no such row; any other code is a failed read.
        if (q.lastCode() == SQLITE_DONE)
            return st = State::Absent;
        noteUnreadable(); // the row could not be read: never taken for an empty family
        return st = State::Unreadable;
    }
    bool ok = false;
    const QString plain = store.dec(kKv, keyText, q.text(0), &ok);
    if (!ok) {
        noteUnreadable();
        return st = State::Unreadable;
    }
    const QByteArray text = plain.trimmed().toUtf8();
    // A stored value of nothing but white space counts as absent, not as damaged.
    if (text.isEmpty())
        return st = State::Absent;
    QJsonParseError parseError{};
    if (d.shape == FamilyDescriptor::Shape::Number) {
        // A bare number is not a JSON document of its own: read it as the one element of an array.
        const QJsonArray wrapped = QJsonDocument::fromJson('[' + text + ']', &parseError).array();
        // "12" becomes "[12]" and passes; "1,2" becomes two elements and is refused, as is a
        // quoted "12".
        if (parseError.error == QJsonParseError::NoError && wrapped.size() == 1 && wrapped.at(0).isDouble())
            doc = QJsonDocument(wrapped);
    } else {
        doc = QJsonDocument::fromJson(text, &parseError);
        const bool shapeFits = d.shape == FamilyDescriptor::Shape::List ? doc.isArray() : doc.isObject();
        if (parseError.error != QJsonParseError::NoError || !shapeFits)
            doc = QJsonDocument();
    }
    // This leniency covers only text that was decrypted but did not parse or fit; a failed row
    // read or decryption has already returned Unreadable.
    if (doc.isNull() && d.unreadableReadsEmpty)
        return st = State::Absent; // text of another shape, as a family of such lists reads it
    if (doc.isNull()) {
        noteUnreadable();
        return st = State::Unreadable;
    }
    return st = State::Present;
}

void FamilyFrame::keep(std::shared_ptr<const FamilyCached> parsed)
{
    // Absent and unreadable values are not cached, so each new frame looks at the row again.
    if (store.db && store.pendingAnnouncements.empty() && st == State::Present)
        store.familyCache->entries.insert(keyText, std::move(parsed));
}

void FamilyFrame::detach()
{
    // Both references are dropped, the cache's and this frame's, so neither keeps the old parse
    // shared while the caller changes it.
    store.familyCache->entries.remove(keyText);
    cache.reset();
}

bool FamilyFrame::refuseUnreadable(QString* error) const
{
    // Still a refusal, but the caller's error text is left untouched.
    if (!d.wordsErrors)
        return false;
    return failWith(error, QStringLiteral("Stored records could not be read (%1); nothing was changed.")
                               .arg(QLatin1String(d.prefix)));
}

bool FamilyFrame::failSaving(QString* error, const QString& what)
{
    return failWith(error, QStringLiteral("Could not save the %1; nothing was changed.").arg(what));
}

bool FamilyFrame::write(VaultCore& writable, const QByteArray& json, std::shared_ptr<const FamilyCached> parsed,
                        QString* error)
{
    const bool saved = writable.writeTransaction([&] {
        if (!writable.setSecretUtf8(keyText, json, true))
            return false;
        // After setSecret, which drops what was cached for the key.
        writable.announce(d.quiet ? 0u : unsigned(VaultCore::DataChanged));
        // The parse waits with the pending announcement instead of entering the cache here, since
        // an outer transaction may yet roll back.
        writable.pendingAnnouncements.back().familyPuts.emplace_back(keyText, std::move(parsed));
        return true;
    });
    return saved || failSaving(error, QLatin1String(d.noun));
}

QString FamilyFrame::counterKey() const
{
    // Ends with "_" and the tenant, so a reset treats it as the family's own key.
    return QLatin1String(d.prefix) + QStringLiteral("#counter_") + tenantId;
}

qint64 FamilyFrame::nextCounter(qint64 highestHeld) const
{
    // Text that is no number converts to 0, leaving the records' highest to decide. With 7 issued
    // and 5 the highest still held, the result is 8, so a deleted record's number is not reused.
    // Nothing is stored here: that takes keepCounter.
    const qint64 issued = store.getSecret(counterKey()).trimmed().toLongLong();
    return std::max(issued, highestHeld) + 1;
}

bool FamilyFrame::keepCounter(VaultCore& writable, qint64 counter, QString* error)
{
    return writable.setSecret(counterKey(), QString::number(counter)) || failSaving(error, QLatin1String(d.noun));
}

QString FamilyFrame::number(const QString& code, qint64 counter) const
{
    // The width is a minimum: with 4 digits, 12 gives "0012" and 12345 stays whole.
    return code + u'-' + QStringLiteral("%1").arg(counter, d.digits, 10, QLatin1Char('0'));
}

qint64 FamilyFrame::counterOf(const QString& number) const
{
    if (!d.numberCodes)
        return 0;
    // The last dash splits the number, so a code may itself contain dashes: "A-B-0007" has the
    // code "A-B". A number with no dash, or nothing before it, counts as 0.
    const qsizetype dash = number.lastIndexOf(u'-');
    if (dash <= 0)
        return 0;
    const QStringView code = QStringView(number).left(dash);
    // The codes read where they stand: this runs over every record of a list.
    bool ours = false;
    for (const char* c = d.numberCodes; *c && !ours;) {
        const char* end = c;
        while (*end && *end != ' ')
            ++end;
        // An empty stretch between two spaces is no code, so doubled spaces in the list do no
        // harm.
        ours = end > c && code == QLatin1StringView(c, end - c);
        c = *end ? end + 1 : end;
    }
    bool ok = false;
    const qint64 counter = QStringView(number).mid(dash + 1).toLongLong(&ok);
    // A foreign code, trailing letters, an overflow or a counter of zero all give 0, which never
    // raises the highest held.
    return ours && ok && counter > 0 ? counter : 0;
}

QString FamilyFrame::firstCode() const
{
    return QString::fromLatin1(d.numberCodes ? d.numberCodes : "").section(u' ', 0, 0, QString::SectionSkipEmpty);
}

bool FamilyFrame::operation(VaultCore& store, const std::function<bool()>& body, QString* error)
{
    return store.writeTransaction(
        [&] {
            // Marked before the body runs, so that the notices of its writers already fall under
            // the single one.
            store.pendingAnnouncements.back().oneNotice = true;
            return body();
        },
        error);
}

void FamilyFrame::notice(VaultCore& store, const QString& summary)
{
    store.announce(VaultCore::DataChanged, summary);
}

bool FamilyFrame::audit(VaultCore& store, const QString& tenantId, const QString& type, const QString& severity,
                        const QString& summary, QString* error)
{
    return store.appendSecurityAuditEvent(tenantId, type, severity, summary)
        || failSaving(error, QStringLiteral("audit event"));
}

QString FamilyFrame::currency(const VaultCore& store, const QString& given)
{
    if (!given.isEmpty())
        return given;
    const QString base = store.tenantConfig().base_currency;
    return base.isEmpty() ? AppConstants::defaultCurrency() : base;
}

bool FamilyFrame::filled(std::initializer_list<QString> texts, double amount, double tolerance)
{
    // With no texts given this check passes, and the amount alone decides.
    for (const QString& t : texts)
        if (t.trimmed().isEmpty())
            return false;
    // The comparison is strict: an amount equal to the tolerance does not count as filled, nor
    // does NaN.
    return amount > tolerance;
}

void FamilyFrame::noteUnreadable()
{
    FamilyCache& c = *store.familyCache;
    if (c.reportedUnreadable.contains(keyText))
        return;
    // Inside a writer the report stays queued here.
    c.unreadableToReport.append({tenantId, keyText});
    if (store.pendingAnnouncements.empty())
        const_cast<VaultCore&>(store).reportUnreadableFamilies(); // a getter's discovery: logged now
}

bool VaultCore::familyValueUnreadable(const QString& keyPrefix, const QString& tenantId) const
{
    const FamilyDescriptor* family = FamilyRegistry::familyOfKey(keyPrefix);
    // Only the family's bare prefix is accepted; a longer key that belongs to the family, such as
    // an entry's, answers false.
    if (!family || keyPrefix != QLatin1String(family->prefix))
        return false;
    FamilyFrame frame(*this, *family, tenantId);
    return frame.read() == FamilyFrame::State::Unreadable;
}

} // namespace zuvenika
