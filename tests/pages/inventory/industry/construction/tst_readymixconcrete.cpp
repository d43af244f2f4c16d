// The ready-mix register on the real inventory page: the slump is entered by the dispatcher, never
// taken from a default; the store's slump gate and its texts; what is kept after a dispatch.
#include "../../../industry/IndustryDialogDriver.h"
#include "../../InventoryFixture.h"
#include "TestRegistry.h"

#include "store/VaultFaces.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/ReadyMixConcreteBatchTicket.h"
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Opens the ready-mix dialog once per data row on a fresh fixture, types a site and a slump,
// presses the main action, and compares the message shown with the tickets read back from the
// store. A row with an expected refusal stops after proving that no ticket was stored and the site
// is still as typed. A dispatched row goes on to the table cells, the pump charge and what the
// form keeps for the next load. The texts below are compared whole, so a change of wording in the
// dialog or the store fails these rows.
const QString kReadyMixTitle = QStringLiteral("Concrete Ready-Mix Slump QC (50\u2013150mm), Cube Strength & Mixer Ticket (RMX-CUB)");
const QString kSlumpRule = QStringLiteral("Ready-Mix Slump QC Rejected: Slump must be within 50\u2013150 mm "
                                          "workability spec before mixer dispatch.");

} // namespace

class TstReadyMixConcrete : public QObject
{
    Q_OBJECT

    static void inRegister(InventoryFixture& f, const std::function<void(QDialog*)>& act)
    {
        inDeskDialog(kReadyMixTitle, act, [&f] { f.page().openReadyMixConcreteDialog(); });
    }

private slots:
    void cleanup() { dropDeskAnswers(); }

    void aDispatchNeedsItsMeasuredSlump_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<double>("slump"); // below 0: left unset
        QTest::addColumn<QStringList>("refusal"); // empty: dispatched
        const QStringList slumpRule{"Slump QC Rejected", kSlumpRule};
        // An unset slump has its own title and text: it is reported as a missing reading, not as
        // one outside the range.
        QTest::newRow("unset") << "Two Rivers Podium" << -1.0
                               << QStringList{"Not Measured", "Enter the measured Slump (mm); nothing was saved."};
        QTest::newRow("95 mm") << "Two Rivers Podium" << 95.0 << QStringList();
        // Both ends of the range are accepted; the rows 0.01 mm outside them, 49.99 and 150.01,
        // are refused.
        QTest::newRow("50.00 mm") << "Two Rivers Podium" << 50.0 << QStringList();
        QTest::newRow("150.00 mm") << "Two Rivers Podium" << 150.0 << QStringList();
        QTest::newRow("49.99 mm") << "Two Rivers Podium" << 49.99 << slumpRule;
        QTest::newRow("150.01 mm") << "Two Rivers Podium" << 150.01 << slumpRule;
        // Two things are wrong here, a site of blanks and a slump of 200 mm. The expected text
        // names the missing entries, so these are reported ahead of the slump rule.
        QTest::newRow("no site, 200 mm")
            << "  " << 200.0
            << QStringList{"Slump QC Rejected", "Enter project site name, concrete volume (m\u00B3), and rate per m\u00B3."};
    }
    void aDispatchNeedsItsMeasuredSlump()
    {
        QFETCH(QString, site);
        QFETCH(double, slump);
        QFETCH(QStringList, refusal);
        InventoryFixture f;
        QVERIFY(f.open());
        f.page();
        inRegister(f, [&](QDialog* d) {
            QLineEdit* siteEdit = inputs<QLineEdit>(d).value(0);
            QComboBox* grade = inputs<QComboBox>(d).value(0);
            const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
            QCOMPARE(boxes.size(), 3);
            // The box must open on its placeholder; a number here would let a dispatch pass on a
            // slump nobody entered.
            QCOMPARE(boxes[0]->text(), QStringLiteral("\u2014 not measured \u2014"));
            siteEdit->setText(site);
            grade->setCurrentIndex(2);
            measure(boxes[0], slump);
            // Taken before the press, so that the comparison at the end covers the dispatch alone.
            const int refreshes = f.a().refreshes();
            const QStringList shown = press(d);
            const auto tickets =
                faceOf<ConstructionVault>(f.whole()).getReadyMixConcreteTickets(InventoryFixture::kTenant);
            if (!refusal.isEmpty()) {
                QCOMPARE(shown, refusal);
                QVERIFY(tickets.empty());
                QCOMPARE(siteEdit->text(), site);
                // Leaves only the lambda; the checks below need a stored ticket.
                return;
            }
            // A failed comparison returns here, so tickets[0] below is not reached on an empty
            // list.
            QCOMPARE(tickets.size(), std::size_t(1));
            QCOMPARE(shown, (QStringList{"Mixer Dispatched \u2014 RMX-CUB-0001", "Invoice " + tickets[0].invoice_doc_number}));
            QCOMPARE(tickets[0].pump_hire_addon, 15000.0);
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Two Rivers Podium \u00B7 C35 Bridge/Podium"));
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("8.0 m\u00B3 (%1mm slump)").arg(slump, 0, 'f', 0));
            // The total includes the pump charge: 8.0 m³ at 12,500 is 100,000, and 15,000 more
            // gives 115,000.
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("KES 115,000.00"));
            QCOMPARE(cellText(t, 0, 4), "\u2713 " + tickets[0].invoice_doc_number);
            // The site is cleared and the reading unset; the grade, volume and rate are kept.
            QCOMPARE(siteEdit->text(), QString());
            QCOMPARE(boxes[0]->text(), QStringLiteral("\u2014 not measured \u2014"));
            QCOMPARE(grade->currentIndex(), 2);
            QCOMPARE(boxes[1]->value(), 8.0);
            QCOMPARE(boxes[2]->value(), 12500.0);
            // A dispatch must leave the page's refresh count as it was before the press.
            QCOMPARE(f.a().refreshes(), refreshes);
        });
    }
};

ZUVENIKA_TEST_MAIN(TstReadyMixConcrete)
#include "tst_readymixconcrete.moc"
