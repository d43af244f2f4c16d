// Stock work with a scanner at hand. Codes are typed as a keyboard-wedge scanner types them (4 ms a
// key, then Enter) into whatever has the keyboard: on the stock take and the transfer a scan picks
// its item's (or variant's) row and is never typed into a count, a quantity or a note; Enter, typed
// by hand, commits nothing; the commit asks first, naming its totals; a quantity far above what is
// held asks. The stock, the journals, the transfers and the audit log are compared before and
// after every scan.
#include "TestRegistry.h"
#include "InventoryFixture.h"
#include "KeyboardTyping.h"
#include "ShotsOut.h"
#include "StockDialogDriver.h"
#include "XvfbScreen.h"

#include "store/ledger/JournalEntry.h"
#include "store/outbox/SecurityAuditEvent.h"
#include "store/stock/StockTransferRecord.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QGuiApplication>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kScanSugar = QStringLiteral("6161100140018");
const QString kScanCandles = QStringLiteral("6009876543210");
const QString kScanSmall = QStringLiteral("6001111111116");
const QString kScanUnknown = QStringLiteral("5012345678900");
const QString kSmallRow = QStringLiteral("Shirt \u2014 Small");

int sheetRow(QTableWidget* t, const QString& name)
{
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 0)->text() == name)
            return r;
    return -1;
}

// The quantity box of the named row (the stock take's counts are its third column, a transfer's
// quantities and the labels' copies their fourth).
QDoubleSpinBox* sheetBox(QDialog* d, const QString& name)
{
    auto* t = d->findChild<QTableWidget*>();
    const int column = t->columnCount() == 5 ? 2 : 3;
    return qobject_cast<QDoubleSpinBox*>(t->cellWidget(sheetRow(t, name), column));
}

QString boxValue(const QAbstractSpinBox* box)
{
    if (const auto* decimals = qobject_cast<const QDoubleSpinBox*>(box))
        return QString::number(decimals->value());
    const auto* whole = qobject_cast<const QSpinBox*>(box);
    return whole ? QString::number(whole->value()) : QString();
}

// Any number box of the named row, whole or with decimals.
QAbstractSpinBox* anyBox(QDialog* d, const QString& name)
{
    auto* t = d->findChild<QTableWidget*>();
    return qobject_cast<QAbstractSpinBox*>(t->cellWidget(sheetRow(t, name), t->columnCount() == 5 ? 2 : 3));
}

QLineEdit* hintedField(QDialog* d, const QString& hintStart)
{
    for (QLineEdit* e : d->findChildren<QLineEdit*>())
        if (e->placeholderText().startsWith(hintStart))
            return e;
    return nullptr;
}

// The name of the row whose box has the keyboard, or what has it instead.
QString focusedSheetRow(QDialog* d)
{
    auto* t = d->findChild<QTableWidget*>();
    QWidget* focus = QApplication::focusWidget();
    for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < t->columnCount(); ++c)
            if (QWidget* cell = t->cellWidget(r, c); cell && focus && (cell == focus || cell->isAncestorOf(focus)))
                return t->item(r, 0)->text();
    return focus ? QString::fromLatin1(focus->metaObject()->className()) : QStringLiteral("nothing");
}

QString sheetNotice(QDialog* d)
{
    auto* notice = d->findChild<QLabel*>(QStringLiteral("SheetScanNotice"));
    return notice && notice->isVisible() ? notice->text() : QString();
}

// Gives the dialog the keyboard and its control `focus` the focus, as a click would.
bool giveFocus(QDialog* d, QWidget* focus)
{
    d->activateWindow();
    if (!QTest::qWaitForWindowActive(d))
        return false;
    focus->setFocus(Qt::MouseFocusReason);
    return QTest::qWaitFor([&] { return QApplication::focusWidget() == focus || focus->isAncestorOf(QApplication::focusWidget()); });
}

// Shows a window and gives it the keyboard, as a window manager does (a bare display does not).
bool showWithTheKeyboard(QWidget* window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Presses a key in a window once it has the keyboard.
bool pressIn(QWidget* window, int key)
{
    return QTest::qWaitForWindowActive(window)
        && QTest::qWaitFor([&] { return window->isAncestorOf(QApplication::focusWidget()); })
        && KeyboardTyping::press(key);
}

} // namespace

class TstStockScans : public QObject
{
    Q_OBJECT

    std::unique_ptr<InventoryFixture> f;
    InventoryItem sugar, candles, shirt;

    // What a scan or a stray key must not have changed.
    QString books()
    {
        QStringList out;
        for (const InventoryItem& i : f->store().getInventoryItems(InventoryFixture::kTenant, false)) {
            out << i.name + u'=' + QString::number(i.stock_qty);
            for (const ProductVariant& v : i.variants)
                out << i.name + u'/' + v.name + u'=' + QString::number(v.stock_qty);
        }
        out.sort();
        out << QStringLiteral("journals=%1").arg(f->store().getJournalEntries(InventoryFixture::kTenant).size());
        out << QStringLiteral("transfers=%1").arg(f->store().getStockTransfers(InventoryFixture::kTenant).size());
        out << QStringLiteral("audit=%1").arg(auditOf({}).size());
        return out.join(u' ');
    }
    // The audit log's summaries of the given types (every type when none is given).
    QStringList auditOf(const QStringList& types)
    {
        QStringList out;
        for (const SecurityAuditEvent& e : f->store().getSecurityAuditLog(InventoryFixture::kTenant, 100))
            if (types.isEmpty() || types.contains(e.event_type))
                out << e.event_type + u':' + e.summary;
        return out;
    }
    void onSheet(const QString& sheet, const std::function<void(QDialog*)>& body)
    {
        QVERIFY(whileDialogShows(
            [&] {
                if (sheet == QLatin1String("take"))
                    f->page().openStockTakeDialog();
                else if (sheet == QLatin1String("labels"))
                    f->page().openLabels();
                else
                    f->page().openStockTransferDialog();
            },
            body));
    }

private slots:
    void init()
    {
        f = std::make_unique<InventoryFixture>();
        QVERIFY(f->open());
        sugar = f->item("Sugar", 150, [](InventoryItem& it) {
            it.stock_qty = 47;
            it.cost_price = 100;
            it.barcode = kScanSugar;
        });
        candles = f->item("Candles", 40, [](InventoryItem& it) {
            it.stock_qty = 20;
            it.cost_price = 30;
            it.sku = "CAN-6";
            it.barcode = kScanCandles;
        });
        shirt = f->item("Shirt", 900, [](InventoryItem& it) {
            it.cost_price = 500;
            it.stock_qty = 10;
            it.variants = {ProductVariant{"v-s", "Small", "SH-S", kScanSmall, 900, 0, 0, 0, 4},
                           ProductVariant{"v-l", "Large", "SH-L", "6001111111123", 900, 0, 0, 0, 6}};
        });
    }
    void cleanup()
    {
        dropDeskAnswers();
        f.reset();
    }

    void aScanPicksItsRowAndIsNeverTyped_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("into");    // the row whose box has the keyboard, or a field's hint
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("focused"); // the row focused after the scan
        QTest::addColumn<QString>("counts");  // every box after it, row by row
        QTest::addColumn<QString>("notice");
        const QString none;
        const auto take = [](int sugar, int candles, int small) {
            return QStringLiteral("Candles=%1 Shirt \u2014 Large=6 Shirt \u2014 Small=%2 Sugar=%3").arg(candles).arg(small).arg(sugar);
        };
        const QString moved = QStringLiteral("Candles=0 Shirt=0 Sugar=0");
        QTest::newRow("stock take: into another count") << "take" << "Sugar" << kScanCandles << "Candles" << take(47, 21, 4) << none;
        QTest::newRow("stock take: the box's own item") << "take" << "Candles" << kScanCandles << "Candles" << take(47, 21, 4)
                                                       << none;
        QTest::newRow("stock take: a variant's code") << "take" << "Sugar" << kScanSmall << kSmallRow << take(47, 20, 5) << none;
        QTest::newRow("stock take: an SKU") << "take" << "Sugar" << "CAN-6" << "Candles" << take(47, 21, 4) << none;
        QTest::newRow("stock take: into the notes")
            << "take" << "Audit reference" << kScanSugar << "Sugar" << take(48, 20, 4) << none;
        QTest::newRow("stock take: a code of no item")
            << "take" << "Sugar" << kScanUnknown << "Sugar" << take(47, 20, 4)
            << "No item on this sheet has the code 5012345678900.";
        QTest::newRow("transfer: into another quantity") << "transfer" << "Sugar" << kScanCandles << "Candles" << moved << none;
        QTest::newRow("transfer: into the destination") << "transfer" << "e.g. " << kScanSugar << "Sugar" << moved << none;
        const QString labels = QStringLiteral("Candles=1 Shirt (Large)=1 Shirt (Small)=1 Sugar=1");
        QTest::newRow("labels: into another copies box") << "labels" << "Sugar" << kScanCandles << "Candles" << labels << none;
        QTest::newRow("labels: a variant's code") << "labels" << "Candles" << kScanSmall << "Shirt (Small)" << labels << none;
        QTest::newRow("transfer: a code of no item")
            << "transfer" << "Candles" << kScanUnknown << "Candles" << moved
            << "No item on this sheet has the code 5012345678900.";
    }
    void aScanPicksItsRowAndIsNeverTyped()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, into);
        QFETCH(QString, code);
        QFETCH(QString, focused);
        QFETCH(QString, counts);
        QFETCH(QString, notice);
        const QString before = books();
        onSheet(sheet, [&](QDialog* d) {
            // Sugar 47, Candles 20 and the Shirt's variants, or on a transfer one row an item.
            QLineEdit* field = hintedField(d, into);
            QWidget* target = field ? static_cast<QWidget*>(field) : anyBox(d, into);
            QVERIFY(target);
            QVERIFY(giveFocus(d, target));
            if (field)
                QVERIFY(KeyboardTyping::byHand(QStringLiteral("Kisumu")));
            QVERIFY(KeyboardTyping::scan(code));
            QVERIFY(d->isVisible());
            if (field)
                QCOMPARE(field->text(), QStringLiteral("Kisumu"));
            QStringList shown;
            auto* t = d->findChild<QTableWidget*>();
            for (int r = 0; r < t->rowCount(); ++r)
                shown << t->item(r, 0)->text() + u'=' + boxValue(anyBox(d, t->item(r, 0)->text()));
            shown.sort();
            QCOMPARE(shown.join(u' '), counts);
            QCOMPARE(focusedSheetRow(d), focused);
            QCOMPARE(sheetNotice(d), notice);
        });
        QCOMPARE(books(), before);
    }

    // Enter typed by hand, in a box or on the button row, commits nothing; the button asks first,
    // naming the totals, and "Keep Editing" keeps the sheet as it was typed.
    void onlyTheButtonAndItsQuestionCommit_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("audit");
        QTest::newRow("stock take")
            << "take"
            << "Set the counted stock of 2 item(s), net variance KES -700.00, and post it to the ledger?"
            << "Candles=20 Shirt/Large=6 Shirt/Small=3 Shirt=9 Sugar=45"
            << QStringList{"stock_adjust:Automatic stock move on 'Shirt (Small)': -1.00 (from 4.00 to 3.00 pcs)",
                           "stock_adjust:Automatic stock move on 'Sugar': -2.00 (from 47.00 to 45.00 pcs)",
                           "stock_take:Stock take committed: 2 item(s) adjusted, net variance -700.00 (journal JRN-0001)"};
        QTest::newRow("transfer")
            << "transfer" << "Dispatch 1 line(s), 2 unit(s) worth KES 200.00, to Kisumu?"
            << "Candles=20 Shirt/Large=6 Shirt/Small=4 Shirt=10 Sugar=45"
            << QStringList{"stock_adjust:Automatic stock move on 'Sugar': -2.00 (from 47.00 to 45.00 pcs)",
                           "stock_transfer:Stock transfer TRF-0001 out Duka la Mama \u2014 Main Store \u2192 Kisumu: "
                           "1 line(s), 2.00 unit(s), value 200.00"};
    }
    void onlyTheButtonAndItsQuestionCommit()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, question);
        QFETCH(QString, after);
        QFETCH(QStringList, audit);
        const QString before = books();
        QStringList asked;
        onSheet(sheet, [&](QDialog* d) {
            if (sheet == QLatin1String("transfer")) {
                d->findChild<QCheckBox*>()->setChecked(false); // no note to save
                QVERIFY(giveFocus(d, hintedField(d, "e.g. ")));
                QVERIFY(KeyboardTyping::byHand("Kisumu", Qt::Key_Return));
            }
            QVERIFY(giveFocus(d, sheetBox(d, "Sugar")));
            QVERIFY(KeyboardTyping::press(Qt::Key_A, Qt::ControlModifier));
            QVERIFY(KeyboardTyping::byHand(sheet == QLatin1String("take") ? "45" : "2", Qt::Key_Return));
            if (sheet == QLatin1String("take")) {
                QVERIFY(giveFocus(d, sheetBox(d, kSmallRow)));
                QVERIFY(KeyboardTyping::press(Qt::Key_A, Qt::ControlModifier));
                QVERIFY(KeyboardTyping::byHand("3", Qt::Key_Enter));
            }
            QVERIFY(d->isVisible());
            QCOMPARE(books(), before);

            auto* commit = d->findChild<QPushButton*>(QStringLiteral("PrimaryBtn"));
            QVERIFY(!commit->isDefault() && !commit->autoDefault());
            answerWhen<QMessageBox>([&](QMessageBox* q) {
                asked << q->text();
                if (!pressIn(q, Qt::Key_Return)) // its default keeps the sheet
                    q->reject();
            });
            commit->click();
            QVERIFY(d->isVisible());
            QCOMPARE(books(), before);
            QCOMPARE(sheetBox(d, "Sugar")->value(), sheet == QLatin1String("take") ? 45.0 : 2.0);
            pressAndAnswer(commit, sheet == QLatin1String("take") ? "Commit" : "Complete");
            QVERIFY(!d->isVisible());
        });
        QCOMPARE(asked, QStringList{question});
        QCOMPARE(books().section(QStringLiteral(" journals"), 0, 0), after);
        QStringList own = auditOf({"stock_take", "stock_transfer", "stock_adjust"});
        own.sort();
        QCOMPARE(own, audit);
    }

    // A count or quantity typed far above what is held asks, naming both figures; set back, the
    // box holds what it held and nothing is moved.
    void aQuantityFarAboveWhatIsHeldAsks_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("question"); // empty: none asked
        QTest::addColumn<double>("kept");
        QTest::newRow("a scan's digits typed into a count")
            << "take" << "Sugar" << "6164000" << "6,164,000 pcs of Sugar, where 47 pcs are held. Take this quantity?"
            << 47.0;
        QTest::newRow("above ten times the count held")
            << "take" << "Candles" << "201" << "201 pcs of Candles, where 20 pcs are held. Take this quantity?" << 20.0;
        QTest::newRow("ten times the count held") << "take" << "Candles" << "200" << "" << 200.0;
        QTest::newRow("a transfer above a thousand")
            << "transfer" << "Sugar" << "1001" << "1,001 pcs of Sugar, where 47 pcs are held. Take this quantity?" << 0.0;
    }
    void aQuantityFarAboveWhatIsHeldAsks()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, row);
        QFETCH(QString, typed);
        QFETCH(QString, question);
        QFETCH(double, kept);
        const QString before = books();
        QStringList asked;
        onSheet(sheet, [&](QDialog* d) {
            QVERIFY(giveFocus(d, sheetBox(d, row)));
            QVERIFY(KeyboardTyping::press(Qt::Key_A, Qt::ControlModifier));
            answerWhen<QMessageBox>([&](QMessageBox* q) {
                asked << q->text();
                if (!pressIn(q, Qt::Key_Return)) // its default sets the box back
                    q->reject();
            });
            QVERIFY(KeyboardTyping::byHand(typed, Qt::Key_Tab));
            QCOMPARE(sheetBox(d, row)->value(), kept);
            QVERIFY(d->isVisible());
        });
        QCOMPARE(asked, question.isEmpty() ? QStringList() : QStringList{question});
        QCOMPARE(books(), before);
    }

    // Tab goes from one count to the next in row order, and the row of the box with the focus is
    // the table's current one.
    void tabWalksTheCountsInRowOrder()
    {
        onSheet("take", [&](QDialog* d) {
            auto* t = d->findChild<QTableWidget*>();
            QVERIFY(giveFocus(d, sheetBox(d, t->item(0, 0)->text())));
            QStringList walked{focusedSheetRow(d)};
            for (int r = 1; r < t->rowCount(); ++r) {
                QVERIFY(KeyboardTyping::press(Qt::Key_Tab));
                walked << focusedSheetRow(d);
                QCOMPARE(t->currentRow(), r);
            }
            QStringList rows;
            for (int r = 0; r < t->rowCount(); ++r)
                rows << t->item(r, 0)->text();
            QCOMPARE(walked, rows);
        });
    }

    // On the products page a scan searches for its code alone, whatever the search held.
    void aScanOnTheProductsPageSearchesForItAlone()
    {
        InventoryPage& page = f->page();
        QVERIFY(showWithTheKeyboard(&page));
        QLineEdit* search = f->a().searchEdit();
        search->setFocus(Qt::MouseFocusReason);
        QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() == search; }));
        QVERIFY(KeyboardTyping::byHand("sug"));
        QVERIFY(KeyboardTyping::scan(kScanCandles));
        QCOMPARE(search->text(), kScanCandles);
        QVERIFY(KeyboardTyping::scan(kScanSugar));
        QCOMPARE(search->text(), kScanSugar);
        f->settle();
        QTRY_COMPARE(f->a().rowNames(), QStringList{"Sugar"});
        // The table has the keyboard: the scan still searches.
        f->a().table()->setFocus(Qt::MouseFocusReason);
        QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() == f->a().table(); }));
        QVERIFY(KeyboardTyping::scan(kScanCandles));
        QCOMPARE(search->text(), kScanCandles);
    }

    // A dialog over the products page takes no scan as typing: the Restock box and the item form's
    // fields keep what they held and say why; the item form's barcode box takes the code alone and
    // saves nothing.
    void aScanIntoADialogOverThePage_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("value");  // the focused control's value after the scan
        QTest::addColumn<QString>("notice");
        const QString refusal =
            QStringLiteral("A scan was received: finish or cancel this first, then scan the item again.");
        QTest::newRow("restock") << "restock" << "7" << refusal;
        QTest::newRow("item form: the name") << "name" << "Sugar" << refusal;
        QTest::newRow("item form: the barcode") << "barcode" << "6161234567892" << "";
    }
    void aScanIntoADialogOverThePage()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, value);
        QFETCH(QString, notice);
        InventoryPage& page = f->page();
        QVERIFY(showWithTheKeyboard(&page));
        const QString before = books();
        bool shown = false;
        answerWhen<QDialog>([&](QDialog* d) {
            shown = true;
            QWidget* target = nullptr;
            if (dialog == QLatin1String("restock"))
                target = d->findChild<QDoubleSpinBox*>();
            else
                target = hintedField(d, dialog == QLatin1String("name") ? "e.g. Ballpoint" : "Scan or type");
            QVERIFY(target);
            QVERIFY(giveFocus(d, target));
            if (dialog == QLatin1String("restock")) {
                QVERIFY(KeyboardTyping::press(Qt::Key_A, Qt::ControlModifier));
                QVERIFY(KeyboardTyping::byHand("7"));
            }
            QVERIFY(KeyboardTyping::scan("6161234567892"));
            QVERIFY(d->isVisible());
            const auto* box = qobject_cast<QDoubleSpinBox*>(target);
            QCOMPARE(box ? QString::number(box->value()) : static_cast<QLineEdit*>(target)->text(), value);
            auto* shownNotice = d->findChild<QLabel*>(QStringLiteral("ScanRefusedNotice"));
            QCOMPARE(shownNotice && shownNotice->isVisible() ? shownNotice->text() : QString(), notice);
            d->reject();
        });
        if (dialog == QLatin1String("restock"))
            page.restockItem(sugar);
        else
            page.openItemDialog(&sugar);
        QVERIFY(shown);
        QCOMPARE(books(), before);
        QCOMPARE(f->stored(sugar.id).barcode, kScanSugar);
    }

    // A Restock quantity far above what is held asks, naming both figures; set back, nothing moves.
    void aRestockFarAboveWhatIsHeldAsks()
    {
        f->page();
        const QString before = books();
        QStringList asked;
        answerWhen<QInputDialog>([&](QInputDialog* d) {
            answerWhen<QMessageBox>([&](QMessageBox* q) {
                asked << q->text();
                q->reject();
            }, d);
            d->setDoubleValue(616400);
            d->accept();
        });
        f->page().restockItem(sugar);
        QCOMPARE(asked, QStringList{"616,400 pcs of Sugar, where 47 pcs are held. Take this quantity?"});
        QCOMPARE(books(), before);
    }

    // The scans and keys above in a program of their own on an X display of its own: keys go
    // where the X server sends them, with and without a window manager.
    void onAnXDisplay_data()
    {
        XvfbScreen::addWindowManagerRows();
    }
    void onAnXDisplay()
    {
        QFETCH(bool, windowManager);
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            QSKIP("this is the child on the display");
        const QStringList runs{"aScanPicksItsRowAndIsNeverTyped", "onlyTheButtonAndItsQuestionCommit",
                               "aQuantityFarAboveWhatIsHeldAsks", "aScanOnTheProductsPageSearchesForItAlone",
                               "aScanIntoADialogOverThePage"};
        QStringList passes;
        for (const QString& run : runs)
            passes << "PASS   : TstStockScans::" + run;
        QString why;
        QVERIFY2(XvfbScreen::passesOnADisplay(QSize(1366, 768), runs, windowManager, passes, &why), qPrintable(why));
    }

    // The stock take after a scan picked a row, and its commit question, as a user sees them.
    void shots()
    {
        const QString out = qEnvironmentVariable("ZUVENIKA_SHOTS_OUT");
        if (out.isEmpty())
            QSKIP("shots are taken when ZUVENIKA_SHOTS_OUT names a folder");
        for (const QSize size : {QSize(860, 560), QSize(1366, 768)}) {
            onSheet("take", [&](QDialog* d) {
                d->resize(size);
                QVERIFY(giveFocus(d, sheetBox(d, "Sugar")));
                QVERIFY(KeyboardTyping::scan(kScanSmall));
                QVERIFY(KeyboardTyping::scan(kScanCandles));
                QVERIFY(saveShotIfAsked(d->grab().toImage(),
                                        QStringLiteral("stocktake-scanned-%1x%2.png").arg(size.width()).arg(size.height())));
                answerWhen<QMessageBox>([&](QMessageBox* q) {
                    QImage sheet = d->grab().toImage();
                    QPainter paint(&sheet);
                    paint.drawImage(QPoint((sheet.width() - q->width()) / 2, (sheet.height() - q->height()) / 2),
                                    q->grab().toImage());
                    paint.end();
                    QVERIFY(saveShotIfAsked(sheet, QStringLiteral("stocktake-question-%1x%2.png")
                                                       .arg(size.width())
                                                       .arg(size.height())));
                    q->reject();
                });
                d->findChild<QPushButton*>(QStringLiteral("PrimaryBtn"))->click();
            });
        }
    }
};

ZUVENIKA_TEST_MAIN(TstStockScans)
#include "tst_stockscans.moc"
