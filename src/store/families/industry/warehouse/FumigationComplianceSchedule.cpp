// Fumigation compliance certificates: each treatment dated, its next one due, and the fee invoiced,
// in one commit.
#include "store/families/industry/warehouse/FumigationComplianceSchedule.h"
#include "store/families/industry/warehouse/WarehouseOperations.h"

#include "core/Clock.h"

#include <QDate>

#include <algorithm>

namespace zuvenika {

using Schedule = FumigationComplianceSchedule;

// Dates a treatment, works out when the next is due and bills the fee, all within the step that
// creates the certificate. The dates are written to the record first because the invoice notes
// quote the due date; the invoice number is written back last, once there is one. The policy holds
// the wording of the notes, the line and the failure message, and the step fills it from the
// record.
ZUVENIKA_RECORD_DEFINE(FumigationComplianceSchedule, ZUVENIKA_FUMIGATION_COMPLIANCE_SCHEDULE);

// The fee must be above 0.01, so a certificate cannot be issued free of charge: its invoice would
// have nothing to bill.
const FamilySpec<Schedule> kFumigationComplianceSchedules{
    .family = FamilyRegistry::fumigationComplianceSchedules, .initialStatus = kFumigationComplianceScheduleCompliant,
    .require = {{.texts = {&Schedule::client_premises_name, &Schedule::chemical_active_agent_and_batch},
                 .above = {{&Schedule::treatment_fee, 0.01}},
                 .message = "Enter client premises name, active chemical batch ref, and treatment contract fee."}},
    .audit = {.type = "fumigation_certificate_issued", .summary = [](const Schedule& s) {
                  return QStringLiteral("Issued %1 (%2 · Next due %3)")
                      .arg(s.certificate_number, s.client_premises_name, s.next_due_date);
              }}};
ZUVENIKA_FAMILY_GET(WarehouseVault::getFumigationComplianceSchedules, kFumigationComplianceSchedules);

// The certificate invoices its fee on one line.
const Policy<Schedule> industry::kFumigationCertificatePolicy{
    .spec = kFumigationComplianceSchedules, .party = &Schedule::client_premises_name,
    .amount = {.rate = &Schedule::treatment_fee}, .document = &Schedule::last_invoice_doc_number,
    .notes = {"Statutory Fumigation & Hygiene Certificate %1 (Agent: %2 · Next Re-Treatment Due %3)",
              {&Schedule::certificate_number, &Schedule::chemical_active_agent_and_batch, &Schedule::next_due_date}},
    .lines = {{{"%1 — Commercial Fumigation & Pest Control (%2 sq.m · %3)",
                {&Schedule::certificate_number, {&Schedule::treated_area_sq_m, 0},
                 &Schedule::chemical_active_agent_and_batch}},
               "cert"}},
    .failure = "Failed to generate fumigation compliance invoice."};

bool WarehouseVault::issueFumigationCertificateAndInvoice(const QString& tenantId, Schedule& schedule,
                                                          const QDate& treatedOn, FinancialDocument* invoiceOut,
                                                          QString* error)
{
    const Policy<Schedule>& p = kFumigationCertificatePolicy;
    FinancialDocument invoice;
    const auto certify = [&](FamilyList<Schedule>& list, Schedule& s) {
        // An invalid date, such as a default-built QDate, means the treatment was done today.
        const QDate treated = treatedOn.isValid() ? treatedOn : Clock::today();
        s.last_treatment_date = treated.toString(Qt::ISODate);
        // The floor of 7 is applied here as well, for a schedule filled in by code and not read
        // from storage. Treated on 1 March, an interval of 90 gives 30 May, and an interval of 3
        // gives 8 March. ISO text also sorts in date order.
        s.next_due_date = treated.addDays(std::max(s.retreatment_interval_days, 7)).toString(Qt::ISODate);
        // The one line has quantity 1 at the full fee, so it equals the total; the treated area
        // appears only in the wording and does not multiply the price. The first line of the
        // policy is read without a test, so the policy must keep at least one.
        const Issue doc{.variant = Variant::Invoice, .currency = s.currency, .customer = s.client_premises_name,
                        .notes = fill(p, p.notes, s),
                        .lines = {FamilyPostings::line(fill(p, p.lines[0].name, s), QStringLiteral("cert"), 1,
                                                       s.treatment_fee)},
                        .total = s.treatment_fee, .failure = QString::fromUtf8(p.failure)};
        // A failed invoice fails the step, so no certificate is reported as issued without its
        // bill.
        if (!issue(core(), list.tenant(), doc, &invoice, error))
            return false;
        // The number is known only after issuing, which is why this field cannot be filled with
        // the dates above.
        s.last_invoice_doc_number = invoice.doc_number;
        return true;
    };
    // The invoice is held in a local until the create has returned, and postedOut is given that
    // result along with it.
    return postedOut(FamilyList<Schedule>::create(core(), kFumigationComplianceSchedules, tenantId, schedule, error,
                                                  {.step = certify}),
                     invoiceOut, invoice);
}

} // namespace zuvenika
