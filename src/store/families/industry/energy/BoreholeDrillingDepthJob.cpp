// Borehole drilling jobs: each job kept as drilling, or completed and invoiced by its depth, casing
// and test pumping, in one commit.
#include "store/families/industry/energy/BoreholeDrillingDepthJob.h"
#include "store/families/industry/energy/EnergyOperations.h"

#include <algorithm>

namespace zuvenika {

using Job = BoreholeDrillingDepthJob;

ZUVENIKA_RECORD_DEFINE(BoreholeDrillingDepthJob, ZUVENIKA_BOREHOLE_DRILLING_DEPTH_JOB);

namespace {

// Each factor is held at 0 on its own, so two negative entries can't multiply into a positive
// charge, and a negative fee can't lower the bill. The defaults give 180 × 6500 + 140 × 2800 +
// 85,000 = 1,647,000.
double boreholeTotal(const Job& j)
{
    return std::max(j.drilled_depth_meters, 0.0) * std::max(j.rate_per_drilled_meter, 0.0)
         + std::max(j.casing_installed_meters, 0.0) * std::max(j.rate_per_casing_meter, 0.0)
         + std::max(j.test_pumping_and_hydro_fee, 0.0);
}

} // namespace

// No initial status is set here, because the step in openOrBillBoreholeDrillingJob chooses it from
// the bill flag. The audit summary gives the total for a job still drilling too, where it is a
// reckoned figure and no invoice exists yet.
const FamilySpec<Job> kBoreholeDrillingJobs{
    .family = FamilyRegistry::boreholeDrillingJobs,
    .require = {{.texts = {&Job::client_site_name},
                 .above = {{&Job::drilled_depth_meters, 0.01}, {&Job::rate_per_drilled_meter, 0.01}},
                 .message = "Enter client site name, drilled depth (m), and drilling rate per meter."}},
    .audit = {.type = "borehole_drilling_job_saved", .summary = [](const Job& j) {
                  return QStringLiteral("Saved %1 (%2 · %3m -> %4 %5)")
                      .arg(j.job_number, j.client_site_name, fixed(j.drilled_depth_meters, 1), j.currency,
                           fixed(boreholeTotal(j), 2));
              }}};
const Policy<Job> industry::kBoreholeDrillingPolicy{.spec = kBoreholeDrillingJobs, .party = &Job::client_site_name,
                                                    .document = &Job::invoice_doc_number};
ZUVENIKA_FAMILY_GET(EnergyVault::getBoreholeDrillingJobs, kBoreholeDrillingJobs);

bool EnergyVault::openOrBillBoreholeDrillingJob(const QString& tenantId, Job& job, bool bill,
                                                FinancialDocument* invoiceOut, QString* error)
{
    // Applies to jobs kept as drilling as well as billed ones. The 0.0001 m allowance absorbs
    // rounding: at a depth of 180, casing of 180.00005 passes and 180.001 is refused.
    const auto cased = [error](FamilyList<Job>&, Job& j) {
        return j.casing_installed_meters <= j.drilled_depth_meters + 0.0001
            || failWith(error, QStringLiteral("Installed casing meters cannot exceed total drilled borehole depth."));
    };
    FinancialDocument invoice;
    // Sets the status from the bill flag, whatever the caller had put in the job, and then issues
    // the invoice when billing.
    const auto complete = [&](FamilyList<Job>& list, Job& j) {
        j.status = bill ? QString::fromLatin1(kBoreholeDrillingDepthJobCompletedBilled)
                        : QString::fromLatin1(kBoreholeDrillingDepthJobDrilling);
        // A job kept as drilling ends here: nothing is issued, and the local invoice stays as it
        // was constructed.
        if (!bill)
            return true;
        Issue doc{.variant = Variant::Invoice, .currency = j.currency, .customer = j.client_site_name,
                  .total = boreholeTotal(j), .failure = QStringLiteral("Failed to generate borehole completion invoice.")};
        doc.notes = LabelledText::fill(
            QStringLiteral("Borehole Completion Certificate %1 (Permit %2 · Depth %3m / Casing %4m)"),
            {j.job_number, j.survey_permit_ref, fixed(j.drilled_depth_meters, 1), fixed(j.casing_installed_meters, 1)});
        // The drilling line needs no condition, since the spec already requires a depth and a
        // rate. Casing and test pumping are optional and are appended below only when they carry a
        // charge.
        doc.lines = {FamilyPostings::line(j.job_number + QStringLiteral(" — Rotary / DTH Borehole Drilling Depth"),
                                          QStringLiteral("m"), j.drilled_depth_meters, j.rate_per_drilled_meter)};
        // Both the metres and the rate must count, so an uncased hole, or casing supplied at no
        // charge, adds no zero line to the invoice.
        if (j.casing_installed_meters > 0.01 && j.rate_per_casing_meter > 0.01)
            doc.lines.append(FamilyPostings::line(
                j.job_number + QStringLiteral(" — Plain & Slotted uPVC / Steel Borehole Casing"), QStringLiteral("m"),
                j.casing_installed_meters, j.rate_per_casing_meter));
        // A lump sum, entered as one job at the full fee rather than by the metre.
        if (j.test_pumping_and_hydro_fee > 0.01)
            doc.lines.append(FamilyPostings::line(
                j.job_number + QStringLiteral(" — 24h Test-Pumping, Recovery Log & Hydrogeological Survey"),
                QStringLiteral("job"), 1, j.test_pumping_and_hydro_fee));
        // A failed invoice fails the whole step, so the job isn't saved as completed without its
        // document. The number is copied to the job only after this succeeds.
        if (!issue(core(), list.tenant(), doc, &invoice, error))
            return false;
        j.invoice_doc_number = invoice.doc_number;
        return true;
    };
    return postedOut(FamilyList<Job>::create(core(), kBoreholeDrillingJobs, tenantId, job, error,
                                             {.check = cased, .step = complete}),
                     invoiceOut, invoice);
}

} // namespace zuvenika
