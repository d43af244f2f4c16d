#pragma once

#include <QString>

#include <functional>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QWidget;

namespace zuvenika {

struct ProjectMilestoneContract;
class RegisterDialog;
class VaultDatabase;

// The register of project contracts billed in stages: records a contract with its sum and
// retention, bills interim payment certificates net of the retention and finally releases the
// retention held. Its header button opens the tender and bid bonds register.
class ProjectContractsDialog
{
public:
    // Runs the register on the page; openBonds opens the bonds register over it. The page
    // refreshes itself from the store's change signal.
    static void run(VaultDatabase& db, QWidget* page, const std::function<void()>& openBonds);

    // Derived values of a contract as the table shows them.
    static double remaining(const ProjectMilestoneContract& c);
    static double billedPercent(const ProjectMilestoneContract& c);
    static double retentionShown(const ProjectMilestoneContract& c);

    // The client preset when the tenant has no customers.
    static QString sampleClient();

private:
    explicit ProjectContractsDialog(RegisterDialog& dialog);
    void takeForm();
    void fill();
    void create();
    void billIpc(const ProjectMilestoneContract& c);
    void releaseRetention(const ProjectMilestoneContract& c);

    RegisterDialog& dialog;
    QComboBox* client = nullptr;
    QLineEdit* title = nullptr;
    QDoubleSpinBox* contractSum = nullptr;
    QDoubleSpinBox* retention = nullptr;
    QDoubleSpinBox* directCost = nullptr;
};

} // namespace zuvenika
