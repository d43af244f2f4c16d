// Annual maintenance contracts: enrolment schedules the first preventive visit and the end of cover
// and invoices the year's fee; each visit logged counts against the year's allowance and moves the
// next due date on by the visit interval.
#include "core/Clock.h"
#include "store/families/FamilyOperations.h"
#include "store/families/contracts/AmcServiceContract.h"

#include <algorithm>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(AmcServiceContract, ZUVENIKA_AMC_SERVICE_CONTRACT);

namespace {

using AmcContracts = FamilyList<AmcServiceContract>;

// The year shared over the visits, never closer together than 30 days.
int visitIntervalDays(const AmcServiceContract& c)
{
    // Four visits give 365 / 4 = 91 days in whole numbers; 24 visits give 15, raised to 30. The
    // inner maximum counts zero or negative visits as one, which also prevents a division by zero.
    return std::max(365 / std::max(c.preventive_visits_per_year, 1), 30);
}

} // namespace

const FamilySpec<AmcServiceContract> kAmcServiceContracts{
    .family = FamilyRegistry::amcServiceContracts,
    .initialStatus = "active",
    .blank = {{.member = &AmcServiceContract::contract_end_date, .spaces = false, .days = 365}},
    .require = {{.texts = {&AmcServiceContract::client_name, &AmcServiceContract::covered_equipment}}},
};

ZUVENIKA_FAMILY_GET(VaultCore::getAmcServiceContracts, kAmcServiceContracts);

bool VaultCore::enrollAmcServiceContract(const QString& tenantId, AmcServiceContract& contract, bool issueAnnualInvoice,
                                         FinancialDocument* outDocument)
{
    using Contract = AmcServiceContract;
    // The two minimums are applied first because the interval below and the invoice notes read
    // these values.
    const auto enrol = [](AmcContracts&, Contract& done) {
        done.sla_response_hours = std::max(done.sla_response_hours, 1);
        done.preventive_visits_per_year = std::max(done.preventive_visits_per_year, 1);
        // A due date given by the caller is kept; only an empty one is worked out, one interval
        // from today.
        if (done.next_service_due_date.isEmpty())
            done.next_service_due_date = Clock::today().addDays(visitIntervalDays(done)).toString(Qt::ISODate);
        return true;
    };
    // Without the annual invoice the amount member is null, while the rest of the description
    // stays the same.
    const FamilyDocument<Contract> annualFee{
        .amount = issueAnnualInvoice ? &Contract::annual_fee : nullptr,
        .type = "invoice",
        .status = "unpaid",
        .customer = &Contract::client_name,
        .phone = &Contract::client_phone,
        .notes = [](const Contract& c) {
            // The values go into one arg call, which fills the placeholders in a single pass, so a
            // percent sign inside a value is not taken for a placeholder.
            return QStringLiteral("Annual SLA Maintenance Contract %1 (%2h SLA · %3 Preventive Visits/Yr)")
                .arg(c.contract_number, QString::number(c.sla_response_hours),
                     QString::number(c.preventive_visits_per_year));
        },
        .line = [](const Contract& c) { return QStringLiteral("AMC Preventive Maintenance — ") + c.covered_equipment; },
        .unit = "yr",
        .number = &Contract::invoice_doc_number,
        .out = outDocument,
    };
    // No error text is asked for here, so the caller learns of a refusal only from the false
    // result.
    return AmcContracts::create(*this, kAmcServiceContracts, tenantId, contract, nullptr,
                                {.step = enrol, .document = annualFee});
}

bool VaultCore::completeAmcPreventiveVisit(const QString& tenantId, const QString& contractId, const QString& notes,
                                           AmcServiceContract* outContract)
{
    const auto visit = [&](AmcContracts& contracts, AmcServiceContract& done) {
        // The allowance is tested before anything changes: with 4 of 4 visits done, a fifth is
        // refused and the counter stays at 4.
        if (done.visits_completed >= done.preventive_visits_per_year)
            return false;
        ++done.visits_completed;
        // A visit before the due date keeps the schedule; a late one restarts it from today.
        const QDate today = Clock::today();
        // Only the first ten characters are parsed, so a stored value with a time after its
        // yyyy-MM-dd date still reads as a date.
        const QDate due = QDate::fromString(done.next_service_due_date.left(10), Qt::ISODate);
        // With a 91-day interval, a visit made 10 days early puts the next one 101 days from
        // today, while one made 10 days late puts it 91 days from today. An empty or unreadable
        // due date also counts from today.
        const QDate from = due.isValid() && due > today ? due : today;
        done.next_service_due_date = from.addDays(visitIntervalDays(done)).toString(Qt::ISODate);
        const QString said = notes.trimmed();
        // The counter has already been raised, so the first of four visits reads as 1/4.
        const QString summary = QStringLiteral("Completed AMC Preventive Visit %1/%2 on %3 (%4)%5")
                                    .arg(QString::number(done.visits_completed),
                                         QString::number(done.preventive_visits_per_year), done.contract_number,
                                         done.client_name, said.isEmpty() ? QString() : QStringLiteral(" — ") + said);
        // The result of the audit entry is the result of the whole step, so a visit whose entry
        // fails is reported as failed.
        return FamilyPostings::audit(*this, contracts.tenant(), QStringLiteral("amc_preventive_visit"),
                                     QStringLiteral("info"), summary, nullptr);
    };
    return AmcContracts::update(*this, kAmcServiceContracts, tenantId, contractId, outContract, nullptr, {.step = visit});
}

} // namespace zuvenika
