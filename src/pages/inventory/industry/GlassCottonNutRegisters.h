#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/CottonMroCryoJobs.h"
#include "store/families/industry/GlassMilkHydroJobs.h"
#include "store/families/industry/InvoicedGridNutAndBridgeJobs.h"
namespace zuvenika {
// Pallets of annealed bottles invoiced once the burst pressure is read and the lot released.
extern const industry::DialogSpec<GlassBottleFurnaceBatch>& kGlassBottleFurnaceRegister;
// Lint bales invoiced once the HVI staple length is read and the fibre directorate released them.
extern const industry::DialogSpec<CottonGinneryExportLot>& kCottonGinneryExportRegister;
// Vacuum cartons of nut kernels invoiced once the peroxide value is read and the certificate given.
extern const industry::DialogSpec<NutKernelExportRoastLot>& kNutKernelExportRegister;
} // namespace zuvenika
