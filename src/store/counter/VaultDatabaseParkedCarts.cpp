// Held point-of-sale carts: one JSON array per tenant in the key-value table, newest park first.
#include "store/VaultDatabase.h"

#include "store/common/JsonListSetting.h"
#include "store/counter/ParkedCartSummary.h"

namespace zuvenika {

namespace {

JsonListSetting<ParkedCartSummary> parkedCarts(const VaultDatabase& store, const QString& tenant)
{
    return {store, QStringLiteral("pos_parked_carts_") + tenant,
            [](const QJsonObject& o) -> std::optional<ParkedCartSummary> {
                ParkedCartSummary cart = parkedCartFromJson(o);
                if (cart.id.isEmpty() || cart.cart_json.isEmpty())
                    return std::nullopt;
                return cart;
            },
            parkedCartToJson};
}

} // namespace

QList<ParkedCartSummary> VaultDatabase::getParkedPosCarts(const QString& tenantId) const
{
    return parkedCarts(*this, tenantOr(tenantId)).load();
}

bool VaultDatabase::parkPosCart(const QString& tenantId, const ParkedCartSummary& cart)
{
    if (cart.cart_json.trimmed().isEmpty())
        return false;
    ParkedCartSummary entry = cart;
    if (entry.id.isEmpty())
        entry.id = newUuid();
    if (entry.created_at.isEmpty())
        entry.created_at = nowIsoUtc();
    const auto list = parkedCarts(*this, tenantOr(tenantId));
    return writeTransaction([&] {
        QList<ParkedCartSummary> carts = list.load();
        const auto same =
            std::find_if(carts.begin(), carts.end(), [&](const ParkedCartSummary& c) { return c.id == entry.id; });
        if (same != carts.end())
            *same = entry;
        else
            carts.prepend(entry);
        return list.save(*this, carts);
    });
}

bool VaultDatabase::removeParkedPosCart(const QString& tenantId, const QString& id)
{
    const auto list = parkedCarts(*this, tenantOr(tenantId));
    return writeTransaction([&] {
        QList<ParkedCartSummary> carts = list.load();
        carts.removeIf([&](const ParkedCartSummary& c) { return c.id == id; });
        return list.save(*this, carts);
    });
}

} // namespace zuvenika
