// The last three menus of the bar, always on it: Modules (feature search, industry hub, one
// submenu per active business-module pack), Tools (devices, integrations, theme, language, shop
// reset) and Help (guide chapters, about sections, updates, support chat).
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowMenuRow.h"

#include "core/ExternalLinkOpener.h"
#include "dialogs/HelpManualDialog.h"
#include "pages/settings/SettingsPage.h"
#include "services/BusinessModuleCatalog.h"
#include "store/VaultCore.h"
#include "ui/legal/MakerContact.h"
#include "ui/overlays/AboutOverlay.h"
#include "ui/theme/IconFont.h"
#include "ui/theme/Theme.h"

#include <QMenu>

namespace zuvenika {

// The menu is filled in three passes, fixed rows, pack submenus and the manage row, and each pass
// appends, so the order of the calls is the order on screen.
void MainWindow::addModulesMenu(const MenuBuild& b)
{
    // This repeats hubRuleHolds in terms of menu levels. Keep the two in step: a looser rule here
    // would offer a row that switchToPage then refuses with a toast.
    const bool hub = BusinessModuleCatalog::isEnterpriseVerticalsEnabled(core)
        && (b.level("pos") > 0 || b.level("inventory") > 0 || b.level("documents") > 0);
    // Managing needs level 2 on modules.manage and at least a view of settings, because the
    // section sits on that page. applyPermissions shows the edit-modules button by the same pair.
    const bool manage = b.level("settings") >= 1 && b.level("modules.manage") == 2;
    QMenu* menu = addBarMenu(b, QStringLiteral("Modules"));
    addMenuRows(
        menu, b,
        {
            {QStringLiteral("Quick Launch Feature Search..."), 0xF002, "#4F46E5",
             [this] { openFocusedQuickLaunchDialog(); }, QKeySequence(Qt::CTRL | Qt::Key_K)},
            {QStringLiteral("Industry Hub"), 0xF5FD, "#7C3AED", onPage(QStringLiteral("modules")), QKeySequence(), hub},
        });
    // A view level is enough to list the packs; what a launch may then do is decided when it is
    // launched.
    if (b.level("modules.use") > 0)
        addBusinessModuleSubmenus(menu, b);
    addMenuRows(menu, b,
                {
                    MenuRow::separator(manage),
                    {QStringLiteral("Manage Business Modules..."), 0xF1DE, "#2563EB",
                     onPage(QStringLiteral("settings"),
                            [this] {
                                if (settingsPage)
                                    settingsPage->openModulesSection();
                            }),
                     QKeySequence(), manage},
                });
}

// Packs appear in the catalog's order, not in the order of the active ids, and a pack whose
// shortcuts are all closed to the operator leaves no empty submenu behind.
void MainWindow::addBusinessModuleSubmenus(QMenu* modules, const MenuBuild& b)
{
    // menuBarPlan records the same ids, so switching a pack on or off makes
    // rebuildMenuBarIfChanged build the bar again.
    const QStringList active = BusinessModuleCatalog::activePackIds(core);
    bool first = true;
    for (const BusinessModulePack& pack : BusinessModuleCatalog::allPacks()) {
        if (!active.contains(pack.id))
            continue;
        // These point into the pack of the current loop turn. They serve for building only and
        // must not be captured by a handler.
        QList<const BusinessModuleShortcut*> entries;
        // An entry without a host page is listed for everyone who gets this far. For the others
        // the temporary Latin-1 bytes live until the end of the full expression, long enough for
        // the call to level.
        for (const BusinessModuleShortcut& entry : pack.modules)
            if (entry.hostPage.isEmpty() || b.level(entry.hostPage.toLatin1().constData()) > 0)
                entries.append(&entry);
        if (entries.isEmpty())
            continue;
        // The exchange yields true once and false afterwards: with two packs listed, one separator
        // goes in before the first, and with none listed no separator is added.
        if (std::exchange(first, false))
            modules->addSeparator();
        const QColor accent(pack.accentColor);
        // Translate first, escape second, so that the lookup sees the catalog's own text. The
        // escaping is done by hand because a submenu does not pass through addMenuAction.
        QString title = b.tr(pack.title);
        title.replace(QLatin1Char('&'), QLatin1String("&&"));
        QMenu* submenu = modules->addMenu(IconFont::icon(pack.iconGlyph, accent, 13), title);
        // Held in a named array because addMenuAction takes a bare pointer. It turns the text into
        // a colour at once, so nothing needs the bytes after the loop.
        const QByteArray colour = pack.accentColor.toLatin1();
        for (const BusinessModuleShortcut* entry : std::as_const(entries)) {
            // Copied so that the handler owns its key, as it runs long after the entry pointer has
            // gone out of use.
            const QString key = entry->key;
            // The launch applies its own access checks.
            addMenuAction(
                submenu, b.tr(entry->title), entry->iconGlyph, colour.constData(), QKeySequence(),
                [this, key] { launchBusinessShortcut(key); }, true);
        }
    }
}

// The theme row has no condition, so this menu has something to offer under any role.
void MainWindow::addToolsMenu(const MenuBuild& b)
{
    // The theme row's label and icon are fixed at build time. The plan holds the same flag, so a
    // change of theme counts as a changed bar.
    const bool dark = Theme::darkMode_;
    const bool settings = b.level("settings") > 0;
    // The settings page must already exist when the bar is built, since the reset row opens its
    // dialog directly.
    const bool reset = b.owner && settingsPage;
    // The casts on the two theme glyphs are needed: a choice made at run time between plain
    // integers would be a narrowing conversion inside the braces, while a single constant is
    // accepted.
    addMenuRows(addBarMenu(b, QStringLiteral("Tools")), b,
                {
                    {QStringLiteral("Devices & IoT"), 0xF519, "#0EA5E9", onPage(QStringLiteral("devices")),
                     QKeySequence(Qt::CTRL | Qt::Key_8), b.level("devices") > 0},
                    {QStringLiteral("SMS, WhatsApp, Paystack & QuickBooks..."), 0xF0E7, "#6366F1",
                     onPage(QStringLiteral("settings"),
                            [this] {
                                if (settingsPage)
                                    settingsPage->openIntegrationsSection();
                            }),
                     QKeySequence(), b.level("settings.integrations") > 0},
                    MenuRow::separator(),
                    {dark ? QStringLiteral("Switch to Light Mode") : QStringLiteral("Switch to Dark Mode"),
                     dark ? char32_t(0xF185) : char32_t(0xF186), "#F59E0B", [this] { toggleTheme(); },
                     QKeySequence(Qt::CTRL | Qt::Key_D)},
                    {QStringLiteral("Language, Country & Currency..."), 0xF0AC, "#10B981",
                     onPage(QStringLiteral("settings")), QKeySequence(), settings},
                    MenuRow::separator(reset),
                    // The reset dialog repeats its own owner check.
                    {QStringLiteral("Reset Shop Data (Start Afresh)"), 0xF021, "#DC2626",
                     [this] {
                         // Unlike the rows that go through onPage, this one leaves the page on
                         // show where it is and opens the dialog over it.
                         if (settingsPage)
                             settingsPage->openResetShopDialog();
                     },
                     QKeySequence(), reset, true, QStringLiteral("...")},
                });
}

// No right is tested here, so help stays reachable for an operator who can open no page; the build
// serves for translation only.
void MainWindow::addHelpMenu(const MenuBuild& b)
{
    // Calling guide(2) opens nothing: it returns a handler that remembers 2. The number goes to
    // HelpManualDialog unchanged, so renumbering the chapters there means changing these rows too.
    const auto guide = [this](int chapter) { return [this, chapter] { HelpManualDialog::open(this, chapter); }; };
    const auto about = [this](AboutOverlay::Section section) {
        return [this, section] { AboutOverlay::showOn(this, section); };
    };
    // Both values are read once per build. The link is copied into its handler, and the phone
    // number is joined on as a suffix so that it never becomes part of the text to translate.
    const MakerContact maker = MakerContact::fromBuild();
    const QUrl chat = maker.supportChatUrl();
    addMenuRows(
        addBarMenu(b, QStringLiteral("Help")), b,
        {
            {QStringLiteral("User Guide & Documentation"), 0xF15C, "#4F46E5", guide(0), QKeySequence(Qt::Key_F1)},
            {QStringLiteral("M-Pesa, POS & Cashbox Guide"), 0xF3CD, "#059669", guide(2)},
            {QStringLiteral("Keyboard Shortcuts & Shop Reset Guide"), 0xF3ED, "#DC2626", guide(9)},
            MenuRow::separator(),
            {QStringLiteral("About & Support"), 0xF05A, "#1D4ED8", about(AboutOverlay::Section::AboutSupport)},
            {QStringLiteral("Check for Software Updates..."), 0xF0ED, "#059669",
             [this] { openSoftwareUpdaterDialog(true); }},
            // A desktop that cannot open the link says nothing.
            {QStringLiteral("WhatsApp Support"), 0xF4AD, "#10B981", [chat] { ExternalLinkOpener::open(chat); },
             QKeySequence(), true, true, QStringLiteral(" (") + maker.phone + QStringLiteral(")")},
            MenuRow::separator(),
            {QStringLiteral("Terms of Service"), 0xF56C, "#6366F1", about(AboutOverlay::Section::Terms)},
            {QStringLiteral("Privacy Policy"), 0xF3ED, "#0EA5E9", about(AboutOverlay::Section::Privacy)},
            {QStringLiteral("Disclaimer"), 0xF24E, "#F59E0B", about(AboutOverlay::Section::Disclaimer)},
        });
}

} // namespace zuvenika
