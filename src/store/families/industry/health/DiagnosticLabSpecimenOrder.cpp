// Diagnostic lab specimens: logged with a receipt of the panel fee, then released on a sign-off
// with the result, the audit event flagging it against the range.
#include "store/families/industry/health/DiagnosticLabSpecimenOrder.h"
#include "store/families/industry/health/HealthOperations.h"

namespace zuvenika {

using LabSpecimen = DiagnosticLabSpecimenOrder;

ZUVENIKA_RECORD_DEFINE(DiagnosticLabSpecimenOrder, ZUVENIKA_DIAGNOSTIC_LAB_SPECIMEN_ORDER);

// The message also speaks of the reference range, though these entries test only the two texts and
// the fee. The range compares two fields and is checked at registration, which borrows this
// message.
const FamilySpec<LabSpecimen> kLabSpecimens{
    .family = FamilyRegistry::labSpecimens,
    .initialStatus = kDiagnosticLabSpecimenOrderCollectedPaid,
    .notFound = "Lab specimen not found.",
    .require = {{.texts = {&LabSpecimen::patient_name, &LabSpecimen::analyte_panel_name},
                 .above = {{&LabSpecimen::panel_fee, 0.01}},
                 .message = "Enter patient name, test panel, valid reference range (max > min), and panel fee."}},
    .audit = {.type = "lab_specimen_registered", .summary = [](const LabSpecimen& s) {
                  return QStringLiteral("Registered %1 (%2 · %3)")
                      .arg(s.specimen_barcode, s.patient_name, s.analyte_panel_name);
              }}};
const Policy<LabSpecimen> industry::kLabSpecimenPolicy{.spec = kLabSpecimens,
                                                       .party = &LabSpecimen::patient_name,
                                                       .variant = Variant::Receipt,
                                                       .document = &LabSpecimen::receipt_doc_number};
ZUVENIKA_FAMILY_GET(HealthVault::getDiagnosticLabSpecimens, kLabSpecimens);

// The low limit is tested first and both comparisons are strict. Against 3.9 to 6.1, a value of
// 3.8 reads low, 6.1 still reads normal and 6.2 reads high. The flag is worked out from the record
// each time rather than stored.
QString labResultFlag(const LabSpecimen& s)
{
    if (s.measured_result_value < s.ref_range_min)
        return QStringLiteral("LOW (L)");
    return QLatin1String(s.measured_result_value > s.ref_range_max ? "HIGH / CRITICAL (H)" : "NORMAL");
}

// Saves the specimen and issues the receipt for its panel fee within one create: the check guards
// the range and the step fills in the receipt number.
bool HealthVault::registerLabSpecimenAndReceipt(const QString& tenantId, LabSpecimen& order,
                                                const QString& paymentMethod, FinancialDocument* receiptOut,
                                                QString* error)
{
    FinancialDocument receipt;
    // The upper limit must be strictly greater, so equal limits are refused. The text comes from
    // the first entry of the spec's requirements; if another entry were put ahead of it, this
    // refusal would show the wrong message.
    const auto range = [error](FamilyList<LabSpecimen>&, LabSpecimen& s) {
        return s.ref_range_max > s.ref_range_min
            || failWith(error, QString::fromUtf8(kLabSpecimens.require[0].message));
    };
    const auto collect = [&](FamilyList<LabSpecimen>& list, LabSpecimen& s) {
        // Built once and used for both the notes and the receipt line, so the two name the
        // specimen alike.
        const QString what = s.specimen_barcode + QStringLiteral(" — ") + s.analyte_panel_name;
        const Issue doc{.method = paymentMethod,
                        .currency = s.currency,
                        .customer = s.patient_name,
                        .notes = QStringLiteral("Diagnostic Lab Specimen ") + what,
                        .lines = {FamilyPostings::line(what, QStringLiteral("panel"), 1, s.panel_fee)},
                        .total = s.panel_fee,
                        .failure = QStringLiteral("Failed to issue lab specimen receipt.")};
        // The receipt number is copied to the specimen only after a successful issue; a failure
        // makes the step, and with it the registration, return false.
        if (!issue(core(), list.tenant(), doc, &receipt, error))
            return false;
        s.receipt_doc_number = receipt.doc_number;
        return true;
    };
    // The inner create completes before postedOut itself runs, so the receipt is handed on with
    // the outcome already known.
    return postedOut(FamilyList<LabSpecimen>::create(core(), kLabSpecimens, tenantId, order, error,
                                                     {.check = range, .step = collect}),
                     receiptOut, receipt);
}

// Needs a specimen that is already registered, since it works by id. The measured value is written
// together with the signer and the new status in a single update, and the change is recorded under
// its own audit type.
bool HealthVault::enterLabResultAndReleaseSignedReport(const QString& tenantId, const QString& specimenId,
                                                       double measuredValue, const QString& signedBy, QString* error)
{
    // Trimmed once, so the name tested for blankness is the same one stored on the report. A blank
    // signer is turned away before the record is looked up.
    const QString signer = signedBy.trimmed();
    if (signer.isEmpty())
        return failWith(error,
                        QStringLiteral("Lab Report Release Blocked: Licensed Pathologist / Lab Technologist "
                                       "sign-off is required before releasing results."));
    const auto release = [&](FamilyList<LabSpecimen>&, LabSpecimen& s) {
        s.measured_result_value = measuredValue;
        s.pathologist_signed_by = signer;
        s.status = QString::fromLatin1(kDiagnosticLabSpecimenOrderReleasedSigned);
        return true;
    };
    // The summary reads the flag and the signer from the record, not from the arguments. A result
    // of 7.0 against 3.9 to 6.1 is logged as "HIGH / CRITICAL (H)".
    const FamilyAudit<LabSpecimen> audit{.type = "lab_report_signed_released", .summary = [](const LabSpecimen& s) {
                                             return QStringLiteral("Released %1 (%2 · %3)")
                                                 .arg(s.specimen_barcode, labResultFlag(s), s.pathologist_signed_by);
                                         }};
    return FamilyList<LabSpecimen>::update(core(), kLabSpecimens, tenantId, specimenId, nullptr, error,
                                           {.step = release, .audit = audit});
}

} // namespace zuvenika
