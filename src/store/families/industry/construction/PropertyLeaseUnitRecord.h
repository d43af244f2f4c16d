#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/construction/Records.h"

namespace zuvenika {

// A leased unit or shop of the rent roll: invoiced once a month for its rent and service charge,
// its rent raised by its annual escalation. It has no status: its billing state is the last month
// billed and that invoice's number.
#define ZUVENIKA_PROPERTY_LEASE_UNIT_RECORD(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, unit_code) /* "PRP-RNT-0001" */ \
    F(Text, unit_label) \
    F(Text, lessee_tenant_name) /* the occupant who pays the rent */ \
    F(Text, lessee_phone) \
    F(Number, monthly_base_rent) \
    F(Number, monthly_cam_service_charge) /* a negative charge bills nothing */ \
    F(Number, security_deposit_held)      /* held only, never billed */ \
    F(Number, annual_escalation_percent, 7.5) \
    F(Text, last_billed_year_month) /* "yyyy-MM" */ \
    F(Text, last_invoice_doc_number) \
    F(Text, currency, AppConstants::kDefaultCurrency) \
    F(Text, created_at)
ZUVENIKA_POLICY_RECORD(PropertyLeaseUnitRecord, propertyLeaseUnitRecordFromJson, propertyLeaseUnitRecordToJson,
                       ZUVENIKA_PROPERTY_LEASE_UNIT_RECORD, kPropertyLeaseUnits, kPropertyLeasePolicy);

// The month's charge: the base rent and the service charge, each when positive.
double propertyMonthlyCharge(const PropertyLeaseUnitRecord& unit);

} // namespace zuvenika
