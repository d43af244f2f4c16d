#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/VeterinaryVaccinationCard.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kVaccinate)(const QString&, VeterinaryVaccinationCard&, const QString&, FinancialDocument*,
                                               QString*) = &AgroVault::recordVeterinaryVaccinationCard;

inline MemberRows veterinaryVaccinationCardRows()
{
    MemberRows m;
    m.families = {
        {"veterinary_vaccination_cards_",
         industryFamilyCalling(industry::kVaccinationCardPolicy,
                               [](VaultDatabase& db, const QString& tenant, VeterinaryVaccinationCard& c, bool,
                                  FinancialDocument* out, QString* error) {
                                   if (c.consultation_and_dose_fee == 0 && !c.owner_name.isEmpty())
                                       c.consultation_and_dose_fee = 1500;
                                   return faceOf<AgroVault>(db).recordVeterinaryVaccinationCard(tenant, c, "", out, error);
                               })},
    };
    m.outsideDefaults = {
        {"veterinary_vaccination_cards_", "meat_milk_withdrawal_days", 14},
        {"veterinary_vaccination_cards_", "consultation_and_dose_fee", 0},
        {"veterinary_vaccination_cards_", "currency", "KES"},
    };
    m.names = named(&veterinaryVaccinationCardFromJson, &veterinaryVaccinationCardToJson,
                    &AgroVault::getVeterinaryVaccinationCards, &VeterinaryVaccinationCard::safeMilkMeatDate,
                    kVaccinate);
    return m;
}

} // namespace zuvenika::test::conformance
