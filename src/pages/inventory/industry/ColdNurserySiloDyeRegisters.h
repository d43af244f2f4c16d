#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/GatedServiceAndBatchJobs.h"
#include "store/families/industry/InvoicedSiteAndLabJobs.h"
namespace zuvenika {
// Pallet-days in a blast-freezer chamber invoiced once the core temperature is read cold enough.
extern const industry::DialogSpec<ColdStoragePalletBillingLog>& kColdStoragePalletRegister;
// Seedling trays invoiced once the batch is disease-free and its phytosanitary certificate given.
extern const industry::DialogSpec<SeedlingNurseryTrayBatch>& kSeedlingNurseryRegister;
// Grain lots invoiced by the ton once the lab reads their aflatoxin and moisture within limits.
extern const industry::DialogSpec<GrainSiloConditioningLot>& kGrainSiloConditioningRegister;
// Dyed fabric invoiced by the yard once its wash colourfastness grade is read high enough.
extern const industry::DialogSpec<TextileDyeHouseMillBatch>& kTextileDyeHouseRegister;
} // namespace zuvenika
