#include "pages/documents/registers/ProjectContractsDialog.h"

#include "core/MoneyText.h"
#include "store/VaultDatabase.h"
#include "store/customers/Customer.h"
#include "store/documents/FinancialDocument.h"
#include "store/frame/FamilyRegistry.h"
#include "store/families/contracts/ProjectMilestoneContract.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace zuvenika {

namespace {

// It only opens the other register, which checks its own rights.
constexpr RegisterAction kProjectBonds[] = {{.text = "  Tender && Bid Bonds (TND-BND)",
                                             .glyph = 0xF5BF,
                                             .glyphSize = 13,
                                             .glyphColour = "#0284C7",
                                             .look = RegisterAction::Look::Plain,
                                             .writes = false}};
constexpr RegisterAction kProjectCreate{.text = "  Create Project Contract (PRJ)", .glyph = 0xF067};
constexpr RegisterAction kProjectBill{.text = " Bill IPC"};
constexpr RegisterAction kProjectRelease{.text = " Release Ret", .look = RegisterAction::Look::TableAction};

enum class ProjectField : int { Client, Title, ContractSum, Retention, DirectCost, Create };
using ProjectKind = RegisterField::Kind;
constexpr RegisterField kProjectFields[] = {
    {.kind = ProjectKind::Editable, .label = "Client:", .row = 0, .column = 1},
    {.kind = ProjectKind::Text,
     .text = "Project / Contract Title (e.g. 50kWp Commercial Rooftop Solar Installation)",
     .label = "Project Title:",
     .row = 0,
     .column = 3},
    {.kind = ProjectKind::Money,
     .label = "Contract Sum:",
     .row = 1,
     .column = 1,
     .minimum = 1000,
     .maximum = 9999999999.0,
     .start = 1200000,
     .step = 50000,
     .groupDigits = true},
    {.kind = ProjectKind::Number,
     .label = "Retention & Cost:",
     .row = 1,
     .column = 3,
     .maximum = 25,
     .start = 10,
     .decimals = 1,
     .suffix = " % retention"},
    {.kind = ProjectKind::Money, .row = 1, .column = 3, .maximum = 9999999999.0, .start = 780000, .groupDigits = true},
    {.kind = ProjectKind::Action, .row = 1, .column = 3, .action = &kProjectCreate},
};
constexpr int kProjectStretch[] = {1, 1, 3, 2};

using ProjectFit = RegisterColumn::Fit;
constexpr RegisterColumn kProjectColumns[] = {
    {"Project #"},
    {"Client & Contract Title", ProjectFit::Stretch},
    {"Contract Sum & % Billed", ProjectFit::Width, 180},
    {"Gross Billed / Retention Held", ProjectFit::Width, 200},
    {"Last IPC / Status", ProjectFit::Width, 160},
    {"Actions", ProjectFit::Width, 230},
};

constexpr RegisterFrame kProjectFrame{
    .title = "Multi-Milestone Project Progress Billing & Retention Ledger (PRJ)",
    .minimum = {960, 650},
    // As wide as a laptop's screen allows: narrower, the columns cannot all show their titles.
    .open = {1366, 700},
    .opening = RegisterFrame::Opening::Screen,
    .margins = {.top = 22},
    .header = RegisterFrame::Header::TitleRow,
    .headerText = "Project / Contract Progress Billing (IPC Invoices), 5%\u201310% Retention Held & Final Release",
    .headerName = "CardTitle",
    .titleWraps = true,
    .titleStretch = 1,
    .headerActions = kProjectBonds,
    .form = {.panel = RegisterForm::Panel::CardGrid,
             .fields = kProjectFields,
             .spacing = 10,
             .cellSpacing = 10,
             .columnStretch = kProjectStretch},
    .columns = kProjectColumns,
    .rowHeight = 48,
    .horizontalScroll = true, // where the window is too narrow, sideways rather than the actions out of sight
    .writeKey = "documents.invoices",
    .family = &FamilyRegistry::projectContracts,
};

} // namespace

ProjectContractsDialog::ProjectContractsDialog(RegisterDialog& dialog)
    : dialog(dialog)
{
}

double ProjectContractsDialog::remaining(const ProjectMilestoneContract& c)
{
    return std::max(c.contract_value - c.gross_billed_to_date, 0.0);
}

double ProjectContractsDialog::billedPercent(const ProjectMilestoneContract& c)
{
    if (c.contract_value <= 0.01)
        return 0;
    return std::clamp(c.gross_billed_to_date / c.contract_value * 100.0, 0.0, 100.0);
}

double ProjectContractsDialog::retentionShown(const ProjectMilestoneContract& c)
{
    return c.retention_released ? 0.0 : c.retention_held_to_date;
}

QString ProjectContractsDialog::sampleClient()
{
    return QStringLiteral("Kilima Ridge Developers Ltd");
}

void ProjectContractsDialog::run(VaultDatabase& db, QWidget* page, const std::function<void()>& openBonds)
{
    if (!RegisterDialog::storeReady(&db))
        return;
    RegisterDialog dialog(kProjectFrame, db, page);
    ProjectContractsDialog reg(dialog);
    QObject::connect(dialog.headerButton(), &QPushButton::clicked, &dialog, [openBonds] { openBonds(); });
    reg.takeForm();
    dialog.setRefill([&reg] { reg.fill(); });
    dialog.run();
}

void ProjectContractsDialog::takeForm()
{
    const RegisterFormFields& form = dialog.fields();
    client = form.list(ProjectField::Client);
    const QList<Customer> customers = dialog.store().getCustomers(dialog.tenant());
    for (const Customer& c : customers)
        client->addItem(c.name, c.id);
    if (customers.isEmpty())
        client->setEditText(sampleClient());
    client->lineEdit()->setCursorPosition(0);
    title = form.edit(ProjectField::Title);
    contractSum = form.number(ProjectField::ContractSum);
    retention = form.number(ProjectField::Retention);
    directCost = form.number(ProjectField::DirectCost);
    QObject::connect(form.button(ProjectField::Create), &QPushButton::clicked, &dialog, [this] { create(); });
}

void ProjectContractsDialog::fill()
{
    const SharedRecords<ProjectMilestoneContract> contracts = dialog.store().sharedProjectContracts(dialog.tenant());
    dialog.setRecords(contracts, [this](const ProjectMilestoneContract& c, RegisterRow& row) {
        const QString cur = c.currency;
        row.setRecordNumber(c.project_number);
        row.setCell(1, c.client_name + u'\n' + c.project_title);
        row.setCell(
            2,
            QStringLiteral("%1 %2\n%3% billed")
                .arg(cur, moneyText(c.contract_value, {.decimals = 0}), QString::number(billedPercent(c), 'f', 1)));
        row.setCell(3,
                    QStringLiteral("Gross %1 %2\nRet Held %1 %3")
                        .arg(cur, moneyText(c.gross_billed_to_date, {.decimals = 0}),
                             moneyText(retentionShown(c), {.decimals = 0})));
        QString status = c.status.toUpper();
        if (!c.last_invoice_number.isEmpty())
            status += u'\n' + c.last_invoice_number;
        row.setStatusCell(4, status,
                          c.status == QLatin1String("completed") ? QStringLiteral("#059669") : QStringLiteral("#7C3AED"));
        row.setWidget(5, [this, c] {
            QHBoxLayout* cell = RegisterDialog::actionCell();
            if (remaining(c) > 0.05)
                dialog.addRowButton(cell, kProjectBill, [this, c] { billIpc(c); });
            if (!c.retention_released && c.retention_held_to_date > 0.05)
                dialog.addRowButton(cell, kProjectRelease, [this, c] { releaseRetention(c); });
            return cell->parentWidget();
        });
    });
}

void ProjectContractsDialog::create()
{
    if (!dialog.mayWrite())
        return;
    ProjectMilestoneContract c;
    c.project_title = title->text().trimmed();
    if (c.project_title.isEmpty()) {
        dialog.warn(QStringLiteral("Missing Project Title"), QStringLiteral("Enter a contract or project title."));
        return;
    }
    c.client_name = client->currentText().trimmed();
    c.customer_id = RegisterDialog::matchedId(client);
    c.contract_value = contractSum->value();
    c.retention_percent = retention->value();
    c.direct_cost_incurred = directCost->value();
    c.currency = dialog.currency();
    if (!dialog.store().upsertProjectContract(dialog.tenant(), c)) {
        dialog.notSaved(QString()); // the form keeps its values
        return;
    }
    title->clear();
    dialog.refill();
    dialog.notify(QStringLiteral("Project Contract Created — ") + c.project_number, c.project_title);
}

void ProjectContractsDialog::billIpc(const ProjectMilestoneContract& c)
{
    if (!dialog.mayWrite())
        return;
    bool ok = false;
    const QString milestone = QInputDialog::getText(
        &dialog, QStringLiteral("Interim Payment Certificate (IPC)"),
        QStringLiteral("Milestone Title (e.g. IPC #1 Mobilization / IPC #2 50% Delivery):"), QLineEdit::Normal,
        QStringLiteral("IPC Progress Valuation"), &ok);
    if (!ok || milestone.trimmed().isEmpty())
        return;
    const double left = remaining(c);
    const double gross = QInputDialog::getDouble(
        &dialog, QStringLiteral("Gross Milestone Valuation"),
        QStringLiteral("Gross valuation for %1 (Remaining %2 %3; %4% retention withheld automatically):")
            .arg(c.project_number, c.currency, moneyText(left), QString::number(c.retention_percent, 'f', 1)),
        std::min(c.contract_value * 0.4, left), 1, left, 2, &ok, Qt::WindowFlags(), 1);
    if (!ok)
        return;
    FinancialDocument invoice;
    QString error;
    if (!dialog.store().billProjectMilestoneIpc(dialog.tenant(), c.id, milestone, gross, &invoice, &error)) {
        dialog.warn(QStringLiteral("IPC Billing Blocked"), error);
        return;
    }
    dialog.refill();
    dialog.notify(QStringLiteral("IPC Invoice Issued — ") + invoice.doc_number,
                  QStringLiteral("Net Payable: ") + moneyText(invoice.grand_total, {.currency = invoice.currency}));
}

void ProjectContractsDialog::releaseRetention(const ProjectMilestoneContract& c)
{
    if (!dialog.mayWrite())
        return;
    FinancialDocument invoice;
    QString error;
    if (!dialog.store().releaseProjectRetention(dialog.tenant(), c.id, &invoice, &error)) {
        dialog.warn(QStringLiteral("Release Blocked"), error);
        return;
    }
    dialog.refill();
    dialog.notify(QStringLiteral("Retention Released — ") + invoice.doc_number,
                  moneyText(invoice.grand_total, {.currency = invoice.currency}));
}

} // namespace zuvenika
