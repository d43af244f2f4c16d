#include "store/frame/FamilyRegistry.h"

#include <QLatin1String>

namespace zuvenika {

using Shape = FamilyDescriptor::Shape;
using Elements = FamilyDescriptor::Elements;
using Reset = FamilyDescriptor::Reset;

#define ZUVENIKA_DEFINE_FAMILY(member, ...) const FamilyDescriptor FamilyRegistry::member{__VA_ARGS__};
ZUVENIKA_ALL_FAMILIES(ZUVENIKA_DEFINE_FAMILY)
#undef ZUVENIKA_DEFINE_FAMILY

namespace {

// Families declared on the frame without operations: only the prefix and the reset class are fixed.
// Master data (prices, places, kits, memberships) is kept by a transactions-only reset.
const FamilyDescriptor kDeclared[] = {
    {.prefix = "customer_price_tiers_", .elements = Elements::Skipped, .reset = Reset::Kept},
    {"register_opening_float_"},
};

} // namespace

const std::vector<const FamilyDescriptor*>& FamilyRegistry::built()
{
#define ZUVENIKA_LIST_FAMILY(member, ...) &member,
    static const std::vector<const FamilyDescriptor*> list{ZUVENIKA_ALL_FAMILIES(ZUVENIKA_LIST_FAMILY)};
#undef ZUVENIKA_LIST_FAMILY
    return list;
}

const std::vector<const FamilyDescriptor*>& FamilyRegistry::all()
{
    static const std::vector<const FamilyDescriptor*> list = [] {
        std::vector<const FamilyDescriptor*> out = built();
        for (const FamilyDescriptor& d : kDeclared)
            out.push_back(&d);
        return out;
    }();
    return list;
}

const FamilyDescriptor* FamilyRegistry::familyOfKey(const QString& key)
{
    const FamilyDescriptor* best = nullptr;
    for (const FamilyDescriptor* d : all()) {
        const QLatin1String prefix(d->prefix);
        if (key.startsWith(prefix) && (!best || prefix.size() > qsizetype(qstrlen(best->prefix))))
            best = d;
    }
    return best;
}

// Kept beside the families: the tenant's industry code key, under which the codes its records
// already carry were computed.
const char* const kKeptBesideFamilies[] = {"industry_code_key_"};

bool FamilyRegistry::keptByTransactionsReset(const QString& key)
{
    for (const char* prefix : kKeptBesideFamilies)
        if (key.startsWith(QLatin1String(prefix)))
            return true;
    for (const FamilyDescriptor* d : all())
        if (d->reset == Reset::Kept && key.startsWith(QLatin1String(d->prefix)))
            return true;
    return false;
}

} // namespace zuvenika
