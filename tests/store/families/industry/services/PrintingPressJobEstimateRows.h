#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/services/PrintingPressJobEstimate.h"
#include "store/families/industry/services/ServicesVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kEstimatePrint)(const QString&, PrintingPressJobEstimate&,
                                                   QString*) = &ServicesVault::createPrintingPressEstimate;
inline bool (VaultDatabase::*const kApproveOrBillPrint)(const QString&, const QString&, const QString&, const QString&,
                                                        FinancialDocument*,
                                                        QString*) = &ServicesVault::approveOrBillPrintingPressJob;

inline MemberRows printingPressJobEstimateRows()
{
    MemberRows m;
    m.families = {
        {"printing_press_estimates_",
         industryFamilyWithoutDocument(industry::kPrintingEstimatePolicy,
                                       [](VaultDatabase& db, const QString& tenant, PrintingPressJobEstimate& e,
                                          QString* error) { return faceOf<ServicesVault>(db).createPrintingPressEstimate(tenant, e, error); })},
    };
    m.outsideDefaults = {
        {"printing_press_estimates_", "quantity_or_sqft", 100},
        {"printing_press_estimates_", "rate_per_unit_or_sqft", 180},
        {"printing_press_estimates_", "plate_setup_and_finishing_fee", 3500},
        {"printing_press_estimates_", "proof_approved", false},
        {"printing_press_estimates_", "status", "awaiting_proof"},
    };
    m.names = named(&printingPressJobEstimateFromJson, &printingPressJobEstimateToJson,
                    &ServicesVault::getPrintingPressEstimates, kEstimatePrint, kApproveOrBillPrint);
    return m;
}

} // namespace zuvenika::test::conformance
