// The workbook export: the tenant's chart with balances, customers, suppliers, products and
// transactions as a five-sheet .xlsx package of stored entries, every cell an inline string, written
// whole or not at all.
#include "services/quickbooks/BooksExportRules.h"
#include "services/quickbooks/QuickBooksImporter.h"
#include "store/staff/ActionRights.h"

#include "core/MoneyText.h"
#include "services/quickbooks/ExportFileWriter.h"
#include "services/quickbooks/WorkbookSheet.h"
#include "services/quickbooks/ZipArchiveWriter.h"
#include "store/VaultCore.h"
#include "store/documents/DocumentBalance.h"

#include <QDateTime>

#include <algorithm>

namespace zuvenika {

namespace {

// Ends in a newline and opens every XML part below. The encoding it names is the one escapedUtf8
// produces, so the two must change together.
const QByteArray kXmlDeclaration = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n");
const QByteArray kSpreadsheetNamespace = QByteArrayLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
const QByteArray kRelationshipsNamespace =
    QByteArrayLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
// Serves two purposes: the prefix of the relationship types (with "/officeDocument" or
// "/worksheet" added) and the namespace of the r:id attribute in the workbook part.
const QByteArray kOfficeRelationships =
    QByteArrayLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
// Must equal the number of sheets workbookSheets appends. The loops in workbookParts run to this
// count and index the list with it, so a larger value reads past the end and a smaller one leaves
// the last sheets out of the package.
constexpr int kWorkbookSheets = 5;
// Amounts and quantities: two decimals and a point, no grouping, whatever the locale.
const MoneyFormat kWorkbookCell{.grouped = false};

// Column 0 is A, 25 is Z, 26 is AA.
QByteArray columnLetters(qsizetype column)
{
    // Letters are digits of a base-26 count without a zero, hence the n - 1 at each step. Column
    // 27 gives n = 28: 27 % 26 = 1 is B, then n = 27 / 26 = 1 gives A, so the result is AB. Column
    // 701 gives ZZ.
    QByteArray letters;
    for (qsizetype n = column + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(char('A' + (n - 1) % 26));
    return letters;
}

// The match is exact and case-sensitive. A type that is not listed, an empty one included, becomes
// a Sales Receipt, so a new document type needs its own line here to be told apart.
QString transactionTypeLabel(const QString& type)
{
    static const QList<std::pair<QString, QString>> labels = {
        {QStringLiteral("invoice"), QStringLiteral("Invoice")},
        {QStringLiteral("proforma_invoice"), QStringLiteral("Proforma Invoice")},
        {QStringLiteral("purchase_order"), QStringLiteral("Purchase Order (LPO)")},
        {QStringLiteral("quote"), QStringLiteral("Quotation")},
        {QStringLiteral("delivery_note"), QStringLiteral("Delivery Note")},
        {QStringLiteral("credit_note"), QStringLiteral("Credit Note")},
    };
    for (const auto& [key, label] : labels)
        if (key == type)
            return label;
    return QStringLiteral("Sales Receipt");
}

// The calendar date of a creation time on this computer's clock; empty when it is no time.
QString localCalendarDate(const QString& iso)
{
    // A time stored with an offset can change its day here: 2024-03-31T22:30:00Z becomes
    // 2024-04-01 on a computer three hours ahead of UTC. The same books can therefore show
    // different dates on computers in different time zones.
    const QDateTime at = QDateTime::fromString(iso, Qt::ISODateWithMs);
    return at.isValid() ? at.toLocalTime().toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

// Reads everything for the current tenant. The order in which sheets are appended is the order of
// the tabs and decides which sheetN.xml each becomes. The first row of each sheet is its heading
// row, and every later row must list its values in that same order, since cells are placed by
// position alone.
QList<WorkbookSheet> workbookSheets(const VaultCore& store)
{
    const QString tenant = store.currentTenantId();
    QList<WorkbookSheet> sheets;
    sheets.reserve(kWorkbookSheets); // each sheet is filled through a reference into the list

    WorkbookSheet& chart = sheets.emplace_back(WorkbookSheet{QStringLiteral("Chart of Accounts"), {}});
    chart.rows.append({"Number", "Account", "Type", "Detail Type", "QuickBooks Balance"});
    for (const LedgerAccount& a : store.computeChartOfAccountsWithBalances(tenant))
        chart.rows.append({a.code, a.name, a.account_type, a.sub_type, moneyText(a.balance, kWorkbookCell)});

    WorkbookSheet& customers = sheets.emplace_back(WorkbookSheet{QStringLiteral("Customers"), {}});
    customers.rows.append({"Customer", "Phone", "Email", "Tax Resale No."});
    for (const Customer& c : store.getCustomers(tenant))
        customers.rows.append({c.name, c.phone, c.email, c.tax_id});

    WorkbookSheet& suppliers = sheets.emplace_back(WorkbookSheet{QStringLiteral("Suppliers"), {}});
    suppliers.rows.append({"Vendor", "Contact", "Phone", "Email", "Tax ID", "Terms", "Open Balance"});
    for (const Vendor& v : store.getVendors(tenant))
        suppliers.rows.append({v.name, v.contact_person, v.phone, v.email, v.tax_id, v.payment_terms,
                               moneyText(v.opening_balance, kWorkbookCell)});

    WorkbookSheet& products = sheets.emplace_back(WorkbookSheet{QStringLiteral("Products and Stock"), {}});
    products.rows.append({"Product/Service", "SKU", "Category", "Type", "Sales Price/Rate", "Purchase Cost",
                          "Quantity On Hand", "Reorder Point"});
    // The Category column carries the stored category_id as it is; no name is looked up for it. An
    // item whose stock is not tracked is written as a Service, yet its quantity and reorder point
    // are still filled in.
    for (const InventoryItem& i : store.getInventoryItems(tenant, false))
        products.rows.append({i.name, i.sku, i.category_id,
                              i.track_inventory ? QStringLiteral("Inventory") : QStringLiteral("Service"),
                              moneyText(i.unit_price, kWorkbookCell), moneyText(i.cost_price, kWorkbookCell),
                              moneyText(i.stock_qty, kWorkbookCell), moneyText(i.low_stock_threshold, kWorkbookCell)});

    WorkbookSheet& transactions = sheets.emplace_back(WorkbookSheet{QStringLiteral("Transactions"), {}});
    transactions.rows.append({"Transaction Type", "Date", "Num", "Name", "Account", "Memo/Description", "Amount",
                              "Open Balance", "Due Date"});
    for (const FinancialDocument& d : store.getDocuments(tenant, QString())) {
        // Sales, credit notes and the vendor credits of debit notes, as the other exports write
        // them: an order, goods received, a quotation or a voucher is never revenue.
        const BooksExportRules::DocumentExport kind = BooksExportRules::documentExport(d);
        // Skipped before anything is formatted, so a document of this kind leaves no gap in the
        // row numbers.
        if (kind == BooksExportRules::DocumentExport::Left)
            continue;
        // Fills both the Date and the Due Date column of a document, since the rows below take no
        // separate due date from it.
        const QString date = localCalendarDate(d.created_at);
        // Handled apart from sales because the row goes to the stock account and the missing-name
        // text is Supplier, not Walk-in Customer. The amount keeps the sign it is stored with; the
        // type column is what marks it as a credit.
        if (kind == BooksExportRules::DocumentExport::VendorCredit) {
            transactions.rows.append({QStringLiteral("Vendor Credit"), date, d.doc_number,
                                      d.customer_name.isEmpty() ? QStringLiteral("Supplier") : d.customer_name,
                                      BooksExportRules::stockAccount(), d.notes, moneyText(d.grand_total, kWorkbookCell),
                                      moneyText(documentBalanceDue(d), kWorkbookCell), date});
            continue;
        }
        // Credit notes come through here too, under their own label but against the same revenue
        // account, again with the stored sign.
        transactions.rows.append({transactionTypeLabel(d.doc_type), date, d.doc_number,
                                  d.customer_name.isEmpty() ? QStringLiteral("Walk-in Customer") : d.customer_name,
                                  QStringLiteral("Product & Retail Sales Revenue"), d.notes,
                                  moneyText(d.grand_total, kWorkbookCell),
                                  moneyText(documentBalanceDue(d), kWorkbookCell), date});
    }
    // Expenses and bills follow all documents, so the sheet as a whole is not in date order. Their
    // dates are written as stored, without the conversion to local time that documents get.
    for (const ExpenseBill& b : store.getExpensesAndBills(tenant, QString())) {
        if (b.status == QLatin1String("void"))
            continue;
        // The status outranks the figures: a paid record has nothing open whatever its amount_paid
        // says. Otherwise 1000 with 400 paid leaves 600, and 1000 with 1200 paid gives 0, not
        // -200.
        const double open = b.status == QLatin1String("paid") ? 0.0 : std::max(0.0, b.total_amount - b.amount_paid);
        transactions.rows.append(
            {b.record_type == QLatin1String("bill") ? QStringLiteral("Bill") : QStringLiteral("Expense"),
             b.expense_date, b.ref_number, b.vendor_name, b.expense_account_name, b.notes,
             moneyText(b.total_amount, kWorkbookCell), moneyText(open, kWorkbookCell), b.due_date});
    }
    return sheets;
}

// Escaping comes first, while the text is still UTF-16, because xmlEscape works on surrogate pairs
// and drops halves that have no partner.
QByteArray escapedUtf8(const QString& text)
{
    return QuickBooksImporter::xmlEscape(text).toUtf8();
}

// Inline strings keep each sheet complete in itself, with no shared string table to add to the
// package. They also make every cell text: a name beginning with = is shown and not calculated,
// and an amount such as 12.50 arrives as text, not as a number.
QByteArray worksheetPart(const WorkbookSheet& sheet)
{
    QByteArray xml = kXmlDeclaration;
    xml += "<worksheet xmlns=\"" + kSpreadsheetNamespace + "\"><sheetData>";
    for (qsizetype r = 0; r < sheet.rows.size(); ++r) {
        // Rows count from 1 in the format while the list counts from 0. The second row's third
        // value (r = 1, c = 2) gets the reference C2.
        const QByteArray rowNumber = QByteArray::number(r + 1);
        xml += "<row r=\"" + rowNumber + "\">";
        const QStringList& row = sheet.rows.at(r);
        // Empty values are written as empty cells too, so each row has a cell for every value in
        // its list.
        for (qsizetype c = 0; c < row.size(); ++c)
            xml += "<c r=\"" + columnLetters(c) + rowNumber + "\" t=\"inlineStr\"><is><t>" + escapedUtf8(row.at(c))
                + "</t></is></c>";
        xml += "</row>";
    }
    xml += "</sheetData></worksheet>";
    return xml;
}

// The nine parts of the package in the order they are written.
QList<ZipEntry> workbookParts(const QList<WorkbookSheet>& sheets)
{
    QList<ZipEntry> parts;

    // The default for .xml is only generic XML, so the workbook and each worksheet need an
    // override that names their real type. The part names here start with a slash; the entry names
    // in the archive do not.
    QByteArray types = kXmlDeclaration;
    types += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
             "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
             "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
             "<Override PartName=\"/xl/workbook.xml\" "
             "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>";
    for (int k = 1; k <= kWorkbookSheets; ++k)
        types += "<Override PartName=\"/xl/worksheets/sheet" + QByteArray::number(k)
            + ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
    types += "</Types>";
    parts.append({QStringLiteral("[Content_Types].xml"), types});

    // The entry point of the package: a reader starts from this relationship to find the workbook
    // part.
    parts.append({QStringLiteral("_rels/.rels"),
                  kXmlDeclaration + "<Relationships xmlns=\"" + kRelationshipsNamespace
                      + "\"><Relationship Id=\"rId1\" Type=\"" + kOfficeRelationships
                      + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"});

    QByteArray workbook = kXmlDeclaration;
    workbook += "<workbook xmlns=\"" + kSpreadsheetNamespace + "\" xmlns:r=\"" + kOfficeRelationships + "\"><sheets>";
    for (int k = 1; k <= kWorkbookSheets; ++k) {
        const QByteArray n = QByteArray::number(k);
        // The rIdN given here is resolved through the relationships part built next, so both loops
        // must number the sheets alike. Sheet 3 leads from rId3 to worksheets/sheet3.xml.
        workbook +=
            "<sheet name=\"" + escapedUtf8(sheets.at(k - 1).name) + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
    }
    workbook += "</sheets></workbook>";
    parts.append({QStringLiteral("xl/workbook.xml"), workbook});

    QByteArray relationships = kXmlDeclaration;
    relationships += "<Relationships xmlns=\"" + kRelationshipsNamespace + "\">";
    // Targets are relative to the folder of the workbook part, which is why they omit the leading
    // xl/.
    for (int k = 1; k <= kWorkbookSheets; ++k) {
        const QByteArray n = QByteArray::number(k);
        relationships += "<Relationship Id=\"rId" + n + "\" Type=\"" + kOfficeRelationships
            + "/worksheet\" Target=\"worksheets/sheet" + n + ".xml\"/>";
    }
    relationships += "</Relationships>";
    parts.append({QStringLiteral("xl/_rels/workbook.xml.rels"), relationships});

    // These names must agree with the overrides and the relationship targets above.
    for (int k = 1; k <= kWorkbookSheets; ++k)
        parts.append({QStringLiteral("xl/worksheets/sheet%1.xml").arg(k), worksheetPart(sheets.at(k - 1))});
    return parts;
}

} // namespace

// Goes through the text once, one UTF-16 unit at a time, and builds a new string. An ampersand it
// inserts is never seen again: A & B becomes A &amp; B, while a text that already reads &amp;
// becomes &amp;amp; and so reads back as it was.
QString QuickBooksImporter::xmlEscape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // A complete pair is one character above U+FFFF, such as an emoji, and is copied whole. A
        // half without its partner falls through to the range test, which leaves out 0xD800 to
        // 0xDFFF, and is dropped.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            out.append(text.at(i)).append(text.at(i + 1));
            ++i;
            continue;
        }
        // Characters XML 1.0 does not allow in a document are left out: they would make the part
        // ill-formed, and a spreadsheet program drops the rest of the sheet from there on.
        const bool allowed =
            c == u'\t' || c == u'\n' || c == u'\r' || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD);
        if (!allowed)
            continue;
        switch (c) {
        case u'&':
            out.append(QLatin1String("&amp;"));
            break;
        case u'<':
            out.append(QLatin1String("&lt;"));
            break;
        case u'>':
            out.append(QLatin1String("&gt;"));
            break;
        case u'"':
            out.append(QLatin1String("&quot;"));
            break;
        case u'\'':
            out.append(QLatin1String("&apos;"));
            break;
        default:
            out.append(QChar(c));
        }
    }
    return out;
}

// Returns true only after the file is committed. The sheets and the archive are built completely
// in memory first, so a refusal or an oversized workbook ends the export before the target path is
// touched.
bool QuickBooksImporter::exportToExcelXlsx(VaultCore* store, const QString& path, QString* error)
{
    // The caller may pass no error pointer. On success the text it points to is left unchanged.
    const auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    // Must stay ahead of the rights check, which dereferences the store.
    if (!store)
        return fail(QStringLiteral("Could not write Excel file: ") + path);
    // The workbook holds the books: the chart, customers, suppliers, costs and transactions.
    if (const QString refused = ActionRights::refusal(*store, QStringLiteral("books.export")); !refused.isEmpty())
        return fail(refused);
    // Entries enter the archive in the order workbookParts lists them, starting with
    // [Content_Types].xml.
    ZipArchiveWriter writer;
    for (const ZipEntry& part : workbookParts(workbookSheets(*store)))
        writer.add(part);
    QByteArray archive;
    if (!writer.finish(&archive))
        return fail(QStringLiteral("Could not write Excel file: the workbook is too large: ") + path);

    // Written beside the target and put in its place only once every byte is on disk, so an
    // earlier file at the path stays whole until the new one is.
    ExportFileWriter file(path);
    if (!file.open())
        return fail(QStringLiteral("Could not open Excel file for writing: ") + path);
    file.write(archive);
    if (!file.commit())
        return fail(QStringLiteral("Could not write Excel file: ") + path);
    return true;
}

} // namespace zuvenika
