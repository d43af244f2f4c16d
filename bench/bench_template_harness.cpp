// One bill in each verify-and-bill family, every family's list holding 10,000 records, against
// each holding 100: each bill is one commit with its document and its list rewritten whole, so the
// cost may grow with the lists by what encrypting and storing them takes, and by nothing per record
// beyond that. A family joins the table with one line.
#include "TemplateFamilyBench.h"
#include "store/VaultDatabase.h"
#include "store/families/industry/agro/CamelMilkSprayDryLot.h"
#include "store/families/industry/agro/CottonGinneryExportLot.h"
#include "store/families/industry/agro/CyberSocPentestRetainer.h"
#include "store/families/industry/agro/EdibleOilRefineryBatch.h"
#include "store/families/industry/agro/FlowerColdChainExportLot.h"
#include "store/families/industry/agro/GeothermalWellheadServiceJob.h"
#include "store/families/industry/agro/NutKernelExportRoastLot.h"
#include "store/families/industry/agro/TeaFactoryAuctionLot.h"
#include "store/families/industry/construction/BridgePostTensionSpanJob.h"
#include "store/families/industry/construction/GlassBottleFurnaceBatch.h"
#include "store/families/industry/construction/QuarryBlastingOperationJob.h"
#include "store/families/industry/energy/CryogenicGasIsoTankOrder.h"
#include "store/families/industry/energy/FireSprinklerCommissionJob.h"
#include "store/families/industry/energy/RovezGridBessCommissionJob.h"
#include "store/families/industry/energy/SmallHydroTurbineJob.h"
#include "store/families/industry/energy/WindTurbineMaintenanceJob.h"
#include "store/families/industry/health/AudiologyHearingAidOrder.h"
#include "store/families/industry/health/CleanroomHepaValidationJob.h"
#include "store/families/industry/health/NuclearMedicineDoseOrder.h"
#include "store/families/industry/health/PathologyPcrLabBatch.h"
#include "store/families/industry/health/PharmaGmpContractBatch.h"
#include "store/families/industry/health/SugarMillCrushingBatch.h"
#include "store/families/industry/services/SubseaCableWavelengthLease.h"
#include "store/families/industry/services/VsatSatelliteBackhaulJob.h"
#include "store/families/industry/transport/AircraftMroCcheckOrder.h"
#include "store/families/industry/transport/HeavyCraneRiggingJob.h"
#include "store/families/industry/transport/MarineDredgingPilingJob.h"
#include "store/families/industry/transport/RailwayLocomotiveOverhaulJob.h"

#include <QCoreApplication>

#include <vector>

namespace zuvenika::bench {
namespace {

std::vector<templatebench::TemplateFamily> templateFamilies()
{
    return {
        templatebench::family<QuarryBlastingOperationJob, industry::kQuarryBlastPolicy,
                              &VaultDatabase::verifySeismoAndInvoiceQuarryBlast>(),
        templatebench::family<AudiologyHearingAidOrder, industry::kHearingAidPolicy,
                              &VaultDatabase::verifyAudiogramAndBillHearingAid>(),
        templatebench::family<VsatSatelliteBackhaulJob, industry::kVsatLinkPolicy,
                              &VaultDatabase::verifyRfMarginAndBillVsat>(),
        templatebench::family<PharmaGmpContractBatch, industry::kPharmaGmpContractPolicy,
                              &VaultDatabase::verifyQpAndInvoicePharmaGmp>(),
        templatebench::family<HeavyCraneRiggingJob, industry::kHeavyCraneHirePolicy,
                              &VaultDatabase::verifyDoshLiftAndBillCrane>(),
        templatebench::family<TeaFactoryAuctionLot, industry::kTeaAuctionLotPolicy,
                              &VaultDatabase::verifyMoistureAndInvoiceTeaLot>(),
        templatebench::family<PathologyPcrLabBatch, industry::kPcrLabBatchPolicy,
                              &VaultDatabase::verifyIso15189AndBillPcrBatch>(),
        templatebench::family<FireSprinklerCommissionJob, industry::kSprinklerCommissionPolicy,
                              &VaultDatabase::verifyHydrostaticAndInvoiceSprinkler>(),
        templatebench::family<CyberSocPentestRetainer, industry::kSocRetainerPolicy,
                              &VaultDatabase::verifyRoeAndBillCyberSoc>(),
        templatebench::family<MarineDredgingPilingJob, industry::kDredgingPilingPolicy,
                              &VaultDatabase::verifyBathymetryAndInvoiceDredging>(),
        templatebench::family<FlowerColdChainExportLot, industry::kColdChainFlowerPolicy,
                              &VaultDatabase::verifyColdChainAndInvoiceFlowerLot>(),
        templatebench::family<WindTurbineMaintenanceJob, industry::kWindTurbinePolicy,
                              &VaultDatabase::verifyGwoTorqueAndBillTurbine>(),
        templatebench::family<SubseaCableWavelengthLease, industry::kSubseaLeasePolicy,
                              &VaultDatabase::verifyOtdrAndInvoiceSubseaLease>(),
        templatebench::family<GeothermalWellheadServiceJob, industry::kGeothermalWellheadPolicy,
                              &VaultDatabase::verifySteamPressureAndBillGeo>(),
        templatebench::family<SugarMillCrushingBatch, industry::kSugarMillPolicy,
                              &VaultDatabase::verifyPolSucroseAndInvoiceSugar>(),
        templatebench::family<NuclearMedicineDoseOrder, industry::kIsotopeDosePolicy,
                              &VaultDatabase::verifyKnraAssayAndBillIsotope>(),
        templatebench::family<RailwayLocomotiveOverhaulJob, industry::kLocoOverhaulPolicy,
                              &VaultDatabase::verifyUltrasonicAndInvoiceLoco>(),
        templatebench::family<GlassBottleFurnaceBatch, industry::kGlassBottlePolicy,
                              &VaultDatabase::verifyBurstPressureAndInvoiceGlass>(),
        templatebench::family<CamelMilkSprayDryLot, industry::kMilkPowderPolicy,
                              &VaultDatabase::verifyAflatoxinAndBillMilkPowder>(),
        templatebench::family<SmallHydroTurbineJob, industry::kHydroTurbinePolicy,
                              &VaultDatabase::verifyPenstockAndBillHydroTurbine>(),
        templatebench::family<CottonGinneryExportLot, industry::kCottonLotPolicy,
                              &VaultDatabase::verifyStapleAndInvoiceCottonLot>(),
        templatebench::family<AircraftMroCcheckOrder, industry::kMroCheckPolicy,
                              &VaultDatabase::verifyKcaaLaeAndBillMroOrder>(),
        templatebench::family<CryogenicGasIsoTankOrder, industry::kCryoTankPolicy,
                              &VaultDatabase::verifyPrvAndBillCryogenicTank>(),
        templatebench::family<RovezGridBessCommissionJob, industry::kGridBessPolicy,
                              &VaultDatabase::verifyIeee1547AndInvoiceBess>(),
        templatebench::family<NutKernelExportRoastLot, industry::kNutKernelPolicy,
                              &VaultDatabase::verifyPeroxideAndInvoiceNutLot>(),
        templatebench::family<BridgePostTensionSpanJob, industry::kBridgeSpanPolicy,
                              &VaultDatabase::verifyDeflectionAndInvoiceBridge>(),
        templatebench::family<EdibleOilRefineryBatch, industry::kOilRefineryPolicy,
                              &VaultDatabase::verifyFfaAndBillRefinedOil>(),
        templatebench::family<CleanroomHepaValidationJob, industry::kCleanroomPolicy,
                              &VaultDatabase::verifyParticleCountAndBillCleanroom>(),
    };
}

} // namespace
} // namespace zuvenika::bench

int zuvenika_bench_template_harness_main(int argc, char** argv)
{
    using namespace zuvenika::bench;
    QCoreApplication app(argc, argv);
    const auto families = templateFamilies();
    auto small = templatebench::storeWith(QStringLiteral("template_harness"), families, 100);
    auto large = templatebench::storeWith(QStringLiteral("template_harness"), families, 10000);
    if (!small || !large)
        return 1;
    for (const auto& f : families)
        std::printf("a stored %s record: %lld bytes of JSON\n", qPrintable(f.code),
                    f.recordBytes(small->currentTenantId()));
    // The two in turn in every round, so that both meet the same load of the machine.
    std::vector<double> onSmall, onLarge;
    for (int round = 0; round < 25; ++round) {
        double s = 0, l = 0;
        for (const auto& f : families)
            s += f.billOnce(*small);
        for (const auto& f : families)
            l += f.billOnce(*large);
        onSmall.push_back(s);
        onLarge.push_back(l);
    }
    const double smallMs = medianOf(onSmall), largeMs = medianOf(onLarge);
    std::printf("one bill in each of %zu families: %.3f ms onto 100 records each; %.3f ms onto 10,000 each\n",
                families.size(), smallMs, largeMs);
    std::printf("ratio template_harness_28_families_10000_vs_100 = %.2f (target <= 40)\n", largeMs / smallMs);
    return 0;
}
