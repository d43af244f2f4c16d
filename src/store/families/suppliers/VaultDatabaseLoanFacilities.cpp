// The business loan facility list: read here; the loan operations number, change and store it.
#include "store/VaultDatabase.h"

#include "store/families/suppliers/BusinessLoanFacility.h"
#include "store/frame/FamilyList.h"
#include "store/frame/FamilyRegistry.h"

namespace zuvenika {

namespace {

const FamilySpec<BusinessLoanFacility> kLoans{
    .family = FamilyRegistry::businessLoanFacilities,
    .codec = {businessLoanFacilityFromJson, businessLoanFacilityToJson, &BusinessLoanFacility::id,
              &BusinessLoanFacility::loan_number},
};

} // namespace

std::vector<BusinessLoanFacility> VaultDatabase::getBusinessLoanFacilities(const QString& tenantId) const
{
    return FamilyList<BusinessLoanFacility>::get(*this, kLoans, tenantId);
}

} // namespace zuvenika
