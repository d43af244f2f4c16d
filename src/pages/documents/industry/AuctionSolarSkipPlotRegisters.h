#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/AuctionConsignmentLot.h"
#include "store/families/industry/LandSubdivisionPlotSale.h"
#include "store/families/industry/SolarEpcCocProject.h"
#include "store/families/industry/WasteSkipDisposalManifest.h"
namespace zuvenika {
// Consigned lots catalogued at their reserve, knocked down row by row to the bidder and price the
// auctioneer enters, the house commission receipted.
extern const industry::DialogSpec<AuctionConsignmentLot>& kAuctionLotsRegister;
// Solar installations opened with their deposit invoiced, the balance billed once the certificate
// of compliance and its engineer are entered.
extern const industry::DialogSpec<SolarEpcCocProject>& kSolarProjectsRegister;
// Skip swaps and landfill tipping invoiced at once against the landfill's ticket.
extern const industry::DialogSpec<WasteSkipDisposalManifest>& kWasteSkipsRegister;
// Plots booked on a receipted deposit, paid up and transferred on the surveyor's beacon and the
// deed entered, the stamp duty invoiced.
extern const industry::DialogSpec<LandSubdivisionPlotSale>& kLandPlotsRegister;
} // namespace zuvenika
