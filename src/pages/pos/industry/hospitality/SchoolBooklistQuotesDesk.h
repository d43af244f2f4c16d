#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/hospitality/SchoolBooklistBundleQuote.h"
namespace zuvenika {
// School booklists and uniform bundles: a grade's list quoted for a parent (the items taken and
// what they come to), converted into a paid receipt in the payment mode chosen at the click.
extern const RecordRegister<SchoolBooklistBundleQuote> kSchoolBooklistQuotesDesk;
} // namespace zuvenika
