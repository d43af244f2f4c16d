// The online accounting package's JSON export: accounts, customers, suppliers and items, under
// "QueryResponse" or at the top level. A member of another JSON type than expected counts as
// absent, a number written as a string among them.
#include "services/quickbooks/QuickBooksImporter.h"

#include "services/quickbooks/ImportSkips.h"
#include "store/VaultCore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zuvenika {

namespace {

QString jsonText(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString() : QString();
}

QString jsonTextOr(const QJsonObject& o, const char* key, const char* fallbackKey)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString() : jsonText(o, fallbackKey);
}

double jsonNumber(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isDouble() ? v.toDouble() : 0;
}

QJsonObject jsonObject(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1String(key)).toObject();
}

// The elements of an array member, each read as an object (an empty one when it is not).
QList<QJsonObject> jsonObjects(const QJsonObject& o, const char* key)
{
    QList<QJsonObject> out;
    for (const QJsonValue& v : o.value(QLatin1String(key)).toArray())
        out.append(v.toObject());
    return out;
}

// The currency an entry names ("CurrencyRef": {"value": "CAD"}), else the file's own (a
// "CurrencyRef" beside the lists), else the shop's.
QString jsonCurrency(const QJsonObject& o, const QString& fileCurrency, const QString& shopCurrency)
{
    const QString own = jsonText(jsonObject(o, "CurrencyRef"), "value");
    return !own.isEmpty() ? own : !fileCurrency.isEmpty() ? fileCurrency : shopCurrency;
}

// One entry of a list left out, for the reason.
void addSkipped(ImportSkips& skips, const QString& list, const QString& reason)
{
    const QString kind = QStringLiteral("JSON ") + list;
    skips.add(kind + QStringLiteral(" entry"), reason, kind + QStringLiteral(" entries"));
}

// Whether an entry has no name, then counted as left out.
bool namelessEntry(const QString& name, ImportSkips& skips, const char* list)
{
    if (name.isEmpty())
        addSkipped(skips, QLatin1String(list), QStringLiteral("no name"));
    return name.isEmpty();
}

// The entries of the lists no reader takes (invoices, payments, ...), counted by list.
void addListsNotRead(ImportSkips& skips, const QJsonObject& data)
{
    static const QStringList kRead{QStringLiteral("Account"), QStringLiteral("Customer"), QStringLiteral("Vendor"),
                                   QStringLiteral("Item"), QStringLiteral("CurrencyRef")};
    for (auto it = data.constBegin(); it != data.constEnd(); ++it) {
        if (!it.value().isArray() || kRead.contains(it.key()))
            continue;
        for (const QJsonValue& v : it.value().toArray())
            if (v.isObject())
                addSkipped(skips, it.key(), QStringLiteral("this list is not read"));
    }
}

} // namespace

void QuickBooksImporter::parseQboJsonIntoBatch(const QString& content, const QString& currency,
                                               QuickBooksImportBatch& batch)
{
    const QJsonDocument doc = QJsonDocument::fromJson(content.toUtf8());
    if (!doc.isObject() && !doc.isArray())
        return;
    batch.addDetectedFormat(QStringLiteral("QuickBooks Online (.JSON)"));
    // A top-level array holds none of the named lists: the file is recognised and adds no record.
    if (!doc.isObject())
        return;
    const QJsonObject top = doc.object();
    const QJsonObject data = top.contains(QLatin1String("QueryResponse")) ? jsonObject(top, "QueryResponse") : top;
    QString fileCurrency = jsonText(jsonObject(data, "CurrencyRef"), "value");
    if (fileCurrency.isEmpty())
        fileCurrency = jsonText(jsonObject(top, "CurrencyRef"), "value");
    ImportSkips skips;

    for (const QJsonObject& o : jsonObjects(data, "Account")) {
        const QString name = jsonTextOr(o, "Name", "FullyQualifiedName");
        if (namelessEntry(name, skips, "Account"))
            continue;
        const ImportedAccountMapping placed = mapImportedAccountType(jsonText(o, "AccountType"), jsonText(o, "AccountSubType"));
        LedgerAccount a;
        a.id = VaultCore::newUuid();
        const QJsonValue number = o.value(QLatin1String("AcctNum"));
        a.code = number.isString() ? number.toString()
                                   : placed.codePrefix + QString::number(batch.ledgerAccounts.size() + 1);
        a.name = name;
        a.account_type = placed.accountType;
        a.sub_type = placed.subType;
        a.currency = jsonCurrency(o, fileCurrency, currency);
        a.opening_balance = jsonNumber(o, "CurrentBalance");
        batch.markCurrency(a.id, a.currency, currency);
        batch.ledgerAccounts.append(a);
    }
    for (const QJsonObject& o : jsonObjects(data, "Customer")) {
        Customer c;
        c.name = jsonTextOr(o, "DisplayName", "CompanyName");
        if (namelessEntry(c.name, skips, "Customer"))
            continue;
        c.id = VaultCore::newUuid();
        batch.markCurrency(c.id, jsonCurrency(o, fileCurrency, currency), currency);
        c.phone = jsonText(jsonObject(o, "PrimaryPhone"), "FreeFormNumber");
        c.email = jsonText(jsonObject(o, "PrimaryEmailAddr"), "Address");
        batch.customers.append(c);
    }
    for (const QJsonObject& o : jsonObjects(data, "Vendor")) {
        Vendor v;
        v.name = jsonTextOr(o, "DisplayName", "CompanyName");
        if (namelessEntry(v.name, skips, "Vendor"))
            continue;
        v.id = VaultCore::newUuid();
        batch.markCurrency(v.id, jsonCurrency(o, fileCurrency, currency), currency);
        v.phone = jsonText(jsonObject(o, "PrimaryPhone"), "FreeFormNumber");
        v.email = jsonText(jsonObject(o, "PrimaryEmailAddr"), "Address");
        v.tax_id = jsonText(o, "TaxIdentifier");
        v.opening_balance = jsonNumber(o, "Balance");
        batch.vendors.append(v);
    }
    for (const QJsonObject& o : jsonObjects(data, "Item")) {
        InventoryItem item;
        item.name = jsonText(o, "Name");
        if (namelessEntry(item.name, skips, "Item"))
            continue;
        item.id = VaultCore::newUuid();
        const QJsonValue sku = o.value(QLatin1String("Sku"));
        item.sku = sku.isString() ? sku.toString() : firstCharacters(item.name, 16);
        item.unit_price = jsonNumber(o, "UnitPrice");
        item.cost_price = jsonNumber(o, "PurchaseCost");
        item.stock_qty = jsonNumber(o, "QtyOnHand");
        item.currency = jsonCurrency(o, fileCurrency, currency);
        batch.markCurrency(item.id, item.currency, currency);
        batch.inventoryItems.append(item);
    }
    addListsNotRead(skips, data);
    skips.appendTo(batch.warnings);
}

} // namespace zuvenika
