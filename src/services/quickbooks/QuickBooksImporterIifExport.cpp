// The desktop interchange export: the tenant's chart, customers, suppliers, items and the
// transaction blocks of its sales, credits, bills and expenses in one tab-separated file, written
// whole or not at all. Transactions post against the default chart's names as they stand.
#include "services/quickbooks/QuickBooksImporter.h"
#include "store/staff/ActionRights.h"

#include "core/Clock.h"
#include "services/quickbooks/BooksExportRules.h"
#include "services/quickbooks/ExportFileWriter.h"
#include "store/VaultCore.h"

#include <QDate>
#include <QRegularExpression>

namespace zuvenika {

namespace {

// These texts go into the ACCNT column of the transaction lines, while the ACCNT rows take their
// names from the vault. A name changed here alone would post to an account the file's own chart
// does not list.
const QString kReceivable = QStringLiteral("Accounts Receivable (Customers)");
const QString kCashDrawer = QStringLiteral("Cash Drawer & Petty Cash");
const QString kSalesRevenue = QStringLiteral("Product & Retail Sales Revenue");
const QString kSalesTax = QStringLiteral("VAT / Sales Tax Payable");
const QString kPayable = BooksExportRules::payablesAccount();
const QString kBank = QStringLiteral("Business Bank Account (Checking)");
// Half a cent. Tax at or below it gets no SPL line of its own, and any cent that leaves over is
// taken up by IifBlock::balance().
constexpr double kTaxLineAbove = 0.005;

using Rules = BooksExportRules;

// The order of the tests decides. The sub-types with a kind of their own come before the broad
// type that would swallow them: an Asset of sub-type Bank is BANK and not OCASSET, a Liability of
// sub-type AccountsPayable is AP and not OCLIAB.
QString iifAccountType(const LedgerAccount& a)
{
    const QString& sub = a.sub_type;
    const QString& type = a.account_type;
    if (sub == QLatin1String("Cash") || sub == QLatin1String("Bank") || sub == QLatin1String("MobileMoney"))
        return QStringLiteral("BANK");
    if (sub == QLatin1String("AccountsReceivable"))
        return QStringLiteral("AR");
    if (type == QLatin1String("Asset"))
        return QStringLiteral("OCASSET");
    if (sub == QLatin1String("AccountsPayable"))
        return QStringLiteral("AP");
    if (type == QLatin1String("Liability"))
        return QStringLiteral("OCLIAB");
    if (type == QLatin1String("Equity"))
        return QStringLiteral("EQUITY");
    if (type == QLatin1String("Income"))
        return QStringLiteral("INC");
    if (type == QLatin1String("COGS"))
        return QStringLiteral("COGS");
    // Expense accounts end here, and so does any type not named above, so a new account type is
    // exported as an expense until it gets its own test.
    return QStringLiteral("EXP");
}

// The lines of one transaction block, gathered so the block can be made to sum to 0 before it is
// written.
class IifBlock
{
public:
    // The three values are repeated on each line of the block. They are joined with tabs as they
    // are, so a name has to be passed through cleanIifField() first.
    IifBlock(const QString& type, const QString& date, const QString& name)
        : type(type)
        , date(date)
        , name(name)
    {
    }

    // Call this once and before any spl(), since the text grows in call order and the TRNS line
    // has to open the block. The fields follow the "!TRNS" header that the export writes.
    void trns(const QString& account, double amount, const QString& number, const QString& memo)
    {
        // The amount is rounded to whole cents before it is added, so the sum is over the figures
        // as written. Adding the doubles could miss a cent that rounding puts into the file.
        const qint64 c = Rules::cents(amount);
        sum += c;
        text += QStringList{QStringLiteral("TRNS"), type, date, account, name, Rules::centsText(c), number, memo}.join(
                    u'\t')
            + u'\n';
    }
    void spl(const QString& account, double amount, const QString& quantity, const QString& price, const QString& memo)
    {
        splCents(account, Rules::cents(amount), quantity, price, memo);
    }
    // A line that takes up what the block's amounts leave over (a discount, say), so the block
    // sums to 0 to the cent as the package expects; nothing when it does already.
    void balance(const QString& account, const QString& memo)
    {
        // The remainder is written with its sign turned: a sum of -600 gives a line of +6.00 and
        // brings the sum to 0. Lines added after this call would unbalance the block again.
        if (sum != 0)
            splCents(account, -sum, QString(), QString(), memo);
    }
    // Only closes the text. It does not balance the block, so balance() has to come before it.
    QString end() const { return text + QStringLiteral("ENDTRNS\n"); }

private:
    void splCents(const QString& account, qint64 c, const QString& quantity, const QString& price, const QString& memo)
    {
        sum += c;
        // The empty field holds the place of the INVITEM column. Without it the memo would land
        // under INVITEM.
        text += QStringList{QStringLiteral("SPL"), type, date, account, name, Rules::centsText(c), quantity, price,
                            QString(), memo}
                    .join(u'\t')
            + u'\n';
    }

    QString type;
    QString date;
    QString name;
    QString text;
    // Signed cents of the TRNS line and the SPL lines so far, debits positive.
    qint64 sum = 0;
};

QString documentBlock(const FinancialDocument& d, bool credit)
{
    // Only an invoice still unpaid is an INVOICE. A paid one becomes a CASH SALE like any other
    // sale, because the block then carries the payment as well and must not leave a receivable
    // open.
    const QString type = credit ? QStringLiteral("CREDIT MEMO")
        : d.doc_type == QLatin1String("invoice") && d.status != QLatin1String("paid")
        ? QStringLiteral("INVOICE")
        : QStringLiteral("CASH SALE");
    const QString name = d.customer_name.isEmpty() ? QStringLiteral("Walk-in Customer")
                                                   : QuickBooksImporter::cleanIifField(d.customer_name);
    IifBlock block(type, Rules::localDate(d.created_at, QStringLiteral("MM/dd/yyyy")), name);
    // A sale debits what it is owed or paid and credits sales and output tax; a credit the reverse.
    const double sign = credit ? -1.0 : 1.0;
    // The quantity carries the sign and the price stays positive, so quantity times price gives
    // the amount: a sale of 100 is -1 at 100.00 for -100.00.
    const QString quantity = credit ? QStringLiteral("1") : QStringLiteral("-1");
    // The type chosen above picks the account: a cash sale debits the drawer, an invoice debits
    // receivables and a credit memo credits them.
    block.trns(type == QLatin1String("CASH SALE") ? kCashDrawer : kReceivable, sign * d.grand_total,
               QuickBooksImporter::cleanIifField(d.doc_number), QuickBooksImporter::cleanIifField(d.notes));
    block.spl(kSalesRevenue, -sign * d.subtotal, quantity, Rules::amount(d.subtotal), QStringLiteral("Sales Revenue"));
    if (d.tax_total > kTaxLineAbove)
        block.spl(kSalesTax, -sign * d.tax_total, quantity, Rules::amount(d.tax_total), QStringLiteral("Output VAT"));
    // With subtotal 100, tax 16 and grand total 110, the lines come to 110 - 100 - 16 = -6, so
    // +6.00 is posted back against sales as the discount.
    block.balance(kSalesRevenue, QStringLiteral("Discount"));
    return block.end();
}

// A debit note the shop raised on a supplier, as the package takes a vendor credit: a bill block
// whose payables line is a debit (what the supplier owes back), the goods returned off stock and
// their input tax reversed.
QString vendorCreditBlock(const FinancialDocument& d)
{
    const QString name =
        d.customer_name.isEmpty() ? QStringLiteral("Supplier") : QuickBooksImporter::cleanIifField(d.customer_name);
    IifBlock block(QStringLiteral("BILL"), Rules::localDate(d.created_at, QStringLiteral("MM/dd/yyyy")), name);
    // Positive here, where billBlock() writes its payables line negative. A return of 100 with 16
    // tax gives +116, -100 and -16, which needs no adjustment line.
    block.trns(kPayable, d.grand_total, QuickBooksImporter::cleanIifField(d.doc_number),
               QuickBooksImporter::cleanIifField(d.notes));
    block.spl(Rules::stockAccount(), -d.subtotal, QStringLiteral("-1"), Rules::amount(d.subtotal),
              QStringLiteral("Vendor Credit"));
    if (d.tax_total > kTaxLineAbove)
        block.spl(kSalesTax, -d.tax_total, QStringLiteral("-1"), Rules::amount(d.tax_total), QStringLiteral("Input VAT"));
    block.balance(Rules::stockAccount(), QStringLiteral("Adjustment"));
    return block.end();
}

QString billBlock(const ExpenseBill& b)
{
    static const QRegularExpression isoDate(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    // A bill with any status but "paid" is exported as still owed, at its full total. A paid bill
    // and a plain expense are both a CHECK drawn on the bank.
    const bool openBill = b.record_type == QLatin1String("bill") && b.status != QLatin1String("paid");
    const QString type = openBill ? QStringLiteral("BILL") : QStringLiteral("CHECK");
    QDate date;
    // The pattern admits only the bare date form and the parse then rejects days that do not
    // exist, such as 2023-02-30. Either failure leaves the date invalid, and today's date is used
    // so that the DATE column is never blank.
    if (isoDate.match(b.expense_date).hasMatch())
        date = QDate::fromString(b.expense_date, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        date = Clock::today();
    const QString name =
        b.vendor_name.isEmpty() ? QStringLiteral("Supplier") : QuickBooksImporter::cleanIifField(b.vendor_name);
    const QString notes = QuickBooksImporter::cleanIifField(b.notes);
    const QString expenseAccount = QuickBooksImporter::cleanIifField(b.expense_account_name);
    IifBlock block(type, date.toString(QStringLiteral("MM/dd/yyyy")), name);
    // The credit side: what is owed grows or the bank falls. A bill of 100 with 16 tax gives -116,
    // +100 and +16.
    block.trns(openBill ? kPayable : kBank, -b.total_amount, QuickBooksImporter::cleanIifField(b.ref_number), notes);
    block.spl(expenseAccount, b.subtotal, QStringLiteral("1"), Rules::amount(b.subtotal), notes);
    if (b.tax_amount > kTaxLineAbove)
        block.spl(kSalesTax, b.tax_amount, QStringLiteral("1"), Rules::amount(b.tax_amount), QStringLiteral("Input VAT"));
    // What subtotal and tax do not explain goes to the same expense account: a total of 110
    // against 100 + 16 adds a line of -6.00.
    block.balance(expenseAccount, QStringLiteral("Adjustment"));
    return block.end();
}

// Joins the fields as given. Free text has to be cleaned by the caller, and the order has to match
// the header line written before the rows.
QString row(const QStringList& fields)
{
    return fields.join(u'\t') + u'\n';
}

} // namespace

QString QuickBooksImporter::cleanIifField(const QString& text)
{
    // Works on a copy. Each tab or line break becomes one space, since either would split the
    // field or the row; "a\r\nb" therefore keeps two spaces between its letters.
    QString out = text;
    for (QChar& c : out)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    return out.trimmed();
}

bool QuickBooksImporter::exportToQuickBooksIif(const VaultCore& vault, const QString& path, QString* error)
{
    // Asked before the file is opened, so a refused user causes nothing to be done at the path.
    // The error pointer may be null here and below.
    if (const QString refused = ActionRights::refusal(vault, QStringLiteral("books.export")); !refused.isEmpty()) {
        if (error)
            *error = refused;
        return false;
    }
    ExportFileWriter file(path);
    if (!file.open()) {
        if (error)
            *error = QStringLiteral("Could not open file for writing: ") + path;
        return false;
    }
    const QString tenant = vault.currentTenantId();

    // Each header names the columns of the rows that follow it, so a column added or moved here
    // has to change in the row below as well.
    file.write(QByteArrayLiteral("!ACCNT\tNAME\tACCNTTYPE\tACCNUM\tOBAMOUNT\n"));
    for (const LedgerAccount& a : vault.computeChartOfAccountsWithBalances(tenant))
        file.write(row({QStringLiteral("ACCNT"), cleanIifField(a.name), iifAccountType(a), cleanIifField(a.code),
                        Rules::amount(a.opening_balance)}));

    file.write(QByteArrayLiteral("!CUST\tNAME\tCOMPANYNAME\tPHONE1\tEMAIL\tRESALENUM\n"));
    for (const Customer& c : vault.getCustomers(tenant)) {
        const QString name = cleanIifField(c.name);
        file.write(row({QStringLiteral("CUST"), name, name, cleanIifField(c.phone), cleanIifField(c.email),
                        cleanIifField(c.tax_id)}));
    }

    file.write(QByteArrayLiteral("!VEND\tNAME\tPRINTAS\tCONT1\tPHONE1\tEMAIL\tTAXID\tTERMS\tOBAMOUNT\n"));
    for (const Vendor& v : vault.getVendors(tenant)) {
        const QString name = cleanIifField(v.name);
        file.write(row({QStringLiteral("VEND"), name, name, cleanIifField(v.contact_person), cleanIifField(v.phone),
                        cleanIifField(v.email), cleanIifField(v.tax_id), cleanIifField(v.payment_terms),
                        Rules::amount(v.opening_balance)}));
    }

    file.write(QByteArrayLiteral(
        "!INVITEM\tNAME\tINVITEMTYPE\tDESC\tACCNT\tASSETACCNT\tCOGSACCNT\tPRICE\tCOST\tQNTY\tTAXABLE\n"));
    for (const InventoryItem& i : vault.getInventoryItems(tenant, false)) {
        // The test is on the stored SKU: one of blanks only is a SKU and cleans to nothing.
        file.write(row({QStringLiteral("INVITEM"), cleanIifField(i.sku.isEmpty() ? i.name : i.sku),
                        i.track_inventory ? QStringLiteral("INVENTORY") : QStringLiteral("SERV"), cleanIifField(i.name),
                        kSalesRevenue, QStringLiteral("Merchandise Inventory Asset"),
                        QStringLiteral("Cost of Goods Sold (Purchases)"), Rules::amount(i.unit_price),
                        Rules::amount(i.cost_price), Rules::amount(i.stock_qty),
                        i.is_taxable ? QStringLiteral("Y") : QStringLiteral("N")}));
    }

    // Written once for all blocks. The TRNS and SPL columns part after AMOUNT, which is why
    // IifBlock builds the two kinds of line separately.
    file.write(QByteArrayLiteral("!TRNS\tTRNSTYPE\tDATE\tACCNT\tNAME\tAMOUNT\tDOCNUM\tMEMO\n"
                                 "!SPL\tTRNSTYPE\tDATE\tACCNT\tNAME\tAMOUNT\tQNTY\tPRICE\tINVITEM\tMEMO\n"
                                 "!ENDTRNS\n"));
    // The shared rules decide what a document becomes. One marked Left writes nothing, and the
    // vendor credit is tested first because documentBlock() knows only sales and customer credits.
    for (const FinancialDocument& d : vault.getDocuments(tenant, QString())) {
        const Rules::DocumentExport kind = Rules::documentExport(d);
        if (kind == Rules::DocumentExport::VendorCredit)
            file.write(vendorCreditBlock(d));
        else if (kind != Rules::DocumentExport::Left)
            file.write(documentBlock(d, kind == Rules::DocumentExport::Credit));
    }
    for (const ExpenseBill& b : vault.getExpensesAndBills(tenant, QString()))
        if (b.status != QLatin1String("void"))
            file.write(billBlock(b));

    // The writes above are not checked one by one. This is where a failure is reported, and
    // success must not be returned before it.
    if (!file.commit()) {
        if (error)
            *error = QStringLiteral("Could not write file: ") + path;
        return false;
    }
    return true;
}

} // namespace zuvenika
