// The produce grading register on the real inventory page and store: what a grading stores and its
// row shows, the bonus paid from its row, and the refusal that changes nothing.
#include "../CompactRegisterChecks.h"
#include "PayoutAnswers.h"
#include "TestRegistry.h"
#include "store/families/industry/agro/FactoryProduceGradingTicket.h"
#include "store/VaultFaces.h"
#include "store/families/industry/agro/AgroVault.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::compact;

namespace {

const QString kGradingTitle = QStringLiteral("Tea / Coffee / Macadamia Factory Green-Leaf Grading & Bonus Pool (FAC-GRD)");

const CompactCase kGradingCases[] = {
    {&kGradingTitle, [](InventoryPage& p) { p.openFactoryProduceGradingDialog(); }, "Wanjiku Smallholding",
     [](QDialog* d) { inputs<QComboBox>(d)[0]->setCurrentIndex(1); },
     [](VaultDatabase& db) {
         const auto t = faceOf<AgroVault>(db).getFactoryProduceGradingTickets(compactTenant()).at(0);
         return QStringList{"Produce Graded \u2014 FAC-GRD-0001", "Advance " + t.advance_voucher_ref,
                            "Wanjiku Smallholding \u00B7 AA Parchment Coffee", "184.0 kg", "KES 4,416", "KES 3,312",
                            "Pay Bonus", QString::number(t.accrued_bonus_pool_per_net_kg)};
     },
     true, compactStored<&AgroVault::getFactoryProduceGradingTickets>},
};

} // namespace

class TstFactoryProduceGrading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { compactCases() = kGradingCases; }
    void cleanup() { dropDeskAnswers(); }

    void aMainActionStoresWhatItsRowShows_data()
    {
        compact::aMainActionStoresWhatItsRowShowsColumns();
        QTest::newRow("FAC-GRD 200 kg at 8 % with 24 advance: bonus 18 a kg") << 0 << "18";
    }
    void aMainActionStoresWhatItsRowShows() { compact::aMainActionStoresWhatItsRowShowsCheck(); }

    void aRefusedMainActionChangesNothing_data()
    {
        compact::aRefusedMainActionChangesNothingColumns();
        compactRefused("FAC-GRD no grower", 0, "", -1, "Grading Blocked",
                "Enter grower name, delivered weight (kg), valid moisture tare %, and advance rate/kg.");
    }
    void aRefusedMainActionChangesNothing() { compact::aRefusedMainActionChangesNothingCheck(); }

    // The season's bonus from the ticket's row: paid once, then the voucher in its place; a ticket
    // settled elsewhere since the fill says the record changed and shows the voucher; one with no
    // bonus left is refused with the store's text, the rows kept.
    void theBonusIsPaidFromItsRow_data()
    {
        QTest::addColumn<QString>("elsewhere"); // "settled", "soaked" (a 100 % tare) or none
        QTest::addColumn<QStringList>("refusal");
        QTest::newRow("paid") << QString() << QStringList();
        QTest::newRow("settled elsewhere")
            << "settled" << recordChangedToast();
        QTest::newRow("a moisture tare of 100 %")
            << "soaked" << QStringList{"Bonus Blocked", "No accrued bonus remaining on this ticket."};
    }
    void theBonusIsPaidFromItsRow()
    {
        QFETCH(QString, elsewhere);
        QFETCH(QStringList, refusal);
        InventoryFixture f;
        QVERIFY(f.open());
        FactoryProduceGradingTicket ticket;
        ticket.grower_name = QStringLiteral("Kamau Estate");
        QVERIFY(faceOf<AgroVault>(f.whole()).gradeProducePayAdvanceAndAccrueBonus(InventoryFixture::kTenant, ticket,
                                                                                  "M-Pesa", nullptr, nullptr));
        if (elsewhere == QLatin1String("soaked")) {
            QString error;
            QVERIFY(FamilyList<FactoryProduceGradingTicket>::update(
                f.whole(), kFactoryGradingTickets, InventoryFixture::kTenant, ticket.id, nullptr, &error,
                {.step = [](FamilyList<FactoryProduceGradingTicket>&, FactoryProduceGradingTicket& g) {
                    g.moisture_tare_pct = 100;
                    return true;
                }}));
        }
        inCompact(f, kGradingTitle, [](InventoryPage& p) { p.openFactoryProduceGradingDialog(); }, [&](QDialog* d) {
            if (elsewhere == QLatin1String("settled"))
                QVERIFY(faceOf<AgroVault>(f.whole()).settleFactoryGrowerBonus(InventoryFixture::kTenant, ticket.id,
                                                                              "M-Pesa", nullptr, nullptr));
            const QStringList shown = compactRowShown(d, 0);
            QCOMPARE(shown.last(), QStringLiteral("Pay Bonus"));
            const int refreshes = f.a().refreshes();
            clearToastsOn(d->window());
            // The bonus is asked how it is paid (a refused one is refused before it asks).
            answerPrompts({QStringLiteral("M-Pesa")}, nullptr);
            QVERIFY(pressRowButton(registerTable(d), 0, 5, QStringLiteral("Pay Bonus"), true));
            // The bonus moves no stock: the register leaves the page to its own change signal.
            QCOMPARE(f.a().refreshes(), refreshes);
            QCoreApplication::processEvents();
            const QStringList toast = toastTextsOn(d->window());
            const auto stored =
                faceOf<AgroVault>(f.whole()).getFactoryProduceGradingTickets(InventoryFixture::kTenant).at(0);
            if (!refusal.isEmpty()) {
                QCOMPARE(toast, refusal);
                QStringList now = shown;
                if (elsewhere == QLatin1String("settled"))
                    now.last() = "\u2713 " + stored.bonus_voucher_ref;
                QCOMPARE(compactRowShown(d, 0), now);
                return;
            }
            QCOMPARE(stored.status, QStringLiteral("bonus_settled"));
            // The advance and then the bonus, both from M-Pesa.
            QCOMPARE(toast, (QStringList{"Grower Bonus Paid", "Voucher " + stored.bonus_voucher_ref
                                                                  + PayoutAnswers::belowZero("M-Pesa / Mobile Money Till", -7728)}));
            QStringList now = shown;
            now.last() = "\u2713 " + stored.bonus_voucher_ref;
            QCOMPARE(compactRowShown(d, 0), now);
        });
    }
};

ZUVENIKA_TEST_MAIN(TstFactoryProduceGrading)
#include "tst_factoryproducegrading.moc"
