#include "store/families/industry/AcademyFeeEnrollment.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

#include <algorithm>

namespace zuvenika {

namespace {

using Enrollment = AcademyFeeEnrollment;
const json::FieldRow<Enrollment> kEnrollmentFields[] = {
    json::text("id", &Enrollment::id),
    json::text("tenant_id", &Enrollment::tenant_id),
    json::text("enrollment_number", &Enrollment::enrollment_number),
    json::text("student_name", &Enrollment::student_name),
    json::text("trainee_code", &Enrollment::trainee_code),
    json::text("student_phone", &Enrollment::student_phone),
    json::text("course_or_cohort_name", &Enrollment::course_or_cohort_name),
    json::text("term_label", &Enrollment::term_label, "Term 1"),
    json::number("gross_tuition_fee", &Enrollment::gross_tuition_fee),
    json::number("bursary_scholarship_amount", &Enrollment::bursary_scholarship_amount),
    json::number("amount_paid", &Enrollment::amount_paid),
    json::number("exam_clearance_threshold_percent", &Enrollment::exam_clearance_threshold_percent, 80),
    json::text("invoice_id", &Enrollment::invoice_id),
    json::text("invoice_doc_number", &Enrollment::invoice_doc_number),
    json::text("currency", &Enrollment::currency, AppConstants::kDefaultCurrency),
    json::text("created_at", &Enrollment::created_at),
};

} // namespace

AcademyFeeEnrollment::AcademyFeeEnrollment()
{
    json::setDefaults<Enrollment>(*this, kEnrollmentFields);
}

double AcademyFeeEnrollment::netFee() const
{
    return std::max(gross_tuition_fee - bursary_scholarship_amount, 0.0);
}

double AcademyFeeEnrollment::balanceDue() const
{
    return std::max(netFee() - amount_paid, 0.0);
}

double AcademyFeeEnrollment::paidSharePercent() const
{
    const double net = netFee();
    return net > 0.005 ? std::min(amount_paid / net * 100.0, 100.0) : 100.0;
}

bool AcademyFeeEnrollment::clearedForExam() const
{
    return balanceDue() <= 0.01 || exam_clearance_threshold_percent <= paidSharePercent() + 0.01;
}

AcademyFeeEnrollment academyFeeEnrollmentFromJson(const QJsonObject& obj)
{
    AcademyFeeEnrollment e;
    json::readRecord<Enrollment>(obj, e, kEnrollmentFields);
    return e;
}

QJsonObject academyFeeEnrollmentToJson(const AcademyFeeEnrollment& enrollment)
{
    return json::writeRecord<Enrollment>(enrollment, kEnrollmentFields);
}

} // namespace zuvenika
