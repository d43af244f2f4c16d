// One bill in each verify-and-bill family, every family's list holding 10,000 records, against
// each holding 100: each bill is one commit with its document and its list rewritten whole, so the
// cost may grow with the lists by what encrypting and storing them takes, and by nothing per record
// beyond that. A family joins the table with one line.
#include "TemplateFamilyBench.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/CamelMilkSprayDryLot.h"
#include "store/families/industry/agro/CottonGinneryExportLot.h"
#include "store/families/industry/agro/CyberSocPentestRetainer.h"
#include "store/families/industry/agro/EdibleOilRefineryBatch.h"
#include "store/families/industry/agro/FlowerColdChainExportLot.h"
#include "store/families/industry/agro/GeothermalWellheadServiceJob.h"
#include "store/families/industry/agro/NutKernelExportRoastLot.h"
#include "store/families/industry/agro/TeaFactoryAuctionLot.h"
#include "store/families/industry/construction/BridgePostTensionSpanJob.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/GlassBottleFurnaceBatch.h"
#include "store/families/industry/construction/QuarryBlastingOperationJob.h"
#include "store/families/industry/energy/CryogenicGasIsoTankOrder.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/FireSprinklerCommissionJob.h"
#include "store/families/industry/energy/RovezGridBessCommissionJob.h"
#include "store/families/industry/energy/SmallHydroTurbineJob.h"
#include "store/families/industry/energy/WindTurbineMaintenanceJob.h"
#include "store/families/industry/health/AudiologyHearingAidOrder.h"
#include "store/families/industry/health/CleanroomHepaValidationJob.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/NuclearMedicineDoseOrder.h"
#include "store/families/industry/health/PathologyPcrLabBatch.h"
#include "store/families/industry/health/PharmaGmpContractBatch.h"
#include "store/families/industry/health/SugarMillCrushingBatch.h"
#include "store/families/industry/services/ServicesVault.h"
#include "store/families/industry/services/SubseaCableWavelengthLease.h"
#include "store/families/industry/services/VsatSatelliteBackhaulJob.h"
#include "store/families/industry/transport/AircraftMroCcheckOrder.h"
#include "store/families/industry/transport/HeavyCraneRiggingJob.h"
#include "store/families/industry/transport/MarineDredgingPilingJob.h"
#include "store/families/industry/transport/RailwayLocomotiveOverhaulJob.h"
#include "store/families/industry/transport/TransportVault.h"

#include <QCoreApplication>

#include <vector>

namespace zuvenika::bench {
namespace {

// Builds the table that drives the whole benchmark: main seeds both stores from it, prints a
// record size for each row and bills each row once per round. Each row binds a record type, its
// policy and the vault member function that verifies and bills it, and family() turns them into
// one common TemplateFamily type, which lets 28 unrelated record types share a vector and a loop.
std::vector<templatebench::TemplateFamily> templateFamilies()
{
    // The template arguments are fixed at compile time, so renaming a record, policy or vault
    // function stops the build instead of quietly dropping a family from the sum. Row order is the
    // order of billing and of the printed sizes. A new row also needs its record header included
    // above, and its vault header if that vault is not there yet.
    return {
        templatebench::family<QuarryBlastingOperationJob, industry::kQuarryBlastPolicy,
                              &ConstructionVault::verifySeismoAndInvoiceQuarryBlast>(),
        templatebench::family<AudiologyHearingAidOrder, industry::kHearingAidPolicy,
                              &HealthVault::verifyAudiogramAndBillHearingAid>(),
        templatebench::family<VsatSatelliteBackhaulJob, industry::kVsatLinkPolicy,
                              &ServicesVault::verifyRfMarginAndBillVsat>(),
        templatebench::family<PharmaGmpContractBatch, industry::kPharmaGmpContractPolicy,
                              &HealthVault::verifyQpAndInvoicePharmaGmp>(),
        templatebench::family<HeavyCraneRiggingJob, industry::kHeavyCraneHirePolicy,
                              &TransportVault::verifyDoshLiftAndBillCrane>(),
        templatebench::family<TeaFactoryAuctionLot, industry::kTeaAuctionLotPolicy,
                              &AgroVault::verifyMoistureAndInvoiceTeaLot>(),
        templatebench::family<PathologyPcrLabBatch, industry::kPcrLabBatchPolicy,
                              &HealthVault::verifyIso15189AndBillPcrBatch>(),
        templatebench::family<FireSprinklerCommissionJob, industry::kSprinklerCommissionPolicy,
                              &EnergyVault::verifyHydrostaticAndInvoiceSprinkler>(),
        templatebench::family<CyberSocPentestRetainer, industry::kSocRetainerPolicy,
                              &AgroVault::verifyRoeAndBillCyberSoc>(),
        templatebench::family<MarineDredgingPilingJob, industry::kDredgingPilingPolicy,
                              &TransportVault::verifyBathymetryAndInvoiceDredging>(),
        templatebench::family<FlowerColdChainExportLot, industry::kColdChainFlowerPolicy,
                              &AgroVault::verifyColdChainAndInvoiceFlowerLot>(),
        templatebench::family<WindTurbineMaintenanceJob, industry::kWindTurbinePolicy,
                              &EnergyVault::verifyGwoTorqueAndBillTurbine>(),
        templatebench::family<SubseaCableWavelengthLease, industry::kSubseaLeasePolicy,
                              &ServicesVault::verifyOtdrAndInvoiceSubseaLease>(),
        templatebench::family<GeothermalWellheadServiceJob, industry::kGeothermalWellheadPolicy,
                              &AgroVault::verifySteamPressureAndBillGeo>(),
        templatebench::family<SugarMillCrushingBatch, industry::kSugarMillPolicy,
                              &HealthVault::verifyPolSucroseAndInvoiceSugar>(),
        templatebench::family<NuclearMedicineDoseOrder, industry::kIsotopeDosePolicy,
                              &HealthVault::verifyKnraAssayAndBillIsotope>(),
        templatebench::family<RailwayLocomotiveOverhaulJob, industry::kLocoOverhaulPolicy,
                              &TransportVault::verifyUltrasonicAndInvoiceLoco>(),
        templatebench::family<GlassBottleFurnaceBatch, industry::kGlassBottlePolicy,
                              &ConstructionVault::verifyBurstPressureAndInvoiceGlass>(),
        templatebench::family<CamelMilkSprayDryLot, industry::kMilkPowderPolicy,
                              &AgroVault::verifyAflatoxinAndBillMilkPowder>(),
        templatebench::family<SmallHydroTurbineJob, industry::kHydroTurbinePolicy,
                              &EnergyVault::verifyPenstockAndBillHydroTurbine>(),
        templatebench::family<CottonGinneryExportLot, industry::kCottonLotPolicy,
                              &AgroVault::verifyStapleAndInvoiceCottonLot>(),
        templatebench::family<AircraftMroCcheckOrder, industry::kMroCheckPolicy,
                              &TransportVault::verifyKcaaLaeAndBillMroOrder>(),
        templatebench::family<CryogenicGasIsoTankOrder, industry::kCryoTankPolicy,
                              &EnergyVault::verifyPrvAndBillCryogenicTank>(),
        templatebench::family<RovezGridBessCommissionJob, industry::kGridBessPolicy,
                              &EnergyVault::verifyIeee1547AndInvoiceBess>(),
        templatebench::family<NutKernelExportRoastLot, industry::kNutKernelPolicy,
                              &AgroVault::verifyPeroxideAndInvoiceNutLot>(),
        templatebench::family<BridgePostTensionSpanJob, industry::kBridgeSpanPolicy,
                              &ConstructionVault::verifyDeflectionAndInvoiceBridge>(),
        templatebench::family<EdibleOilRefineryBatch, industry::kOilRefineryPolicy,
                              &AgroVault::verifyFfaAndBillRefinedOil>(),
        templatebench::family<CleanroomHepaValidationJob, industry::kCleanroomPolicy,
                              &HealthVault::verifyParticleCountAndBillCleanroom>(),
    };
}

} // namespace
} // namespace zuvenika::bench

// Returns 1 only when a store could not be made. The ratio is printed beside its target but not
// compared with it, so a run over the target still returns 0.
int zuvenika_bench_template_harness_main(int argc, char** argv)
{
    using namespace zuvenika::bench;
    QCoreApplication app(argc, argv);
    // The same table seeds the stores and drives the billing, so no family is billed without
    // having been passed to the seeding first.
    const auto families = templateFamilies();
    // The two calls differ only in the records per family: 28 x 100 = 2,800 records in this store
    // against 28 x 10,000 = 280,000 in the next.
    auto small = templatebench::storeWith(QStringLiteral("template_harness"), families, 100);
    auto large = templatebench::storeWith(QStringLiteral("template_harness"), families, 10000);
    // Both stores are dereferenced from here on, so a null one has to end the run before the first
    // size is read.
    if (!small || !large)
        return 1;
    // The size turns record counts into bytes rewritten per bill: at 500 bytes a record, 100
    // records are about 50 KB and 10,000 about 5 MB. It is read from the small store only.
    for (const auto& f : families)
        std::printf("a stored %s record: %lld bytes of JSON\n", qPrintable(f.code),
                    f.recordBytes(small->currentTenantId()));
    // The two in turn in every round, so that both meet the same load of the machine.
    std::vector<double> onSmall, onLarge;
    // Every round counts, the first included; there is no warm-up round, and the median is what
    // keeps a slow start from setting the result. An odd number of rounds leaves one middle
    // sample.
    for (int round = 0; round < 25; ++round) {
        // A sample is the sum over all families in one round, so families weigh by their time and
        // not equally. If 27 families go from 1 ms to 2 ms and one goes from 1 ms to 30 ms, the
        // sums are 28 and 84 and the ratio is 3, although that one family grew 30 times. To find
        // such a family, time the rows one by one.
        double s = 0, l = 0;
        for (const auto& f : families)
            s += f.billOnce(*small);
        // Same families in the same order as for the small store, so the two sums differ by list
        // length and not by the mix of work.
        for (const auto& f : families)
            l += f.billOnce(*large);
        onSmall.push_back(s);
        onLarge.push_back(l);
    }
    // Each store gets its own median over its 25 sums, and the ratio is taken between those two
    // medians, not as a median of per-round ratios.
    const double smallMs = medianOf(onSmall), largeMs = medianOf(onLarge);
    std::printf("one bill in each of %zu families: %.3f ms onto 100 records each; %.3f ms onto 10,000 each\n",
                families.size(), smallMs, largeMs);
    // Records grow 100 times, yet the target is 40, because part of each commit does not depend on
    // the list. With 4 ms fixed and 0.01 ms per record, the sums are 5 ms and 104 ms, a ratio of
    // 20.8. The 28 in the label is plain text, unlike the count printed above it, so it has to be
    // edited by hand when the table changes.
    std::printf("ratio template_harness_28_families_10000_vs_100 = %.2f (target <= 40)\n", largeMs / smallMs);
    return 0;
}
