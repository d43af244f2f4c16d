#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/agro/GrainMillingTollAndBranRun.h"

namespace zuvenika::test::shots {

// Runs in their states: a toll paid in cash, a long-named toll by M-Pesa, the mill's own grain
// into stock (the first `runs` of them; the desk opens on three rows in view).
template <int runs>
void logMillingRuns(VaultDatabase& db)
{
    const char* names[] = {"Wanjiru Posho Customer", "Kipchoge & Sons Farmers Co-operative Society (Eldoret)",
                           "BATCH-2026-07 Own Maize"};
    for (int i = 0; i < runs; ++i) {
        GrainMillingTollAndBranRun run;
        run.customer_or_batch_name = QString::fromUtf8(names[i]);
        if (i == 1) {
            run.raw_grain_input_kg = 1250;
            run.main_flour_or_oil_output_kg = 1020.5;
            run.bran_or_cake_byproduct_kg = 180;
            run.toll_fee_charged = 4800;
        }
        if (i == 2)
            run.run_mode = QStringLiteral("own_grain_production");
        QVERIFY(faceOf<AgroVault>(db).recordGrainMillingTollOrBranRun(WindowFixture::kTenantId, run,
                                                   QString::fromUtf8(i == 1 ? "M-Pesa" : "Cash")));
    }
}

inline const Shot kGrainMillingTollDeskShots[] = {
    {.name = "industry-milling-runs", .page = "pos", .open = onPos<&PosPage::openGrainMillingTollDialog>,
     .fill = logMillingRuns<3>, .rows = 3,
     .launchTitle = "Posho, Maize Flour & Cold-Pressed Oil Milling Toll & Bran Ledger (MIL-TOL)", .module = "MIL-TOL"},
    {.name = "industry-milling-runs-logged", .page = "pos", .open = onPos<&PosPage::openGrainMillingTollDialog>,
     .fill = logMillingRuns<2>, .rows = 3, .act = afterSuccess<"MIL-TOL">},
    {.name = "industry-milling-runs-refused", .page = "pos", .open = onPos<&PosPage::openGrainMillingTollDialog>,
     .fill = logMillingRuns<3>, .rows = 3, .act = [](QDialog* d) {
         typeClient(d);
         builtDialogOf("MIL-TOL").refusing(d);
         press(d);
     }},
};

} // namespace zuvenika::test::shots
