// Promotional campaigns and customer feedback for the customer-relations screen: newest-first
// histories with an encrypted message (campaigns) or an encrypted payload (feedback).
#include "store/VaultCore.h"
#include "store/common/FieldContexts.h"

#include "store/customers/CampaignRecord.h"
#include "store/customers/CustomerFeedback.h"
#include "store/common/JsonFields.h"
#include "store/common/OwnTenantUpsert.h"
#include "store/common/RowById.h"
#include "store/common/StatementGuard.h"

#include <algorithm>

namespace zuvenika {

namespace {


// The feedback members kept inside the encrypted payload, by key.
struct PayloadMember
{
    // The JSON key under which the member is stored. Renaming one makes the value in payloads
    // already stored read back as empty.
    const char* key;
    QString CustomerFeedback::*member;
};

// Both the writer and the row reader loop over this table, so a member added here is stored and
// loaded without further code. Members with a column of their own, such as the rating and channel,
// stay out of it.
constexpr PayloadMember kFeedbackPayload[] = {
    {"customer_name", &CustomerFeedback::customer_name},
    {"customer_phone", &CustomerFeedback::customer_phone},
    {"customer_email", &CustomerFeedback::customer_email},
    {"message", &CustomerFeedback::message},
    {"reply_text", &CustomerFeedback::reply_text},
    {"replied_at", &CustomerFeedback::replied_at},
};

// Callers leave the id and creation time to the store.
template <typename Record>
Record completed(const Record& in)
{
    // Works on a copy, leaving the caller's record as it was. The id has to be settled before
    // encryption, because it goes into enc along with the text, and the row must carry the same id
    // to be decrypted later.
    Record r = in;
    if (r.id.isEmpty())
        r.id = VaultCore::newUuid();
    if (r.created_at.isEmpty())
        r.created_at = VaultCore::nowIsoUtc();
    return r;
}

// Returns true when encryption failed, so callers leave on true. An empty result for an empty text
// is no failure: a campaign without a message can be saved.
bool encryptionFailed(const QString& stored, const QString& plain, const QString& what, QString* error)
{
    if (!stored.isEmpty() || plain.isEmpty())
        return false;
    if (error)
        *error = QStringLiteral("The %1 could not be encrypted; nothing was saved.").arg(what);
    return true;
}

} // namespace

QList<CampaignRecord> VaultCore::getCampaigns(const QString& tenantId, int limit) const
{
    QList<CampaignRecord> out;
    // Gathers what the visitor delivers, so the query and the decryption exist once for both
    // forms.
    visitCampaigns(tenantId, limit, [&](CampaignRecord&& r) { out.append(std::move(r)); });
    return out;
}

void VaultCore::visitCampaigns(const QString& tenantId, int limit,
                               const std::function<void(CampaignRecord&&)>& visit) const
{
    // The lock is held for the whole walk, including the visit calls, so a slow visitor delays
    // others waiting for the store. Rows are decrypted and handed over one at a time, without a
    // full list being built.
    QMutexLocker lock(&mutex);
    if (!db)
        return;
    StatementGuard q(db, "SELECT id, tenant_id, title, channel, audience, message_enc, total_recipients, "
                         "delivered_count, failed_count, status, created_at FROM campaigns WHERE tenant_id = ? "
                         "ORDER BY created_at DESC LIMIT ?;");
    // SQLite reads a negative LIMIT as no limit, so 0 or less returns the tenant's whole history,
    // while 20 returns the newest 20.
    q.bindAll(tenantId, limit > 0 ? limit : -1);
    while (q.next()) {
        CampaignRecord c;
        c.id = q.text(0);
        c.tenant_id = q.text(1);
        c.title = q.text(2);
        c.channel = q.text(3);
        c.audience = q.text(4);
        // Decryption needs the id the message was sealed under, so the id column is read first.
        c.message = dec(kCamp, c.id, q.text(5));
        c.total_recipients = q.integer(6);
        c.delivered_count = q.integer(7);
        c.failed_count = q.integer(8);
        c.status = q.text(9);
        c.created_at = q.text(10);
        visit(std::move(c));
    }
}

bool VaultCore::upsertCampaign(const CampaignRecord& campaign, QString* savedId, QString* error)
{
    // Completed once, outside the write, so that the encrypted message, the row and the id handed
    // back all use the same id.
    const CampaignRecord c = completed(campaign);
    if (!writeAndAnnounce(
            [&] {
                const QString messageEnc = enc(kCamp, c.id, c.message);
                // Checked before the statement is built, so a failed encryption cannot replace a
                // stored message with an empty one.
                if (encryptionFailed(messageEnc, c.message, QStringLiteral("campaign message"), error))
                    return false;
                // The dispatch rewrites the campaign with its counts; tenant and creation time stay.
                StatementGuard q(db,
                                 "INSERT INTO campaigns(id, tenant_id, title, channel, audience, message_enc, "
                                 "total_recipients, delivered_count, failed_count, status, created_at) "
                                 "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(id) DO UPDATE SET "
                                 "title=excluded.title, channel=excluded.channel, audience=excluded.audience, "
                                 "message_enc=excluded.message_enc, total_recipients=excluded.total_recipients, "
                                 "delivered_count=excluded.delivered_count, failed_count=excluded.failed_count, "
                                 "status=excluded.status WHERE campaigns.tenant_id = excluded.tenant_id;");
                // The values follow the column list of the INSERT. The creation time is bound each
                // time but takes effect only for a new row, since the update branch does not set
                // it.
                q.bindAll(c.id, c.tenant_id, c.title, c.channel, c.audience, messageEnc, c.total_recipients,
                          c.delivered_count, c.failed_count, c.status, c.created_at);
                // The WHERE of the update branch keeps an entry with the same id under another
                // tenant unchanged; the step's result decides whether the write counts as done.
                return stepOwnTenantUpsert(db, q, QStringLiteral("campaign"), error);
            },
            DataChanged, QStringLiteral("Promotion saved"), error))
        return false;
    // Set only after the write succeeded, so on failure the caller's variable keeps its old value.
    if (savedId)
        *savedId = c.id;
    return true;
}

namespace {

// Ends without a WHERE clause or a trailing space, so that the list and the look-up by id can
// share it; text appended here must start with a space. feedbackFromRow reads the columns by
// position.
constexpr char kFeedbackColumns[] = "SELECT id, tenant_id, customer_id, channel, direction, sentiment, rating, "
                                    "payload_enc, created_at FROM customer_feedback";

// open(id, stored) gives the plain payload of the entry.
template <typename Open>
CustomerFeedback feedbackFromRow(const StatementGuard& q, const Open& open)
{
    // Decryption comes in as a callable because this free function has no store at hand; the
    // callers pass a lambda around dec.
    CustomerFeedback f;
    f.id = q.text(0);
    f.tenant_id = q.text(1);
    f.customer_id = q.text(2);
    f.channel = q.text(3);
    f.direction = q.text(4);
    f.sentiment = q.text(5);
    f.rating = q.integer(6);
    // Column 8, because the encrypted payload sits at 7, between the rating and the creation time.
    f.created_at = q.text(8);
    const QJsonObject payload = json::parseObject(open(f.id, q.text(7)));
    // Each table member is looked up by key, and one that is absent becomes empty text, so a
    // payload written before a key was added still loads.
    for (const PayloadMember& m : kFeedbackPayload)
        f.*m.member = json::stringMember(payload, QLatin1String(m.key)).value_or(QString());
    return f;
}

} // namespace

QList<CustomerFeedback> VaultCore::getCustomerFeedback(const QString& tenantId, int limit) const
{
    QList<CustomerFeedback> out;
    visitCustomerFeedback(tenantId, limit, [&](CustomerFeedback&& r) { out.append(std::move(r)); });
    return out;
}

void VaultCore::visitCustomerFeedback(const QString& tenantId, int limit,
                                      const std::function<void(CustomerFeedback&&)>& visit) const
{
    // As with campaigns, the lock stays held while the visitor runs.
    QMutexLocker lock(&mutex);
    if (!db)
        return;
    const auto open = [this](const QString& id, const QString& stored) { return dec(kFb, id, stored); };
    // Only the two constant parts are joined into the SQL; the tenant and the limit are bound as
    // parameters.
    StatementGuard q(
        db, QLatin1String(kFeedbackColumns) + QLatin1String(" WHERE tenant_id = ? ORDER BY created_at DESC LIMIT ?;"),
        StatementGuard::Fixed);
    // Again, a limit of 0 or less becomes -1 and returns all of the tenant's entries.
    q.bindAll(tenantId, limit > 0 ? limit : -1);
    while (q.next())
        visit(feedbackFromRow(q, open));
}

bool VaultCore::findCustomerFeedback(const QString& tenantId, const QString& feedbackId, CustomerFeedback* out) const
{
    QMutexLocker lock(&mutex);
    const auto open = [this](const QString& id, const QString& stored) { return dec(kFb, id, stored); };
    // Uses the same columns and row reader as the list, so an entry found by id has the same
    // members filled as one from the history.
    return readRowById(db, QLatin1String(kFeedbackColumns), tenantId, feedbackId, out,
                       [&](const StatementGuard& q) { return feedbackFromRow(q, open); });
}

bool VaultCore::upsertCustomerFeedback(const CustomerFeedback& feedback, QString* savedId, QString* error)
{
    const CustomerFeedback f = completed(feedback);
    // Brings the rating into 1 to 5: 0 becomes 1 and 9 becomes 5. The completed record is const,
    // so the bounded value is held apart, and this is the one to bind below.
    const int rating = std::clamp(f.rating, 1, 5);
    QJsonObject payload;
    // Each member is written even when empty, so the payload has all its keys and its JSON text is
    // never empty. An empty cipher text below therefore means a failure.
    for (const PayloadMember& m : kFeedbackPayload)
        payload.insert(QLatin1String(m.key), f.*m.member);
    const QString payloadJson = json::compact(payload);
    if (!writeAndAnnounce(
            [&] {
                // Sealed with the entry's id, the same pair that the readers pass to dec. The
                // whole payload is encrypted anew on each save, so a reply must come with the
                // original message and contact details or they are replaced by empty text.
                const QString payloadEnc = enc(kFb, f.id, payloadJson);
                if (encryptionFailed(payloadEnc, payloadJson, QStringLiteral("feedback"), error))
                    return false;
                // A reply rewrites the entry; tenant and creation time stay.
                StatementGuard q(
                    db,
                    "INSERT INTO customer_feedback(id, tenant_id, customer_id, channel, direction, "
                    "sentiment, rating, payload_enc, created_at) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?) "
                    "ON CONFLICT(id) DO UPDATE SET customer_id=excluded.customer_id, "
                    "channel=excluded.channel, direction=excluded.direction, sentiment=excluded.sentiment, "
                    "rating=excluded.rating, payload_enc=excluded.payload_enc "
                    "WHERE customer_feedback.tenant_id = excluded.tenant_id;");
                // Binds the bounded rating in place of f.rating, so an out-of-range value does not
                // reach the table.
                q.bindAll(f.id, f.tenant_id, f.customer_id, f.channel, f.direction, f.sentiment, rating, payloadEnc,
                          f.created_at);
                return stepOwnTenantUpsert(db, q, QStringLiteral("feedback entry"), error);
            },
            DataChanged, QStringLiteral("Customer feedback saved"), error))
        return false;
    // Gives the caller the id, which may have been created here, once the entry is stored.
    if (savedId)
        *savedId = f.id;
    return true;
}

} // namespace zuvenika
