#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/TailoringMeasurementFittingCard.h"

namespace zuvenika::test {

inline const BuiltDialog kTailoringFittingCardsDeskCases[] = {
    {"TLR-FIT", [](IndustryPages& p) { p.pos->openTailoringFittingCardsDialog(); },
     "Tailoring, Bespoke Apparel & Uniform Measurement Fitting Card (TLR-FIT)", {1020, 640},
     {"Card #", "Client & Garment", "Measurements & Fabric", "Price / Balance", "Status", "Action"},
     "tailoring_fitting_cards_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getTailoringFittingCards, db, t); },
     [](QDialog* d) {
         inputShowing(d, "e.g. 3-Piece Wedding Suit / Kitenge Dress")->setText(QStringLiteral("Kitenge Dress"));
         inputShowing(d, "e.g. Chest 42, Waist 34, Sleeve 25, Length 31")->setText(QStringLiteral("Bust 36"));
     },
     "Fitting Card Saved \u2014 ", "TLR-FIT-", "Harness Client Ltd", "Fitting Card Blocked",
     "Enter client name, garment description, and agreed tailoring price.", 3,
     "Tailoring, Bespoke Apparel & Fitting Measurement Cards", nullptr, false, " \u2014 ", nullptr, 44, 1, true,
     false, 5, "Ready Fit", {}, false, {1, 2}},
};

} // namespace zuvenika::test
