// Student hostel allocations: a bed allocated with an "unpaid" invoice of the semester's rent and
// utilities, and its caution deposit receipted, held for the student; the room cleared once on the
// warden's sign-off, a damage deduction set against the caution and the rest of it paid back.
#include "store/families/industry/hospitality/HospitalityOperations.h"
#include "store/families/industry/hospitality/StudentHostelRoomAllocation.h"

#include <algorithm>

namespace zuvenika {

using HostelAllocation = StudentHostelRoomAllocation;

ZUVENIKA_RECORD_DEFINE(StudentHostelRoomAllocation, ZUVENIKA_STUDENT_HOSTEL_ROOM_ALLOCATION);

namespace {

// Shared by the spec's required texts and by the test of the semester's charge, so the desk reads
// the same sentence whichever of them is missing.
const char kAllocationInput[] = "Enter student name/reg #, hostel bed label, and semester rent/utilities tariff.";

// Each fee is floored at 0 before the sum, so a negative fee cannot eat into the other: rent 28000
// with utilities -500 gives 28000, not 27500. Both the allocation's test and the invoice's total
// come from here, so the amount tested is the amount billed.
double semesterCharge(const HostelAllocation& a)
{
    return std::max(a.semester_rent_fee, 0.0) + std::max(a.utilities_flat_fee, 0.0);
}

} // namespace

// The getter and both operations below share this spec. Only the two texts are required here. The
// fees are left to the allocation's own check, because either of them may be 0 as long as their
// sum is not.
const FamilySpec<HostelAllocation> kStudentHostelAllocations{
    .family = FamilyRegistry::studentHostelAllocations, .initialStatus = kStudentHostelRoomAllocationAllocatedActive,
    .notFound = "Student hostel room allocation not found.",
    .require = {{.texts = {&HostelAllocation::student_name_and_reg_no, &HostelAllocation::hostel_block_and_bed},
                 .message = kAllocationInput}},
    .audit = {.type = "hostel_room_allocated", .summary = [](const HostelAllocation& a) {
                  return QStringLiteral("Allocated %1 (%2 · %3)")
                      .arg(a.allocation_number, a.student_name_and_reg_no, a.hostel_block_and_bed);
              }}};
// The record's document is the semester invoice, not the caution receipt or the clearance
// document. No amount is set on this policy; the charge is worked out by semesterCharge.
const Policy<HostelAllocation> industry::kHostelAllocationPolicy{.spec = kStudentHostelAllocations,
                                                           .party = &HostelAllocation::student_name_and_reg_no,
                                                           .document = &HostelAllocation::semester_invoice_doc};
ZUVENIKA_FAMILY_GET(HospitalityVault::getStudentHostelAllocations, kStudentHostelAllocations);

double hostelRefundableCaution(const HostelAllocation& a)
{
    // The inner floor keeps a negative deduction from raising the refund above the caution held.
    // With 5000 held, damage of 1200 leaves 3800 and damage of 6000 leaves 0. The clearance uses
    // this figure for its notes and its audit summary; returnDeposit is handed the deposit and the
    // charges themselves.
    return std::max(a.caution_deposit_held - std::max(a.room_damage_deduction, 0.0), 0.0);
}

// Issues up to two documents. With the record's default amounts the student gets an invoice of
// 28000 + 4500 = 32500 and a separate deposit receipt of 5000. The caution appears in the
// invoice's notes but not in its total, and paymentMethod applies to the caution receipt alone.
bool HospitalityVault::allocateHostelBedAndBillSemester(const QString& tenantId, HostelAllocation& allocation,
                                                        const QString& paymentMethod, FinancialDocument* invoiceOut,
                                                        QString* error)
{
    // The semester's charge is tested as a whole, not fee by fee.
    const auto charged = [error](FamilyList<HostelAllocation>&, HostelAllocation& a) {
        // Rent 0 with utilities 4500 passes; two fees at or below 0 are refused.
        return semesterCharge(a) > 0.01 || failWith(error, QString::fromUtf8(kAllocationInput));
    };
    // Declared outside the lambda because bill fills it by reference and postedOut is then given
    // it together with invoiceOut. The caution receipt passes nullptr in the same place, so it is
    // the semester invoice that the caller can receive.
    FinancialDocument invoice;
    const auto bill = [&](FamilyList<HostelAllocation>& list, HostelAllocation& a) {
        Issue doc{.variant = Variant::Invoice, .currency = a.currency, .customer = a.student_name_and_reg_no,
                  .notes = QStringLiteral("Hostel Bed Allocation %1 (%2 · %3 · Refundable Caution Deposit Held: %4 %5)")
                               .arg(a.allocation_number, a.hostel_block_and_bed, a.semester_label, a.currency,
                                    fixed(a.caution_deposit_held, 0)),
                  .total = semesterCharge(a), .failure = QStringLiteral("Failed to issue student hostel semester invoice.")};
        // The rent line is added even when the rent is 0, so a utilities-only allocation still
        // shows which bed and semester it is for.
        doc.lines = {FamilyPostings::line(QStringLiteral("%1 — Hostel Semester Accommodation (%2 · %3)")
                                              .arg(a.allocation_number, a.hostel_block_and_bed, a.semester_label),
                                          QStringLiteral("sem"), 1, std::max(a.semester_rent_fee, 0.0))};
        // A zero or negative utilities fee gets no line, in step with semesterCharge counting a
        // negative fee as 0.
        if (a.utilities_flat_fee > 0.01)
            doc.lines.append(FamilyPostings::line(a.allocation_number + QStringLiteral(" — Semester Water, Wi-Fi & Power Utilities"),
                                                  QStringLiteral("sem"), 1, a.utilities_flat_fee));
        // The invoice goes first: if it fails, the step ends before any caution is receipted and
        // before an invoice number reaches the record.
        if (!issue(core(), list.tenant(), doc, &invoice, error))
            return false;
        a.semester_invoice_doc = invoice.doc_number;
        // The caution is money taken: receipted now, held for the student until the clearance.
        const double caution = std::max(a.caution_deposit_held, 0.0);
        // A caution of 0.005 or less counts as none, and the step succeeds without a second
        // document. Otherwise the receipt's number goes to caution_receipt_doc, which the
        // clearance later passes as heldOn to say where the deposit is held.
        return !(caution > 0.005)
            || issue(core(), list.tenant(),
                     {.method = paymentMethod, .currency = a.currency, .customer = a.student_name_and_reg_no,
                      .notes = QStringLiteral("Hostel Caution Deposit %1 (%2)").arg(a.allocation_number,
                                                                                    a.hostel_block_and_bed),
                      .lines = {FamilyPostings::line(QStringLiteral("%1 — Refundable Caution Deposit (%2)")
                                                         .arg(a.allocation_number, a.hostel_block_and_bed),
                                                     QStringLiteral("deposit"), 1, caution)},
                      .total = caution, .failure = QStringLiteral("Failed to issue hostel caution deposit receipt."),
                      .number = &a.caution_receipt_doc, .kind = FamilyMoney::Kind::Deposit},
                     nullptr, error);
    };
    return postedOut(FamilyList<HostelAllocation>::create(core(), kStudentHostelAllocations, tenantId, allocation,
                                                          error, {.check = charged, .step = bill}),
                     invoiceOut, invoice);
}

// Settles one allocation: the sign-off gate, then an update whose step records the inspection and
// hands the caution to returnDeposit. A negative damageDeduction counts as 0, so the whole caution
// is then refundable.
bool HospitalityVault::clearHostelRoomAndSettleCaution(const QString& tenantId, const QString& allocationId,
                                                       const QString& wardenSignOff, double damageDeduction,
                                                       const QString& paymentMethod, FinancialDocument* receiptOut,
                                                       QString* error)
{
    // The inspection is signed before any allocation is looked at.
    if (wardenSignOff.trimmed().isEmpty())
        return failWith(error, QStringLiteral("Hostel Room Clearance Gate Blocked: Housekeeper / Warden room "
                                              "inspection sign-off is required."));
    FinancialDocument receipt;
    // The fields are set before the documents are described, because the notes, the line and
    // hostelRefundableCaution all read them back from the record. With 5000 held and a deduction
    // of 1200, the line charges 1200 and the notes say 3800 is refundable. Set later, they would
    // show the figures from before the inspection.
    const auto clear = [&](FamilyList<HostelAllocation>& list, HostelAllocation& a) {
        a.warden_clearance_sign_off = wardenSignOff.trimmed();
        a.room_damage_deduction = std::max(damageDeduction, 0.0);
        a.status = QString::fromLatin1(kStudentHostelRoomAllocationClearedCheckedOut);
        // Stands for a clearance with no damage receipt. It has to be set before returnDeposit,
        // which is given this same field for the number of the charges' receipt; set afterwards,
        // it would overwrite that number.
        a.clearance_settlement_doc = QStringLiteral("CLEAN-CAUTION-REFUND");
        // The damage comes out of the caution held; what is left of it goes back.
        return returnDeposit(
            core(), list.tenant(),
            {.heldOn = a.caution_receipt_doc, .deposit = a.caution_deposit_held, .charges = a.room_damage_deduction,
             .receipt = {.method = paymentMethod, .currency = a.currency, .customer = a.student_name_and_reg_no,
                         .notes = QStringLiteral("Hostel Room Clearance Damage Deduction %1 (Warden: %2 · Caution "
                                                 "Refundable: %3 %4)")
                                      .arg(a.allocation_number, a.warden_clearance_sign_off, a.currency,
                                           fixed(hostelRefundableCaution(a), 0)),
                         .lines = {FamilyPostings::line(QStringLiteral("%1 — Room Clearance Damage Deduction (%2)")
                                                            .arg(a.allocation_number, a.hostel_block_and_bed),
                                                        QStringLiteral("fee"), 1, a.room_damage_deduction)},
                         .failure = QStringLiteral("Failed to issue hostel damage deduction receipt.")},
             .refundLine = QStringLiteral("%1 — Refundable Caution Deposit Refund (%2)")
                               .arg(a.allocation_number, a.hostel_block_and_bed),
             .refundNotes = QStringLiteral("Hostel Caution Refund %1").arg(a.allocation_number),
             .chargesNumber = &a.clearance_settlement_doc, .refundNumber = &a.caution_refund_doc},
            &receipt, error);
    };
    // Passed with the update so that a clearance is logged under its own type instead of the
    // spec's allocation entry. The refund is worked out again from the record's fields, so it
    // matches the one in the notes.
    const FamilyAudit<HostelAllocation> audit{.type = "hostel_room_cleared", .summary = [](const HostelAllocation& a) {
                                            return LabelledText::fill(
                                                QStringLiteral("Cleared %1 (Damage %2 · Caution Refund %3 · Warden %4)"),
                                                {a.allocation_number, fixed(a.room_damage_deduction, 0),
                                                 fixed(hostelRefundableCaution(a), 0), a.warden_clearance_sign_off});
                                        }};
    // The repeat entry tests for the same status that clear writes, so a second clearance of the
    // allocation is refused and its caution is not paid back twice. Changing one of the two
    // without the other would break that.
    return postedOut(FamilyList<HostelAllocation>::update(
                         core(), kStudentHostelAllocations, tenantId, allocationId, nullptr, error,
                         {.step = clear,
                          .audit = audit,
                          .repeat = {&HostelAllocation::status, kStudentHostelRoomAllocationClearedCheckedOut,
                                     "Hostel allocation %1 has already been cleared."}}),
                     receiptOut, receipt);
}

} // namespace zuvenika
