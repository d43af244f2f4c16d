#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/TailoringMeasurementFittingCard.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kOpenCard)(const QString&, TailoringMeasurementFittingCard&,
                                              QString*) = &HospitalityVault::createTailoringFittingCard;
inline bool (VaultDatabase::*const kCollectCard)(const QString&, const QString&, const QString&, const QString&,
                                                 FinancialDocument*,
                                                 QString*) = &HospitalityVault::advanceOrCollectTailoringCard;

inline MemberRows tailoringMeasurementFittingCardRows()
{
    MemberRows m;
    m.families = {
        // A card's create receipts its deposit, held for the client.
        {"tailoring_fitting_cards_",
         industryFamilyCalling(industry::kTailoringCardPolicy,
                               [](VaultDatabase& db, const QString& tenant, TailoringMeasurementFittingCard& c, bool,
                                  FinancialDocument* out, QString* error) {
                                   if (c.agreed_tailoring_price == 0 && !c.client_name.isEmpty())
                                       c.agreed_tailoring_price = 10000, c.deposit_paid = 4000;
                                   return faceOf<HospitalityVault>(db).createTailoringFittingCard(tenant, c, error)
                                       && (!out || db.findDocumentByNumber(c.tenant_id, "receipt",
                                                                           c.deposit_receipt_number, out));
                               })},
    };
    m.outsideDefaults = {
        {"tailoring_fitting_cards_", "fabric_yardage_meters", 3.5},
        {"tailoring_fitting_cards_", "status", "cutting_sewing"},
    };
    m.names = named(&tailoringMeasurementFittingCardFromJson, &tailoringMeasurementFittingCardToJson,
                    &HospitalityVault::getTailoringFittingCards, kOpenCard, kCollectCard);
    return m;
}

} // namespace zuvenika::test::conformance
