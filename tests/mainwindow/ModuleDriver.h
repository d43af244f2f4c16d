#pragma once
// Shared by the main window's tests: stand-in module dialogs run through the kit's module host,
// and watches that act on a module dialog once it is embedded in the window's module view.

#include "ui/UiKit.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace zuvenika::test {

// What one stand-in module saw of its runs.
struct ModuleRun
{
    QString title;
    int runs = 0;
    int lastResult = -1;
    bool embedded = false;                    // its dialog sat inside the host it was given, not as a window
    bool banner = false;                      // the kit's view-only banner was on it
    bool saveEnabled = true;                  // its write button
    bool closeShown = true;                   // its own Close button
    std::function<void(QDialog*)> whileShown; // runs inside the dialog's nested loop, once
};

// A launcher that runs a module dialog (a register table, "Save Record", "Print" and "Close")
// through UiKit::execModuleDialog and notes what it saw in run; a run that nothing ends is
// rejected after five seconds, so a failing test never hangs.
inline std::function<void()> moduleLauncher(const std::shared_ptr<ModuleRun>& run)
{
    return [run] {
        QDialog dialog;
        dialog.setWindowTitle(run->title);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel(QStringLiteral("Records of ") + run->title, &dialog));
        auto* row = new QHBoxLayout;
        auto* save = new QPushButton(QStringLiteral("Save Record"), &dialog);
        auto* print = new QPushButton(QStringLiteral("Print"), &dialog);
        UiKit::markReadOnlyButton(print);
        auto* close = new QPushButton(QStringLiteral("Close"), &dialog);
        QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
        row->addWidget(save);
        row->addWidget(print);
        row->addStretch();
        layout->addLayout(row);
        layout->addWidget(close);
        ++run->runs;
        QTimer::singleShot(0, &dialog, [run, &dialog, save, close] {
            run->embedded = !dialog.isWindow();
            run->banner = dialog.findChild<QWidget*>(QStringLiteral("ViewOnlyBanner")) != nullptr;
            run->saveEnabled = save->isEnabled();
            run->closeShown = !close->isHidden();
            if (auto act = std::exchange(run->whileShown, nullptr))
                act(&dialog);
        });
        QTimer::singleShot(5000, &dialog, &QDialog::reject);
        run->lastResult = UiKit::execModuleDialog(dialog);
    };
}

inline std::shared_ptr<ModuleRun> moduleNamed(const QString& title)
{
    auto run = std::make_shared<ModuleRun>();
    run->title = title;
    return run;
}

// Once a dialog of that title shows inside host, runs act on it (inside the dialog's nested
// loop). The watch lives with host.
inline void whenEmbedded(QWidget* host, const QString& title, std::function<void(QDialog*)> act)
{
    auto* timer = new QTimer(host);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, host, title, act] {
        for (QDialog* d : host->findChildren<QDialog*>()) {
            if (d->windowTitle() == title && !d->isHidden()) {
                timer->stop();
                timer->deleteLater();
                act(d);
                return;
            }
        }
    });
    timer->start();
}

// The module dialog on show in host, if any.
inline QDialog* embeddedIn(QWidget* host)
{
    for (QDialog* d : host->findChildren<QDialog*>())
        if (!d->isHidden())
            return d;
    return nullptr;
}

} // namespace zuvenika::test
