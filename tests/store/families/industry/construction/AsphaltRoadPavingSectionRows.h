/*
 * Describes asphalt road paving sections to the shared conformance tables. The returned MemberRows
 * joins the compaction check and invoicing operation with its policy, lists the defaults expected
 * of a new record and the amount they book, and names the record's members and functions by
 * address. The storage prefix links the tables and has to match in all of them.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/AsphaltRoadPavingSection.h"
#include "store/families/industry/construction/ConstructionVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kBillPavedSection)(const QString&, AsphaltRoadPavingSection&, bool, FinancialDocument*,
                                                      QString*) = &ConstructionVault::verifyCompactionAndInvoiceAsphalt;

// Builds the rows anew for each caller, so changing one returned copy does not affect another.
inline MemberRows asphaltRoadPavingSectionRows()
{
    MemberRows m;
    m.families = {
        {"asphalt_road_paving_sections_", industryFamily(industry::kAsphaltPavingPolicy, &ConstructionVault::verifyCompactionAndInvoiceAsphalt)},
    };
    // The texts must match the record's defaults exactly, since they are repeated here and not
    // read from it. Compaction starts at a measured 98.6 percent, while the engineer's sign-off
    // reference starts empty and has to be supplied.
    m.outsideDefaults = {
        {"asphalt_road_paving_sections_", "paving_and_marking_spec", "50mm Hot-Mix Asphalt Concrete + Thermoplastic Markings"},
        {"asphalt_road_paving_sections_", "paved_area_sqm", 3200},
        {"asphalt_road_paving_sections_", "rate_per_sqm", 2400},
        {"asphalt_road_paving_sections_", "bitumen_tack_and_marking_fee", 320000},
        {"asphalt_road_paving_sections_", "compaction_mdd_percent", 98.6},
        {"asphalt_road_paving_sections_", "resident_engineer_sign_off_ref", ""},
        {"asphalt_road_paving_sections_", "status", "mdd_compaction_passed_billed"},
    };
    // Area times rate plus the fee gives the booked amount: 3200 x 2400 = 7680000, and 320000 more
    // makes 8000000. A change to one of these three defaults must be carried over to this figure.
    m.bookedDefaults = {{"asphalt_road_paving_sections_", 8000000, "1100"}};
    // Taking addresses makes the compiler check that these members and functions exist. The casts
    // select the passesGate and referenceSample overloads for this record type.
    m.names = named(&AsphaltRoadPavingSection::id, &AsphaltRoadPavingSection::tenant_id,
                    &AsphaltRoadPavingSection::road_section_number,
                    &AsphaltRoadPavingSection::authority_or_main_contractor,
                    &AsphaltRoadPavingSection::paving_and_marking_spec, &AsphaltRoadPavingSection::paved_area_sqm,
                    &AsphaltRoadPavingSection::rate_per_sqm, &AsphaltRoadPavingSection::bitumen_tack_and_marking_fee,
                    &AsphaltRoadPavingSection::compaction_mdd_percent,
                    &AsphaltRoadPavingSection::resident_engineer_sign_off_ref,
                    &AsphaltRoadPavingSection::invoice_doc_number, &AsphaltRoadPavingSection::status,
                    &AsphaltRoadPavingSection::currency, &AsphaltRoadPavingSection::created_at,
                    &asphaltRoadPavingSectionFromJson, &asphaltRoadPavingSectionToJson,
                    &ConstructionVault::getAsphaltRoadPavingSections,
                    static_cast<bool (*)(const AsphaltRoadPavingSection&)>(&industry::passesGate),
                    static_cast<QString (*)(const AsphaltRoadPavingSection&)>(&industry::referenceSample),
                    kBillPavedSection);
    return m;
}

} // namespace zuvenika::test::conformance
