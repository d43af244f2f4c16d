// CertifiedHybridSeedLot (SED-HYB): the checks of FitAndMeasuredJobCases.h on its own rows.
#include "../FitAndMeasuredJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/agro/CertifiedHybridSeedLot.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Supplies the seed lot's data rows to the checks inherited from FitAndMeasuredJobCases, with no
// test body of its own. Each override adds the rows of one check under the code SED-HYB and
// returns true. The class does not declare the columns, so values must be streamed in the order
// and types the inherited checks expect. JobValues names only the fields that differ from the
// defaults, which include 2500 packets and a germination of 92.5 %.
class TstCertifiedHybridSeedLot : public FitAndMeasuredJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        QTest::newRow("seed: 2,500 packets and the tags")
            << "SED-HYB" << JobValues{} << ""
            << "Cash" << 1480000.0
            << u8("Hybrid Seed Lot SED-HYB-0001 (H614D Highland Maize Hybrid · 2kg Dressed Bags · 2500 pkts · Germ "
                  "92.5% "
                  "· REF-77)")
            << u8("SED-HYB-0001 — Certified Hybrid Seed Lot (2500 packets · 92.5% Germ)")
            << u8("Dispatched SED-HYB-0001 (Savannah Holdings · 92.5% Germ · KES 1480000)") << true << false;
        // A count of 0 is billed as one packet but still printed as 0. The two totals fit
        // together: 1480000 - 80560 = 1399440 for 2499 packets is 560 each, which leaves 80000 for
        // the tag fee in both.
        QTest::newRow("seed: no packets bill one and show 0")
            << "SED-HYB" << JobValues{{"packets_dispatched", 0}} << ""
            << "Cash" << 80560.0 << u8(" · 0 pkts · ") << "(0 packets · "
            << "KES 80560)" << true << false;
        QTest::newRow("seed: a germination of 85.0 passes")
            << "SED-HYB" << JobValues{{"germination_rate_percent", 85.0}} << ""
            << "Cash" << 1480000.0 << "Germ 85.0% "
            << "85.0% Germ)" << u8("· 85.0% Germ ·") << true << false;
        // With the switch off the low rate no longer blocks the invoice, and the texts show it as
        // it is.
        QTest::newRow("seed: 70.0 billed with the switch off")
            << "SED-HYB" << JobValues{{"germination_rate_percent", 70.0}} << ""
            << "Cash" << 1480000.0 << "Germ 70.0% "
            << "70.0% Germ)"
            << "70.0% Germ" << false << false;
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        // The rate is compared before rounding: 84.96 prints as 85.0, the value that passes above,
        // and is still refused.
        QTest::newRow("seed: germination 84.96 shown as 85.0")
            << "SED-HYB" << JobValues{{"germination_rate_percent", 84.96}} << true;
        // A tag made only of blanks counts as no tag.
        QTest::newRow("seed: a tag of blanks") << "SED-HYB" << JobValues{{"kephis_lot_cert_tag_ref", " "}} << true;
        return true;
    }
    bool theReadersKeepWhatIsStoredRows() override
    {
        QTest::newRow("seed: no packets read 2,500") << "SED-HYB"
                                                     << "packets_dispatched" << QVariant() << QVariant(2500.0);
        // Text is not converted: a stored "40" gives the default 2500 and not 40, just as a value
        // that is not there does.
        QTest::newRow("seed: a text reads 2,500") << "SED-HYB"
                                                  << "packets_dispatched" << QVariant("40") << QVariant(2500.0);
        return true;
    }
    bool theWriterKeepsTheMembersOrderRows() override
    {
        QTest::newRow("seed")
            << "SED-HYB"
            << QStringList{"seed_lot_number",          "agro_dealer_or_coop_buyer", "hybrid_variety_and_pack_spec",
                           "packets_dispatched",       "price_per_packet",          "seed_dressing_and_kephis_tag_fee",
                           "germination_rate_percent", "kephis_lot_cert_tag_ref",   "invoice_doc_number"};
        return true;
    }
    bool aFailedSaveKeepsNothingRows() override
    {
        // Each row breaks one table the save writes to, and the message tells which step failed.
        QTest::newRow("SED-HYB: the document") << "SED-HYB"
                                               << "documents"
                                               << "Failed to issue hybrid seed lot invoice.";
        QTest::newRow("SED-HYB: the audit event") << "SED-HYB"
                                                  << "security_audit_log"
                                                  << "Could not save the audit event; nothing was changed.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstCertifiedHybridSeedLot)
#include "tst_certifiedhybridseedlot.moc"
