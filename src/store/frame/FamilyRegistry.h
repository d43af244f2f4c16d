#pragma once

#include "store/frame/FamilyDescriptor.h"
#include "store/frame/FamilyRegistryLists.h"

#include <QString>

#include <vector>

namespace zuvenika {

#define ZUVENIKA_DECLARE_FAMILY(member, ...) static const FamilyDescriptor member;

// Every record family the store keeps, built or still to be built, by its key prefix and reset
// class. The shop reset and the backup read their lists of keys from here, so a family declared
// once is treated alike everywhere. The built families come from the lists of
// FamilyRegistryLists.h, one static member each (FamilyRegistry::layawayPlans).
class FamilyRegistry
{
public:
    ZUVENIKA_ALL_FAMILIES(ZUVENIKA_DECLARE_FAMILY)

    // The built families, in the order of the lists.
    static const std::vector<const FamilyDescriptor*>& built();
    // The built families, then the declared ones (only their prefix and reset class are fixed).
    static const std::vector<const FamilyDescriptor*>& all();
    // The family whose prefix begins the key (the longest such prefix), or null.
    static const FamilyDescriptor* familyOfKey(const QString& key);
    // Whether a transactions-only reset keeps the key: it belongs to a master-data family.
    static bool keptByTransactionsReset(const QString& key);
};

#undef ZUVENIKA_DECLARE_FAMILY

} // namespace zuvenika
