#include "pages/documents/registers/ProjectContractsDialog.h"

#include "pages/documents/registers/DocumentRegisterKit.h"
#include "store/VaultDatabase.h"
#include "store/customers/Customer.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/contracts/ProjectMilestoneContract.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/widgets/ScreenFit.h"
#include "ui/theme/IconFont.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

namespace zuvenika {

namespace {

RegisterFrame projectFrame()
{
    RegisterFrame f;
    f.title = QStringLiteral("Multi-Milestone Project Progress Billing & Retention Ledger (PRJ)");
    f.minWidth = 960;
    f.minHeight = 650;
    f.top = 22;
    f.rowHeight = 48;
    f.header = RegisterFrame::Header::TitleRow;
    f.headerText = QStringLiteral(
        "Project / Contract Progress Billing (IPC Invoices), 5%–10% Retention Held & Final Release");
    f.columns = {QStringLiteral("Project #"),
                 QStringLiteral("Client & Contract Title"),
                 QStringLiteral("Contract Sum & % Billed"),
                 QStringLiteral("Gross Billed / Retention Held"),
                 QStringLiteral("Last IPC / Status"),
                 QStringLiteral("Actions")};
    f.stretchColumn = 1;
    f.writeKey = QStringLiteral("documents.invoices");
    return f;
}

QDoubleSpinBox* moneyField(QWidget* parent, const QString& currency, double value)
{
    auto* field = new QDoubleSpinBox(parent);
    field->setRange(0, 9999999999.0);
    field->setDecimals(2);
    field->setPrefix(currency + u' ');
    field->setGroupSeparatorShown(true);
    field->setValue(value);
    return field;
}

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
    RegisterDialog dialog(projectFrame(), db, page);
    ProjectContractsDialog reg(dialog);
    reg.writesOffered = !DocumentRegisterKit::warnWhenUnreadable(dialog, QStringLiteral("project_contracts_"))
                        && !dialog.viewOnly();
    dialog.headerLabel()->setObjectName(QStringLiteral("CardTitle"));
    dialog.headerLabel()->setStyleSheet(QString());
    dialog.headerLabel()->setWordWrap(true);
    dialog.headerRow()->setStretch(0, 1);
    auto* bonds = new QPushButton(QStringLiteral("  Tender && Bid Bonds (TND-BND)"), &dialog);
    bonds->setIcon(IconFont::icon(0xF5BF, QColor("#0284C7"), 13));
    bonds->setCursor(Qt::PointingHandCursor);
    UiKit::markReadOnlyButton(bonds); // it only opens the other register, which checks its own rights
    dialog.headerRow()->addWidget(bonds);
    QObject::connect(bonds, &QPushButton::clicked, &dialog, [openBonds] { openBonds(); });
    reg.buildForm();
    DocumentRegisterKit::sizeColumns(dialog.table(), {{2, 180}, {3, 200}, {4, 160}, {5, 230}});
    dialog.setRefill([&reg] { reg.fill(); });
    // As wide as a laptop's screen allows: narrower, the columns cannot all show their titles.
    dialog.resize(ScreenFit::within(&dialog, QSize(1366, 700)));
    dialog.run();
}

void ProjectContractsDialog::buildForm()
{
    QFrame* card = dialog.addFormPanel(RegisterDialog::Panel::CardGrid);
    auto* grid = static_cast<QGridLayout*>(card->layout());
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    client = new QComboBox(card);
    client->setEditable(true);
    const QList<Customer> customers = dialog.store().getCustomers(dialog.tenant());
    for (const Customer& c : customers)
        client->addItem(c.name, c.id);
    if (customers.isEmpty())
        client->setEditText(sampleClient());
    client->lineEdit()->setCursorPosition(0);
    title = new QLineEdit(card);
    title->setPlaceholderText(QStringLiteral("Project / Contract Title (e.g. 50kWp Commercial Rooftop Solar Installation)"));
    contractSum = moneyField(card, dialog.currency(), 0);
    contractSum->setRange(1000, 9999999999.0);
    contractSum->setSingleStep(50000);
    contractSum->setValue(1200000);
    retention = new QDoubleSpinBox(card);
    retention->setRange(0, 25);
    retention->setDecimals(1);
    retention->setSuffix(QStringLiteral(" % retention"));
    retention->setValue(10);
    directCost = moneyField(card, dialog.currency(), 780000);
    QPushButton* create = dialog.makeActionButton(QStringLiteral("  Create Project Contract (PRJ)"), 0xF067, card);
    create->setEnabled(writesOffered);
    QObject::connect(create, &QPushButton::clicked, &dialog, [this] { this->create(); });

    grid->addWidget(new QLabel(QStringLiteral("Client:"), card), 0, 0);
    grid->addWidget(client, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Project Title:"), card), 0, 2);
    grid->addWidget(title, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Contract Sum:"), card), 1, 0);
    grid->addWidget(contractSum, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Retention & Cost:"), card), 1, 2);
    auto* side = new QHBoxLayout;
    side->setSpacing(10);
    side->addWidget(retention);
    side->addWidget(directCost);
    side->addWidget(create);
    grid->addLayout(side, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 2);
}

void ProjectContractsDialog::fill()
{
    const SharedRecords<ProjectMilestoneContract> contracts = dialog.store().sharedProjectContracts(dialog.tenant());
    dialog.setRecords(contracts, [this](const ProjectMilestoneContract& c, RegisterRow& row) {
        const QString cur = c.currency;
        row.setRecordNumber(c.project_number);
        row.setCell(1, c.client_name + u'\n' + c.project_title);
        row.setCell(2, QStringLiteral("%1 %2\n%3% billed")
                           .arg(cur, DocumentRegisterKit::wholeUnits(c.contract_value),
                                QString::number(billedPercent(c), 'f', 1)));
        row.setCell(3, QStringLiteral("Gross %1 %2\nRet Held %1 %3")
                           .arg(cur, DocumentRegisterKit::wholeUnits(c.gross_billed_to_date),
                                DocumentRegisterKit::wholeUnits(retentionShown(c))));
        QString status = c.status.toUpper();
        if (!c.last_invoice_number.isEmpty())
            status += u'\n' + c.last_invoice_number;
        row.setStatusCell(4, status,
                          c.status == QLatin1String("completed") ? QStringLiteral("#059669") : QStringLiteral("#7C3AED"));
        row.setWidget(5, [this, c] {
            QHBoxLayout* cell = DocumentRegisterKit::actionCell();
            if (remaining(c) > 0.05) {
                QPushButton* bill =
                    DocumentRegisterKit::rowButton(cell, QStringLiteral(" Bill IPC"), "PrimaryBtn", true, writesOffered);
                QObject::connect(bill, &QPushButton::clicked, &dialog, [this, c] { billIpc(c); });
            }
            if (!c.retention_released && c.retention_held_to_date > 0.05) {
                QPushButton* release = DocumentRegisterKit::rowButton(cell, QStringLiteral(" Release Ret"),
                                                                      "TableActionBtn", true, writesOffered);
                QObject::connect(release, &QPushButton::clicked, &dialog, [this, c] { releaseRetention(c); });
            }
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
    c.customer_id = DocumentRegisterKit::matchedId(client);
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
            .arg(c.project_number, c.currency, RegisterDialog::amount(left), QString::number(c.retention_percent, 'f', 1)),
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
                  QStringLiteral("Net Payable: ") + invoice.currency + u' ' + RegisterDialog::amount(invoice.grand_total));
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
                  invoice.currency + u' ' + RegisterDialog::amount(invoice.grand_total));
}

} // namespace zuvenika
