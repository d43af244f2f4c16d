// The rent roll member on the real documents page: its rows of the cases it shares
// (RefusedDeskFormCases.h), then its own.
#include "../RefusedDeskFormCases.h"
#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "ui/registers/RegisterDialog.h"

class TstRentRoll : public RefusedDeskFormCases
{
    Q_OBJECT

public:
    TstRentRoll() { select(true); }

private slots:
    // The total line follows the rent and the service charge, never the escalation.
    void theTotalLineFollowsRentAndServiceCharge_data()
    {
        QTest::addColumn<int>("box"); // -1: as opened; 0 rent, 1 service charge, 2 escalation
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("at opening") << -1 << 0.0 << "Total Monthly Invoice: KES 73,500";
        QTest::newRow("rent 70,000") << 0 << 70000.0 << "Total Monthly Invoice: KES 78,500";
        QTest::newRow("no service charge") << 1 << 0.0 << "Total Monthly Invoice: KES 65,000";
        QTest::newRow("escalation 10") << 2 << 10.0 << "Total Monthly Invoice: KES 73,500";
    }
    void theTotalLineFollowsRentAndServiceCharge()
    {
        QFETCH(int, box);
        QFETCH(double, value);
        QFETCH(QString, shown);
        DocumentsFixture f;
        QVERIFY(f.open());
        inRentRollDesk(f, [&](QDialog* d, QTableView*) {
            QLabel* total = totalLineOf(d);
            QVERIFY(total);
            if (box >= 0)
                inputs<QDoubleSpinBox>(d)[box]->setValue(value);
            QCOMPARE(total->text(), shown);
        });
    }
    // Enrolled with the defaults and billed for the month; a second run bills nothing; a unit
    // enrolled later is billed by a third run of the same month, the first not again. Each run
    // refreshes the page, which lists the unpaid invoices.
    void theMonthIsBilledOncePerUnit()
    {
        DocumentsFixture f;
        QVERIFY(f.open());
        f.a();
        // The page hears of the invoices only from the desk itself.
        QObject::disconnect(&f.store(), &VaultCore::dataChanged, &f.page(), nullptr);
        const QString month = rentRollMonth();
        const QString title = QStringLiteral("Rent Roll Billed (%1)").arg(month);
        inRentRollDesk(f, [&](QDialog* d, QTableView* t) {
            const QList<QLineEdit*> texts = inputs<QLineEdit>(d);
            texts[0]->setText(QStringLiteral("Ground Floor Shop G-04"));
            texts[1]->setText(QStringLiteral("Amani Pharmacy Ltd"));
            QCOMPARE(press(d), (QStringList{"Lease Unit Enrolled \u2014 PRP-RNT-0001", "Ground Floor Shop G-04"}));
            QCOMPARE(texts[0]->text(), QString());
            QCOMPARE(texts[1]->text(), QString());
            QCOMPARE(inputs<QDoubleSpinBox>(d)[0]->value(), 65000.0);
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Ground Floor Shop G-04 \u2014 Amani Pharmacy Ltd"));
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("KES 65,000 + 8,500 = 73,500"));
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("+7.5%/yr"));
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("Not Billed"));
            QPushButton* run = static_cast<RegisterDialog*>(d)->headerButton();
            QVERIFY(run);
            QCOMPARE(rentRollToastsAfter(d, [&] { run->click(); }),
                     (QStringList{title, "Generated 1 invoice(s) totaling KES 73,500.00"}));
            const QString first = leaseUnits(f)[0].last_invoice_doc_number;
            QVERIFY(!first.isEmpty());
            QCOMPARE(cellText(t, 0, 4), month + QStringLiteral(" (") + first + u')');
            f.a().settle();
            QVERIFY(f.a().numbers().contains(first));
            FinancialDocument doc;
            QVERIFY(f.store().findDocumentByNumber(DocumentsFixture::kTenant, QStringLiteral("invoice"), first, &doc));
            QCOMPARE(doc.status, QStringLiteral("unpaid"));
            // Nothing due the second time: said so, no invoice made.
            QCOMPARE(rentRollToastsAfter(d, [&] { run->click(); }),
                     (QStringList{QStringLiteral("Nothing to Bill (%1)").arg(month), QStringLiteral("Nothing is due for %1.").arg(month)}));
            QCOMPARE(leaseUnits(f)[0].last_invoice_doc_number, first);
            texts[0]->setText(QStringLiteral("Apt 3B"));
            texts[1]->setText(QStringLiteral("J. Wanjiru"));
            press(d);
            QCOMPARE(rentRollToastsAfter(d, [&] { run->click(); }),
                     (QStringList{title, "Generated 1 invoice(s) totaling KES 73,500.00"}));
            QCOMPARE(rowCount(t), 2);
            const auto units = leaseUnits(f);
            QCOMPARE(units[1].last_invoice_doc_number, first);
            QVERIFY(!units[0].last_invoice_doc_number.isEmpty() && units[0].last_invoice_doc_number != first);
            QCOMPARE(cellText(t, 0, 4), month + QStringLiteral(" (") + units[0].last_invoice_doc_number + u')');
            f.a().settle();
            QVERIFY(f.a().numbers().contains(units[0].last_invoice_doc_number));
        });
    }
    // A list that cannot be read: the run bills nothing, says so, and neither the table nor the
    // page is touched.
    void aRunOverAnUnreadableListBillsNothing()
    {
        DocumentsFixture f;
        QVERIFY(f.open());
        f.a();
        QObject::disconnect(&f.store(), &VaultCore::dataChanged, &f.page(), nullptr);
        enrolledUnit(f, QStringLiteral("Shop G-04"));
        const QStringList listed = f.a().numbers();
        const QString key = QString::fromUtf8(FamilyRegistry::propertyLeaseUnits.prefix) + DocumentsFixture::kTenant;
        inRentRollDesk(f, [&](QDialog* d, QTableView* t) {
            QCOMPARE(rowCount(t), 1);
            const QStringList before = cellsAsShown(t);
            QVERIFY(f.store().setSecret(key, QStringLiteral("{bad")));
            // A document the page would list once refreshed.
            f.doc(QStringLiteral("INV-OTHER-1"), QStringLiteral("invoice"), QStringLiteral("unpaid"), 500, 1);
            QPushButton* run = static_cast<RegisterDialog*>(d)->headerButton();
            QCOMPARE(rentRollToastsAfter(d, [&] { run->click(); }),
                     (QStringList{"Lease Unit Blocked", "Nothing was billed."}));
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(cellsAsShown(t), before);
            f.a().settle();
            QCOMPARE(f.a().numbers(), listed);
        });
        QCOMPARE(f.store().getSecret(key), QStringLiteral("{bad"));
    }
    // Each click raises the rent once more, its toast the rent it stored, reckoned from the row
    // as it stood; a unit the list lost after the fill says the record changed, the table emptied.
    void escalationRaisesTheRentEachClick()
    {
        DocumentsFixture f;
        QVERIFY(f.open());
        enrolledUnit(f, QStringLiteral("Shop G-04"));
        inRentRollDesk(f, [&](QDialog* d, QTableView* t) {
            QCOMPARE(rentRollRowButtons(t, 0, kRentAction), QStringList{"Escalate +%"});
            QCOMPARE(pressRentRollRow(d, 0, kRentAction, QStringLiteral("Escalate +%")),
                     (QStringList{"Annual Escalation Applied \u2014 PRP-RNT-0001", "New Base Rent: KES 69,875"}));
            QCOMPARE(leaseUnits(f)[0].monthly_base_rent, 69875.0);
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("KES 69,875 + 8,500 = 78,375"));
            QCOMPARE(pressRentRollRow(d, 0, kRentAction, QStringLiteral("Escalate +%")).value(1),
                     QStringLiteral("New Base Rent: KES 75,116"));
            QCOMPARE(leaseUnits(f)[0].monthly_base_rent, 75115.625);
            const QString key = QString::fromUtf8(FamilyRegistry::propertyLeaseUnits.prefix) + DocumentsFixture::kTenant;
            QVERIFY(f.store().setSecret(key, QStringLiteral("[]")));
            QCOMPARE(pressRentRollRow(d, 0, kRentAction, QStringLiteral("Escalate +%")), recordChangedToast());
            QCOMPARE(rowCount(t), 0);
        });
    }
    // A stored rate beyond what the form allows: the toast's rent is the one the store keeps, the
    // rate held between 0 and 100 %.
    void escalationHoldsTheRate_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<double>("rent");
        QTest::newRow("above 100 %") << 150.0 << "New Base Rent: KES 130,000" << 130000.0;
        QTest::newRow("below 0") << -5.0 << "New Base Rent: KES 65,000" << 65000.0;
    }
    void escalationHoldsTheRate()
    {
        QFETCH(double, percent);
        QFETCH(QString, detail);
        QFETCH(double, rent);
        DocumentsFixture f;
        QVERIFY(f.open());
        PropertyLeaseUnitRecord u;
        u.unit_label = QStringLiteral("Shop G-04");
        u.lessee_tenant_name = QStringLiteral("Amani Pharmacy Ltd");
        u.monthly_base_rent = 65000;
        u.annual_escalation_percent = percent;
        QVERIFY(faceOf<ConstructionVault>(f.whole()).enrollPropertyLeaseUnit(DocumentsFixture::kTenant, u));
        inRentRollDesk(f, [&](QDialog* d, QTableView*) {
            QCOMPARE(pressRentRollRow(d, 0, kRentAction, QStringLiteral("Escalate +%")).value(1), detail);
        });
        QCOMPARE(leaseUnits(f)[0].monthly_base_rent, rent);
    }
};

ZUVENIKA_TEST_MAIN(TstRentRoll)
#include "tst_rentroll.moc"
