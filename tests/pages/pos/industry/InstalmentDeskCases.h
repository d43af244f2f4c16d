#pragma once
// The cases the test files of these desks share (one file a desk, in the sector folders):
// The PAYGo kit and driving logbook desks of the sale screen on the real page and store: a kit
// enrolled on its down payment and paid off instalment by instalment, each minting the token the
// row then shows; a learner enrolled, taken through the lessons and cleared for the test only once
// both the lessons and the tuition are complete. A refused step says so.
#include "../../industry/IndustryDialogDriver.h"
#include "../PosFixture.h"
#include "store/VaultDatabase.h"
#include "store/VaultFaces.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/PaygoAssetTokenAccount.h"
#include "store/families/industry/hospitality/DrivingPracticalLogbookCard.h"
#include "ui/theme/Theme.h"

#include <QRegularExpression>
#include <QtTest/QTest>

namespace zuvenika::test::instalment_cases {

inline const QString kPaygoDesk = QStringLiteral("Micro-Irrigation, Solar Kit & PAYGO Lock-Code Token Schedule (PAYG-SOL)");

inline const QString kLogbookDesk =
    QStringLiteral("Driving School / Technical Practical Lesson Logbook & Exam Gate (DRV-LOG)");

inline const QString kPaygoKey = QStringLiteral("paygo_asset_accounts_") + PosFixture::kTenant;

inline const QString kLogbookKey = QStringLiteral("driving_practical_logbooks_") + PosFixture::kTenant;

inline const QString kMint = QStringLiteral("Pay & Mint Token");

inline const QRegularExpression kTimedToken(QStringLiteral("^TOK-\\d{4}-\\d{4}-\\d{4}$"));

inline const QRegularExpression kOwnedToken(QStringLiteral("^PERM-\\d{4}-\\d{4}-\\d{4}$"));

inline void inPaygoDesk(PosFixture& f, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(kPaygoDesk, act, [&f] { f.page().openPaygoSolarTokenDialog(); });
}

inline void inLogbookDesk(PosFixture& f, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(kLogbookDesk, act, [&f] { f.page().openDrivingLogbookCardsDialog(); });
}

// A kit enrolled from the form at its contract and down payment; the toast it left.
inline QStringList paygoEnrol(QDialog* d, double contract, double down)
{
    inputShowing(d, "Customer Name")->setText(QStringLiteral(" Wanjiku Njeri "));
    inputShowing(d, "Solar / Pump Serial (e.g. SOL-200W-4419)")->setText(QStringLiteral("sol-200w-4419"));
    inputs<QDoubleSpinBox>(d)[0]->setValue(contract);
    inputs<QDoubleSpinBox>(d)[1]->setValue(down);
    return press(d);
}

// A learner enrolled from the form on the tuition and deposit; the toast it left.
inline QStringList logbookEnrol(QDialog* d, int lessons, double tuition, double paid)
{
    inputShowing(d, "Learner Full Name")->setText(QStringLiteral(" Brian Kiprop "));
    inputs<QSpinBox>(d)[0]->setValue(lessons);
    inputs<QDoubleSpinBox>(d)[0]->setValue(tuition);
    inputs<QDoubleSpinBox>(d)[1]->setValue(paid);
    return press(d);
}

// The instalment prompt as it opens (its bounds and start), answered with `amount`.
struct PaygoPromptSeen
{
    double minimum = -1, maximum = -1, start = -1, shownAfter = -1;
    QString title, label;
};

inline void paygoAnswerPrompt(double amount, PaygoPromptSeen* seen)
{
    answerWhen<QInputDialog>([amount, seen](QInputDialog* in) {
        seen->minimum = in->doubleMinimum();
        seen->maximum = in->doubleMaximum();
        seen->start = in->doubleValue();
        seen->title = in->windowTitle();
        seen->label = in->labelText();
        in->setDoubleValue(amount);
        seen->shownAfter = in->doubleValue();
        // Then how it is paid: M-Pesa, the way it opens on.
        answerPrompts({QStringLiteral("M-Pesa")}, nullptr);
        in->accept();
    });
}

inline void aClosedStoreShowsNothing_columns()
{
    QTest::addColumn<bool>("logbook");
    QTest::addColumn<bool>("withStore");
}

inline void aClosedStoreShowsNothing()
{
    QFETCH(bool, logbook);
    QFETCH(bool, withStore);
    VaultDatabase closed;
    PosPage page(withStore ? &closed : nullptr, nullptr, nullptr, nullptr, nullptr);
    bool shown = false;
    answerWhen<QDialog>([&shown](QDialog* d) {
        shown = true;
        d->reject();
    });
    if (logbook)
        page.openDrivingLogbookCardsDialog();
    else
        page.openPaygoSolarTokenDialog();
    QCoreApplication::processEvents();
    QVERIFY(!shown);
}
inline void rowButtonsShowTheirTextsWhole_columns()
{
    QTest::addColumn<bool>("logbook");
    QTest::addColumn<QStringList>("buttons");
}

inline void rowButtonsShowTheirTextsWhole()
{
    QFETCH(bool, logbook);
    QFETCH(QStringList, buttons);
    Theme::apply(*qApp, false);
    PosFixture f;
    QVERIFY(f.open());
    const auto look = [&](QDialog* d) {
        if (logbook)
            logbookEnrol(d, 20, 18000, 9000);
        else
            paygoEnrol(d, 36000, 6000);
        QTableView* t = registerTable(d);
        QCOMPARE(rowButtonTexts(t, 0, 5, false), buttons);
        for (const QString& text : buttons) {
            QPushButton* b = rowWidgetButton(t, 0, 5, text);
            b->ensurePolished();
            QVERIFY2(b->height() == 28 && b->sizeHint().height() <= b->height(),
                     qPrintable(QStringLiteral("%1: %2 in %3").arg(text).arg(b->sizeHint().height()).arg(b->height())));
        }
    };
    if (logbook)
        inLogbookDesk(f, look);
    else
        inPaygoDesk(f, look);
}
inline void aRefusedRowStepSaysWhy_columns()
{
    QTest::addColumn<bool>("logbook");
    QTest::addColumn<bool>("gone"); // else paid off behind the desk
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("toast");
    QTest::addColumn<int>("rowsAfter");
}

inline void aRefusedRowStepSaysWhy()
{
    QFETCH(bool, logbook);
    QFETCH(bool, gone);
    QFETCH(QString, button);
    QFETCH(QStringList, toast);
    QFETCH(int, rowsAfter);
    PosFixture f;
    QVERIFY(f.open());
    const QString key = logbook ? kLogbookKey : kPaygoKey;
    const auto act = [&](QDialog* d) {
        if (logbook)
            logbookEnrol(d, 20, 18000, 9000);
        else
            paygoEnrol(d, 36000, 6000);
        if (gone) {
            QVERIFY(f.store().setSecret(key, QStringLiteral("[]")));
        } else {
            const QString id = faceOf<AgroVault>(f.whole()).getPaygoAssetAccounts(PosFixture::kTenant).at(0).id;
            QVERIFY(faceOf<AgroVault>(f.whole()).topUpPaygoInstallmentAndMintToken(PosFixture::kTenant, id, 30000,
                                                                                   QStringLiteral("Cash")));
        }
        const QString before = f.store().getSecret(key);
        QTableView* t = registerTable(d);
        const QString shownPaid = cellText(t, 0, 2);
        PaygoPromptSeen seen;
        if (!logbook)
            paygoAnswerPrompt(1000, &seen);
        QCOMPARE(pressRowReadToast(d, 0, 5, button), toast);
        QVERIFY(newestToastIsWarningOn(d->window()));
        QCOMPARE(f.store().getSecret(key), before);
        QCOMPARE(rowCount(t), rowsAfter);
        QCOMPARE(seen.title, QString());
        // A kit paid off shows what was paid, with no instalment left to take.
        if (rowsAfter > 0) {
            QVERIFY(cellText(t, 0, 2) != shownPaid);
            QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList());
        }
    };
    if (logbook)
        inLogbookDesk(f, act);
    else
        inPaygoDesk(f, act);
}
} // namespace zuvenika::test::instalment_cases
