/*
 * Builds the table rows for hearing aid orders afresh on each call and returns them by value. The
 * family row ties a policy to the HealthVault method that bills, the default rows spell fields as
 * strings, and the names list takes real addresses. Renaming a field therefore breaks the build in
 * the names list, while the strings have to be changed by hand.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/AudiologyHearingAidOrder.h"
#include "store/families/industry/health/HealthVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline std::vector<AudiologyHearingAidOrder> (VaultDatabase::*const kGetAids)(const QString&) const =
           &HealthVault::getAudiologyHearingAidOrders;
// A HealthVault method fits a pointer typed on VaultDatabase because a base class's member pointer
// converts to the derived class; without that inheritance this does not compile.
inline bool (VaultDatabase::*const kAid)(const QString&, AudiologyHearingAidOrder&, bool, const QString&, FinancialDocument*,
                                         QString*) = &HealthVault::verifyAudiogramAndBillHearingAid;

inline MemberRows audiologyHearingAidOrderRows()
{
    MemberRows m;
    m.families = {
        {"audiology_hearing_aid_orders_",
         industryFamily(industry::kHearingAidPolicy, &HealthVault::verifyAudiogramAndBillHearingAid)},
    };
    // Rows run table key, field name, expected value, and the value keeps its type: 2 is a number,
    // false a bool. The currency has no row here.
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
    // The casts pick one overload each of passesGate and referenceSample, since a bare overloaded
    // name gives a template nothing to deduce from. The getter and the billing method enter
    // through the typed constants above.
    m.names = named(&AudiologyHearingAidOrder::id, &AudiologyHearingAidOrder::tenant_id,
                    &AudiologyHearingAidOrder::audiology_order_number,
                    &AudiologyHearingAidOrder::patient_or_ent_clinic_name,
                    &AudiologyHearingAidOrder::aid_model_and_fitting_spec,
                    &AudiologyHearingAidOrder::devices_dispensed, &AudiologyHearingAidOrder::price_per_hearing_aid,
                    &AudiologyHearingAidOrder::audiogram_and_rem_fitting_fee,
                    &AudiologyHearingAidOrder::calibrated_audiogram_signed,
                    &AudiologyHearingAidOrder::audiologist_reg_ref, &AudiologyHearingAidOrder::receipt_doc_number,
                    &AudiologyHearingAidOrder::status, &AudiologyHearingAidOrder::currency,
                    &AudiologyHearingAidOrder::created_at, &audiologyHearingAidOrderFromJson,
                    &audiologyHearingAidOrderToJson,
                    static_cast<bool (*)(const AudiologyHearingAidOrder&)>(&industry::passesGate),
                    static_cast<QString (*)(const AudiologyHearingAidOrder&)>(&industry::referenceSample), kGetAids,
                    kAid);
    return m;
}

} // namespace zuvenika::test::conformance
