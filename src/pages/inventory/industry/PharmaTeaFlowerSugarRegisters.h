#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/CyberDredgingAndFlowerJobs.h"
#include "store/families/industry/PharmaGmpAndCraneJobs.h"
#include "store/families/industry/TeaPcrAndSprinklerJobs.h"
#include "store/families/industry/TurbineCableMillAndRailJobs.h"
namespace zuvenika {
// Contract-manufactured blister packs invoiced once the stability assay passed and the qualified
// person released the batch.
extern const industry::DialogSpec<PharmaGmpContractBatch>& kPharmaGmpContractRegister;
// Graded auction tea invoiced by the kilogram once its fired moisture is read and the cup grade given.
extern const industry::DialogSpec<TeaFactoryAuctionLot>& kTeaFactoryAuctionRegister;
// Export flower cartons invoiced once the packhouse core temperature is read and the phyto
// certificate given.
extern const industry::DialogSpec<FlowerColdChainExportLot>& kFlowerColdChainExportRegister;
// Sugar bags invoiced once the cane juice's pol is read and the directorate's certificate given.
extern const industry::DialogSpec<SugarMillCrushingBatch>& kSugarMillCrushingRegister;
} // namespace zuvenika
