// Serial units: listing, looking up and registering received units. Serial numbers are compared
// in one normalised form (trimmed, upper-case) everywhere, the sale commit included.
#include "store/VaultCore.h"
#include "store/common/FieldContexts.h"

#include "store/items/InventoryItem.h"
#include "store/sales/SerialUnitRecord.h"
#include "store/common/StatementGuard.h"
#include "store/stock/StockRows.h"

#include <algorithm>

namespace zuvenika {

namespace {

// Reads serial units and registers received ones. Both readers build on this column list, and
// serialFromRow picks the values by position, so the order here and the indexes there must change
// together. Registration skips serials the tenant already has, inserts the rest as in stock and,
// when asked, raises the item's stock through addSerialStock in the same transaction. Customer
// names and phones are stored encrypted and are opened with the id of their unit.
constexpr char kSerialColumns[] =
    "SELECT id, tenant_id, item_id, variant_id, item_name, serial_number, status, warranty_months, sold_doc_id, "
    "sold_doc_number, customer_name_enc, customer_phone_enc, received_at, sold_at, warranty_expires_at "
    "FROM product_serials ";

// One row of kSerialColumns; decrypt opens a customer column of the row's unit id.
template <typename Decrypt>
SerialUnitRecord serialFromRow(const StatementGuard& q, const Decrypt& decrypt)
{
    SerialUnitRecord u;
    u.id = q.text(0);
    u.tenant_id = q.text(1);
    u.item_id = q.text(2);
    u.variant_id = q.text(3);
    u.item_name = q.text(4);
    u.serial_number = q.text(5);
    u.status = q.text(6);
    u.warranty_months = q.integer(7);
    u.sold_doc_id = q.text(8);
    u.sold_doc_number = q.text(9);
    // The id is filled in above because decryption needs it; these two lines cannot move ahead of
    // it.
    u.customer_name = decrypt(u.id, q.text(10));
    u.customer_phone = decrypt(u.id, q.text(11));
    u.received_at = q.text(12);
    u.sold_at = q.text(13);
    u.warranty_expires_at = q.text(14);
    return u;
}

// Adds the registered units to the item's stock (the variant's, when it keeps that variant) with
// the stock's audit event, inside the registration's writer.
bool addSerialStock(VaultCore& store, const QString& tenant, const QString& itemId, const QString& variantId,
                    const QString& label, int count, int warrantyMonths, const QString& at)
{
    InventoryItem item; // read afresh inside the writer, so no stock moved meanwhile is overwritten
    if (!store.findInventoryItem(tenant, itemId, &item))
        return false;
    double before = 0;
    double after = 0;
    // The callback notes the count before and after for the audit text: 3 units added to a count
    // of 4 are reported as 4 and 7.
    const StockMoved moved = moveStock(item.stock_qty, item.variants, variantId, [&](double was) {
        before = was;
        after = was + count;
        return after;
    });
    // Registering units with stock turns on serial tracking for the item, even if the variant was
    // not found.
    item.track_serials = true;
    // Fills in a warranty only where the item has none; months already set on the item are kept.
    if (warrantyMonths > 0 && item.warranty_months < 1)
        item.warranty_months = warrantyMonths;
    item.updated_at = at;
    if (!store.upsertInventoryItem(item, true))
        return false;
    // A variant the item does not keep moves no stock, and so records no movement.
    return moved == StockMoved::NoSuchVariant
        || store.appendSecurityAuditEvent(tenant, QStringLiteral("stock_adjust"), QStringLiteral("info"),
                                          stockAdjustSummary(label, count, before, after, item.unit));
}

} // namespace

QList<SerialUnitRecord> VaultCore::getSerialUnits(const QString& tenantId, const QString& itemId,
                                                  const QString& status) const
{
    QList<SerialUnitRecord> out;
    visitSerialUnits(tenantId, itemId, status, [&](SerialUnitRecord&& r) { out.append(std::move(r)); });
    return out;
}

// Hands over the rows one by one, newest received first. The visitor runs with the mutex held and
// the query still open, so a slow one holds up every other user of that mutex.
void VaultCore::visitSerialUnits(const QString& tenantId, const QString& itemId, const QString& status,
                                 const std::function<void(SerialUnitRecord&&)>& visit) const
{
    QMutexLocker lock(&mutex);
    if (!db)
        return;
    const QString tenant = tenantOr(tenantId);
    QString sql = QLatin1String(kSerialColumns) + QLatin1String("WHERE tenant_id = ?");
    // A blank filter means no filter. The same tests are repeated at the binding below, and both
    // must stay in step or a value lands on the wrong placeholder.
    if (!itemId.trimmed().isEmpty())
        sql += QLatin1String(" AND item_id = ?");
    if (!status.trimmed().isEmpty())
        sql += QLatin1String(" AND status = ?");
    sql += QLatin1String(" ORDER BY received_at DESC, serial_number ASC;");
    StatementGuard q(db, sql, StatementGuard::Fixed);
    int i = 1;
    q.bind(i++, tenant);
    if (!itemId.trimmed().isEmpty())
        q.bind(i++, itemId.trimmed());
    if (!status.trimmed().isEmpty())
        q.bind(i++, status.trimmed());
    const auto decrypt = [this](const QString& id, const QString& stored) { return dec(kSerial, id, stored); };
    while (q.next())
        visit(serialFromRow(q, decrypt));
}

// Finds one unit whatever the letter case or outer spaces of the number. A blank number, a closed
// database and no match all give false and leave unitOut untouched.
bool VaultCore::findSerialUnit(const QString& tenantId, const QString& serialNumber, SerialUnitRecord* unitOut) const
{
    const QString serial = serialNumber.trimmed();
    if (serial.isEmpty())
        return false;
    QMutexLocker lock(&mutex);
    if (!db)
        return false;
    const QString tenant = tenantOr(tenantId);
    StatementGuard q(db,
                     QLatin1String(kSerialColumns)
                         + QLatin1String("WHERE tenant_id = ? AND UPPER(TRIM(serial_number)) = UPPER(TRIM(?)) "
                                         "LIMIT 1;"),
                     StatementGuard::Fixed);
    if (!q.bindAll(tenant, serial).next())
        return false;
    // unitOut may be null when only the existence matters; nothing is decrypted then.
    if (unitOut)
        *unitOut = serialFromRow(q, [this](const QString& id, const QString& stored) { return dec(kSerial, id, stored); });
    return true;
}

// Returns how many units were newly stored. Zero covers an unknown item, a list with nothing new
// and a failed transaction alike.
int VaultCore::registerSerialUnits(const QString& tenantId, const QString& itemId, const QString& variantId,
                                   const QList<QString>& serialNumbers, int warrantyMonths, bool addToStock)
{
    const QString tenant = tenantOr(tenantId);
    if (itemId.trimmed().isEmpty() || serialNumbers.isEmpty())
        return 0;
    InventoryItem item;
    // This read supplies only the name and the default warranty. The stock is read again inside
    // the transaction by addSerialStock.
    if (!findInventoryItem(tenant, itemId, &item))
        return 0;
    const QString variant = variantId.trimmed();
    QString name = item.name;
    if (!variant.isEmpty()) {
        for (const ProductVariant& v : item.variants) {
            // A variant the item does not have leaves the plain item name, though its id is still
            // stored with the units.
            if (v.id == variant) {
                name += QStringLiteral(" (") + v.name + u')';
                break;
            }
        }
    }
    // Months passed in win over the item's: 24 against 12 gives 24, 0 against 12 gives 12, and a
    // negative result becomes 0.
    const int warranty = std::max(warrantyMonths > 0 ? warrantyMonths : item.warranty_months, 0);
    const QString receivedAt = nowIsoUtc();

    int count = 0;
    const bool committed = writeTransaction([&] {
        StatementGuard exists(db, "SELECT id FROM product_serials WHERE tenant_id = ? "
                                  "AND UPPER(TRIM(serial_number)) = UPPER(TRIM(?)) LIMIT 1;");
        StatementGuard insert(db, "INSERT INTO product_serials(id, tenant_id, item_id, variant_id, item_name, "
                                  "serial_number, status, warranty_months, sold_doc_id, sold_doc_number, "
                                  "customer_name_enc, customer_phone_enc, received_at, sold_at, warranty_expires_at) "
                                  "VALUES(?, ?, ?, ?, ?, ?, 'in_stock', ?, '', '', '', '', ?, '', '');");
        for (const QString& entry : serialNumbers) {
            const QString serial = entry.trimmed();
            if (serial.isEmpty())
                continue;
            exists.reset();
            // Rows inserted earlier in this loop are found as well, so "ab1" and "AB1" in one list
            // are registered once and counted once.
            if (exists.bindAll(tenant, serial).next())
                continue; // known in some letter case, on this item or another
            insert.reset();
            // Only a stored row raises the count, so the stock grows by the units that were really
            // added.
            if (insert.bindAll(newUuid(), tenant, itemId, variant, name, serial, warranty, receivedAt).exec())
                ++count;
        }
        if (count > 0 && !addToStock)
            announce(DataChanged);
        // The units and the stock they add commit together or not at all.
        return count == 0 || !addToStock || addSerialStock(*this, tenant, itemId, variant, name, count, warrantyMonths, receivedAt);
    });
    // The count may already be above zero when the stock step fails and the units are undone, so
    // it is reported only after a commit.
    return committed ? count : 0;
}

} // namespace zuvenika
