// From a successful sign-in to the main window on screen: the session launcher builds the window
// for the signed-in owner (services, thirteen pages and the module view in the stack, sidebar, top
// bar, rights applied) and shows it, until its sidebar is painted. The baseline, in the same run
// and the same look: a plain QMainWindow with fourteen empty pages in a stack and a sidebar of
// fourteen buttons, built, shown and painted.
//
// Target held: at most three times the plain window, so that signing in never feels slower than
// opening an ordinary window.
#include "PaintWait.h"
#include "TempStore.h"

#include "app/SessionLauncher.h"
#include "mainwindow/MainWindow.h"
#include "store/settings/TenantConfig.h"
#include "store/settings/UserProfile.h"
#include "store/VaultDatabase.h"
#include "ui/widgets/SidebarNavItem.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;

namespace {

constexpr int kMainwindowRounds = 15;
constexpr int kEntries = 14;

void settleMainwindow()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

double plainWindowMs()
{
    QElapsedTimer timer;
    timer.start();
    auto window = std::make_unique<QMainWindow>();
    auto* central = new QWidget(window.get());
    auto* row = new QHBoxLayout(central);
    auto* sidebar = new QWidget(central);
    sidebar->setFixedWidth(248);
    auto* list = new QVBoxLayout(sidebar);
    auto* stack = new QStackedWidget(central);
    QPushButton* last = nullptr;
    for (int i = 0; i < kEntries; ++i) {
        stack->addWidget(new QWidget(stack));
        last = new QPushButton(QStringLiteral("Page %1").arg(i + 1), sidebar);
        list->addWidget(last);
        QObject::connect(last, &QPushButton::clicked, stack, [stack, i] { stack->setCurrentIndex(i); });
    }
    list->addStretch(1);
    row->addWidget(sidebar);
    row->addWidget(stack, 1);
    window->setCentralWidget(central);
    window->resize(1360, 860);
    window->show();
    if (!bench::waitForPaint(last))
        return -1;
    const double ms = timer.nsecsElapsed() / 1e6;
    window.reset();
    settleMainwindow();
    return ms;
}

double signInToWindowMs(VaultDatabase* store)
{
    std::unique_ptr<MainWindow> slot;
    QObject context;
    SessionLauncher launcher(store, nullptr, nullptr, &slot, &context, QString());
    QElapsedTimer timer;
    timer.start();
    if (!launcher.run() || !slot)
        return -1;
    SidebarNavItem* last = nullptr;
    int entries = 0;
    for (SidebarNavItem* item : slot->findChildren<SidebarNavItem*>()) {
        if (item->isVisibleTo(slot.get())) {
            last = item;
            ++entries;
        }
    }
    if (!last || !bench::waitForPaint(last))
        return -1;
    const double ms = timer.nsecsElapsed() / 1e6;
    static bool told = false;
    if (!told) {
        std::printf("main window: %d sidebar entries on show, %d pages in the stack\n", entries,
                    slot->findChild<QStackedWidget*>()->count());
        told = true;
    }
    slot.reset();
    settleMainwindow();
    return ms;
}

double medianMainwindow(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int zuvenika_bench_mainwindow_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    Theme::apply(app, false);

    // A signed-in owner: what a successful sign-in leaves in the store.
    test::TempStore temp;
    if (!temp.open()) {
        std::printf("store open failed\n");
        return 1;
    }
    VaultDatabase& store = temp.whole();
    TenantConfig tenant;
    tenant.id = QStringLiteral("bench-tenant");
    tenant.name = QStringLiteral("Duka Bora");
    UserProfile owner;
    owner.id = QStringLiteral("bench-owner");
    owner.tenant_id = tenant.id;
    owner.name = QStringLiteral("Amina Wanjiru");
    if (!store.saveTenantConfig(tenant) || !store.saveUserProfile(owner)
        || !store.setAuthToken(QStringLiteral("local-owner-session-bench-owner"))) {
        std::printf("session setup failed\n");
        return 1;
    }

    // Warm-up of both: fonts, style sheet, roles seeded once.
    if (plainWindowMs() < 0 || signInToWindowMs(&store) < 0)
        return 1;
    std::vector<double> plain, real;
    for (int round = 0; round < kMainwindowRounds; ++round) {
        plain.push_back(plainWindowMs());
        real.push_back(signInToWindowMs(&store));
        if (plain.back() < 0 || real.back() < 0) {
            std::printf("a window was never painted\n");
            return 1;
        }
    }
    const double p = medianMainwindow(plain);
    const double r = medianMainwindow(real);
    std::printf("plain window with %d pages and %d buttons: %.1f ms; sign-in to main window: %.1f ms (median of %d)\n",
                kEntries, kEntries, p, r, kMainwindowRounds);
    std::printf("ratio signin_to_main_window = %.2f (target <= 3)\n", r / p);
    return 0;
}
