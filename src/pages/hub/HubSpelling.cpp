/*
 * Replaces British stems by American ones so that texts and queries can be compared in one
 * spelling.
 */
#include "pages/hub/HubSpelling.h"

#include <utility>

namespace zuvenika {

namespace {

// British stem, American stem: a stem turns wherever it stands ("fibreglass", "centres").
constexpr std::pair<const char*, const char*> kSpellings[] = {
    {"fibre", "fiber"},         {"centre", "center"},       {"theatre", "theater"},   {"metre", "meter"},
    {"litre", "liter"},         {"aluminium", "aluminum"},  {"colour", "color"},      {"labour", "labor"},
    {"harbour", "harbor"},      {"tyre", "tire"},           {"jewellery", "jewelry"}, {"mould", "mold"},
    {"sulphur", "sulfur"},      {"programme", "program"},   {"catalogue", "catalog"}, {"licence", "license"},
    {"defence", "defense"},     {"organis", "organiz"},     {"fertilis", "fertiliz"}, {"sterilis", "steriliz"},
    {"pasteuris", "pasteuriz"}, {"draught", "draft"},     {"cheque", "check"},
};

} // namespace

// Matching is case-sensitive, so the text must already be lower-case. "aluminium centre" becomes
// "aluminum center". An unrelated word may change too, "organism" to "organizm", which does no
// harm as long as both sides of a comparison are folded.
QString HubSpelling::fold(QString lowered)
{
    for (const auto& [british, american] : kSpellings)
        lowered.replace(QLatin1String(british), QLatin1String(american));
    return lowered;
}

} // namespace zuvenika
