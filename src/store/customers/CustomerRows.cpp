/*
 * Maps customers between their table row, with its encrypted fields and keyed lookup hashes, and
 * the plain record, and keeps price tiers in one JSON map per tenant beside the table. Reading
 * joins a row with a tier map loaded beforehand. Writing encrypts and hashes first, then stores
 * the row, the optional sync entry and the tier, and relies on the caller's transaction to undo
 * the earlier steps if a later one fails. Rows without a phone hash are filled in by a separate
 * pass that opens its own transaction.
 */
#include "store/customers/CustomerRows.h"
#include "store/common/FieldContexts.h"

#include "store/customers/Customer.h"
#include "store/common/JsonFields.h"
#include "store/common/OperationHelpers.h"
#include "store/common/StatementGuard.h"
#include "store/common/TransactionGuard.h"
#include "store/VaultCore.h"

#include <QList>

namespace zuvenika {

namespace {


QString tierMapKey(const QString& tenantId)
{
    // The tenant id is part of the secret's name, so each tenant has a map of its own.
    return QStringLiteral("customer_price_tiers_") + tenantId;
}

} // namespace

QString customerPhoneMatchKey(const QString& phone)
{
    QString digits;
    for (const QChar c : phone) {
        // Spaces, plus signs, dashes and letters drop out here. ASCII characters are settled by
        // the range test; the Unicode category is asked just for characters from 128 up.
        if ((c >= u'0' && c <= u'9') || (c.unicode() >= 128 && c.category() == QChar::Number_DecimalDigit))
            digits.append(c);
    }
    // Keeping the tail removes a country code or leading zero: 254712345678 loses "254" and
    // 0712345678 loses "0". Shorter numbers stay whole, and a text without digits gives an empty
    // key.
    return digits.size() > 9 ? digits.right(9) : digits;
}

const char* CustomerRows::selectColumns()
{
    // fromRow reads these columns by position, so both must change together. The trailing space
    // lets a caller append its WHERE clause directly, and COALESCE turns NULL amounts into 0.
    return "SELECT id, tenant_id, name_enc, phone_enc, email_enc, tax_id_enc, bank_account_enc, vehicle_no, lpo_no, "
           "COALESCE(credit_limit, 0), COALESCE(loyalty_points, 0), COALESCE(opening_debt, 0) FROM customers ";
}

// The tier map is passed in, so a caller reading many rows can load it once with tierMap instead
// of once per customer.
Customer CustomerRows::fromRow(const VaultCore& store, const StatementGuard& q, const QJsonObject& tiers)
{
    Customer c;
    c.id = q.text(0);
    // The row's five sealed fields share one context, made once.
    const QByteArray context = VaultCore::ctx(kCust, c.id);
    // The encryption context is built from the customer id, which is why the id is read before any
    // sealed column.
    const auto dec = [&](int col) { return store.vault.decryptString(q.text(col), context); };
    c.tenant_id = q.text(1);
    c.name = dec(2);
    c.phone = dec(3);
    c.email = dec(4);
    c.tax_id = dec(5);
    c.bank_account = dec(6);
    c.vehicle_no = q.text(7);
    c.lpo_no = q.text(8);
    c.credit_limit = q.real(9);
    c.loyalty_points = q.integer(10);
    c.opening_debt = q.real(11);
    const QJsonValue tier = tiers.value(c.id);
    // A customer without an entry keeps the record's defaults, "retail" and 0 percent. write
    // relies on this when it drops entries that hold nothing else.
    if (tier.isObject()) {
        const QJsonObject t = tier.toObject();
        c.price_tier = t.value("price_tier").isString() ? t.value("price_tier").toString() : QStringLiteral("retail");
        c.tier_discount_percent = t.value("discount_pct").toDouble();
    }
    return c;
}

QJsonObject CustomerRows::tierMap(const VaultCore& store, const QString& tenantId)
{
    return json::parseObject(store.getSecret(tierMapKey(tenantId)));
}

QString CustomerRows::phoneLookup(const VaultCore& store, const QString& matchKey)
{
    // An empty key gives an empty hash, so customers without a usable phone do not all share the
    // hash of an empty text. The label differs from the one for names, and changing it would stop
    // new hashes from matching stored ones.
    return matchKey.isEmpty() ? QString() : store.vault.keyedLookupHash(matchKey.toUtf8(), "cust-phone");
}

QString CustomerRows::nameLookup(const VaultCore& store, const QString& matchName)
{
    return matchName.isEmpty() ? QString() : store.vault.keyedLookupHash(matchName.toUtf8(), "cust-name");
}

// A false result may come after the row has already been written, so the caller must then roll
// back its transaction; the "nothing was saved" messages depend on that.
bool CustomerRows::write(VaultCore& store, const Customer& c, bool queueSync, QString* error)
{
    const QString plains[5] = {c.name, c.phone, c.email, c.tax_id, c.bank_account};
    QString cipher[5];
    for (int i = 0; i < 5; ++i) {
        cipher[i] = store.enc(kCust, c.id, plains[i]);
        // An empty cipher text means failure only when there was something to encrypt; a customer
        // without an e-mail passes with an empty field.
        if (cipher[i].isEmpty() && !plains[i].isEmpty())
            return failWith(error, QStringLiteral("The customer could not be encrypted; nothing was saved."));
    }
    const QString phoneKey = phoneLookup(store, customerPhoneMatchKey(c.phone));
    const QString nameKey = nameLookup(store, nameMatchForm(c.name));
    // The same rule for the hashes: a missing hash is accepted when the match form is empty too,
    // such as a phone of "n/a". Otherwise the customer would be saved but could not be found by
    // that key.
    if ((phoneKey.isEmpty() && !customerPhoneMatchKey(c.phone).isEmpty())
        || (nameKey.isEmpty() && !nameMatchForm(c.name).isEmpty()))
        return failWith(error, QStringLiteral("The customer could not be encrypted; nothing was saved."));

    // An existing id is updated in place, but the WHERE clause leaves the row alone when it
    // belongs to another tenant. The tenant column is not among the updated ones, so a customer
    // cannot change tenant here.
    StatementGuard q(store.db,
                     "INSERT INTO customers(id, tenant_id, name_enc, phone_enc, email_enc, tax_id_enc, bank_account_enc, "
                     "vehicle_no, lpo_no, credit_limit, loyalty_points, opening_debt, phone_lookup, name_lookup) "
                     "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(id) DO UPDATE SET "
                     "name_enc=excluded.name_enc, phone_enc=excluded.phone_enc, email_enc=excluded.email_enc, "
                     "tax_id_enc=excluded.tax_id_enc, bank_account_enc=excluded.bank_account_enc, "
                     "vehicle_no=excluded.vehicle_no, lpo_no=excluded.lpo_no, credit_limit=excluded.credit_limit, "
                     "loyalty_points=excluded.loyalty_points, opening_debt=excluded.opening_debt, "
                     "phone_lookup=excluded.phone_lookup, name_lookup=excluded.name_lookup "
                     "WHERE customers.tenant_id = excluded.tenant_id;");
    q.bindAll(c.id, c.tenant_id, cipher[0], cipher[1], cipher[2], cipher[3], cipher[4], c.vehicle_no, c.lpo_no,
              c.credit_limit, c.loyalty_points, c.opening_debt, phoneKey, nameKey);
    if (!q.exec())
        return failWith(
            error,
            QStringLiteral("The customer could not be saved: %1").arg(QString::fromUtf8(sqlite3_errmsg(store.db))));
    // When the conflict branch's WHERE rejects the row, SQLite reports success with 0 changed
    // rows, so this count is the sign of a foreign row. Rewriting a row with equal values still
    // counts as 1. It has to be read before another statement changes the count.
    if (sqlite3_changes(store.db) == 0)
        return failWith(error,
                        QStringLiteral("The customer %1 belongs to another business; nothing was saved.").arg(c.id));

    // The entry carries the plain values and also the tier and discount, which the customers row
    // itself does not hold.
    if (queueSync
        && !store.enqueueOutboxUnlocked(c.tenant_id, QStringLiteral("customer"), c.id, c.id, QStringLiteral("upsert"),
                                        QJsonObject{
                                            {"name", c.name},
                                            {"phone", c.phone},
                                            {"email", c.email},
                                            {"tax_id", c.tax_id},
                                            {"bank_account", c.bank_account},
                                            {"vehicle_no", c.vehicle_no},
                                            {"lpo_no", c.lpo_no},
                                            {"credit_limit", c.credit_limit},
                                            {"loyalty_points", c.loyalty_points},
                                            {"opening_debt", c.opening_debt},
                                            {"price_tier", c.price_tier},
                                            {"tier_discount_percent", c.tier_discount_percent},
                                        }))
        return failWith(error, QStringLiteral("The customer's sync entry could not be queued; nothing was saved."));

    // The price tier member, in the same transaction; the map is only rewritten when it changes.
    const QString tenant = c.tenant_id.isEmpty() ? store.currentTenantId() : c.tenant_id;
    QJsonObject tiers = tierMap(store, tenant);
    const QJsonObject before = tiers;
    // Only terms that differ from the defaults are kept: "retail" with 0.004 percent is dropped,
    // "retail" with 2.5 percent stays, and another named tier stays even at 0 percent.
    const bool keep = (c.price_tier != QLatin1String("retail") && !c.price_tier.trimmed().isEmpty())
        || c.tier_discount_percent > 0.005;
    if (keep)
        tiers.insert(c.id, QJsonObject{{"price_tier", c.price_tier.isEmpty() ? QStringLiteral("retail") : c.price_tier},
                                       {"discount_pct", c.tier_discount_percent}});
    else
        tiers.remove(c.id);
    if (tiers != before && !store.setSecret(tierMapKey(tenant), json::compact(tiers)))
        return failWith(error, QStringLiteral("The customer's price tier could not be saved; nothing was saved."));
    return true;
}

void CustomerRows::fillMissingLookups(const VaultCore& store, const QString& tenantId)
{
    struct Missing { QString id, phone, name; };
    // Rows are collected first and updated later, so the SELECT is finished, by the end of the
    // inner block, before the same table is written.
    QList<Missing> missing;
    {
        StatementGuard q(store.db, "SELECT id, phone_enc, name_enc FROM customers WHERE tenant_id = ? "
                                   "AND phone_lookup IS NULL;");
        q.bind(1, tenantId);
        while (q.next()) {
            const QString id = q.text(0);
            missing.append({id, store.dec(kCust, id, q.text(1)), store.dec(kCust, id, q.text(2))});
        }
    }
    // With nothing to fill in, no write transaction is opened.
    if (missing.isEmpty())
        return;
    TransactionGuard txn(store.db);
    if (!txn.usable())
        return; // tried again on the next look-up
    StatementGuard u(store.db, "UPDATE customers SET phone_lookup = ?, name_lookup = ? WHERE id = ? AND tenant_id = ?;");
    for (const Missing& m : missing) {
        // The one prepared UPDATE serves each row, and SQLite accepts new bindings only after a
        // statement that has run is reset.
        u.reset();
        if (!u.bindAll(phoneLookup(store, customerPhoneMatchKey(m.phone)), nameLookup(store, nameMatchForm(m.name)),
                       m.id, tenantId)
                 .exec())
            return;
    }
    // Reached only after each update succeeded; a failure in the loop returns before the commit.
    txn.commit();
}

} // namespace zuvenika
