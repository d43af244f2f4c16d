// The names the industry dialogs are known by, each taken by its address: the page openers the hub's
// stored module ids are made from, and the desk frame's own two names. A missing or misspelt one
// fails to build; each member issue adds the lines of its dialogs. Each named opener is built, not
// a stand-in: opening it records no stand-in call.
#include "IndustryDialogRegistry.h"
#include "TestRegistry.h"
#include "../pos/PosFixture.h"

#include "pages/pos/industry/AudiologyHearingAidDesk.h"
#include "pages/pos/industry/VerifyBillDesk.h"
#include "services/placeholders/PlaceholderCalls.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

struct NamedOpener
{
    const char* name;
    void (PosPage::*pos)() = nullptr;
    void (InventoryPage::*inventory)() = nullptr;
    void (DocumentsPage::*documents)() = nullptr;
};

// clang-format off
const NamedOpener kNamedOpeners[] = {
    {"PosPage::openAudiologyHearingAidDialog", &PosPage::openAudiologyHearingAidDialog},
    {"PosPage::openVsatSatelliteLinkDialog", &PosPage::openVsatSatelliteLinkDialog},
    {"InventoryPage::openReadyMixConcreteDialog", nullptr, &InventoryPage::openReadyMixConcreteDialog},
    {"DocumentsPage::openQuarryMiningBlastDialog", nullptr, nullptr, &DocumentsPage::openQuarryMiningBlastDialog},
};
// clang-format on

// The desk frame's names: the definition and the function that runs one.
[[maybe_unused]] constexpr void (*kRunsADesk)(PosPage&, const DeskDefinition<AudiologyHearingAidOrder>&) =
    &runVerifyBillDesk<AudiologyHearingAidOrder>;

} // namespace

class TstIndustryDialogNames : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void eachNamedOpenerIsBuilt_data()
    {
        QTest::addColumn<int>("which");
        for (int i = 0; i < int(std::size(kNamedOpeners)); ++i)
            QTest::newRow(kNamedOpeners[i].name) << i;
    }
    void eachNamedOpenerIsBuilt()
    {
        QFETCH(int, which);
        const NamedOpener& n = kNamedOpeners[std::size_t(which)];
        PosFixture f;
        QVERIFY(f.open());
        InventoryPage inventory(&f.store());
        DocumentsPage documents(&f.store(), nullptr, nullptr, nullptr, nullptr);
        PlaceholderCalls::clear();
        bool shown = false;
        answerWhen<QDialog>([&](QDialog* d) {
            shown = true;
            d->reject();
        });
        if (n.pos)
            (f.page().*n.pos)();
        else if (n.inventory)
            (inventory.*n.inventory)();
        else
            (documents.*n.documents)();
        QVERIFY(shown);
        QCOMPARE(PlaceholderCalls::all(), QStringList());
    }
};

ZUVENIKA_TEST_MAIN(TstIndustryDialogNames)
#include "tst_industrydialognames.moc"
