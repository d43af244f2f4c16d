// The quick launcher (Ctrl+K): a keyboard-first list of the features of the active business-module
// packs, filtered as the user types, or the industry hub's launcher when the industry modules are on.
#include "mainwindow/MainWindow.h"

#include "pages/hub/IndustryHubPage.h"
#include "pages/settings/SettingsPage.h"
#include "services/BusinessModuleCatalog.h"
#include "store/VaultCore.h"
#include "ui/theme/IconFont.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// Refills the list with the entries whose title or description holds the text (trimmed, any case).
void fillQuickLaunchList(QListWidget* list, const QList<BusinessModuleShortcut>& entries, const QString& text)
{
    list->clear();
    const QString needle = text.trimmed().toLower();
    for (const BusinessModuleShortcut& entry : entries) {
        if (!needle.isEmpty() && !entry.title.toLower().contains(needle)
            && !entry.description.toLower().contains(needle))
            continue;
        auto* row = new QListWidgetItem(IconFont::icon(entry.iconGlyph, QColor(QStringLiteral("#2563EB")), 15),
                                        entry.title + QStringLiteral("  —  ") + entry.description, list);
        row->setData(Qt::UserRole, entry.key);
    }
    if (list->count() > 0) {
        list->setCurrentRow(0); // Enter opens the first match at once
        return;
    }
    // Neither selectable nor openable: it carries no key and no flags.
    auto* placeholder = new QListWidgetItem(
        IconFont::icon(0xF5FD, QColor(QStringLiteral("#64748B")), 15),
        entries.isEmpty() ? QStringLiteral("No extra industry modules active yet. Click 'Manage Business Modules' "
                                           "below to activate any pack.")
                          : QStringLiteral("No active modules match that search."),
        list);
    placeholder->setFlags(Qt::NoItemFlags);
}

// The dialog's lead (what the list holds, or that no module is active) and its live search.
QLineEdit* quickLaunchSearchField(QDialog* dialog, QVBoxLayout* layout, bool any)
{
    auto* heading =
        new QLabel(any ? QStringLiteral("Type to live-filter and jump straight to any feature in your "
                                        "active business modules:")
                       : QStringLiteral("You are currently in General Business (Clean Core Workspace) mode."),
                   dialog);
    heading->setWordWrap(true);
    heading->setStyleSheet(QStringLiteral("font-size: 13.5px; font-weight: 700;"));
    layout->addWidget(heading);

    auto* search = new QLineEdit(dialog);
    search->setPlaceholderText(QStringLiteral("Live search active modules (e.g. tables, layaway, rent, wash, rx)..."));
    search->setMinimumHeight(38);
    search->setClearButtonEnabled(true);
    IconFont::attachLeadingIcon(search, 0xF002, QColor(QStringLiteral("#2563EB")));
    search->setVisible(any);
    layout->addWidget(search);
    return search;
}

} // namespace

void MainWindow::openFocusedQuickLaunchDialog()
{
    if (!db)
        return;
    if (BusinessModuleCatalog::isEnterpriseVerticalsEnabled(core) && hubPage) {
        hubPage->openQuickLauncherDialog(this);
        return;
    }
    const QList<BusinessModuleShortcut> entries = BusinessModuleCatalog::activeShortcuts(core);
    const bool any = !entries.isEmpty();

    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("QuickLaunchDialog"));
    dialog.setWindowTitle(QStringLiteral("Quick Launch — Active Business Modules (Ctrl+K)"));
    dialog.setMinimumSize(560, 400);
    dialog.setModal(true);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(12);

    QLineEdit* search = quickLaunchSearchField(&dialog, layout, any);

    auto* list = new QListWidget(&dialog);
    layout->addWidget(list, 1);
    fillQuickLaunchList(list, entries, QString());

    auto* buttons = new QHBoxLayout;
    auto* manage = new QPushButton(IconFont::icon(0xF1DE, QColor(QStringLiteral("#2563EB")), 13),
                                   QStringLiteral("  Manage Business Modules..."), &dialog);
    manage->setCursor(Qt::PointingHandCursor);
    auto* open = new QPushButton(QStringLiteral("Open Selected"), &dialog);
    open->setObjectName(QStringLiteral("PrimaryBtn"));
    open->setEnabled(any);
    auto* close = new QPushButton(QStringLiteral("Close"), &dialog);
    // Enter belongs to the search field alone; no button takes it as the dialog's default.
    for (QPushButton* button : {manage, open, close})
        button->setAutoDefault(false);
    buttons->addWidget(manage);
    buttons->addStretch(1);
    buttons->addWidget(open);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // What the dialog was closed for; acted on once its modal run has ended.
    QString chosenKey;
    bool manageChosen = false;
    const auto openCurrent = [&] {
        const QListWidgetItem* current = list->currentItem();
        if (!current)
            return;
        const QString key = current->data(Qt::UserRole).toString();
        if (key.isEmpty())
            return; // the placeholder: the dialog stays open
        chosenKey = key;
        dialog.accept();
    };
    connect(search, &QLineEdit::textChanged, &dialog,
            [&](const QString& text) { fillQuickLaunchList(list, entries, text); });
    connect(search, &QLineEdit::returnPressed, &dialog, openCurrent);
    connect(open, &QPushButton::clicked, &dialog, openCurrent);
    connect(list, &QListWidget::itemDoubleClicked, &dialog, openCurrent);
    connect(manage, &QPushButton::clicked, &dialog, [&] {
        manageChosen = true;
        dialog.accept();
    });
    connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);

    if (any)
        search->setFocus();
    dialog.exec();

    if (!chosenKey.isEmpty()) {
        launchBusinessShortcut(chosenKey);
    } else if (manageChosen && switchToPage(QStringLiteral("settings")) && settingsPage) {
        settingsPage->openModulesSection();
    }
}

} // namespace zuvenika
