/*
 * Builds the full set of mappings by passing one value through three helpers, one per area.
 */
#include "services/sync/PulledRecords.h"

namespace zuvenika {

PullMappings PulledRecords::mappings()
{
    PullMappings m;
    addCatalogue(m);
    addPeople(m);
    addFinance(m);
    return m;
}

} // namespace zuvenika
