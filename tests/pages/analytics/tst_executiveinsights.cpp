// The owner's studio of category margins, the salesperson leaderboard and dead stock, opened from
// the analytics page, and the board pack it exports: the tables and the printed pack agree on the
// same sales, an empty shop shows empty tables and the pack's empty rows, names print as typed,
// and a pack that could not be written says so, keeps the older file and opens nothing.
#include "AnalyticsDeskFixture.h"
#include "FileSizeLimit.h"
#include "OutputReaders.h"
#include "RecordBuilders.h"
#include "RecordingUrlHandler.h"
#include "TestRegistry.h"
#include "ToastReader.h"

#include "pages/analytics/insights/ExecutiveInsightsDialog.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/Category.h"
#include "store/items/InventoryItem.h"
#include "store/settings/TenantConfig.h"
#include "ui/theme/Theme.h"
#include "ui/widgets/SegmentedBar.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// withStudio looks the studio up by this exact window title, so the constant has to change
// together with the dialog's own title; otherwise no body runs and withStudio returns false.
const QString kInsightsStudioTitle = QStringLiteral("Executive Profit Margins, Staff Leaderboard & Dead-Stock Studio");

using Rows = QList<QStringList>;

// Reads a table as the text of its cells, row by row, so a whole table can be compared in one go.
// A table without rows gives an empty list, equal to the Rows{} of an empty shop.
Rows tableRows(const QDialog* d, const char* name)
{
    Rows rows;
    const auto* table = d->findChild<QTableWidget*>(QLatin1String(name));
    // A missing table comes back as one row naming it. The comparison then fails with that name in
    // its output, and a missing table cannot pass for an empty one.
    if (!table)
        return {{QStringLiteral("no table ") + QLatin1String(name)}};
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
        rows << cells;
    }
    return rows;
}

// Gives an empty list when the bar is missing, which fails against the three labels each row
// expects. The labels carry the row counts, so they check the counts as well as the names.
QStringList segmentLabels(const QDialog* d)
{
    QStringList labels;
    if (const auto* bar = d->findChild<SegmentedBar*>(QStringLiteral("InsightsTabs")))
        for (int i = 0; i < bar->segmentCount(); ++i)
            labels << bar->segmentLabel(i);
    return labels;
}

// Searches all descendants, not just direct children, and returns the first button whose text
// matches exactly, or nullptr when none does.
QPushButton* buttonOf(const QWidget* w, const QString& text)
{
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

QPushButton* exportButtonOf(const QDialog* d)
{
    // The two leading spaces belong to the button's label and have to be kept for the exact match
    // in buttonOf.
    return buttonOf(d, QStringLiteral("  Export Executive Board Pack PDF"));
}

} // namespace

// init opens a new shop and page for each data row and cleanup closes them, so tenants, sales and
// rights never carry over from one row to the next. Files written to dir do carry over.
class TstExecutiveInsights : public QObject
{
    Q_OBJECT

    AnalyticsDeskFixture fx;
    // Created once with the test object and not emptied between rows. That is why tests name their
    // files apart or overwrite them, and why the refused-path test compares listings instead of
    // expecting an empty folder.
    QTemporaryDir dir;

    // Reads the stored config and changes two fields, so the other settings keep their values. A
    // failed check leaves only this helper: the failure is recorded, but the calling test runs on.
    void setTenant(const QString& name, const QString& currency)
    {
        TenantConfig config = fx.store().tenantConfig();
        config.name = name;
        config.base_currency = currency;
        QVERIFY(fx.store().saveTenantConfig(config));
    }

    // A paid receipt of one line, untaxed, on that day, by the salesperson when one is named.
    void sell(const char* number, const char* item, double qty, double price, const QDate& day,
              const QString& salesperson = QString())
    {
        // The total handed over is quantity times price, so two hammers at 800 make a receipt of
        // 1,600.
        fx.shop->doc(QLatin1String(number), QStringLiteral("receipt"), QStringLiteral("paid"), qty * price,
                     [&](FinancialDocument& d) {
                         DocumentLineItem line;
                         line.item_id = QLatin1String(item);
                         line.name = QLatin1String(item);
                         line.quantity = qty;
                         line.unit_price = price;
                         d.line_items = {line};
                         // With no tax and a subtotal equal to the total, the whole amount counts
                         // as revenue; a VAT share would lower the figures the tables are expected
                         // to show.
                         d.tax_total = 0;
                         d.subtotal = d.grand_total;
                         // The day decides how long the item has been unsold: from 25 December
                         // 2025 to 10 March 2026 is 6 + 31 + 28 + 10 = 75 days.
                         d.created_at = KpiFixture::at(day);
                         // Without a name the metadata is left alone, and the sale is expected on
                         // the leaderboard under "Counter / Store Cashier". The name goes into the
                         // JSON unescaped, so it must hold no quote or backslash.
                         if (!salesperson.isEmpty())
                             d.metadata = QStringLiteral("{\"salesperson_name\":\"%1\"}").arg(salesperson);
                     });
    }

    // Two categories, one selling at a loss; a hammer sold today by a named salesperson, varnish
    // last sold 75 days ago at the counter, a trowel never sold and a service that holds no stock.
    void seedSales()
    {
        // The ids are what the items below refer to; the names are what the margins table and the
        // pack show.
        for (const auto& [id, name] : {std::pair{"cat-tools", "Hand Tools"}, std::pair{"cat-paint", "Paint"}}) {
            Category c;
            c.id = QLatin1String(id);
            c.tenant_id = KpiFixture::kTenant;
            c.name = QLatin1String(name);
            QVERIFY(fx.store().upsertCategory(c, false));
        }
        // Mind the order of the last three numbers: stock, selling price, then cost.
        const auto stocked = [&](const char* id, const char* name, const char* sku, const char* category, double stock,
                                 double price, double cost) {
            InventoryItem it =
                makeItem(KpiFixture::kTenant, QLatin1String(id), QLatin1String(name), stock, price, cost);
            it.sku = QLatin1String(sku);
            it.category_id = QLatin1String(category);
            it.updated_at = QStringLiteral("2025-06-01T08:00:00.000Z"); // stocked long before the sales
            QVERIFY(fx.store().upsertInventoryItem(it, false));
        };
        // Sold on the current day, so it is left out of dead stock. Two sold at 800 with a cost of
        // 500 give 1,600 - 1,000 = 600 profit, or 37.5% of revenue.
        stocked("hammer", "Claw Hammer", "HT-001", "cat-tools", 4, 800, 500);
        // Costs more than it sells for: 400 - 650 = -250, a margin of -62.5%. The tables still
        // expect 10 in stock after one is sold, so recording a sale here does not draw stock down.
        // Dead stock is valued at cost: 10 x 650 = 6,500.
        stocked("varnish", "Yacht Varnish 1L", "PT-9", "cat-paint", 10, 400, 650);
        // The empty SKU covers the name shown without brackets, where the varnish reads "Yacht
        // Varnish 1L [PT-9]". At cost it ties up 6 x 300 = 1,800, which brings dead stock to
        // 8,300.
        stocked("trowel", "Plaster Trowel", "", "cat-tools", 6, 450, 300);
        sell("RCP-0001", "hammer", 2, 800, QDate(2026, 3, 10), QStringLiteral("Wanjiru Kamau"));
        sell("RCP-0002", "varnish", 1, 400, QDate(2025, 12, 25));
    }

    // Runs body over the studio the page's button opens; false when none opened.
    bool withStudio(const std::function<void(QDialog*)>& body)
    {
        QPushButton* open = fx.page->findChild<QPushButton*>(QStringLiteral("ExecutiveStudioButton"));
        // A hidden button counts as no studio, and the return comes before any watcher is set.
        if (!open || !open->isVisible())
            return false;
        bool opened = false;
        // Lives only for this call, like opened and body, which the lambda below holds by
        // reference.
        QObject watch;
        // Set before the click, because body has to run while the studio is up. opened turns true
        // before body starts, so a check that fails inside body does not make this return false.
        whenModalTitled(&watch, kInsightsStudioTitle, [&](QDialog* d) {
            opened = true;
            body(d);
        });
        open->click();
        // Handles events still queued before opened is read.
        QCoreApplication::processEvents();
        return opened;
    }

private slots:
    void init() { QVERIFY(fx.open()); }
    // The fixture drops the page before the shop, as the page was given a pointer to the shop's
    // store.
    void cleanup() { fx.close(); }

    // The same read shown in the studio and printed in the pack, under the tenant's currency or
    // the default one.
    void theStudioAndThePackAgree_data()
    {
        QTest::addColumn<bool>("withSales");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QStringList>("labels");
        // Categories, staff and dead hold the exact rows of the studio's three tables, while
        // printed holds pieces of text looked for in the pack.
        QTest::addColumn<Rows>("categories");
        QTest::addColumn<Rows>("staff");
        QTest::addColumn<Rows>("dead");
        QTest::addColumn<QStringList>("printed");

        // The null currency is stored as it is, and the pack is expected to fall back to KES. With
        // nothing sold, each table is empty and the pack prints a sentence in place of each
        // section's rows.
        QTest::newRow("no sales, no currency")
            << false << QString()
            << QStringList{"Gross Margin by Category (0)", "Staff Sales Leaderboard (0)", "Dead Stock 60d+ (0)"}
            << Rows{} << Rows{} << Rows{}
            << QStringList{"Base Currency: KES",
                           "Settled Revenue KES 0.00",
                           "Gross Profit KES 0.00",
                           "Dead Stock (60d+ Tied Capital) KES 0.00 (0 SKUs)",
                           "No settled category sales recorded yet.",
                           "No attributed staff sales recorded yet.",
                           "Zero dead-stock items — all stocked items moved within the last 60 days."};
        // Totals follow from the seeded sales: revenue 1,600 + 400 = 2,000 and profit 600 - 250 =
        // 350. The two outputs word some rows differently: the table has two spaces after "#1" and
        // "75 days", where the pack text is matched with one space and "75 days unsold".
        QTest::newRow("a shop's sales in KES")
            << true << QStringLiteral("KES")
            << QStringList{"Gross Margin by Category (2)", "Staff Sales Leaderboard (2)", "Dead Stock 60d+ (2)"}
            << Rows{{"Hand Tools", "2.0", "KES 1,600.00", "KES 1,000.00", "KES 600.00", "37.5%"},
                    {"Paint", "1.0", "KES 400.00", "KES 650.00", "KES -250.00", "-62.5%"}}
            << Rows{{"#1  Wanjiru Kamau", "1", "KES 1,600.00", "KES 1,600.00", "KES 0.00"},
                    {"#2  Counter / Store Cashier", "1", "KES 400.00", "KES 400.00", "KES 0.00"}}
            << Rows{{"Yacht Varnish 1L [PT-9]", "10.0 pcs", "KES 6,500.00", "75 days"},
                    {"Plaster Trowel", "6.0 pcs", "KES 1,800.00", "Never Sold (60d+)"}}
            << QStringList{"Settled Revenue KES 2,000.00",
                           "Gross Profit KES 350.00",
                           "KES 8,300.00 (2 SKUs)",
                           "Hand Tools 2.0 KES 1,600.00 KES 1,000.00 KES 600.00 37.5%",
                           "Paint 1.0 KES 400.00 KES 650.00 KES -250.00 -62.5%",
                           "#1 Wanjiru Kamau 1 KES 1,600.00 KES 1,600.00 KES 0.00",
                           "#2 Counter / Store Cashier 1 KES 400.00 KES 400.00 KES 0.00",
                           "Yacht Varnish 1L [PT-9] 10.0 pcs KES 6,500.00 75 days unsold",
                           "Plaster Trowel 6.0 pcs KES 1,800.00 Never Sold (60d+)"};
        // The amounts equal those of the KES row, since the base currency changes only the code
        // printed and nothing is converted. A few pack lines are enough here, as the layout is
        // covered above.
        QTest::newRow("a shop's sales in UGX")
            << true << QStringLiteral("UGX")
            << QStringList{"Gross Margin by Category (2)", "Staff Sales Leaderboard (2)", "Dead Stock 60d+ (2)"}
            << Rows{{"Hand Tools", "2.0", "UGX 1,600.00", "UGX 1,000.00", "UGX 600.00", "37.5%"},
                    {"Paint", "1.0", "UGX 400.00", "UGX 650.00", "UGX -250.00", "-62.5%"}}
            << Rows{{"#1  Wanjiru Kamau", "1", "UGX 1,600.00", "UGX 1,600.00", "UGX 0.00"},
                    {"#2  Counter / Store Cashier", "1", "UGX 400.00", "UGX 400.00", "UGX 0.00"}}
            << Rows{{"Yacht Varnish 1L [PT-9]", "10.0 pcs", "UGX 6,500.00", "75 days"},
                    {"Plaster Trowel", "6.0 pcs", "UGX 1,800.00", "Never Sold (60d+)"}}
            << QStringList{"Base Currency: UGX", "UGX 8,300.00 (2 SKUs)"};
    }
    void theStudioAndThePackAgree()
    {
        QFETCH(bool, withSales);
        QFETCH(QString, currency);
        QFETCH(QStringList, labels);
        QFETCH(Rows, categories);
        QFETCH(Rows, staff);
        QFETCH(Rows, dead);
        QFETCH(QStringList, printed);
        // Tenant and sales have to be stored before the studio opens, because it does not read
        // again while it is up.
        setTenant(QStringLiteral("Duka la Mama"), currency);
        if (withSales)
            seedSales();

        // A failed comparison in here leaves only the lambda. The failure is recorded, withStudio
        // still returns true, and the pack below is checked as well.
        QVERIFY(withStudio([&](QDialog* d) {
            QCOMPARE(segmentLabels(d), labels);
            QCOMPARE(tableRows(d, "CategoryMarginsTable"), categories);
            QCOMPARE(tableRows(d, "StaffLeaderboardTable"), staff);
            QCOMPARE(tableRows(d, "DeadStockTable"), dead);
            // An empty shop has no cells to look at, and item() would return null. This ends the
            // lambda only; the export below still runs.
            if (!withSales)
                return;
            // Profit green or red by its sign, the dead capital red, the leading columns bold.
            const auto* margins = d->findChild<QTableWidget*>(QStringLiteral("CategoryMarginsTable"));
            // Column 4 is the profit: 600 for the first category and -250 for the second.
            QCOMPARE(margins->item(0, 4)->foreground().color(), QColor(QStringLiteral("#059669")));
            QCOMPARE(margins->item(1, 4)->foreground().color(), QColor(QStringLiteral("#DC2626")));
            QVERIFY(margins->item(1, 4)->font().bold() && margins->item(1, 0)->font().bold());
            const auto* stock = d->findChild<QTableWidget*>(QStringLiteral("DeadStockTable"));
            // Column 2 is the capital tied up in the item.
            QCOMPARE(stock->item(0, 2)->foreground().color(), QColor(QStringLiteral("#DC2626")));
            QVERIFY(stock->item(0, 2)->font().bold());
            QVERIFY(d->findChild<QTableWidget*>(QStringLiteral("StaffLeaderboardTable"))->item(0, 0)->font().bold());
        }));

        // The row's tag in the name keeps one pack per row in the shared folder, so a pack left by
        // an earlier row cannot satisfy a later one.
        const QString path = dir.filePath(QStringLiteral("pack-%1.pdf").arg(QTest::currentDataTag()));
        QVERIFY(fx.page->exportExecutiveBoardPackPdf(path));
        // A4 in points: 210 mm / 25.4 x 72 = 595.3 and 297 mm gives 841.9, rounded to 595 x 842.
        QCOMPARE(pdfPageSizePoints(path).toSize(), QSize(595, 842));
        const QString text = pdfText(path);
        QVERIFY2(text.contains(QStringLiteral("Duka la Mama — Executive Board Pack")), qPrintable(text.left(400)));
        // Each piece must occur somewhere in the text; their order and number are not checked.
        for (const QString& line : printed)
            QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral("\nin: ") + text));
    }

    // The business name is printed as typed, never read as markup; a shop without one prints the
    // suite's name.
    void theBusinessNamePrintsAsTyped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        // Read as markup, "<Jo>" would vanish as an unknown tag and "&" could start an entity, so
        // the title would not match.
        QTest::newRow("markup characters")
            << QStringLiteral("Kim & <Jo> Hardware") << QStringLiteral("Kim & <Jo> Hardware — Executive Board Pack");
        // Spaces alone count as no name.
        QTest::newRow("blank") << QStringLiteral("  ")
                               << QStringLiteral("Zuvenika Rovez Enterprise — Executive Board Pack");
    }
    void theBusinessNamePrintsAsTyped()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        setTenant(name, QStringLiteral("KES"));
        const QString path = dir.filePath(QStringLiteral("named.pdf"));
        QVERIFY(fx.page->exportExecutiveBoardPackPdf(path));
        QVERIFY2(pdfText(path).contains(title), qPrintable(pdfText(path).left(300)));
    }

    // A path the pack cannot be written to returns false and leaves no file behind.
    void unwritablePathsAreRefused_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("blanks") << QStringLiteral("   ");
        QTest::newRow("empty") << QString();
        // The subfolder is never created, so the file has no folder to go into.
        QTest::newRow("missing folder") << QStringLiteral("missing/pack.pdf");
        // Resolves to the temporary folder itself, which cannot be opened as a file.
        QTest::newRow("a folder") << QStringLiteral(".");
    }
    void unwritablePathsAreRefused()
    {
        QFETCH(QString, where);
        // Blank values are passed on untouched. Joined to the folder, three spaces would become an
        // ordinary file name, and the row would no longer test a blank path.
        const QString path = where.trimmed().isEmpty() ? where : dir.filePath(where);
        // Files of earlier tests may already be here, so the listing is compared with itself and
        // not with an empty one.
        const QStringList before = QDir(dir.path()).entryList(QDir::Files);
        QVERIFY(!fx.page->exportExecutiveBoardPackPdf(path));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);
    }

    // The studio's export: the proposed name, then a written pack opened and announced, a disk that
    // fills up keeping the older file with "File not saved", and a cancelled dialog doing nothing.
    void theStudioExportsThePack_data()
    {
        QTest::addColumn<QString>("outcome");
        QTest::newRow("written") << QStringLiteral("written");
        QTest::newRow("disk full") << QStringLiteral("disk full");
        QTest::newRow("cancelled") << QStringLiteral("cancelled");
    }
    void theStudioExportsThePack()
    {
        QFETCH(QString, outcome);
        seedSales();
        const QString path = dir.filePath(QStringLiteral("board-pack.pdf"));
        // Stands for an earlier pack at the same path. Its content is no PDF, so it is easy to
        // tell from a new export.
        const QByteArray older(4096, 'x');
        {
            // The block closes the file, and so flushes it, before the export works on the same
            // path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(older);
        }
        RecordingUrlHandler opened({QStringLiteral("file")});
        QString proposed;
        QString caption;
        QStringList toast;
        bool warning = false;
        QVERIFY(withStudio([&](QDialog* d) {
            // Has to be set before the click that brings up the save dialog. A null path stands
            // for cancelling; the proposed name and the caption are recorded in each case.
            answerSave(outcome == QLatin1String("cancelled") ? QString() : path, &proposed, &caption);
            {
                // Only the "disk full" row fills the optional. The limit covers just the click:
                // seeding the shop and writing the older file come before it, and it is lifted at
                // the end of the block, before the toasts are read.
                std::optional<FileSizeLimit> full;
                if (outcome == QLatin1String("disk full"))
                    full.emplace(64);
                exportButtonOf(d)->click();
            }
            // Toasts are shown on the studio, so they are read while it is still up and kept for
            // the checks after it has gone.
            toast = toastTextsOn(d);
            warning = newestToastIsWarningOn(d);
            QVERIFY(d->isVisible()); // the studio stays open after its export
        }));
        // Checked for all three outcomes, as the name is proposed before the user decides. Its
        // date is the day on which the seeded hammer was sold.
        QCOMPARE(proposed, QStringLiteral("ZuvenikaRovez_Executive_Board_Pack_2026-03-10.pdf"));
        QCOMPARE(caption, QStringLiteral("Export Executive Board Pack PDF | PDF Document (*.pdf)"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        if (outcome == QLatin1String("written")) {
            QCOMPARE(toast, (QStringList{"Executive Board Pack Exported", path}));
            QVERIFY(!warning);
            // Exactly one file is opened, the one just written.
            QCOMPARE(opened.urls(), QList<QUrl>{QUrl::fromLocalFile(path)});
            QVERIFY(pdfText(path).contains(QStringLiteral("Yacht Varnish 1L [PT-9]")));
            return;
        }
        // Reached by the full disk and the cancelled dialog: the older file must be unchanged byte
        // for byte, not cut short or removed.
        QCOMPARE(file.readAll(), older);
        QVERIFY(opened.urls().isEmpty());
        if (outcome == QLatin1String("disk full")) {
            QCOMPARE(toast, (QStringList{"File not saved", path}));
            QVERIFY(warning);
        } else {
            QCOMPARE(toast, QStringList());
        }
    }

    // The studio reads once as it opens: a sale made while it is up reaches the pack (read again
    // at export) but not its tables.
    void thePackReadsAfresh()
    {
        seedSales();
        RecordingUrlHandler opened({QStringLiteral("file")});
        const QString path = dir.filePath(QStringLiteral("fresh.pdf"));
        QVERIFY(withStudio([&](QDialog* d) {
            // Sold while the studio is already up, which takes the trowel out of dead stock for
            // any later read.
            sell("RCP-0003", "trowel", 1, 450, QDate(2026, 3, 10));
            // Still two rows, varnish and trowel, as the open table keeps what it read at the
            // start.
            QCOMPARE(tableRows(d, "DeadStockTable").size(), 2);
            answerSave(path);
            exportButtonOf(d)->click();
        }));
        const QString text = pdfText(path);
        // Only the varnish is left, 10 x 650 = 6,500. With the trowel's 1,800 the total would
        // still be 8,300 over two SKUs.
        QVERIFY2(text.contains(QStringLiteral("KES 6,500.00 (1 SKUs)")), qPrintable(text));
        // The name may be missing from the whole pack because margins are listed by category, so
        // dead stock was the one section that named the trowel.
        QVERIFY(!text.contains(QStringLiteral("Plaster Trowel")));
    }

    // The button shows only to roles that see the revenue figures; the studio itself asks nothing.
    void theButtonFollowsTheRevenueRight_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("shown");
        QTest::newRow("hidden") << int(AccessLevel::Locked) << false;
        QTest::newRow("view only") << int(AccessLevel::ViewOnly) << true;
        QTest::newRow("full") << int(AccessLevel::FullAccess) << true;
    }
    void theButtonFollowsTheRevenueRight()
    {
        QFETCH(int, level);
        QFETCH(bool, shown);
        QVERIFY(fx.shop->operateAs({{QStringLiteral("analytics.revenue"), AccessLevel(level)}}));
        // Called directly so the button follows the new rights at once, without waiting for the
        // page's own queued refresh.
        fx.page->refresh();
        // Found by object name even when hidden, so the tooltip is checked for the locked role
        // too.
        auto* open = fx.page->findChild<QPushButton*>(QStringLiteral("ExecutiveStudioButton"));
        QVERIFY(open);
        QCOMPARE(open->isVisible(), shown);
        QCOMPARE(open->toolTip(),
                 QStringLiteral("Category Gross Margins, Cashier / Sales Rep Leaderboard, Dead Stock "
                                "(60d+) & 1-Click Executive Board Pack PDF"));
        // withStudio returns false for a hidden button, so it is tried only when shown. A
        // view-only role is expected to find the export enabled as well.
        if (shown)
            QVERIFY(withStudio([](QDialog* d) { QVERIFY(exportButtonOf(d)->isEnabled()); }));
    }

    // Gives two rows, the studio's own opening size and 1366 x 768, each with its file name.
    void lookAtItAsAUserWould_data() { addDeskSizes(QStringLiteral("executive_insights_studio")); }
    void lookAtItAsAUserWould()
    {
        QFETCH(QSize, size);
        QFETCH(QString, file);
        seedSales();
        QVERIFY(withStudio([&](QDialog* d) {
            // In the suite's own look, so the shot shows the coloured buttons and titles a user sees.
            d->setStyleSheet(Theme::styleSheet(false));
            // Looks at the tab the studio opens on; the loop then covers the other two.
            lookAtDesk(d, size, file);
            auto* bar = d->findChild<SegmentedBar*>(QStringLiteral("InsightsTabs"));
            for (int tab : {1, 2}) {
                bar->setCurrentIndex(tab);
                // A fresh copy for each tab, because replace() changes the string in place.
                // "executive_insights_studio_default.png" becomes
                // "executive_insights_studio_default_tab1.png", then "_tab2" from the same
                // original.
                QString stem = file;
                lookAtDesk(d, size, stem.replace(QStringLiteral(".png"), QStringLiteral("_tab%1.png").arg(tab)));
            }
        }));
    }

    // The printed pack as a reader sees its first page: one page for a small shop, every section
    // on it.
    void lookAtThePrintedPack()
    {
        // A name with markup characters, so the picture also shows how the title prints them.
        setTenant(QStringLiteral("Kim & <Jo> Hardware"), QStringLiteral("KES"));
        seedSales();
        const QString path = dir.filePath(QStringLiteral("look.pdf"));
        QVERIFY(fx.page->exportExecutiveBoardPackPdf(path));
        // The seeded shop has two categories, two sellers and two dead items, and all of it has to
        // fit on a single page.
        QCOMPARE(pdfPages(path), 1);
        const QImage page = pdfPageImage(path, 1, 80);
        QVERIFY(!page.isNull());
        QVERIFY(saveShotIfAsked(page, QStringLiteral("executive_board_pack_page1.png")));
    }
};

ZUVENIKA_TEST_MAIN(TstExecutiveInsights)
#include "tst_executiveinsights.moc"
