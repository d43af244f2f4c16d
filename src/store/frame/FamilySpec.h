#pragma once

#include "store/frame/FamilyDescriptor.h"

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// A record type's reader and writer (its field table's) and the members the frame looks at.
template <typename R>
struct FamilyCodec
{
    R (*read)(const QJsonObject&);
    QJsonObject (*write)(const R&);
    QString R::*id = nullptr;     // exact-id lookup
    QString R::*number = nullptr; // the record number, when the family numbers its records
    // A record this refuses is left out when read, and so never written back.
    bool (*accepts)(const R&) = nullptr;
    // A record read without this member takes the list's tenant.
    QString R::*readsTenant = nullptr;
};

// One family as its operations see it, written with designated initialisers: the descriptor, the
// record's codec, and the members that the frame's create and upsert tails fill alike in every new
// record (a member left null is not filled):
//
//     const FamilySpec<LayawayRecord> kPlans{
//         .family = FamilyRegistry::layawayPlans,
//         .codec = {layawayRecordFromJson, layawayRecordToJson, &LayawayRecord::id, &LayawayRecord::plan_number},
//         .tenant = &LayawayRecord::tenant_id,
//         .currency = &LayawayRecord::currency,
//         .created = &LayawayRecord::created_at,
//         .createdNow = true,
//         .updated = &LayawayRecord::updated_at,
//     };
template <typename R>
struct FamilySpec
{
    const FamilyDescriptor& family;
    FamilyCodec<R> codec;
    QString R::*tenant = nullptr;      // the tenant the operation resolved
    QString R::*currency = nullptr;    // kept when given, else the tenant's base currency, else "KES"
    QString R::*created = nullptr;     // kept when given, else now
    bool createdNow = false;           // now, whatever was given
    QString R::*updated = nullptr;     // now (the same time as created)
    QString R::*status = nullptr;      // initialStatus, whatever was given
    const char* initialStatus = nullptr;
    const char* notFound = nullptr;    // what the update tail answers for an unknown id, when it words errors
    // The code a new record is numbered with, when it depends on the record (else the descriptor's first).
    QString (*codeOf)(const R&) = nullptr;
};

} // namespace zuvenika
