#pragma once
// Drip irrigation, sworn translation, mineral assay, biogas plants, charter flights, dialysis
// sessions, and the families billed by a quantity at a rate plus a fee (bottled water filling,
// stage rigging, herd vaccination, boreholes, carbon offsets, boiler lagging): each bills its
// worked amount on one line at rate 0, an unpaid invoice on "Cash" or a paid receipt (the method
// given, else its own fallback); a quantity below its floor bills the floor while the texts, the
// stored list and the getter keep what was entered, counts included; the readers keep counts as
// stored; the first check wins over the gate; an empty currency is the tenant's; a document or a
// list write that fails keeps nothing (the books over each group: tst_signedoffandratejobbooks).
#include "DatedStoreFixture.h"
#include "IndustryJobValues.h"
#include "RawSqlite.h"
#include "StoreFixture.h"

#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/agro/LivestockVetVaccinationJob.h"
#include "store/families/industry/agro/PrecisionDripIrrigationProject.h"
#include "store/families/industry/agro/ThermalBoilerLaggingProject.h"
#include "store/families/industry/energy/BiogasDigesterPlantProject.h"
#include "store/families/industry/energy/BoreholeDrillingProject.h"
#include "store/families/industry/energy/CarbonCreditMrvBatch.h"
#include "store/families/industry/health/BottledWaterFillingBatch.h"
#include "store/families/industry/health/BottledWaterMicroPlantBatch.h"
#include "store/families/industry/health/DialysisInfusionSessionJob.h"
#include "store/families/industry/health/MineralAssayLabBatch.h"
#include "store/families/industry/hospitality/ConcertStageRiggingOrder.h"
#include "store/families/industry/services/SwornTranslationNotaryJob.h"
#include "store/families/industry/transport/CharterAviationFlightJob.h"
#include "store/frame/FamilyFields.h"
#include "store/settings/TenantConfig.h"

#include <QJsonObject>
#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

template <typename F>
void onSignedOffOrRateJob(const QString& family, F f)
{
    ZUVENIKA_VERIFIED_JOB("IRR-DRP", PrecisionDripIrrigationProject, kDripIrrigationPolicy,
                          verifyUniformityAndInvoiceIrrigation, getPrecisionDripIrrigationProjects)
    ZUVENIKA_VERIFIED_JOB("TRN-CRT", SwornTranslationNotaryJob, kSwornTranslationPolicy,
                          certifyNotaryAndBillTranslation, getSwornTranslationNotaryJobs)
    ZUVENIKA_VERIFIED_JOB("ASY-LAB", MineralAssayLabBatch, kMineralAssayPolicy, certifyAssayAndInvoiceMinerals,
                          getMineralAssayLabBatches)
    ZUVENIKA_VERIFIED_JOB("BIO-GAS", BiogasDigesterPlantProject, kBiogasPlantPolicy,
                          certifyPressureAndInvoiceBiogasPlant, getBiogasDigesterPlantProjects)
    ZUVENIKA_VERIFIED_JOB("AVN-CHT", CharterAviationFlightJob, kCharterFlightPolicy, clearKcaaAndBillCharterFlight,
                          getCharterAviationFlightJobs)
    ZUVENIKA_VERIFIED_JOB("CLN-HPR", DialysisInfusionSessionJob, kDialysisSessionPolicy,
                          verifyRxVitalsAndBillTherapySession, getDialysisInfusionSessionJobs)
    ZUVENIKA_VERIFIED_JOB("BTL-WTR", BottledWaterFillingBatch, kFillingBatchPolicy, verifyMicrobialZeroAndInvoiceWater,
                          getBottledWaterFillingBatches)
    ZUVENIKA_VERIFIED_JOB("EVN-AVP", ConcertStageRiggingOrder, kStageRiggingPolicy, certifyLoadAndBillStageRigging,
                          getConcertStageRiggingOrders)
    ZUVENIKA_VERIFIED_JOB("VET-EQN", LivestockVetVaccinationJob, kHerdVaccinationPolicy, verifyKvbAndBillLivestockVet,
                          getLivestockVetVaccinationJobs)
    ZUVENIKA_VERIFIED_JOB("WTR-DRL", BoreholeDrillingProject, kBoreholeProjectPolicy, verifyWraAndInvoiceBorehole,
                          getBoreholeDrillingProjects)
    ZUVENIKA_VERIFIED_JOB("CRB-MRV", CarbonCreditMrvBatch, kCarbonMrvPolicy, verifyMrvAndInvoiceCarbonOffsets,
                          getCarbonCreditMrvBatches)
    ZUVENIKA_VERIFIED_JOB("TRM-INS", ThermalBoilerLaggingProject, kBoilerLaggingPolicy,
                          certifyDoshAndInvoiceBoilerLagging, getThermalBoilerLaggingProjects)
    QFAIL(qPrintable("no family " + family));
}

} // namespace

class SignedOffAndRateJobCases : public DatedStoreFixture
{
    Q_OBJECT

protected:
    virtual bool theWorkedExamplesBillRows() { return false; }      // the family's rows of theWorkedExamplesBill
    virtual bool refusalsStoreNothingRows() { return false; }       // the family's rows of refusalsStoreNothing
    virtual bool theReadersKeepWhatIsStoredRows() { return false; } // the family's rows of theReadersKeepWhatIsStored
    virtual bool theWriterKeepsTheMembersOrderRows()
    {
        return false;
    } // the family's rows of theWriterKeepsTheMembersOrder
    virtual bool anEmptyCurrencyIsTheTenantsRows() { return false; } // the family's rows of anEmptyCurrencyIsTheTenants
    virtual bool aFailedWriteKeepsNothingRows() { return false; }    // the family's rows of aFailedWriteKeepsNothing

private slots:

    // The defaults and the edge cases (the client named, the gate's evidence given): the document,
    // its one line, the notes, the line's name and the audit summary (whole, or found within);
    // what was entered is stored and read back; a second bill is numbered on.
    void theWorkedExamplesBill_data()
    {
        workedBillColumns();
        if (!theWorkedExamplesBillRows())
            QSKIP("the family has no rows for this check");
    }
    void theWorkedExamplesBill()
    {
        const WorkedRow row = fetchWorkedRow();
        onSignedOffOrRateJob(row.code,
                             [&]<typename P>(P) { checkBillAsEntered<P>(t->whole(), row.code, row.values, row.bill); });
    }

    // A refused record stores nothing, signals nothing and is left as it came; the first check is
    // given before the gate's and holds with the gate off too; a record the gate refused bills
    // with the gate off and is stored as it was given.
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
        onSignedOffOrRateJob(code, [&]<typename P>(P) {
            if (byGate)
                QVERIFY(!industry::passesGate(checkedRecord(P::policy(), values)));
            FinancialDocument billed;
            checkRefusalThenSwitchOff<P>(t->whole(), values, byGate, &billed);
            if (!byGate || QTest::currentTestFailed() || code != QLatin1String("BTL-WTR"))
                return;
            // A filling batch billed past its gate still shows the count it was sold at.
            QVERIFY2(billed.notes.contains("0 CFU")
                         && summariesOf(db(), QString::fromUtf8(P::policy().auditType)).join(u' ').contains("0 CFU"),
                     qPrintable(billed.notes));
        });
    }

    // The readers keep what is stored (counts too, below their floor, never raised); a count that
    // is not a whole JSON number within 32 bits, a value of another kind, or none, reads the
    // default; a flag is true only as a JSON true.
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
        onSignedOffOrRateJob(code, [&]<typename P>(P) {
            QCOMPARE(rereadKey<typename P::Record>(key, stored), QJsonValue::fromVariant(read));
        });
    }

    // The writer's keys in the members' order: the translation's seal before its verification, the
    // irrigation project with no reference.
    void theWriterKeepsTheMembersOrder_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("own"); // between the client and the document's number
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("document");
        if (!theWriterKeepsTheMembersOrderRows())
            QSKIP("the family has no rows for this check");
    }
    void theWriterKeepsTheMembersOrder()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, own);
        QFETCH(QString, number);
        QFETCH(QString, client);
        QFETCH(QString, document);
        onSignedOffOrRateJob(
            code, [&]<typename P>(P) { checkBilledOnceKeyOrder<typename P::Record>(number, client, own, document); });
    }

    // A record that comes without a currency takes the tenant's base currency, or "KES" where the
    // tenant has none, before the document and the audit summary use it.
    void anEmptyCurrencyIsTheTenants_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("base"); // the tenant's
        QTest::addColumn<QString>("currency");
        if (!anEmptyCurrencyIsTheTenantsRows())
            QSKIP("the family has no rows for this check");
    }
    void anEmptyCurrencyIsTheTenants()
    {
        QFETCH(QString, code);
        QFETCH(QString, base);
        QFETCH(QString, currency);
        TenantConfig config = db().tenantConfig();
        config.base_currency = base;
        QVERIFY(db().saveTenantConfig(config));
        onSignedOffOrRateJob(code, [&]<typename P>(P) {
            auto r = checkedRecord(P::policy(), {});
            r.currency.clear();
            FinancialDocument doc;
            QString error;
            QVERIFY2(P::bill(t->whole(), r, true, &doc, &error), qPrintable(error));
            QCOMPARE(r.currency, currency);
            QCOMPARE(doc.currency, currency);
            QCOMPARE(P::stored(t->whole()).front().currency, currency);
            const QString summary = summariesOf(db(), QString::fromUtf8(P::policy().auditType)).join(u' ');
            QVERIFY2(summary.contains(" · " + currency + ' ' + QString::number(doc.grand_total, 'f', 0) + ')'),
                     qPrintable(summary));
        });
    }

    // A write that fails (the document's, or the list's after the document and the event were
    // saved) takes the record, the document and the event with it, signals and commits nothing and
    // hands out no copy; once the list can be written the same record bills as the list's first.
    void aFailedWriteKeepsNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("listWrite");  // else the document's
        QTest::addColumn<QString>("failure"); // the document's failure text
        if (!aFailedWriteKeepsNothingRows())
            QSKIP("the family has no rows for this check");
    }
    void aFailedWriteKeepsNothing()
    {
        QFETCH(QString, code);
        QFETCH(bool, listWrite);
        QFETCH(QString, failure);
        onSignedOffOrRateJob(code, [&]<typename P>(P) {
            if (!listWrite) {
                QVERIFY(breakTable(t->dbPath(), "documents"));
                checkFailedBillKeepsNothing<P>(t->whole(), checkedRecord(P::policy(), {}), failure);
                return;
            }
            const QString key = QLatin1String(P::policy().spec.family.prefix) + "t1";
            RawSqlite raw(t->dbPath());
            for (const char* on : {"INSERT", "UPDATE"})
                QVERIFY(raw.exec(QStringLiteral("CREATE TRIGGER list_fault_%1 BEFORE %1 ON secure_kv WHEN NEW.k = '%2' "
                                                "BEGIN SELECT RAISE(ABORT, 'fault'); END;")
                                     .arg(QLatin1String(on), key)));
            auto r = checkedRecord(P::policy(), {});
            FinancialDocument out;
            QString error;
            QSignalSpy changed(&t->whole(), &VaultCore::dataChanged);
            QSignalSpy committed(&t->whole(), &VaultCore::vaultCommitted);
            QVERIFY(!P::bill(t->whole(), r, true, &out, &error));
            QVERIFY(!error.isEmpty());
            QVERIFY(out.id.isEmpty());
            QVERIFY((r.*(P::policy().document)).isEmpty());
            QCOMPARE(changed.count(), 0);
            QCOMPARE(committed.count(), 0);
            QVERIFY(t->whole().getDocuments("t1", QString()).isEmpty());
            QCOMPARE(eventsOf(t->whole(), QString::fromUtf8(P::policy().auditType)), 0);
            QVERIFY(P::stored(t->whole()).empty());
            QVERIFY(raw.exec("DROP TRIGGER list_fault_INSERT;") && raw.exec("DROP TRIGGER list_fault_UPDATE;"));
            QVERIFY(P::stored(t->whole()).empty());
            QVERIFY2(P::bill(t->whole(), r, true, nullptr, &error), qPrintable(error));
            QCOMPARE(r.*(P::policy().spec.codec.number), code + "-0001");
            QCOMPARE(db().getDocuments("t1", QString()).size(), 1);
        });
    }
};
