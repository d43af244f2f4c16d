// The fixed-asset register opened from the accounting page and driven as a user would: the rows
// and totals, the month's depreciation and its journal, the register form, removal after asking,
// and what each level of the chart-of-accounts right leaves of it.
#include "AccountingFixture.h"
#include "RawSqlite.h"
#include "RegisterCells.h"
#include "TestRegistry.h"

#include "core/MoneyText.h"
#include "pages/accounting/registers/FixedAssetsDialog.h"
#include "store/families/finance/FixedAssetRecord.h"
#include "store/ledger/JournalEntry.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTimer>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// whenModalTitled waits for a dialog of this title, and the rights check is given the same text,
// so it has to follow the window's title.
const QString kAssetRegisterTitle = QStringLiteral("Fixed Assets & Automatic Depreciation Register");

// Sets three fields and leaves the rest at the record's defaults. The tests rely on those: a life
// of 60 months and a yearly rate of 25 % show up in the expected method texts and charges.
FixedAssetRecord assetOf(const QString& name, double cost, const QString& method = QStringLiteral("straight_line"))
{
    FixedAssetRecord a;
    a.name = name;
    a.purchase_cost = cost;
    a.method = method;
    return a;
}

// Takes the record by value, so the caller's copy is not altered by the store. Saving order
// matters to the tests: the first asset becomes AST-0001, the next AST-0002.
FixedAssetRecord savedAsset(AccountingFixture& f, FixedAssetRecord a)
{
    f.store().upsertFixedAsset(AccountingFixture::kTenant, a);
    return a;
}

// Opens the register from the page and hands it to body.
void withAssetRegister(AccountingFixture& f, const std::function<void(QDialog*)>& body)
{
    bool shown = false;
    QObject watch;
    // Set up before the page is asked to open the register, because the dialog is modal and the
    // call below returns only once it is closed. The flag is raised before body runs, so a check
    // that fails inside body is not also reported as a register that never opened.
    whenModalTitled(&watch, kAssetRegisterTitle, [&](QDialog* d) {
        shown = true;
        body(d);
    });
    f.page().openFixedAssetsDialog();
    f.settle();
    // A failure here ends this helper and not the calling test, which goes on with whatever its
    // locals held.
    QVERIFY(shown);
}

// Compares the whole text, leading spaces included, and returns the first match. A missing button
// gives null, which anEmptyRegisterShowsZeroSums uses as its check that the posting button exists.
QPushButton* assetButton(QWidget* d, const QString& text)
{
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

QString assetTotals(QDialog* d)
{
    return d->findChild<QLabel*>(QStringLiteral("AssetTotals"))->text();
}

} // namespace

// Each test opens a fixture of its own, so asset numbers, journals and installed triggers do not
// carry over from one test or data row to the next.
class TstFixedAssetsRegister : public QObject
{
    Q_OBJECT

private slots:
    void rowsAndTotals_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<double>("salvage");
        QTest::addColumn<double>("accumulated");
        QTest::addColumn<QString>("methodText");
        QTest::addColumn<QString>("bookValue");
        // Book value is cost less accumulated depreciation: 120,000 - 24,000 = 96,000.
        QTest::newRow("straight line") << "straight_line" << 0.0 << 24000.0 << "Straight-Line (60m)"
                                       << "KES 96,000.00";
        QTest::newRow("reducing balance") << "reducing_balance" << 0.0 << 0.0 << "Reducing 25.0%/yr"
                                          << "KES 120,000.00";
        // 120,000 - 100,000 = 20,000, exactly the salvage value, so the floor is reached but not
        // yet needed.
        QTest::newRow("fully depreciated keeps its salvage") << "straight_line" << 20000.0 << 100000.0
                                                             << "Straight-Line (60m)"
                                                             << "KES 20,000.00";
        // The plain difference would be 120,000 - 110,000 = 10,000. The expected 20,000 shows that
        // the book value stops at the salvage value.
        QTest::newRow("charged past its salvage still shows it") << "straight_line" << 20000.0 << 110000.0
                                                                 << "Straight-Line (60m)"
                                                                 << "KES 20,000.00";
    }
    void rowsAndTotals()
    {
        QFETCH(QString, method);
        QFETCH(double, salvage);
        QFETCH(double, accumulated);
        QFETCH(QString, methodText);
        QFETCH(QString, bookValue);
        AccountingFixture f;
        QVERIFY(f.open());
        FixedAssetRecord a = assetOf(QStringLiteral("Bakery Oven"), 120000, method);
        a.category = QStringLiteral("Equipment & Machinery");
        a.salvage_value = salvage;
        a.accumulated_depreciation = accumulated;
        savedAsset(f, a);
        // Another currency adds into the same sums under the shop's.
        FixedAssetRecord usd = assetOf(QStringLiteral("Laptop"), 1000);
        // The amount is added without conversion: 120,000 and 1,000 give a total of 121,000 shown
        // as KES, while the laptop's own row keeps its USD.
        usd.currency = QStringLiteral("USD");
        savedAsset(f, usd);
        withAssetRegister(f, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 2);
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("AST-0002")); // newest first
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("USD 1,000.00"));
            QCOMPARE(cellText(t, 1, 0), QStringLiteral("AST-0001"));
            QVERIFY(cellBold(t, 1, 0));
            QCOMPARE(cellText(t, 1, 1), QStringLiteral("Bakery Oven (Equipment & Machinery)"));
            QCOMPARE(cellText(t, 1, 2), methodText);
            QCOMPARE(cellText(t, 1, 3), QStringLiteral("KES 120,000.00"));
            QCOMPARE(cellText(t, 1, 5), bookValue);
            // Index 1 is the oven, because the store lists the newest asset first. The laptop has
            // had no depreciation, so it adds its full 1,000: in the straight-line row the book
            // total is 96,000 + 1,000 = 97,000. The oven's own figure is checked separately above
            // against the text from the data row.
            const double book = fixedAssetNetBookValue(f.store().getFixedAssets(AccountingFixture::kTenant)[1]);
            QCOMPARE(assetTotals(d), QStringLiteral("Total Asset Cost: KES 121,000.00   |   Accumulated Depreciation: "
                                                    "KES %1   |   Current Net Book Value: KES %2")
                                         .arg(moneyText(accumulated), moneyText(book + 1000)));
        });
    }

    void anEmptyRegisterShowsZeroSums()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        withAssetRegister(f, [&](QDialog* d) {
            QCOMPARE(rowCount(registerTable(d)), 0);
            QCOMPARE(assetTotals(d), QStringLiteral("Total Asset Cost: KES 0.00   |   Accumulated Depreciation: KES "
                                                    "0.00   |   Current Net Book Value: KES 0.00"));
            // The button is there even with nothing to depreciate, and its text names the month
            // that a run would charge.
            QVERIFY(assetButton(d, QStringLiteral("  Post Depreciation (2026-03)")));
        });
    }

    void postingChargesTheMonthOnce_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<double>("cost");
        QTest::addColumn<QString>("charge");
        // 120,000 over 60 months with no salvage value is 2,000 a month.
        QTest::newRow("straight line over 60 months") << "straight_line" << 120000.0 << "2,000.00";
        // 25 % of 100,000 is 25,000 a year; a twelfth of that is 2,083.33 to two decimals.
        QTest::newRow("reducing balance at 25 %") << "reducing_balance" << 100000.0 << "2,083.33";
    }
    void postingChargesTheMonthOnce()
    {
        QFETCH(QString, method);
        QFETCH(double, cost);
        QFETCH(QString, charge);
        AccountingFixture f;
        QVERIFY(f.open());
        savedAsset(f, assetOf(QStringLiteral("Delivery Van"), cost, method));
        // Brings the page into being before its rebuilds are counted, so that the first build is
        // not taken for the refresh that posting must cause.
        f.page();
        const int rebuildsBefore = f.a().rebuilds();
        QStringList pageToasts;
        QStringList secondToasts;
        withAssetRegister(f, [&](QDialog* d) {
            assetButton(d, QStringLiteral("  Post Depreciation (2026-03)"))->click();
            // The outcome of a run is read from the page, whereas the "Already Up to Date" notice
            // is read from the dialog. Both are taken at once, before later steps can add to them.
            pageToasts = f.toasts();
            QCOMPARE(cellText(registerTable(d), 0, 4), QStringLiteral("KES ") + charge);
            clearToastsOn(d);
            // The same month is posted again. The accumulated figure must stay at one charge, and
            // the single journal counted below confirms that nothing was booked twice.
            assetButton(d, QStringLiteral("  Post Depreciation (2026-03)"))->click();
            secondToasts = toastTextsOn(d);
            QCOMPARE(cellText(registerTable(d), 0, 4), QStringLiteral("KES ") + charge);
        });
        QCOMPARE(secondToasts, QStringList({QStringLiteral("Already Up to Date"),
                                            QStringLiteral("All active fixed assets have already been depreciated "
                                                           "for 2026-03.")}));
        std::vector<JournalEntry> journals;
        // Filtered by source, so journals from anything else the fixture does would not spoil the
        // count.
        for (const JournalEntry& e : f.store().getJournalEntries(AccountingFixture::kTenant))
            if (e.source == QLatin1String("asset_depreciation"))
                journals.push_back(e);
        QCOMPARE(int(journals.size()), 1);
        const JournalEntry& j = journals.front();
        QCOMPARE(j.lines.size(), 2);
        // The charge is a debit to 6700 and an equal credit to 1500. Amounts are compared as money
        // text, that is to two decimals, so a repeating fraction such as 2,083.333 still compares
        // equal to 2,083.33.
        QCOMPARE(j.lines[0].account_code, QStringLiteral("6700"));
        QCOMPARE(j.lines[1].account_code, QStringLiteral("1500"));
        QCOMPARE(moneyText(j.lines[0].debit), charge);
        QCOMPARE(moneyText(j.lines[1].credit), charge);
        QCOMPARE(pageToasts, QStringList({QStringLiteral("Monthly Depreciation Posted \u2014 ") + j.entry_number,
                                          QStringLiteral("1 asset(s) depreciated (KES %1) to General Ledger.")
                                              .arg(charge)}));
        // The page refreshes after control returns to the event loop, so pending work is run
        // before the rebuilds are compared.
        f.settle();
        QVERIFY(f.a().rebuilds() > rebuildsBefore); // the page shows the new journal
    }

    // A run whose journal cannot be stored says it failed and why; it never reads as up to date.
    void aFailedRunSaysSo()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        savedAsset(f, assetOf(QStringLiteral("Delivery Van"), 120000, QStringLiteral("straight_line")));
        f.page();
        // The trigger is stored in the database file, so it also binds the connection the store
        // already has open. It is added after the asset is saved and the page built, leaving the
        // depreciation run to meet it.
        QVERIFY(RawSqlite(f.dbPath())
                    .exec("CREATE TRIGGER no_journals BEFORE INSERT ON journal_entries "
                          "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
        QStringList pageToasts;
        QStringList dialogToasts;
        withAssetRegister(f, [&](QDialog* d) {
            assetButton(d, QStringLiteral("  Post Depreciation (2026-03)"))->click();
            pageToasts = f.toasts();
            dialogToasts = toastTextsOn(d);
            // The accumulated figure is still zero: an asset charged without its journal would put
            // the register and the ledger at odds, and a later run would take the month as done.
            QCOMPARE(cellText(registerTable(d), 0, 4), QStringLiteral("KES 0.00"));
        });
        QCOMPARE(pageToasts.value(0), QStringLiteral("Depreciation Not Posted"));
        // The notice must pass on the database's own reason and also end by saying that nothing
        // was posted. The text between the two is left free.
        QVERIFY2(pageToasts.value(1).contains(QStringLiteral("disk full"))
                     && pageToasts.value(1).endsWith(QStringLiteral("; nothing was posted for 2026-03.")),
                 qPrintable(pageToasts.join(u'|')));
        QVERIFY(!dialogToasts.contains(QStringLiteral("Already Up to Date")));
        QVERIFY(f.store().getJournalEntries(AccountingFixture::kTenant).isEmpty());
    }

    void theFormRegistersAnAsset_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QStringList>("formToasts");
        QTest::newRow("named") << "  Isuzu Van  " << true << QStringList();
        QTest::newRow("blank name stays open") << "   " << false
                                               << QStringList({"Missing Details", "Enter the asset name."});
    }
    void theFormRegistersAnAsset()
    {
        QFETCH(QString, name);
        QFETCH(bool, stored);
        QFETCH(QStringList, formToasts);
        AccountingFixture f;
        // A shop currency other than the KES of the other tests, so the prefix and the stored
        // currency can only match if they are taken from the shop.
        QVERIFY(f.open(QStringLiteral("UGX")));
        bool stayedOpen = false;
        QStringList seen;
        QStringList registerToasts;
        withAssetRegister(f, [&](QDialog* d) {
            // The form is a second modal dialog on top of the register, so its handler has to be
            // waiting before "Register Asset" is clicked further down.
            whenModalTitled(d, QStringLiteral("Register Fixed Asset"), [&](QDialog* form) {
                QCOMPARE(form->findChild<QDoubleSpinBox*>("AssetCost")->value(), 120000.0);
                QCOMPARE(form->findChild<QDoubleSpinBox*>("AssetCost")->prefix(), QStringLiteral("UGX "));
                QCOMPARE(form->findChild<QSpinBox*>("AssetLife")->value(), 60);
                form->findChild<QLineEdit*>("AssetName")->setText(name);
                // Index 1 is expected to be stored as "Vehicles & Motorcycles", and index 1 of the
                // methods as "reducing_balance". Reordering either list changes what this test
                // saves.
                form->findChild<QComboBox*>("AssetClass")->setCurrentIndex(1);
                form->findChild<QLineEdit*>("AssetSerial")->setText(QStringLiteral(" KDA 123X "));
                form->findChild<QComboBox*>("AssetMethod")->setCurrentIndex(1);
                form->findChild<QDoubleSpinBox*>("AssetSalvage")->setValue(15000);
                form->findChild<QDoubleSpinBox*>("AssetRate")->setValue(30);
                assetButton(form, QStringLiteral("Save"))->click();
                // A successful save closes the form during the click, while a refused one leaves
                // it up with its notice. Both are read inside the handler, where the form is still
                // at hand.
                stayedOpen = form->isVisible();
                seen = toastTextsOn(form);
            });
            assetButton(d, QStringLiteral("  Register Asset"))->click();
            registerToasts = toastTextsOn(d);
        });
        QCOMPARE(stayedOpen, !stored);
        // A name made of spaces counts as blank. The row ends here, having shown the notice and an
        // empty store.
        if (!stored) {
            QCOMPARE(seen, formToasts);
            QVERIFY(f.store().getFixedAssets(AccountingFixture::kTenant).empty());
            return;
        }
        const std::vector<FixedAssetRecord> assets = f.store().getFixedAssets(AccountingFixture::kTenant);
        QCOMPARE(int(assets.size()), 1);
        const FixedAssetRecord& a = assets.front();
        QCOMPARE(a.name, QStringLiteral("Isuzu Van"));
        QCOMPARE(a.category, QStringLiteral("Vehicles & Motorcycles"));
        QCOMPARE(a.serial_number, QStringLiteral("KDA 123X"));
        QCOMPARE(a.method, QStringLiteral("reducing_balance"));
        QCOMPARE(a.salvage_value, 15000.0);
        QCOMPARE(a.annual_rate_percent, 30.0);
        // The life was not touched in the form, so this is the 60 it opened with; the purchase
        // date below is likewise filled in without being typed.
        QCOMPARE(a.useful_life_months, 60);
        QCOMPARE(a.currency, QStringLiteral("UGX"));
        QCOMPARE(a.purchase_date, QStringLiteral("2026-03-10"));
        QCOMPARE(registerToasts, QStringList({QStringLiteral("Asset Registered \u2014 AST-0001"), a.name}));
    }

    void aRefusedSaveKeepsTheFormOpen()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        f.page();
        {
            RawSqlite raw(f.dbPath());
            // Saving may reach the table as an insert or as an update, so both are blocked. The
            // condition on the key limits this to the stored asset lists, leaving other entries of
            // secure_kv writable. arg() fills both %1 places with the same word; the % before the
            // quote has no digit after it and stays as the LIKE wildcard.
            for (const char* op : {"INSERT", "UPDATE"})
                QVERIFY(raw.exec(QStringLiteral("CREATE TRIGGER no_assets_%1 BEFORE %1 ON secure_kv WHEN NEW.k LIKE "
                                                "'fixed_assets_%' BEGIN SELECT RAISE(ABORT, 'disk full'); END;")
                                     .arg(QLatin1String(op))));
        }
        bool stayedOpen = false;
        QStringList seen;
        withAssetRegister(f, [&](QDialog* d) {
            whenModalTitled(d, QStringLiteral("Register Fixed Asset"), [&](QDialog* form) {
                form->findChild<QLineEdit*>("AssetName")->setText(QStringLiteral("Generator"));
                assetButton(form, QStringLiteral("Save"))->click();
                stayedOpen = form->isVisible();
                seen = toastTextsOn(form);
            });
            assetButton(d, QStringLiteral("  Register Asset"))->click();
        });
        // The form must survive a refused save, so that what the user typed is not lost.
        QVERIFY(stayedOpen);
        QCOMPARE(seen.value(0), QStringLiteral("Not saved"));
    }

    void removeAsksFirst_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<int>("left");
        QTest::newRow("cancelled") << QMessageBox::Cancel << 1;
        QTest::newRow("confirmed") << QMessageBox::Yes << 0;
    }
    void removeAsksFirst()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(int, left);
        AccountingFixture f;
        QVERIFY(f.open());
        savedAsset(f, assetOf(QStringLiteral("Isuzu Van"), 120000));
        QString question;
        // Starts at -1, a count no table can have, so a body that stops early cannot pass for the
        // row that expects 0.
        int rows = -1;
        withAssetRegister(f, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(rowActionTexts(t, 0, 6), QStringList({QStringLiteral("Remove")}));
            // Waits for the question before the row's button is clicked, since the click does not
            // return until the box has been answered.
            whenModalShows<QMessageBox>([&](QMessageBox* box) {
                question = box->windowTitle() + u'|' + box->text();
                box->button(answer)->click();
            });
            QVERIFY(clickRowAction(t, 0, 6));
            // Counted while the register is still open, so after a confirmed removal the table
            // must have refreshed itself. The store is counted separately at the end.
            rows = rowCount(t);
        });
        QCOMPARE(question, QStringLiteral("Remove Asset?|Remove AST-0001 \u2014 Isuzu Van?"));
        QCOMPARE(rows, left);
        QCOMPARE(int(f.store().getFixedAssets(AccountingFixture::kTenant).size()), left);
    }

    void rightsOfTheChart_data() { addRegisterRightsRows(); }
    void rightsOfTheChart()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        // Saved before the role is changed, so each level that can open the register has a row
        // whose Remove button can be checked.
        savedAsset(f, assetOf(QStringLiteral("Isuzu Van"), 120000));
        checkRegisterRights(f, QStringLiteral("accounting.coa"), kAssetRegisterTitle,
                            [&] { f.page().openFixedAssetsDialog(); }, [&](QDialog* d, bool writes) {
                                QCOMPARE(assetButton(d, QStringLiteral("  Post Depreciation (2026-03)"))->isEnabled(),
                                         writes);
                                QCOMPARE(assetButton(d, QStringLiteral("  Register Asset"))->isEnabled(), writes);
                                QCOMPARE(rowActionEnabled(registerTable(d), 0, 6), writes);
                                // Close stays enabled whatever the level, so a role that may only
                                // read can still leave the register.
                                QVERIFY(assetButton(d, QStringLiteral("Close"))->isEnabled());
                            });
        // No button is clicked in this test, so the zero shows that opening the register does not
        // by itself charge the month.
        QCOMPARE(f.store().getFixedAssets(AccountingFixture::kTenant).front().accumulated_depreciation, 0.0);
    }
};

// The moc include has to stay after the class, which is defined in this source file; without it
// the Q_OBJECT class would lack its meta-object code at link time.
ZUVENIKA_TEST_MAIN(TstFixedAssetsRegister)
#include "tst_fixedassetsregister.moc"
