// The tender bond and rent roll desks on the real documents page: a bond registered with its
// guarantee and margin and released row by row, its days to expiry counted (or unknown); lease
// units enrolled, the month billed once per unit, rents escalated a click at a time; every refusal
// said under the desk's title with nothing changed.
#include "IndustryDialogDriver.h"
#include "TestRegistry.h"
#include "../documents/DocumentsFixture.h"

#include "core/Clock.h"
#include "store/families/industry/PropertyLeaseUnitRecord.h"
#include "store/families/industry/TenderBondGuaranteeRecord.h"

#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kTenderBondTitle =
    QStringLiteral("Tender / Bid Bonds, Performance Guarantees & Bank BG Expiry Register (TND-BND)");
const QString kRentTitle = QStringLiteral("Commercial Property Rent Roll, CAM Service Charge & Escalation (PRP-RNT)");
constexpr int kBondRelease = 5;
constexpr int kRentAction = 5;

void inTenderBondDesk(DocumentsFixture& f, const std::function<void(QDialog*, QTableView*)>& act)
{
    inDeskDialog(kTenderBondTitle, [&](QDialog* d) { act(d, registerTable(d)); },
                 [&f] { f.page().openTenderBondGuaranteesDialog(); });
}

void inRentRollDesk(DocumentsFixture& f, const std::function<void(QDialog*, QTableView*)>& act)
{
    inDeskDialog(kRentTitle, [&](QDialog* d) { act(d, registerTable(d)); },
                 [&f] { f.page().openPropertyRentRollDialog(); });
}

QString rentRollMonth()
{
    return Clock::today().toString(QStringLiteral("yyyy-MM"));
}

QStringList rentRollToastsAfter(QDialog* d, const std::function<void()>& act)
{
    clearToastsOn(d->window());
    act();
    QCoreApplication::processEvents();
    return toastTextsOn(d->window());
}

// A row's buttons as shown, whether the cell paints them or holds them as widgets.
QStringList rentRollRowButtons(QTableView* t, int row, int column)
{
    const QStringList widgets = rowButtonTexts(t, row, column, false);
    return widgets.isEmpty() ? rowButtonTexts(t, row, column, true) : widgets;
}

QStringList pressRentRollRow(QDialog* d, int row, int column, const QString& text)
{
    QTableView* t = registerTable(d);
    const bool painted = rowButtonTexts(t, row, column, false).isEmpty();
    return rentRollToastsAfter(d, [&] {
        if (!pressRowButton(t, row, column, text, painted))
            qWarning("no row button %s", qPrintable(text));
    });
}

TenderBondGuaranteeRecord storedBond(DocumentsFixture& f, const QString& expiry)
{
    TenderBondGuaranteeRecord b;
    b.procuring_entity_name = QStringLiteral("Kenya Rural Roads Authority");
    b.tender_ref_number = QStringLiteral("KeRRA/008/2026");
    b.issuing_bank_or_insurer = QStringLiteral("Harbour Bank BG Desk");
    b.guarantee_amount = 750000;
    b.cash_margin_held = 75000;
    b.expiry_date = expiry;
    if (!f.store().registerTenderBondGuarantee(DocumentsFixture::kTenant, b, 0.0))
        qWarning("bond not registered");
    return b;
}

PropertyLeaseUnitRecord enrolledUnit(DocumentsFixture& f, const QString& label)
{
    PropertyLeaseUnitRecord u;
    u.unit_label = label;
    u.lessee_tenant_name = QStringLiteral("Amani Pharmacy Ltd");
    u.monthly_base_rent = 65000;
    u.monthly_cam_service_charge = 8500;
    if (!f.store().enrollPropertyLeaseUnit(DocumentsFixture::kTenant, u))
        qWarning("unit not enrolled");
    return u;
}

std::vector<PropertyLeaseUnitRecord> leaseUnits(DocumentsFixture& f)
{
    return f.store().getPropertyLeaseUnits(DocumentsFixture::kTenant);
}

QLabel* totalLineOf(QDialog* d)
{
    for (QLabel* l : d->findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("Total Monthly Invoice")))
            return l;
    return nullptr;
}

} // namespace

class TstTenderBondRentRoll : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // A registration with the form's defaults: the two-line amounts, 120 days to expiry, stored as
    // an ISO date; the entity and reference emptied for the next bond, the bank kept.
    void aBondRegisteredWithTheDefaults()
    {
        DocumentsFixture f;
        QVERIFY(f.open());
        inTenderBondDesk(f, [&](QDialog* d, QTableView* t) {
            const QList<QLineEdit*> texts = inputs<QLineEdit>(d);
            const QString bank = texts[2]->text();
            QVERIFY(!bank.isEmpty());
            QCOMPARE(inputs<QDateEdit>(d).value(0)->displayFormat(), QStringLiteral("dd MMM yyyy"));
            texts[0]->setText(QStringLiteral("  County Referral Hospital  "));
            texts[1]->setText(QStringLiteral("CRH/T/14/2026"));
            const QStringList toast = press(d);
            QCOMPARE(toast, (QStringList{"Tender Bond Logged \u2014 TND-BND-0001", "County Referral Hospital"}));
            QCOMPARE(texts[0]->text(), QString());
            QCOMPARE(texts[1]->text(), QString());
            QCOMPARE(texts[2]->text(), bank);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("County Referral Hospital\nCRH/T/14/2026"));
            QCOMPARE(cellText(t, 0, 2), bank);
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("KES 500,000\nMargin: KES 50,000"));
            const QString expiry = Clock::today().addDays(120).toString(Qt::ISODate);
            QCOMPARE(cellText(t, 0, 4), expiry + QStringLiteral(" (120d)"));
            QCOMPARE(rentRollRowButtons(t, 0, kBondRelease), QStringList{"Release BG"});
        });
        const auto bonds = f.store().getTenderBondGuarantees(DocumentsFixture::kTenant);
        QCOMPARE(bonds.size(), std::size_t(1));
        QCOMPARE(bonds[0].expiry_date, Clock::today().addDays(120).toString(Qt::ISODate));
        // No commission is charged from this desk, so no expense bill is posted.
        QCOMPARE(bonds[0].bank_fee_expense_ref, QString());
    }

    // The days to expiry as the stored date allows: counted down past 0, unknown when unreadable.
    void theExpiryShowsItsDays_data()
    {
        // Days from the shop's today, or a stored text that is no date at all.
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("expiry");
        QTest::addColumn<QString>("shown");
        QTest::newRow("expired") << -9 << "" << " (-9d)";
        QTest::newRow("today") << 0 << "" << " (0d)";
        QTest::newRow("no such day") << 0 << "2026-02-30" << " (date?)";
        QTest::newRow("not a date") << 0 << "end of tender" << " (date?)";
    }
    void theExpiryShowsItsDays()
    {
        QFETCH(int, days);
        QFETCH(QString, expiry);
        QFETCH(QString, shown);
        DocumentsFixture f;
        QVERIFY(f.open());
        if (expiry.isEmpty())
            expiry = Clock::today().addDays(days).toString(Qt::ISODate);
        storedBond(f, expiry);
        inTenderBondDesk(f, [&](QDialog*, QTableView* t) {
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, 4), expiry + shown);
        });
    }

    // "Release BG" on an active bond: released, said, the row's button gone for good. On a bond
    // the list lost after the fill: the record changed, and the table shows the list as stored.
    void releasingABond_data()
    {
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QStringList>("toast");
        QTest::addColumn<QString>("cell");
        QTest::newRow("active") << false
                                << QStringList{"Bond Released \u2014 TND-BND-0001", "Kenya Rural Roads Authority"}
                                << "\u2713 Released";
        QTest::newRow("removed after the fill")
            << true << recordChangedToast() << "";
    }
    void releasingABond()
    {
        QFETCH(bool, removed);
        QFETCH(QStringList, toast);
        QFETCH(QString, cell);
        DocumentsFixture f;
        QVERIFY(f.open());
        storedBond(f, Clock::today().addDays(30).toString(Qt::ISODate));
        const QString key = QString::fromUtf8(FamilyRegistry::tenderBondGuarantees.prefix) + DocumentsFixture::kTenant;
        inTenderBondDesk(f, [&](QDialog* d, QTableView* t) {
            if (removed)
                QVERIFY(f.store().setSecret(key, QStringLiteral("[]")));
            const QStringList before = cellsAsShown(t);
            QCOMPARE(pressRentRollRow(d, 0, kBondRelease, QStringLiteral("Release BG")), toast);
            QCOMPARE(newestToastIsWarningOn(d->window()), removed);
            if (removed) {
                QCOMPARE(rowCount(t), 0);
                return;
            }
            QCOMPARE(cellText(t, 0, kBondRelease), cell);
            QVERIFY(rentRollRowButtons(t, 0, kBondRelease).isEmpty());
        });
        const auto bonds = f.store().getTenderBondGuarantees(DocumentsFixture::kTenant);
        QCOMPARE(bonds.size(), std::size_t(removed ? 0 : 1));
        if (!removed)
            QCOMPARE(bonds[0].status, QStringLiteral("released"));
    }

    // A form the family refuses: its text under the desk's title, nothing stored, inputs kept.
    void aRefusedFormKeepsItsInputs_data()
    {
        QTest::addColumn<bool>("rentRoll");
        QTest::addColumn<QStringList>("toast");
        QTest::newRow("bond without a procuring entity")
            << false << QStringList{"Bond Blocked", "Enter procuring entity name and bond/guarantee face value."};
        QTest::newRow("lease unit without a tenant")
            << true << QStringList{"Lease Unit Blocked", "Enter unit/shop label, lessee tenant name, and monthly base rent."};
    }
    void aRefusedFormKeepsItsInputs()
    {
        QFETCH(bool, rentRoll);
        QFETCH(QStringList, toast);
        DocumentsFixture f;
        QVERIFY(f.open());
        const auto check = [&](QDialog* d, QTableView* t) {
            const QList<QLineEdit*> texts = inputs<QLineEdit>(d);
            // The bond desk's first input left blank; the rent roll's unit typed without a tenant.
            texts[rentRoll ? 0 : 1]->setText(QStringLiteral("G-04"));
            const QStringList held = formAsShown(d);
            QCOMPARE(press(d), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(formAsShown(d), held);
            QCOMPARE(rowCount(t), 0);
        };
        if (rentRoll)
            inRentRollDesk(f, check);
        else
            inTenderBondDesk(f, check);
        QVERIFY(f.store().getTenderBondGuarantees(DocumentsFixture::kTenant).empty());
        QVERIFY(leaseUnits(f).empty());
    }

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
        QObject::disconnect(&f.store(), &VaultDatabase::dataChanged, &f.page(), nullptr);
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
            QCOMPARE(rentRollToastsAfter(d, [&] { run->click(); }),
                     (QStringList{title, "Generated 0 invoice(s) totaling KES 0.00"}));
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
        QObject::disconnect(&f.store(), &VaultDatabase::dataChanged, &f.page(), nullptr);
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
        QVERIFY(f.store().enrollPropertyLeaseUnit(DocumentsFixture::kTenant, u));
        inRentRollDesk(f, [&](QDialog* d, QTableView*) {
            QCOMPARE(pressRentRollRow(d, 0, kRentAction, QStringLiteral("Escalate +%")).value(1), detail);
        });
        QCOMPARE(leaseUnits(f)[0].monthly_base_rent, rent);
    }
};

ZUVENIKA_TEST_MAIN(TstTenderBondRentRoll)
#include "tst_tenderbondrentroll.moc"
