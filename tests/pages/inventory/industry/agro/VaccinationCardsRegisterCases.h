#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/VeterinaryVaccinationCard.h"

namespace zuvenika::test {

inline const BuiltDialog kVaccinationCardsRegisterCases[] = {
    {.code = "VET-VAC", .open = [](IndustryPages& p) { p.inventory->openVeterinaryVaccinationCardsDialog(); },
     .title = "Veterinary Herd / Pet Vaccination, Deworming & Withdrawal Card (VET-VAC)", .size = {1000, 620},
     .headers = {"Card #", "Owner & Animal/Herd", "Vaccine & Safe Milk/Meat Date", "Next Booster", "Fee Receipt"},
     .familyPrefix = "veterinary_vaccination_cards_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getVeterinaryVaccinationCards, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Friesian #FC-19"));
         inputs<QLineEdit>(d)[2]->setText(QStringLiteral("FMD Booster"));
     },
     .doneTitle = "Vet Card Issued \u2014 ", .numberPrefix = "VET-VAC-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Vet Card Blocked",
     .blockedText = "Enter livestock/pet owner, animal/herd ID, vaccine name, and fee.",
     .moneyColumn = 4,
     .heading = "Livestock & Pet Vaccination Batch Logs, Milk/Meat Withdrawal Days & Booster Due Alerts",
     .rowHeight = 42, .iconless = true, .clearedInputs = {1, 2}},
};

} // namespace zuvenika::test
