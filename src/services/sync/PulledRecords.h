#pragma once

#include "services/sync/PullSections.h"

namespace zuvenika {

class VaultCore;

// The field mappings of every record type the pull stores: which key of the cloud's record fills
// which field, with its reading and its default, and where the local row of a record is found.
// Split by area over PulledRecordsCatalogue.cpp (categories, items), PulledRecordsPeople.cpp
// (organisation, staff, their activity and pay) and PulledRecordsFinance.cpp (accounts, suppliers,
// bills, journals).
class PulledRecords
{
public:
    static PullMappings mappings();

    static void addCatalogue(PullMappings& mappings);
    static void addPeople(PullMappings& mappings);
    static void addFinance(PullMappings& mappings);

    // The local row of an id through one of the store's single-row reads (a member of any of its faces).
    template <typename Face, typename Record>
    static auto storedRow(bool (Face::*find)(const QString&, const QString&, Record*) const)
    {
        return [find](const VaultCore& store, const QString& tenantId, const QString& id, Record* out) {
            return (store.*find)(tenantId, id, out);
        };
    }
};

} // namespace zuvenika
