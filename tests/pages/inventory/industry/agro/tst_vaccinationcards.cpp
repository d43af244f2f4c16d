// The vaccination card register on the real inventory page: what a card stores and shows, and
// the refusal that stores nothing.
#include "../HoldAndReleaseChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::vsk;

class TstVaccinationCards : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        dropDeskAnswers();
        Clock::clearFixedNow();
    }

    void formActionStoresAndShows_data()
    {
        vsk::formActionStoresAndShowsColumns();
        const int vet = int(VskRegister::Vaccination);
        QTest::newRow("card, 14 days withheld")
            << vet << QStringList{"  Wanjiku Farm ", "Friesian #FC-19", " FMD Booster "} << 14
            << QStringList{"Vet Card Issued \u2014 VET-VAC-0001", "Receipt %1"}
            << QStringList{"Wanjiku Farm \u00B7 Friesian #FC-19", "FMD Booster (Safe: 2024-04-13)", "2024-09-30",
                           "KES 2,500 (%1)"}
            << QStringList();
        QTest::newRow("card, nothing withheld")
            << vet << QStringList{"Wanjiku Farm", "Friesian #FC-19", "Deworming"} << 0
            << QStringList{"Vet Card Issued \u2014 VET-VAC-0001", "Receipt %1"}
            << QStringList{"Wanjiku Farm \u00B7 Friesian #FC-19", "Deworming (Safe: 2024-03-30)", "2024-09-30",
                           "KES 2,500 (%1)"}
            << QStringList();
        QTest::newRow("card without an owner")
            << vet << QStringList{"  ", "Friesian #FC-19", "FMD"} << 14
            << QStringList{"Vet Card Blocked", "Enter livestock/pet owner, animal/herd ID, vaccine name, and fee."}
            << QStringList() << QStringList();
    }
    void formActionStoresAndShows() { vsk::formActionStoresAndShowsCheck(); }
};

ZUVENIKA_TEST_MAIN(TstVaccinationCards)
#include "tst_vaccinationcards.moc"
