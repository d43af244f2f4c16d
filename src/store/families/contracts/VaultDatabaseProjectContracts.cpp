// Project milestone contracts: each interim payment certificate invoices the valuation less the
// retention withheld; the retention held is invoiced once in a final release. The contract keeps the
// running totals and completes with the later of full billing and the release.
#include "store/VaultDatabase.h"

#include "store/common/JsonFields.h"
#include "store/common/OperationHelpers.h"
#include "store/documents/FinancialDocument.h"
#include "store/frame/FamilyList.h"
#include "store/families/FamilyPostings.h"
#include "store/frame/FamilyRegistry.h"
#include "store/families/FamilyStock.h"
#include "store/families/contracts/ProjectMilestoneContract.h"

#include <algorithm>

namespace zuvenika {

namespace {

using Projects = FamilyList<ProjectMilestoneContract>;
const FamilyCodec<ProjectMilestoneContract> kProjectCodec{projectMilestoneContractFromJson,
                                                          projectMilestoneContractToJson,
                                                          &ProjectMilestoneContract::id,
                                                          &ProjectMilestoneContract::project_number};

bool fullyBilled(const ProjectMilestoneContract& c)
{
    return c.gross_billed_to_date + 0.05 >= c.contract_value;
}

// An unpaid invoice of one line for the client, in the contract's currency.
FamilyPostings::Document projectInvoice(const ProjectMilestoneContract& c, const QString& notes,
                                        const QString& lineName, const QString& unit, double amount)
{
    FamilyPostings::Document inv;
    inv.type = QStringLiteral("invoice");
    inv.status = QStringLiteral("unpaid");
    inv.currency = c.currency;
    inv.customerName = c.client_name;
    inv.notes = notes;
    inv.lineName = lineName;
    inv.unit = unit;
    inv.amount = amount;
    return inv;
}

// Raises the invoice and, once it is saved, hands the contract to `update` and writes the list.
template <typename Update>
bool billContract(VaultDatabase& store, Projects& projects, std::size_t at, const FamilyPostings::Document& invoice,
                  FinancialDocument* saved, QString* error, Update update)
{
    if (!FamilyPostings::document(store, projects.tenant(), invoice, saved, error))
        return false;
    ProjectMilestoneContract& c = projects.edit(at);
    update(c);
    c.last_invoice_number = saved->doc_number;
    return projects.save(store, error);
}

} // namespace

std::vector<ProjectMilestoneContract> VaultDatabase::getProjectContracts(const QString& tenantId) const
{
    return Projects::get(*this, FamilyRegistry::projectContracts, kProjectCodec, tenantId);
}

SharedRecords<ProjectMilestoneContract> VaultDatabase::sharedProjectContracts(const QString& tenantId) const
{
    return Projects::shared(*this, FamilyRegistry::projectContracts, kProjectCodec, tenantId);
}

bool VaultDatabase::upsertProjectContract(const QString& tenantId, ProjectMilestoneContract& contract)
{
    if (!FamilyFrame::filled({contract.client_name, contract.project_title}, contract.contract_value))
        return false;
    ProjectMilestoneContract done = contract;
    const bool saved = writeTransaction([&] {
        Projects projects(*this, FamilyRegistry::projectContracts, kProjectCodec, tenantId);
        if (projects.unreadable())
            return false;
        projects.stamp(done, QStringLiteral("PRJ"));
        done.tenant_id = projects.tenant();
        done.retention_percent = std::clamp(done.retention_percent, 0.0, 30.0);
        done.currency = FamilyStock::currency(*this, done.currency);
        if (done.created_at.isEmpty())
            done.created_at = nowIsoUtc();
        const int at = projects.indexOf(done.id);
        if (at >= 0)
            projects.edit(std::size_t(at)) = done;
        else
            projects.insertFront(done);
        return projects.save(*this);
    });
    if (saved)
        contract = done;
    return saved;
}

bool VaultDatabase::billProjectMilestoneIpc(const QString& tenantId, const QString& contractId,
                                            const QString& milestoneTitle, double grossValuation,
                                            FinancialDocument* outDocument, QString* error)
{
    if (!(grossValuation > 0.005))
        return failWith(error, QStringLiteral("Enter a positive gross milestone valuation."));
    FinancialDocument invoice;
    const bool saved = writeTransaction(
        [&] {
            Projects projects(*this, FamilyRegistry::projectContracts, kProjectCodec, tenantId);
            const int at = projects.find(contractId, QStringLiteral("Project contract not found."), error);
            if (at < 0)
                return false;
            const ProjectMilestoneContract& c = projects.records()[std::size_t(at)];
            if (grossValuation > std::max(c.contract_value - c.gross_billed_to_date, 0.0) + 0.05)
                return failWith(error, QStringLiteral("Milestone valuation exceeds remaining unbilled contract balance."));
            // Once the retention is released nothing more is withheld: it could never be released.
            const double percent = c.retention_released ? 0.0 : c.retention_percent;
            const double retention = grossValuation * percent / 100.0;
            const double net = std::max(grossValuation - retention, 0.0);
            const QString title = milestoneTitle.trimmed();
            FamilyPostings::Document doc = projectInvoice(
                c,
                QStringLiteral("%1 — %2 (Gross %3 %4 less %5% Retention %3 %6)")
                    .arg(c.project_number, title.isEmpty() ? QStringLiteral("Interim Payment Certificate (IPC)") : title,
                         c.currency, FamilyStock::twoDecimals(grossValuation), QString::number(percent, 'f', 1),
                         FamilyStock::twoDecimals(retention)),
                QStringLiteral("%1 — %2 (Net Payable IPC)")
                    .arg(c.project_title, title.isEmpty() ? QStringLiteral("Progress Valuation") : title),
                QStringLiteral("ipc"), net);
            if (!c.customer_id.isEmpty())
                doc.metadata = json::compact(QJsonObject{{"customer_id", c.customer_id}, {"project_id", c.id}});
            doc.failure = QStringLiteral("Could not generate Interim Payment Certificate invoice.");
            return billContract(*this, projects, std::size_t(at), doc, &invoice, error,
                                [&](ProjectMilestoneContract& billed) {
                                    billed.gross_billed_to_date += grossValuation;
                                    billed.retention_held_to_date += retention;
                                    if (fullyBilled(billed) && billed.retention_released)
                                        billed.status = QStringLiteral("completed");
                                });
        },
        error);
    if (saved && outDocument)
        *outDocument = invoice;
    return saved;
}

bool VaultDatabase::releaseProjectRetention(const QString& tenantId, const QString& contractId,
                                            FinancialDocument* outDocument, QString* error)
{
    FinancialDocument invoice;
    const bool saved = writeTransaction(
        [&] {
            Projects projects(*this, FamilyRegistry::projectContracts, kProjectCodec, tenantId);
            const int at = projects.find(contractId, QStringLiteral("Project contract not found."), error);
            if (at < 0)
                return false;
            const ProjectMilestoneContract& c = projects.records()[std::size_t(at)];
            if (c.retention_released || !(c.retention_held_to_date > 0.005))
                return failWith(error, QStringLiteral("No unreleased retention balance available on this contract."));
            FamilyPostings::Document doc = projectInvoice(
                c, QStringLiteral("Final Retention Release Certificate — %1 (%2)").arg(c.project_number, c.project_title),
                QStringLiteral("Defects Liability Retention Release — ") + c.project_title, QStringLiteral("ret"),
                c.retention_held_to_date);
            doc.failure = QStringLiteral("Could not generate Retention Release invoice.");
            return billContract(*this, projects, std::size_t(at), doc, &invoice, error,
                                [](ProjectMilestoneContract& released) {
                                    released.retention_released = true;
                                    if (fullyBilled(released))
                                        released.status = QStringLiteral("completed");
                                });
        },
        error);
    if (saved && outDocument)
        *outDocument = invoice;
    return saved;
}

} // namespace zuvenika
