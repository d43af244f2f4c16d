#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/SawmillRecoveryKilnBatch.h"
#include "store/families/industry/ThirdPartyPalletStorageLot.h"
#include "store/families/industry/VeterinaryVaccinationCard.h"
namespace zuvenika {
// Vaccination and deworming cards receipted with their milk and meat withdrawal dates.
extern const industry::DialogSpec<VeterinaryVaccinationCard>& kVaccinationCardsRegister;
// Depositors' lots kept in store, invoiced for the days confirmed at release.
extern const industry::DialogSpec<ThirdPartyPalletStorageLot>& kStorageBillingRegister;
// Sawn timber seasoned in the kiln, released to the yard once a probe reads it dry enough.
extern const industry::DialogSpec<SawmillRecoveryKilnBatch>& kKilnBatchesRegister;
} // namespace zuvenika
