// The metered utility desk on the real documents page: a reading invoiced at once from the
// stall's last reading of that meter, the next reading made ready, the page's list showing the
// invoice; a refusal keeps every input and stores nothing.
// The metered utility member also runs its rows of the cases it shares (MonthRunDeskCases.h).
#include "../MonthRunDeskCases.h"

#include "store/VaultCore.h"
#include "store/families/contracts/UtilitySubMeterReading.h"

#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>

namespace {

const QString kMeteredTitle = QStringLiteral("Metered Utility, Sub-Tenant Readings & Service-Charge Billing (MTR)");
const QString kStall = QStringLiteral("Stall A-12 \u2014 Fresh Bakery");

struct MeterInputs
{
    QLineEdit* stall;
    QComboBox* meter;
    QDoubleSpinBox* previous;
    QDoubleSpinBox* current;
    QDoubleSpinBox* tariff;
    QDoubleSpinBox* standing;
};

MeterInputs meterInputs(QDialog* d)
{
    const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
    return {inputs<QLineEdit>(d).value(0), inputs<QComboBox>(d).value(0), boxes.value(0), boxes.value(1),
            boxes.value(2), boxes.value(3)};
}

void openDesk(DocumentsFixture& f, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(kMeteredTitle, act, [&f] { f.page().openUtilitySubMetersDialog(); });
}

std::vector<UtilitySubMeterReading> readings(DocumentsFixture& f)
{
    return f.store().getUtilitySubMeterReadings(DocumentsFixture::kTenant);
}

} // namespace

class TstMeteredUtility : public MonthRunDeskCases
{
    Q_OBJECT

public:
    TstMeteredUtility() { select(int(FfMetered)); }

private slots:
    // The card under its title: the labelled grid with its two grouped cells, the icon on the
    // button, the bold coloured total.
    void theDeskIsACardUnderItsTitle()
    {
        DocumentsFixture f;
        QVERIFY(f.open());
        openDesk(f, [&](QDialog* d) {
            // At least its own minimum, wider where the card needs it to show every control whole.
            QVERIFY(d->minimumWidth() >= 940 && d->minimumHeight() == 630 && d->width() <= 1366);
            QCOMPARE(d->layout()->contentsMargins(), QMargins(24, 22, 24, 20));
            auto* heading = d->findChild<QLabel*>(QStringLiteral("CardTitle"));
            QVERIFY(heading);
            QVERIFY(heading->text().startsWith(QStringLiteral("Plaza Stalls, Sub-Tenants")));
            auto* card = d->findChild<QFrame*>(QStringLiteral("Card"));
            QVERIFY(card);
            auto* grid = qobject_cast<QGridLayout*>(card->layout());
            QVERIFY(grid);
            QCOMPARE(grid->contentsMargins(), QMargins(16, 12, 16, 12));
            QStringList labels;
            for (QLabel* l : card->findChildren<QLabel*>())
                labels << l->text();
            labels.sort();
            // The second box of each shared cell shows its own name beside it.
            QCOMPARE(labels, (QStringList{"Current Reading:", "Meter Type:", "Prev / Cur Reading:", "Standing Charge:",
                                          "Sub-Tenant / Stall:", "Tariff & Standing:"}));
            const MeterInputs in = meterInputs(d);
            QVERIFY(card->isAncestorOf(in.stall) && card->isAncestorOf(in.standing));
            // The two readings share a cell, and so do the tariff and the standing charge; the button
            // stands under them, beside the meter, so that the stall's hint has a row of its own.
            QCOMPARE(in.previous->parentWidget(), card);
            QCOMPARE(in.previous->mapTo(d, QPoint()).y(), in.current->mapTo(d, QPoint()).y());
            QPushButton* issue = primaryButton(d);
            QVERIFY(!issue->icon().isNull());
            QVERIFY(issue->mapTo(d, QPoint()).y() > in.standing->mapTo(d, QPoint()).y());
            QVERIFY(issue->mapTo(d, QPoint()).x() > in.meter->mapTo(d, QPoint()).x());
            QCOMPARE(in.stall->placeholderText(),
                     QStringLiteral("Sub-Tenant / Stall / Cold Bay (e.g. Stall A-12 \u2014 Fresh Bakery)"));
            QCOMPARE(in.meter->count(), 3);
            QCOMPARE(in.meter->itemText(1), QStringLiteral("Water Sub-Meter (m\u00B3)"));
            QCOMPARE(in.tariff->prefix(), QStringLiteral("KES "));
            QTableView* t = registerTable(d);
            QCOMPARE(t->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QCOMPARE(t->verticalHeader()->defaultSectionSize(), 46);
            QCOMPARE(t->horizontalHeader()->sectionResizeMode(1), QHeaderView::Stretch);
        });
    }

    // 1,200 to 1,480 at 28.50 with 1,500 standing: 9,480.00; then the next reading is ready,
    // 1,480 to 1,580, and a second press bills those 100 units.
    void aReadingIsBilledAndTheNextMadeReady()
    {
        DocumentsFixture f;
        QVERIFY(f.open());
        f.a();
        // The page hears of the invoices only from the desk itself.
        QObject::disconnect(&f.store(), &VaultCore::dataChanged, &f.page(), nullptr);
        openDesk(f, [&](QDialog* d) {
            const MeterInputs in = meterInputs(d);
            in.stall->setText(QStringLiteral("  ") + kStall);
            in.tariff->setValue(28.5);
            const QStringList first = press(d);
            QCOMPARE(readings(f).size(), std::size_t(1));
            QCOMPARE(first, (QStringList{"Metered Invoice Issued \u2014 " + readings(f)[0].invoice_doc_number,
                                         kStall + QStringLiteral(" \u00B7 KES 9,480.00")}));
            QCOMPARE(in.previous->value(), 1480.0);
            QCOMPARE(in.current->value(), 1580.0);
            QCOMPARE(in.stall->text(), QStringLiteral("  ") + kStall);
            QCOMPARE(in.tariff->value(), 28.5);
            QCOMPARE(in.standing->value(), 1500.0);
            const QStringList second = press(d);
            const auto stored = readings(f);
            QCOMPARE(stored.size(), std::size_t(2));
            QCOMPARE(second.value(1), kStall + QStringLiteral(" \u00B7 KES 4,350.00"));
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 2);
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("MTR-0002"));
            QVERIFY(cellBold(t, 0, 0));
            QCOMPARE(cellText(t, 0, 1), kStall + QStringLiteral(" \u00B7 Electricity kWh"));
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("1480.0 \u2192 1580.0 (100.0 u)"));
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("@ 28.50 + 1,500 standing"));
            QCOMPARE(cellText(t, 0, 4), "KES 4,350.00 \u00B7 " + stored[0].invoice_doc_number);
            QVERIFY(cellBold(t, 0, 4));
            QCOMPARE(cellColour(t, 0, 4), QColor(QStringLiteral("#059669")));
            QCOMPARE(cellText(t, 1, 4), "KES 9,480.00 \u00B7 " + stored[1].invoice_doc_number);
            FinancialDocument doc;
            QVERIFY(f.store().findDocumentByNumber(DocumentsFixture::kTenant, QStringLiteral("invoice"),
                                                   stored[0].invoice_doc_number, &doc));
            QCOMPARE(doc.grand_total, 4350.0);
            f.a().settle();
            QVERIFY(f.a().numbers().contains(stored[0].invoice_doc_number));
            QVERIFY(f.a().numbers().contains(stored[1].invoice_doc_number));
        });
    }

    // A previous reading left at 0 for a stall and meter already read is billed from the stored
    // reading; another meter of the same stall starts its own chain.
    void aPreviousReadingOfZeroStartsFromTheStoredOne_data()
    {
        QTest::addColumn<int>("meter");
        QTest::addColumn<QString>("detail");
        QTest::newRow("same meter") << 0 << QStringLiteral(" \u00B7 KES 4,350.00");    // 1,480 to 1,580
        QTest::newRow("another meter") << 1 << QStringLiteral(" \u00B7 KES 46,530.00"); // 0 to 1,580
    }
    void aPreviousReadingOfZeroStartsFromTheStoredOne()
    {
        QFETCH(int, meter);
        QFETCH(QString, detail);
        DocumentsFixture f;
        QVERIFY(f.open());
        UtilitySubMeterReading first;
        first.sub_tenant_or_stall = kStall;
        first.previous_reading = 1200;
        first.current_reading = 1480;
        QVERIFY(f.store().recordAndBillUtilitySubMeter(DocumentsFixture::kTenant, first));
        openDesk(f, [&](QDialog* d) {
            const MeterInputs in = meterInputs(d);
            in.stall->setText(kStall);
            in.meter->setCurrentIndex(meter);
            in.previous->setValue(0);
            in.current->setValue(1580);
            QCOMPARE(press(d).value(1), kStall + detail);
            QCOMPARE(in.previous->value(), 1580.0);
            QCOMPARE(in.current->value(), 1680.0);
        });
        QCOMPARE(readings(f)[0].previous_reading, meter == 0 ? 1480.0 : 0.0);
    }

    // A refusal: the family's text under the desk's title, nothing stored, every input kept.
    void aRefusalKeepsEveryInput_data()
    {
        QTest::addColumn<QString>("stall");
        QTest::addColumn<double>("current");
        QTest::newRow("no stall") << "   " << 1480.0;
        QTest::newRow("current below previous") << kStall << 1100.0;
    }
    void aRefusalKeepsEveryInput()
    {
        QFETCH(QString, stall);
        QFETCH(double, current);
        DocumentsFixture f;
        QVERIFY(f.open());
        openDesk(f, [&](QDialog* d) {
            const MeterInputs in = meterInputs(d);
            in.stall->setText(stall);
            in.current->setValue(current);
            QCOMPARE(press(d), (QStringList{"Meter Billing Blocked",
                                            "Enter sub-tenant/stall name and ensure current meter reading is >= "
                                            "previous reading."}));
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(in.stall->text(), stall);
            QCOMPARE(in.previous->value(), 1200.0);
            QCOMPARE(in.current->value(), current);
            QCOMPARE(rowCount(registerTable(d)), 0);
        });
        QVERIFY(readings(f).empty());
    }
};

ZUVENIKA_TEST_MAIN(TstMeteredUtility)
#include "tst_meteredutility.moc"
