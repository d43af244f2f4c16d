// The menu bar and the lock's hold on it.
#include "mainwindow/MainWindow.h"

#include "ui/IconFont.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace zuvenika {

void MainWindow::buildMenus()
{
    // A small File menu stands until the whole menu bar is built from the operator's rights.
    const auto add = [this](QMenu* menu, const QString& text, char32_t glyph, const char* colour,
                            const QKeySequence& keys, auto slot) {
        QAction* action = menu->addAction(IconFont::icon(glyph, QColor(QLatin1String(colour)), 14), text);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    add(file, QStringLiteral("Overview"), 0xF200, "#4F46E5", QKeySequence(QStringLiteral("Ctrl+1")),
        [this] { switchToPage(QStringLiteral("dashboard")); });
    add(file, QStringLiteral("Point of Sale"), 0xF788, "#10B981", QKeySequence(Qt::Key_F2),
        [this] { switchToPage(QStringLiteral("pos")); });
    file->addSeparator();
    add(file, QStringLiteral("Lock Screen"), 0xF023, "#F59E0B", QKeySequence(QStringLiteral("Ctrl+L")),
        [this] { lockScreen(); });
    file->addSeparator();
    add(file, QStringLiteral("Sign Out"), 0xF2F5, "#EF4444", QKeySequence(), [this] { performLogout(); });
}

void MainWindow::rebuildMenuBar()
{
    // Not built yet: the menu bar is rebuilt from the operator's rights, language and modules once
    // the menus are built; until then the File menu of the constructor stays as it is.
}

void MainWindow::setMenusEnabled(bool enabled)
{
    menuBar()->setEnabled(enabled);
    if (enabled) {
        // Only what the lock itself disabled comes back.
        for (const QPointer<QAction>& action : std::as_const(disabledByLock))
            if (action)
                action->setEnabled(true);
        disabledByLock.clear();
        return;
    }
    QList<QAction*> actions;
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        actions += menu->actions();
    if (trayMenu)
        actions += trayMenu->actions();
    for (QAction* action : std::as_const(actions)) {
        if (action->isEnabled() && !action->isSeparator()) {
            action->setEnabled(false);
            disabledByLock.append(action);
        }
    }
}

} // namespace zuvenika
