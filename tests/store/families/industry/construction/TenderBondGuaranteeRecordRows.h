#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/TenderBondGuaranteeRecord.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kRegisterBond)(const QString&, TenderBondGuaranteeRecord&, double, ExpenseBill*,
                                                  QString*) = &ConstructionVault::registerTenderBondGuarantee;
inline bool (VaultDatabase::*const kReleaseBond)(const QString&, const QString&,
                                                 QString*) = &ConstructionVault::releaseTenderBondGuarantee;

inline MemberRows tenderBondGuaranteeRecordRows()
{
    MemberRows m;
    m.families = {
        {"tender_bond_guarantees_",
         industryFamilyWithoutDocument(industry::kTenderBondPolicy,
                                       [](VaultDatabase& db, const QString& tenant, TenderBondGuaranteeRecord& b,
                                          QString* error) {
                                           if (b.guarantee_amount == 0)
                                               b.guarantee_amount = 500000;
                                           return faceOf<ConstructionVault>(db).registerTenderBondGuarantee(tenant, b, 2500, nullptr, error);
                                       })},
    };
    m.names = named(&tenderBondGuaranteeRecordFromJson, &tenderBondGuaranteeRecordToJson,
                    &ConstructionVault::getTenderBondGuarantees, kRegisterBond, kReleaseBond);
    return m;
}

} // namespace zuvenika::test::conformance
