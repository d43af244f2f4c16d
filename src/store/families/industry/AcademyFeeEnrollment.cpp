#include "store/families/industry/AcademyFeeEnrollment.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

#include <algorithm>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(AcademyFeeEnrollment, academyFeeEnrollment, ZUVENIKA_ACADEMY_FEE_ENROLLMENT)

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

} // namespace zuvenika
