// The tabular import: one table of a CSV file, a worksheet or an HTML table becomes accounts,
// customers, suppliers, items, transactions or statement lines of the batch.
#include "services/quickbooks/QuickBooksImporter.h"

#include "core/Clock.h"
#include "services/quickbooks/ImportTable.h"
#include "store/VaultDatabase.h"

#include <QLatin1String>

namespace zuvenika {

void QuickBooksImporter::parseTabularRowsIntoBatch(const QList<QStringList>& rows, const QString& label,
                                                   const QString& currency, const QString& statementAccount,
                                                   QuickBooksImportBatch& batch, const QString& formatLabel)
{
    if (rows.size() < 2)
        return;
    const ImportTable table(rows, label);
    const ImportTableKind kind = tableKind(table, label);
    batch.addDetectedFormat(formatLabel);
    switch (kind) {
    case ImportTableKind::Transactions:
        readTransactionRows(table, currency, batch);
        break;
    case ImportTableKind::BankStatement:
        readStatementRows(table, currency, statementAccount, batch);
        break;
    case ImportTableKind::Items:
        readItemRows(table, currency, batch);
        break;
    case ImportTableKind::Accounts:
        readAccountRows(table, currency, batch);
        break;
    case ImportTableKind::Vendors:
        readVendorRows(table, batch);
        break;
    case ImportTableKind::Customers:
        readCustomerRows(table, currency, batch);
        break;
    }
}

ImportTableKind QuickBooksImporter::tableKind(const ImportTable& table, const QString& label)
{
    const QString lowerLabel = label.toLower();
    if (table.hasColumn({QStringLiteral("transaction type"), QStringLiteral("trans type"), QStringLiteral("trnstype"),
                         QStringLiteral("doc type"), QStringLiteral("document type")}))
        return ImportTableKind::Transactions;
    if (table.hasColumn({QStringLiteral("paid in"), QStringLiteral("withdrawn"), QStringLiteral("money in"),
                         QStringLiteral("money out"), QStringLiteral("deposit"), QStringLiteral("withdrawal")}))
        return ImportTableKind::BankStatement;
    if (table.hasColumn({QStringLiteral("debit")}) && table.hasColumn({QStringLiteral("credit")})
        && table.hasColumn({QStringLiteral("date"), QStringLiteral("completion time")}))
        return ImportTableKind::BankStatement;
    // The commonest bank export: a date and one signed amount, and no one to bill.
    if (table.hasColumn({QStringLiteral("date"), QStringLiteral("trans date"), QStringLiteral("value date"),
                         QStringLiteral("completion time")})
        && table.hasColumn({QStringLiteral("amount")})
        && !table.hasColumn({QStringLiteral("customer"), QStringLiteral("customer name"), QStringLiteral("client"),
                             QStringLiteral("company"), QStringLiteral("display name")}))
        return ImportTableKind::BankStatement;
    if (table.hasColumn({QStringLiteral("product/service"), QStringLiteral("product/service full name"),
                         QStringLiteral("item name"), QStringLiteral("sales price"), QStringLiteral("sales price/rate"),
                         QStringLiteral("unit price"), QStringLiteral("quantity on hand"),
                         QStringLiteral("qty on hand"), QStringLiteral("stock qty"), QStringLiteral("sku")}))
        return ImportTableKind::Items;
    if (holdsAny(lowerLabel,
                 {QLatin1String("product"), QLatin1String("item"), QLatin1String("inventory"), QLatin1String("stock")}))
        return ImportTableKind::Items;
    if (table.hasColumn({QStringLiteral("account"), QStringLiteral("account name"), QStringLiteral("full name")})
        && table.hasColumn({QStringLiteral("detail type"), QStringLiteral("account type"),
                            QStringLiteral("quickbooks balance"), QStringLiteral("number")}))
        return ImportTableKind::Accounts;
    if (holdsAny(lowerLabel, {QLatin1String("account"), QLatin1String("coa"), QLatin1String("chart")}))
        return ImportTableKind::Accounts;
    if (table.hasColumn({QStringLiteral("vendor"), QStringLiteral("supplier"), QStringLiteral("vendor name"),
                         QStringLiteral("supplier name"), QStringLiteral("business id no")}))
        return ImportTableKind::Vendors;
    if (holdsAny(lowerLabel, {QLatin1String("vendor"), QLatin1String("supplier")}))
        return ImportTableKind::Vendors;
    return ImportTableKind::Customers;
}

void QuickBooksImporter::readAccountRows(const ImportTable& table, const QString& currency,
                                         QuickBooksImportBatch& batch)
{
    const int nameCol = table.column({QStringLiteral("account"), QStringLiteral("full name"),
                                      QStringLiteral("account name"), QStringLiteral("name")});
    const int numberCol = table.column(
        {QStringLiteral("number"), QStringLiteral("account #"), QStringLiteral("code"), QStringLiteral("accnum")});
    const int typeCol = table.column({QStringLiteral("type"), QStringLiteral("account type")});
    const int detailCol =
        table.column({QStringLiteral("detail type"), QStringLiteral("sub-type"), QStringLiteral("description")});
    const int balanceCol = table.column({QStringLiteral("quickbooks balance"), QStringLiteral("balance"),
                                         QStringLiteral("bank balance"), QStringLiteral("opening balance")});
    const bool balanceComma = table.readsDecimalComma(balanceCol);
    // One counter for the table, whatever prefix each account gets.
    int counter = 1;
    for (const QStringList* row : table.dataRows()) {
        const QString name = ImportTable::value(*row, nameCol);
        if (name.isEmpty())
            continue;
        const ImportedAccountMapping mapping = mapImportedAccountType(
            ImportTable::value(*row, typeCol), ImportTable::value(*row, detailCol) + QLatin1Char(' ') + name);
        LedgerAccount account;
        account.id = VaultDatabase::newUuid();
        account.code = ImportTable::value(*row, numberCol);
        if (account.code.isEmpty())
            account.code = mapping.codePrefix + QString::number(counter++);
        account.name = name;
        account.account_type = mapping.accountType;
        account.sub_type = mapping.subType;
        account.currency = currency;
        account.opening_balance = parseImportAmountAs(ImportTable::value(*row, balanceCol), balanceComma);
        batch.ledgerAccounts.append(account);
    }
}

void QuickBooksImporter::readCustomerRows(const ImportTable& table, const QString& currency,
                                          QuickBooksImportBatch& batch)
{
    const int nameCol =
        table.column({QStringLiteral("customer"), QStringLiteral("customer full name"), QStringLiteral("full name"),
                      QStringLiteral("display name"), QStringLiteral("company"), QStringLiteral("name")});
    const int phoneCol =
        table.column({QStringLiteral("phone"), QStringLiteral("phone numbers"), QStringLiteral("numbers"),
                      QStringLiteral("mobile"), QStringLiteral("telephone")});
    const int emailCol = table.column({QStringLiteral("email"), QStringLiteral("e-mail")});
    const int taxCol = table.column(
        {QStringLiteral("tax resale no."), QStringLiteral("tax id"), QStringLiteral("kra pin"), QStringLiteral("pin")});
    const int balanceCol = table.column({QStringLiteral("open balance"), QStringLiteral("balance")});
    for (const QStringList* row : table.dataRows()) {
        // A list without a name column names its customers in the first cell.
        const QString name = ImportTable::value(*row, nameCol < 0 ? 0 : nameCol);
        if (name.isEmpty())
            continue;
        Customer customer;
        customer.id = VaultDatabase::newUuid();
        customer.name = name;
        customer.phone = ImportTable::value(*row, phoneCol);
        customer.email = ImportTable::value(*row, emailCol);
        customer.tax_id = ImportTable::value(*row, taxCol);
        batch.customers.append(customer);
        if (balanceCol < 0)
            continue;
        const double balance = parseImportAmount(ImportTable::value(*row, balanceCol));
        if (balance <= 0.01)
            continue;
        FinancialDocument invoice = oneLineDocument(QStringLiteral("Opening Balance Receivable"), balance, currency);
        invoice.doc_type = QStringLiteral("invoice");
        invoice.doc_number = QStringLiteral("QBO-BAL-") + QString::number(batch.documents.size() + 1001);
        invoice.status = QStringLiteral("sent");
        invoice.customer_name = customer.name;
        invoice.customer_phone = customer.phone;
        invoice.customer_email = customer.email;
        invoice.created_at = Clock::nowUtc().toString(Qt::ISODate);
        invoice.notes = QStringLiteral("Opening balance imported from QuickBooks / Excel");
        batch.documents.append(invoice);
    }
}

void QuickBooksImporter::readVendorRows(const ImportTable& table, QuickBooksImportBatch& batch)
{
    const int nameCol =
        table.column({QStringLiteral("vendor"), QStringLiteral("supplier"), QStringLiteral("vendor name"),
                      QStringLiteral("supplier name"), QStringLiteral("company"), QStringLiteral("name")});
    const int contactCol = table.column({QStringLiteral("contact"), QStringLiteral("contact person")});
    const int phoneCol = table.column({QStringLiteral("phone"), QStringLiteral("phone numbers"),
                                       QStringLiteral("mobile"), QStringLiteral("telephone")});
    const int emailCol = table.column({QStringLiteral("email"), QStringLiteral("e-mail")});
    const int taxCol = table.column({QStringLiteral("tax id"), QStringLiteral("business id no."),
                                     QStringLiteral("kra pin"), QStringLiteral("vat")});
    const int termsCol = table.column({QStringLiteral("terms"), QStringLiteral("payment terms")});
    const int balanceCol = table.column({QStringLiteral("open balance"), QStringLiteral("balance")});
    if (nameCol < 0)
        return;
    const bool balanceComma = table.readsDecimalComma(balanceCol);
    for (const QStringList* row : table.dataRows()) {
        const QString name = ImportTable::value(*row, nameCol);
        if (name.isEmpty())
            continue;
        Vendor vendor;
        vendor.id = VaultDatabase::newUuid();
        vendor.name = name;
        vendor.contact_person = ImportTable::value(*row, contactCol);
        vendor.phone = ImportTable::value(*row, phoneCol);
        vendor.email = ImportTable::value(*row, emailCol);
        vendor.tax_id = ImportTable::value(*row, taxCol);
        const QString terms = ImportTable::value(*row, termsCol);
        vendor.payment_terms = terms.isEmpty() ? QStringLiteral("Net 30") : terms;
        vendor.opening_balance = parseImportAmountAs(ImportTable::value(*row, balanceCol), balanceComma);
        batch.vendors.append(vendor);
    }
}

void QuickBooksImporter::readItemRows(const ImportTable& table, const QString& currency, QuickBooksImportBatch& batch)
{
    const int nameCol = table.column({QStringLiteral("product/service full name"), QStringLiteral("product/service"),
                                      QStringLiteral("item name"), QStringLiteral("name"), QStringLiteral("item")});
    const int skuCol = table.column({QStringLiteral("sku"), QStringLiteral("code"), QStringLiteral("item code")});
    const int categoryCol = table.column({QStringLiteral("category"), QStringLiteral("group")});
    const int descriptionCol = table.column({QStringLiteral("sales description"), QStringLiteral("description")});
    const int priceCol =
        table.column({QStringLiteral("sales price/rate"), QStringLiteral("sales price"), QStringLiteral("price"),
                      QStringLiteral("rate"), QStringLiteral("unit price"), QStringLiteral("unit_price")});
    const int costCol =
        table.column({QStringLiteral("purchase cost"), QStringLiteral("cost"), QStringLiteral("unit cost"),
                      QStringLiteral("cost_price"), QStringLiteral("buying price")});
    const int quantityCol =
        table.column({QStringLiteral("quantity on hand"), QStringLiteral("qty on hand"), QStringLiteral("quantity"),
                      QStringLiteral("stock"), QStringLiteral("in stock"), QStringLiteral("stock_qty")});
    const int reorderCol = table.column({QStringLiteral("reorder point"), QStringLiteral("low stock"),
                                         QStringLiteral("alert"), QStringLiteral("low_stock_threshold")});
    const int unitCol = table.column({QStringLiteral("unit"), QStringLiteral("uom")});
    const int typeCol = table.column({QStringLiteral("type")});
    for (const QStringList* row : table.dataRows()) {
        QString name = ImportTable::value(*row, nameCol);
        if (name.isEmpty())
            name = ImportTable::value(*row, descriptionCol);
        if (name.isEmpty())
            continue;
        InventoryItem item;
        item.id = VaultDatabase::newUuid();
        item.sku = ImportTable::value(*row, skuCol);
        if (item.sku.isEmpty())
            item.sku = firstCharacters(name, 18).toUpper();
        item.name = name;
        // The category travels by its name until the commit finds or makes it.
        item.category_id = ImportTable::value(*row, categoryCol);
        if (item.category_id.isEmpty())
            item.category_id = QStringLiteral("General");
        item.unit = ImportTable::value(*row, unitCol);
        if (item.unit.isEmpty())
            item.unit = QStringLiteral("pcs");
        item.unit_price = qAbs(parseImportAmount(ImportTable::value(*row, priceCol)));
        item.cost_price = qAbs(parseImportAmount(ImportTable::value(*row, costCol)));
        item.stock_qty = qMax(0.0, parseImportAmount(ImportTable::value(*row, quantityCol)));
        const double reorder = parseImportAmount(ImportTable::value(*row, reorderCol));
        item.low_stock_threshold = reorder > 0 ? reorder : 10;
        item.currency = currency;
        item.tax_rate = 16;
        item.track_inventory =
            !ImportTable::value(*row, typeCol).contains(QLatin1String("service"), Qt::CaseInsensitive);
        batch.inventoryItems.append(item);
    }
}

FinancialDocument QuickBooksImporter::oneLineDocument(const QString& lineName, double amount, const QString& currency)
{
    FinancialDocument doc;
    doc.id = VaultDatabase::newUuid();
    doc.local_uuid = doc.id;
    doc.currency = currency;
    DocumentLineItem line;
    line.name = lineName;
    line.unit = QStringLiteral("pcs");
    line.quantity = 1;
    line.unit_price = amount;
    line.tax_rate = 0;
    doc.line_items.append(line);
    doc.subtotal = amount;
    doc.grand_total = amount;
    return doc;
}

QString QuickBooksImporter::columnDate(const QString& text, bool dayFirst)
{
    return readImportDateText(text, dayFirst);
}

QString QuickBooksImporter::firstCharacters(const QString& text, qsizetype n)
{
    if (text.size() <= n)
        return text;
    if (n > 0 && text.at(n - 1).isHighSurrogate())
        --n;
    return text.left(n);
}

} // namespace zuvenika
