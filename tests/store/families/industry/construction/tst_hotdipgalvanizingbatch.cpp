// HotDipGalvanizingBatch (GLV-CTN): the checks of FitAndMeasuredJobCases.h on its own rows.
#include "../FitAndMeasuredJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/construction/HotDipGalvanizingBatch.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Feeds galvanizing batches to inherited checks of billing, refusal, reading and failed saves. The
// bill is the tonnage times a rate plus a flat pickling fee, and a gate asks for a coating of at
// least 85 microns and a certificate. Rows list only the fields that differ from the worked batch,
// so a change to the record's defaults moves the expected numbers in many of them.
class TstHotDipGalvanizingBatch : public FitAndMeasuredJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        // 18.5 t x 68000 + 42000 for the pickling = 1300000.
        QTest::newRow("galvanizing: 18.5 t and the pickling")
            << "GLV-CTN" << JobValues{} << ""
            << "Cash" << 1300000.0
            << u8("Hot-Dip Galvanizing GLV-CTN-0001 (Transmission Tower Angles · ISO-1461 Hot-Dip Zinc · 18.5 MT · "
                  "96.0 um · REF-77)")
            << u8("GLV-CTN-0001 — Hot-Dip Zinc Galvanizing & Passivation (18.5 MT · 96.0 um)")
            << u8("Dispatched GLV-CTN-0001 (Savannah Holdings · 96.0 um · KES 1300000)") << true << false;
        // The billed weight has a floor of half a tonne, 0.5 x 68000 + 42000 = 76000, and the
        // texts still show the 0.2 MT entered.
        QTest::newRow("galvanizing: 0.2 t bill half a tonne and show 0.2 MT")
            << "GLV-CTN" << JobValues{{"metric_tonnes_coated", 0.2}} << ""
            << "Cash" << 76000.0 << u8(" · 0.2 MT · 96.0 um · REF-77)") << "(0.2 MT · 96.0 um)"
            << "KES 76000)" << true << false;
        // The limit is inclusive: 85 passes here and 84.99 is refused below.
        QTest::newRow("galvanizing: a coating of 85.0 passes")
            << "GLV-CTN" << JobValues{{"zinc_coating_microns", 85}} << ""
            << "Cash" << 1300000.0 << u8(" · 85.0 um · REF-77)") << "(18.5 MT · 85.0 um)"
            << u8(" · 85.0 um · KES 1300000)") << true << false;
        // With the gate off a thin coat neither stops the bill nor changes it, and the real 40.0
        // is printed rather than the minimum.
        QTest::newRow("galvanizing: gate off, 40 um billed and shown 40.0")
            << "GLV-CTN" << JobValues{{"zinc_coating_microns", 40}} << ""
            << "Cash" << 1300000.0 << u8(" · 40.0 um · REF-77)") << "(18.5 MT · 40.0 um)"
            << u8("(Savannah Holdings · 40.0 um · KES 1300000)") << false << false;
        // The document keeps 68000.6 + 42000 = 110000.6; only the summary rounds, to 110001.
        QTest::newRow("galvanizing: a fraction of a shilling rounds in the summary")
            << "GLV-CTN" << JobValues{{"metric_tonnes_coated", 1}, {"rate_per_metric_tonne", 68000.6}} << ""
            << "Cash" << 110000.6 << u8(" · 1.0 MT · ") << "(1.0 MT · 96.0 um)"
            << "KES 110001)" << true << false;
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        QTest::newRow("galvanizing: 84.99 um") << "GLV-CTN" << JobValues{{"zinc_coating_microns", 84.99}} << true;
        // A thick coat does not make up for a missing certificate, and blanks count as missing.
        QTest::newRow("galvanizing: 120 um without a certificate")
            << "GLV-CTN" << JobValues{{"zinc_coating_microns", 120}, {"iso1461_qc_cert_ref", "  "}} << true;
        // Both parts of the price are 0, so the total is 0 whatever the tonnage; the false marks a
        // refusal that does not come from the gate.
        QTest::newRow("galvanizing: no rate and no pickling")
            << "GLV-CTN" << JobValues{{"rate_per_metric_tonne", 0}, {"acid_pickle_and_passivation_fee", 0}} << false;
        // Client and coating both fail here, and the false shows that the input check answers
        // before the gate.
        QTest::newRow("galvanizing: a client of blanks and a thin coat")
            << "GLV-CTN" << JobValues{{"steel_fabricator_client", " "}, {"zinc_coating_microns", 10}} << false;
        return true;
    }
    bool theReadersKeepWhatIsStoredRows() override
    {
        // The half-tonne floor belongs to billing; reading returns 0.2 unchanged, so the record
        // keeps the true weight.
        QTest::newRow("galvanizing: 0.2 t as stored") << "GLV-CTN"
                                                      << "metric_tonnes_coated" << QVariant(0.2) << QVariant(0.2);
        // A missing value reads as the default of 96, not as 0.
        QTest::newRow("galvanizing: no coating reads 96") << "GLV-CTN"
                                                          << "zinc_coating_microns" << QVariant() << QVariant(96);
        return true;
    }
    bool aFailedSaveKeepsNothingRows() override
    {
        QTest::newRow("galvanizing") << "GLV-CTN"
                                     << "documents"
                                     << "Failed to issue hot-dip galvanizing batch invoice.";
        // The audit event is saved with the invoice: when its table fails, the batch must fail
        // too, with a message of its own.
        QTest::newRow("GLV-CTN: the audit event") << "GLV-CTN"
                                                  << "security_audit_log"
                                                  << "Could not save the audit event; nothing was changed.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstHotDipGalvanizingBatch)
#include "tst_hotdipgalvanizingbatch.moc"
