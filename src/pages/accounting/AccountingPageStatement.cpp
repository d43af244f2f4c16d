// The supplier statement: on screen, and as a PDF written whole or not at all.
#include "pages/accounting/AccountingPage.h"

#include "core/Clock.h"
#include "core/MoneyText.h"
#include "services/printing/PdfFileWriter.h"
#include "services/printing/WrittenFileOpener.h"
#include "store/VaultCore.h"
#include "store/ledger/StatementLine.h"
#include "store/settings/TenantConfig.h"
#include "ui/FileQuestion.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/theme/IconFont.h"

#include <QDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// An amount of a statement line: the figure above half a cent, else a dash.
QString lineAmount(double value)
{
    // A negative amount gets the dash as well, as does 0.004; 12.5 is shown as a figure.
    return value > 0.005 ? moneyText(value) : QStringLiteral("\u2014");
}

// The statement's lines, a row each, the figures in `code`; a long description shows whole under
// the pointer.
QTableWidget* statementTable(const QList<StatementLine>& lines, const QString& code, QWidget* parent)
{
    // The parent owns the table, so the caller only has to place it in a layout.
    auto* table = new QTableWidget(int(lines.size()), 6, parent);
    table->setHorizontalHeaderLabels({QStringLiteral("Date"), QStringLiteral("Ref #"), QStringLiteral("Description"),
                                      QStringLiteral("Billed"), QStringLiteral("Paid"),
                                      QStringLiteral("Running Balance")});
    UiKit::styleTable(table, 38);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // All columns are set to fit their contents first, then the description alone is set to
    // stretch. In the other order the general call would overwrite the stretch. As the horizontal
    // scroll bar is off, the description takes up whatever width the figures leave.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    // Applies the same half-cent threshold as lineAmount but puts the currency code before the
    // figure, which the PDF's rows leave out.
    const auto moneyOrDash = [&](double value) {
        return value > 0.005 ? code + u' ' + moneyText(value) : QStringLiteral("\u2014");
    };
    for (int r = 0; r < lines.size(); ++r) {
        const StatementLine& l = lines.at(r);
        // The order must follow the header labels above. Debit lands under Billed and credit under
        // Paid. The running balance skips the dash rule, so a zero or negative balance is still
        // shown as a figure.
        const QString cells[] = {l.date,
                                 l.reference,
                                 l.description,
                                 moneyOrDash(l.debit),
                                 moneyOrDash(l.credit),
                                 code + u' ' + moneyText(l.balance)};
        // The 6 has to agree with the cells array and with the table's column count. setItem hands
        // each item to the table, which deletes it.
        for (int c = 0; c < 6; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setToolTip(cells[c]);
            table->setItem(r, c, item);
        }
    }
    return table;
}

} // namespace

QString AccountingPage::fileNameSafe(const QString& text)
{
    return FileQuestion::safeFileName(text);
}

QString AccountingPage::proposedStatementFileName(const Vendor& vendor)
{
    // simplified() trims the ends and reduces each run of white space to one space, so "  Acme
    // Ltd " becomes "Acme_Ltd" and the name proposed is Supplier_Statement_Acme_Ltd.pdf, before
    // fileNameSafe has its say.
    QString name = vendor.name.simplified();
    name.replace(u' ', u'_');
    return fileNameSafe(QStringLiteral("Supplier_Statement_") + name + QStringLiteral(".pdf"));
}

// Builds the statement once, shows it in a modal dialog and offers the PDF from there. The dialog
// lives on the stack and exec() blocks until it closes, which is what keeps the by-reference
// captures of the export handler valid. Making it non-modal would leave them dangling.
void AccountingPage::openVendorStatementDialog(const Vendor& vendor)
{
    ensureBuilt();
    if (!db)
        return;
    double billed = 0.0;
    double paid = 0.0;
    double closing = 0.0;
    // The call returns the lines and fills the three totals through the pointers, so the summary
    // and the table come from the same reading of the store.
    const QList<StatementLine> lines =
        core->buildVendorStatement(core->currentTenantId(), vendor, &billed, &paid, &closing);
    const QString code = currency();

    QDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Supplier Creditors Statement \u2014 ") + vendor.name);
    dialog.setMinimumSize(780, 520);
    // Opens wide enough for the five figure columns beside a description.
    dialog.resize(960, 600);
    auto* root = new QVBoxLayout(&dialog);
    root->setContentsMargins(24, 22, 24, 20);
    root->setSpacing(12);
    auto* summary = new QLabel(&dialog);
    summary->setObjectName(QStringLiteral("CardTitle"));
    summary->setWordWrap(true);
    // The supplier's name is its own text, never markup.
    summary->setTextFormat(Qt::PlainText);
    // All the values go into one arg() call, which replaces the markers in a single pass. A
    // supplier name that itself contains "%3" is therefore left as it is, where chained arg()
    // calls would fill it in.
    summary->setText(
        QStringLiteral("%1  \u2022  Total Billed: %2 %3  \u2022  Paid: %2 %4  \u2022  Payable Balance: %2 %5")
            .arg(vendor.name, code, moneyText(billed), moneyText(paid),
                 moneyText(closing)));
    root->addWidget(summary);

    root->addWidget(statementTable(lines, code, &dialog), 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* exportButton = new QPushButton(QStringLiteral("  Export Statement PDF"), &dialog);
    exportButton->setObjectName(QStringLiteral("PrimaryBtn"));
    exportButton->setIcon(IconFont::icon(0xF1C1, Qt::white, 12));
    exportButton->setCursor(Qt::PointingHandCursor);
    UiKit::markReadOnlyButton(exportButton);
    auto* close = new QPushButton(QStringLiteral("Close"), &dialog);
    close->setCursor(Qt::PointingHandCursor);
    UiKit::markReadOnlyButton(close);
    connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    // An empty path means no file was chosen, so the handler ends quietly. Otherwise the file is
    // opened only after the export reports success; on failure a toast shows the path and the
    // dialog stays open for another try.
    connect(exportButton, &QPushButton::clicked, &dialog, [&] {
        const QString path =
            RegisterDialog::askSavePath(&dialog, QStringLiteral("Save Supplier Statement PDF"),
                                        proposedStatementFileName(vendor), QStringLiteral("PDF Documents (*.pdf)"));
        if (path.isEmpty())
            return;
        if (!exportVendorStatementPdf(vendor, path)) {
            UiKit::showToast(&dialog, QStringLiteral("File not saved"), path, true);
            return;
        }
        WrittenFileOpener::open(path);
    });
    buttons->addWidget(exportButton);
    buttons->addWidget(close);
    root->addLayout(buttons);
    dialog.exec();
}

// Needs no dialog, as it gathers its own data. It returns false without writing if no database is
// open or the path is blank, and otherwise returns what the PDF writer reports.
bool AccountingPage::exportVendorStatementPdf(const Vendor& vendor, const QString& filePath) const
{
    if (!db || filePath.trimmed().isEmpty())
        return false;
    double billed = 0.0;
    double paid = 0.0;
    double closing = 0.0;
    // The statement is built again here and not taken from the dialog, so a PDF exported after new
    // postings can differ from the table still on screen.
    const QList<StatementLine> lines =
        core->buildVendorStatement(core->currentTenantId(), vendor, &billed, &paid, &closing);
    const QString code = currency();
    const QString today = Clock::today().toString(QStringLiteral("yyyy-MM-dd"));

    QString rows;
    // Date, reference and description are stored text going into markup, so each is escaped: "A &
    // B" must arrive as "A &amp; B", and a stray "<" would otherwise break the table. Rows are
    // joined in the order the store returns the lines, which the running balance depends on.
    for (const StatementLine& l : lines)
        rows += QStringLiteral("<tr><td>%1</td><td><b>%2</b></td><td>%3</td><td align='right'>%4</td>"
                               "<td align='right'>%5</td><td align='right'><b>%6</b></td></tr>")
                    .arg(l.date.toHtmlEscaped(), l.reference.toHtmlEscaped(), l.description.toHtmlEscaped(),
                         lineAmount(l.debit), lineAmount(l.credit), moneyText(l.balance));
    // Without lines the table would be a bare header, so one row spanning all six columns says
    // there is nothing yet. The 6 must follow the column count of the header below.
    if (rows.isEmpty())
        rows = QStringLiteral(
            "<tr><td colspan='6' style='color:#64748B;'>No supplier transactions recorded yet.</td></tr>");

    // The nine values are filled in by one arg() call. That matters most for %9, the finished
    // rows: a description holding "%1" would be replaced if the rows went in before a later arg().
    // The per cent signs in the width attributes are followed by a quote, not a digit, so they
    // stay as written. %5, the currency code, is used three times.
    const QString html =
        QStringLiteral(
            "<html><body style=\"font-family:'Inter','Segoe UI',sans-serif; color:#0F172A; padding:20px;\">"
            "<h2 style='margin:0; color:#4F46E5;'>%1 \u2014 SUPPLIER ACCOUNT STATEMENT</h2>"
            "<p style='margin:4px 0 14px 0; color:#475569;'>Supplier: <b>%2</b> &nbsp;|&nbsp; Terms: %3 "
            "&nbsp;|&nbsp; Date: %4</p>"
            "<table width='100%' cellpadding='10' cellspacing='0' style='border:1px solid #CBD5E1; "
            "border-radius:6px; margin-bottom:14px; background:#F8FAFC;'><tr>"
            "<td>Total Billed:<br><b>%5 %6</b></td>"
            "<td>Total Paid:<br><b style='color:#059669;'>%5 %7</b></td>"
            "<td>Closing Payable Balance:<br><b style='color:#D97706;'>%5 %8</b></td></tr></table>"
            "<table width='100%' cellpadding='6' cellspacing='0' border='1' style='border-collapse:collapse; "
            "border-color:#E2E8F0; font-size:11px;'>"
            "<tr style='background:#EEF2FF;'><th align='left'>Date</th><th align='left'>Ref #</th>"
            "<th align='left'>Description</th><th align='right'>Billed</th><th align='right'>Paid</th>"
            "<th align='right'>Payable Balance</th></tr>%9</table></body></html>")
            .arg(core->tenantConfig().name.toHtmlEscaped(), vendor.name.toHtmlEscaped(),
                 vendor.payment_terms.toHtmlEscaped(), today, code.toHtmlEscaped(), moneyText(billed), moneyText(paid),
                 moneyText(closing), rows);

    PdfFileWriter::PageSetup page;
    page.size = QPageSize(QPageSize::A4);
    page.title = QStringLiteral("Supplier Statement");
    return PdfFileWriter::writeHtml(filePath, html, page, QFont(QStringLiteral("Inter"), 10), false);
}

} // namespace zuvenika
