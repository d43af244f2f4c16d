#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/hospitality/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kStudentHostelRoomAllocationAllocatedActive[] = "allocated_active";
inline constexpr char kStudentHostelRoomAllocationClearedCheckedOut[] = "cleared_checked_out";

// A student's hostel bed for a semester: its rent and utilities invoiced at allocation, its caution
// deposit receipted then and held for the student, and the room cleared on the warden's inspection,
// a damage deduction set against the caution and the rest of it paid back.
#define ZUVENIKA_STUDENT_HOSTEL_ROOM_ALLOCATION(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, allocation_number) /* "HST-RM-0001" */ \
    F(Text, student_name_and_reg_no) \
    F(Text, hostel_block_and_bed, "Kilimanjaro Wing · Rm 204 Bed B") \
    F(Text, semester_label, "Sem 1 2026") \
    F(Number, semester_rent_fee, 28000) \
    F(Number, utilities_flat_fee, 4500) \
    F(Number, caution_deposit_held, 5000) \
    F(Number, room_damage_deduction) \
    F(Text, warden_clearance_sign_off) \
    F(Text, semester_invoice_doc) \
    F(Text, caution_receipt_doc) \
    F(Text, clearance_settlement_doc) /* the damage receipt, or "CLEAN-CAUTION-REFUND" */ \
    F(Text, caution_refund_doc) /* the credit note paying back what is left of the caution */ \
    F(Text, status, kStudentHostelRoomAllocationAllocatedActive) /* or "cleared_checked_out" */ \
    F(Text, currency, AppConstants::kDefaultCurrency) \
    F(Text, created_at)
ZUVENIKA_POLICY_RECORD(StudentHostelRoomAllocation, studentHostelRoomAllocationFromJson,
                       studentHostelRoomAllocationToJson, ZUVENIKA_STUDENT_HOSTEL_ROOM_ALLOCATION,
                       kStudentHostelAllocations, kHostelAllocationPolicy);

// What is left of the caution deposit after the damage deducted, never below 0.
double hostelRefundableCaution(const StudentHostelRoomAllocation& allocation);

} // namespace zuvenika
