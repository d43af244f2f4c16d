#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/AudiologyHearingAidOrder.h"
#include "store/families/industry/health/HealthVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows audiologyHearingAidOrderRows()
{
    MemberRows m;
    m.families = {
        {"audiology_hearing_aid_orders_",
         industryFamily(industry::kHearingAidPolicy, &HealthVault::verifyAudiogramAndBillHearingAid)},
    };
    m.outsideDefaults = {
        {"audiology_hearing_aid_orders_", "aid_model_and_fitting_spec",
         "Bilateral Digital RIC Hearing Aids + Custom Ear Molds"},
        {"audiology_hearing_aid_orders_", "devices_dispensed", 2},
        {"audiology_hearing_aid_orders_", "price_per_hearing_aid", 125000},
        {"audiology_hearing_aid_orders_", "audiogram_and_rem_fitting_fee", 15000},
        {"audiology_hearing_aid_orders_", "calibrated_audiogram_signed", false},
        {"audiology_hearing_aid_orders_", "audiologist_reg_ref", ""},
        {"audiology_hearing_aid_orders_", "status", "audiogram_calibrated_dispensed"},
    };
    return m;
}

} // namespace zuvenika::test::conformance
