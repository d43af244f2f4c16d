// The loyalty rules dialog: its summary from what is stored (or the defaults), the values it
// writes, a refusing store kept open, and who may open it.
#include "CustomersFixture.h"
#include "RawSqlite.h"
#include "TestRegistry.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

class TstCustomerLoyalty : public QObject
{
    Q_OBJECT

private slots:
    void summary_data()
    {
        QTest::addColumn<QString>("storedSpend");
        QTest::addColumn<QString>("storedValue");
        QTest::addColumn<double>("spend"); // typed after opening; 0: none
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        const QString defaults = QStringLiteral("Every KES 100.00 spent earns 1 Loyalty Point.\n100 Points = KES 100.00 "
                                                "discount at POS (~1.0% effective cashback reward).");
        QTest::newRow("nothing stored") << "" << "" << 0.0 << 0.0 << defaults;
        QTest::newRow("spend abc") << "abc" << "" << 0.0 << 0.0 << defaults;
        QTest::newRow("spend 0") << "0" << "" << 0.0 << 0.0 << defaults;
        QTest::newRow("spend -5") << "-5" << "-1" << 0.0 << 0.0 << defaults;
        QTest::newRow("250 and 0.50 typed")
            << "" << "" << 250.0 << 0.5
            << "Every KES 250.00 spent earns 1 Loyalty Point.\n100 Points = KES 50.00 discount at POS (~0.2% effective "
               "cashback reward).";
    }
    void summary()
    {
        QFETCH(QString, storedSpend);
        QFETCH(QString, storedValue);
        QFETCH(double, spend);
        QFETCH(double, value);
        CustomersFixture f;
        QVERIFY(f.open());
        if (!storedSpend.isEmpty())
            QVERIFY(f.store().setSecret("loyalty_spend_per_point", storedSpend));
        if (!storedValue.isEmpty())
            QVERIFY(f.store().setSecret("loyalty_value_per_point", storedValue));
        QString text;
        f.driveForm([&] { f.page().openLoyaltyRulesDialog(); },
                    [&](QDialog* d) {
                        if (spend > 0) {
                            d->findChild<QDoubleSpinBox*>("LoyaltySpend")->setValue(spend);
                            d->findChild<QDoubleSpinBox*>("LoyaltyValue")->setValue(value);
                        }
                        text = d->findChild<QLabel*>("LoyaltySummary")->text();
                    },
                    QStringLiteral("Cancel"));
        QTEST(text, "text");
        // Cancel keeps what was stored.
        QCOMPARE(f.store().getSecret("loyalty_spend_per_point"), storedSpend);
    }

    void savesTwoDecimals()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        const bool stayed = f.driveForm([&] { f.page().openLoyaltyRulesDialog(); },
                                        [&](QDialog* d) {
                                            d->findChild<QDoubleSpinBox*>("LoyaltySpend")->setValue(250);
                                            d->findChild<QDoubleSpinBox*>("LoyaltyValue")->setValue(0.5);
                                        },
                                        QStringLiteral("Save"));
        QVERIFY(!stayed);
        QCOMPARE(f.store().getSecret("loyalty_spend_per_point"), QStringLiteral("250.00"));
        QCOMPARE(f.store().getSecret("loyalty_value_per_point"), QStringLiteral("0.50"));
        QCOMPARE(f.store().getSecret("loyalty_spend_per_point_" + CustomersFixture::kTenant), QString());
        QCOMPARE(f.toasts(), (QStringList{"Loyalty Rules Saved", "1 pt per KES 250.00 · 1 pt = KES 0.50"}));
    }

    void refusedSaveStaysOpen()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        f.page();
        {
            RawSqlite raw(f.dbPath());
            QVERIFY(raw.exec("CREATE TRIGGER no_settings_in BEFORE INSERT ON secure_kv "
                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
            QVERIFY(raw.exec("CREATE TRIGGER no_settings_up BEFORE UPDATE ON secure_kv "
                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
        }
        QStringList formToasts;
        const bool stayed = f.driveForm([&] { f.page().openLoyaltyRulesDialog(); },
                                        [&](QDialog* d) { d->findChild<QDoubleSpinBox*>("LoyaltySpend")->setValue(300); },
                                        QStringLiteral("Save"), &formToasts);
        QVERIFY(stayed);
        QCOMPARE(formToasts.value(0), QStringLiteral("Not saved"));
        QVERIFY(!f.toasts().contains(QStringLiteral("Loyalty Rules Saved")));
    }

    // Below full access to the directory nothing opens and nothing shows.
    void viewOnlyOpensNothing()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        QVERIFY(f.operateAs({{QStringLiteral("customers.directory"), AccessLevel::ViewOnly}}));
        bool opened = false;
        QObject watch;
        whenModalShowsWithin<QDialog>(&watch, [&](QDialog* d) {
            opened = true;
            d->reject();
        });
        f.page().openLoyaltyRulesDialog();
        f.settle();
        QVERIFY(!opened);
        QVERIFY(f.toasts().isEmpty());
    }
};

ZUVENIKA_TEST_MAIN(TstCustomerLoyalty)
#include "tst_customerloyalty.moc"
