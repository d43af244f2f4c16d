// The business shortcut launchers: each of the 36 keys reaches its page method and shows under the
// catalogue's title (the stock take as a modal window of its own); the two refusals; view-only
// below full rights on the modules or on the host page; keys compared exactly; and packs that
// are off still open.
#include "MainWindowTestAccess.h"
#include "ModuleDriver.h"
#include "RecordBuilders.h"
#include "TestRegistry.h"
#include "WindowFixture.h"

#include "mainwindow/MainWindow.h"
#include "services/BusinessModuleCatalog.h"
#include "ui/widgets/SmoothStackedWidget.h"
#include "CallLog.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// What one launch showed: the first module dialog that opened (embedded or as a modal window).
struct Shown
{
    QString dialogTitle;
    QString viewTitle;
    bool window = false;
    bool banner = false;
};

// Closes the first module dialog that shows, inside the module view or as a modal window, and
// notes what it was. The watch lives with the window.
void closeFirstModule(QWidget* window, QWidget* host, QLabel* titleLabel, Shown* shown)
{
    auto* timer = new QTimer(window);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        QDialog* d = embeddedIn(host);
        if (!d)
            d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d)
            return;
        timer->stop();
        timer->deleteLater();
        shown->dialogTitle = d->windowTitle();
        shown->viewTitle = titleLabel->text();
        shown->window = d->isWindow();
        shown->banner = d->findChild<QWidget*>(QStringLiteral("ViewOnlyBanner")) != nullptr;
        d->reject();
    });
    timer->start();
}

} // namespace

class TstShortcuts : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;
    std::unique_ptr<MainWindow> w;
    std::unique_ptr<MainWindowTestAccess> a;

    void build()
    {
        w = std::make_unique<MainWindow>(&f->whole(), nullptr, nullptr);
        a = std::make_unique<MainWindowTestAccess>(*w);
        WindowFixture::clearToasts(w.get());
        CallLog::clear();
    }
    QStringList pageCalls() const
    {
        QStringList calls;
        for (const QString& c : CallLog::all())
            if (c.startsWith(QLatin1String("InventoryPage::open"))
                || c.startsWith(QLatin1String("DocumentsPage::open")))
                calls << c;
        return calls;
    }

private slots:
    void init()
    {
        f = std::make_unique<WindowFixture>();
        QVERIFY(f->openPastTheWizard());
        // The stock take needs something to count.
        QVERIFY(
            f->store().upsertInventoryItem(makeItem(WindowFixture::kTenantId, QString(), "Sugar 1kg", 12, 150), false));
    }
    void cleanup()
    {
        a.reset();
        w.reset();
        f.reset();
    }

    void everyKeyReachesItsMethod_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("title");  // the module view's header: the catalogue's title
        QTest::addColumn<QString>("dialog"); // the dialog the page method runs
        QTest::addColumn<QString>("call");   // what the inventory or documents page recorded
        const auto pos = [](const char* key, const char* title, const char* desk) {
            QTest::newRow(key) << key << title << desk << "";
        };
        const auto page = [](const char* key, const char* title, const char* dialog, const char* call) {
            QTest::newRow(key) << key << title << dialog << call;
        };
        pos("layaway", "Layaway (Lipa Pole Pole)", "Lipa Pole Pole / Lipa Mdogo Mdogo — Customer Layaway & Installments");
        pos("promos", "Promo Vouchers", "Promotions, Gift Vouchers, BOGO & Happy Hour Studio");
        pos("delivery", "Delivery Dispatch", "Delivery Dispatch, Rider Tracking & Cash-on-Delivery (COD)");
        pos("cargo_waybills", "Cargo & Parcel Waybills", "Courier & Inter-Town Cargo Parcel Waybills & Volumetric Weight (WB-CGO)");
        // The real counting sheet: a page method of its own that records no stand-in call.
        page("stock_take", "Guided Stock-Take", "Guided Physical Stock-Take & Variance Audit Sheet", "");
        pos("tables_kot", "Tables & Kitchen (KOT)", "Hotel, Restaurant & Bar — Tables, Rooms, Running Tabs & KOT / BOT");
        pos("hotel_folios", "Hotel Room Folios", "Hotel / Guest-House Room Folio, Night-Audit & Checkout (HTL-FOL)");
        pos("banquet_catering", "Events & Catering", "Event Hall, Catering Banquet & Conference Package BEO Planner (EVT-BEO)");
        pos("prescriptions", "Prescriptions (Rx)", "Regulated Prescriptions, Optical Diopters & Agro-Chemical Permits (RX-DISP)");
        pos("insurance_claims", "Insurance & SHIF Claims", "Insurance & Corporate Panel Co-Pay Split Claim Desk (CLM-INS)");
        pos("optical_lab", "Optical & Eye Lab", "Optician & Eye Clinic Refraction Rx (SPH/CYL/AXIS/PD) & Lens Lab (OPT-LEN)");
        pos("dental_chart", "Dental Tooth Chart", "Dental Clinic Tooth-Chart (FDI 11–48), Crown Lab & Insurer Split (DNT-CHR)");
        pos("lab_specimens", "Medical Lab Specimens", "Diagnostic Medical Lab Specimen Barcode, Reference Range & Sign-Off (LAB-SPC)");
        // The real cold-chain and cut-to-size registers: they record no stand-in call.
        page("cold_chain", "Vaccine & Cold-Chain", "Cold-Chain Temperature Excursion Log & HACCP Compliance Register (COLD-LOG)",
             "");
        pos("job_cards", "Repair Job Cards", "Service & Workshop Repair Job Cards");
        pos("car_wash", "Car Wash Bay Queue", "Vehicle Wash, Detailing & Auto-Bay Queue Tracker (CAR-WSH)");
        pos("service_amc", "Service / AMC Contracts", "SLA / Annual Maintenance Contracts & Preventive Service Visits (AMC)");
        pos("tow_recovery", "Roadside Tow Recovery", "Roadside Breakdown Recovery & Flatbed Towing Dispatch Desk (TOW-RCV)");
        pos("appointments", "Appointments & Bookings", "Appointments — Salon, Clinic, Spa, Car Wash & Service Bookings");
        pos("laundry_rack", "Laundry Tag & Rack", "Laundry, Dry-Cleaning & Garment Alteration Tag & Rack Tracker (LND-TAG)");
        pos("tailoring", "Tailoring & Fittings", "Tailoring, Bespoke Apparel & Uniform Measurement Fitting Card (TLR-FIT)");
        pos("spa_passes", "Gym & Spa Passes", "Salon, Spa & Clinic Prepaid Multi-Session Treatment Punch-Pass (SPA-PKG)");
        page("cut_to_size", "Cut-to-Size Pricing", "Dimensional Cut-to-Size Pricing Studio — Glass, Timber, Steel & Sheets (DIM-CUT)",
             "");
        // The real hire-out register: it records no stand-in call.
        page("equipment_hire", "Tool & Equipment Hire", "Equipment Rental, Hire-Out & Security Deposit Ledger (RNT)",
             "");
        page("project_billing", "Project Progress Billing",
             "Multi-Milestone Project Progress Billing & Retention Ledger (PRJ)", "");
        // The real weighbridge register: it records no stand-in call.
        page("weighbridge", "Weighbridge & Bulk", "Quarry, Sand, Ballast & Concrete Weighbridge Tonnage Ticket (WBR-TON)",
             "");
        // The real rent roll: it records no stand-in call.
        page("rent_roll", "Property Rent Roll", "Commercial Property Rent Roll, CAM Service Charge & Escalation (PRP-RNT)", "");
        page("sub_meters", "Utility Sub-Meters", "Metered Utility, Sub-Tenant Readings & Service-Charge Billing (MTR)",
             "");
        page("recurring_billing", "Recurring Retainers", "Recurring Retainer Invoices & Subscriptions", "");
        page("tenders_bonds", "Tenders & Bid Bonds", "Tender / Bid Bonds, Performance Guarantees & Bank BG Expiry Register (TND-BND)",
             "");
        pos("grain_milling", "Posho & Grain Milling", "Posho, Maize Flour & Cold-Pressed Oil Milling Toll & Bran Ledger (MIL-TOL)");
        // The real weighment register: it records no stand-in call.
        page("coop_weighments", "Farmer Coop Weigh-In", "Cooperative / SACCO Milk, Tea & Coffee Daily Weighment Cumulator (AG-CUM)",
             "");
        // The real vaccination card register: it records no stand-in call.
        page("vet_cards", "Vet & Vaccination Cards", "Veterinary Herd / Pet Vaccination, Deworming & Withdrawal Card (VET-VAC)",
             "");
        pos("school_booklists", "Booklists & Uniforms", "Bookstore, Uniform & School Booklist Term Bundle Quotation (BKL-TRM)");
        pos("school_bus", "School Bus Passes", "Private School Bus Transport Termly Route Pass & Boarding Gate (SCH-BUS)");
        pos("church_donor", "Tithes, Pledges & Donors", "Church, Mosque & NGO Tithes, Project Pledges & Tax-Exempt Donor Ledger (CHR-DNR)");
    }
    // With only the "general" pack on: a key of a pack that is off still opens.
    void everyKeyReachesItsMethod()
    {
        QFETCH(QString, key);
        QFETCH(QString, title);
        QFETCH(QString, dialog);
        QFETCH(QString, call);
        build();
        Shown shown;
        closeFirstModule(w.get(), a->moduleViewHost(), a->pageTitleLabel(), &shown);
        const QString before = a->currentPageKey();
        w->launchBusinessShortcut(key);
        QCOMPARE(shown.dialogTitle, dialog);
        QCOMPARE(shown.viewTitle, title);
        // A window of its own leaves no empty view behind: the page it was opened from is back.
        QCOMPARE(a->currentPageKey(), key == QLatin1String("stock_take") ? before : QStringLiteral("module_view"));
        // Only the stock take is a separate modal window.
        QCOMPARE(shown.window, key == QLatin1String("stock_take"));
        QVERIFY(!shown.banner);
        QCOMPARE(pageCalls(), call.isEmpty() ? QStringList() : QStringList{call});
        QVERIFY(WindowFixture::toastTexts(w.get()).isEmpty());
        QVERIFY(!UiKit::isModuleHostArmed());
    }

    // The stock take opens as a window of its own over the view; once it closes, the page it was
    // opened from shows again with its own title, never the empty view under the stock take's.
    void aWindowOfItsOwnLeavesNoEmptyView_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("pageTitle");
        QTest::newRow("from the products page") << "inventory" << "Products & Stock";
        QTest::newRow("from the dashboard") << "dashboard" << "Overview";
    }
    void aWindowOfItsOwnLeavesNoEmptyView()
    {
        QFETCH(QString, page);
        QFETCH(QString, pageTitle);
        build();
        QVERIFY(w->switchToPage(page));
        Shown shown;
        closeFirstModule(w.get(), a->moduleViewHost(), a->pageTitleLabel(), &shown);
        w->launchBusinessShortcut(QStringLiteral("stock_take"));
        QVERIFY(shown.window);
        QCOMPARE(shown.viewTitle, QStringLiteral("Guided Stock-Take"));
        QCOMPARE(a->currentPageKey(), page);
        QCOMPARE(a->pageStack()->currentIndex(), a->pageIndexByKey().value(page));
        QCOMPARE(a->pageTitleLabel()->text(), pageTitle);
        QVERIFY(!UiKit::isModuleHostArmed());
    }

    void refusedRights_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("toast");
        const QStringList locked{"Access restricted", "Business Modules are locked for your role."};
        QTest::addColumn<int>("modulesUse");
        QTest::addColumn<int>("inventory");
        QTest::newRow("modules locked") << "layaway" << locked << 0 << 2;
        // The rights are tested before the key is looked at.
        QTest::newRow("modules locked, unknown key") << "no_such_feature" << locked << 0 << 2;
        QTest::newRow("host page locked")
            << "cold_chain"
            << QStringList{"Access restricted", "Your role does not have permission to view Vaccine & Cold-Chain."} << 2
            << 0;
    }
    void refusedRights()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, toast);
        QFETCH(int, modulesUse);
        QFETCH(int, inventory);
        QVERIFY((f->operateWith({{"pos", 2}, {"inventory", inventory}, {"modules.use", modulesUse}})));
        build();
        const QString pageBefore = a->currentPageKey();
        w->launchBusinessShortcut(key);
        QCOMPARE(WindowFixture::toastTexts(w.get()), toast);
        QCOMPARE(a->currentPageKey(), pageBefore);
        QVERIFY(!embeddedIn(a->moduleViewHost()));
        QVERIFY(pageCalls().isEmpty());
    }

    void viewOnlyBelowFullRights_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("modulesUse");
        QTest::addColumn<int>("hostLevel");
        QTest::addColumn<bool>("viewOnly");
        QTest::newRow("modules view-only, point of sale full") << "layaway" << 1 << 2 << true;
        QTest::newRow("both full") << "layaway" << 2 << 2 << false;
        QTest::newRow("modules full, documents view-only") << "rent_roll" << 2 << 1 << true;
        QTest::newRow("modules full, inventory view-only") << "weighbridge" << 2 << 1 << true;
    }
    void viewOnlyBelowFullRights()
    {
        QFETCH(QString, key);
        QFETCH(int, modulesUse);
        QFETCH(int, hostLevel);
        QFETCH(bool, viewOnly);
        QVERIFY((f->operateWith(
            {{"pos", hostLevel}, {"inventory", hostLevel}, {"documents", hostLevel}, {"modules.use", modulesUse}})));
        build();
        Shown shown;
        bool chip = false;
        closeFirstModule(w.get(), a->moduleViewHost(), a->pageTitleLabel(), &shown);
        QTimer::singleShot(0, w.get(), [&] { chip = a->viewOnlyBadge()->isVisibleTo(w.get()); });
        w->launchBusinessShortcut(key);
        QVERIFY(!shown.dialogTitle.isEmpty());
        QCOMPARE(shown.banner, viewOnly);
        QCOMPARE(chip, viewOnly);
    }

    void keysAreExact_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("capital") << "Layaway";
        QTest::newRow("leading blank") << " layaway";
        QTest::newRow("trailing blank") << "layaway ";
        QTest::newRow("unknown") << "layaway_plus";
    }
    void keysAreExact()
    {
        QFETCH(QString, key);
        build();
        w->launchBusinessShortcut(key);
        QCOMPARE(a->currentPageKey(), QStringLiteral("dashboard"));
        QVERIFY(WindowFixture::toastTexts(w.get()).isEmpty());
        QVERIFY(!embeddedIn(a->moduleViewHost()));
        QVERIFY(!UiKit::isModuleHostArmed());
    }

    // The stock take's own checks run inside the view's launch: a toast, no dialog, and the host
    // is not left armed for some later dialog.
    void stockTakeRefusals_data()
    {
        QTest::addColumn<bool>("mayAdjust");
        QTest::addColumn<bool>("items");
        QTest::addColumn<QStringList>("toast");
        QTest::newRow("no stock adjustment right")
            << false << true
            << QStringList{"Restricted", "Your current role cannot perform physical stock-take adjustments."};
        QTest::newRow("nothing to count")
            << true << false
            << QStringList{"No Products Found", "Add products first before starting a physical stock-take."};
    }
    void stockTakeRefusals()
    {
        QFETCH(bool, mayAdjust);
        QFETCH(bool, items);
        QFETCH(QStringList, toast);
        if (!items) {
            for (const InventoryItem& it : f->store().getInventoryItems(WindowFixture::kTenantId, false))
                QVERIFY(f->store().deleteInventoryItem(WindowFixture::kTenantId, it.id));
        }
        if (!mayAdjust)
            QVERIFY((f->operateWith({{"inventory", 2}, {"inventory.stock_adjust", 1}, {"modules.use", 2}})));
        build();
        w->launchBusinessShortcut(QStringLiteral("stock_take"));
        QCOMPARE(WindowFixture::toastTexts(w.get()), toast);
        QVERIFY(!UiKit::isModuleHostArmed());
        QVERIFY(!QApplication::activeModalWidget());
    }
};

ZUVENIKA_TEST_MAIN(TstShortcuts)
#include "tst_shortcuts.moc"
