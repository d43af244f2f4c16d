// The industry module registry: its rows (the page lists' rows on the hub) as the hub holds them,
// every launcher opening its own dialog on its host page, host pages missing at launch, and the
// guards of the stand-in openers.
#include "TestRegistry.h"
#include "HubMemberCount.h"
#include "IndustryHubPageTestAccess.h"
#include "PageFixture.h"
#include "RecordBuilders.h"
#include "ToastReader.h"

#include "core/PermissionMatrix.h"
#include "pages/documents/DocumentsPage.h"
#include "pages/hub/IndustryHubPage.h"
#include "pages/hub/IndustrySectors.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/pos/PosPage.h"
#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"

#include <QApplication>
#include <QDialog>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Handed to the fixture and stamped on the seeded items and the receipt, so the seed data belongs
// to the same shop that the fixture opens.
const QString kHubTenant = QStringLiteral("tenant-hub-1");

// A shop for the hub: its owner signed in, as many products as asked and, when asked, one paid
// sale; the three host pages and the hub over it, in one window.
class HubShop : public PageFixture
{
public:
    HubShop()
        : PageFixture(kHubTenant)
    {
    }
    // Stops at the first step that fails and returns false, so a caller has to check the result
    // before building pages. Nothing is seeded until this runs; the constructor just passes on the
    // tenant.
    bool open(int products, bool sale)
    {
        if (!openShop(QStringLiteral("KES")))
            return false;
        // The names alternate by i % 2: two products give one of each, and a third would be named
        // "Sugar 1kg" again.
        const char* names[] = {"Sugar 1kg", "Maize Flour 2kg"};
        for (int i = 0; i < products; ++i)
            if (!store().upsertInventoryItem(makeItem(kHubTenant, QString(), QLatin1String(names[i % 2]), 40, 150, 90), false))
                return false;
        // One line at 150 with no tax, so the subtotal and the grand total are the same 150. A
        // change to the tax rate or the price has to be carried into the totals by hand, because
        // nothing here computes them.
        if (sale) {
            DocumentLineItem line;
            line.name = QStringLiteral("Sugar 1kg");
            line.tax_rate = 0;
            line.unit_price = 150;
            FinancialDocument d;
            d.id = VaultCore::newUuid();
            d.tenant_id = kHubTenant;
            d.doc_type = QStringLiteral("receipt");
            d.doc_number = QStringLiteral("RCP-0001");
            d.status = QStringLiteral("paid");
            d.currency = QStringLiteral("KES");
            d.payment_method = QStringLiteral("Cash");
            d.line_items = {line};
            d.subtotal = d.grand_total = 150;
            if (!store().saveDocument(d, false))
                return false;
        }
        return true;
    }
    // Starts from full access and lowers this single key to view-only, so a refusal seen
    // afterwards comes from that key and not from some other missing right. Call it after open(),
    // which brings up the shop the role is added to.
    bool operateWithout(const QString& key)
    {
        PermissionMatrix m(AccessLevel::FullAccess);
        m.setLevel(key, AccessLevel::ViewOnly, false);
        return operateAsNewRole(QStringLiteral("Counter Clerk"), m.toJsonString());
    }
    using PageFixture::store;
};

// The three host pages and the hub in one window, over a store (or none).
struct HubPages
{
    // The window is made first because it is the parent of the pages, and the hub last because it
    // is given their pointers. With withDocuments false, `documents` keeps its null initialiser
    // and the hub receives that null.
    explicit HubPages(VaultDatabase* db, bool withDocuments = true)
    {
        window = std::make_unique<QWidget>();
        window->resize(1366, 768);
        pos = new PosPage(db, nullptr, nullptr, nullptr, nullptr, window.get());
        inventory = new InventoryPage(db, window.get());
        if (withDocuments)
            documents = new DocumentsPage(db, nullptr, nullptr, nullptr, nullptr, window.get());
        hub = new IndustryHubPage(db, pos, inventory, documents, window.get());
    }
    // Owns the pages and the hub through Qt's parent-child tree. The raw pointers below are
    // borrowed and dangle once the window is destroyed.
    std::unique_ptr<QWidget> window;
    PosPage* pos = nullptr;
    InventoryPage* inventory = nullptr;
    DocumentsPage* documents = nullptr;
    IndustryHubPage* hub = nullptr;
};

// Closes every modal dialog that opens while it lives, noting the window titles.
class ModalCloser
{
public:
    // A launcher that runs its dialog modally does not return until the dialog closes, so the
    // closing has to come from inside the dialog's own event loop, where this timer still fires.
    // Create the closer before calling a launcher, or the test hangs on the first dialog.
    ModalCloser()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            // The cast gives null both when no modal widget is up and when the modal widget is no
            // QDialog, and such a tick does nothing.
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                // The title is read before reject(), because rejecting ends the dialog's loop and
                // its opener may then destroy it.
                titles << d->windowTitle();
                d->reject();
            }
        });
        timer.start(5);
    }
    // One title for each dialog closed, in closing order. An empty list therefore means that
    // nothing modal was caught, and comparing the whole list also catches an unexpected second
    // dialog.
    QStringList titles;

private:
    // Declared after `titles`, so it is destroyed first and no tick can write to a list that is
    // already gone.
    QTimer timer;
};

// Returns null for an unknown id. The pointer leads into the hub's own list, so it must not be
// kept across registerAllModules(), which empties and refills that list.
const IndustryModuleEntry* entryOf(const IndustryHubPage& hub, const QString& id)
{
    for (const IndustryModuleEntry& e : hub.registry())
        if (e.moduleId == id)
            return &e;
    return nullptr;
}

// The method a module id names: what follows its page key.
QString methodOf(const IndustryModuleEntry& e)
{
    // For "pos_openLayawayDialog" the first underscore is at index 3, so the text from index 4 is
    // "openLayawayDialog". An id without an underscore comes back whole, since indexOf gives -1
    // and mid then starts at 0.
    return e.moduleId.mid(e.moduleId.indexOf(u'_') + 1);
}

} // namespace

// Cases that only need a stocked shop share one shop and one set of pages, built on first use.
// Cases that need fewer products, no sale, a reduced role or a missing page build their own, so
// they don't disturb the shared one.
class TstIndustryRegistry : public QObject
{
    Q_OBJECT

    std::unique_ptr<HubShop> seeded;
    // The pages point at the database inside `seeded`. Declared after it, they are also destroyed
    // before it if cleanupTestCase() has not already released both.
    std::unique_ptr<HubPages> seededPages;

    HubPages& pagesOverSeededShop()
    {
        // Built lazily because the data functions may need the registry before any test body has
        // run; whichever caller comes first pays for the set-up.
        if (!seededPages) {
            seeded = std::make_unique<HubShop>();
            // A QVERIFY returns from its function without a value, which a function returning a
            // reference cannot do, so a failed set-up ends the whole run here.
            if (!seeded->open(2, true))
                qFatal("the seeded shop did not open");
            seededPages = std::make_unique<HubPages>(&seeded->whole());
        }
        return *seededPages;
    }
    // A reference to the hub's live list, not a snapshot: registering again rewrites what it
    // shows.
    const QList<IndustryModuleEntry>& registry() { return pagesOverSeededShop().hub->registry(); }

private slots:
    void cleanupTestCase()
    {
        // The pages go first, as they hold a pointer to the shop's database.
        seededPages.reset();
        seeded.reset();
    }

    // The registry is three unbroken blocks in the order point of sale, inventory, documents. The
    // tests that find an entry by position rely on this order.
    void hostsByPosition()
    {
        const QList<IndustryModuleEntry>& r = registry();
        QCOMPARE(r.size(), kHubMemberCount);
        // `inventory` is the last position of the inventory block, not its size. With 3
        // point-of-sale and 2 inventory rows it would be 5: positions 1 to 3 are POS, 4 and 5
        // Inventory, and 6 onwards Documents.
        const int pos = hubMembersOn("pos"), inventory = pos + hubMembersOn("inventory");
        for (int i = 0; i < r.size(); ++i) {
            const int position = i + 1;
            const QString host = position <= pos ? "POS" : position <= inventory ? "Inventory" : "Documents";
            const QString key = position <= pos ? "pos_" : position <= inventory ? "inventory_" : "documents_";
            QVERIFY2(r[i].hostPage == host && r[i].moduleId.startsWith(key), qPrintable(r[i].moduleId));
        }
    }

    void sectorTotals_data()
    {
        // The sector number counts from 1 and is the sector's place in kIndustrySectors, so
        // reordering that list means renumbering these rows.
        QTest::addColumn<int>("sector");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accent");
        QTest::newRow("1") << 1 << "Healthcare, Labs & Pharma" << "#0D9488";
        QTest::newRow("2") << 2 << "Agro, Mills & Export" << "#15803D";
        QTest::newRow("3") << 3 << "Energy, Water & Utilities" << "#EA580C";
        QTest::newRow("4") << 4 << "Aviation, Marine & Rail" << "#0369A1";
        QTest::newRow("5") << 5 << "Construction, Mining & Fab" << "#B45309";
        QTest::newRow("6") << 6 << "Telecom, Cyber & Pro Services" << "#4F46E5";
        QTest::newRow("7") << 7 << "Hospitality, Events & Retail" << "#9333EA";
        QTest::newRow("8") << 8 << "Inventory & Warehouse" << "#0F766E";
    }
    void sectorTotals()
    {
        QFETCH(int, sector);
        QFETCH(QString, name);
        QFETCH(QString, accent);
        // Point of sale, inventory, documents: the rows of each page's list in the sector, by its
        // place in kIndustrySectors, against the entries the registry names the sector.
        const QList<int> split{hubMembersOn("pos", sector), hubMembersOn("inventory", sector),
                               hubMembersOn("documents", sector)};
        // Sector 1 is index 0 of the array. The name is checked before the counting below, which
        // picks entries by name and would otherwise compare the wrong sector's rows.
        QCOMPARE(kIndustrySectors[std::size_t(sector - 1)].name, name);
        QCOMPARE(kIndustrySectors[std::size_t(sector - 1)].accentColor, accent);
        QList<int> counted{0, 0, 0};
        for (const IndustryModuleEntry& e : registry()) {
            if (e.sector != name)
                continue;
            // Checked on each entry as well as on the sector list, because an entry carries its
            // own accent field.
            QCOMPARE(e.accentColor, accent);
            // Slots 0, 1 and 2 stand in the same order as `split`. A host that is neither POS nor
            // Inventory falls into the documents slot; hostsByPosition() is the case that checks
            // the host names themselves.
            ++counted[e.hostPage == "POS" ? 0 : e.hostPage == "Inventory" ? 1 : 2];
        }
        QCOMPARE(counted, split);
    }

    // Every entry: a sector of the list with its accent, an id no other entry has, the search text
    // by its rule and ending with the method its id names, a title ending with its own code.
    void everyEntryKeepsTheRules()
    {
        const QList<IndustryModuleEntry>& r = registry();
        // Titles that end without a parenthesised code, or with a description in its place, by opener.
        const QSet<QString> noCode{"openLayawayDialog",
                                   "openJobCardsDialog",
                                   "openCashDrawerSafeDropDialog",
                                   "openPromoVouchersDialog",
                                   "openReturnableContainersDialog",
                                   "openAppointmentsDialog",
                                   "openHospitalityTabsDialog",
                                   "openPosReturnWizardDialog",
                                   "openStockTakeDialog",
                                   "openStockTransferDialog",
                                   "openReorderForecastDialog",
                                   "openBinPickingStudioDialog",
                                   "openRecurringInvoicesDialog"};
        // These titles end in parentheses that hold words instead of the pack code, so the
        // expected ending is spelled out for each opener. A new title of this kind needs an entry
        // here, or it is held to the pack code rule.
        const QMap<QString, QString> described{
            {"openBreakBulkDialog", "(Carton / Sack → Retail Units)"},
            {"openGenerateStatementDialog", "(Trial Balance / Balance Sheet / P&L)"}};
        QSet<QString> ids;
        for (int i = 0; i < r.size(); ++i) {
            const IndustryModuleEntry& e = r[i];
            const int position = i + 1;
            // Position and id together name the failing entry in the message, as one loop covers
            // the whole registry.
            const QString where = QStringLiteral("%1 %2").arg(position).arg(e.moduleId);
            QVERIFY2(!ids.contains(e.moduleId), qPrintable(where));
            ids.insert(e.moduleId);
            // Without this flag an entry whose sector matches nothing in the list would skip the
            // accent check and pass unnoticed.
            bool known = false;
            for (const IndustrySector& s : kIndustrySectors)
                if (s.name == e.sector) {
                    known = true;
                    QVERIFY2(s.accentColor == e.accentColor, qPrintable(where));
                }
            QVERIFY2(known, qPrintable(where));
            QVERIFY2(e.searchText == QStringList({e.packCode, e.title, e.sector, e.hostPage, methodOf(e)}).join(u' '),
                     qPrintable(where));
            QVERIFY2(e.searchText.endsWith(u' ' + methodOf(e)), qPrintable(where));
            QVERIFY2(methodOf(e).startsWith("open") && methodOf(e).endsWith("Dialog"), qPrintable(where));
            // Three title rules, tried in this order: no closing parenthesis, a fixed description,
            // or the entry's own code. "Break-Bulk Stock Converter (Carton / Sack → Retail Units)"
            // takes the second; a title ending "(DNT-CHR)" takes the third and must have DNT-CHR
            // as its pack code.
            if (noCode.contains(methodOf(e)))
                QVERIFY2(!e.title.endsWith(u')'), qPrintable(where));
            else if (described.contains(methodOf(e)))
                QVERIFY2(e.title.endsWith(u' ' + described[methodOf(e)]), qPrintable(where));
            else
                QVERIFY2(e.title.endsWith(" (" + e.packCode + ")"), qPrintable(where));
            QVERIFY2(e.launcher, qPrintable(where));
        }
        // One text written out in full. The loop builds its expected value from the entry's own
        // fields, so this literal is what pins the actual wording, the field order and the single
        // spaces between fields.
        QCOMPARE(r[0].searchText,
                 QStringLiteral("M001 Lipa Pole Pole — Customer Layaway & Installment Bookings Hospitality, Events & "
                                "Retail POS openLayawayDialog"));
    }

    // The codes that stand on two entries: the pair differs in id, title and launcher.
    void sharedCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("firstSector");
        QTest::addColumn<QString>("secondSector");
        QTest::newRow("ST") << "ST" << "Inventory & Warehouse" << "Inventory & Warehouse";
        QTest::newRow("BTL-WTR") << "BTL-WTR" << "Healthcare, Labs & Pharma" << "Healthcare, Labs & Pharma";
        QTest::newRow("PHR-GMP") << "PHR-GMP" << "Healthcare, Labs & Pharma" << "Healthcare, Labs & Pharma";
    }
    void sharedCodes()
    {
        QFETCH(QString, code);
        QFETCH(QString, firstSector);
        QFETCH(QString, secondSector);
        // The pair in registry order, wherever the lists place it.
        const QList<IndustryModuleEntry>& r = registry();
        // The search runs front to back, so `first` is the earlier entry and firstSector describes
        // that one.
        const auto first = std::find_if(r.begin(), r.end(), [&](const IndustryModuleEntry& e) { return e.packCode == code; });
        QVERIFY(first != r.end());
        // Starting one past `first` keeps the search from finding the same entry twice. The step
        // is valid because the check above has ruled out end().
        const auto second = std::find_if(first + 1, r.end(), [&](const IndustryModuleEntry& e) { return e.packCode == code; });
        QVERIFY(second != r.end());
        const IndustryModuleEntry& a = *first;
        const IndustryModuleEntry& b = *second;
        QCOMPARE(a.sector, firstSector);
        QCOMPARE(b.sector, secondSector);
        QVERIFY(a.moduleId != b.moduleId);
        QVERIFY(a.title != b.title);
        // The two searches would not notice a third entry with the same code; this count does.
        int onCode = 0;
        for (const IndustryModuleEntry& e : registry())
            onCode += e.packCode == code;
        QCOMPARE(onCode, 2);
        // Each launcher opens its own dialog.
        ModalCloser closer;
        // Each call returns once the closer has rejected its dialog, so the titles are noted in
        // the order a, b.
        a.launcher();
        b.launcher();
        // Checked before the list is indexed, so a launcher that opened nothing fails here and not
        // by reading past the end.
        QCOMPARE(closer.titles.size(), 2);
        QVERIFY(closer.titles[0] != closer.titles[1]);
    }

    void textsKeepTheirCharacters_data()
    {
        // Positions count from 1 through the whole registry, not within a page, so adding a row
        // before one of these shifts its number.
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("title");
        QTest::newRow("em dash") << 1 << "Lipa Pole Pole — Customer Layaway & Installment Bookings";
        QTest::newRow("en dash") << 23 << "Dental Clinic Tooth-Chart (FDI 11–48), Crown Lab & Insurer Split (DNT-CHR)";
        QTest::newRow("arrow") << 100 << "Break-Bulk Stock Converter (Carton / Sack → Retail Units)";
        QTest::newRow("comparison") << 90
                                    << "ISO Class-7 Cleanroom HVAC & HEPA Particle-Count Gate (<=352k/m3) (CLN-RMT)";
        QTest::newRow("letters X") << 102 << "Manufacturing & Production Batch Runs (MFG-XXXX)";
    }
    void textsKeepTheirCharacters()
    {
        QFETCH(int, position);
        QFETCH(QString, title);
        // Position 100 reads index 99. The comparison is exact, so a dash or arrow damaged by a
        // wrong text encoding fails it.
        QCOMPARE(registry()[position - 1].title, title);
    }

    // A renamed or removed opener changes or drops its module id; entryOf() then gives null and
    // the failure message is the id itself.
    void defaultPinsAreRegistered()
    {
        for (const char* id : {"pos_openLayawayDialog", "pos_openJobCardsDialog", "pos_openHospitalityTabsDialog",
                               "inventory_openStockTakeDialog", "inventory_openReorderForecastDialog",
                               "documents_openRecurringInvoicesDialog"})
            QVERIFY2(entryOf(*pagesOverSeededShop().hub, QLatin1String(id)), id);
    }

    // Registering again empties the list first: the same entries, none twice.
    void registeringAgainGivesTheSameEntries()
    {
        IndustryHubPage& hub = *pagesOverSeededShop().hub;
        // The fields are copied into strings because the entries themselves are replaced by the
        // second registration. The launcher is left out of the comparison.
        QStringList before;
        for (const IndustryModuleEntry& e : hub.registry())
            before << e.moduleId + e.packCode + e.title + e.sector + e.hostPage + e.accentColor + e.searchText;
        hub.registerAllModules();
        QStringList after;
        for (const IndustryModuleEntry& e : hub.registry())
            after << e.moduleId + e.packCode + e.title + e.sector + e.hostPage + e.accentColor + e.searchText;
        QCOMPARE(after, before);
        // A capacity equal to the entry count shows that the list had room for exactly its entries
        // and did not grow past that, even after the second fill.
        QCOMPARE(hub.registry().capacity(), qsizetype(kHubMemberCount));
    }

    // On the seeded shop every launcher opens one dialog, titled as its entry (two dialogs carry
    // titles of their own), and shows no toast.
    void everyLauncherOpensItsDialog_data()
    {
        QTest::addColumn<int>("index");
        // Asking for the registry here builds the shared shop while the rows are still being
        // listed. Each row is named by module id, so a single launcher can be run by name.
        const QList<IndustryModuleEntry>& r = registry();
        for (int i = 0; i < r.size(); ++i)
            QTest::newRow(qPrintable(r[i].moduleId)) << i;
    }
    void everyLauncherOpensItsDialog()
    {
        QFETCH(int, index);
        // Keyed by position counted from 1, while the test row holds an index from 0; hence the
        // lookup with index + 1, where index 101 finds the entry for 102.
        const QMap<int, QString> ownTitles{
            {1, "Lipa Pole Pole / Lipa Mdogo Mdogo — Customer Layaway & Installments"},
            {102, "Multi-Material Manufacturing, Recipes & Costing (MFG-XXXX)"}};
        HubPages& pages = pagesOverSeededShop();
        const IndustryModuleEntry& e = pages.hub->registry()[index];
        // The window is shared by all rows, so a toast left by an earlier launcher would otherwise
        // be blamed on this one.
        clearToastsOn(pages.window.get());
        ModalCloser closer;
        e.launcher();
        QCOMPARE(closer.titles, QStringList{ownTitles.value(index + 1, e.title)});
        QCOMPARE(toastTextsOn(pages.window.get()), QStringList());
    }

    // What the methods show instead of their dialog when the shop lacks products, sales or rights.
    void launchersShowTheirRefusals_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("products");
        QTest::addColumn<bool>("sale");
        // Empty means the owner keeps full access; otherwise it is the one permission key lowered
        // to view-only.
        QTest::addColumn<QString>("withoutFullAccess");
        QTest::addColumn<QStringList>("toast");
        QTest::newRow("stock take, no products")
            << "inventory_openStockTakeDialog" << 0 << true << ""
            << QStringList{"No Products Found", "Add products first before starting a physical stock-take."};
        QTest::newRow("stock take, no rights")
            << "inventory_openStockTakeDialog" << 2 << true << "inventory.stock_adjust"
            << QStringList{"Restricted", "Your current role cannot perform physical stock-take adjustments."};
        QTest::newRow("stock transfer, no products")
            << "inventory_openStockTransferDialog" << 0 << true << ""
            << QStringList{"No Products Found", "Add products first before creating a stock transfer."};
        QTest::newRow("break bulk, one product")
            << "inventory_openBreakBulkDialog" << 1 << true << ""
            << QStringList{"Need At Least 2 Products", "Add both the Bulk item (e.g. 50kg Sugar Sack) and the Retail "
                                                       "item (e.g. 1kg Sugar) first."};
        QTest::newRow("break bulk, no rights")
            << "inventory_openBreakBulkDialog" << 2 << true << "inventory.stock_adjust"
            << QStringList{"Permission Required", "Your role cannot convert stock units."};
        QTest::newRow("production, one product")
            << "inventory_openProductionBatchesDialog" << 1 << true << ""
            << QStringList{"Need Raw Material & Finished Product",
                           "Add at least one raw material item and one finished product in your catalog first."};
        QTest::newRow("loadout, no products")
            << "inventory_openConsignmentLoadoutDialog" << 0 << true << ""
            << QStringList{"Catalog Empty", "Add at least one product before dispatching a van loadout or consignment."};
        QTest::newRow("wastage, no products") << "inventory_openStockWastageDialog" << 0 << true << ""
                                              << QStringList{"Catalog Empty", "Add at least one inventory item first."};
        QTest::newRow("bin picking, no products")
            << "inventory_openBinPickingStudioDialog" << 0 << true << ""
            << QStringList{"Catalog Empty", "Add products first before assigning warehouse bin codes."};
        QTest::newRow("statement, no rights")
            << "documents_openGenerateStatementDialog" << 2 << true << "documents.invoices"
            << QStringList{"View-only access", "Your current role cannot generate new financial statement snapshots."};
        // An empty list expects complete silence: no dialog and no toast.
        QTest::newRow("tables, no rights") << "pos_openHospitalityTabsDialog" << 2 << true << "pos.checkout"
                                           << QStringList();
        QTest::newRow("return wizard, no rights") << "pos_openPosReturnWizardDialog" << 2 << true << "pos.checkout"
                                                  << QStringList();
        // A single expected text is compared with the first text shown and nothing after it, so
        // any further toast text is not checked for this row.
        QTest::newRow("return wizard, no sale")
            << "pos_openPosReturnWizardDialog" << 2 << false << "" << QStringList{"No Sales Found"};
    }
    void launchersShowTheirRefusals()
    {
        QFETCH(QString, id);
        QFETCH(int, products);
        QFETCH(bool, sale);
        QFETCH(QString, withoutFullAccess);
        QFETCH(QStringList, toast);
        // A fresh shop for each row, since the rows differ in stock, sales and role.
        HubShop shop;
        QVERIFY(shop.open(products, sale));
        // The role changes before the pages exist, so anything they read about it while being
        // built is already the reduced one.
        if (!withoutFullAccess.isEmpty())
            QVERIFY(shop.operateWithout(withoutFullAccess));
        HubPages pages(&shop.whole());
        const IndustryModuleEntry* e = entryOf(*pages.hub, id);
        QVERIFY(e);
        ModalCloser closer;
        e->launcher();
        QCOMPARE(closer.titles, QStringList());
        const QStringList shown = toastTextsOn(pages.window.get());
        // value(0) gives an empty string when no toast appeared, so a missing toast fails the
        // comparison instead of indexing an empty list.
        if (toast.size() == 1)
            QCOMPARE(shown.value(0), toast[0]);
        else
            QCOMPARE(shown, toast);
    }

    // Without a documents page its entries stay, and their launchers open and show nothing; a
    // page given later is the one a launcher opens on.
    void hubWithoutDocumentsPage()
    {
        HubShop shop;
        QVERIFY(shop.open(2, true));
        // The hub is built with a null documents page, yet the entry count below must be the full
        // one: registration does not depend on which pages are present.
        HubPages pages(&shop.whole(), false);
        const QList<IndustryModuleEntry>& r = pages.hub->registry();
        QCOMPARE(r.size(), kHubMemberCount);
        int documents = 0;
        ModalCloser closer;
        for (const IndustryModuleEntry& e : r) {
            if (e.hostPage != "Documents")
                continue;
            ++documents;
            e.launcher();
        }
        // Shows that the loop really ran every documents launcher; without it the two empty lists
        // below would also hold if no entry had matched.
        QCOMPARE(documents, hubMembersOn("documents"));
        QCOMPARE(closer.titles, QStringList());
        QCOMPARE(toastTextsOn(pages.window.get()), QStringList());

        // The page pointer is read when the launcher runs.
        auto* late = new DocumentsPage(&shop.whole(), nullptr, nullptr, nullptr, nullptr, pages.window.get());
        // Swaps the page pointers without registering again, so the launchers called next are the
        // ones made while the documents page was null.
        IndustryHubPageTestAccess::setPages(*pages.hub, pages.pos, pages.inventory, late);
        entryOf(*pages.hub, "documents_openPropertyRentRollDialog")->launcher();
        QCOMPARE(closer.titles,
                 QStringList{"Commercial Property Rent Roll, CAM Service Charge & Escalation (PRP-RNT)"});
        // Now the point-of-sale page is the missing one. The closer still holds the rent roll
        // title, so a count that stays at 1 means this launcher opened nothing.
        IndustryHubPageTestAccess::setPages(*pages.hub, nullptr, pages.inventory, late);
        entryOf(*pages.hub, "pos_openCargoParcelWaybillsDialog")->launcher();
        QCOMPARE(closer.titles.size(), 1);
    }

    // Without a store the inventory and documents openers open nothing and say nothing: each
    // register asks for the page's store before it builds.
    void nothingOpensWithoutAStore()
    {
        HubPages pages(nullptr);
        ModalCloser closer;
        // Point-of-sale entries are passed over, so this case says nothing about how their openers
        // behave without a store.
        for (const IndustryModuleEntry& e : pages.hub->registry())
            if (e.hostPage != "POS")
                e.launcher();
        QCOMPARE(closer.titles, QStringList());
        QCOMPARE(toastTextsOn(pages.window.get()), QStringList());
    }
};

// The Q_OBJECT class is defined in a .cpp file, so the generated moc code has to be included after
// it, as the next line does.
ZUVENIKA_TEST_MAIN(TstIndustryRegistry)
#include "tst_industryregistry.moc"
