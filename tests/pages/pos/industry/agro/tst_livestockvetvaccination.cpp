// The sale screen's desk "Equine, Dairy & Livestock Vet Herd Vaccination & KVB Cold-Chain Gate
// (VET-EQN)" on the real page and store; the steps its cases share with the desks tested beside it
// are in ../SignOffDeskCases.h.
#include "TestRegistry.h"
#include "../SignOffDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::sign_off_cases {

class TstLivestockVetVaccination : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void theRowOpensWithItsSignOffUnset_data()
    {
        sign_off_cases::theRowOpensWithItsSignOffUnset_columns();
        const QString mpesa = QStringLiteral("list|M-Pesa;Cash;Card;Bank Transfer|0");
        sign_off_cases::theRowOpensWithItsSignOffUnset_row(CteHerd, "Ranch / Dairy Farm Client", "count|1|50000|0|1|180 head", "2-8\u00B0C Vial Batch & KVB OK \u2713",
            "Broken Cold-Chain (Block)", mpesa, "  Verify && Bill Herd");
    }
    void theRowOpensWithItsSignOffUnset() { sign_off_cases::theRowOpensWithItsSignOffUnset(); }

    void aBillShowsItsWorkedValues_data()
    {
        sign_off_cases::aBillShowsItsWorkedValues_columns();
        sign_off_cases::aBillShowsItsWorkedValues_rowsOf1(3);
        QTest::newRow("VET-EQN a large herd, another licence")
            << int(CteHerd) << 1200.0 << " KVB-VET-DR-2026-0077 " << 1200.0 << "554,000";
    }
    void aBillShowsItsWorkedValues() { sign_off_cases::aBillShowsItsWorkedValues(); }

    void aRefusalChangesNothing_data()
    {
        sign_off_cases::aRefusalChangesNothing_columns();
        sign_off_cases::aRefusalChangesNothing_rowsOf1(3);
    }
    void aRefusalChangesNothing() { sign_off_cases::aRefusalChangesNothing(); }

    void storedRecordsShowWhatTheyHold_data()
    {
        sign_off_cases::storedRecordsShowWhatTheyHold_columns();
        sign_off_cases::storedRecordsShowWhatTheyHold_rowsOf1(3);
    }
    void storedRecordsShowWhatTheyHold() { sign_off_cases::storedRecordsShowWhatTheyHold(); }
};

} // namespace zuvenika::test::sign_off_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::sign_off_cases::TstLivestockVetVaccination)
#include "tst_livestockvetvaccination.moc"
