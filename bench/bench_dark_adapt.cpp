// Showing a dialog of 2,000 labels with inline styles (a long form or a report sheet) in the dark
// look against the light look. In the dark look every inline colour is checked and, where it would
// be unreadable, rewritten as the dialog shows; the light look only shows it.
//
// Target held: the dark look costs at most 1.5 times the light one, so that dark mode never makes
// a busy page noticeably slower to open.
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using zuvenika::Theme;

namespace {

constexpr int kLabels = 2000;
constexpr int kDarkAdaptRounds = 5;

// Inline sheets as pages write them: dark text colours, a few that paint their own light
// background, a few already light, one rich-text value in every seven.
const char* const kSheets[] = {
    "color: #0F172A; font-weight: 700;",
    "font-size: 12px; color: #475569;",
    "color: #B91C1C; background: transparent;",
    "background: #FFFFFF; color: #0F172A; border-radius: 8px; padding: 2px 6px;",
    "QLabel { color: #1D4ED8; border: 1px solid #CBD5E1; border-radius: 6px; }",
    "color: #E2E8F0;",
    "color: #059669; font-size: 11px; font-weight: 600;",
};

// Builds, shows and lays out the dialog; returns the milliseconds until it is on screen. rewritten
// (optional) receives the number of labels whose sheet the dark look changed.
double showDialogMs(int* rewritten = nullptr)
{
    QElapsedTimer timer;
    timer.start();
    QDialog dialog;
    auto* grid = new QGridLayout(&dialog);
    grid->setSpacing(4);
    for (int i = 0; i < kLabels; ++i) {
        auto* label = new QLabel(i % 7 == 0 ? QStringLiteral("Due <b style='color:#0F172A'>KES %1</b>").arg(i * 13)
                                            : QStringLiteral("Field %1").arg(i),
                                 &dialog);
        label->setStyleSheet(QString::fromLatin1(kSheets[i % int(std::size(kSheets))]));
        grid->addWidget(label, i / 20, i % 20);
    }
    dialog.resize(1400, 900);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        std::printf("dialog not exposed\n");
    QCoreApplication::processEvents();
    const double ms = timer.nsecsElapsed() / 1e6;
    if (rewritten) {
        *rewritten = 0;
        const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
        for (int i = 0; i < labels.size(); ++i)
            *rewritten += labels[i]->styleSheet() != QString::fromLatin1(kSheets[i % int(std::size(kSheets))]);
    }
    return ms;
}

double medianDarkAdapt(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int zuvenika_bench_dark_adapt_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Theme::apply(app, false);
    showDialogMs(); // warm-up: fonts, style, caches

    std::vector<double> light, dark;
    int rewritten = 0;
    for (int round = 0; round < kDarkAdaptRounds; ++round) {
        Theme::apply(app, false);
        light.push_back(showDialogMs());
        Theme::apply(app, true);
        dark.push_back(showDialogMs(&rewritten));
    }
    const double l = medianDarkAdapt(light);
    const double d = medianDarkAdapt(dark);
    std::printf("show a dialog of %d labels with inline styles (median of %d): light %.1f ms, dark %.1f ms "
                "(%d label sheets rewritten in dark)\n",
                kLabels, kDarkAdaptRounds, l, d, rewritten);
    std::printf("ratio dark_adapt = %.2f (target <= 1.5)\n", d / l);
    return 0;
}
