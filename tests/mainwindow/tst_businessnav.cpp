// Business-module navigation: one sidebar group per active pack with the entries the host pages'
// rights allow, none without "modules.use"; a closed group stays closed across rebuilds unless the
// module on show belongs to it; the industry hub's marked modules under the hub entry with their
// labels cut short; and the module view closing when its entry goes.
#include "MainWindowTestAccess.h"
#include "ModuleDriver.h"
#include "TestRegistry.h"
#include "WindowFixture.h"

#include "mainwindow/MainWindow.h"
#include "pages/hub/IndustryHubPage.h"
#include "IndustryHubPageTestAccess.h"
#include "pages/settings/SettingsPage.h"
#include "services/BusinessModuleCatalog.h"
#include "CallLog.h"
#include "ui/widgets/ModernToggle.h"
#include "ui/widgets/SidebarNavItem.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

using Levels = QMap<QString, int>;

namespace {

const QString kRetail = QStringLiteral("Retail & Wholesale: Layaway (Lipa Pole Pole) | Promo Vouchers | "
                                       "Delivery Dispatch | Cargo & Parcel Waybills | Guided Stock-Take");
const QString kRetailCounter = QStringLiteral("Retail & Wholesale: Layaway (Lipa Pole Pole) | Promo Vouchers | "
                                              "Delivery Dispatch | Cargo & Parcel Waybills");
const QString kProperty = QStringLiteral("Property & Rentals: Property Rent Roll | Utility Sub-Meters | "
                                         "Recurring Retainers | Tenders & Bid Bonds");

// The pack groups in sidebar order, each as "Short Title: entry | entry" with its open entries.
QStringList navGroups(MainWindowTestAccess& a, MainWindow& w)
{
    QCoreApplication::processEvents(); // entries added to a shown sidebar show on the next pass
    QStringList groups;
    QLayout* layout = a.businessNavHost()->layout();
    for (int i = 0; i < layout->count(); ++i) {
        QWidget* group = layout->itemAt(i)->widget();
        QString title;
        for (QLabel* l : group->findChildren<QLabel*>())
            if (l->styleSheet().contains(QLatin1String("12.5px")))
                title = l->text();
        QStringList entries;
        for (SidebarNavItem* item : group->findChildren<SidebarNavItem*>())
            if (item->isVisibleTo(&w))
                entries << item->label();
        groups << title + QStringLiteral(": ") + entries.join(QStringLiteral(" | "));
    }
    return groups;
}

QPushButton* groupHeader(MainWindowTestAccess& a, int index)
{
    return a.businessNavHost()->layout()->itemAt(index)->widget()->findChild<QPushButton*>();
}

IndustryModuleEntry hubModule(
    const QString& id, const QString& code, const QString& title, std::function<void()> launcher = [] {})
{
    IndustryModuleEntry e;
    e.moduleId = id;
    e.packCode = code;
    e.title = title;
    e.hostPage = QStringLiteral("POS");
    e.launcher = std::move(launcher);
    return e;
}

} // namespace

class TstBusinessNav : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;
    std::unique_ptr<MainWindow> w;
    std::unique_ptr<MainWindowTestAccess> a;

    void build()
    {
        w = std::make_unique<MainWindow>(&f->whole(), nullptr, nullptr);
        a = std::make_unique<MainWindowTestAccess>(*w);
        w->show();
    }
    // The hub holds these entries, all of them switched on, and says its list changed.
    void markInHub(const QList<IndustryModuleEntry>& modules)
    {
        IndustryHubPageTestAccess::setRegistry(*a->hubPage(), modules);
        QStringList ids;
        for (const IndustryModuleEntry& m : modules)
            ids << m.moduleId;
        QVERIFY(f->store().setSecret("active_hub_modules_" + f->store().currentTenantId(),
                                     QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(ids)).toJson())));
        emit a->hubPage()->activeHubModulesChanged();
    }
    QStringList hubLabels()
    {
        QCoreApplication::processEvents(); // entries added to a shown sidebar show on the next pass
        QStringList labels;
        for (SidebarNavItem* item : a->hubSubmenuHost()->findChildren<SidebarNavItem*>())
            if (item->isVisibleTo(w.get()))
                labels << item->label();
        return labels;
    }

private slots:
    void init()
    {
        CallLog::clear();
        f = std::make_unique<WindowFixture>();
        QVERIFY(f->openPastTheWizard());
    }
    void cleanup()
    {
        a.reset();
        w.reset();
        f.reset();
    }

    void groupsFollowPacksAndRights_data()
    {
        QTest::addColumn<QStringList>("packs");
        QTest::addColumn<Levels>("levels"); // empty: the owner
        QTest::addColumn<QStringList>("groups");
        const QStringList retailProperty{"general", "retail_shop", "property_services"};
        QTest::newRow("owner: every feature") << retailProperty << Levels() << QStringList{kRetail, kProperty};
        QTest::newRow("stored order does not count: catalogue order")
            << QStringList{"property_services", "retail_shop"} << Levels() << QStringList{kRetail, kProperty};
        QTest::newRow("point of sale only: no stock take, no property group")
            << retailProperty << Levels{{"pos", 1}, {"modules.use", 1}} << QStringList{kRetailCounter};
        QTest::newRow("modules hidden: nothing")
            << retailProperty << Levels{{"pos", 2}, {"inventory", 2}, {"documents", 2}, {"modules.use", 0}}
            << QStringList();
        QTest::newRow("general alone: nothing") << QStringList{"general"} << Levels() << QStringList();
    }
    void groupsFollowPacksAndRights()
    {
        QFETCH(QStringList, packs);
        QFETCH(Levels, levels);
        QFETCH(QStringList, groups);
        QVERIFY(BusinessModuleCatalog::saveActivePackIds(&f->store(), packs));
        if (!levels.isEmpty())
            QVERIFY(f->operateWith(levels));
        build();
        QCOMPARE(navGroups(*a, *w), groups);
        QCOMPARE(a->businessModulesHeader()->isVisibleTo(w.get()), !groups.isEmpty());
        QCOMPARE(a->businessNavHost()->isVisibleTo(w.get()), !groups.isEmpty());
    }

    void entryOpensItsFeatureHighlighted()
    {
        QVERIFY(BusinessModuleCatalog::saveActivePackIds(&f->store(), {"general", "retail_shop"}));
        build();
        SidebarNavItem* promos = a->businessNavItemsByKey().value("promos");
        QVERIFY(promos);
        QVERIFY(promos->isSubmenuStyle());
        bool highlighted = false;
        const QString studio = QStringLiteral("Promotions, Gift Vouchers, BOGO & Happy Hour Studio");
        whenEmbedded(a->moduleViewHost(), studio, [&](QDialog* d) {
            highlighted = promos->isActive() && !a->businessNavItemsByKey().value("layaway")->isActive();
            d->accept(); // the module closes itself: the view stays, highlighted
        });
        emit promos->clicked();
        QVERIFY(highlighted);
        QCOMPARE(a->currentPageKey(), QStringLiteral("module_view"));
        QVERIFY(promos->isActive());
        w->switchToPage(QStringLiteral("dashboard"));
        QVERIFY(!promos->isActive());
    }

    // Closed by hand, a group stays closed through rebuilds; a rebuild while one of its modules
    // is on show opens it.
    void closedGroupStaysClosed()
    {
        QVERIFY(BusinessModuleCatalog::saveActivePackIds(&f->store(), {"general", "retail_shop", "property_services"}));
        build();
        groupHeader(*a, 0)->click();
        QCOMPARE(navGroups(*a, *w), (QStringList{"Retail & Wholesale: ", kProperty}));
        // Two rebuilds: into a role preview and out of it.
        QVERIFY(f->store().setRoleOverrideId(WindowFixture::roleIdNamed(f->store(), "Manager")));
        QVERIFY(f->store().setRoleOverrideId(QString()));
        QCOMPARE(navGroups(*a, *w).value(0), QStringLiteral("Retail & Wholesale: "));
        groupHeader(*a, 0)->click();
        QCOMPARE(navGroups(*a, *w).value(0), kRetail);
        groupHeader(*a, 0)->click();

        QStringList duringModule;
        whenEmbedded(a->moduleViewHost(), QStringLiteral("Delivery Dispatch, Rider Tracking & Cash-on-Delivery (COD)"), [&](QDialog* d) {
            w->rebuildDynamicBusinessNav();
            duringModule = navGroups(*a, *w);
            d->reject();
        });
        w->launchBusinessShortcut(QStringLiteral("delivery"));
        QCOMPARE(duringModule.value(0), kRetail);
    }

    // A module's label loses its code; a long one is shortened once, as the entry paints it in the
    // sidebar's width, and the tool tip holds the whole title.
    void hubLabelsAreCutShort_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("shortened"); // as painted in the sidebar
        QTest::newRow("code dropped, then shortened")
            << "Sub-Contracted External Lab / Workshop Outwork Orders (OUT)"
            << "Sub-Contracted External Lab / Workshop Outwork Orders" << true;
        QTest::newRow("long without code") << "Hotel, Restaurant & Bar — Tables, Rooms, Running Tabs & KOT / BOT"
                                           << "Hotel, Restaurant & Bar — Tables, Rooms, Running Tabs & KOT / BOT" << true;
        QTest::newRow("code dropped, short enough") << "Dairy Milk Intake (DMI)" << "Dairy Milk Intake" << false;
        QTest::newRow("early parenthesis is kept") << "Lab (PCR) Samples" << "Lab (PCR) Samples" << false;
    }
    void hubLabelsAreCutShort()
    {
        QFETCH(QString, title);
        QFETCH(QString, label);
        QFETCH(bool, shortened);
        QVERIFY(BusinessModuleCatalog::setEnterpriseVerticalsEnabled(&f->store(), true));
        build();
        markInHub({hubModule("pos_openX", "XYZ", title)});
        QCOMPARE(hubLabels(), QStringList{label});
        SidebarNavItem* item = a->hubSubmenuItemsByKey().value("hub:pos_openX");
        QVERIFY(item);
        QCOMPARE(item->toolTip(), QStringLiteral("[XYZ] %1 — Click to open in workspace").arg(title));
        QVERIFY(a->hubSubmenuHost()->isVisibleTo(w.get()));
        w->resize(1366, 768);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QString painted = item->displayedTitle();
        QCOMPARE(painted != label, shortened);
        QCOMPARE(int(painted.count(QChar(0x2026))), shortened ? 1 : 0);
        QVERIFY(label.startsWith(QString(painted).remove(QChar(0x2026))));
    }

    void hubEntriesNeedTheRights_data()
    {
        QTest::addColumn<bool>("verticals");
        QTest::addColumn<Levels>("levels");
        QTest::addColumn<bool>("shown");
        QTest::newRow("owner") << true << Levels() << true;
        QTest::newRow("industry modules off") << false << Levels() << false;
        QTest::newRow("modules hidden") << true << Levels{{"pos", 2}, {"modules.use", 0}} << false;
        QTest::newRow("no operational page") << true << Levels{{"accounting", 2}, {"modules.use", 2}} << false;
        QTest::newRow("inventory only") << true << Levels{{"inventory", 1}, {"modules.use", 1}} << true;
    }
    void hubEntriesNeedTheRights()
    {
        QFETCH(bool, verticals);
        QFETCH(Levels, levels);
        QFETCH(bool, shown);
        QVERIFY(BusinessModuleCatalog::setEnterpriseVerticalsEnabled(&f->store(), verticals));
        if (!levels.isEmpty())
            QVERIFY(f->operateWith(levels));
        build();
        markInHub({hubModule("pos_openA", "AAA", "Dairy Milk Intake Ledger (DMI)")});
        QCOMPARE(a->hubSubmenuHost()->isVisibleTo(w.get()), shown);
        QCOMPARE(hubLabels().size(), shown ? 1 : 0);
    }

    void hubEntryOpensTheModule_data()
    {
        QTest::addColumn<int>("modulesUse");
        QTest::addColumn<bool>("viewOnly");
        QTest::newRow("full") << 2 << false;
        QTest::newRow("view-only below full modules") << 1 << true;
    }
    void hubEntryOpensTheModule()
    {
        QFETCH(int, modulesUse);
        QFETCH(bool, viewOnly);
        QVERIFY(BusinessModuleCatalog::setEnterpriseVerticalsEnabled(&f->store(), true));
        QVERIFY((f->operateWith({{"pos", 2}, {"modules.use", modulesUse}})));
        build();
        auto module = moduleNamed(QStringLiteral("Dairy Milk Intake Ledger (DMI)"));
        QString title;
        bool active = false;
        module->whileShown = [&](QDialog* d) {
            title = a->pageTitleLabel()->text();
            active = a->hubSubmenuItemsByKey().value("hub:pos_openDairy")->isActive();
            d->reject();
        };
        markInHub({hubModule("pos_openDairy", "DMI", module->title, moduleLauncher(module))});
        emit a->hubSubmenuItemsByKey().value("hub:pos_openDairy")->clicked();
        QCOMPARE(module->runs, 1);
        QCOMPARE(title, module->title); // the full title, code and all
        QVERIFY(active);
        QCOMPARE(module->banner, viewOnly);
    }

    // A refresh that keeps the same hub entries keeps them on show, and an entry opens what the
    // hub holds now, not what it held when the entry was made.
    void keptHubEntryOpensTheModuleOfNow()
    {
        QVERIFY(BusinessModuleCatalog::setEnterpriseVerticalsEnabled(&f->store(), true));
        build();
        int before = 0;
        int now = 0;
        markInHub({hubModule("pos_openDairy", "DMI", "Dairy Milk Intake Ledger (DMI)", [&before] { ++before; })});
        SidebarNavItem* entry = a->hubSubmenuItemsByKey().value("hub:pos_openDairy");
        markInHub({hubModule("pos_openDairy", "DMI", "Dairy Milk Intake Ledger (DMI)", [&now] { ++now; })});
        QCOMPARE(a->hubSubmenuItemsByKey().value("hub:pos_openDairy"), entry);
        emit entry->clicked();
        QCOMPARE(before, 0);
        QCOMPARE(now, 1);
        markInHub({hubModule("pos_openDairy", "DMI", "Milk Intake Ledger (DMI)")});
        QCOMPARE(hubLabels(), QStringList{"Milk Intake Ledger"});
    }

    void unmarkingTheOpenHubModuleShowsTheHub()
    {
        QVERIFY(BusinessModuleCatalog::setEnterpriseVerticalsEnabled(&f->store(), true));
        build();
        auto module = moduleNamed(QStringLiteral("Quarry Dispatch Tickets"));
        module->whileShown = [&](QDialog*) { markInHub({hubModule("pos_openOther", "OTH", "Other Module")}); };
        markInHub({hubModule("pos_openQuarry", "QDT", module->title, moduleLauncher(module)),
                   hubModule("pos_openOther", "OTH", "Other Module")});
        emit a->hubSubmenuItemsByKey().value("hub:pos_openQuarry")->clicked();
        QCOMPARE(module->lastResult, int(QDialog::Rejected));
        QCOMPARE(a->currentPageKey(), QStringLiteral("modules"));
        QCOMPARE(hubLabels(), QStringList{"Other Module"});
    }

    // Any later rebuild of the business navigation (a role change, the modules setting, the
    // wizard) closes a hub module and shows the overview.
    void rebuildClosesAHubModule()
    {
        QVERIFY(BusinessModuleCatalog::setEnterpriseVerticalsEnabled(&f->store(), true));
        build();
        auto module = moduleNamed(QStringLiteral("Quarry Dispatch Tickets"));
        module->whileShown = [&](QDialog*) { emit a->settingsPage()->businessModulesChanged(); };
        markInHub({hubModule("pos_openQuarry", "QDT", module->title, moduleLauncher(module))});
        emit a->hubSubmenuItemsByKey().value("hub:pos_openQuarry")->clicked();
        QCOMPARE(module->lastResult, int(QDialog::Rejected));
        QCOMPARE(a->currentPageKey(), QStringLiteral("dashboard"));
        QVERIFY(a->embeddedModuleKey().isEmpty());
    }

    // A card switched on in the hub adds its entry to the sidebar; the entry opens the module's own
    // dialog in the module view.
    void hubCardSwitchAddsTheEntry()
    {
        QVERIFY(BusinessModuleCatalog::setEnterpriseVerticalsEnabled(&f->store(), true));
        build();
        QVERIFY(w->switchToPage(QStringLiteral("modules")));
        IndustryHubPageTestAccess hub(*a->hubPage());
        QWidget* layaway = hub.cards().first();
        layaway->findChild<ModernToggle*>()->click();
        QCOMPARE(hubLabels().size(), 1);
        SidebarNavItem* entry = a->hubSubmenuItemsByKey().value("hub:pos_openLayawayDialog");
        QVERIFY(entry);
        QString opened;
        whenEmbedded(a->moduleViewHost(),
                     QStringLiteral("Lipa Pole Pole / Lipa Mdogo Mdogo — Customer Layaway & Installments"),
                     [&](QDialog* d) {
                         opened = a->currentPageKey();
                         d->reject();
                     });
        emit entry->clicked();
        QCOMPARE(opened, QStringLiteral("module_view"));
    }

    void industryModulesOffWhileTheHubShows()
    {
        QVERIFY(BusinessModuleCatalog::setEnterpriseVerticalsEnabled(&f->store(), true));
        build();
        QVERIFY(w->switchToPage(QStringLiteral("modules")));
        QVERIFY(BusinessModuleCatalog::setEnterpriseVerticalsEnabled(&f->store(), false));
        emit a->settingsPage()->businessModulesChanged();
        QCOMPARE(a->currentPageKey(), QStringLiteral("dashboard"));
        QVERIFY(!a->navItemsByKey().value("modules")->isVisibleTo(w.get()));
        QVERIFY(!a->modulesButton()->isVisibleTo(w.get()));
    }
    // The stored active list gives the sidebar its hub entries at start, while the hub page is made
    // only on its first showing.
    void storedHubEntriesShowBeforeTheHubIsMade()
    {
        QVERIFY(BusinessModuleCatalog::setEnterpriseVerticalsEnabled(&f->store(), true));
        const IndustryHubPage registryOnly(&f->whole(), nullptr, nullptr, nullptr);
        const IndustryModuleEntry first = registryOnly.registry().value(0);
        const IndustryModuleEntry second = registryOnly.registry().value(7);
        QVERIFY(!first.moduleId.isEmpty() && !second.moduleId.isEmpty());
        QVERIFY(f->store().setSecret(
            "active_hub_modules_" + f->store().currentTenantId(),
            QString::fromUtf8(QJsonDocument(QJsonArray{first.moduleId, second.moduleId}).toJson())));
        build();
        QVERIFY(a->hubSubmenuItemsByKey().contains("hub:" + first.moduleId));
        QVERIFY(a->hubSubmenuItemsByKey().contains("hub:" + second.moduleId));
        QCOMPARE(hubLabels().size(), 2);
        QVERIFY(!IndustryHubPageTestAccess::isBuilt(*a->hubPage()));

        QVERIFY(w->switchToPage(QStringLiteral("modules")));
        QVERIFY(IndustryHubPageTestAccess::isBuilt(*a->hubPage()));
        IndustryHubPageTestAccess hub(*a->hubPage());
        QVERIFY(hub.searchField()->isVisible());
        QCoreApplication::processEvents(); // the window's step on showing the page fills the grid again
        const QList<QWidget*> cards = hub.cards();
        QCOMPARE(cards.size(), 36);
        for (QWidget* card : cards)
            QVERIFY(card->isVisible());
        QVERIFY(hub.chips().size() > 3);
        QVERIFY(hub.chips().value(1)->isVisible());
    }
};

ZUVENIKA_TEST_MAIN(TstBusinessNav)
#include "tst_businessnav.moc"
