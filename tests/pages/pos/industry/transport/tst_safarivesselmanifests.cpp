// The sale screen's desk "Marina, Boat Charter, Safari Vehicle & Tour Seat Manifest (SAF-MNF)" on
// the real page and store; the steps its cases share with the desks tested beside it are in
// ../SplitBillDeskCases.h.
#include "TestRegistry.h"
#include "../SplitBillDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::split_bill_cases {

class TstSafariVesselManifests : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void aBillShowsItsWorkedCells_data()
    {
        split_bill_cases::aBillShowsItsWorkedCells_columns();
        QTest::newRow("six on seven seats")
            << int(VesselManifestDesk) << 7.0 << 6.0
            << QStringList{"Manifest Cleared \u2014 SAF-MNF-0001", "Receipt {receipt}"}
            << QStringList{"Amina Otieno \u00B7 4x4 Land Cruiser KDK-440S", "6 / 7 seats", "KES 105,000",
                           "\u2713 {receipt}"}
            << 1;
        QTest::newRow("a full vessel") << int(VesselManifestDesk) << 7.0 << 7.0
                                       << QStringList{"Manifest Cleared \u2014 SAF-MNF-0001", "Receipt {receipt}"}
                                       << QStringList{"Amina Otieno \u00B7 4x4 Land Cruiser KDK-440S", "7 / 7 seats",
                                                      "KES 119,500", "\u2713 {receipt}"}
                                       << 1;
    }
    void aBillShowsItsWorkedCells() { split_bill_cases::aBillShowsItsWorkedCells(); }

    void refusalsChangeNothing_data()
    {
        split_bill_cases::refusalsChangeNothing_columns();
        QTest::newRow("eight on seven seats")
            << int(VesselManifestDesk) << 7.0 << 8.0 << "Amina Otieno"
            << QStringList{"Manifest Blocked", "Manifest Capacity Gate Blocked: Booked passengers exceed licensed "
                                               "vessel/cruiser seat capacity."};
        QTest::newRow("a manifest without a guest")
            << int(VesselManifestDesk) << 7.0 << 6.0 << ""
            << QStringList{"Manifest Blocked",
                           "Enter vessel/cruiser name, lead guest, seat capacity, booked pax, and rate per pax."};
    }
    void refusalsChangeNothing() { split_bill_cases::refusalsChangeNothing(); }
};

} // namespace zuvenika::test::split_bill_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::split_bill_cases::TstSafariVesselManifests)
#include "tst_safarivesselmanifests.moc"
