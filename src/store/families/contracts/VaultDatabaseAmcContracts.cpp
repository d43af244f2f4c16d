// Annual maintenance contracts: enrolment schedules the first preventive visit and the end of cover
// and invoices the year's fee; each visit logged counts against the year's allowance and moves the
// next due date on by the visit interval.
#include "store/VaultDatabase.h"

#include "core/Clock.h"
#include "store/documents/FinancialDocument.h"
#include "store/frame/FamilyList.h"
#include "store/families/FamilyPostings.h"
#include "store/frame/FamilyRegistry.h"
#include "store/families/FamilyStock.h"
#include "store/families/contracts/AmcServiceContract.h"

#include <algorithm>

namespace zuvenika {

namespace {

using AmcContracts = FamilyList<AmcServiceContract>;
const FamilyCodec<AmcServiceContract> kAmcCodec{amcServiceContractFromJson, amcServiceContractToJson,
                                                &AmcServiceContract::id, &AmcServiceContract::contract_number};

// The year shared over the visits, never closer together than 30 days.
int visitIntervalDays(const AmcServiceContract& c)
{
    return std::max(365 / std::max(c.preventive_visits_per_year, 1), 30);
}

FamilyPostings::Document annualFeeInvoice(const AmcServiceContract& c)
{
    FamilyPostings::Document inv;
    inv.type = QStringLiteral("invoice");
    inv.status = QStringLiteral("unpaid");
    inv.currency = c.currency;
    inv.customerName = c.client_name;
    inv.customerPhone = c.client_phone;
    inv.notes = QStringLiteral("Annual SLA Maintenance Contract %1 (%2h SLA · %3 Preventive Visits/Yr)")
                    .arg(c.contract_number, QString::number(c.sla_response_hours),
                         QString::number(c.preventive_visits_per_year));
    inv.lineName = QStringLiteral("AMC Preventive Maintenance — ") + c.covered_equipment;
    inv.unit = QStringLiteral("yr");
    inv.amount = c.annual_fee;
    return inv;
}

} // namespace

std::vector<AmcServiceContract> VaultDatabase::getAmcServiceContracts(const QString& tenantId) const
{
    return AmcContracts::get(*this, FamilyRegistry::amcServiceContracts, kAmcCodec, tenantId);
}

bool VaultDatabase::enrollAmcServiceContract(const QString& tenantId, AmcServiceContract& contract,
                                             bool issueAnnualInvoice, FinancialDocument* outDocument)
{
    if (!FamilyFrame::filled({contract.client_name, contract.covered_equipment}))
        return false;
    AmcServiceContract done = contract;
    FinancialDocument invoice;
    bool invoiced = false;
    const bool saved = writeTransaction([&] {
        AmcContracts contracts(*this, FamilyRegistry::amcServiceContracts, kAmcCodec, tenantId);
        if (contracts.unreadable())
            return false;
        const QString& tenant = contracts.tenant();
        const QDate today = Clock::today();
        contracts.stamp(done, QStringLiteral("AMC"));
        done.tenant_id = tenant;
        done.sla_response_hours = std::max(done.sla_response_hours, 1);
        done.preventive_visits_per_year = std::max(done.preventive_visits_per_year, 1);
        if (done.next_service_due_date.isEmpty())
            done.next_service_due_date = today.addDays(visitIntervalDays(done)).toString(Qt::ISODate);
        if (done.contract_end_date.isEmpty())
            done.contract_end_date = today.addDays(365).toString(Qt::ISODate);
        done.currency = FamilyStock::currency(*this, done.currency);
        done.status = QStringLiteral("active");
        if (done.created_at.isEmpty())
            done.created_at = nowIsoUtc();
        if (issueAnnualInvoice && done.annual_fee > 0.005) {
            if (!FamilyPostings::document(*this, tenant, annualFeeInvoice(done), &invoice, nullptr))
                return false;
            done.invoice_doc_number = invoice.doc_number;
            invoiced = true;
        }
        contracts.insertFront(done);
        return contracts.save(*this);
    });
    if (!saved)
        return false;
    contract = done;
    if (invoiced && outDocument)
        *outDocument = invoice;
    return true;
}

bool VaultDatabase::completeAmcPreventiveVisit(const QString& tenantId, const QString& contractId,
                                               const QString& notes, AmcServiceContract* outContract)
{
    AmcServiceContract done;
    const bool saved = writeTransaction([&] {
        AmcContracts contracts(*this, FamilyRegistry::amcServiceContracts, kAmcCodec, tenantId);
        const int at = contracts.indexOf(contractId);
        if (contracts.unreadable() || at < 0)
            return false;
        done = contracts.records()[std::size_t(at)];
        if (done.visits_completed >= done.preventive_visits_per_year)
            return false;
        ++done.visits_completed;
        // A visit before the due date keeps the schedule; a late one restarts it from today.
        const QDate today = Clock::today();
        const QDate due = QDate::fromString(done.next_service_due_date.left(10), Qt::ISODate);
        const QDate from = due.isValid() && due > today ? due : today;
        done.next_service_due_date = from.addDays(visitIntervalDays(done)).toString(Qt::ISODate);
        const QString said = notes.trimmed();
        const QString summary = QStringLiteral("Completed AMC Preventive Visit %1/%2 on %3 (%4)%5")
                                    .arg(QString::number(done.visits_completed),
                                         QString::number(done.preventive_visits_per_year), done.contract_number,
                                         done.client_name, said.isEmpty() ? QString() : QStringLiteral(" — ") + said);
        if (!FamilyPostings::audit(*this, contracts.tenant(), QStringLiteral("amc_preventive_visit"),
                                   QStringLiteral("info"), summary, nullptr))
            return false;
        contracts.edit(std::size_t(at)) = done;
        return contracts.save(*this);
    });
    if (saved && outContract)
        *outContract = done;
    return saved;
}

} // namespace zuvenika
