/*
 * Shows what a month's payroll makes due in statutory payments, records the payment as a voucher,
 * and exports one member's yearly tax card as a PDF. The month field drives the summary and the
 * voucher's month, and its first four characters give the card's year. The database does the
 * computing and posting; the dialog collects the references and shows the results. After a
 * recorded payment it rebuilds its own summary and table first and then tells its owner through
 * the posted callback. The export reads payroll records and leaves the table as it is.
 */
#include "pages/staff/StatutoryRemittanceDialog.h"

#include "pages/staff/StaffPayDocuments.h"
#include "pages/staff/StaffRowParts.h"

#include "core/Clock.h"
#include "core/PermissionMatrix.h"
#include "services/printing/WrittenFileOpener.h"
#include "store/VaultDatabase.h"
#include "store/families/finance/StatutoryPayrollBreakdown.h"
#include "store/families/ledgerops/StatutoryRemittanceSummary.h"
#include "store/families/ledgerops/StatutoryRemittanceVoucher.h"
#include "store/ledger/ExpenseBill.h"
#include "store/payroll/PayrollRecord.h"
#include "store/settings/TenantConfig.h"
#include "store/staff/StaffMember.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/theme/IconFont.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

QLineEdit* remittanceField(const char* objectName, const QString& placeholder, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(objectName));
    e->setPlaceholderText(placeholder);
    return e;
}

// Text of spaces alone counts as blank; any other text comes back as it was, without trimming.
QString dashIfBlank(const QString& text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("—") : text;
}

} // namespace

// db must not be null, since the tenant is read from it in the initialiser list. The tenant is
// fixed here for the dialog's whole life, so every later query and posting uses the same one.
// posted may be empty.
StatutoryRemittanceDialog::StatutoryRemittanceDialog(VaultDatabase* db, bool mayWrite, std::function<void()> posted,
                                                     QWidget* parent)
    : QDialog(parent)
    , db(db)
    , tenant(db->currentTenantId())
    , posted(std::move(posted))
{
    // Used for new vouchers and for the tax card. The voucher rows show the currency stored with
    // each voucher instead, so a later change of base currency does not relabel them.
    currency = db->tenantConfig().base_currency.trimmed();
    if (currency.isEmpty())
        currency = QStringLiteral("KES");
    setWindowTitle(QStringLiteral("Employer Statutory Remittance & Annual P9 Tax Card Studio (PAY-REM)"));
    setMinimumSize(950, 640);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 22, 24, 20);
    layout->setSpacing(12);

    auto* header = new QHBoxLayout;
    auto* title = new QLabel(
        QStringLiteral("Monthly Statutory Remittance (PAYE · NSSF · SHIF · Housing Levy) & Employee P9 Cards"), this);
    title->setObjectName(QStringLiteral("CardTitle"));
    header->addWidget(title);
    header->addStretch();
    header->addWidget(new QLabel(QStringLiteral("Month (YYYY-MM):"), this));
    monthEdit = remittanceField("RemittanceMonth", QString(), this);
    monthEdit->setText(Clock::today().toString(QStringLiteral("yyyy-MM")));
    monthEdit->setFixedWidth(105);
    // Fires on Return or when the field loses focus, not at each keystroke, so the database is not
    // queried for a half-typed month.
    connect(monthEdit, &QLineEdit::editingFinished, this, &StatutoryRemittanceDialog::rebuildRemittanceTable);
    header->addWidget(monthEdit);
    layout->addLayout(header);

    summaryLabel = new QLabel(this);
    summaryLabel->setObjectName(QStringLiteral("RemittanceSummary"));
    summaryLabel->setWordWrap(true);
    summaryLabel->setStyleSheet(QStringLiteral("font-size: 12.5px; font-weight: 800; color: #0D9488; padding: 8px "
                                               "12px; border: 1px solid #99F6E4; border-radius: 8px; background: "
                                               "rgba(13,148,136,0.08);"));
    layout->addWidget(summaryLabel);

    layout->addWidget(buildEntryCard(mayWrite));

    table = new QTableWidget(0, 5, this);
    table->setObjectName(QStringLiteral("RemittanceVouchers"));
    table->setHorizontalHeaderLabels({QStringLiteral("Voucher #"), QStringLiteral("Period & References"),
                                      QStringLiteral("Employee Withheld"), QStringLiteral("Employer Match (Expense)"),
                                      QStringLiteral("Total Remitted & GL")});
    UiKit::styleTable(table, 46);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The horizontal scroll bar is off, so the period and references column takes the width the
    // others leave.
    for (int c = 0; c < 5; ++c)
        table->horizontalHeader()->setSectionResizeMode(c,
                                                        c == 1 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    layout->addWidget(table, 1);

    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setCursor(Qt::PointingHandCursor);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    closeRow->addWidget(close);
    layout->addLayout(closeRow);
    // Must come after the month field, the summary label and the table exist, as it reads the
    // first and fills the other two.
    rebuildRemittanceTable();
    // Opens wide enough for the record button and the voucher columns, within a 1366 x 768
    // laptop screen.
    resize(QSize(1240, 680).expandedTo(minimumSize()));
}

// Creates the inputs that recordRemittance and exportP9Card read later, so it has to run before
// either can be triggered. mayWrite affects the look of the record button only; the permission
// itself is checked when recording.
QFrame* StatutoryRemittanceDialog::buildEntryCard(bool mayWrite)
{
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("Card"));
    auto* grid = new QGridLayout(card);
    grid->setContentsMargins(16, 12, 16, 12);
    grid->setSpacing(10);
    prnEdit = remittanceField("RemittancePrn", QStringLiteral("KRA iTax PRN # (PAYE & Housing Levy)"), card);
    nssfEdit = remittanceField("RemittanceNssf", QStringLiteral("NSSF e-Slip Ref #"), card);
    shifEdit = remittanceField("RemittanceShif", QStringLiteral("SHA / SHIF Remittance Ref #"), card);
    methodBox = new QComboBox(card);
    methodBox->setObjectName(QStringLiteral("RemittanceMethod"));
    methodBox->addItems({QStringLiteral("Bank Transfer"), QStringLiteral("M-Pesa"), QStringLiteral("Cheque")});
    recordButton = new QPushButton(QStringLiteral("  Record Statutory Remittance (PAY-REM)"), card);
    recordButton->setObjectName(QStringLiteral("PrimaryBtn"));
    recordButton->setIcon(IconFont::icon(0xF19C, Qt::white, 12));
    recordButton->setCursor(Qt::PointingHandCursor);
    UiKit::markReadOnlyButton(recordButton, !mayWrite);
    connect(recordButton, &QPushButton::clicked, this, &StatutoryRemittanceDialog::recordRemittance);
    staffBox = new QComboBox(card);
    staffBox->setObjectName(QStringLiteral("RemittanceStaff"));
    // Filled once, when the dialog opens. With no members the box has no current data, and
    // exportP9Card then returns at once.
    for (const StaffMember& m : db->getStaffMembers(tenant))
        staffBox->addItem(m.name, m.id);
    auto* p9 = new QPushButton(QStringLiteral("  Export Annual P9 Card PDF"), card);
    p9->setIcon(IconFont::icon(0xF1C1, QColor("#DC2626"), 12));
    p9->setCursor(Qt::PointingHandCursor);
    connect(p9, &QPushButton::clicked, this, &StatutoryRemittanceDialog::exportP9Card);
    grid->addWidget(new QLabel(QStringLiteral("KRA PRN:"), card), 0, 0);
    grid->addWidget(prnEdit, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("NSSF Slip:"), card), 0, 2);
    grid->addWidget(nssfEdit, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("SHIF Ref:"), card), 1, 0);
    grid->addWidget(shifEdit, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Method:"), card), 1, 2);
    auto* methodRow = new QHBoxLayout;
    methodRow->addWidget(methodBox, 1);
    methodRow->addWidget(recordButton);
    grid->addLayout(methodRow, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Employee P9:"), card), 2, 0);
    grid->addWidget(staffBox, 2, 1);
    grid->addWidget(p9, 2, 2, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return card;
}

// The month the summary is computed for: the trimmed field text, or the current month when the
// field is blank. Any other text is passed on as typed.
QString StatutoryRemittanceDialog::month() const
{
    const QString m = monthEdit->text().trimmed();
    return m.isEmpty() ? Clock::today().toString(QStringLiteral("yyyy-MM")) : m;
}

// Refreshes two things with different reach: the summary covers the chosen month alone, while the
// voucher query takes only the tenant, so changing the month does not filter the table.
void StatutoryRemittanceDialog::rebuildRemittanceTable()
{
    const auto f = [](double v) { return StaffRowParts::englishFigure(v, 2); };
    const StatutoryRemittanceSummary s = db->computeMonthlyStatutoryRemittance(tenant, month());
    // The sum of what was held back from staff and what the employer adds: 30,000 withheld and
    // 8,000 from the employer make 38,000 due.
    const double due = s.employeeWithheld() + s.employerContribution();
    // All nine values go into a single arg() call, which replaces them in one pass, so a percent
    // sign inside a value is not taken for a placeholder. %3, the currency, is used twice, before
    // the gross and before the total.
    summaryLabel->setText(QStringLiteral("%1 (%2 staff) — Gross: %3 %4  |  PAYE: %5  |  NSSF (Emp+Er): %6  |  SHIF: "
                                         "%7  |  Housing Levy (Emp+Er): %8  |  TOTAL REMITTANCE DUE: %3 %9")
                              .arg(s.year_month, QString::number(s.staff_count), s.currency, f(s.gross_pay),
                                   f(s.paye_net), f(s.nssf_employee + s.nssf_employer), f(s.shif_employee),
                                   f(s.housing_levy_employee + s.housing_levy_employer), f(due)));
    const std::vector<StatutoryRemittanceVoucher> vouchers = db->getStatutoryRemittanceVouchers(tenant);
    // The rows must exist before setItem can fill them. On a later rebuild the table deletes the
    // items that are replaced, as it owns them.
    table->setRowCount(int(vouchers.size()));
    QFont bold = table->font();
    bold.setBold(true);
    for (int row = 0; row < int(vouchers.size()); ++row) {
        const StatutoryRemittanceVoucher& v = vouchers[std::size_t(row)];
        auto* number = new QTableWidgetItem(v.voucher_number);
        number->setFont(bold);
        table->setItem(row, 0, number);
        table->setItem(row, 1,
                       new QTableWidgetItem(v.year_month + QStringLiteral(" · PRN: ") + dashIfBlank(v.kra_prn_ref)
                                            + QStringLiteral(" · NSSF: ") + dashIfBlank(v.nssf_slip_ref)));
        table->setItem(row, 2, new QTableWidgetItem(v.currency + u' ' + f(v.total_employee_withheld)));
        QString match = v.currency + u' ' + f(v.total_employer_contribution);
        // The expense reference is added only when there is one, for example "KES 8,000.00
        // (EXP-12)".
        if (!v.expense_ref_number.trimmed().isEmpty())
            match += QStringLiteral(" (") + v.expense_ref_number + u')';
        table->setItem(row, 3, new QTableWidgetItem(match));
        auto* total =
            new QTableWidgetItem(v.currency + u' ' + f(v.total_remitted) + QStringLiteral(" · ") + v.journal_number);
        total->setFont(bold);
        total->setForeground(QColor("#059669"));
        table->setItem(row, 4, total);
    }
}

// Fills the voucher from the fields and hands it to the database, which posts it. The voucher
// number, journal number and total shown at the end are not set here; they are read back from the
// same voucher after the call, so it must not be copied or reset in between.
void StatutoryRemittanceDialog::recordRemittance()
{
    // Asked again at the click, since the button was marked from the mayWrite value given when the
    // dialog was built.
    if (!UiKit::writeAllowed(db->activePermissions(), QStringLiteral("staff.payroll"), this))
        return;
    StatutoryRemittanceVoucher voucher;
    voucher.year_month = monthEdit->text().trimmed();
    voucher.kra_prn_ref = prnEdit->text().trimmed();
    voucher.nssf_slip_ref = nssfEdit->text().trimmed();
    voucher.shif_slip_ref = shifEdit->text().trimmed();
    voucher.payment_method = methodBox->currentText();
    voucher.currency = currency;
    // The call takes a place to put the bill; the dialog itself makes no use of it.
    ExpenseBill bill;
    QString error;
    if (!db->recordStatutoryRemittancePayment(tenant, voucher, &bill, &error)) {
        // The fields stay for another try.
        UiKit::showToast(this, QStringLiteral("Remittance Blocked"),
                         error.isEmpty() ? QStringLiteral("The change could not be stored.") : error, true);
        return;
    }
    // Cleared only after a successful posting, so the same references are not sent again by a
    // second click. The month and the method stay as chosen.
    prnEdit->clear();
    nssfEdit->clear();
    shifEdit->clear();
    rebuildRemittanceTable();
    // Calling an empty std::function throws, so the callback is tested first. It runs after the
    // dialog's own table is up to date.
    if (posted)
        posted();
    UiKit::showToast(this, QStringLiteral("Statutory Remittance Posted — ") + voucher.voucher_number,
                     voucher.currency + u' ' + StaffRowParts::englishFigure(voucher.total_remitted, 2)
                         + QStringLiteral(" · GL ") + voucher.journal_number);
}

// Collects one member's pays of one year into card rows, lays them out as HTML and writes the PDF.
// The path is asked for first, so cancelling costs no payroll query.
void StatutoryRemittanceDialog::exportP9Card()
{
    const QString staffId = staffBox->currentData().toString();
    if (staffId.isEmpty())
        return;
    const QString staffName = staffBox->currentText();
    // "2025-03" in the month field gives the year 2025.
    const QString year = monthEdit->text().trimmed().left(4);
    QString proposed = staffName;
    // Applies to the proposed file name only: "Jane Doe" for 2025 is offered as
    // "P9_TaxCard_Jane_Doe_2025.pdf", while the card itself keeps the name with its space.
    proposed.replace(u' ', u'_');
    const QString path = RegisterDialog::askSavePath(
        this, QStringLiteral("Export Employee Annual P9 Tax Deduction Card PDF"),
        QStringLiteral("P9_TaxCard_%1_%2.pdf").arg(proposed, year), QStringLiteral("PDF Document (*.pdf)"));
    if (path.isEmpty())
        return;
    QList<StaffPayDocuments::CardMonth> months;
    for (const PayrollRecord& r : db->getPayrollRecords(tenant)) {
        // Records are matched by member id, and by the year as the start of the pay period, so
        // "2025-03" passes for 2025 and "2024-12" does not.
        if (r.staff_member_id != staffId || !r.pay_period.startsWith(year))
            continue;
        StatutoryPayrollBreakdown b;
        // The breakdown stored with the pay is preferred. Only when none is found are the figures
        // computed afresh from the basic salary and allowances.
        if (!db->getPayrollStatutoryMeta(tenant, r.id, &b))
            b = VaultDatabase::computeStatutoryPayroll(r.basic_salary, r.allowances, 0, QStringLiteral("KE_STATUTORY"));
        // Filled by position, so the order must follow the fields of CardMonth: NSSF goes to
        // pension and SHIF to health. All of them after the period are doubles, so the compiler
        // would not notice a swap.
        months.append(
            {r.pay_period, b.gross_pay, b.nssf_employee, b.shif_employee, b.housing_levy_employee, b.paye_net});
    }
    const QString html = StaffPayDocuments::p9CardHtml(months, db->tenantConfig().name, year, staffName, currency);
    // On failure the path is shown and the method ends, so the opener below is never given a file
    // that was not wholly written.
    if (!StaffPayDocuments::writePdf(path, html)) {
        UiKit::showToast(this, QStringLiteral("File not saved"), path, true);
        return;
    }
    WrittenFileOpener::open(path);
    UiKit::showToast(this, QStringLiteral("Annual P9 Tax Card Exported"), path);
}

} // namespace zuvenika
