// The tender bond member on the real documents page: its rows of the cases it shares
// (RefusedDeskFormCases.h), then its own.
#include "../RefusedDeskFormCases.h"
#include "PayoutAnswers.h"
#include "store/VaultFaces.h"
#include "store/families/industry/construction/ConstructionVault.h"

class TstTenderBond : public RefusedDeskFormCases
{
    Q_OBJECT

public:
    TstTenderBond() { select(false); }

private slots:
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
            QCOMPARE(toast, (QStringList{"Tender Bond Logged \u2014 TND-BND-0001",
                                         "County Referral Hospital" + PayoutAnswers::belowZero("Business Bank Account (Checking)", -50000)}));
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
        const auto bonds = faceOf<ConstructionVault>(f.whole()).getTenderBondGuarantees(DocumentsFixture::kTenant);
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
        const auto bonds = faceOf<ConstructionVault>(f.whole()).getTenderBondGuarantees(DocumentsFixture::kTenant);
        QCOMPARE(bonds.size(), std::size_t(removed ? 0 : 1));
        if (!removed)
            QCOMPARE(bonds[0].status, QStringLiteral("released"));
    }
};

ZUVENIKA_TEST_MAIN(TstTenderBond)
#include "tst_tenderbond.moc"
