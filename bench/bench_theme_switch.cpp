// Switching between the light and dark looks in a main window whose thirteen pages have all been
// opened once (a shop's working day), while the dashboard is on screen: the click on the theme
// button until the page has painted again. The baseline, in the same run and timed in turn with it:
// restyling the visible page alone (each of its widgets polished again once under the style sheet
// and its inline colours adapted to the look), until it has painted.
//
// Target held: a switch costs at most three times restyling the one page on screen, so that the
// pages the user is not looking at add nothing a user waits for.
#include "BenchData.h"
#include "BenchTiming.h"
#include "PaintWait.h"
#include "TempStore.h"

#include "app/SessionLauncher.h"
#include "mainwindow/MainWindow.h"
#include "store/VaultDatabase.h"
#include "store/staff/AttendanceRecord.h"
#include "ui/theme/Theme.h"
#include "ui/widgets/SmoothStackedWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QStyle>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;

namespace {

constexpr int kThemeSwitchRounds = 8;

const char* const kThemePageKeys[] = {"pos",     "inventory", "documents", "modules", "accounting",
                                      "customers", "staff",   "reports",   "analytics", "devices",
                                      "sync",    "settings",  "dashboard"};

void themeSettle(int turns = 3)
{
    for (int i = 0; i < turns; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// The window's page stack: the stacked widget that holds every page.
SmoothStackedWidget* pageStackOf(MainWindow& window)
{
    SmoothStackedWidget* best = nullptr;
    for (SmoothStackedWidget* s : window.findChildren<SmoothStackedWidget*>())
        if (!best || s->count() > best->count())
            best = s;
    return best;
}

QPushButton* themeButtonOf(MainWindow& window)
{
    for (QPushButton* b : window.findChildren<QPushButton*>())
        if (b->toolTip() == QLatin1String("Switch Light / Dark Mode"))
            return b;
    return nullptr;
}

// The click on the theme button until the page on screen has painted.
double switchMs(QPushButton* toggle, QWidget* page)
{
    QElapsedTimer timer;
    timer.start();
    toggle->click();
    if (!bench::waitForPaint(page))
        return -1;
    return timer.nsecsElapsed() / 1e6;
}

// The page alone restyled in the present look: each of its widgets polished again once, parents
// first, with the style-change notice the toolkit sends, and its inline colours adapted; until it
// has painted.
void polishOnce(QWidget* w)
{
    w->style()->polish(w);
    QEvent change(QEvent::StyleChange);
    QCoreApplication::sendEvent(w, &change);
    for (QObject* child : w->children())
        if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow())
            polishOnce(static_cast<QWidget*>(child));
}

double restyleOnePageMs(QWidget* page)
{
    QElapsedTimer timer;
    timer.start();
    polishOnce(page);
    Theme::adaptWidgetTree(page, Theme::isDark());
    page->update();
    if (!bench::waitForPaint(page))
        return -1;
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int zuvenika_bench_theme_switch_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    Theme::apply(app, false);

    test::TempStore temp;
    if (!temp.open()) {
        std::printf("store open failed\n");
        return 1;
    }
    VaultDatabase& store = temp.whole();
    if (!bench::BenchData::signInOwner(store, QStringLiteral("bench-tenant"), QStringLiteral("Duka Bora Hardware"),
                                       QStringLiteral("Amina Wanjiru"))
        || !store.setSecret(QStringLiteral("first_launch_wizard_completed"), QStringLiteral("true"))) {
        std::printf("session setup failed\n");
        return 1;
    }
    bool checkedIn = false;
    store.startShiftCheckIn(QStringLiteral("bench-owner"), QStringLiteral("Amina Wanjiru"), 2000, &checkedIn);
    if (!checkedIn) {
        std::printf("shift check-in failed\n");
        return 1;
    }

    std::unique_ptr<MainWindow> window;
    QObject context;
    SessionLauncher launcher(&store, nullptr, nullptr, &window, &context, QString());
    if (!launcher.run() || !window) {
        std::printf("no main window\n");
        return 1;
    }
    window->resize(1366, 768);
    window->show();
    themeSettle();
    // Every page opened once, as a shop's day opens them, and the dashboard on screen again.
    for (const char* key : kThemePageKeys) {
        if (!window->switchToPage(QLatin1String(key))) {
            std::printf("page %s did not open\n", key);
            return 1;
        }
        themeSettle();
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 400)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    SmoothStackedWidget* stack = pageStackOf(*window);
    QPushButton* toggle = themeButtonOf(*window);
    QWidget* page = stack ? stack->currentWidget() : nullptr;
    if (!page || !toggle) {
        std::printf("no page stack or theme button\n");
        return 1;
    }
    int widgets = 0;
    for (int i = 0; i < stack->count(); ++i)
        widgets += int(stack->widget(i)->findChildren<QWidget*>().size());
    std::printf("pages in the stack: %d, widgets in them: %d, on the page shown: %d\n", stack->count(), widgets,
                int(page->findChildren<QWidget*>().size()));

    // A warm-up of each: both looks' sheets parsed and drawn once.
    if (switchMs(toggle, page) < 0 || switchMs(toggle, page) < 0 || restyleOnePageMs(page) < 0) {
        std::printf("the page never painted\n");
        return 1;
    }
    themeSettle();
    std::vector<double> switches, restyles;
    for (int round = 0; round < kThemeSwitchRounds; ++round) {
        switches.push_back(switchMs(toggle, page));
        themeSettle();
        restyles.push_back(restyleOnePageMs(page));
        themeSettle();
        if (switches.back() < 0 || restyles.back() < 0) {
            std::printf("the page never painted\n");
            return 1;
        }
    }
    // Shown again in the other look, each page must still be drawn whole: a page the switch left
    // for later takes its look when it is shown.
    double catchUp = 0;
    for (const char* key : {"pos", "inventory", "dashboard"}) {
        QElapsedTimer timer;
        timer.start();
        window->switchToPage(QLatin1String(key));
        bench::waitForPaint(stack->currentWidget());
        catchUp = std::max(catchUp, timer.nsecsElapsed() / 1e6);
        themeSettle();
    }
    const double s = bench::medianOf(switches);
    const double r = bench::medianOf(restyles);
    std::printf("theme switch: %.1f ms; restyling the page on screen alone: %.1f ms (median of %d, in turn); "
                "slowest page shown after a switch: %.1f ms\n",
                s, r, kThemeSwitchRounds, catchUp);
    std::printf("ratio theme_switch_vs_restyle_one_page = %.2f (target <= 3)\n", s / r);
    window.reset();
    themeSettle();
    return 0;
}
