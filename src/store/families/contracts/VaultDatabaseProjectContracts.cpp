// Project milestone contracts: each interim payment certificate invoices the valuation less the
// retention withheld; the retention held is invoiced once in a final release. The contract keeps the
// running totals and completes with the later of full billing and the release.
#include "store/common/JsonFields.h"
#include "store/families/FamilyOperations.h"
#include "store/families/contracts/ProjectMilestoneContract.h"

#include <algorithm>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(ProjectMilestoneContract, ZUVENIKA_PROJECT_MILESTONE_CONTRACT);

namespace {

using Projects = FamilyList<ProjectMilestoneContract>;

// The 0.05 absorbs rounding over many certificates: 99,999.96 billed on a contract of 100,000
// counts as full, 99,999.90 does not. Billing and release both use this test to decide on
// completion.
bool fullyBilled(const ProjectMilestoneContract& c)
{
    return c.gross_billed_to_date + 0.05 >= c.contract_value;
}

// An unpaid invoice of one line for the client, in the contract's currency.
FamilyPostings::Document projectInvoice(const ProjectMilestoneContract& c, const QString& notes,
                                        const QString& lineName, const QString& unit, double amount)
{
    return {.type = QStringLiteral("invoice"),
            .status = QStringLiteral("unpaid"),
            .currency = c.currency,
            .customerName = c.client_name,
            .notes = notes,
            .lineName = lineName,
            .unit = unit,
            .amount = amount};
}

// Raises the invoice and notes it on the contract.
bool billContract(VaultCore& store, const QString& tenant, ProjectMilestoneContract& c,
                  const FamilyPostings::Document& invoice, FinancialDocument* saved, QString* error)
{
    // The saved document supplies the invoice number, so the pointer must not be null. On failure
    // the contract keeps its previous invoice number.
    if (!FamilyPostings::document(store, tenant, invoice, saved, error))
        return false;
    c.last_invoice_number = saved->doc_number;
    return true;
}

} // namespace

const FamilySpec<ProjectMilestoneContract> kProjectContracts{
    .family = FamilyRegistry::projectContracts,
    .notFound = "Project contract not found.",
    .require = {{.texts = {&ProjectMilestoneContract::client_name, &ProjectMilestoneContract::project_title},
                 .above = {{&ProjectMilestoneContract::contract_value, 0}}}},
};

ZUVENIKA_FAMILY_GETTERS(VaultCore::getProjectContracts, VaultCore::sharedProjectContracts, kProjectContracts);

// Holds the retention percentage to 0..30 on the way in, so 45 is stored as 30 and -5 as 0;
// billing relies on this range and does not check it again. No error text is passed on, so a
// refusal shows only as false.
bool VaultCore::upsertProjectContract(const QString& tenantId, ProjectMilestoneContract& contract)
{
    return Projects::create(*this, kProjectContracts, tenantId, contract, nullptr,
                            {.step =
                                 [](Projects&, ProjectMilestoneContract& done) {
                                     done.retention_percent = std::clamp(done.retention_percent, 0.0, 30.0);
                                     return true;
                                 },
                             .place = Projects::Place::Put});
}

bool VaultCore::billProjectMilestoneIpc(const QString& tenantId, const QString& contractId,
                                        const QString& milestoneTitle, double grossValuation,
                                        FinancialDocument* outDocument, QString* error)
{
    // Written as a negated comparison so that a value that is not a number is refused too; a plain
    // test for "at most 0.005" would let it through.
    if (!(grossValuation > 0.005))
        return failWith(error, QStringLiteral("Enter a positive gross milestone valuation."));
    // Kept locally because the invoice number is read from it even when the caller wants no
    // document.
    FinancialDocument invoice;
    const auto bill = [&](Projects& projects, ProjectMilestoneContract& c) {
        // The limit is taken from the contract handed to this step. With 90,000 of 100,000 billed,
        // 10,000.04 still passes and 10,001 is refused; the floor at zero keeps an overbilled
        // contract from giving a negative remainder.
        if (grossValuation > std::max(c.contract_value - c.gross_billed_to_date, 0.0) + 0.05)
            return failWith(error, QStringLiteral("Milestone valuation exceeds remaining unbilled contract balance."));
        // Once the retention is released nothing more is withheld: it could never be released.
        const double percent = c.retention_released ? 0.0 : c.retention_percent;
        // A valuation of 20,000 at 10 percent withholds 2,000 and invoices 18,000.
        const double retention = grossValuation * percent / 100.0;
        const double net = std::max(grossValuation - retention, 0.0);
        const QString title = milestoneTitle.trimmed();
        // A blank title falls back to one wording in the notes and another on the line. In the
        // notes the currency placeholder is used three times, and the percent sign after the fifth
        // placeholder stays as text, giving for example "10.0% Retention".
        FamilyPostings::Document doc = projectInvoice(
            c,
            QStringLiteral("%1 — %2 (Gross %3 %4 less %5% Retention %3 %6)")
                .arg(c.project_number, title.isEmpty() ? QStringLiteral("Interim Payment Certificate (IPC)") : title,
                     c.currency, familyAmount(grossValuation), QString::number(percent, 'f', 1),
                     familyAmount(retention)),
            QStringLiteral("%1 — %2 (Net Payable IPC)")
                .arg(c.project_title, title.isEmpty() ? QStringLiteral("Progress Valuation") : title),
            QStringLiteral("ipc"), net);
        // The two ids go on the invoice together: a contract without a customer id leaves out the
        // project id as well.
        if (!c.customer_id.isEmpty())
            doc.metadata = json::compact(QJsonObject{{"customer_id", c.customer_id}, {"project_id", c.id}});
        doc.failure = QStringLiteral("Could not generate Interim Payment Certificate invoice.");
        // The invoice comes before the totals, so a failed posting returns with the billed and
        // retained sums unchanged.
        if (!billContract(*this, projects.tenant(), c, doc, &invoice, error))
            return false;
        // The gross is added, not the net invoiced, because the total is measured against the
        // contract value. The 20,000 certificate above adds 20,000 here and 2,000 to the retention
        // held.
        c.gross_billed_to_date += grossValuation;
        c.retention_held_to_date += retention;
        // Full billing alone leaves the contract open while its retention is unreleased; the
        // release then completes it.
        if (fullyBilled(c) && c.retention_released)
            c.status = QStringLiteral("completed");
        return true;
    };
    return familyOut(Projects::update(*this, kProjectContracts, tenantId, contractId, nullptr, error, {.step = bill}),
                     outDocument, invoice);
}

bool VaultCore::releaseProjectRetention(const QString& tenantId, const QString& contractId,
                                        FinancialDocument* outDocument, QString* error)
{
    FinancialDocument invoice;
    const auto release = [&](Projects& projects, ProjectMilestoneContract& c) {
        // The held total is not reduced by a release, so the flag, not the amount, is what stops a
        // second one. A contract that has withheld nothing is refused as well.
        if (c.retention_released || !(c.retention_held_to_date > 0.005))
            return failWith(error, QStringLiteral("No unreleased retention balance available on this contract."));
        FamilyPostings::Document doc = projectInvoice(
            c, QStringLiteral("Final Retention Release Certificate — %1 (%2)").arg(c.project_number, c.project_title),
            QStringLiteral("Defects Liability Retention Release — ") + c.project_title, QStringLiteral("ret"),
            c.retention_held_to_date);
        doc.failure = QStringLiteral("Could not generate Retention Release invoice.");
        if (!billContract(*this, projects.tenant(), c, doc, &invoice, error))
            return false;
        // From here on certificates withhold nothing. If 80,000 of 100,000 was billed before the
        // release, the last 20,000 is invoiced in full, and that certificate completes the
        // contract.
        c.retention_released = true;
        // A release ahead of full billing leaves the status as it is, so the remaining work can
        // still be billed.
        if (fullyBilled(c))
            c.status = QStringLiteral("completed");
        return true;
    };
    // The release returns no contract to the caller, only the result and, through the out pointer,
    // the invoice.
    return familyOut(
        Projects::update(*this, kProjectContracts, tenantId, contractId, nullptr, error, {.step = release}),
        outDocument, invoice);
}

} // namespace zuvenika
