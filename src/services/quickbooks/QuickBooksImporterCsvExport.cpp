// The online package's CSV bundle: five files (chart, customers, suppliers, products, transactions)
// in one folder, each written whole or not at all, every text field guarded against being run as a
// formula and quoted so each record stays on its row.
#include "services/quickbooks/QuickBooksImporter.h"
#include "store/staff/ActionRights.h"

#include "core/CsvField.h"
#include "services/quickbooks/BooksExportRules.h"
#include "services/quickbooks/ExportFileWriter.h"
#include "store/VaultCore.h"
#include "store/documents/DocumentBalance.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace zuvenika {

namespace {

using Rules = BooksExportRules;

// Each line of a file, its header first, without its line feed.
using CsvLines = QStringList;

// Shorthand for the row builders below, so that a name or note holding a comma or a quote stays
// inside its own column.
QString q(const QString& text)
{
    return QuickBooksImporter::quoteCsvField(text);
}

// Joins the columns and escapes nothing, so a caller has to pass free text through q first. The
// row carries no line feed; the export loop adds it.
QString csvRow(const QStringList& columns)
{
    return columns.join(u',');
}

// Each row has to list its columns in the order of the header above it, since nothing compares the
// two. The same holds for the other four builders here. With no accounts the result is the header
// alone.
CsvLines chartLines(const VaultCore& vault, const QString& tenant)
{
    CsvLines lines{QStringLiteral("Number,Account,Type,Detail Type,QuickBooks Balance")};
    for (const LedgerAccount& a : vault.computeChartOfAccountsWithBalances(tenant))
        lines << csvRow({q(a.code), q(a.name), q(a.account_type), q(a.sub_type), Rules::amount(a.balance)});
    return lines;
}

CsvLines customerLines(const VaultCore& vault, const QString& tenant)
{
    CsvLines lines{QStringLiteral("Customer,Phone,Email,Tax Resale No.")};
    for (const Customer& c : vault.getCustomers(tenant))
        lines << csvRow({q(c.name), q(c.phone), q(c.email), q(c.tax_id)});
    return lines;
}

CsvLines vendorLines(const VaultCore& vault, const QString& tenant)
{
    CsvLines lines{QStringLiteral("Vendor,Contact,Phone,Email,Tax ID,Terms,Open Balance")};
    for (const Vendor& v : vault.getVendors(tenant))
        lines << csvRow({q(v.name), q(v.contact_person), q(v.phone), q(v.email), q(v.tax_id), q(v.payment_terms),
                         Rules::amount(v.opening_balance)});
    return lines;
}

// The one yes-or-no flag on an item picks its type: a tracked item goes out as Inventory, any
// other as Service. Price, cost, quantity and reorder point are written for both.
CsvLines productLines(const VaultCore& vault, const QString& tenant)
{
    CsvLines lines{QStringLiteral(
        "Product/Service,SKU,Type,Sales Price/Rate,Purchase Cost,Quantity On Hand,Reorder Point")};
    for (const InventoryItem& i : vault.getInventoryItems(tenant, false))
        lines << csvRow({q(i.name), q(i.sku), i.track_inventory ? QStringLiteral("Inventory") : QStringLiteral("Service"),
                         Rules::amount(i.unit_price), Rules::amount(i.cost_price), Rules::amount(i.stock_qty),
                         Rules::amount(i.low_stock_threshold)});
    return lines;
}

// Two sources share one nine-column table: the tenant's documents come first, then its expenses
// and bills. A column added to the header has to be added to all three row shapes below.
CsvLines transactionLines(const VaultCore& vault, const QString& tenant)
{
    CsvLines lines{QStringLiteral(
        "Transaction Type,Date,Num,Name,Account,Memo/Description,Amount,Open Balance,Due Date")};
    for (const FinancialDocument& d : vault.getDocuments(tenant, QString())) {
        // The kind is settled once for each document and steers the rest of the pass: Left gives
        // no row, VendorCredit gets its own row shape, and the remaining kinds fall through to the
        // sales row.
        const Rules::DocumentExport kind = Rules::documentExport(d);
        if (kind == Rules::DocumentExport::Left)
            continue;
        const QString date = Rules::localDate(d.created_at, QStringLiteral("yyyy-MM-dd"));
        // A debit note raised on a supplier: the supplier's credit, the goods back off stock.
        if (kind == Rules::DocumentExport::VendorCredit) {
            // The account is the stock account, not sales revenue, and an empty name becomes
            // Supplier. The due date column repeats the document's own date.
            lines << csvRow({QStringLiteral("Vendor Credit"), date, q(d.doc_number),
                             d.customer_name.isEmpty() ? QStringLiteral("Supplier") : q(d.customer_name),
                             q(Rules::stockAccount()), q(d.notes), Rules::amount(d.grand_total),
                             Rules::amount(documentBalanceDue(d)), date});
            continue;
        }
        // The credit test comes first, so a credit is a Credit Memo whatever its doc_type says. Of
        // the rest, only the exact type "invoice" becomes an Invoice; every other type goes out as
        // a Sales Receipt.
        const QString type = kind == Rules::DocumentExport::Credit ? QStringLiteral("Credit Memo")
            : d.doc_type == QLatin1String("invoice")               ? QStringLiteral("Invoice")
                                                                   : QStringLiteral("Sales Receipt");
        lines << csvRow({type, date, q(d.doc_number),
                         d.customer_name.isEmpty() ? QStringLiteral("Walk-in Customer") : q(d.customer_name),
                         QStringLiteral("Product & Retail Sales Revenue"), q(d.notes), Rules::amount(d.grand_total),
                         Rules::amount(documentBalanceDue(d)), date});
    }
    for (const ExpenseBill& b : vault.getExpensesAndBills(tenant, QString())) {
        // A void record gives no row at all, so it can't add to the totals of the importing side.
        if (b.status == QLatin1String("void"))
            continue;
        // The paid status wins over the figures and leaves nothing open. Otherwise the rest is
        // total less paid, held at zero: 100 with 30 paid leaves 70, and 100 with 120 paid leaves
        // 0 and not -20.
        const double open = b.status == QLatin1String("paid") ? 0.0 : std::max(0.0, b.total_amount - b.amount_paid);
        // The two stored dates go out exactly as stored.
        lines << csvRow({b.record_type == QLatin1String("bill") ? QStringLiteral("Bill") : QStringLiteral("Expense"),
                         b.expense_date, q(b.ref_number), q(b.vendor_name), q(b.expense_account_name), q(b.notes),
                         Rules::amount(b.total_amount), Rules::amount(open), b.due_date});
    }
    return lines;
}

} // namespace

QString QuickBooksImporter::quoteCsvField(const QString& text)
{
    return CsvField::escape(text);
}

// Returns true only when all five files are committed. After a failure, the files committed before
// it stay in the folder and in writtenPaths, which is appended to and never cleared here. Both
// pointers may be null.
bool QuickBooksImporter::exportToQuickBooksOnlineCsvBundle(const VaultCore& vault, const QString& folder,
                                                           QList<QString>* writtenPaths, QString* error)
{
    const auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    // An empty refusal means the action is allowed. The check comes before the folder is made, so
    // a refused call leaves no new directory behind.
    if (const QString refused = ActionRights::refusal(vault, QStringLiteral("books.export")); !refused.isEmpty())
        return fail(refused);
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        return fail(QStringLiteral("Could not create export directory: ") + folder);
    const QString tenant = vault.currentTenantId();

    using Dataset = std::function<CsvLines(const VaultCore&, const QString&)>;
    // The order here is the order of writing: if the products file fails, the chart, customers and
    // vendors files are already in place and the transactions are never read.
    const std::pair<const char*, Dataset> files[] = {
        {"QBO_Chart_of_Accounts.csv", chartLines},       {"QBO_Customers.csv", customerLines},
        {"QBO_Vendors_Suppliers.csv", vendorLines},      {"QBO_Products_and_Services.csv", productLines},
        {"QBO_Transactions_Journal.csv", transactionLines},
    };
    for (const auto& [name, dataset] : files) {
        const QString path = folder + u'/' + QLatin1String(name);
        // Each dataset is read just before its file, so a failure stops before the later ones.
        ExportFileWriter file(path);
        if (!file.open())
            return fail(QStringLiteral("Failed to write ") + path);
        for (const QString& line : dataset(vault, tenant))
            file.write(line + u'\n');
        // A path is reported only after its commit succeeds, so writtenPaths never names a file
        // that failed.
        if (!file.commit())
            return fail(QStringLiteral("Failed to write ") + path);
        if (writtenPaths)
            writtenPaths->append(path);
    }
    return true;
}

} // namespace zuvenika
