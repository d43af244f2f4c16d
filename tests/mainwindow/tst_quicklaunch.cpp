// The quick launcher: its texts with and without active business modules, the live filter, Enter,
// a double click and "Open Selected" opening through the shortcut launch, the placeholder row
// that opens nothing, the modules section, and the industry hub's launcher taking its place.
#include "MainWindowTestAccess.h"
#include "ModalDriver.h"
#include "ModuleDriver.h"
#include "ShotsOut.h"
#include "TestRegistry.h"
#include "WindowFixture.h"

#include "mainwindow/MainWindow.h"
#include "pages/settings/SettingsPage.h"
#include "services/BusinessModuleCatalog.h"
#include "CallLog.h"
#include "HubMemberCount.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const char* const kPacks = R"(["general","retail_shop","pharmacy_clinic","property_services"])";

// What the dialog showed while it was open.
struct Seen
{
    bool shown = false;
    QString title;
    QString heading;
    QSize minimum;
    bool searchShown = false;
    bool searchFocused = false;
    bool openEnabled = false;
    QStringList rows;   // the texts of the list
    QStringList keys;   // their keys
    bool inert = false; // the single row can be neither selected nor opened
    int currentRow = -1;
    bool stillOpen = false;
};

QPushButton* button(QDialog* d, const QString& text)
{
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

void note(QDialog* d, Seen& seen)
{
    auto* list = d->findChild<QListWidget*>();
    seen.rows.clear();
    seen.keys.clear();
    for (int i = 0; i < list->count(); ++i) {
        seen.rows << list->item(i)->text();
        seen.keys << list->item(i)->data(Qt::UserRole).toString();
    }
    seen.inert = list->count() == 1 && list->item(0)->flags() == Qt::NoItemFlags;
    seen.currentRow = list->currentRow();
}

} // namespace

class TstQuickLaunch : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;
    std::unique_ptr<MainWindow> w;
    std::unique_ptr<MainWindowTestAccess> a;

    void build(const char* packs)
    {
        QVERIFY(f->store().setSecret("active_business_modules", QString::fromLatin1(packs)));
        w = std::make_unique<MainWindow>(&f->whole(), nullptr, nullptr);
        a = std::make_unique<MainWindowTestAccess>(*w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        CallLog::clear();
    }
    // Opens the launcher; once it shows, drive acts on it inside its modal run. Whatever drive
    // leaves open is noted and closed, so a failing test never hangs.
    Seen run(std::function<void(QDialog*)> drive)
    {
        Seen seen;
        whenModalShows<QDialog>([&seen, drive](QDialog* d) {
            // A user types once the dialog is on the screen; one that never shows is closed unseen.
            if (!QTest::qWaitForWindowExposed(d)) {
                d->reject();
                return;
            }
            seen.shown = true;
            seen.title = d->windowTitle();
            seen.minimum = d->minimumSize();
            seen.heading = d->findChild<QLabel*>()->text();
            auto* search = d->findChild<QLineEdit*>();
            seen.searchShown = search->isVisible();
            seen.searchFocused = d->focusWidget() == search; // the window may not be active yet
            seen.openEnabled = button(d, "Open Selected")->isEnabled();
            note(d, seen);
            if (drive)
                drive(d);
            seen.stillOpen = d->isVisible();
            if (seen.stillOpen) {
                note(d, seen);
                d->reject();
            }
        });
        w->openFocusedQuickLaunchDialog();
        return seen;
    }
private slots:
    void init()
    {
        f = std::make_unique<WindowFixture>();
        QVERIFY(f->openPastTheWizard());
    }
    void cleanup()
    {
        a.reset();
        w.reset();
        f.reset();
    }

    void generalPackAlone()
    {
        build(R"(["general"])");
        const Seen seen = run([](QDialog* d) {
            QTest::keyClick(d->findChild<QListWidget*>(), Qt::Key_Return);
            button(d, "Open Selected")->click();
        });
        QVERIFY(seen.shown);
        QCOMPARE(seen.title, QStringLiteral("Quick Launch — Active Business Modules (Ctrl+K)"));
        QCOMPARE(seen.minimum, QSize(560, 400));
        QCOMPARE(seen.heading, QStringLiteral("You are currently in General Business (Clean Core Workspace) mode."));
        QVERIFY(!seen.searchShown);
        QVERIFY(!seen.openEnabled);
        QCOMPARE(seen.rows,
                 QStringList{"No extra industry modules active yet. Click 'Manage Business Modules' below "
                             "to activate any pack."});
        QVERIFY(seen.inert);
        QVERIFY(seen.stillOpen);
        QVERIFY(CallLog::all().isEmpty());
    }

    void liveFilter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("titles"); // the rows' titles, before "  —  "
        QTest::addColumn<QString>("placeholder");
        QTest::newRow("capitals and blanks") << "  RX " << QStringList{"Prescriptions (Rx)"} << "";
        QTest::newRow("description only") << "riders" << QStringList{"Delivery Dispatch"} << "";
        QTest::newRow("title and description") << "meter" << QStringList{"Utility Sub-Meters"} << "";
        QTest::newRow("title words") << "rent roll" << QStringList{"Property Rent Roll"} << "";
        QTest::newRow("nothing") << "zzz" << QStringList{} << "No active modules match that search.";
    }
    void liveFilter()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, titles);
        QFETCH(QString, placeholder);
        build(kPacks);
        const Seen seen = run([typed](QDialog* d) { QTest::keyClicks(d->findChild<QLineEdit*>(), typed); });
        QVERIFY(seen.searchShown);
        QVERIFY(seen.searchFocused);
        QVERIFY(seen.openEnabled);
        QCOMPARE(
            seen.heading,
            QStringLiteral("Type to live-filter and jump straight to any feature in your active business modules:"));
        if (placeholder.isEmpty()) {
            QStringList shown;
            for (const QString& row : std::as_const(seen.rows))
                shown << row.section(QStringLiteral("  —  "), 0, 0);
            QCOMPARE(shown, titles);
            QVERIFY(!seen.keys.contains(QString()));
            QCOMPARE(seen.currentRow, 0); // Enter opens the first match
        } else {
            QCOMPARE(seen.rows, QStringList{placeholder});
            QVERIFY(seen.inert);
        }
    }

    // Every entry of the active packs, in catalogue order, as title, dash and description.
    void rowsOfTheActivePacks()
    {
        build(R"(["general","property_services"])");
        const Seen seen = run(nullptr);
        QCOMPARE(
            seen.rows,
            (QStringList{"Property Rent Roll  —  Manage lease units, monthly rent + service charges, and annual "
                         "rent escalation.",
                         "Utility Sub-Meters  —  Capture tenant water/power meter readings and bill monthly utility "
                         "usage.",
                         "Recurring Retainers  —  Automate repeating monthly agency, ISP, subscription, or retainer "
                         "invoices.",
                         "Tenders & Bid Bonds  —  Track tender bid bonds, performance guarantees, and contract "
                         "expiries."}));
        QCOMPARE(seen.keys, (QStringList{"rent_roll", "sub_meters", "recurring_billing", "tenders_bonds"}));
    }

    void opening_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("module"); // the dialog the launch ran inside the window
        QTest::newRow("Enter after typing") << "enter"
                                            << "Commercial Property Rent Roll, CAM Service Charge & Escalation (PRP-RNT)";
        QTest::newRow("double click") << "double click"
                                      << "Promotions, Gift Vouchers, BOGO & Happy Hour Studio";
        QTest::newRow("Open Selected") << "open"
                                       << "Courier & Inter-Town Cargo Parcel Waybills & Volumetric Weight (WB-CGO)";
    }
    // Enter opens the first match without the list being touched; a double click the clicked
    // row; "Open Selected" the current one.
    void opening()
    {
        QFETCH(QString, how);
        QFETCH(QString, module);
        build(kPacks);
        QStringList modules;
        whenEmbedded(a->moduleViewHost(), module, [&modules](QDialog* d) {
            modules << d->windowTitle();
            d->reject();
        });
        const Seen seen = run([how](QDialog* d) {
            auto* list = d->findChild<QListWidget*>();
            if (how == QLatin1String("enter")) {
                QTest::keyClicks(d->findChild<QLineEdit*>(), "rent roll");
                QTest::keyClick(d->findChild<QLineEdit*>(), Qt::Key_Return);
            } else if (how == QLatin1String("double click")) {
                const QPoint at = list->visualItemRect(list->item(1)).center();
                // As the desktop sends it: a click, then the double click.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            } else {
                list->setCurrentRow(3);
                button(d, "Open Selected")->click();
            }
        });
        QVERIFY(seen.shown);
        QVERIFY(!seen.stillOpen);
        QCOMPARE(modules, QStringList{module});
        QCOMPARE(a->currentPageKey(), QStringLiteral("module_view"));
    }

    void enterOnNoMatchKeepsTheDialog()
    {
        build(kPacks);
        const Seen seen = run([](QDialog* d) {
            QTest::keyClicks(d->findChild<QLineEdit*>(), "zzz");
            QTest::keyClick(d->findChild<QLineEdit*>(), Qt::Key_Return);
            button(d, "Open Selected")->click();
        });
        QVERIFY(seen.stillOpen);
        QCOMPARE(seen.rows, QStringList{"No active modules match that search."});
        QCOMPARE(a->currentPageKey(), QStringLiteral("dashboard"));
    }

    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Close") << "close";
        QTest::newRow("Escape") << "escape";
    }
    void closing()
    {
        QFETCH(QString, how);
        build(kPacks);
        const Seen seen = run([how](QDialog* d) {
            if (how == QLatin1String("close"))
                button(d, "Close")->click();
            else
                QTest::keyClick(d->findChild<QLineEdit*>(), Qt::Key_Escape);
        });
        QVERIFY(!seen.stillOpen);
        QCOMPARE(a->currentPageKey(), QStringLiteral("dashboard"));
        QVERIFY(CallLog::all().isEmpty());
    }

    void manageOpensTheModulesSection()
    {
        build(R"(["general"])");
        const Seen seen = run([](QDialog* d) { button(d, "  Manage Business Modules...")->click(); });
        QVERIFY(!seen.stillOpen);
        QCOMPARE(a->currentPageKey(), QStringLiteral("settings"));
        QCOMPARE(a->settingsPage()->currentSection(), int(SettingsPage::Modules));
    }

    // With the industry modules on, the hub's launcher opens and this dialog does not.
    void industryModulesOpenTheHubLauncher()
    {
        QVERIFY(BusinessModuleCatalog::setEnterpriseVerticalsEnabled(&f->store(), true));
        build(kPacks);
        QString title;
        QObject* parent = nullptr;
        whenModalShows<QDialog>([&](QDialog* d) {
            title = d->windowTitle();
            parent = d->parent();
            d->reject();
        });
        w->openFocusedQuickLaunchDialog();
        QCOMPARE(title, QStringLiteral("Quick Launch — Search All %1 Zuvenika Rovez Industry Modules (Ctrl+K)")
                            .arg(kHubMemberCount));
        QCOMPARE(parent, w.get());
    }

    // The dialog as a user sees it, after typing part of a word: nothing cut short (its picture
    // kept when pictures are asked for).
    void screenshot()
    {
        Theme::apply(*qApp, false); // the look the program starts with
        build(kPacks);
        bool saved = false;
        QString cut = QStringLiteral("not shown");
        run([&saved, &cut](QDialog* d) {
            QTest::keyClicks(d->findChild<QLineEdit*>(), "re");
            settleShown(d, 150);
            saved = saveShotIfAsked(grabAsShown(d), "quicklaunch.png");
            cut = firstCutControl(d);
        });
        QVERIFY(saved);
        QCOMPARE(cut, QString());
    }
};

ZUVENIKA_TEST_MAIN(TstQuickLaunch)
#include "tst_quicklaunch.moc"
