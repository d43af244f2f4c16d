#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/IndustryPolicy.h"

namespace zuvenika {

// One trainee billed for one term of one course: the gross tuition less a bursary is the net fee,
// invoiced; the deposit and the instalments collected are what is paid. The net fee, the balance,
// the paid share and the exam clearance are worked out from the amounts, never stored.
#define ZUVENIKA_ACADEMY_FEE_ENROLLMENT(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, enrollment_number) /* "EDU-FEE-0001" */ \
    F(Text, student_name) \
    F(Text, trainee_code) /* the admission number; may be empty */ \
    F(Text, student_phone) \
    F(Text, course_or_cohort_name) \
    F(Text, term_label, "Term 1") \
    F(Number, gross_tuition_fee) \
    F(Number, bursary_scholarship_amount) \
    F(Number, amount_paid) \
    F(Number, exam_clearance_threshold_percent, 80) /* the paid share that clears the trainee */ \
    F(Text, invoice_id) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_FAMILY_STAMPS(F)
struct AcademyFeeEnrollment
{
    ZUVENIKA_RECORD(AcademyFeeEnrollment, ZUVENIKA_ACADEMY_FEE_ENROLLMENT);

    // The gross less the bursary, not below 0.
    double netFee() const;
    // What is still owed on the net fee, not below 0.
    double balanceDue() const;
    // The share of the net fee paid, in percent (at most 100); 100 when nothing is owed at all.
    double paidSharePercent() const;
    // Paid in full, or the paid share has reached the threshold.
    bool clearedForExam() const;
};
ZUVENIKA_FAMILY_CODEC(AcademyFeeEnrollment, academyFeeEnrollmentFromJson, academyFeeEnrollmentToJson,
                      kAcademyFeeEnrollments);
ZUVENIKA_INDUSTRY_QUERIES(AcademyFeeEnrollment, kAcademyFeePolicy);

} // namespace zuvenika
