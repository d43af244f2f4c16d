// The glazing register on the real inventory page: how it opens and what its certified
// invoice stores or refuses.
#include "../EvidenceGateChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::bgc;

class TstGlassAluminumFab : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void opensWithEvidenceUnset_data()
    {
        bgc::opensWithEvidenceUnsetColumns();
        QTest::newRow("glazing") << int(BgcRegister::Glazing) << QStringList{""}
                                 << QStringList{"Client / Building Site Name"}
                                 << QStringList{"Width: 2.50 m W", "Height: 2.00 m H", "Units: 4 units"}
                                 << QStringList{"Tempered Safety Certified \u2713", "Uncertified Glass (Block)",
                                                "Uncertified Glass (Block)"};
    }
    void opensWithEvidenceUnset() { bgc::opensWithEvidenceUnsetCheck(); }

    void actionStoresOrRefuses_data()
    {
        bgc::actionStoresOrRefusesColumns();
        const int glaze = int(BgcRegister::Glazing);
        QTest::newRow("glazing, certified")
            << glaze << QStringList{"  Westlands Tower  "} << QList<double>{-1, -1, -1} << 0
            << QStringList{"Glazing Certified \u2014 GLS-ALU-0001", "Invoice %1"}
            << QStringList{"Westlands Tower \u00B7 Thermal Break Aluminum \u00B7 8mm Toughened Clear",
                           "22.00 m\u00B2 (+10%)", "KES 275000", "\u2713 %1"}
            << QStringList{""};
        // The units box shows whole numbers: a typed fraction is never billed.
        QTest::newRow("glazing, one small unit")
            << glaze << QStringList{"Karen Villa"} << QList<double>{1, 0.5, 1.4} << 0
            << QStringList{"Glazing Certified \u2014 GLS-ALU-0001", "Invoice %1"}
            << QStringList{"Karen Villa \u00B7 Thermal Break Aluminum \u00B7 8mm Toughened Clear",
                           "0.55 m\u00B2 (+10%)", "KES 6875", "\u2713 %1"}
            << QStringList{""};
        QTest::newRow("glazing, uncertified")
            << glaze << QStringList{"Westlands Tower"} << QList<double>{-1, -1, -1} << 1
            << QStringList{"Glazing Safety Gate Blocked", kBgcGlazingGate} << QStringList() << QStringList();
        QTest::newRow("glazing, no client")
            << glaze << QStringList{"  "} << QList<double>{-1, -1, -1} << 0
            << QStringList{"Glazing Safety Gate Blocked", "Enter client/site name and valid glazing dimensions/rate."}
            << QStringList() << QStringList();
    }
    void actionStoresOrRefuses() { bgc::actionStoresOrRefusesCheck(); }
};

ZUVENIKA_TEST_MAIN(TstGlassAluminumFab)
#include "tst_glassaluminumfab.moc"
