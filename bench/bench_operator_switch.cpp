// The window's response to an operator switch: from the press of "Switch User" in the switcher
// (the owner hands the session to a staff member) until the event loop is idle again, with the
// store's operator changed, the rights re-applied to every page, the sidebar and the business
// navigation rebuilt, the toast on show and everything painted. A large shop (2,000 staff, all
// ten business-module packs on, 200 industry modules marked for the sidebar) against a small one
// (20 staff, the "general" pack alone, no marked modules), the catalogue at 1,000 items in both,
// measured in the same run.
//
// Target: at most 2x. Handing the counter over must feel the same in a large business as in a
// small one.
#include "BenchData.h"
#include "BenchTiming.h"
#include "ModalDriver.h"

#include "../tests/mainwindow/MainWindowTestAccess.h"

#include "IndustryHubPageTestAccess.h"
#include "dialogs/SwitchOperatorDialog.h"
#include "mainwindow/MainWindow.h"
#include "pages/hub/IndustryHubPage.h"
#include "services/BusinessModuleCatalog.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/staff/AttendanceRecord.h"
#include "store/staff/StaffMember.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

constexpr int kOperatorSwitchRounds = 15;
const QString kOperatorSwitchTenant = QStringLiteral("bench-tenant");

struct OperatorSwitchShop
{
    QString name;
    qint64 staff = 0;
    QStringList packs;
    int hubModules = 0;
};

// Runs the loop until nothing is left to do: posted events, deferred deletions, layout and paint.
void settleOperatorSwitch()
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

QList<IndustryModuleEntry> hubModules(int n)
{
    static const char* const sectors[] = {"Dairy Milk Intake Ledger", "Quarry Blasting Permit Log",
                                          "Sub-Contracted External Lab / Workshop Outwork Orders",
                                          "Cleanroom Filter Validation", "Transformer Service Jobs"};
    QList<IndustryModuleEntry> modules;
    for (int i = 0; i < n; ++i) {
        IndustryModuleEntry e;
        e.moduleId = QStringLiteral("pos_openIndustryModule%1").arg(i);
        e.packCode = QStringLiteral("M%1").arg(i, 3, 10, QLatin1Char('0'));
        e.title = QStringLiteral("%1 %2 (%3)").arg(QString::fromLatin1(sectors[i % 5])).arg(i).arg(e.packCode);
        e.hostPage = QStringLiteral("POS");
        e.launcher = [] {};
        modules << e;
    }
    return modules;
}

// The median milliseconds of one switch in that shop; -1 when the shop could not be set up.
double switchMs(const OperatorSwitchShop& shop, QString* seen)
{
    const QString dir = BenchData::workDir(QStringLiteral("operator-switch-") + shop.name);
    QDir(dir).removeRecursively();
    QString error;
    {
        VaultDatabase schema;
        if (!schema.open(dir, &error))
            return -1;
    }
    const QString dbPath = QDir(dir).filePath(QStringLiteral("zuvenika_vault.db"));
    if (!BenchData::fillItemsRaw(dbPath, kOperatorSwitchTenant, 1000, nullptr, &error)
        || !BenchData::fillStaffRaw(dbPath, kOperatorSwitchTenant, shop.staff, &error)) {
        std::printf("fill failed: %s\n", qPrintable(error));
        return -1;
    }
    auto db = std::make_unique<VaultDatabase>();
    if (!db->open(dir, &error))
        return -1;
    StaffMember target;
    target.id = VaultCore::newUuid();
    target.tenant_id = kOperatorSwitchTenant;
    target.name = QStringLiteral("Brian Otieno");
    target.employee_id = QStringLiteral("EMP-9001");
    target.role_name = QStringLiteral("Manager"); // sees the modules and the three operational pages
    if (!BenchData::signInOwner(*db, kOperatorSwitchTenant, QStringLiteral("Duka Bora"), QStringLiteral("Amina Wanjiru"))
        || !db->upsertStaffMember(target, false)
        || !db->setSecret(QStringLiteral("first_launch_wizard_completed"), QStringLiteral("true"))
        || !BusinessModuleCatalog::setEnterpriseVerticalsEnabled(db.get(), true)
        || !BusinessModuleCatalog::saveActivePackIds(db.get(), shop.packs))
        return -1;
    // Checked in for the day, so the window's start-up check-in does not wait for a click.
    bool checkedIn = false;
    db->startShiftCheckIn(QString(), QStringLiteral("Amina Wanjiru"), 0, &checkedIn);
    if (!checkedIn)
        return -1;

    double median = -1;
    {
        MainWindow window(db.get(), nullptr, nullptr);
        MainWindowTestAccess access(window);
        // The hub holds these entries, all switched on.
        const QList<IndustryModuleEntry> modules = hubModules(shop.hubModules);
        IndustryHubPageTestAccess::setRegistry(*access.hubPage(), modules);
        QJsonArray ids;
        for (const IndustryModuleEntry& m : modules)
            ids.append(m.moduleId);
        if (!db->setSecret(QStringLiteral("active_hub_modules_") + db->currentTenantId(),
                           QString::fromUtf8(QJsonDocument(ids).toJson(QJsonDocument::Compact))))
            return -1;
        emit access.hubPage()->activeHubModulesChanged();
        window.show();
        settleOperatorSwitch();

        std::vector<double> times;
        for (int round = 0; round <= kOperatorSwitchRounds; ++round) {
            db->setActiveOperatorStaffId(QString()); // the owner again, not measured
            settleOperatorSwitch();
            QElapsedTimer timer;
            test::whenModalShows<SwitchOperatorDialog>([&timer, &target](SwitchOperatorDialog* d) {
                auto* picker = d->findChild<QComboBox*>();
                picker->setCurrentIndex(picker->findData(target.id));
                QPushButton* go = nullptr;
                for (QPushButton* b : d->findChildren<QPushButton*>())
                    if (b->text() == QLatin1String("  Switch User"))
                        go = b;
                timer.start();
                go->click(); // the owner hands over to a member without a PIN: nothing to verify
            });
            window.openSwitchOperatorDialog();
            settleOperatorSwitch();
            const double ms = timer.nsecsElapsed() / 1e6;
            if (db->activeOperatorStaffId() != target.id)
                return -1;
            if (round > 0) // the first round warms up
                times.push_back(ms);
        }
        median = medianOf(times);
        int entries = 0;
        for (QObject* o : window.findChildren<QWidget*>(QString(), Qt::FindChildrenRecursively))
            entries += o->inherits("zuvenika::SidebarNavItem") && static_cast<QWidget*>(o)->isVisibleTo(&window);
        *seen = QStringLiteral("%1 sidebar entries on show").arg(entries);
    }
    db.reset();
    QDir(dir).removeRecursively();
    return median;
}

} // namespace

int zuvenika_bench_operator_switch_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    Theme::apply(app, false);

    QStringList allPacks;
    for (const BusinessModulePack& pack : BusinessModuleCatalog::allPacks())
        allPacks << pack.id;
    const OperatorSwitchShop small{QStringLiteral("small"), 20, {QStringLiteral("general")}, 0};
    const OperatorSwitchShop large{QStringLiteral("large"), 2000, allPacks, 200};

    QString smallSeen;
    QString largeSeen;
    const double s = switchMs(small, &smallSeen);
    const double l = switchMs(large, &largeSeen);
    if (s <= 0 || l <= 0) {
        std::printf("a shop could not be set up or a switch did not happen\n");
        return 1;
    }
    std::printf("operator switch, until idle (median of %d): 20 staff, general pack, no hub modules: %.1f ms (%s); "
                "2,000 staff, %lld packs, 200 hub modules: %.1f ms (%s)\n",
                kOperatorSwitchRounds, s, qPrintable(smallSeen), qlonglong(allPacks.size()), l, qPrintable(largeSeen));
    std::printf("ratio operator_switch = %.2f (target <= 2)\n", l / s);
    return 0;
}
