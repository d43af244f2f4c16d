/*
 * Registers project contracts and bills them in stages, holding back a retention that is released
 * later. The form creates a contract; the buttons in each row then bill part of the sum or release
 * what is held. Both row paths call the vault with the project's id, warn and stop on refusal, and
 * otherwise refill the table before announcing the new invoice. The helpers for the remaining sum
 * and the billed share feed the columns, the prompts and the offer of the billing button.
 */
#include "pages/documents/registers/ProjectContractsDialog.h"

#include "core/MoneyText.h"
#include "pages/documents/DocumentsPage.h"
#include "store/VaultCore.h"
#include "store/customers/Customer.h"
#include "store/documents/FinancialDocument.h"
#include "store/frame/FamilyRegistry.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/StatusWords.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>

#include <algorithm>

// clang-format off
namespace zuvenika {

namespace {

using Project = ProjectMilestoneContract;

// It only opens the other register, which checks its own rights.
constexpr RegisterAction kProjectBonds[] = {{.text = "  Tender && Bid Bonds (TND-BND)", .glyph = 0xF5BF, .glyphSize = 13,
                                             .glyphColour = "#0284C7", .look = RegisterAction::Look::Plain, .writes = false}};
constexpr RegisterAction kProjectCreate{.text = "  Create Project Contract (PRJ)", .glyph = 0xF067};
constexpr RegisterAction kProjectBill{.text = " Bill IPC"};
constexpr RegisterAction kProjectRelease{.text = " Release Ret", .look = RegisterAction::Look::TableAction};

// Follows the order of kProjectFields, the button included, since bindings and the required list
// name inputs by these values.
enum class ProjectField : int { Client, Title, ContractSum, Retention, DirectCost, Create };
// Retention, direct cost and the button all sit in row 1, column 3, and so share one grid cell.
constexpr RegisterField kProjectFields[] = {
    {.kind = FieldKind::Editable, .label = "Client:", .row = 0, .column = 1},
    {.kind = FieldKind::Text, .text = "Project / Contract Title (e.g. 50kWp Commercial Rooftop Solar Installation)",
     .label = "Project Title:", .row = 0, .column = 3, .clearedAfterWrite = true},
    {.kind = FieldKind::Money, .label = "Contract Sum:", .row = 1, .column = 1, .minimum = 1000, .maximum = 9999999999.0,
     .start = 1200000, .step = 50000, .groupDigits = true},
    {.kind = FieldKind::Number, .label = "Retention & Cost:", .row = 1, .column = 3, .maximum = 25, .start = 10,
     .decimals = 1, .suffix = " % retention"},
    {.kind = FieldKind::Money, .row = 1, .column = 3, .maximum = 9999999999.0, .start = 780000, .groupDigits = true, .caption = "Direct Cost"},
    {.kind = FieldKind::Action, .row = 1, .column = 3, .action = &kProjectCreate}};
constexpr int kProjectStretch[] = {1, 1, 3, 2};
// The client input is read twice: its text becomes the name, and the id comes from a matched read.
// A client typed by hand can therefore be kept by name without borrowing another customer's id.
constexpr RecordBinding<Project> kProjectBindings[] = {
    {ProjectField::Title, &Project::project_title}, {ProjectField::Client, &Project::client_name},
    {ProjectField::Client, &Project::customer_id, RecordRead::Matched}, {ProjectField::ContractSum, &Project::contract_value},
    {ProjectField::Retention, &Project::retention_percent}, {ProjectField::DirectCost, &Project::direct_cost_incurred},
    {RecordSource::Currency, &Project::currency}};
constexpr int kProjectRequired[] = {int(ProjectField::Title)};

// With 480,000 billed of 1,200,000 this gives 720,000. Billing beyond the contract sum gives 0 and
// never a negative remainder.
double projectRemaining(const Project& c)
{
    return std::max(c.contract_value - c.gross_billed_to_date, 0.0);
}

double projectBilledPercent(const Project& c)
{
    // A sum of 0.01 or less returns 0 before the division. Otherwise 480,000 of 1,200,000 gives
    // 40, and anything billed above the sum stays at 100.
    return c.contract_value <= 0.01 ? 0 : std::clamp(c.gross_billed_to_date / c.contract_value * 100.0, 0.0, 100.0);
}

// The row buttons name their column by number, counted from 0: Actions is 5. A column added before
// it means changing that number in kProjectActions too.
constexpr RecordColumn<Project> kProjectColumns[] = {
    {{"Project #"}, {.member = &Project::project_number, .look = CellLook::Number}},
    {{"Client & Contract Title", ColumnFit::Stretch}, {.text = [](const auto& c) { return c.client_name + u'\n' + c.project_title; }}},
    {{"Contract Sum & % Billed", ColumnFit::Width, 180}, {.text = [](const auto& c) {
        // The arguments go in one call, so a percent sign inside an inserted text is not taken for
        // a marker. The percent after %3 is plain text.
        return QStringLiteral("%1 %2\n%3% billed").arg(c.currency, moneyText(c.contract_value, {.decimals = 0}),
                                                       QString::number(projectBilledPercent(c), 'f', 1)); }}},
    {{"Gross Billed / Retention Held", ColumnFit::Width, 200}, {.text = [](const auto& c) {
        // The released flag decides what is shown: after a release the cell reads 0 whatever
        // retention_held_to_date still says.
        return QStringLiteral("Gross %1 %2\nRet Held %1 %3").arg(c.currency, moneyText(c.gross_billed_to_date, {.decimals = 0}),
                                                                 moneyText(c.retention_released ? 0.0 : c.retention_held_to_date, {.decimals = 0})); }}},
    {{"Last IPC / Status", ColumnFit::Width, 160}, {.text = [](const auto& c) { return StatusWords::of(c.status).toUpper(); },
                                                   .joined = &Project::last_invoice_number, .separator = "\n", .look = CellLook::Status,
                                                   .colourOf = [](const auto& c) { return c.status == QLatin1String("completed") ? "#059669" : "#7C3AED"; }}},
    {.column = {"Actions", ColumnFit::Width, 230}, .buttons = RecordSteps::Buttons::Packed}};

void billProjectIpc(RegisterDialog& d, const Project& c)
{
    bool ok = false;
    const QString milestone = QInputDialog::getText(
        &d, QStringLiteral("Interim Payment Certificate (IPC)"),
        QStringLiteral("Milestone Title (e.g. IPC #1 Mobilization / IPC #2 50% Delivery):"), QLineEdit::Normal,
        QStringLiteral("IPC Progress Valuation"), &ok);
    // Cancelling and a blank title end the same way, without a message and before anything is
    // billed.
    if (!ok || milestone.trimmed().isEmpty())
        return;
    const double left = projectRemaining(c);
    // The suggested amount is 40% of the contract sum, capped at what is left. For 1,200,000 that
    // is 480,000, or 300,000 if only 300,000 remains. The empty window flags are there to reach
    // the last argument, the step.
    const double gross = QInputDialog::getDouble(
        &d, QStringLiteral("Gross Milestone Valuation"),
        QStringLiteral("Gross valuation for %1 (Remaining %2 %3; %4% retention withheld automatically):")
            .arg(c.project_number, c.currency, moneyText(left), QString::number(c.retention_percent, 'f', 1)),
        std::min(c.contract_value * 0.4, left), 1, left, 2, &ok, Qt::WindowFlags(), 1);
    if (!ok)
        return;
    FinancialDocument invoice;
    QString error;
    // Only the gross amount is passed on. The retention named in the prompt is not deducted here,
    // so the net figure has to be read from the returned invoice.
    if (!d.face<VaultCore>().billProjectMilestoneIpc(d.tenant(), c.id, milestone, gross, &invoice, &error)) {
        d.warn(QStringLiteral("IPC Billing Blocked"), error);
        return;
    }
    // From here on only the invoice is read, since c was handed in before the billing.
    d.refill();
    d.notify(QStringLiteral("IPC Invoice Issued — ") + invoice.doc_number,
             QStringLiteral("Net Payable: ") + moneyText(invoice.grand_total, {.currency = invoice.currency}));
}

// Acts at once, without a prompt of its own; the conditions for offering the button are in
// kProjectActions.
void releaseProjectRetention(RegisterDialog& d, const Project& c)
{
    FinancialDocument invoice;
    QString error;
    if (!d.face<VaultCore>().releaseProjectRetention(d.tenant(), c.id, &invoice, &error)) {
        d.warn(QStringLiteral("Release Blocked"), error);
        return;
    }
    d.refill();
    d.notify(QStringLiteral("Retention Released — ") + invoice.doc_number, moneyText(invoice.grand_total, {.currency = invoice.currency}));
}

constexpr RecordAction<Project> kProjectActions[] = {
    {.button = &kProjectBonds[0], .own = [](RegisterDialog& d, const Project&) {
         // The cast gives null when the dialog was opened over something other than the documents
         // page, and the button then does nothing.
         if (auto* page = qobject_cast<DocumentsPage*>(d.openedOver()))
             page->openTenderBondGuaranteesDialog(); }},
    {.button = &kProjectCreate, .required = kProjectRequired, .missing = "Enter a contract or project title.",
     .missingTitle = "Missing Project Title", .save = &VaultCore::upsertProjectContract, // the form keeps its values
     .doneTitle = {"Project Contract Created — %1", &Project::project_number}, .doneDetail = {"%1", &Project::project_title}},
    {.button = &kProjectBill, .column = 5, .offered = [](const Project& c) { return projectRemaining(c) > 0.05; },
     .own = billProjectIpc},
    {.button = &kProjectRelease, .column = 5, .offered = [](const Project& c) {
         // Amounts are doubles, so a leftover such as 0.03 does not bring up the button. The flag
         // is tested as well, because the held amount alone does not tell whether it was released.
         return !c.retention_released && c.retention_held_to_date > 0.05; }, .own = releaseProjectRetention}};

bool fillProjectClients(RegisterDialog& d)
{
    QComboBox* client = d.fields().list(ProjectField::Client);
    const QList<Customer> customers = d.face<VaultCore>().getCustomers(d.tenant());
    // The id travels as item data beside the visible name, which is what allows a typed name to be
    // matched to a customer.
    for (const Customer& c : customers)
        client->addItem(c.name, c.id);
    // Without customers the list stays empty and the sample name is put in as editable text, so it
    // has no id behind it.
    if (customers.isEmpty())
        client->setEditText(projectContractSampleClient());
    // Shows a long name from its beginning. An editable list is required: Qt returns a null line
    // edit for any other.
    client->lineEdit()->setCursorPosition(0);
    return true;
}

} // namespace

// Stands outside the unnamed namespace so that other files can call it.
QString projectContractSampleClient()
{
    return QStringLiteral("Kilima Ridge Developers Ltd");
}

// The fixed columns take 180 + 200 + 160 + 230 = 770 pixels, which at the minimum width of 960
// leaves under 190 for the project number and the stretching title.
constexpr RecordRegister<Project> kProjectContractsRegister{
    .frame = {.minimum = {960, 650},
              // As wide as a laptop's screen allows: narrower, the columns cannot all show their titles.
              .open = {1366, 700}, .opening = RegisterFrame::Opening::Screen, .margins = {.top = 22},
              .header = RegisterFrame::Header::TitleRow,
              .headerText = "Project / Contract Progress Billing (IPC Invoices), 5%\u201310% Retention Held & Final Release",
              .headerName = "CardTitle", .titleWraps = true, .titleStretch = 1, .headerActions = kProjectBonds,
              .form = {.panel = RegisterForm::Panel::CardGrid, .fields = kProjectFields, .spacing = 10, .cellSpacing = 10,
                       .columnStretch = kProjectStretch},
              .rowHeight = 48,
              .horizontalScroll = true, // where the window is too narrow, sideways rather than the actions out of sight
              .writeKey = "documents.invoices", .family = &FamilyRegistry::projectContracts},
    .columns = kProjectColumns, .form = kProjectBindings, .actions = kProjectActions,
    .shared = &VaultCore::sharedProjectContracts, .opens = RecordSteps::storeOpen, .prepare = fillProjectClients};

} // namespace zuvenika
