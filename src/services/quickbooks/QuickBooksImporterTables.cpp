// The tabular import: one table of a CSV file, a worksheet or an HTML table becomes accounts,
// customers, suppliers, items, transactions or statement lines of the batch.
#include "services/quickbooks/QuickBooksImporter.h"

#include "core/Clock.h"
#include "services/quickbooks/ImportSkips.h"
#include "services/quickbooks/ImportCatalogue.h"
#include "services/quickbooks/ImportTable.h"
#include "store/VaultCore.h"

#include <QLatin1String>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace zuvenika {

// Takes one table from raw rows to batch records: finds the user's choice for it, settles its
// kind, has readTableRows read it, and notes in batch.tables what was done. A table left out is
// noted there too, with a warning that says why.
void QuickBooksImporter::parseTabularRowsIntoBatch(const QList<QStringList>& rows, const QString& label,
                                                   const QString& currency, const QString& statementAccount,
                                                   QuickBooksImportBatch& batch, const QString& formatLabel)
{
    // A header row and one row of data are the least a table can have. Anything shorter is dropped
    // here without a warning, a detected format or an entry in batch.tables.
    if (rows.size() < 2)
        return;
    ImportTable table(rows, label);
    // A choice is tied to its table by the label alone, so a table must come with the same label
    // each time it is parsed, or its choice is not found.
    const auto chosen = std::find_if(batch.chosen.cbegin(), batch.chosen.cend(),
                                     [&](const ImportTableChoice& c) { return c.source == label; });
    // Handed over before the headers, the kind and the columns are asked for, so that those
    // answers can take the choice into account.
    if (chosen != batch.chosen.cend())
        table.setChoice(&*chosen);
    ImportTableChoice read;
    read.source = label;
    read.headers = table.headers();
    // The user's kind replaces the headers' rules altogether; tableKind is not even asked then.
    read.kind = chosen != batch.chosen.cend() ? chosen->kind : tableKind(table, label);
    // Without a choice the table counts as recognised for now; the customer check further down may
    // still take that back.
    read.recognised = chosen == batch.chosen.cend() || chosen->recognised;
    batch.addDetectedFormat(formatLabel);
    if (!read.recognised) {
        // Left out by the user in the review, or by the headers' rules before.
        batch.warnings.append(chosen != batch.chosen.cend()
                                  ? QStringLiteral("%1: left out in the review; nothing of it was imported.").arg(label)
                                  : table.notRecognised());
    } else {
        readTableRows(table, read.kind, currency, statementAccount, batch);
        // The kind no other rule took: a customer list only when it names customers. One the
        // user called a customer list stays one, its name column still to be chosen.
        if (read.kind == ImportTableKind::Customers && !customerNameColumns(table).any()) {
            batch.warnings.append(table.notRecognised());
            // Without a choice this turns recognised to false, and the warning above tells the
            // user that the table was not understood.
            read.recognised = chosen != batch.chosen.cend();
        }
    }
    // Taken last, after the readers have made their column lookups through the table; asked for
    // earlier, it would come before those lookups.
    read.fields = table.fieldsRead();
    batch.tables.append(read);
}

// Sends the table to the reader for its kind. The readers share one ImportSkips, made afresh for
// this table, so rows left out are gathered and added to the warnings together at the end.
void QuickBooksImporter::readTableRows(const ImportTable& table, ImportTableKind kind, const QString& currency,
                                       const QString& statementAccount, QuickBooksImportBatch& batch)
{
    ImportSkips skips;
    switch (kind) {
    case ImportTableKind::Transactions:
        readTransactionRows(table, currency, batch, skips);
        break;
    case ImportTableKind::BankStatement:
        readStatementRows(table, currency, statementAccount, batch, skips);
        break;
    case ImportTableKind::Items:
        readItemRows(table, currency, batch, skips);
        break;
    case ImportTableKind::Accounts:
        readAccountRows(table, currency, batch, skips);
        break;
    case ImportTableKind::Vendors:
        readVendorRows(table, currency, batch, skips);
        break;
    case ImportTableKind::Customers:
        // With no column to name a customer, no row is read; parseTabularRowsIntoBatch makes the
        // same test afterwards and adds the warning.
        if (customerNameColumns(table).any())
            readCustomerRows(table, currency, batch, skips);
        break;
    }
    skips.appendTo(batch.warnings);
}

// The rules run from top to bottom and the first that fits wins, so their order is part of the
// result. For items, accounts and suppliers the headers are tried before words in the label.
// Moving a rule changes how tables that fit two of them are read.
ImportTableKind QuickBooksImporter::tableKind(const ImportTable& table, const QString& label)
{
    const QString lowerLabel = label.toLower();
    // Must stay ahead of the statement rules: a list with "Date", "Transaction Type" and "Amount"
    // and no customer column would also fit the rule for a date with one amount.
    if (table.hasColumn({QStringLiteral("transaction type"), QStringLiteral("trans type"), QStringLiteral("trnstype"),
                         QStringLiteral("doc type"), QStringLiteral("document type")}))
        return ImportTableKind::Transactions;
    // One of these headers is enough, as each speaks of money moving in or out of an account.
    if (table.hasColumn({QStringLiteral("paid in"), QStringLiteral("withdrawn"), QStringLiteral("money in"),
                         QStringLiteral("money out"), QStringLiteral("deposit"), QStringLiteral("withdrawal"),
                         QStringLiteral("paid out"), QStringLiteral("deposits"), QStringLiteral("withdrawals")}))
        return ImportTableKind::BankStatement;
    // Debit and credit alone do not make a statement, since a trial balance has both; the date
    // column is what tells them apart.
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
    // Tested before the account and supplier headers, so a price list that also has a "Supplier"
    // column is still read as items.
    if (table.hasColumn({QStringLiteral("product/service"), QStringLiteral("product/service full name"),
                         QStringLiteral("item name"), QStringLiteral("sales price"), QStringLiteral("sales price/rate"),
                         QStringLiteral("unit price"), QStringLiteral("quantity on hand"),
                         QStringLiteral("qty on hand"), QStringLiteral("stock qty"), QStringLiteral("sku")}))
        return ImportTableKind::Items;
    // The label is tried when the item headers gave nothing. It comes before the account and
    // supplier rules, so a label such as "Stock suppliers" makes an item list.
    if (holdsAny(lowerLabel,
                 {QLatin1String("product"), QLatin1String("item"), QLatin1String("inventory"), QLatin1String("stock")}))
        return ImportTableKind::Items;
    // An account column needs a second sign beside it, such as "Account type" or "Number", because
    // a name under "Full name" may just as well be a person's.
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
    // What is left over is called a customer list without proof. The caller therefore checks that
    // it has a customer name column before taking it as recognised.
    return ImportTableKind::Customers;
}

// Turns the rows into ledger accounts with fresh ids. The columns and the decimal sign are settled
// once for the table, then applied to the rows; a row without a name is left out.
void QuickBooksImporter::readAccountRows(const ImportTable& table, const QString& currency,
                                         QuickBooksImportBatch& batch, ImportSkips& skips)
{
    const int nameCol = table.field(QStringLiteral("Name"),
                                    {QStringLiteral("account"), QStringLiteral("full name"),
                                     QStringLiteral("account name"), QStringLiteral("name")});
    const int numberCol = table.field(
        QStringLiteral("Number"),
        {QStringLiteral("number"), QStringLiteral("account #"), QStringLiteral("code"), QStringLiteral("accnum")});
    const int typeCol = table.field(QStringLiteral("Type"), {QStringLiteral("type"), QStringLiteral("account type")});
    const int detailCol =
        table.field(QStringLiteral("Detail type"),
                    {QStringLiteral("detail type"), QStringLiteral("sub-type"), QStringLiteral("description")});
    const int balanceCol = table.field(QStringLiteral("Balance"),
                                       {QStringLiteral("quickbooks balance"), QStringLiteral("balance"),
                                        QStringLiteral("bank balance"), QStringLiteral("opening balance")});
    const bool balanceComma = table.readsDecimalComma(balanceCol);
    const int currencyCol = currencyColumn(table);
    // One counter for the table, whatever prefix each account gets.
    int counter = 1;
    for (const QStringList* row : table.dataRows()) {
        const QString name = ImportTable::value(*row, nameCol);
        if (nameless(name, table, *row, QStringLiteral("no account name"), skips))
            continue;
        // The account's name is joined to its detail type, so the mapping has words to go by even
        // when the detail cell is empty.
        const ImportedAccountMapping mapping = mapImportedAccountType(
            ImportTable::value(*row, typeCol), ImportTable::value(*row, detailCol) + QLatin1Char(' ') + name);
        LedgerAccount account;
        account.id = VaultCore::newUuid();
        account.code = ImportTable::value(*row, numberCol);
        // The counter moves on only when a code has to be made. If the first and third rows lack a
        // number and the second has one, the made codes end in 1 and 2.
        if (account.code.isEmpty())
            account.code = mapping.codePrefix + QString::number(counter++);
        account.name = name;
        account.account_type = mapping.accountType;
        account.sub_type = mapping.subType;
        // Needs the id set above, since the currency mark is kept against it.
        account.currency = markedCurrency(batch, account.id, *row, currencyCol, currency);
        account.opening_balance = parseImportAmountAs(ImportTable::value(*row, balanceCol), balanceComma);
        batch.ledgerAccounts.append(account);
    }
}

// Adds a customer for a named row and, where the row shows money owed, an invoice for that
// balance. The customer goes into the batch first, so the early exits below drop the invoice and
// not the customer.
void QuickBooksImporter::readCustomerRows(const ImportTable& table, const QString& currency,
                                          QuickBooksImportBatch& batch, ImportSkips& skips)
{
    const CustomerNameColumns names = customerNameColumns(table);
    const int phoneCol =
        table.field(QStringLiteral("Phone"),
                    {QStringLiteral("phone"), QStringLiteral("phone numbers"), QStringLiteral("numbers"),
                     QStringLiteral("mobile"), QStringLiteral("telephone")});
    const int emailCol = table.field(QStringLiteral("Email"), {QStringLiteral("email"), QStringLiteral("e-mail")});
    const int taxCol = table.field(
        QStringLiteral("Tax PIN"),
        {QStringLiteral("tax resale no."), QStringLiteral("tax id"), QStringLiteral("kra pin"), QStringLiteral("pin")});
    const int balanceCol =
        table.field(QStringLiteral("Balance"), {QStringLiteral("open balance"), QStringLiteral("balance")});
    const bool balanceComma = table.readsDecimalComma(balanceCol);
    const int currencyCol = currencyColumn(table);
    for (const QStringList* row : table.dataRows()) {
        const QString name = names.nameOf(*row);
        if (nameless(name, table, *row, QStringLiteral("no customer name"), skips))
            continue;
        // Worked out once, because the customer and the opening invoice are both marked with it.
        const QString own = rowCurrency(*row, currencyCol, currency);
        Customer customer;
        customer.id = VaultCore::newUuid();
        customer.name = name;
        customer.phone = ImportTable::value(*row, phoneCol);
        customer.email = ImportTable::value(*row, emailCol);
        customer.tax_id = ImportTable::value(*row, taxCol);
        batch.markCurrency(customer.id, own, currency);
        batch.customers.append(customer);
        if (balanceCol < 0)
            continue;
        const double balance = parseImportAmountAs(ImportTable::value(*row, balanceCol), balanceComma);
        // A balance of 0.01 or less makes no invoice, and neither does a negative one, where the
        // customer is in credit.
        if (balance <= 0.01)
            continue;
        FinancialDocument invoice = oneLineDocument(QStringLiteral("Opening Balance Receivable"), balance, own);
        invoice.doc_type = QStringLiteral("invoice");
        // Numbered from the count of documents already in the batch, so it must be made before the
        // append: with none there the number is QBO-BAL-1001, with three it is QBO-BAL-1004.
        invoice.doc_number = QStringLiteral("QBO-BAL-") + QString::number(batch.documents.size() + 1001);
        invoice.status = QStringLiteral("sent");
        // The invoice carries copies of the customer's name, phone and email; no customer id is
        // set on it here.
        invoice.customer_name = customer.name;
        invoice.customer_phone = customer.phone;
        invoice.customer_email = customer.email;
        invoice.created_at = Clock::nowUtc().toString(Qt::ISODate);
        invoice.notes = QStringLiteral("Opening balance imported from QuickBooks / Excel");
        // The invoice has an id of its own, so the mark made for the customer does not cover it.
        batch.markCurrency(invoice.id, own, currency);
        batch.documents.append(invoice);
    }
}

// Finds where a customer's name stands, in order of trust: a column for the whole name, then first
// and last name, then a company or plain name column. readTableRows, parseTabularRowsIntoBatch and
// readCustomerRows all ask here, so they agree on whether the table names customers.
QuickBooksImporter::CustomerNameColumns QuickBooksImporter::customerNameColumns(const ImportTable& table)
{
    CustomerNameColumns c;
    c.name = table.field(QStringLiteral("Name"),
                         {QStringLiteral("customer"), QStringLiteral("customer full name"),
                          QStringLiteral("customer name"), QStringLiteral("party name"), QStringLiteral("full name"),
                          QStringLiteral("display name"), QStringLiteral("client")});
    // A whole-name column settles it; the first, last and company columns are then not looked for.
    if (c.name >= 0)
        return c;
    c.first = table.field(QStringLiteral("First name"),
                          {QStringLiteral("first name"), QStringLiteral("firstname"), QStringLiteral("first_name")});
    c.last = table.field(QStringLiteral("Last name"),
                         {QStringLiteral("last name"), QStringLiteral("lastname"), QStringLiteral("last_name")});
    // With neither part of a person's name present, a company or a plain "name" column serves as
    // the whole name.
    if (c.first < 0 && c.last < 0) {
        c.name = table.field(QStringLiteral("Name"), {QStringLiteral("company"), QStringLiteral("name")});
        return c;
    }
    // A person's names, and a firm's where the row gives none. "First Name" holds the word
    // "name": only a column of its own is the whole name.
    c.company = table.field(QStringLiteral("Company"), {QStringLiteral("company")});
    const int plain = table.column({QStringLiteral("name")});
    // If the plain lookup only landed on the first or last name column again, c.name keeps the
    // negative value from the lookup at the top, and nameOf joins the parts instead.
    if (plain != c.first && plain != c.last)
        c.name = plain;
    return c;
}

// Tries the whole name, then the first and last names joined, then the company, and returns the
// first that is not empty. An empty result makes readCustomerRows leave the row out.
QString QuickBooksImporter::CustomerNameColumns::nameOf(const QStringList& row) const
{
    QString n = ImportTable::value(row, name);
    // The trim removes the joining space when one part is missing: "Ann" with no last name gives
    // "Ann", and two empty parts give an empty string, which lets the company be tried.
    if (n.isEmpty())
        n = QStringList{ImportTable::value(row, first), ImportTable::value(row, last)}.join(QLatin1Char(' ')).trimmed();
    if (n.isEmpty())
        n = ImportTable::value(row, company);
    return n;
}

// Turns named rows into vendors. Unlike a customer's balance, which becomes an invoice, a vendor's
// balance stays on the vendor as its opening balance.
void QuickBooksImporter::readVendorRows(const ImportTable& table, const QString& currency, QuickBooksImportBatch& batch,
                                        ImportSkips& skips)
{
    const int nameCol =
        table.field(QStringLiteral("Name"),
                    {QStringLiteral("vendor"), QStringLiteral("supplier"), QStringLiteral("vendor name"),
                     QStringLiteral("supplier name"), QStringLiteral("company"), QStringLiteral("name")});
    const int contactCol =
        table.field(QStringLiteral("Contact"), {QStringLiteral("contact"), QStringLiteral("contact person")});
    const int phoneCol = table.field(QStringLiteral("Phone"),
                                     {QStringLiteral("phone"), QStringLiteral("phone numbers"),
                                      QStringLiteral("mobile"), QStringLiteral("telephone")});
    const int emailCol = table.field(QStringLiteral("Email"), {QStringLiteral("email"), QStringLiteral("e-mail")});
    const int taxCol = table.field(QStringLiteral("Tax PIN"),
                                   {QStringLiteral("tax id"), QStringLiteral("business id no."),
                                    QStringLiteral("kra pin"), QStringLiteral("vat")});
    const int termsCol =
        table.field(QStringLiteral("Terms"), {QStringLiteral("terms"), QStringLiteral("payment terms")});
    const int balanceCol =
        table.field(QStringLiteral("Balance"), {QStringLiteral("open balance"), QStringLiteral("balance")});
    const bool balanceComma = table.readsDecimalComma(balanceCol);
    const int currencyCol = currencyColumn(table);
    for (const QStringList* row : table.dataRows()) {
        const QString name = ImportTable::value(*row, nameCol);
        if (nameless(name, table, *row, QStringLiteral("no supplier name"), skips))
            continue;
        Vendor vendor;
        vendor.id = VaultCore::newUuid();
        vendor.name = name;
        vendor.contact_person = ImportTable::value(*row, contactCol);
        vendor.phone = ImportTable::value(*row, phoneCol);
        vendor.email = ImportTable::value(*row, emailCol);
        vendor.tax_id = ImportTable::value(*row, taxCol);
        const QString terms = ImportTable::value(*row, termsCol);
        // An empty cell, or a table without a terms column, gives the vendor "Net 30".
        vendor.payment_terms = terms.isEmpty() ? QStringLiteral("Net 30") : terms;
        vendor.opening_balance = parseImportAmountAs(ImportTable::value(*row, balanceCol), balanceComma);
        // The returned code is not needed here: the call is made for the mark it leaves against
        // the vendor's id.
        markedCurrency(batch, vendor.id, *row, currencyCol, currency);
        batch.vendors.append(vendor);
    }
}

// Settles once for the table which column feeds which item field, so that readItemRows reads its
// rows by the same plan throughout.
QuickBooksImporter::ItemColumns QuickBooksImporter::itemColumns(const ImportTable& table)
{
    ItemColumns c;
    using Use = ImportTable::Use;
    c.name =
        table.field(QStringLiteral("Name"),
                    {QStringLiteral("product/service full name"), QStringLiteral("product/service"),
                     QStringLiteral("item name"), QStringLiteral("product name"), QStringLiteral("name"),
                     QStringLiteral("title"), QStringLiteral("product"), QStringLiteral("item")},
                    Use::Figure);
    c.sku = table.field(QStringLiteral("SKU"),
                                   {QStringLiteral("sku"), QStringLiteral("variant sku"), QStringLiteral("code"),
                                    QStringLiteral("item code"), QStringLiteral("reference")});
    c.barcode =
        table.field(QStringLiteral("Barcode"),
                    {QStringLiteral("barcode"), QStringLiteral("variant barcode"), QStringLiteral("ean"),
                     QStringLiteral("ean13"), QStringLiteral("upc"), QStringLiteral("gtin")});
    c.category =
        table.field(QStringLiteral("Category"),
                    {QStringLiteral("category"), QStringLiteral("categories"), QStringLiteral("group")});
    c.description = table.field(QStringLiteral("Description"),
                                           {QStringLiteral("sales description"), QStringLiteral("description")});
    // Besides the column, this lookup fills priceIncludesTax, which later decides whether
    // readItemRows takes the tax out of the price.
    c.price = table.priceField(
        QStringLiteral("Price"),
        {QStringLiteral("sales price/rate"), QStringLiteral("sales price"), QStringLiteral("regular price"),
         QStringLiteral("selling price"), QStringLiteral("retail price"), QStringLiteral("variant price"),
         QStringLiteral("price"), QStringLiteral("rate"), QStringLiteral("unit price"), QStringLiteral("unit_price")},
        &c.priceIncludesTax);
    c.cost =
        table.field(QStringLiteral("Cost"),
                    {QStringLiteral("purchase cost"), QStringLiteral("cost"), QStringLiteral("unit cost"),
                     QStringLiteral("cost_price"), QStringLiteral("buying price"), QStringLiteral("cost per item"),
                     QStringLiteral("buying cost")},
                    Use::Figure);
    // Never "pcs": in many lists that is the pack size.
    c.quantity = table.field(
        QStringLiteral("Quantity"),
        {QStringLiteral("quantity on hand"), QStringLiteral("qty on hand"), QStringLiteral("quantity"),
         QStringLiteral("stock"), QStringLiteral("in stock"), QStringLiteral("stock_qty"), QStringLiteral("qty"),
         QStringLiteral("inventory qty"), QStringLiteral("variant inventory qty"), QStringLiteral("on hand")},
        Use::Figure);
    c.reorder = table.field(QStringLiteral("Reorder point"),
                                       {QStringLiteral("reorder point"), QStringLiteral("low stock"),
                                        QStringLiteral("alert"), QStringLiteral("low_stock_threshold")});
    c.unit = table.field(QStringLiteral("Unit"), {QStringLiteral("unit"), QStringLiteral("uom")});
    c.type = table.field(QStringLiteral("Type"), {QStringLiteral("type")});
    // What ties variations to their product: a handle carried down, or a parent named by its id.
    c.handle = table.field(QStringLiteral("Handle"), {QStringLiteral("handle")});
    c.id = table.field(QStringLiteral("ID"), {QStringLiteral("id")});
    c.parent =
        table.field(QStringLiteral("Parent"), {QStringLiteral("parent"), QStringLiteral("parent sku")});
    c.options = table.optionValueColumns();
    // These follow the lookups because they need the columns found. The decimal sign is judged for
    // a whole column, as one cell can be unclear: "12,500" may be twelve and a half or twelve
    // thousand five hundred.
    c.priceComma = table.readsDecimalComma(c.price);
    c.costComma = table.readsDecimalComma(c.cost);
    c.quantityComma = table.readsDecimalComma(c.quantity);
    c.reorderComma = table.readsDecimalComma(c.reorder);
    return c;
}

// Builds an item from each usable row but hands it to an ImportCatalogue instead of the batch,
// since a variation can depend on its product's row. The finished items come out once the last row
// is in.
void QuickBooksImporter::readItemRows(const ImportTable& table, const QString& currency, QuickBooksImportBatch& batch,
                                      ImportSkips& skips)
{
    const ItemColumns c = itemColumns(table);
    const int currencyCol = currencyColumn(table);
    ImportCatalogue catalogue;
    for (const QStringList* row : table.dataRows()) {
        ImportCatalogue::Row r;
        r.handle = ImportTable::value(*row, c.handle);
        // The cell may list several types; the first one counts, in lower case, so "Variation,
        // Virtual" becomes "variation".
        r.type = ImportTable::value(*row, c.type).section(QLatin1Char(','), 0, 0).trimmed().toLower();
        // A variation's row may leave the name to its product's.
        const bool linked = !r.handle.isEmpty() || r.type == QLatin1String("variation");
        QString name = ImportTable::value(*row, c.name);
        // A description stands in for a missing name on ordinary rows alone. A linked row keeps
        // its empty name, so that its description is not mistaken for one.
        if (name.isEmpty() && !linked)
            name = ImportTable::value(*row, c.description);
        // For a linked row the test stops at the first half, so nameless is not called and a
        // missing name is not counted as a skip.
        if (!linked && nameless(name, table, *row, QStringLiteral("no product name"), skips))
            continue;
        // A figure that says something else (a date, words) leaves its row out, said.
        const QString unreadable = unreadableFigures(table, row,
                                                     {{QStringLiteral("price"), c.price},
                                                      {QStringLiteral("cost"), c.cost},
                                                      {QStringLiteral("quantity"), c.quantity}});
        if (!unreadable.isEmpty()) {
            batch.warnings.append(unreadable);
            continue;
        }
        // The item is filled in place inside r, so r must not be moved away before the last field
        // is set.
        InventoryItem& item = r.item;
        item.id = VaultCore::newUuid();
        item.sku = ImportTable::value(*row, c.sku);
        // Noted now, while the SKU is still exactly what the row gave.
        r.skuWritten = !item.sku.isEmpty();
        item.name = name;
        // The category travels by its name until the commit finds or makes it.
        item.category_id = ImportTable::value(*row, c.category);
        if (item.category_id.isEmpty())
            item.category_id = QStringLiteral("General");
        item.unit = ImportTable::value(*row, c.unit);
        if (item.unit.isEmpty())
            item.unit = QStringLiteral("pcs");
        // Set before the price, because taking the tax out of a price divides by this rate.
        item.tax_rate = 16;
        // The sign is dropped, so a price written as -50 is kept as 50; the cost below is treated
        // alike.
        item.unit_price = qAbs(parseImportAmountAs(ImportTable::value(*row, c.price), c.priceComma));
        // With the rate of 16, a price of 116 is kept as 100, and one of 100 as 86.21 after
        // rounding to two decimals.
        if (c.priceIncludesTax) // prices are kept before tax
            item.unit_price = std::round(item.unit_price / (1 + item.tax_rate / 100) * 100) / 100;
        const QString barcode = ImportTable::value(*row, c.barcode);
        // A spreadsheet that shows a long barcode as 5.90123E+12 has lost its last digits, so the
        // value is not stored. The item still goes in without a barcode, and a warning names the
        // row.
        if (isExponentForm(barcode))
            batch.warnings.append(table.spoiltBarcode(row, barcode));
        else
            item.barcode = barcode;
        item.cost_price = qAbs(parseImportAmountAs(ImportTable::value(*row, c.cost), c.costComma));
        // A negative quantity is stored as 0, not as its positive figure: -3 in stock does not
        // mean that 3 are there.
        item.stock_qty = qMax(0.0, parseImportAmountAs(ImportTable::value(*row, c.quantity), c.quantityComma));
        const double reorder = parseImportAmountAs(ImportTable::value(*row, c.reorder), c.reorderComma);
        // A reorder point that is missing, zero or negative becomes 10.
        item.low_stock_threshold = reorder > 0 ? reorder : 10;
        item.currency = markedCurrency(batch, item.id, *row, currencyCol, currency);
        // This looks at the whole type cell, not just its first part as r.type does, so "service"
        // anywhere in it turns stock tracking off.
        item.track_inventory =
            !ImportTable::value(*row, c.type).contains(QLatin1String("service"), Qt::CaseInsensitive);
        r.place = table.rowPlace(row);
        r.ownId = ImportTable::value(*row, c.id);
        r.parent = ImportTable::value(*row, c.parent);
        // The list after the colon is evaluated before the loop's own c exists, so c.options
        // belongs to the column plan while c in the body is a column number.
        for (const int c : c.options)
            r.options.append(ImportTable::value(*row, c));
        catalogue.add(std::move(r));
    }
    // Must wait until the loop is over, when the catalogue holds the products and their variations
    // together. It may add warnings of its own.
    batch.inventoryItems.append(catalogue.items(batch.warnings));
}

// Checks the figures in the order given and stops at the first that cannot be read, so a row with
// a bad price and a bad cost gets one message, about the price. An empty result means the row may
// be used.
QString QuickBooksImporter::unreadableFigures(const ImportTable& table, const QStringList* row,
                                              std::initializer_list<std::pair<QString, int>> figures)
{
    for (const auto& [what, column] : figures) {
        const QString text = ImportTable::value(*row, column);
        if (unreadableFigure(text))
            return table.unreadableValue(row, what, text);
    }
    return QString();
}

// True tells the caller to leave the row out. The skip is already counted by then, so callers just
// continue.
bool QuickBooksImporter::nameless(const QString& name, const ImportTable& table, const QStringList& row,
                                  const QString& reason, ImportSkips& skips)
{
    if (!name.isEmpty())
        return false;
    // A wholly blank row, common at the end of a sheet, is dropped silently. A row with a phone
    // number but no name holds data the user may miss, so that one is counted.
    if (std::any_of(row.cbegin(), row.cend(), [](const QString& cell) { return !cell.trimmed().isEmpty(); }))
        skips.addRow(table.sourceName(), reason);
    return true;
}

int QuickBooksImporter::currencyColumn(const ImportTable& table)
{
    const int col = table.column(
        {QStringLiteral("currency"), QStringLiteral("currency code"), QStringLiteral("ccy"), QStringLiteral("curr")});
    // "Amount in currency", "Currency rate": a figure, not the code.
    if (col >= 0
        && holdsAny(table.headers().at(col).toLower(),
                    {QLatin1String("amount"), QLatin1String("rate"), QLatin1String("balance"), QLatin1String("total")}))
        return -1;
    // A negative result needs no special care from callers: rowCurrency then finds no code and
    // uses the shop's currency.
    return col;
}

// The code is put in upper case, so "usd" and "USD" count as one currency; a row that gives none
// takes the shop's as it stands.
QString QuickBooksImporter::rowCurrency(const QStringList& row, int currencyCol, const QString& shopCurrency)
{
    const QString own = ImportTable::value(row, currencyCol).toUpper();
    return own.isEmpty() ? shopCurrency : own;
}

// Marks the record and returns the code, so a caller can set the record's currency field in the
// same step. The record must have its id before this call.
QString QuickBooksImporter::markedCurrency(QuickBooksImportBatch& batch, const QString& recordId,
                                           const QStringList& row, int currencyCol, const QString& shopCurrency)
{
    const QString own = rowCurrency(row, currencyCol, shopCurrency);
    batch.markCurrency(recordId, own, shopCurrency);
    return own;
}

// Makes a document for a bare amount: one line of quantity 1 without tax, so the line, the
// subtotal and the grand total agree. The type, number, status and customer are left to the
// caller.
FinancialDocument QuickBooksImporter::oneLineDocument(const QString& lineName, double amount, const QString& currency)
{
    FinancialDocument doc;
    doc.id = VaultCore::newUuid();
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

// The whole text must be digits, an optional fraction and an exponent: "5.9E+12" and "5,9e12" fit,
// while "5901234123457" and "AB1E5" do not.
bool QuickBooksImporter::isExponentForm(const QString& text)
{
    static const QRegularExpression exponent(QStringLiteral("^[0-9]+([.,][0-9]+)?[eE][+-]?[0-9]+$"));
    return exponent.match(text).hasMatch();
}

// Cuts the text to at most n UTF-16 units without splitting a character that takes two. A text
// that already fits comes back whole.
QString QuickBooksImporter::firstCharacters(const QString& text, qsizetype n)
{
    if (text.size() <= n)
        return text;
    // If the last unit kept is the first half of a pair, it is dropped too: two letters and an
    // emoji cut at 3 give the two letters, not a broken third character.
    if (n > 0 && text.at(n - 1).isHighSurrogate())
        --n;
    return text.left(n);
}

} // namespace zuvenika
