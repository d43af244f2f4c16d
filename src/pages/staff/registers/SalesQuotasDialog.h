#pragma once

#include <QString>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;

namespace zuvenika {

class RegisterDialog;
class VaultDatabase;
struct StaffQuotaLeaderboardEntry;

// The monthly sales-quota register: a manager sets each team member's revenue target for a month
// and the bonus paid on the sales above it; the table is that month's leaderboard, most sales
// first, with the quota achieved and the commission earned.
class SalesQuotasDialog
{
public:
    static void run(VaultDatabase* db, QWidget* page);

    // The "% Quota Achieved" cell and its colour.
    static QString attainmentText(const StaffQuotaLeaderboardEntry& entry, QString* colour = nullptr);
    // The "Bonus + Total Commission" cell, and whether it carries a bonus (shown violet).
    static QString commissionText(const StaffQuotaLeaderboardEntry& entry, bool* bonus = nullptr);

private:
    explicit SalesQuotasDialog(RegisterDialog& dialog);
    void takeForm();
    QString month() const;
    void fill();
    void save();

    RegisterDialog& dialog;
    QLineEdit* monthField = nullptr;
    QComboBox* member = nullptr;
    QDoubleSpinBox* target = nullptr;
    QDoubleSpinBox* accelerator = nullptr;
};

} // namespace zuvenika
