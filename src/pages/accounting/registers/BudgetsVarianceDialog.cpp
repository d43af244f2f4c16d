#include "pages/accounting/registers/BudgetsVarianceDialog.h"

#include "core/Clock.h"
#include "core/MoneyText.h"
#include "services/printing/PdfFileWriter.h"
#include "services/printing/WrittenFileOpener.h"
#include "store/VaultDatabase.h"
#include "store/families/finance/BudgetVarianceLine.h"
#include "store/settings/TenantConfig.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"

#include <QDoubleSpinBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace zuvenika {

namespace {

constexpr RegisterAction kBudgetHeader[] = {
    {.text = "  Export Variance PDF", .glyph = 0xF1C1, .glyphSize = 13, .glyphColour = "#E11D48",
     .look = RegisterAction::Look::Plain, .writes = false},
    {.text = "  Save Monthly Budgets", .glyph = 0xF0C7, .glyphSize = 13},
};

using BudgetFit = RegisterColumn::Fit;
constexpr int kBudgetColumn = 2;
constexpr RegisterColumn kBudgetColumns[] = {
    {"Account", BudgetFit::Stretch},
    {"Category"},
    {"Monthly Budget", BudgetFit::Width, 200},
    {"Actual"}, // its title names the month
    {"Variance"},
    {"Status / % Used"},
};

constexpr RegisterFrame kBudgetFrame{
    .title = "Monthly Budgets vs. Actuals Variance Studio",
    .minimum = {920, 560},
    .open = {1180, 680}, // wider where the screen allows, so account names keep to a line or two
    .opening = RegisterFrame::Opening::Resize,
    .header = RegisterFrame::Header::TitleRow,
    .headerStyle = "font-size: 16px; font-weight: 800;",
    .titleWraps = true,
    .titleStretch = 1,
    .headerActions = kBudgetHeader,
    .columns = kBudgetColumns,
    .rowHeight = 42,
    .writeKey = "accounting.coa",
};

bool isIncome(const BudgetVarianceLine& line)
{
    return line.accountType == QLatin1String("Income");
}

double usedPercent(const BudgetVarianceLine& line)
{
    return line.actual / line.budget * 100.0;
}

bool budgetSet(const BudgetVarianceLine& line)
{
    return line.budget > 0.005;
}

} // namespace

BudgetsVarianceDialog::BudgetsVarianceDialog(RegisterDialog& dialog)
    : dialog(dialog)
    , month(Clock::today().toString(QStringLiteral("yyyy-MM")))
{
}

double BudgetsVarianceDialog::variance(const BudgetVarianceLine& line)
{
    return isIncome(line) ? line.actual - line.budget : line.budget - line.actual;
}

BudgetsVarianceDialog::Status BudgetsVarianceDialog::statusOf(const BudgetVarianceLine& line)
{
    if (!budgetSet(line))
        return {QStringLiteral("No Budget Set"), QStringLiteral("#64748B")};
    const double used = usedPercent(line);
    const auto text = [used](const char* word) {
        return QStringLiteral("%1%2 (%3%)").arg(QLatin1String(word), QString(), QString::number(used, 'f', 1));
    };
    if (!isIncome(line) && line.actual > line.budget + 0.01)
        return {text("OVERSPENT "), QStringLiteral("#DC2626")};
    if (!isIncome(line) && used >= 90.0)
        return {text("NEAR LIMIT "), QStringLiteral("#D97706")};
    return {text("ON TRACK "), QStringLiteral("#059669")};
}

void BudgetsVarianceDialog::run(VaultDatabase& db, QWidget* page)
{
    if (!RegisterDialog::mayOpen(&db, kBudgetFrame, page))
        return;
    RegisterDialog dialog(kBudgetFrame, db, page);
    BudgetsVarianceDialog studio(dialog);
    dialog.setWindowTitle(QStringLiteral("Monthly Budgets vs. Actuals Variance Studio \u2014 ") + studio.month);
    dialog.headerLabel()->setText(
        QStringLiteral("Monthly Revenue Targets & Expense Budgets vs. Actuals (%1)").arg(studio.month));
    dialog.rows()->setHeaderData(3, Qt::Horizontal, QStringLiteral("Actual (%1)").arg(studio.month));
    QObject::connect(dialog.headerButton(0), &QPushButton::clicked, &dialog, [&studio] { studio.exportReport(); });
    QObject::connect(dialog.headerButton(1), &QPushButton::clicked, &dialog, [&studio] { studio.save(); });
    dialog.setRefill([&studio] { studio.fill(); });
    dialog.run();
}

void BudgetsVarianceDialog::fill()
{
    lines = dialog.store().computeBudgetVsActuals(dialog.tenant(), month);
    budgets.clear();
    dialog.setRecords(lines, [this](const BudgetVarianceLine& l, RegisterRow& row) {
        row.setCell(0, l.accountCode + QStringLiteral(" \u2014 ") + l.accountName);
        row.setCell(1, l.accountType);
        row.setCell(3, dialog.money(l.actual));
        const double v = variance(l);
        row.setCell(4, (v >= 0 ? QStringLiteral("+ ") : QStringLiteral("- ")) + dialog.money(std::abs(v)));
        const Status s = statusOf(l);
        row.setStatusCell(5, s.text, s.colour);
    });
    // The budget boxes are read back at Save, so every row has its own from the start.
    for (int r = 0; r < int(lines.size()); ++r) {
        auto* cell = new QWidget(dialog.table());
        auto* layout = new QHBoxLayout(cell);
        layout->setContentsMargins(6, 4, 6, 4);
        QDoubleSpinBox* box = dialog.moneyBox(0, 999999999, lines[std::size_t(r)].budget, cell);
        box->setObjectName(QStringLiteral("MonthlyBudget"));
        box->setGroupSeparatorShown(true);
        if (!dialog.writesOffered())
            box->setReadOnly(true);
        layout->addWidget(box);
        dialog.placeWidget(r, kBudgetColumn, cell);
        budgets.push_back(box);
    }
}

void BudgetsVarianceDialog::save()
{
    if (!dialog.mayWrite())
        return;
    std::vector<std::pair<QString, double>> saved;
    for (std::size_t i = 0; i < lines.size() && i < budgets.size(); ++i) {
        saved.emplace_back(lines[i].accountCode, std::max(budgets[i]->value(), 0.0));
        dialog.store().setMonthlyAccountBudget(dialog.tenant(), month, lines[i].accountCode, budgets[i]->value(), true);
    }
    dialog.refill();
    // The store reports nothing: what the refill reads back is what was stored.
    for (const auto& [code, amount] : saved) {
        const auto stored = std::find_if(lines.begin(), lines.end(),
                                         [&code](const BudgetVarianceLine& l) { return l.accountCode == code; });
        if (stored == lines.end() || std::abs(stored->budget - amount) > 0.005) {
            dialog.notSaved(QString());
            return;
        }
    }
    UiKit::showToast(dialog.page(), QStringLiteral("Monthly Budgets Saved"),
                     QStringLiteral("Updated targets & variance tracking for %1.").arg(month));
}

void BudgetsVarianceDialog::exportReport()
{
    const QString path =
        RegisterDialog::askSavePath(&dialog, QStringLiteral("Export Budget vs. Actuals Variance PDF"),
                                    QStringLiteral("Budget_Variance_%1.pdf").arg(month),
                                    QStringLiteral("PDF Documents (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!writeReport(dialog.store(), dialog.tenant(), month, dialog.currency(), path)) {
        dialog.warn(QStringLiteral("File not saved"), path);
        return;
    }
    UiKit::showToast(dialog.page(), QStringLiteral("Budget Variance PDF Exported"), path);
    WrittenFileOpener::open(path);
}

QString BudgetsVarianceDialog::reportHtml(const QString& business, const QString& month, const QString& currency,
                                          const std::vector<BudgetVarianceLine>& lines)
{
    QString rows;
    for (const BudgetVarianceLine& l : lines)
        rows += QStringLiteral("<tr><td>%1 \u2014 %2</td><td>%3</td><td align='right'>%4</td><td align='right'>%5</td>"
                               "<td align='right'><b>%6</b></td><td>%7</td></tr>")
                    .arg(l.accountCode.toHtmlEscaped(), l.accountName.toHtmlEscaped(), l.accountType.toHtmlEscaped(),
                         moneyText(l.budget), moneyText(l.actual), moneyText(variance(l)),
                         budgetSet(l) ? QString::number(usedPercent(l), 'f', 1) + u'%' : QStringLiteral("\u2014"));
    return QStringLiteral(
               "<html><body style='font-family:sans-serif; padding:18px;'><h2>%1 \u2014 BUDGET VS. ACTUALS VARIANCE "
               "REPORT (%2)</h2><table width='100%' border='1' cellspacing='0' cellpadding='6' "
               "style='border-collapse:collapse; border-color:#CBD5E1;'><tr style='background:#F1F5F9;'>"
               "<th>Account</th><th>Type</th><th>Budget (%3)</th><th>Actual (%3)</th><th>Variance</th>"
               "<th>% Used</th></tr>%4</table></body></html>")
        .arg(business.toHtmlEscaped(), month.toHtmlEscaped(), currency.toHtmlEscaped(), rows);
}

bool BudgetsVarianceDialog::writeReport(VaultDatabase& db, const QString& tenant, const QString& month,
                                        const QString& currency, const QString& path)
{
    if (path.trimmed().isEmpty())
        return false;
    // The stored budgets, not edits in the table that were never saved.
    const QString html =
        reportHtml(db.tenantConfig().name, month, currency, db.computeBudgetVsActuals(tenant, month));
    PdfFileWriter::PageSetup page;
    page.title = QStringLiteral("Budget vs. Actuals Variance Report");
    return PdfFileWriter::writeHtml(path, html, page, QFont(QStringLiteral("Inter"), 10), false);
}

} // namespace zuvenika
