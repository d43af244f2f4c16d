#pragma once

#include <QString>

#include <vector>

class QDoubleSpinBox;
class QWidget;

namespace zuvenika {

struct BudgetVarianceLine;
class RegisterDialog;
class VaultDatabase;

// The monthly budget studio: every active income, cost-of-sales and expense account with its
// budget for the month (a revenue target for income), the month's actual, the variance and a
// status; the budgets saved for the month and as the standing default, and the comparison of the
// stored budgets written as a PDF report. The month is the one it opened in.
class BudgetsVarianceDialog
{
public:
    static void run(VaultDatabase& db, QWidget* page);

    // Favourable when 0 or more: actual over budget for income, budget over actual otherwise.
    static double variance(const BudgetVarianceLine& line);
    // The status text and its colour: "No Budget Set", or the word and the share used, as
    // "NEAR LIMIT  (100.0%)".
    struct Status
    {
        QString text;
        QString colour;
    };
    static Status statusOf(const BudgetVarianceLine& line);
    // The report of these lines, every value escaped.
    static QString reportHtml(const QString& business, const QString& month, const QString& currency,
                              const std::vector<BudgetVarianceLine>& lines);
    // Writes the report of the budgets stored for the month, whole or not at all; true only when
    // this call wrote the file.
    static bool writeReport(VaultDatabase& db, const QString& tenant, const QString& month, const QString& currency,
                            const QString& path);

private:
    explicit BudgetsVarianceDialog(RegisterDialog& dialog);
    void fill();
    void save();
    void exportReport();

    RegisterDialog& dialog;
    QString month;
    // The lines of the last fill and, in the same order, the budget boxes placed in their rows.
    std::vector<BudgetVarianceLine> lines;
    std::vector<QDoubleSpinBox*> budgets;
};

} // namespace zuvenika
