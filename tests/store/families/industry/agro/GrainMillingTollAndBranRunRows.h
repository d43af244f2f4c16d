#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/GrainMillingTollAndBranRun.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kMillGrain)(const QString&, GrainMillingTollAndBranRun&, const QString&, FinancialDocument*,
                                               QString*) = &AgroVault::recordGrainMillingTollOrBranRun;

inline MemberRows grainMillingTollAndBranRunRows()
{
    MemberRows m;
    m.families = {
        {"grain_milling_runs_",
         industryFamilyCalling(industry::kGrainMillingPolicy,
                               [](VaultDatabase& db, const QString& tenant, GrainMillingTollAndBranRun& m, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<AgroVault>(db).recordGrainMillingTollOrBranRun(tenant, m, "", out, error);
                               })},
    };
    m.outsideDefaults = {
        {"grain_milling_runs_", "run_number", ""},
        {"grain_milling_runs_", "run_mode", "customer_toll_milling"},
        {"grain_milling_runs_", "customer_or_batch_name", ""},
        {"grain_milling_runs_", "raw_grain_input_kg", 90},
        {"grain_milling_runs_", "main_flour_or_oil_output_kg", 76},
        {"grain_milling_runs_", "bran_or_cake_byproduct_kg", 12},
        {"grain_milling_runs_", "toll_fee_charged", 350},
        {"grain_milling_runs_", "flour_unit_cost", 48},
        {"grain_milling_runs_", "flour_sell_price", 65},
        {"grain_milling_runs_", "bran_unit_cost", 18},
        {"grain_milling_runs_", "bran_sell_price", 28},
        {"grain_milling_runs_", "receipt_doc_number", ""},
        {"grain_milling_runs_", "flour_item_id", ""},
        {"grain_milling_runs_", "bran_item_id", ""},
        {"grain_milling_runs_", "currency", "KES"},
    };
    m.names = named(&grainMillingTollAndBranRunFromJson, &grainMillingTollAndBranRunToJson,
                    &AgroVault::getGrainMillingRuns, &grainMillingYieldPercent, kMillGrain);
    return m;
}

} // namespace zuvenika::test::conformance
