#pragma once
// Prosthetic fittings, safari itineraries, galvanized steel, exported honey, forensic engagements,
// dry-dock haul-outs, oil mill batches, fibre links, seed lots, armoured escorts, desalination
// plants, asphalt sections, flour batches, IVF cycles and transformer services: each bills its
// worked amount on one line of quantity 1 at rate 0, an unpaid invoice on "Cash" or a paid receipt
// (the method given, else its own fallback); a count or quantity below its floor bills the floor
// while the texts, the stored list and the getter keep what was entered; a measured gate is tested
// on the value as stored, passing at its bound and blocking just past it though it shows as the
// bound; with the switch off a value past its bound bills as typed; the first check wins over the
// gate; the readers keep the counts as stored; a document or an audit event that cannot be saved
// keeps nothing (the books over each group: tst_fitandmeasuredjobbooks).
#include "DatedStoreFixture.h"
#include "IndustryJobValues.h"
#include "StoreFixture.h"

#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/agro/ApiaryHoneyExportBatch.h"
#include "store/families/industry/agro/CertifiedHybridSeedLot.h"
#include "store/families/industry/agro/EdibleOilMillBatch.h"
#include "store/families/industry/agro/FortifiedFlourMillBatch.h"
#include "store/families/industry/agro/HvTransformerServiceJob.h"
#include "store/families/industry/construction/AsphaltRoadPavingSection.h"
#include "store/families/industry/construction/HotDipGalvanizingBatch.h"
#include "store/families/industry/construction/SafariTourItineraryBooking.h"
#include "store/families/industry/energy/WastewaterRoDesalPlantJob.h"
#include "store/families/industry/health/IvfFertilityCycleCase.h"
#include "store/families/industry/health/ProstheticsOrthoticsCase.h"
#include "store/families/industry/services/FiberOpticOspLinkJob.h"
#include "store/families/industry/transport/ArmoredVipCitAssignment.h"
#include "store/families/industry/transport/ForensicLitigationEngagement.h"
#include "store/families/industry/transport/YachtSlipwayDryDockJob.h"

#include <QJsonObject>
#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

template <typename F>
void onFitDockOrMeasuredJob(const QString& family, F f)
{
    ZUVENIKA_VERIFIED_JOB("ORT-PRS", ProstheticsOrthoticsCase, kOrthoticsCasePolicy, approveFitAndBillOrthotics,
                          getProstheticsOrthoticsCases)
    ZUVENIKA_VERIFIED_JOB("TRV-SAF", SafariTourItineraryBooking, kSafariItineraryPolicy, clearKatoAndBillSafariTour,
                          getSafariTourItineraryBookings)
    ZUVENIKA_VERIFIED_JOB("GLV-CTN", HotDipGalvanizingBatch, kGalvanizingBatchPolicy,
                          verifyMicronsAndInvoiceGalvanizing, getHotDipGalvanizingBatches)
    ZUVENIKA_VERIFIED_JOB("APY-HNY", ApiaryHoneyExportBatch, kHoneyExportPolicy, verifyMoistureAndInvoiceHoney,
                          getApiaryHoneyExtractionBatches)
    ZUVENIKA_VERIFIED_JOB("FRN-LIT", ForensicLitigationEngagement, kForensicEngagementPolicy,
                          fileAffidavitAndBillForensic, getForensicLitigationEngagements)
    ZUVENIKA_VERIFIED_JOB("MRN-YCT", YachtSlipwayDryDockJob, kDryDockJobPolicy, certifyKmaAndBillDryDock,
                          getYachtSlipwayDryDockJobs)
    ZUVENIKA_VERIFIED_JOB("OIL-MIL", EdibleOilMillBatch, kOilMillPolicy, verifyPeroxideAndInvoiceOilMill,
                          getEdibleOilMillBatches)
    ZUVENIKA_VERIFIED_JOB("FBR-OSP", FiberOpticOspLinkJob, kFiberLinkPolicy, verifyOtdrAndBillFiberOsp,
                          getFiberOpticOspLinkJobs)
    ZUVENIKA_VERIFIED_JOB("SED-HYB", CertifiedHybridSeedLot, kSeedLotPolicy, verifyGerminationAndInvoiceSeeds,
                          getCertifiedHybridSeedLots)
    ZUVENIKA_VERIFIED_JOB("VIP-CIT", ArmoredVipCitAssignment, kVipEscortPolicy, clearPsraAndBillVipEscort,
                          getArmoredVipCitAssignments)
    ZUVENIKA_VERIFIED_JOB("STP-DES", WastewaterRoDesalPlantJob, kRoPlantPolicy, verifyTdsAndInvoiceRoStpPlant,
                          getWastewaterRoDesalPlantJobs)
    ZUVENIKA_VERIFIED_JOB("RDW-ASP", AsphaltRoadPavingSection, kAsphaltPavingPolicy, verifyCompactionAndInvoiceAsphalt,
                          getAsphaltRoadPavingSections)
    ZUVENIKA_VERIFIED_JOB("FRT-FLR", FortifiedFlourMillBatch, kFlourMillPolicy, verifyFortificationAndInvoiceFlour,
                          getFortifiedFlourMillBatches)
    ZUVENIKA_VERIFIED_JOB("IVF-CLN", IvfFertilityCycleCase, kIvfCyclePolicy, verifyWitnessAndBillIvfCycle,
                          getIvfFertilityCycleCases)
    ZUVENIKA_VERIFIED_JOB("TRF-HVT", HvTransformerServiceJob, kHvTransformerPolicy, verifyBdvAndBillHvTransformer,
                          getHvTransformerServiceJobs)
    QFAIL(qPrintable("no family " + family));
}

} // namespace

class FitAndMeasuredJobCases : public DatedStoreFixture
{
    Q_OBJECT

protected:
    virtual bool theWorkedExamplesBillRows() { return false; }      // the family's rows of theWorkedExamplesBill
    virtual bool refusalsStoreNothingRows() { return false; }       // the family's rows of refusalsStoreNothing
    virtual bool theReadersKeepWhatIsStoredRows() { return false; } // the family's rows of theReadersKeepWhatIsStored
    virtual bool theWriterKeepsTheMembersOrderRows()
    {
        return false;
    }                                                            // the family's rows of theWriterKeepsTheMembersOrder
    virtual bool aFailedSaveKeepsNothingRows() { return false; } // the family's rows of aFailedSaveKeepsNothing

private slots:
    // The worked examples (the client named, the gate's evidence given, the switch as the row
    // passes it): the defaults, the floors billed while the texts show what was entered, each
    // measured bound passing, and with the switch off a value past its bound billed as typed; the
    // one document, its line, notes and audit summary; what was entered is stored and read back;
    // a second bill is numbered on.
    void theWorkedExamplesBill_data()
    {
        workedBillColumns();
        if (!theWorkedExamplesBillRows())
            QSKIP("the family has no rows for this check");
    }
    void theWorkedExamplesBill()
    {
        const WorkedRow row = fetchWorkedRow();
        onFitDockOrMeasuredJob(row.code,
                               [&]<typename P>(P) { checkBillAsEntered<P>(t->whole(), row.code, row.values, row.bill); });
    }

    // A refused record stores nothing, signals nothing and keeps what it held; the first check is
    // given before the gate's and holds with the gate off too; a measured value just past its bound
    // blocks though its text would round it onto the bound; a record the gate refused bills as it
    // stands with the gate off.
    void refusalsStoreNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<JobValues>("values");
        QTest::addColumn<bool>("byGate"); // else by the first check
        if (!refusalsStoreNothingRows())
            QSKIP("the family has no rows for this check");
    }
    void refusalsStoreNothing()
    {
        QFETCH(QString, code);
        QFETCH(JobValues, values);
        QFETCH(bool, byGate);
        onFitDockOrMeasuredJob(code, [&]<typename P>(P) {
            if (byGate)
                QVERIFY(!industry::passesGate(checkedRecord(P::policy(), values)));
            FinancialDocument billed;
            checkRefusalThenSwitchOff<P>(t->whole(), values, byGate, &billed);
        });
    }

    // The readers keep a stored count as it is (only the bill raises it); a count that is not a
    // whole JSON number within 32 bits, or a flag that is not a JSON boolean, reads its default; a
    // missing measured value reads its sample.
    void theReadersKeepWhatIsStored_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored"); // invalid: the key left out
        QTest::addColumn<QVariant>("read");
        if (!theReadersKeepWhatIsStoredRows())
            QSKIP("the family has no rows for this check");
    }
    void theReadersKeepWhatIsStored()
    {
        QFETCH(QString, code);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, read);
        onFitDockOrMeasuredJob(code, [&]<typename P>(P) {
            QCOMPARE(rereadKey<typename P::Record>(key, stored), QJsonValue::fromVariant(read));
        });
    }

    // The writer's keys in the members' order.
    void theWriterKeepsTheMembersOrder_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("keys"); // from the number to the document's number
        if (!theWriterKeepsTheMembersOrderRows())
            QSKIP("the family has no rows for this check");
    }
    void theWriterKeepsTheMembersOrder()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, keys);
        QVERIFY(keys.size() >= 3);
        onFitDockOrMeasuredJob(code, [&]<typename P>(P) {
            checkBilledOnceKeyOrder<typename P::Record>(keys.first(), keys.at(1), keys.mid(2, keys.size() - 3),
                                                        keys.last());
        });
    }

    // A document or an audit event that cannot be saved takes the record, the other posting and
    // the notice with it: the failure text, no copy handed out, nothing committed.
    void aFailedSaveKeepsNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("failure");
        if (!aFailedSaveKeepsNothingRows())
            QSKIP("the family has no rows for this check");
    }
    void aFailedSaveKeepsNothing()
    {
        QFETCH(QString, code);
        QFETCH(QString, table);
        QFETCH(QString, failure);
        QVERIFY(breakTable(t->dbPath(), table));
        onFitDockOrMeasuredJob(code, [&]<typename P>(P) {
            QSignalSpy committed(&t->whole(), &VaultCore::vaultCommitted);
            checkFailedBillKeepsNothing<P>(t->whole(), checkedRecord(P::policy(), {}), failure);
            QCOMPARE(committed.count(), 0);
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
        });
    }
};
