// The deferred revenue register opened from the accounting page and driven as a user would: a
// retainer recorded with its journal, receipt and row, its slices pressed until it is fully earned,
// a row pressed after its schedule was finished elsewhere, the refusals that keep what was typed,
// a stored list that cannot be read, and the rights of the chart.
#include "../../store/families/StockFamilyChecks.h"
#include "AccountingFixture.h"
#include "ReceiptNotice.h"
#include "LedgerBalances.h"
#include "RegisterCells.h"
#include "TestRegistry.h"

#include "store/documents/FinancialDocument.h"
#include "store/families/ledgerops/DeferredRevenueSchedule.h"
#include "store/ledger/JournalEntry.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kRetainerTitle =
    QStringLiteral("Deferred Revenue, Customer Retainers & Unearned Liability Recognition (DEF)");
const QString kRetainerRecordText = QStringLiteral("  Record Upfront Retainer (DEF)");

void withRetainers(AccountingFixture& f, const std::function<void(QDialog*)>& body)
{
    QVERIFY(f.withRegister(
        kRetainerTitle, [&] { f.page().openDeferredRevenueDialog(); }, body));
}

void recordRetainer(QDialog* d, const QString& client, const QString& scope, double amount, int months,
                    const QString& channel)
{
    d->findChild<QLineEdit*>("RetainerClient")->setText(client);
    d->findChild<QLineEdit*>("RetainerScope")->setText(scope);
    d->findChild<QDoubleSpinBox*>("RetainerAmount")->setValue(amount);
    d->findChild<QSpinBox*>("RetainerTerm")->setValue(months);
    auto* channels = d->findChild<QComboBox*>("RetainerChannel");
    channels->setCurrentIndex(channels->findText(channel));
    buttonWithText(d, kRetainerRecordText)->click();
}

// The row's "Recognize 1m Slice" button, or null when the row offers none.
QPushButton* recognizeButtonOf(QDialog* d, int row)
{
    QWidget* cell = cellWidget(registerTable(d), row, 5);
    return cell ? cell->findChild<QPushButton*>() : nullptr;
}

JournalEntry retainerJournalWith(AccountingFixture& f, const QString& memoStart)
{
    for (const JournalEntry& j : f.store().getJournalEntries(AccountingFixture::kTenant))
        if (j.memo.startsWith(memoStart))
            return j;
    return {};
}

DeferredRevenueSchedule storedRetainer(AccountingFixture& f)
{
    const auto all = f.store().getDeferredRevenueSchedules(AccountingFixture::kTenant);
    return all.empty() ? DeferredRevenueSchedule() : all.front();
}

// A stored retainer of two months, nothing earned yet (no id when it could not be stored).
DeferredRevenueSchedule gymRetainer(AccountingFixture& f)
{
    DeferredRevenueSchedule s;
    s.customer_name = QStringLiteral("Nairobi Gym");
    s.total_retainer_amount = 24000;
    s.term_months = 2;
    if (!f.store().recordUpfrontCustomerRetainer(AccountingFixture::kTenant, s, nullptr, nullptr))
        s.id.clear();
    return s;
}

} // namespace

class TstDeferredRevenueRegister : public QObject
{
    Q_OBJECT

private slots:
    void theFormStartsAsARetainerIsTaken()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        withRetainers(f, [&](QDialog* d) {
            auto* amount = d->findChild<QDoubleSpinBox*>("RetainerAmount");
            QCOMPARE(amount->value(), 120000.0);
            QCOMPARE(amount->minimum(), 1.0);
            QCOMPARE(amount->prefix(), QStringLiteral("KES "));
            auto* term = d->findChild<QSpinBox*>("RetainerTerm");
            QCOMPARE(term->value(), 12);
            QCOMPARE(term->maximum(), 120);
            QCOMPARE(term->suffix(), QStringLiteral(" months"));
            auto* channels = d->findChild<QComboBox*>("RetainerChannel");
            QCOMPARE(channels->count(), 3);
            QCOMPARE(channels->currentText(), QStringLiteral("Bank Transfer"));
            QCOMPARE(channels->itemText(2), QStringLiteral("Cash"));
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 0);
            QCOMPARE(headerText(t, 4), QStringLiteral("Unearned Liability (2400)"));
        });
    }

    // A retainer held as unearned from the money account of its channel, its paid receipt with
    // one line, the row in amber with its slice to press, the toast; the free texts cleared.
    void aRetainerIsHeldAsUnearned_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QString>("money");
        QTest::addColumn<QString>("clientCell");
        QTest::addColumn<QString>("lineName");
        QTest::newRow("by M-Pesa") << "M-Pesa"
                                   << "Annual SaaS SLA"
                                   << "1020"
                                   << "Kilimani Fitness Club\nAnnual SaaS SLA"
                                   << "Annual SaaS SLA";
        QTest::newRow("in cash") << "Cash"
                                 << "Legal Advisory"
                                 << "1000"
                                 << "Kilimani Fitness Club\nLegal Advisory"
                                 << "Legal Advisory";
        QTest::newRow("by bank, no scope") << "Bank Transfer"
                                           << ""
                                           << "1010"
                                           << "Kilimani Fitness Club"
                                           << "Customer Retainer DEF-0001";
    }
    void aRetainerIsHeldAsUnearned()
    {
        QFETCH(QString, channel);
        QFETCH(QString, scope);
        QFETCH(QString, money);
        QFETCH(QString, clientCell);
        QFETCH(QString, lineName);
        AccountingFixture f;
        QVERIFY(f.open());
        QStringList row, seen;
        QColor unearnedColour;
        bool unearnedBold = false;
        bool offersSlice = false;
        QString clientAfter = QStringLiteral("not read"), scopeAfter = QStringLiteral("not read");
        double amountAfter = 0;
        withRetainers(f, [&](QDialog* d) {
            recordRetainer(d, QStringLiteral("  Kilimani Fitness Club "), scope, 120000, 12, channel);
            seen = toastTextsOn(d);
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            for (int c = 0; c < 5; ++c)
                row << cellText(t, 0, c);
            unearnedColour = cellColour(t, 0, 4);
            unearnedBold = cellBold(t, 0, 4);
            QPushButton* slice = recognizeButtonOf(d, 0);
            offersSlice = slice && slice->text() == QLatin1String("Recognize 1m Slice") && slice->isEnabled();
            clientAfter = d->findChild<QLineEdit*>("RetainerClient")->text();
            scopeAfter = d->findChild<QLineEdit*>("RetainerScope")->text();
            amountAfter = d->findChild<QDoubleSpinBox*>("RetainerAmount")->value();
        });
        const DeferredRevenueSchedule s = storedRetainer(f);
        QCOMPARE(s.schedule_number, QStringLiteral("DEF-0001"));
        QCOMPARE(s.status, QStringLiteral("active"));
        QCOMPARE(s.customer_name, QStringLiteral("Kilimani Fitness Club"));
        QCOMPARE(s.payment_method, channel);
        QCOMPARE(row,
                 QStringList({"DEF-0001", clientCell, "KES 120,000.00\n(0/12m recognized)", "KES 10,000.00/mo",
                              "KES 120,000.00"}));
        QCOMPARE(unearnedColour, QColor(QStringLiteral("#D97706")));
        QVERIFY(unearnedBold);
        QVERIFY(offersSlice);

        const JournalEntry j = retainerJournalWith(f, QStringLiteral("Upfront Retainer DEF-0001"));
        QCOMPARE(j.lines.size(), 2);
        QCOMPARE(j.lines[0].account_code, money);
        QCOMPARE(j.lines[0].debit, 120000.0);
        QCOMPARE(j.lines[1].account_code, QStringLiteral("2400"));
        QCOMPARE(j.lines[1].credit, 120000.0);
        FinancialDocument receipt;
        QVERIFY(f.store().findDocumentByNumber(AccountingFixture::kTenant, QStringLiteral("receipt"),
                                               s.receipt_doc_number, &receipt));
        QCOMPARE(receipt.status, QStringLiteral("paid"));
        QCOMPARE(receipt.line_items.size(), 1);
        QCOMPARE(receipt.line_items[0].unit, QStringLiteral("retainer"));
        QCOMPARE(receipt.line_items[0].name, lineName);
        QCOMPARE(receipt.grand_total, 120000.0);
        QCOMPARE(nonZeroBalances(f.store(), AccountingFixture::kTenant), money + "=120000.00 2400=120000.00");

        QCOMPARE(
            seen,
            QStringList({QString::fromUtf8("Upfront Retainer Logged — DEF-0001"),
                         QString::fromUtf8("Held in GL 2400 Unearned Liability · Receipt ") + s.receipt_doc_number
                             + receiptNotPrinted()}));
        QVERIFY(clientAfter.isEmpty());
        QVERIFY(scopeAfter.isEmpty());
        QCOMPARE(amountAfter, 120000.0);
    }

    // Each press earns one month's share, the last one what remains: the schedule ends earned to
    // the cent, its row green with nothing more to press.
    void slicesUntilFullyEarned_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("months");
        QTest::addColumn<QString>("sliceCell");
        QTest::addColumn<QString>("afterFirst");
        QTest::newRow("120,000 over 12") << 120000.0 << 12 << "KES 10,000.00/mo"
                                         << "KES 110,000.00";
        QTest::newRow("100,000 over 3") << 100000.0 << 3 << "KES 33,333.33/mo"
                                        << "KES 66,666.67";
    }
    void slicesUntilFullyEarned()
    {
        QFETCH(double, total);
        QFETCH(int, months);
        QFETCH(QString, sliceCell);
        QFETCH(QString, afterFirst);
        AccountingFixture f;
        QVERIFY(f.open());
        QStringList numbers, toastTitles, toastDetails;
        QString firstUnearned, slice, lastCollected, lastUnearned, lastAction;
        QColor lastColour;
        bool buttonLeft = true;
        withRetainers(f, [&](QDialog* d) {
            recordRetainer(d, QStringLiteral("Wakili & Partners"), QStringLiteral("Legal Advisory"), total, months,
                           QStringLiteral("Bank Transfer"));
            slice = cellText(registerTable(d), 0, 3);
            for (int i = 0; i < months; ++i) {
                QPushButton* press = recognizeButtonOf(d, 0);
                QVERIFY2(press, qPrintable(QStringLiteral("no slice to press at %1").arg(i + 1)));
                clearToastsOn(d);
                press->click();
                const QStringList seen = toastTextsOn(d);
                toastTitles << seen.value(0);
                toastDetails << seen.value(1);
                numbers << storedRetainer(f).last_recognized_journal_number;
                if (i == 0)
                    firstUnearned = cellText(registerTable(d), 0, 4);
            }
            QTableView* t = registerTable(d);
            lastCollected = cellText(t, 0, 2);
            lastUnearned = cellText(t, 0, 4);
            lastColour = cellColour(t, 0, 4);
            lastAction = cellText(t, 0, 5);
            buttonLeft = recognizeButtonOf(d, 0) != nullptr;
        });
        QCOMPARE(slice, sliceCell);
        QCOMPARE(firstUnearned, afterFirst);
        double earned = 0;
        for (int i = 0; i < months; ++i) {
            JournalEntry posted;
            for (const JournalEntry& e : f.store().getJournalEntries(AccountingFixture::kTenant))
                if (e.entry_number == numbers[i])
                    posted = e;
            QCOMPARE(posted.memo,
                     QString::fromUtf8("Earned Revenue Recognition DEF-0001 — Period %1/%2 (Wakili & Partners)")
                         .arg(i + 1)
                         .arg(months));
            QCOMPARE(posted.lines.size(), 2);
            QCOMPARE(posted.lines[0].account_code, QStringLiteral("2400"));
            QCOMPARE(posted.lines[1].account_code, QStringLiteral("4100"));
            earned += posted.lines[1].credit;
            QCOMPARE(toastTitles[i], QString::fromUtf8("Earned Slice Recognized — ") + numbers[i]);
            QCOMPARE(toastDetails[i], QStringLiteral("Dr 2400 Unearned Liability / Cr 4100 Service Income"));
        }
        QVERIFY(qAbs(earned - total) < 1e-6);
        const DeferredRevenueSchedule done = storedRetainer(f);
        QCOMPARE(done.status, QStringLiteral("fully_recognized"));
        QCOMPARE(done.recognized_amount, total);
        QCOMPARE(done.recognized_months, months);
        QCOMPARE(lastCollected,
                 QStringLiteral("KES %1\n(%2/%2m recognized)")
                     .arg(QLocale(QLocale::English).toString(total, 'f', 2))
                     .arg(months));
        QCOMPARE(lastUnearned, QStringLiteral("KES 0.00"));
        QCOMPARE(lastColour, QColor(QStringLiteral("#059669")));
        QCOMPARE(lastAction, QString::fromUtf8("✓ Fully Earned"));
        QVERIFY(!buttonLeft);
        QCOMPARE(nonZeroBalances(f.store(), AccountingFixture::kTenant),
                 QStringLiteral("1010=%1 4100=%1").arg(total, 0, 'f', 2));
    }

    // A row shown before its schedule was earned in full elsewhere: the record changed, nothing
    // posted, and the row as it now stands.
    void aSliceOfAnEarnedScheduleIsRefused()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        const DeferredRevenueSchedule s = gymRetainer(f);
        QVERIFY(!s.id.isEmpty());
        QStringList seen;
        QString actionAfter;
        bool warned = false;
        withRetainers(f, [&](QDialog* d) {
            QPushButton* press = recognizeButtonOf(d, 0);
            QVERIFY(press);
            QVERIFY(f.store().recognizeDeferredRevenueSlice(AccountingFixture::kTenant, s.id, 24000, nullptr, nullptr));
            const int journals = f.store().getJournalEntries(AccountingFixture::kTenant).size();
            press->click();
            seen = toastTextsOn(d);
            warned = newestToastIsWarningOn(d);
            QCOMPARE(f.store().getJournalEntries(AccountingFixture::kTenant).size(), journals);
            actionAfter = cellText(registerTable(d), 0, 5);
        });
        QCOMPARE(seen, recordChangedToast());
        QVERIFY(warned);
        QCOMPARE(actionAfter, QString::fromUtf8("✓ Fully Earned"));
        QCOMPARE(storedRetainer(f).recognized_months, 1);
    }

    // Refused recordings keep what was typed and store nothing: no client, and a receipt that
    // cannot be saved (the journal goes back with it).
    void refusedRecordingsKeepTheForm_data()
    {
        QTest::addColumn<QString>("client");
        QTest::addColumn<bool>("breakReceipts");
        QTest::addColumn<QString>("error");
        QTest::newRow("blank client") << "   " << false
                                      << "Enter customer name and upfront retainer amount greater than zero.";
        QTest::newRow("receipt not saved")
            << "Kilimani Fitness Club" << true << "Could not save the receipt; nothing was changed.";
    }
    void refusedRecordingsKeepTheForm()
    {
        QFETCH(QString, client);
        QFETCH(bool, breakReceipts);
        QFETCH(QString, error);
        AccountingFixture f;
        QVERIFY(f.open());
        if (breakReceipts)
            QVERIFY(breakTable(f.dbPath(), QStringLiteral("documents")));
        QStringList seen;
        QString clientAfter, scopeAfter;
        withRetainers(f, [&](QDialog* d) {
            recordRetainer(d, client, QStringLiteral("Gym Membership"), 36000, 6, QStringLiteral("Cash"));
            seen = toastTextsOn(d);
            clientAfter = d->findChild<QLineEdit*>("RetainerClient")->text();
            scopeAfter = d->findChild<QLineEdit*>("RetainerScope")->text();
            QCOMPARE(rowCount(registerTable(d)), 0);
        });
        QCOMPARE(seen, QStringList({QStringLiteral("Retainer Blocked"), error}));
        QCOMPARE(clientAfter, client);
        QCOMPARE(scopeAfter, QStringLiteral("Gym Membership"));
        QVERIFY(f.store().getDeferredRevenueSchedules(AccountingFixture::kTenant).empty());
        QVERIFY(f.store().getJournalEntries(AccountingFixture::kTenant).isEmpty());
    }

    void unreadableListIsSaid()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        const QString key = "deferred_revenue_schedules_" + AccountingFixture::kTenant;
        QVERIFY(f.store().setSecret(key, "[{broken"));
        QStringList seen;
        bool recordEnabled = true;
        withRetainers(f, [&](QDialog* d) {
            QTest::qWait(20);
            seen = toastTextsOn(d);
            recordEnabled = buttonWithText(d, kRetainerRecordText)->isEnabled();
        });
        QCOMPARE(seen.value(0), QStringLiteral("Records unreadable"));
        QVERIFY(seen.value(1).contains(QStringLiteral("deferred_revenue_schedules_")));
        QVERIFY(!recordEnabled);
        QCOMPARE(f.store().getSecret(key), QStringLiteral("[{broken"));
    }

    void rightsOfTheChart_data() { addRegisterRightsRows(); }
    void rightsOfTheChart()
    {
        QFETCH(int, level);
        QFETCH(bool, opens);
        QFETCH(bool, writes);
        AccountingFixture f;
        QVERIFY(f.open());
        const DeferredRevenueSchedule s = gymRetainer(f);
        QVERIFY(!s.id.isEmpty());
        QVERIFY(f.operateAs({{QStringLiteral("accounting.coa"), AccessLevel(level)}}));
        f.page();
        f.clearToasts();
        const bool shown = f.withRegister(
            kRetainerTitle, [&] { f.page().openDeferredRevenueDialog(); },
            [&](QDialog* d) {
                QCOMPARE(buttonWithText(d, kRetainerRecordText)->isEnabled(), writes);
                QPushButton* press = recognizeButtonOf(d, 0);
                QVERIFY(press);
                QCOMPARE(press->isEnabled(), writes);
            });
        QCOMPARE(shown, opens);
        if (!opens)
            QCOMPARE(f.toasts(), QStringList({"Restricted", "Your current role cannot open this register."}));
    }
};

ZUVENIKA_TEST_MAIN(TstDeferredRevenueRegister)
#include "tst_deferredrevenueregister.moc"
