#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// One trainee billed for one term of one course: the gross tuition less a bursary is the net fee,
// invoiced; the deposit and the instalments collected are what is paid. The net fee, the balance,
// the paid share and the exam clearance are worked out from the amounts, never stored.
struct AcademyFeeEnrollment
{
    AcademyFeeEnrollment();

    QString id;
    QString tenant_id;
    QString enrollment_number; // "EDU-FEE-0001"
    QString student_name;
    QString trainee_code; // the admission number; may be empty
    QString student_phone;
    QString course_or_cohort_name;
    QString term_label;
    double gross_tuition_fee;
    double bursary_scholarship_amount;
    double amount_paid;
    double exam_clearance_threshold_percent; // the paid share that clears the trainee
    QString invoice_id;
    QString invoice_doc_number;
    QString currency;
    QString created_at;

    // The gross less the bursary, not below 0.
    double netFee() const;
    // What is still owed on the net fee, not below 0.
    double balanceDue() const;
    // The share of the net fee paid, in percent (at most 100); 100 when nothing is owed at all.
    double paidSharePercent() const;
    // Paid in full, or the paid share has reached the threshold.
    bool clearedForExam() const;
};

AcademyFeeEnrollment academyFeeEnrollmentFromJson(const QJsonObject& obj);
QJsonObject academyFeeEnrollmentToJson(const AcademyFeeEnrollment& enrollment);

} // namespace zuvenika
