// Held point-of-sale carts: one family list per tenant, newest park first. A cart without its id or
// its lines is not listed, and so not written back.
#include "store/VaultCore.h"

#include "store/counter/ParkedCartSummary.h"
#include "store/frame/FamilyList.h"
#include "store/frame/FamilyRegistry.h"

namespace zuvenika {

namespace {

using ParkedCarts = FamilyList<ParkedCartSummary>;
const FamilySpec<ParkedCartSummary> kParkedCarts{
    .family = FamilyRegistry::parkedCarts,
    .codec = {.read = parkedCartFromJson,
              .write = parkedCartToJson,
              .id = &ParkedCartSummary::id,
              .accepts = [](const ParkedCartSummary& c) { return !c.id.isEmpty() && !c.cart_json.isEmpty(); }},
    .created = &ParkedCartSummary::created_at,
};

} // namespace

QList<ParkedCartSummary> VaultCore::getParkedPosCarts(const QString& tenantId) const
{
    const std::vector<ParkedCartSummary> carts = ParkedCarts::get(*this, kParkedCarts, tenantId);
    return QList<ParkedCartSummary>(carts.begin(), carts.end());
}

bool VaultCore::parkPosCart(const QString& tenantId, const ParkedCartSummary& cart)
{
    if (cart.cart_json.trimmed().isEmpty())
        return false;
    ParkedCartSummary entry = cart;
    return ParkedCarts::create(*this, kParkedCarts, tenantId, entry, nullptr, {.place = ParkedCarts::Place::Put});
}

bool VaultCore::removeParkedPosCart(const QString& tenantId, const QString& id)
{
    return FamilyFrame::operation(*this, [&] {
        ParkedCarts carts(*this, kParkedCarts, tenantId);
        carts.removeIf([&](const ParkedCartSummary& c) { return c.id == id; });
        return carts.save(*this);
    });
}

} // namespace zuvenika
