// The sale screen in the real window at its first size and on a common shop laptop (1366 x 768),
// with a cart of five lines, two of them with names of 30 characters: every product name of the
// catalogue readable, the totals and both completion buttons in view without scrolling, nothing of
// the sale card cut short, and the user dock and the sales-rep picker whole or elided with the
// whole text in their tool tip. ZUVENIKA_SHOTS_OUT=<folder> keeps the pictures.
#include "TestRegistry.h"
#include "MainWindowTestAccess.h"
#include "RecordBuilders.h"
#include "ShotsOut.h"
#include "WindowFixture.h"

#include "mainwindow/MainWindow.h"
#include "pages/pos/PosPage.h"
#include "ui/theme/IconFont.h"
#include "ui/theme/Theme.h"
#include "store/VaultDatabase.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QStringList kNames{"Kensalt Iodated Table Salt 1kg", "Pembe Maize Flour Premium 2 kg", "Brookside Milk 500ml",
                         "Menengai Soap 800g", "Sugar 2kg"};

// A label shows its whole text, or (drawn cut short) carries the whole text in its tool tip.
QString cutWithoutTip(const QLabel* label, const QString& whole)
{
    if (label->text() != whole)
        return label->text();
    if (label->width() >= label->fontMetrics().horizontalAdvance(whole) + label->contentsMargins().left()
                               + label->contentsMargins().right())
        return QString();
    return label->toolTip() == whole ? QString() : whole;
}

} // namespace

class TstSaleScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { IconFont::init(); }

    void saleScreenAtShopSizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("dark");
        QTest::newRow("the window's first size") << QSize(1360, 860) << false;
        QTest::newRow("a shop laptop") << QSize(1366, 768) << false;
        QTest::newRow("a shop laptop, dark") << QSize(1366, 768) << true;
    }
    void saleScreenAtShopSizes()
    {
        QFETCH(QSize, size);
        QFETCH(bool, dark);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        VaultDatabase& db = f.whole();
        QList<InventoryItem> items;
        for (const QString& name : kNames) {
            items << makeItem(WindowFixture::kTenantId, QString(), name, 40, 100 + 10 * items.size());
            QVERIFY(db.upsertInventoryItem(items.last(), false));
        }
        QCOMPARE(kNames.at(0).size(), 30);
        QCOMPARE(kNames.at(1).size(), 30);
        Theme::apply(*qApp, dark);
        MainWindow w(&db, nullptr, nullptr);
        MainWindowTestAccess a(w);
        w.resize(size);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.switchToPage(QStringLiteral("pos")));
        PosPage* pos = a.posPage();
        for (const InventoryItem& item : items)
            QVERIFY(pos->addProductToCart(item, nullptr, QString()));
        for (QFrame* toast : w.findChildren<QFrame*>(QStringLiteral("FloatingToastCard")))
            delete toast;
        QTest::qWait(400); // the page's slide-in
        QCoreApplication::processEvents();
        const QString file = QStringLiteral("sale-screen-%1x%2%3.png")
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(dark ? QStringLiteral("-dark") : QString());
        QVERIFY(saveShotIfAsked(grabAsShown(&w), file));

        // The catalogue's product column holds every name (or elides it with the name in its tip).
        auto* catalog = pos->findChild<QTableView*>();
        QVERIFY(catalog);
        const QFontMetrics fm(catalog->font());
        const int column = catalog->columnWidth(0);
        QVERIFY2(column >= 160, qPrintable(QString::number(column)));
        const QString header = catalog->model()->headerData(0, Qt::Horizontal).toString();
        QVERIFY2(catalog->horizontalHeader()->sectionSize(0) >= fm.horizontalAdvance(header.toUpper()),
                 qPrintable(QString::number(catalog->horizontalHeader()->sectionSize(0))));
        // Beside its picture, each name takes at most the two lines of a row.
        const int textWidth = column - catalog->iconSize().width() - 24;
        for (int r = 0; r < catalog->model()->rowCount(); ++r) {
            const QModelIndex cell = catalog->model()->index(r, 0);
            const QString name = cell.data(Qt::DisplayRole).toString().section(u'\n', 0, 0);
            const QString tip = cell.data(Qt::ToolTipRole).toString();
            QVERIFY2(tip.contains(name), qPrintable(tip));
            QFont font = catalog->font();
            font.setWeight(cell.data(Qt::FontRole).value<QFont>().weight());
            const QFontMetrics names(font);
            const QRect need = names.boundingRect(QRect(0, 0, textWidth, 1000), Qt::TextWordWrap, name);
            QVERIFY2(need.height() < 3 * names.lineSpacing(), qPrintable(name + QStringLiteral(" in %1 px").arg(textWidth)));
        }

        // The totals and the two completion buttons show without scrolling.
        auto* scroll = pos->findChild<QScrollArea*>(QStringLiteral("SaleCardScroll"));
        QVERIFY(scroll);
        QPushButton* complete = nullptr;
        QPushButton* completePrint = nullptr;
        for (QPushButton* b : pos->findChildren<QPushButton*>()) {
            if (b->text() == QLatin1String("  Complete Sale (F9)"))
                complete = b;
            if (b->text() == QLatin1String("  Complete && Print Receipt"))
                completePrint = b;
        }
        QVERIFY(complete && completePrint);
        QVERIFY(shownWhole(complete, &w));
        QVERIFY(shownWhole(completePrint, &w));
        QLabel* total = nullptr;
        for (QLabel* l : pos->findChildren<QLabel*>())
            if (l->text() == QLatin1String("Total Due"))
                total = l;
        QVERIFY(total && shownWhole(total->parentWidget(), &w));
        QCOMPARE(firstCutControl(scroll->parentWidget()), QString()); // the whole sale card
        QCOMPARE(firstCutControl(catalog->parentWidget()->parentWidget()), QString()); // the catalogue card
        // Every field's hint shows whole in its field: it is often the field's only label, and a
        // tool tip does not make up for it cut.
        for (QLineEdit* edit : pos->findChildren<QLineEdit*>()) {
            const QString hint = edit->placeholderText();
            if (!edit->isVisible() || !edit->text().isEmpty() || hint.isEmpty())
                continue;
            QVERIFY2(edit->fontMetrics().horizontalAdvance(hint) <= shots::editRoom(edit), qPrintable(hint));
        }

        // The operator's name and the sales-rep picker.
        auto* name = w.findChild<QLabel*>(QStringLiteral("UserDockName"));
        QVERIFY(name);
        QCOMPARE(cutWithoutTip(name, QStringLiteral("Amina Wanjiru")), QString());
        QComboBox* reps = nullptr;
        for (QComboBox* c : pos->findChildren<QComboBox*>())
            if (c->currentText().startsWith(QLatin1String("Rep: ")))
                reps = c;
        QVERIFY(reps);
        QVERIFY2(reps->width() >= reps->sizeHint().width() || reps->toolTip().contains(reps->currentText()),
                 qPrintable(reps->toolTip()));

    }
};

ZUVENIKA_TEST_MAIN(TstSaleScreen)
#include "tst_salescreen.moc"
