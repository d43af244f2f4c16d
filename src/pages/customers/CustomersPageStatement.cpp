// The customer statement: the HTML document, its A4 PDF written whole or not at all, the dialog
// with its payment, reminder, print and export buttons.
#include "pages/customers/CustomersPage.h"

#include "core/Clock.h"
#include "core/PermissionMatrix.h"
#include "services/integrations/IntegrationGateway.h"
#include "services/printing/DocumentPrintTargets.h"
#include "services/printing/PdfFileWriter.h"
#include "services/printing/WrittenFileOpener.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/ledger/StatementLine.h"
#include "store/settings/TenantConfig.h"
#include "ui/FileQuestion.h"
#include "ui/UiKit.h"
#include "ui/theme/IconFont.h"

#include <QDateTime>
#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// Amounts up to this limit count as nothing throughout the statement: a dash instead of a figure,
// the settled colour, no credit limit, no payment button. It equals the 0.009 that
// openRecordDebtPaymentDialog() tests, so the two should change together.
constexpr double kShownAbove = 0.009;

const char* const kOwingColour = "#DC2626";
const char* const kSettledColour = "#059669";

QString esc(const QString& text)
{
    return text.toHtmlEscaped();
}

// Strictly above the limit is owing: 0.01 turns red, while 0.009, zero and a negative balance in
// the customer's favour stay green.
QString balanceColour(double amount)
{
    return QString::fromLatin1(amount > kShownAbove ? kOwingColour : kSettledColour);
}

// One reading of a customer's account, shared by the HTML document and the dialog so that both
// work from the same rules. Fill it through statementOf(), which also sets the floor under
// closing.
struct StatementFigures
{
    QList<StatementLine> lines;
    double billed = 0.0;
    double paid = 0.0;
    double closing = 0.0;
};

StatementFigures statementOf(const VaultDatabase& db, const QString& tenantId, const Customer& customer)
{
    StatementFigures s;
    s.lines = db.buildCustomerStatement(tenantId, customer, &s.billed, &s.paid, &s.closing);
    // A customer who has paid ahead owes nothing: a closing figure of -150 becomes 0. The running
    // balances in the lines are not floored, so the last row can still show the credit.
    s.closing = std::max(s.closing, 0.0);
    return s;
}

// The statement's lines as table rows, striped; one row saying so when there are none.
QString statementRowsHtml(const QList<StatementLine>& lines, const QString& code)
{
    // Escaped even though it is a figure, because the currency code in it is free text as far as
    // the markup is concerned.
    const auto money = [&](double amount) { return esc(CustomersPage::moneyText(code, amount)); };
    const auto moneyOrDash = [&](double amount) {
        return amount > kShownAbove ? money(amount) : QStringLiteral("\u2014");
    };
    QString rows;
    // Ends with a semicolon on purpose: the row template appends further declarations, such as the
    // weight or the alignment, directly after it.
    static const QString cell = QStringLiteral("padding:7px 8px;border-bottom:1px solid #E2E8F0;font-size:9pt;");
    for (int i = 0; i < lines.size(); ++i) {
        const StatementLine& l = lines.at(i);
        // All nine values go in through one arg() call, in a single pass. A description containing
        // "%5" therefore stays text; a chain of separate calls could replace it with a later
        // value. The text from the ledger is escaped first, so a "<" in it cannot break the table.
        rows += QStringLiteral("<tr style=\"background:%1;\">"
                               "<td style=\"%9\">%2</td>"
                               "<td style=\"%9font-weight:600;\">%3</td>"
                               "<td style=\"%9\">%4</td>"
                               "<td style=\"%9text-align:right;\">%5</td>"
                               "<td style=\"%9text-align:right;color:#059669;\">%6</td>"
                               "<td style=\"%9text-align:right;font-weight:700;color:%7;\">%8</td></tr>")
                    .arg(i % 2 == 0 ? QStringLiteral("#FFFFFF") : QStringLiteral("#F8FAFC"), esc(l.date),
                         esc(l.reference), esc(l.description), moneyOrDash(l.debit), moneyOrDash(l.credit),
                         balanceColour(l.balance), money(l.balance), cell);
    }
    // Still one full-width row, so the document keeps its table frame; colspan must match the six
    // columns of the header.
    if (rows.isEmpty())
        rows = QStringLiteral("<tr><td colspan=\"6\" style=\"padding:18px;text-align:center;color:#64748B;\">No "
                              "credit transactions or invoices recorded for this customer yet.</td></tr>");

    return rows;
}

} // namespace

// Everything before the first space: "Jane Doe" gives "Jane", and a name without a space is
// returned whole. The messages on this page use it in their greeting.
QString CustomersPage::firstName(const QString& name)
{
    const qsizetype space = name.indexOf(u' ');
    return space < 0 ? name : name.left(space);
}

// Spaces become underscores, then the whole name goes through safeFileName(). "Jane Doe" yields
// "Statement_Jane_Doe_" followed by the day as eight digits and ".pdf", so files of one customer
// sort by day.
QString CustomersPage::proposedStatementFileName(const Customer& customer, const QDate& day)
{
    QString name = customer.name;
    name.replace(u' ', u'_');
    return FileQuestion::safeFileName(QStringLiteral("Statement_%1_%2.pdf")
                                          .arg(name, day.toString(QStringLiteral("yyyyMMdd"))));
}

// Builds the whole document as one string, used for both the PDF and the printer. The account is
// read again on each call, so a printout shows the figures of that moment, which can differ from
// those in a dialog opened earlier. Without a database the result is an empty string.
QString CustomersPage::buildStatementHtml(const Customer& customer) const
{
    if (!db)
        return QString();
    const QString tenantId = core->currentTenantId();
    const TenantConfig shop = core->tenantConfig();
    const QString code = currency();
    const StatementFigures s = statementOf(*db, tenantId, customer);
    const auto money = [&](double amount) { return esc(moneyText(code, amount)); };

    const QString rows = statementRowsHtml(s.lines, code);

    static const QString caption =
        QStringLiteral("font-size:8pt;font-weight:700;color:#64748B;text-transform:uppercase;");
    static const QString head = QStringLiteral("padding:8px;font-size:8.5pt;");
    const QString businessName = shop.name.isEmpty() ? QStringLiteral("Zuvenika Rovez Business") : shop.name;
    // Carries its own separator, so a shop without an email leaves no stray dot after the phone.
    // It is escaped here and must not be escaped again where it is inserted.
    const QString emailPart = shop.email.isEmpty() ? QString() : QStringLiteral("\u00B7 ") + esc(shop.email);
    const QString closingColour = balanceColour(s.closing);
    const QString closingMoney = money(s.closing);
    // A limit of zero, or one too small to show, is printed as no limit at all.
    const QString limit = customer.credit_limit > kShownAbove ? money(customer.credit_limit)
                                                              : QStringLiteral("No Hard Limit");
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head>"
                                  "<body style=\"font-family:'Inter','Segoe UI',sans-serif;color:#0F172A;margin:0;"
                                  "padding:8px;\">");
    // The letterhead. Names and contact details are escaped on the way in, as a shop called "A &
    // B" would otherwise put a bare ampersand in the markup. The clock gives UTC, which is turned
    // into local time for the reader.
    html += QStringLiteral(
                "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" style=\"border-bottom:2px solid "
                "#0EA5E9;padding-bottom:12px;margin-bottom:16px;\"><tr>"
                "<td><div style=\"font-size:18pt;font-weight:800;color:#0F172A;\">%1</div>"
                "<div style=\"font-size:9pt;color:#475569;margin-top:3px;\">%2 %3</div></td>"
                "<td align=\"right\"><div style=\"font-size:14pt;font-weight:800;color:#0EA5E9;\">STATEMENT OF "
                "ACCOUNT</div><div style=\"font-size:9pt;color:#475569;margin-top:3px;\">Generated: %4</div></td>"
                "</tr></table>")
                .arg(esc(businessName), esc(shop.phone), emailPart,
                     esc(Clock::nowUtc().toLocalTime().toString(QStringLiteral("dd MMM yyyy, HH:mm"))));
    // Holder and balance box. The caption style fills %1 in both cells, and a missing phone or tax
    // number shows a dash. The closing amount and its colour are worked out once above and reused
    // in the totals, so the two places agree.
    html += QStringLiteral(
                "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"10\" style=\"background:#F8FAFC;border:1px "
                "solid #E2E8F0;margin-bottom:16px;\"><tr>"
                "<td width=\"55%\"><div style=\"%1\">Account Holder</div>"
                "<div style=\"font-size:12pt;font-weight:800;margin-top:2px;\">%2</div>"
                "<div style=\"font-size:9pt;color:#334155;margin-top:2px;\">Phone: %3 &nbsp;|&nbsp; Tax / PIN: "
                "%4</div></td>"
                "<td width=\"45%\" align=\"right\"><div style=\"%1\">Closing Balance Due</div>"
                "<div style=\"font-size:15pt;font-weight:800;color:%5;margin-top:2px;\">%6</div>"
                "<div style=\"font-size:8.5pt;color:#475569;margin-top:2px;\">Credit Limit: %7 &nbsp;|&nbsp; "
                "Loyalty: %8 pts</div></td></tr></table>")
                .arg(caption, esc(customer.name),
                     esc(customer.phone.isEmpty() ? QStringLiteral("\u2014") : customer.phone),
                     esc(customer.tax_id.isEmpty() ? QStringLiteral("\u2014") : customer.tax_id), closingColour,
                     closingMoney, limit, QString::number(customer.loyalty_points));
    // The rows are finished markup and go in unescaped. They are inserted together with the head
    // style in one pass, so a "%1" within a customer's text is not taken for a marker.
    html += QStringLiteral(
                "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" style=\"border-collapse:collapse;"
                "margin-bottom:16px;\"><thead><tr style=\"background:#0F172A;color:#FFFFFF;\">"
                "<th align=\"left\" style=\"%1\">DATE</th><th align=\"left\" style=\"%1\">DOCUMENT</th>"
                "<th align=\"left\" style=\"%1\">DESCRIPTION</th><th align=\"right\" style=\"%1\">BILLED</th>"
                "<th align=\"right\" style=\"%1\">PAID</th><th align=\"right\" style=\"%1\">BALANCE</th>"
                "</tr></thead><tbody>%2</tbody></table>")
                .arg(head, rows);
    // Billed and paid are the sums as the store gave them, while the net amount has the floor at
    // zero, so for a customer who paid ahead it need not equal billed minus paid.
    html += QStringLiteral(
                "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"8\" style=\"border-top:2px solid "
                "#CBD5E1;margin-top:8px;\"><tr>"
                "<td style=\"font-size:9pt;color:#475569;\">Total Billed: <b>%1</b>&nbsp;&nbsp;|&nbsp;&nbsp; "
                "Total Paid: <b style=\"color:#059669;\">%2</b></td>"
                "<td align=\"right\" style=\"font-size:10.5pt;font-weight:800;color:%3;\">NET AMOUNT DUE: %4</td>"
                "</tr></table>")
                .arg(money(s.billed), money(s.paid), closingColour, closingMoney);
    html += QStringLiteral("<div style=\"margin-top:22px;font-size:8pt;color:#64748B;text-align:center;\">Official "
                           "Customer Account Statement generated by Zuvenika Rovez \u2014 Powered by Quellaro Code "
                           "Solutions</div></body></html>");
    return html;
}

bool CustomersPage::exportCustomerStatementPdf(const Customer& customer, const QString& path) const
{
    // Tested first, because without a database buildStatementHtml() returns an empty string, which
    // would otherwise be written as an empty document. The caller sees false, the same answer as
    // for a failed write.
    if (!db || path.trimmed().isEmpty())
        return false;
    PdfFileWriter::PageSetup page;
    page.size = QPageSize(QPageSize::A4);
    page.marginsMm = QMarginsF(12, 12, 12, 12);
    page.title = QStringLiteral("Customer Statement");
    // The document takes the page inside the 12 mm margins as it stands.
    return PdfFileWriter::writeHtml(path, buildStatementHtml(customer), page, QFont(QStringLiteral("Inter"), 10),
                                    true);
}

namespace {

// The four totals over the statement's lines.
QFrame* statementSummary(QDialog& dialog, const StatementFigures& s, const QString& code, int points)
{
    auto* summary = new QFrame(&dialog);
    summary->setObjectName(QStringLiteral("SubtlePanel"));
    auto* summaryRow = new QHBoxLayout(summary);
    summaryRow->setContentsMargins(16, 12, 16, 12);
    summaryRow->setSpacing(18);
    // Adds one caption with its figure below. Every column gets the same stretch, so the blocks
    // share the spare width evenly.
    const auto block = [&](const QString& caption, const QString& value, const QString& colour) {
        auto* column = new QVBoxLayout;
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(2);
        auto* title = new QLabel(caption, summary);
        title->setObjectName(QStringLiteral("Caption"));
        auto* figure = new QLabel(value, summary);
        figure->setObjectName(QStringLiteral("StatementFigure"));
        figure->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 800; color: %1;").arg(colour));
        column->addWidget(title);
        column->addWidget(figure);
        summaryRow->addLayout(column, 1);
    };
    block(QStringLiteral("TOTAL BILLED"), CustomersPage::moneyText(code, s.billed), QStringLiteral("#0F172A"));
    block(QStringLiteral("TOTAL PAID"), CustomersPage::moneyText(code, s.paid), QStringLiteral("#059669"));
    // The figure with the floor at zero, coloured by the same rule as in the document.
    block(QStringLiteral("BALANCE DUE ('DENI')"), CustomersPage::moneyText(code, s.closing),
          balanceColour(s.closing));
    block(QStringLiteral("LOYALTY REWARDS"), QStringLiteral("%1 pts").arg(points), QStringLiteral("#D97706"));
    return summary;
}

// Shows the same six columns as the HTML rows, but the texts go in unescaped: table items display
// plain text, so an escaped "&" would appear as "&amp;". A change to the columns belongs in both
// places.
QTableWidget* statementTable(QDialog& dialog, const StatementFigures& s, const QString& code)
{
    auto* table = new QTableWidget(int(s.lines.size()), 6, &dialog);
    table->setObjectName(QStringLiteral("StatementTable"));
    table->setHorizontalHeaderLabels({QStringLiteral("Date"), QStringLiteral("Document"), QStringLiteral("Description"),
                                      QStringLiteral("Billed"), QStringLiteral("Paid"),
                                      QStringLiteral("Running Balance")});
    UiKit::styleTable(table, 42);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    const auto money = [&](double amount) { return CustomersPage::moneyText(code, amount); };
    for (int r = 0; r < s.lines.size(); ++r) {
        const StatementLine& l = s.lines.at(r);
        // Hands the item back so the caller can add a font or colour. The table owns it from
        // setItem() on. The tooltip repeats the text for cells too narrow to show it whole.
        const auto put = [&](int column, const QString& text) {
            auto* item = new QTableWidgetItem(text);
            item->setToolTip(text);
            table->setItem(r, column, item);
            return item;
        };
        put(0, l.date);
        QFont semi = table->font();
        semi.setWeight(QFont::DemiBold);
        put(1, l.reference)->setFont(semi);
        put(2, l.description);
        put(3, l.debit > kShownAbove ? money(l.debit) : QStringLiteral("\u2014"));
        QTableWidgetItem* paid = put(4, l.credit > kShownAbove ? money(l.credit) : QStringLiteral("\u2014"));
        // Green marks a real payment; the dash that stands for no payment keeps the normal text
        // colour.
        if (l.credit > kShownAbove)
            paid->setForeground(QColor(QStringLiteral("#059669")));
        QFont bold = table->font();
        bold.setWeight(QFont::Bold);
        QTableWidgetItem* running = put(5, money(l.balance));
        running->setFont(bold);
        // The running balance may be negative here, since only the closing figure has a floor; it
        // then shows in the settled colour.
        running->setForeground(QColor(balanceColour(l.balance)));
    }
    return table;
}

QPushButton* statementButton(QDialog& dialog, const QString& text, char32_t glyph, const QColor& colour)
{
    auto* b = new QPushButton(text, &dialog);
    // A glyph of 0 means no icon, as for the Close button.
    if (glyph)
        b->setIcon(IconFont::icon(glyph, colour, 13));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace

// Uses the gateway without testing it, so it must be called only when there is one; the statement
// dialog meets this by creating the button just for that case. The amount is the one passed in,
// not read again.
void CustomersPage::sendStatementReminder(const Customer& customer, double closing, const QString& code)
{
    const QString message = QStringLiteral("Hello %1, your current account statement balance at %2 is %3. "
                                           "Thank you for your continued business!")
                                .arg(firstName(customer.name), core->tenantConfig().name, moneyText(code, closing));
    // The reply may come after the dialog, or the page itself, is gone.
    QPointer<CustomersPage> page(this);
    gateway->sendSms(customer.phone, message, [page](bool ok, const QString&, const QString& error) {
        if (!page)
            return;
        if (ok)
            UiKit::showToast(page, QStringLiteral("Statement Summary Sent"),
                             QStringLiteral("Delivered balance summary via SMS."));
        else
            UiKit::showToast(page, QStringLiteral("SMS Notice"), error, true);
    });
}

void CustomersPage::openCustomerStatementDialog(const Customer& given)
{
    ensureBuilt();
    if (!db || !core->isOpen())
        return;
    const QString tenantId = core->currentTenantId();
    const QString code = currency();
    // Starts as a copy of the record passed in and is then updated by the lookup. The handlers
    // below refer to this copy, which lives until the dialog has closed.
    Customer customer = given;
    core->findCustomerById(tenantId, given.id, &customer); // the figures as stored now
    const StatementFigures s = statementOf(*db, tenantId, customer);

    QDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Customer Account Statement \u2014 ") + customer.name);
    dialog.setMinimumSize(820, 540);
    auto* root = new QVBoxLayout(&dialog);
    root->setContentsMargins(24, 20, 24, 20);
    root->setSpacing(14);
    root->addWidget(statementSummary(dialog, s, code, customer.loyalty_points));
    root->addWidget(statementTable(dialog, s, code), 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    // Set by the payment button and read after exec(). This way the statement closes before the
    // payment form opens, and figures that a payment makes outdated do not stay on screen behind
    // it.
    bool payAfter = false;
    // The same level and limit as in openRecordDebtPaymentDialog(), so the button is not offered
    // to a role that the payment form would turn away. That form computes the debt by its own call
    // and may still answer that the account is settled.
    if (s.closing > kShownAbove && levelOf("customers.directory") >= 2) {
        QPushButton* pay = statementButton(dialog, QStringLiteral("  Record Debt Payment"), 0xF53A,
                                           QColor(QStringLiteral("#059669")));
        connect(pay, &QPushButton::clicked, &dialog, [&] {
            payAfter = true;
            dialog.accept();
        });
        buttons->addWidget(pay);
    }
    // The gateway test here is what sendStatementReminder() relies on, and a phone of only spaces
    // gives no button.
    if (gateway && !customer.phone.trimmed().isEmpty()) {
        QPushButton* remind = statementButton(dialog, QStringLiteral("  Send Balance Reminder"), 0xF1D8,
                                              QColor(QStringLiteral("#4F46E5")));
        // Customer and figures are captured by reference, which holds because they outlive exec().
        // The message quotes the closing amount shown in this dialog.
        connect(remind, &QPushButton::clicked, &dialog,
                [this, &customer, &s, code] { sendStatementReminder(customer, s.closing, code); });
        buttons->addWidget(remind);
    }
    buttons->addStretch(1);
    QPushButton* print =
        statementButton(dialog, QStringLiteral("  Print Statement"), 0xF02F, QColor(QStringLiteral("#0EA5E9")));
    QPushButton* exportButton = statementButton(dialog, QStringLiteral("  Export A4 PDF"), 0xF1C1, Qt::white);
    exportButton->setObjectName(QStringLiteral("PrimaryBtn"));
    QPushButton* close = statementButton(dialog, QStringLiteral("Close"), 0, QColor());
    // The pay and remind buttons are left out of this loop: they start a payment or a message,
    // while these three only show, write out or close the statement.
    for (QPushButton* b : {print, exportButton, close}) {
        UiKit::markReadOnlyButton(b);
        buttons->addWidget(b);
    }
    connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
    connect(print, &QPushButton::clicked, &dialog, [&] {
        QPrinter printer(QPrinter::ScreenResolution);
        // Set before the print dialog is created, so it starts out with A4.
        printer.setPageSize(QPageSize(QPageSize::A4));
        QPrintDialog ask(&printer, &dialog);
        // If the user cancels, no document is built; otherwise it is built only now, from the
        // account as it stands.
        if (!DocumentPrintTargets::current()->runDialog(ask))
            return;
        PdfFileWriter::printHtml(printer, buildStatementHtml(customer), QFont(QStringLiteral("Inter"), 10), false);
    });
    connect(exportButton, &QPushButton::clicked, &dialog, [&] {
        const QString path = FileQuestion::save(&dialog, QStringLiteral("Export Customer Statement (A4 PDF)"),
                                                proposedStatementFileName(customer, Clock::today()),
                                                QStringLiteral("PDF Documents (*.pdf)"));
        // An empty path means the user cancelled, which needs no notice.
        if (path.isEmpty())
            return;
        // On failure the notice names the path and the statement stays open for another try; the
        // file is opened for viewing only after a successful export.
        if (!exportCustomerStatementPdf(customer, path)) {
            UiKit::showToast(&dialog, QStringLiteral("File not saved"), path, true);
            return;
        }
        UiKit::showToast(this, QStringLiteral("Statement Exported"), path);
        WrittenFileOpener::open(path);
    });
    root->addLayout(buttons);
    // The set minimum stands in for the layout's own, which holds every button whole: a narrow
    // screen, where Qt opens a dialog at two thirds of its width, would squeeze them under it.
    dialog.setMinimumSize(dialog.minimumSize().expandedTo(dialog.minimumSizeHint()));
    dialog.exec();
    // By now the statement dialog has finished, and the payment form works out the current balance
    // itself instead of taking the closing figure from here.
    if (payAfter)
        openRecordDebtPaymentDialog(customer);
}

} // namespace zuvenika
