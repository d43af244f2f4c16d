/*
 * Compares each account's monthly budget with its actual amount and lets the budgets be edited in
 * the table. The store computes the lines for the current month, the small budget functions turn a
 * line into variance, status and colour, and placeBudgetBoxes() puts an input box into every row.
 * Saving reads those boxes back, writes each budget and then reads the store again to confirm it.
 * The PDF export asks the store for its own lines and does not look at the boxes.
 */
#include "pages/accounting/registers/BudgetsVarianceDialog.h"

#include "core/Clock.h"
#include "core/MoneyText.h"
#include "services/printing/PdfFileWriter.h"
#include "services/printing/WrittenFileOpener.h"
#include "store/VaultCore.h"
#include "store/settings/TenantConfig.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"

#include <QDoubleSpinBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableView>

#include <algorithm>
#include <cmath>

// clang-format off
namespace zuvenika {

namespace {

using Budget = BudgetVarianceLine;

// kBudgetActions refers to these by index, export at 0 and save at 1, so their order matters. The
// export is marked as not writing, as it changes no stored data.
constexpr RegisterAction kBudgetHeader[] = {
    {.text = "  Export Variance PDF", .glyph = 0xF1C1, .glyphSize = 13, .glyphColour = "#E11D48",
     .look = RegisterAction::Look::Plain, .writes = false},
    {.text = "  Save Monthly Budgets", .glyph = 0xF0C7, .glyphSize = 13}};
// The place of "Monthly Budget" in kBudgetColumns, counted from 0. That column has no text of its
// own because the boxes fill it.
constexpr int kBudgetColumn = 2;

// The single source of the month's text for the titles, the file name and the store calls, so all
// of them use the same form.
QString budgetMonth()
{
    return Clock::today().toString(QStringLiteral("yyyy-MM"));
}

// Every type other than "Income" is treated as spending in the functions below.
bool budgetIncome(const Budget& l)
{
    return l.accountType == QLatin1String("Income");
}

// Divides by the budget, so budgetSet() has to be asked first, as each caller here does. An actual
// of 45 against a budget of 50 gives 90.
double budgetUsed(const Budget& l)
{
    return l.actual / l.budget * 100.0;
}

bool budgetSet(const Budget& l)
{
    return l.budget > 0.005;
}

// Favourable when 0 or more: actual over budget for income, budget over actual otherwise.
double budgetVariance(const Budget& l)
{
    // With a budget of 1000 and an actual of 1200, income gives 200 and an expense gives -200.
    return budgetIncome(l) ? l.actual - l.budget : l.budget - l.actual;
}

const char* budgetColour(const Budget& l)
{
    // The order of the tests decides. For an expense budget of 1000, an actual of 899 is green,
    // 900 amber, 1000 still amber and 1000.50 red; the extra 0.01 keeps a rounding difference from
    // counting as overspent. Income with a budget is green however little has come in.
    if (!budgetSet(l))
        return "#64748B";
    if (!budgetIncome(l) && l.actual > l.budget + 0.01)
        return "#DC2626";
    return !budgetIncome(l) && budgetUsed(l) >= 90.0 ? "#D97706" : "#059669";
}

// "No Budget Set", or the word and the share used, as "NEAR LIMIT  (100.0%)".
QString budgetStatus(const Budget& l)
{
    if (!budgetSet(l))
        return QStringLiteral("No Budget Set");
    // The same limits as in budgetColour(), so a change to one has to be made in the other, or
    // word and colour disagree.
    const char* word = !budgetIncome(l) && l.actual > l.budget + 0.01 ? "OVERSPENT "
        : !budgetIncome(l) && budgetUsed(l) >= 90.0                  ? "NEAR LIMIT "
                                                                      : "ON TRACK ";
    // The last percent sign has no digit after it, so arg() leaves it as it is: 950 spent of 1000
    // ends in "(95.0%)".
    return QStringLiteral("%1%2 (%3%)").arg(QLatin1String(word), QString(), QString::number(budgetUsed(l), 'f', 1));
}

constexpr RecordColumn<Budget> kBudgetColumns[] = {
    {{"Account", ColumnFit::Stretch}, {.text = [](const auto& l) { return l.accountCode + QStringLiteral(" \u2014 ") + l.accountName; }}},
    {{"Category"}, {.member = &Budget::accountType}},
    {{"Monthly Budget", ColumnFit::Width, 200}},
    {{"Actual"}, {.money = &Budget::actual}}, // its title names the month
    {{"Variance"}, {.make = [](const RegisterDialog& d, const Budget& l) {
        // The sign is written apart and the amount without one, so -200 becomes "- " and the money
        // text of 200. A variance of exactly 0 counts as favourable and gets the plus.
        const double v = budgetVariance(l);
        return (v >= 0 ? QStringLiteral("+ ") : QStringLiteral("- ")) + d.money(std::abs(v)); }}},
    {{"Status / % Used"}, {.text = budgetStatus, .look = CellLook::Status, .colourOf = budgetColour}}};

// The report of the budgets stored for the month, not edits in the table that were never saved.
bool writeBudgetReport(RegisterDialog& d, const QString& path)
{
    QString rows;
    // Account texts are escaped because they go into HTML. All seven values are filled in by one
    // arg() call, so a "%1" inside an account name stays text.
    for (const Budget& l : d.face<VaultCore>().computeBudgetVsActuals(d.tenant(), budgetMonth()))
        rows += QStringLiteral("<tr><td>%1 \u2014 %2</td><td>%3</td><td align='right'>%4</td><td align='right'>%5</td>"
                               "<td align='right'><b>%6</b></td><td>%7</td></tr>")
                    .arg(l.accountCode.toHtmlEscaped(), l.accountName.toHtmlEscaped(), l.accountType.toHtmlEscaped(),
                         moneyText(l.budget), moneyText(l.actual), moneyText(budgetVariance(l)),
                         budgetSet(l) ? QString::number(budgetUsed(l), 'f', 1) + u'%' : QStringLiteral("\u2014"));
    // The finished rows go in unescaped, being markup already, and in the same single call as the
    // other values, so percent signs inside them are left alone.
    const QString html = QStringLiteral(
        "<html><body style='font-family:sans-serif; padding:18px;'><h2>%1 \u2014 BUDGET VS. ACTUALS VARIANCE "
        "REPORT (%2)</h2><table width='100%' border='1' cellspacing='0' cellpadding='6' "
        "style='border-collapse:collapse; border-color:#CBD5E1;'><tr style='background:#F1F5F9;'>"
        "<th>Account</th><th>Type</th><th>Budget (%3)</th><th>Actual (%3)</th><th>Variance</th>"
        "<th>% Used</th></tr>%4</table></body></html>")
        .arg(d.businessName().toHtmlEscaped(), budgetMonth().toHtmlEscaped(), d.currency().toHtmlEscaped(), rows);
    PdfFileWriter::PageSetup page;
    page.title = QStringLiteral("Budget vs. Actuals Variance Report");
    return PdfFileWriter::writeHtml(path, html, page, QFont(QStringLiteral("Inter"), 10), false);
}

void exportBudgetReport(RegisterDialog& d, const Budget&)
{
    const QString path = RegisterDialog::askSavePath(&d, QStringLiteral("Export Budget vs. Actuals Variance PDF"),
                                                     QStringLiteral("Budget_Variance_%1.pdf").arg(budgetMonth()),
                                                     QStringLiteral("PDF Documents (*.pdf)"));
    // An empty path means the question was cancelled, which ends quietly. A path of blanks only is
    // reported like a failed write.
    if (path.isEmpty())
        return;
    if (path.trimmed().isEmpty() || !writeBudgetReport(d, path)) {
        d.warn(QStringLiteral("File not saved"), path);
        return;
    }
    UiKit::showToast(d.page(), QStringLiteral("Budget Variance PDF Exported"), path);
    WrittenFileOpener::open(path);
}

// The budget boxes of the rows, each naming its account.
QList<QDoubleSpinBox*> budgetBoxes(const RegisterDialog& d)
{
    // The search goes down through the cell widgets that hold the boxes, and finds them by the
    // object name placeBudgetBoxes() gives them.
    return d.table()->findChildren<QDoubleSpinBox*>(QStringLiteral("MonthlyBudget"));
}

// The store reports nothing: what the refill reads back is what was stored.
void saveBudgets(RegisterDialog& d, const Budget&)
{
    std::vector<std::pair<QString, double>> saved;
    // The amounts are noted before the refill, because afterwards the boxes show what the store
    // holds and the typed values would be gone.
    for (QDoubleSpinBox* box : budgetBoxes(d)) {
        const QString code = box->property("accountCode").toString();
        saved.emplace_back(code, std::max(box->value(), 0.0));
        d.face<VaultCore>().setMonthlyAccountBudget(d.tenant(), budgetMonth(), code, box->value(), true);
    }
    d.refill();
    // Each noted amount is looked up in a fresh reading. An account that is missing or differs by
    // more than half a cent counts as not saved: 1500 read back as 1500.004 passes, 1500.01 does
    // not. The first mismatch ends the check with a single message, and the success toast comes
    // only after every account has matched.
    const std::vector<Budget> lines = d.face<VaultCore>().computeBudgetVsActuals(d.tenant(), budgetMonth());
    for (const auto& [code, amount] : saved) {
        // The capture gives the structured binding a name of its own, since before C++20 a lambda
        // could not capture such a binding directly.
        const auto stored = std::find_if(lines.begin(), lines.end(), [&account = code](const Budget& l) { return l.accountCode == account; });
        if (stored == lines.end() || std::abs(stored->budget - amount) > 0.005) {
            d.notSaved(QString());
            return;
        }
    }
    UiKit::showToast(d.page(), QStringLiteral("Monthly Budgets Saved"),
                     QStringLiteral("Updated targets & variance tracking for %1.").arg(budgetMonth()));
}

constexpr RecordAction<Budget> kBudgetActions[] = {
    {.button = &kBudgetHeader[0], .own = exportBudgetReport}, {.button = &kBudgetHeader[1], .own = saveBudgets}};

bool prepareBudgets(RegisterDialog& d)
{
    d.setWindowTitle(QStringLiteral("Monthly Budgets vs. Actuals Variance Studio \u2014 ") + budgetMonth());
    d.headerLabel()->setText(QStringLiteral("Monthly Revenue Targets & Expense Budgets vs. Actuals (%1)").arg(budgetMonth()));
    // Column 3 is "Actual" in kBudgetColumns; a constant title cannot hold the month, so it is set
    // here.
    d.rows()->setHeaderData(3, Qt::Horizontal, QStringLiteral("Actual (%1)").arg(budgetMonth()));
    return true;
}

// The budget boxes are read back at Save, so every row has its own from the start.
void placeBudgetBoxes(RegisterDialog& d, const std::vector<Budget>& lines)
{
    // The table row is the index into lines, so both have to be in the same order for a box to
    // stand beside its account.
    for (int r = 0; r < int(lines.size()); ++r) {
        auto* cell = new QWidget(d.table());
        auto* layout = new QHBoxLayout(cell);
        layout->setContentsMargins(6, 4, 6, 4);
        QDoubleSpinBox* box = d.moneyBox(0, 999999999, lines[std::size_t(r)].budget, cell);
        // budgetBoxes() finds the box by this name and saveBudgets() reads the account from the
        // property, so both spellings have to match theirs. Carrying the code on the box means
        // saving does not depend on row numbers.
        box->setObjectName(QStringLiteral("MonthlyBudget"));
        box->setProperty("accountCode", lines[std::size_t(r)].accountCode);
        box->setGroupSeparatorShown(true);
        // Without the right to write, the box still shows the budget but takes no typing.
        if (!d.writesOffered())
            box->setReadOnly(true);
        layout->addWidget(box);
        d.placeWidget(r, kBudgetColumn, cell);
    }
}

} // namespace

// The lines are computed by the store on request through .list, and .filled comes after them
// because it needs the finished rows to place the boxes.
constexpr RecordRegister<Budget> kBudgetsVarianceRegister{
    .frame = {.title = "Monthly Budgets vs. Actuals Variance Studio", .minimum = {920, 560},
              .open = {1180, 680}, // wider where the screen allows, so account names keep to a line or two
              .opening = RegisterFrame::Opening::Resize, .header = RegisterFrame::Header::TitleRow,
              .headerStyle = "font-size: 16px; font-weight: 800;", .titleWraps = true, .titleStretch = 1,
              .headerActions = kBudgetHeader, .rowHeight = 42, .writeKey = "accounting.coa"},
    .columns = kBudgetColumns, .actions = kBudgetActions,
    .list = [](RegisterDialog& d) -> RecordList<Budget> { return d.face<VaultCore>().computeBudgetVsActuals(d.tenant(), budgetMonth()); },
    .prepare = prepareBudgets, .filled = placeBudgetBoxes};

} // namespace zuvenika
