// The clearing and forwarding files: a container opened at the port and, at gate-out, billed once
// in one unpaid invoice for the disbursements, the demurrage and the agency fee, in one commit.
#include "store/families/industry/health/ClearingForwardingDemurrageJob.h"
#include "store/families/industry/health/HealthOperations.h"

#include <algorithm>

namespace zuvenika {

using ClearingJob = ClearingForwardingDemurrageJob;

// Built from the header's field list, which the record macro there shares, so both follow a change
// to it.
ZUVENIKA_RECORD_DEFINE(ClearingForwardingDemurrageJob, ZUVENIKA_CLEARING_FORWARDING_DEMURRAGE_JOB);

// The required texts and the audit entry here describe the opening of a file. Billing passes an
// audit of its own further down.
const FamilySpec<ClearingJob> kClearingForwardingJobs{
    .family = FamilyRegistry::clearingForwardingJobs, .initialStatus = kClearingForwardingDemurrageJobAtPort,
    .notFound = "Clearing & forwarding container job not found.",
    .require = {{.texts = {&ClearingJob::importer_client_name, &ClearingJob::container_number},
                 .message = "Enter importer client name and container / B/L number."}},
    .audit = {.type = "clearing_forwarding_opened", .summary = [](const ClearingJob& j) {
                  return QStringLiteral("Opened %1 (%2 · %3)")
                      .arg(j.job_file_number, j.importer_client_name, j.container_number);
              }}};
const Policy<ClearingJob> industry::kClearingForwardingPolicy{.spec = kClearingForwardingJobs,
                                                      .party = &ClearingJob::importer_client_name,
                                                      .document = &ClearingJob::settlement_invoice_number};
ZUVENIKA_FAMILY_GETTERS(HealthVault::getClearingForwardingJobs, HealthVault::sharedClearingForwardingJobs,
                        kClearingForwardingJobs);

// 20 days in port with 14 free give 6; 10 days give 0, as unused free days earn nothing back. A
// free period of -3 counts as 0 and does not lengthen the overstay.
int clearingOverstayDays(const ClearingJob& j)
{
    return std::max(j.actual_port_dwell_days - std::max(j.free_port_days_allowed, 0), 0);
}

// For example, a fee of 30000, disbursements of 120000 and 6 days over at 8500 come to 201000. The
// overstay is read from the record's dwell, so the dwell must be set before this is called.
double clearingInvoiceTotal(const ClearingJob& j)
{
    return std::max(j.agency_clearing_fee, 0.0) + std::max(j.recoverable_port_disbursements, 0.0)
        + j.demurrage_rate_per_day * clearingOverstayDays(j);
}

bool HealthVault::openClearingForwardingJob(const QString& tenantId, ClearingJob& job, QString* error)
{
    // Brings the container number to one form, so " msku123 " becomes "MSKU123". The bill of
    // lading number is left as typed.
    const auto normalise = [](FamilyList<ClearingJob>&, ClearingJob& j) {
        j.container_number = j.container_number.trimmed().toUpper();
        return true;
    };
    return FamilyList<ClearingJob>::create(core(), kClearingForwardingJobs, tenantId, job, error, {.step = normalise});
}

// Works on a file that is already open, found by its id. The dwell given here replaces the stored
// one, and the invoice, its number and the new status are all handled in one step of the update.
bool HealthVault::clearAndBillContainerJob(const QString& tenantId, const QString& jobId, int dwellDays,
                                           FinancialDocument* invoiceOut, QString* error)
{
    // Outlives the step that fills it, so that postedOut can take it after the update.
    FinancialDocument invoice;
    const auto bill = [&](FamilyList<ClearingJob>& list, ClearingJob& j) {
        // Must come first: the overstay, the total and the notes all read the dwell from the
        // record. A negative dwell counts as 0.
        j.actual_port_dwell_days = std::max(dwellDays, 0);
        const int overstay = clearingOverstayDays(j);
        // A component too small for a line still counts in the total; a file with nothing to
        // charge is invoiced all the same, so that its gate-out is on the books.
        Issue doc{.variant = Variant::Invoice, .currency = j.currency, .customer = j.importer_client_name,
                  .total = clearingInvoiceTotal(j)};
        doc.notes = QStringLiteral("Clearing & Forwarding File %1 (%2 · B/L %3 · Dwell %4d vs Free %5d)")
                        .arg(j.job_file_number, j.container_number, j.bill_of_lading_number,
                             QString::number(j.actual_port_dwell_days), QString::number(j.free_port_days_allowed));
        // The disbursements get a line of their own, apart from the agency's fee; amounts up to
        // 0.005 get none.
        if (j.recoverable_port_disbursements > 0.005)
            doc.lines.append(FamilyPostings::line(
                j.container_number + QStringLiteral(" — Recoverable Port, Customs & Wharfage Disbursements"),
                QStringLiteral("job"), 1, j.recoverable_port_disbursements));
        // Charged by the day, so the importer sees days and rate: 6 days at 8500 make 51000.
        // Within the free days there is no line.
        if (overstay > 0 && j.demurrage_rate_per_day > 0.005)
            doc.lines.append(FamilyPostings::line(j.container_number + QStringLiteral(" — Container Demurrage Overstay"),
                                                  QStringLiteral("days"), overstay, j.demurrage_rate_per_day));
        // A file with nothing above a line's threshold shows its total on the fee's line.
        if (j.agency_clearing_fee > 0.005 || doc.lines.isEmpty())
            doc.lines.append(FamilyPostings::line(j.job_file_number + QStringLiteral(" — Agency Clearing & Forwarding Fee"),
                                                  QStringLiteral("fee"), 1,
                                                  doc.lines.isEmpty() ? doc.total : j.agency_clearing_fee));
        // A failed issue ends the step before the number and the status are set, so the file is
        // not marked as billed without an invoice.
        if (!issue(core(), list.tenant(), doc, &invoice, error))
            return false;
        j.settlement_invoice_number = invoice.doc_number;
        // This is the status the repeat rule below looks for, so it is what makes a second billing
        // of the same file refused.
        j.status = QString::fromLatin1(kClearingForwardingDemurrageJobClearedBilled);
        return true;
    };
    // Replaces the opening entry's wording for this operation. The overstay is worked out again
    // from the dwell the step stored, so it matches the days invoiced.
    const FamilyAudit<ClearingJob> audit{.type = "clearing_forwarding_billed", .summary = [](const ClearingJob& j) {
                                     return QStringLiteral("Cleared & Billed %1 (%2 · Demurrage %3d · Invoice %4)")
                                         .arg(j.job_file_number, j.container_number,
                                              QString::number(clearingOverstayDays(j)), j.settlement_invoice_number);
                                 }};
    // The repeat rule names the field, the value that means the work is done, and the message for
    // a second attempt.
    return postedOut(FamilyList<ClearingJob>::update(core(), kClearingForwardingJobs, tenantId, jobId, nullptr, error,
                                             {.step = bill, .audit = audit,
                                              .repeat = {&ClearingJob::status,
                                                         kClearingForwardingDemurrageJobClearedBilled,
                                                         "This container clearing file has already been billed."}}),
                     invoiceOut, invoice);
}

} // namespace zuvenika
