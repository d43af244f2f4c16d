/*
 * Totals a job card from its labour charge and its parts.
 */
#include "store/families/counter/ServiceJobCard.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(ServiceJobCard, serviceJobCard, ZUVENIKA_SERVICE_JOB_CARD)

double ServiceJobCard::partsTotal() const
{
    double total = 0;
    // Tax is added per line, so parts with different tax treatment can share a card; an empty list
    // totals 0.
    for (const DocumentLineItem& p : parts_used)
        total += p.net() + p.taxAmount();
    return total;
}

double ServiceJobCard::jobTotal() const
{
    return labour_charge + partsTotal();
}

} // namespace zuvenika
