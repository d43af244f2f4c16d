// The customer directory: reading, matching by phone or name, saving and deleting.
#include "store/VaultCore.h"
#include "store/common/OperationHelpers.h"

#include "store/customers/Customer.h"
#include "store/customers/CustomerRows.h"
#include "store/common/StatementGuard.h"
#include "store/common/SyncedDelete.h"

namespace zuvenika {

// An empty list means either no customers for this tenant or no open database; the two cases look
// the same to the caller.
QList<Customer> VaultCore::getCustomers(const QString& tenantId) const
{
    QList<Customer> out;
    visitCustomers(tenantId, [&](Customer&& r) { out.append(std::move(r)); });
    return out;
}

// Hands over one customer at a time instead of building a list. The mutex stays held and the
// statement stays open while visit runs, so slow work in the callback holds up other users of the
// store. The query sets no order, so callers that need one must sort.
void VaultCore::visitCustomers(const QString& tenantId, const std::function<void(Customer&&)>& visit) const
{
    QMutexLocker lock(&mutex);
    if (!db)
        return;
    // Read once before the loop, so all rows share one tier map instead of reading it again per
    // customer.
    const QJsonObject tiers = CustomerRows::tierMap(*this, tenantId);
    StatementGuard q(db, QLatin1String(CustomerRows::selectColumns()) + QLatin1String("WHERE tenant_id = ?;"),
                     StatementGuard::Fixed);
    q.bind(1, tenantId);
    while (q.next())
        visit(CustomerRows::fromRow(*this, q, tiers));
}

// Passing null for out turns this into an existence test. When the result is false, out is left
// untouched.
bool VaultCore::findCustomerById(const QString& tenantId, const QString& customerId, Customer* out) const
{
    QMutexLocker lock(&mutex);
    if (!db || customerId.isEmpty())
        return false;
    StatementGuard q(
        db, QLatin1String(CustomerRows::selectColumns()) + QLatin1String("WHERE id = ? AND tenant_id = ? LIMIT 1;"),
        StatementGuard::Fixed);
    if (!q.bindAll(customerId, tenantId).next())
        return false;
    // The tier map is read only when a row was found and the caller wants it.
    if (out)
        *out = CustomerRows::fromRow(*this, q, CustomerRows::tierMap(*this, tenantId));
    return true;
}

// Phone decides before name: a customer whose phone matches is returned even when the name given
// belongs to someone else.
bool VaultCore::findCustomerMatch(const QString& tenantId, const QString& phone, const QString& name,
                                  Customer* out) const
{
    QMutexLocker lock(&mutex);
    if (!db)
        return false;
    // Must run before the queries below, which find a row only through its filled lookup column.
    CustomerRows::fillMissingLookups(*this, tenantId);
    const QString wantedKey = customerPhoneMatchKey(phone);
    const QString wantedName = CustomerRows::nameMatchForm(name);

    // Candidates come from the keyed-hash index in directory order; each is checked on its
    // decrypted value, so a hash collision can never give a wrong customer.
    const auto firstMatch = [&](const char* column, const QString& lookup, const auto& matches) {
        // The column name is pasted into the SQL text, so it must stay a fixed literal from this
        // method; the tenant and lookup values are bound.
        StatementGuard q(
            db,
            QLatin1String(CustomerRows::selectColumns())
                + QStringLiteral("WHERE tenant_id = ? AND %1 = ? ORDER BY rowid;").arg(QLatin1String(column)),
            StatementGuard::Fixed);
        q.bindAll(tenantId, lookup);
        QJsonObject tiers;
        // The tier map is fetched at the first candidate and kept for later ones, so a search
        // without candidates never reads it.
        bool tiersRead = false;
        while (q.next()) {
            if (!tiersRead) {
                tiers = CustomerRows::tierMap(*this, tenantId);
                tiersRead = true;
            }
            const Customer c = CustomerRows::fromRow(*this, q, tiers);
            if (matches(c)) {
                if (out)
                    *out = c;
                return true;
            }
        }
        return false;
    };
    // A key under 7 characters is too short to identify anyone, so the search goes on by name.
    if (wantedKey.size() >= 7
        && firstMatch("phone_lookup", CustomerRows::phoneLookup(*this, wantedKey),
                      [&](const Customer& c) { return customerPhoneMatchKey(c.phone) == wantedKey; }))
        return true;
    // When several customers share a name, the one with the lowest rowid wins.
    if (!wantedName.isEmpty()
        && firstMatch("name_lookup", CustomerRows::nameLookup(*this, wantedName),
                      [&](const Customer& c) { return CustomerRows::nameMatchForm(c.name) == wantedName; }))
        return true;
    return false;
}

bool VaultCore::upsertCustomer(const Customer& customer, bool queueSync, QString* error)
{
    // An id of blanks alone is refused here, before any write begins.
    if (customer.id.trimmed().isEmpty())
        return failWith(error, QStringLiteral("The customer has no id; nothing was saved."));
    return writeAndAnnounce([&] { return CustomerRows::write(*this, customer, queueSync, error); }, DataChanged,
                            QStringLiteral("Customer saved"), error);
}

// The DELETE names the tenant as well as the id, so the same id under another tenant is left
// alone.
bool VaultCore::deleteCustomer(const QString& tenantId, const QString& customerId)
{
    return writeAndAnnounce(
        [&] {
            // The cloud's copy goes too: a removed customer leaves a "delete" entry in the outbox.
            return deleteSyncedRow(*this, db, "DELETE FROM customers WHERE tenant_id = ? AND id = ?;", tenantId,
                                   customerId, QStringLiteral("customer"), true);
        },
        DataChanged);
}

} // namespace zuvenika
