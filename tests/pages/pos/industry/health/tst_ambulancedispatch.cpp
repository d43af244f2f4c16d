// The sale screen's desk "Private Ambulance, Air-Evac & Patient Transfer Oxygen/Paramedic Tariff
// (AMB-DSP)" on the real page and store; the steps its cases share with the desks tested beside it
// are in ../RemittanceDeskCases.h.
#include "TestRegistry.h"
#include "../RemittanceDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::remittance_cases {

class TstAmbulanceDispatch : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void theFormOpensAsTheCounterStartsIt_data()
    {
        remittance_cases::theFormOpensAsTheCounterStartsIt_columns();
        QTest::newRow("AMB-DSP") << int(RkaAmbulance)
                                 << QStringList{"line||Patient / Medical Insurer Name",
                                                "line|ICU-AMB-04 \u00B7 KDJ 910A|", "box|Distance: | km|0|2000|2|40",
                                                "box|Oxygen: | L O2|0|5000|2|100",
                                                "list|Insurer Pre-Auth Invoice=insurer_preauth_invoice;"
                                                "Direct Patient Receipt=direct_patient_receipt|0"};
    }
    void theFormOpensAsTheCounterStartsIt() { remittance_cases::theFormOpensAsTheCounterStartsIt(); }

    void aBillShowsItsWorkedValues_data()
    {
        remittance_cases::aBillShowsItsWorkedValues_columns();
        QTest::newRow("ambulance to the insurer")
            << int(RkaAmbulance) << "Jubilee Health Insurance" << QString() << 40.0 << 100.0 << 0
            << QStringList{"Ambulance Billed \u2014 %number", "Document %doc"}
            << QStringList{"Jubilee Health Insurance \u00B7 ICU-AMB-04 \u00B7 KDJ 910A", "40 km \u00B7 100L O2",
                           "KES 24,500", "\u2713 %doc"}
            << "INV-" << QList<int>{0};
        QTest::newRow("ambulance receipted to the patient, km with decimals")
            << int(RkaAmbulance) << "Grace Achieng" << "ICU-AMB-07 \u00B7 KDA 118C" << 12.6 << 0.0 << 1
            << QStringList{"Ambulance Billed \u2014 %number", "Document %doc"}
            << QStringList{"Grace Achieng \u00B7 ICU-AMB-07 \u00B7 KDA 118C", "13 km \u00B7 0L O2", "KES 16,150",
                           "\u2713 %doc"}
            << "RCP-" << QList<int>{0};
    }
    void aBillShowsItsWorkedValues() { remittance_cases::aBillShowsItsWorkedValues(); }

    void aRefusalChangesNothing_data()
    {
        remittance_cases::aRefusalChangesNothing_columns();
        const QString amb = QStringLiteral("Dispatch Blocked");
        const QString ambText =
            QStringLiteral("Enter patient/insurer name, ambulance unit, and positive transfer charges.");
        QTest::newRow("ambulance without a patient") << int(RkaAmbulance) << "" << "ICU-AMB-04" << 40.0 << 100.0
                                                     << QStringList{amb, ambText};
        QTest::newRow("ambulance without a unit") << int(RkaAmbulance) << "Grace Achieng" << "" << 40.0 << 100.0
                                                  << QStringList{amb, ambText};
    }
    void aRefusalChangesNothing() { remittance_cases::aRefusalChangesNothing(); }
};

} // namespace zuvenika::test::remittance_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::remittance_cases::TstAmbulanceDispatch)
#include "tst_ambulancedispatch.moc"
