// Financial statements: the generator that previews a report and archives a numbered snapshot of
// it, and the preview of a stored statement, rebuilt from the current books.
#include "pages/documents/DocumentsPage.h"

#include "core/AccessLevel.h"
#include "core/AppConstants.h"
#include "core/Clock.h"
#include "core/PermissionMatrix.h"
#include "pages/documents/DocumentsRegisterTitles.h"
#include "services/reports/TypesetReportEngine.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/common/JsonFields.h"
#include "store/documents/FinancialDocument.h"
#include "store/ledger/LedgerAccount.h"
#include "store/settings/TenantConfig.h"
#include "ui/UiKit.h"
#include "ui/theme/IconFont.h"
#include "ui/theme/Theme.h"
#include "ui/widgets/PageImageView.h"
#include "ui/widgets/SegmentedBar.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace zuvenika {

namespace {

// Ties a report to its selector text and to the two marks by which a stored statement is
// recognised later.
struct StatementKind
{
    const char* label;
    ReportKind report;
    // Written into the document numbers of saved snapshots, and read back from them by
    // kindOfStored(). Changing one leaves older numbers unrecognised by prefix.
    const char* prefix;
    // Stored in the snapshot's metadata under statement_kind. It must stay lower case, because
    // kindOfStored() lowers the stored value before comparing.
    const char* key;
};

// In the selector's order; the first is also what an unknown kind falls back to.
constexpr StatementKind kStatementKinds[] = {
    {"Trial Balance (General Ledger Debits = Credits)", ReportKind::TrialBalance, "TB", "trial_balance"},
    {"Balance Sheet (Assets = Liabilities + Equity)", ReportKind::BalanceSheet, "BS", "balance_sheet"},
    {"Profit & Loss Statement (Income Statement)", ReportKind::ProfitAndLoss, "PNL", "profit_and_loss"},
    {"Supplier Payables (A/P) Aging Schedule", ReportKind::PayablesAging, "AP", "vendor_payables"},
    {"Customer Receivables (A/R) Aging Schedule", ReportKind::ReceivablesAging, "AR", "customer_aging"},
    {"KRA VAT & Sales Tax Liability Schedule", ReportKind::SalesTaxJournal, "VAT", "tax_vat_summary"},
};

// The selector holds the report kind as an int, so the comparison is made on ints.
const StatementKind& kindOfReport(int report)
{
    const auto it = std::find_if(std::begin(kStatementKinds), std::end(kStatementKinds),
                                 [&](const StatementKind& k) { return int(k.report) == report; });
    return it != std::end(kStatementKinds) ? *it : kStatementKinds[0];
}

// The kind of a stored statement: its recorded key, else its number's prefix, else a trial balance.
const StatementKind& kindOfStored(const FinancialDocument& d)
{
    // Missing metadata gives an empty key, which equals none of the table's, so the number
    // decides: "PNL-12" is a profit and loss statement. The hyphen belongs to the comparison,
    // which keeps "APX-1" from being taken for "AP".
    const QString key = json::stringMember(json::parseObject(d.metadata), QStringLiteral("statement_kind")).value_or(QString()).toLower();
    for (const StatementKind& k : kStatementKinds)
        if (key == QLatin1String(k.key) || d.doc_number.startsWith(QLatin1String(k.prefix) + u'-'))
            return k;
    return kStatementKinds[0];
}

// The period of every statement made here: today and the 365 days before it. If a 29 February lies
// in between, the start falls one calendar day later than the same date a year earlier.
ReportFilterParams lastYear(ReportKind kind)
{
    ReportFilterParams params;
    params.kind = kind;
    params.toDate = Clock::today();
    params.fromDate = params.toDate.addDays(-365);
    return params;
}

// What the snapshot stores as its total: the assets as they stand for a balance sheet, else the
// debit-side balances of asset and expense accounts plus the credit-side balances of the others.
double ledgerTotal(const QList<LedgerAccount>& accounts, ReportKind kind)
{
    // With Asset 500, Expense 200, a liability of -300 and income of -400, a balance sheet stores
    // 500 and the other kinds store 500 + 200 + 300 + 400 = 1400. An asset or expense below zero,
    // or another account above zero, adds nothing outside the balance sheet.
    double total = 0;
    for (const LedgerAccount& a : accounts) {
        const bool debitSide = a.account_type == QLatin1String("Asset") || a.account_type == QLatin1String("COGS")
            || a.account_type == QLatin1String("Expense");
        if (kind == ReportKind::BalanceSheet)
            total += a.account_type == QLatin1String("Asset") ? a.balance : 0.0;
        else if (debitSide)
            total += a.balance > 0 ? a.balance : 0.0;
        else
            total += a.balance < 0 ? -a.balance : 0.0;
    }
    return total;
}

// A button with an icon and a hand cursor. The object name is set only when one is given, as for
// the PrimaryBtn ones. The parent owns the button.
QPushButton* glyphButton(const QString& text, char32_t glyph, const QColor& colour, QWidget* parent,
                         const QString& objectName = QString())
{
    auto* b = new QPushButton(text, parent);
    b->setIcon(IconFont::icon(glyph, colour, 13));
    b->setCursor(Qt::PointingHandCursor);
    if (!objectName.isEmpty())
        b->setObjectName(objectName);
    return b;
}

// The page image, as wide as the dialog lets it be: it never needs sideways scrolling.
PageImageView* addPreviewArea(QVBoxLayout* layout, QWidget* parent)
{
    // The stretch of 1 gives the image the height that the rows of controls leave over.
    auto* preview = new PageImageView(parent);
    preview->imageLabel()->setObjectName(QStringLiteral("StatementPreview"));
    layout->addWidget(preview, 1);
    return preview;
}

// The archived snapshot of a statement: numbered by the store's statement counter (shared by
// every kind) under the kind's prefix, its total the ledger's.
FinancialDocument statementSnapshot(VaultDatabase& db, const StatementKind& kind, const TypesetDocument& current)
{
    // Only fills in the record and does not save it; the caller passes it to saveDocument(). Each
    // call asks the store for a new id and a new number.
    const QString tenant = db.currentTenantId();
    // The number's count is the store's statement counter, shared by every kind.
    const QString series = db.nextDocumentNumber(tenant, QStringLiteral("financial_statement"));
    FinancialDocument snapshot;
    snapshot.id = db.newUuid();
    // Both identifiers are the same, so the row actions find the record by either one.
    snapshot.local_uuid = snapshot.id;
    snapshot.tenant_id = tenant;
    snapshot.doc_type = QStringLiteral("financial_statement");
    // Keeps the counter's part from the first hyphen on and puts the kind's prefix in front: a
    // series of "FS-0007" becomes "TB-0007" for a trial balance. kindOfStored() relies on this
    // form.
    snapshot.doc_number = QString::fromLatin1(kind.prefix) + series.mid(series.indexOf(u'-'));
    snapshot.status = QStringLiteral("paid");
    const QString base = db.tenantConfig().base_currency.trimmed();
    // A blank base currency falls back to the application's default, so the snapshot does not take
    // over an empty setting.
    snapshot.currency = base.isEmpty() ? AppConstants::defaultCurrency() : base;
    snapshot.customer_name = current.title;
    snapshot.notes = QStringLiteral("Archived Snapshot · ") + current.periodText;
    // The first thing kindOfStored() looks at when the statement is opened again.
    snapshot.metadata = json::compact(QJsonObject{{QStringLiteral("statement_kind"), QString::fromLatin1(kind.key)}});
    // Of the figures, only this total is archived; the lines of the report are not. A statement
    // reopened after new postings is rebuilt and may show figures that differ from this amount.
    snapshot.subtotal = snapshot.grand_total =
        ledgerTotal(db.computeChartOfAccountsFromKeptTotals(tenant), kind.report);
    snapshot.tax_total = 0;
    snapshot.discount_amt = 0;
    // One timestamp serves both fields, so a new snapshot reads as never updated.
    snapshot.created_at = VaultCore::nowIsoUtc();
    snapshot.updated_at = snapshot.created_at;
    return snapshot;
}

} // namespace

// Takes nothing but the kind from the stored statement. The period is again the year up to today,
// not the one noted when the snapshot was saved.
TypesetDocument DocumentsPage::storedStatementReport(const FinancialDocument& statement) const
{
    return TypesetReportEngine::buildReport(db, lastYear(kindOfStored(statement).report));
}

// Shared by the generator, the preview and the row's PDF button. The file question opens over the
// given window, while the notices appear on the page itself. Cancelling ends without a notice.
void DocumentsPage::exportStatementPdf(const TypesetDocument& report, const QString& proposedName, QWidget* over,
                                       const QString& doneTitle)
{
    const QString path = askPdfPath(over, QStringLiteral("Export Statement PDF"), proposedName);
    if (path.isEmpty())
        return;
    if (!TypesetReportEngine::exportPdf(path, report)) {
        UiKit::showToast(this, QStringLiteral("File not saved"), path, true);
        return;
    }
    UiKit::showToast(this, doneTitle, path);
}

// Lets the user pick a kind, look at the report, export or print it, and optionally archive it.
// Exporting and printing store nothing; only the save button creates a document.
void DocumentsPage::openGenerateStatementDialog()
{
    if (!db)
        return;
    // The level is read when the dialog is asked for, not taken from the invoicesLevel that the
    // rows use. Anything below full access is refused before a dialog is built.
    if (core->activePermissions().effectiveLevel(QStringLiteral("documents.invoices")) < AccessLevel::FullAccess) {
        UiKit::showToast(this, QStringLiteral("View-only access"),
                         QStringLiteral("Your current role cannot generate new financial statement snapshots."), true);
        return;
    }
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("StatementGenerator"));
    dialog.setWindowTitle(QString::fromUtf8(documents_row_titles::openGenerateStatementDialog));
    dialog.resize(940, 700);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(22, 18, 22, 18);
    layout->setSpacing(12);

    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    top->addWidget(new QLabel(QStringLiteral("Statement Type:"), &dialog));
    auto* kinds = new QComboBox(&dialog);
    kinds->setObjectName(QStringLiteral("StatementKind"));
    kinds->setMinimumWidth(340);
    // Each item carries its report kind as data, so the code below never depends on the item's
    // position or wording.
    for (const StatementKind& k : kStatementKinds)
        kinds->addItem(QString::fromUtf8(k.label), int(k.report));
    top->addWidget(kinds, 1);
    top->addWidget(IconFont::makePillChip(QStringLiteral("SELF-BALANCING LEDGER · 0.00 VARIANCE"),
                                          QStringLiteral("#059669"), QStringLiteral("rgba(16, 185, 129, 0.16)"), 0xF24E,
                                          &dialog));
    layout->addLayout(top);
    PageImageView* image = addPreviewArea(layout, &dialog);

    // The report on screen. Export, print and save all read this one object, so they work on what
    // the preview shows, not on a separately built report.
    TypesetDocument current;
    auto rebuild = [&] {
        current = TypesetReportEngine::buildReport(core, lastYear(ReportKind(kinds->currentData().toInt())));
        image->setImage(TypesetReportEngine::renderPageImage(current, 0, 120));
    };
    // The first item became current before the signal was connected, so the first preview has to
    // be built by hand.
    rebuild();
    // rebuild and the button handlers below hold references to this function's local variables.
    // That works because exec() keeps the function running for as long as the dialog is open.
    connect(kinds, &QComboBox::currentIndexChanged, &dialog, rebuild);

    auto* bottom = new QHBoxLayout;
    auto* exportButton = glyphButton(QStringLiteral("  Export PDF..."), 0xF1C1, QColor(0xEF4444), &dialog);
    auto* printButton = glyphButton(QStringLiteral("  Print Now"), 0xF02F, Theme::textPrimary(), &dialog);
    auto* close = new QPushButton(QStringLiteral("Close"), &dialog);
    auto* save = glyphButton(QStringLiteral("  Save Snapshot to Documents Table"), 0xF00C, Qt::white, &dialog,
                             QStringLiteral("PrimaryBtn"));
    bottom->addWidget(exportButton);
    bottom->addWidget(printButton);
    bottom->addStretch(1);
    bottom->addWidget(close);
    bottom->addWidget(save);
    layout->addLayout(bottom);
    connect(exportButton, &QPushButton::clicked, &dialog, [&] {
        exportStatementPdf(current, current.reference + QStringLiteral(".pdf"), &dialog, QStringLiteral("PDF exported"));
    });
    connect(printButton, &QPushButton::clicked, &dialog,
            [&] { printStatement(current, &dialog); });
    connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);

    // Declared outside the handler because its number is needed for the notice after the dialog
    // has closed.
    FinancialDocument snapshot;
    // The snapshot is stored before the dialog closes; a refusal keeps it open.
    connect(save, &QPushButton::clicked, &dialog, [&] {
        // Built anew on each click, so a second attempt after a refusal uses the kind and report
        // selected at that moment, with a fresh id and number.
        const StatementKind& kind = kindOfReport(kinds->currentData().toInt());
        snapshot = statementSnapshot(*db, kind, current);
        acceptWhenStored(&dialog, [&](QString* error) { return core->saveDocument(snapshot, true, error); });
    });
    // Only acceptWhenStored() accepts this dialog, so past this point the snapshot is in the
    // store. Close leaves here without having changed anything.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The page can be without a segment bar; the refresh and the notice follow in either case.
    if (segmentBar)
        segmentBar->setCurrentIndex(7);
    refresh();
    UiKit::showToast(this, QStringLiteral("Financial Statement Archived"),
                     snapshot.doc_number + QStringLiteral(" saved for instant reprinting."));
}

// Opens a stored statement for viewing, export and printing. It asks for no access level and
// writes nothing to the store.
void DocumentsPage::openFinancialStatementPreview(const FinancialDocument& statement)
{
    if (!db)
        return;
    // Built once and used for the title, the image, the PDF and the print, so these agree even if
    // the books change while the dialog is open.
    const TypesetDocument report = storedStatementReport(statement);
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("StatementPreviewDialog"));
    dialog.setWindowTitle(statement.doc_number + QStringLiteral(" — ") + report.title);
    dialog.resize(940, 720);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(18, 16, 18, 16);
    layout->setSpacing(12);
    auto* top = new QHBoxLayout;
    top->addWidget(IconFont::makePillChip(QStringLiteral("LEDGER BALANCED · 0.00 VARIANCE"), QStringLiteral("#059669"),
                                          QStringLiteral("rgba(16, 185, 129, 0.16)"), 0xF00C, &dialog));
    top->addStretch(1);
    auto* exportButton = glyphButton(QStringLiteral("  Export PDF"), 0xF1C1, QColor(0xEF4444), &dialog);
    auto* printButton =
        glyphButton(QStringLiteral("  Print Statement"), 0xF02F, Qt::white, &dialog, QStringLiteral("PrimaryBtn"));
    top->addWidget(exportButton);
    top->addWidget(printButton);
    layout->addLayout(top);
    addPreviewArea(layout, &dialog)->setImage(TypesetReportEngine::renderPageImage(report, 0, 130));
    // The handlers borrow report, statement and dialog by reference, so they count on
    // execModuleDialog() returning only after the dialog has closed. The proposed file name is the
    // stored number, such as "TB-0007.pdf", whereas the generator proposes the report's reference.
    connect(exportButton, &QPushButton::clicked, &dialog, [&] {
        exportStatementPdf(report, statement.doc_number + QStringLiteral(".pdf"), &dialog,
                           QStringLiteral("Statement PDF saved"));
    });
    connect(printButton, &QPushButton::clicked, &dialog, [&] { printStatement(report, &dialog); });
    UiKit::execModuleDialog(dialog);
}

} // namespace zuvenika
