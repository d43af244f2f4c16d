#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/DairyChillingMilkIntake.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kChillMilk)(const QString&, DairyChillingMilkIntake&, bool, const QString&, ExpenseBill*,
                                               QString*) = &AgroVault::intakeRawMilkQcPayAndChillStock;

inline MemberRows dairyChillingMilkIntakeRows()
{
    MemberRows m;
    m.families = {
        // Its gate names the intake's figures: the refusal of the default intake, whose alcohol
        // test is not recorded.
        {"dairy_chilling_intakes_",
         [] {
             IndustryFamily f = industryFamilyCalling(
                 industry::kDairyChillingPolicy, [](VaultDatabase& db, const QString& tenant,
                                                    DairyChillingMilkIntake& m, bool gate, FinancialDocument*,
                                                    QString* error) {
                     return faceOf<AgroVault>(db).intakeRawMilkQcPayAndChillStock(tenant, m, gate, "", nullptr, error);
                 });
             f.documents = false;
             f.gateText = QStringLiteral("Dairy Quality Gate Blocked: Failed alcohol acidity test or lactometer "
                                         "density 1.030 below minimum 1.028.");
             return f;
         }()},
    };
    m.names = named(&dairyChillingMilkIntakeFromJson, &dairyChillingMilkIntakeToJson,
                    &AgroVault::getDairyChillingIntakes, &dairyNetChilledLiters,
                    static_cast<bool (*)(const DairyChillingMilkIntake&)>(&industry::passesGate), kChillMilk);
    return m;
}

} // namespace zuvenika::test::conformance
