// The sale screen's desk "Micro-Irrigation, Solar Kit & PAYGO Lock-Code Token Schedule (PAYG-SOL)"
// on the real page and store; the steps its cases share with the desks tested beside it are in
// ../InstalmentDeskCases.h.
#include "../InstalmentDeskCases.h"
#include "TestRegistry.h"
#include "store/VaultFaces.h"
#include "store/families/industry/agro/AgroVault.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::instalment_cases {

class TstPaygoSolarToken : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void aClosedStoreShowsNothing_data()
    {
        instalment_cases::aClosedStoreShowsNothing_columns();
        QTest::newRow("kit, store not open") << false << true;
        QTest::newRow("kit, no store") << false << false;
    }
    void aClosedStoreShowsNothing() { instalment_cases::aClosedStoreShowsNothing(); }

    // Enrolled on its down payment: a day a hundred paid, a timed token shown in the row and the
    // toast. Each instalment moves the date on from the stored one and mints the next token; the
    // one that clears the balance unlocks the kit for good and the row offers nothing more.
    void aKitIsPaidOffByInstalments_data()
    {
        QTest::addColumn<QList<double>>("instalments");
        QTest::addColumn<QString>("paid");
        QTest::addColumn<QString>("until");
        QTest::newRow("part paid") << QList<double>{10000} << "KES 16,000 / 36,000" << "2026-08-17";
        QTest::newRow("two part payments") << QList<double>{10000, 5000} << "KES 21,000 / 36,000" << "2026-10-06";
        QTest::newRow("the balance at once") << QList<double>{30000} << "KES 36,000 / 36,000"
                                             << "OWNED FOREVER \u2713";
        QTest::newRow("the balance in two") << QList<double>{10000, 20000} << "KES 36,000 / 36,000"
                                            << "OWNED FOREVER \u2713";
    }
    void aKitIsPaidOffByInstalments()
    {
        QFETCH(QList<double>, instalments);
        QFETCH(QString, paid);
        QFETCH(QString, until);
        PosFixture f;
        QVERIFY(f.open());
        inPaygoDesk(f, [&](QDialog* d) {
            const QStringList enrolled = paygoEnrol(d, 36000, 6000);
            QTableView* t = registerTable(d);
            QCOMPARE(enrolled.value(0), QStringLiteral("PAYGO Enrolled \u2014 PAYG-SOL-0001"));
            QVERIFY2(kTimedToken.match(enrolled.value(1)).hasMatch(), qPrintable(enrolled.value(1)));
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Wanjiku Njeri (SOL-200W-4419)"));
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("KES 6,000 / 36,000"));
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("2026-05-09"));
            QCOMPARE(cellText(t, 0, 4), enrolled.value(1));
            QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList{kMint});
            QCOMPARE(inputShowing(d, "Customer Name")->text(), QString());
            QCOMPARE(inputShowing(d, "Solar / Pump Serial (e.g. SOL-200W-4419)")->text(), QString());
            QString token = enrolled.value(1);
            for (const double amount : instalments) {
                PaygoPromptSeen seen;
                paygoAnswerPrompt(amount, &seen);
                const QStringList minted = pressRowReadToast(d, 0, 5, kMint);
                const PaygoAssetTokenAccount a =
                    faceOf<AgroVault>(f.whole()).getPaygoAssetAccounts(PosFixture::kTenant).at(0);
                QVERIFY(a.last_generated_unlock_token != token);
                token = a.last_generated_unlock_token;
                QCOMPARE(minted.value(0), QStringLiteral("Unlock Token Minted \u2014 ") + token);
                QVERIFY2(minted.value(1).startsWith(QStringLiteral("Receipt RCP-")), qPrintable(minted.value(1)));
                FinancialDocument receipt;
                QVERIFY(f.store().findDocumentByNumber(PosFixture::kTenant, QStringLiteral("receipt"),
                                                       minted.value(1).section(u'\n', 0, 0).mid(8), &receipt));
                QCOMPARE(minted.value(1), "Receipt " + receipt.doc_number + receiptNotPrinted());
                QCOMPARE(receipt.grand_total, amount);
                QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
                QCOMPARE(cellText(t, 0, 4), token);
            }
            QCOMPARE(cellText(t, 0, 2), paid);
            QCOMPARE(cellText(t, 0, 3), until);
            const bool owned = until.startsWith(QStringLiteral("OWNED"));
            QVERIFY2((owned ? kOwnedToken : kTimedToken).match(token).hasMatch(), qPrintable(token));
            QCOMPARE(cellText(t, 0, 5), owned ? QStringLiteral("\u2713 Paid Off") : QString());
            QCOMPARE(rowButtonTexts(t, 0, 5, false), owned ? QStringList() : QStringList{kMint});
        });
    }

    // The instalment asked for is the row's: it starts at 1,000, takes at least 50 and nothing
    // above what is still owed; under 50 owed it takes what is owed alone, all of it receipted.
    // Cancelled, nothing is stored or shown.
    void theInstalmentKeepsToTheBalance_data()
    {
        QTest::addColumn<double>("contract");
        QTest::addColumn<double>("down");
        QTest::addColumn<double>("typed"); // below 0: cancelled
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("taken");   // what the prompt held when accepted
        QTest::addColumn<double>("receipted");
        QTest::newRow("within the balance") << 36000.0 << 6000.0 << 2500.0 << 30000.0 << 2500.0 << 2500.0;
        QTest::newRow("above the balance") << 36000.0 << 6000.0 << 45000.0 << 30000.0 << 30000.0 << 30000.0;
        QTest::newRow("under fifty owed") << 1000.0 << 980.0 << 10.0 << 20.0 << 20.0 << 20.0;
        QTest::newRow("cancelled") << 36000.0 << 6000.0 << -1.0 << 30000.0 << -1.0 << 0.0;
    }
    void theInstalmentKeepsToTheBalance()
    {
        QFETCH(double, contract);
        QFETCH(double, down);
        QFETCH(double, typed);
        QFETCH(double, maximum);
        QFETCH(double, taken);
        QFETCH(double, receipted);
        PosFixture f;
        QVERIFY(f.open());
        inPaygoDesk(f, [&](QDialog* d) {
            paygoEnrol(d, contract, down);
            const QString before = f.store().getSecret(kPaygoKey);
            PaygoPromptSeen seen;
            if (typed < 0) {
                answerWhen<QInputDialog>([&seen](QInputDialog* in) {
                    seen.maximum = in->doubleMaximum();
                    in->reject();
                });
            } else {
                paygoAnswerPrompt(typed, &seen);
            }
            const QStringList toast = pressRowReadToast(d, 0, 5, kMint);
            QCOMPARE(seen.maximum, maximum);
            if (typed < 0) {
                QCOMPARE(toast, QStringList());
                QCOMPARE(f.store().getSecret(kPaygoKey), before);
                return;
            }
            QCOMPARE(seen.title, QStringLiteral("PAYGO Installment \u2014 PAYG-SOL-0001"));
            QCOMPARE(seen.label, QStringLiteral("Installment received (KES 100/day unlock):"));
            QCOMPARE(seen.minimum, std::min(50.0, maximum));
            QCOMPARE(seen.start, std::min(1000.0, maximum));
            QCOMPARE(seen.shownAfter, taken);
            FinancialDocument receipt;
            QVERIFY(f.store().findDocumentByNumber(PosFixture::kTenant, QStringLiteral("receipt"),
                                                   toast.value(1).section(u'\n', 0, 0).mid(8), &receipt));
            QCOMPARE(receipt.grand_total, receipted);
            QCOMPARE(faceOf<AgroVault>(f.whole()).getPaygoAssetAccounts(PosFixture::kTenant).at(0).amount_paid_to_date,
                     down + receipted);
        });
    }

    void rowButtonsShowTheirTextsWhole_data()
    {
        instalment_cases::rowButtonsShowTheirTextsWhole_columns();
        QTest::newRow("kit") << false << QStringList{kMint};
    }
    void rowButtonsShowTheirTextsWhole() { instalment_cases::rowButtonsShowTheirTextsWhole(); }

    void aRefusedRowStepSaysWhy_data()
    {
        instalment_cases::aRefusedRowStepSaysWhy_columns();
        QTest::newRow("instalment on a kit paid off") << false << false << kMint << recordChangedToast() << 1;
        QTest::newRow("instalment on a kit gone") << false << true << kMint << recordChangedToast() << 0;
    }
    void aRefusedRowStepSaysWhy() { instalment_cases::aRefusedRowStepSaysWhy(); }
};

} // namespace zuvenika::test::instalment_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::instalment_cases::TstPaygoSolarToken)
#include "tst_paygosolartoken.moc"
