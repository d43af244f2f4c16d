// Held point-of-sale carts: one JSON array per tenant in the key-value table, newest park first.
#include "store/VaultDatabase.h"

#include "store/ParkedCartSummary.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace zuvenika {

namespace {

// Keeps each tenant's held carts as one encrypted text value, read and rewritten as a whole.
// Parking and removing both load the list through getParkedPosCarts, change it in memory and save
// it with setSecret. The reader drops entries without an id or cart content, so the next save also
// removes them from storage.
QString parkedCartsKey(const QString& tenant)
{
    return QStringLiteral("pos_parked_carts_") + tenant;
}

// Entries the reader skipped are not written back.
QString storedForm(const QList<ParkedCartSummary>& carts)
{
    QJsonArray arr;
    for (const ParkedCartSummary& c : carts)
        arr.append(parkedCartToJson(c));
    return QString::fromUtf8(QJsonDocument(arr).toJson(QJsonDocument::Compact));
}

} // namespace

QList<ParkedCartSummary> VaultDatabase::getParkedPosCarts(const QString& tenantId) const
{
    const QString tenant = tenantId.isEmpty() ? currentTenantId() : tenantId;
    const QString text = getSecret(parkedCartsKey(tenant)).trimmed();
    QList<ParkedCartSummary> out;
    if (text.isEmpty())
        return out;
    const QJsonArray arr = QJsonDocument::fromJson(text.toUtf8()).array();
    for (const QJsonValue& v : arr) {
        ParkedCartSummary cart = parkedCartFromJson(v.toObject());
        if (!cart.id.isEmpty() && !cart.cart_json.isEmpty())
            out.append(cart);
    }
    return out;
}

// Refuses a cart with blank content. A missing id or creation time is filled in on a copy, so the
// caller does not get the new id back from this call.
bool VaultDatabase::parkPosCart(const QString& tenantId, const ParkedCartSummary& cart)
{
    if (cart.cart_json.trimmed().isEmpty())
        return false;
    const QString tenant = tenantId.isEmpty() ? currentTenantId() : tenantId;
    QList<ParkedCartSummary> carts = getParkedPosCarts(tenant);
    ParkedCartSummary entry = cart;
    if (entry.id.isEmpty())
        entry.id = newUuid();
    if (entry.created_at.isEmpty())
        entry.created_at = nowIsoUtc();
    // Parking again under a known id replaces that entry where it stands, so it does not move to
    // the front. Only a new id is put first.
    const auto same = std::find_if(carts.begin(), carts.end(), [&](const ParkedCartSummary& c) { return c.id == entry.id; });
    if (same != carts.end())
        *same = entry;
    else
        carts.prepend(entry);
    return setSecret(parkedCartsKey(tenant), storedForm(carts));
}

// An unknown id is no error: the list is saved unchanged and the result tells only whether the
// save worked.
bool VaultDatabase::removeParkedPosCart(const QString& tenantId, const QString& id)
{
    const QString tenant = tenantId.isEmpty() ? currentTenantId() : tenantId;
    QList<ParkedCartSummary> carts = getParkedPosCarts(tenant);
    carts.removeIf([&](const ParkedCartSummary& c) { return c.id == id; });
    return setSecret(parkedCartsKey(tenant), storedForm(carts));
}

} // namespace zuvenika
