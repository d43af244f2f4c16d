#pragma once

// The records of the counter area: held carts, hospitality tabs, Z reports, exchange rates, declared for the store's class header; each is
// defined in its own header beside this one.
namespace zuvenika {

class CurrencyTotal;
struct FxRate;
struct HospitalityTab;
struct HospitalityTabItem;
struct ParkedCartSummary;
struct ZReportRecord;

} // namespace zuvenika
