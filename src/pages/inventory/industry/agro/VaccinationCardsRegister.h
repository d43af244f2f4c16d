#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/agro/VeterinaryVaccinationCard.h"
namespace zuvenika {
// Vaccination and deworming cards receipted with their milk and meat withdrawal dates.
extern const industry::DialogSpec<VeterinaryVaccinationCard>& kVaccinationCardsRegister;
} // namespace zuvenika
