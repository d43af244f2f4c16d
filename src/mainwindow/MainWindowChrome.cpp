// The window's chrome: the sidebar (workspace pill, scrolling navigation, user dock), the top bar
// with its chips and buttons, the update banner, and the handlers of the chrome's own buttons
// (role preview exit, theme toggle, lock).
#include "mainwindow/MainWindow.h"

#include "core/AppLocale.h"
#include "core/PermissionMatrix.h"
#include "pages/hub/IndustryHubPage.h"
#include "pages/settings/SettingsPage.h"
#include "services/sync/SyncEngine.h"
#include "store/VaultCore.h"
#include "store/settings/SettingKeys.h"
#include "store/settings/TenantConfig.h"
#include "ui/UiKit.h"
#include "ui/overlays/AboutOverlay.h"
#include "ui/overlays/LockOverlay.h"
#include "ui/theme/IconFont.h"
#include "ui/theme/Theme.h"
#include "ui/widgets/ElidedLabel.h"
#include "ui/widgets/ElidedTitle.h"
#include "ui/widgets/HeightCachedLabel.h"
#include "ui/widgets/SidebarNavItem.h"
#include "ui/widgets/SmoothStackedWidget.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// The button belongs to the parent given, which deletes it with itself, so callers may hold plain
// pointers. Size, object name and icon are left open: each caller adds what its place needs.
QPushButton* makeChromeButton(const QString& text, const QString& toolTip, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setToolTip(toolTip);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// A chrome button in its own tint: a glyph and a sheet of its colour.
QPushButton* makeTintedChromeButton(const QString& text, const QString& toolTip, char32_t glyph, const char* colour,
                                    const QString& sheet, QWidget* parent)
{
    QPushButton* button = makeChromeButton(text, toolTip, parent);
    // The icon is a drawn picture that a style sheet's text colour does not reach, so the tint is
    // passed here and stated again in the sheet. A change of tint has to be made in both.
    button->setIcon(IconFont::icon(glyph, QColor(QLatin1String(colour)), 13));
    button->setStyleSheet(sheet);
    return button;
}

// The top-bar buttons that keep their size and height whatever the window's width.
void fixTopBarButtonSize(QPushButton* button)
{
    // Fixed in both directions holds a button at its size hint when the bar grows or shrinks. The
    // minimum then lifts low buttons: a hint of 28 pixels becomes 32.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setMinimumHeight(32);
}

// The picture is loaded and scaled at the first call and shared for the rest of the run, so a
// window built again does not repeat the work. That first call needs a running QApplication, as
// any QPixmap does. The aspect ratio is kept: an image of 128 x 64 would come out as 38 x 19.
const QPixmap& applicationLogo38()
{
    static const QPixmap logo = QPixmap(QStringLiteral(":/icons/zuvenika-128.png"))
                                    .scaled(38, 38, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return logo;
}

} // namespace

// Builds the column from the top down. Its two helpers also fill window members (the pill's
// labels, navList, navLayout), so this has to run before addNavGroupLabel or addNavItem, which add
// to that list without checking it.
QFrame* MainWindow::buildSidebar(QWidget* parent)
{
    auto* sidebar = new QFrame(parent);
    sidebar->setObjectName(QStringLiteral("Sidebar"));
    // With the column's side margins of 16 the entries get 248 - 32 = 216 pixels.
    sidebar->setFixedWidth(248);
    auto* column = new QVBoxLayout(sidebar);
    // Low margins and captions: on a 1366 x 768 screen every entry shows without scrolling.
    column->setContentsMargins(16, 12, 16, 10);
    column->setSpacing(4);
    column->addWidget(buildWorkspacePill(sidebar));
    column->addSpacing(8);
    // The stretch of 1 gives the navigation all the height the pill leaves, so the list scrolls
    // inside the sidebar and the dock added later stays at the foot.
    column->addWidget(buildNavigation(sidebar), 1);
    return sidebar; // the user dock joins at the foot once the navigation is filled
}

// The labels are kept in members because their texts change after the build. With no open vault
// the title falls back to the name in a default TenantConfig, so the pill can be built before a
// sign-in.
QWidget* MainWindow::buildWorkspacePill(QWidget* parent)
{
    auto* pill = new QFrame(parent);
    pill->setObjectName(QStringLiteral("WorkspacePill"));
    auto* row = new QHBoxLayout(pill);
    row->setContentsMargins(12, 11, 12, 11);
    row->setSpacing(11);
    workspaceLogoLabel = new QLabel(pill);
    workspaceLogoLabel->setObjectName(QStringLiteral("TransparentWrap"));
    workspaceLogoLabel->setFixedSize(38, 38);
    workspaceLogoLabel->setAlignment(Qt::AlignCenter);
    workspaceLogoLabel->setPixmap(applicationLogo38());
    row->addWidget(workspaceLogoLabel);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    // The chrome's labels show the same texts at every sign-in: each text is measured once a run.
    workspaceTitleLabel = new HeightCachedLabel(db ? core->tenantConfig().name : TenantConfig().name, pill);
    workspaceTitleLabel->setObjectName(QStringLiteral("WorkspaceTitle"));
    // The name is data, not markup: left to guess, a QLabel would read a name holding tags such as
    // <b> as rich text. The role, avatar and operator labels are set to plain text for the same
    // reason.
    workspaceTitleLabel->setTextFormat(Qt::PlainText);
    workspaceTitleLabel->setWordWrap(true);
    workspaceRoleLabel = new HeightCachedLabel(pill); // the role in force, set with the rights
    workspaceRoleLabel->setObjectName(QStringLiteral("WorkspaceRole"));
    workspaceRoleLabel->setTextFormat(Qt::PlainText);
    workspaceRoleLabel->setWordWrap(true); // a long role name would be cut off at the pill's edge
    texts->addWidget(workspaceTitleLabel);
    texts->addWidget(workspaceRoleLabel);
    // The texts take the width beside the logo: of 216 pixels, the margins use 24, the logo 38 and
    // the gap 11, which leaves about 143. Longer names wrap.
    row->addLayout(texts, 1);
    return pill;
}

// Makes the scrolling list and three parts for business modules: the submenu host, the heading and
// the entry host. These three are children of navList but enter no layout here, so whoever fills
// the navigation must place them, or they would lie unplaced over the list's top corner.
QWidget* MainWindow::buildNavigation(QWidget* parent)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    // The list follows the width of the view, so entries fill it and the list's height grows as
    // entries are added. As the horizontal bar is off, anything wider than the view would be cut
    // off with no way to reach it.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    navList = new QWidget(scroll);
    navList->setObjectName(QStringLiteral("TransparentWrap"));
    navLayout = new QVBoxLayout(navList);
    navLayout->setContentsMargins(0, 0, 2, 0);
    navLayout->setSpacing(3);
    // The layout is already on navList at this point; set on the scroll area before it had one,
    // the list could stay invisible. The scroll area now owns the list.
    scroll->setWidget(navList);

    // Hosts of the entries that change at run time; placed after the "modules" entry later.
    hubSubmenuHost = new QWidget(navList);
    hubSubmenuLayout = new QVBoxLayout(hubSubmenuHost);
    hubSubmenuLayout->setContentsMargins(6, 0, 0, 2);
    hubSubmenuLayout->setSpacing(1);
    // Hidden while empty: a shown host without entries would still take its foot margin of 2
    // pixels and the list's spacing of 3.
    hubSubmenuHost->hide();

    businessModulesHeader = new QWidget(navList);
    businessModulesHeader->setObjectName(QStringLiteral("TransparentWrap"));
    auto* header = new QHBoxLayout(businessModulesHeader);
    header->setContentsMargins(12, 6, 4, 2);
    header->setSpacing(4);
    auto* caption = new HeightCachedLabel(QStringLiteral("MY BUSINESS MODULES"), businessModulesHeader);
    caption->setObjectName(QStringLiteral("NavGroupLabel"));
    // Beside "Edit" the caption takes two lines: on one it would widen the list past the sidebar's
    // view, and every entry would run under the scroll bar.
    caption->setWordWrap(true);
    header->addWidget(caption, 1);
    editModulesButton = makeChromeButton(QStringLiteral("Edit"),
                                         QStringLiteral("Activate or deactivate business modules in Settings > Modules"),
                                         businessModulesHeader);
    editModulesButton->setStyleSheet(QStringLiteral(
        "QPushButton { background: transparent; border: none; color: #2563EB; font-size: 10.5px; font-weight: 800; "
        "padding: 2px 6px; }QPushButton:hover { text-decoration: underline; }"));
    // The page is brought to the front first and its section chosen after. The pointer is tested
    // at the click, so the button also works in a window that has no settings page.
    connect(editModulesButton, &QPushButton::clicked, this, [this] {
        switchToPage(QStringLiteral("settings"));
        if (settingsPage)
            settingsPage->openModulesSection();
    });
    header->addWidget(editModulesButton);

    businessNavHost = new QWidget(navList);
    businessNavLayout = new QVBoxLayout(businessNavHost);
    businessNavLayout->setContentsMargins(0, 0, 0, 0);
    businessNavLayout->setSpacing(3);
    return scroll;
}

// The heading goes to the end of the list, so the order of calls to this and addNavItem is the
// order on screen. The label is returned for callers that need to reach it later, for example to
// hide a group.
QWidget* MainWindow::addNavGroupLabel(const QString& caption)
{
    // The caption's own margins place it, so a group heading is one widget.
    auto* label = new HeightCachedLabel(caption, navList);
    label->setObjectName(QStringLiteral("NavGroupLabel"));
    label->setContentsMargins(12, 6, 8, 2);
    navLayout->addWidget(label);
    return label;
}

void MainWindow::addNavItem(const QString& key, const QString& title, char32_t glyph, QWidget* page,
                            const QString& hint)
{
    // The index that the stack returns is stored under the key, which ties the key to the page's
    // place in the stack. A page put in front of it later would leave this index pointing at
    // another page. Use a key once: a second call would add a second page and a second entry.
    pageIndexByKey.insert(key, pageStack->addWidget(page));
    pageTitleByKey.insert(key, title);
    auto* item = new SidebarNavItem(title, glyph, hint, navList);
    // The key is captured by value, because the reference passed in is gone by the time of a
    // click.
    connect(item, &SidebarNavItem::clicked, this, [this, key] { switchToPage(key); });
    navLayout->addWidget(item);
    navItemsByKey.insert(key, item);
}

// The row is built left to right: title, stretch, saved notice, then the buttons. topBarRow,
// pageTitleLabel, savedPanel and aboutButton also serve as anchors: the ensure methods find their
// place in the row by looking these up, so the bar has to be complete before any of them runs.
QFrame* MainWindow::buildTopBar(QWidget* parent)
{
    topBar = new QFrame(parent);
    topBar->setObjectName(QStringLiteral("TopBar"));
    // The row has no upper or lower margin, so its widgets are centred in the height: a 32-pixel
    // button gets 14 pixels above and below.
    topBar->setFixedHeight(60);
    topBarRow = new QHBoxLayout(topBar);
    topBarRow->setContentsMargins(16, 0, 16, 0);
    topBarRow->setSpacing(6);

    // One line: a module's long title shows its start, shortened once, and is whole in the tip.
    pageTitleLabel = new ElidedLabel(QStringLiteral("Overview"), topBar);
    pageTitleLabel->setObjectName(QStringLiteral("TopBarTitle"));
    // Preferred lets the title shrink below its full width, while the buttons after it are Fixed.
    // In a narrow window it is the title that gives way.
    pageTitleLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    pageTitleLabel->setTextFormat(Qt::PlainText);
    ElidedTitle::mark(pageTitleLabel);
    topBarRow->addWidget(pageTitleLabel);
    // The "View Only" chip and the role preview's exit join here when first needed.
    topBarRow->addStretch(1);

    savedPanel = new QFrame(topBar);
    savedPanel->setObjectName(QStringLiteral("SubtlePanel"));
    savedPanel->setToolTip(QStringLiteral("All changes are saved automatically to your encrypted local vault"));
    savedPanel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* savedRow = new QHBoxLayout(savedPanel);
    savedRow->setContentsMargins(10, 6, 10, 6);
    savedRow->setSpacing(6);
    // The top bar's labels take their looks from the application sheet: a sheet of a widget's own
    // costs its parse and its own style at every window built.
    savedRow->addWidget(IconFont::makeUnstyledGlyphLabel(0xF058, QStringLiteral("#059669"), 13, savedPanel));
    savedLabel = new HeightCachedLabel(QStringLiteral("Saved"), savedPanel);
    savedLabel->setObjectName(QStringLiteral("SavedNotice"));
    savedLabel->setTextFormat(Qt::PlainText);
    savedRow->addWidget(savedLabel);
    topBarRow->addWidget(savedPanel, 0, Qt::AlignVCenter);

    shiftButton = makeChromeButton(QStringLiteral(" Clock In"), QStringLiteral("Daily Staff Shift Check-In & Check-Out"), topBar);
    connect(shiftButton, &QPushButton::clicked, this, [this] { openShiftDialog(false); });
    phoneSyncButton = makeChromeButton(
        QStringLiteral(" Phone Sync"),
        QStringLiteral("Scan QR code on your phone to monitor live sales & staff shifts via LAN or Internet"), topBar);
    phoneSyncButton->setIcon(IconFont::icon(0xF029, QColor(QStringLiteral("#4F46E5")), 13));
    connect(phoneSyncButton, &QPushButton::clicked, this, &MainWindow::openMobileMonitorDialog);
    cloudSyncButton = makeChromeButton(QStringLiteral(" Cloud Sync"),
                                       QStringLiteral("Sync changes with your Zuvenika Rovez cloud account"), topBar);
    cloudSyncButton->setIcon(IconFont::icon(0xF021, QColor(QStringLiteral("#6366F1")), 13));
    connect(cloudSyncButton, &QPushButton::clicked, this, [this] {
        if (!syncEngine)
            return;
        // The state is read as soon as this call returns, so the toast relies on the engine
        // entering Syncing within the call. A start put off until later would be reported as "Not
        // syncing".
        syncEngine->synchronizeNow();
        // Said only when a cycle really runs; otherwise the engine's own words say why not.
        if (syncEngine->state() == SyncEngine::State::Syncing)
            UiKit::showToast(this, QStringLiteral("Syncing workspace"),
                             QStringLiteral("Checking for updates with Zuvenika Rovez Cloud..."));
        else
            UiKit::showToast(this, QStringLiteral("Not syncing"), syncEngine->message(), true);
    });
    // The hub's button joins before the about button when the hub is first on.
    aboutButton = makeChromeButton(QString(), QStringLiteral("About Zuvenika Rovez & Quellaro Code Solutions Support (F1)"), topBar);
    aboutButton->setObjectName(QStringLiteral("GhostIconBtn"));
    aboutButton->setFixedSize(32, 32);
    connect(aboutButton, &QPushButton::clicked, this,
            [this] { AboutOverlay::showOn(this, AboutOverlay::Section::AboutSupport); });
    newSaleButton = makeChromeButton(QStringLiteral(" New Sale"), QStringLiteral("Open Point of Sale (F2)"), topBar);
    newSaleButton->setObjectName(QStringLiteral("AccentBtn"));
    newSaleButton->setIcon(IconFont::icon(0xF788, Qt::white, 13));
    connect(newSaleButton, &QPushButton::clicked, this, [this] { switchToPage(QStringLiteral("pos")); });
    // The order of this list is the order on screen. The about button skips the shared sizing
    // because it is already a fixed square of 32 x 32.
    for (QPushButton* button : {shiftButton, phoneSyncButton, cloudSyncButton, aboutButton, newSaleButton}) {
        if (button != aboutButton)
            fixTopBarButtonSize(button);
        topBarRow->addWidget(button);
    }
    return topBar;
}

// Call this when the widget has all its children and texts, and before it enters a layout. Texts
// set afterwards are not translated here. The explicit hide matters: a layout in a visible window
// shows a newly added widget by itself unless it was hidden on purpose, so the part would appear
// before its caller decides.
void MainWindow::adoptLateChrome(QWidget* widget)
{
    // The window was built in English and translated once; a part built later follows it.
    widget->hide();
    if (!translatedLanguage.isEmpty())
        AppLocale::translateWidgetTree(widget, translatedLanguage);
}

// Built at the first call and returned unchanged by later ones, still hidden until a caller shows
// it. Code that only wants to hide the chip should use the member, which may be null, and so avoid
// building it for nothing.
QWidget* MainWindow::ensureViewOnlyBadge()
{
    if (viewOnlyBadge)
        return viewOnlyBadge;
    viewOnlyBadge = IconFont::makePillChip(QStringLiteral("View Only"), QStringLiteral("#D97706"),
                                           QStringLiteral("rgba(245, 158, 11, 0.16)"), 0xF06E, topBar);
    viewOnlyBadge->setToolTip(QStringLiteral("Your current role has read-only access to this section"));
    adoptLateChrome(viewOnlyBadge);
    // The place is looked up, not fixed, since other late parts may already be in the row. The
    // title is at 0, so the chip goes in at 1, ahead of the stretch, and stays beside the title.
    topBarRow->insertWidget(topBarRow->indexOf(pageTitleLabel) + 1, viewOnlyBadge);
    return viewOnlyBadge;
}

QPushButton* MainWindow::ensureExitPreviewButton()
{
    if (exitPreviewButton)
        return exitPreviewButton;
    exitPreviewButton = makeTintedChromeButton(
        QStringLiteral("  Exit Role Preview"), QString(), 0xF070, "#D97706",
        QStringLiteral("QPushButton { background-color: rgba(245, 158, 11, 0.15); color: #D97706; border: 1px solid "
                       "rgba(245, 158, 11, 0.35); border-radius: 9px; padding: 6px 12px; font-size: 12px; font-weight: "
                       "700; }QPushButton:hover { background-color: rgba(245, 158, 11, 0.25); }"),
        topBar);
    connect(exitPreviewButton, &QPushButton::clicked, this, &MainWindow::exitRolePreview);
    adoptLateChrome(exitPreviewButton);
    // Inserting at the saved panel's index puts the button just before it, on the right of the
    // stretch. With title 0, stretch 1 and panel 2 it goes in at 2; if the "View Only" chip is
    // there, at 3.
    topBarRow->insertWidget(topBarRow->indexOf(savedPanel), exitPreviewButton);
    return exitPreviewButton;
}

QPushButton* MainWindow::ensureModulesButton()
{
    if (modulesButton)
        return modulesButton;
    // The number of modules is read once, when the button is built, and stays in the tip. Without
    // a hub page it is 0, so the hub should exist before the first call.
    modulesButton = makeTintedChromeButton(
        QStringLiteral(" Modules"),
        QStringLiteral("Search & Launch any of the %1 Industry Modules (Ctrl+K)").arg(hubPage ? hubPage->registry().size() : 0),
        0xF5FD,
        "#4F46E5",
        QStringLiteral("QPushButton { background-color: rgba(79, 70, 229, 0.12); color: #4F46E5; border: 1.5px solid "
                       "rgba(79, 70, 229, 0.35); border-radius: 8px; padding: 6px 10px; font-size: 12px; font-weight: "
                       "800; }QPushButton:hover { background-color: #4F46E5; color: #FFFFFF; }"),
        topBar);
    connect(modulesButton, &QPushButton::clicked, this, [this] {
        if (hubPage)
            hubPage->openQuickLauncherDialog(this);
    });
    fixTopBarButtonSize(modulesButton);
    adoptLateChrome(modulesButton);
    // In a fresh bar the about button is at index 6, after title, stretch, saved panel and three
    // buttons. The new button takes 6 and the about button moves to 7.
    topBarRow->insertWidget(topBarRow->indexOf(aboutButton), modulesButton);
    return modulesButton;
}

// The banner is made on demand and comes back hidden, with an empty label that the caller has to
// fill. It does not look at updateBannerDismissed, so a caller that respects the dismissal must
// test the flag before showing it.
QFrame* MainWindow::ensureUpdateBanner()
{
    if (updateBanner)
        return updateBanner;
    updateBanner = new QFrame(centralWidget());
    updateBanner->setObjectName(QStringLiteral("UpdateBanner"));
    updateBanner->setStyleSheet(
        QStringLiteral("#UpdateBanner { background-color: #ECFDF5; border-bottom: 2px solid #10B981; }"));
    auto* row = new QHBoxLayout(updateBanner);
    row->setContentsMargins(18, 8, 16, 8);
    row->setSpacing(10);
    row->addWidget(IconFont::makeGlyphLabel(0xF0ED, QStringLiteral("#059669"), 15, updateBanner));
    updateBannerLabel = new QLabel(updateBanner);
    updateBannerLabel->setWordWrap(true);
    updateBannerLabel->setStyleSheet(QStringLiteral(
        "color: #065F46; font-size: 12.5px; font-weight: 800; background: transparent; border: none;"));
    row->addWidget(updateBannerLabel, 1);
    updateButton = makeChromeButton(QStringLiteral("  1-Click Update && Install"), QString(), updateBanner);
    // Keeps the English text under a property. This has to come before adoptLateChrome, which may
    // translate the button, after which text() would no longer give the English.
    updateButton->setProperty("zs_orig_text", updateButton->text());
    updateButton->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: #059669; color: #FFFFFF; border: none; border-radius: 7px; padding: 6px 13px; "
        "font-weight: 800; }QPushButton:hover { background-color: #047857; }"));
    connect(updateButton, &QPushButton::clicked, this, [this] { openSoftwareUpdaterDialog(false); });
    row->addWidget(updateButton);
    auto* dismiss = makeChromeButton(QString(), QStringLiteral("Dismiss update notification for this session"), updateBanner);
    dismiss->setObjectName(QStringLiteral("GhostIconBtn"));
    dismiss->setFixedSize(26, 26);
    dismiss->setIcon(IconFont::icon(0xF00D, QColor(QStringLiteral("#047857")), 12));
    connect(dismiss, &QPushButton::clicked, this, [this] {
        updateBannerDismissed = true;
        updateBanner->hide();
    });
    row->addWidget(dismiss);
    adoptLateChrome(updateBanner);
    // Places the banner directly under the top bar. The bar must already be in contentColumn:
    // otherwise indexOf gives -1 and the banner lands at 0, the top of the column.
    contentColumn->insertWidget(contentColumn->indexOf(topBar) + 1, updateBanner);
    return updateBanner;
}

QFrame* MainWindow::buildUserDock(QWidget* parent)
{
    auto* dock = new QFrame(parent);
    dock->setObjectName(QStringLiteral("UserDock"));
    // The operator's name and session across the dock's width, the three buttons below them: beside
    // the buttons a name had some 60 pixels.
    auto* rows = new QVBoxLayout(dock);
    rows->setContentsMargins(8, 4, 8, 4);
    rows->setSpacing(2);
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    rows->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(5);
    // The stretch comes first, so it takes the free width and pushes the buttons to the right
    // edge.
    buttons->addStretch(1);
    rows->addLayout(buttons);
    avatarLabel = new HeightCachedLabel(dock);
    // The side of 32 and the sheet's radius of 16 belong together: half the side makes the square
    // a circle. Change both or neither.
    avatarLabel->setFixedSize(32, 32);
    avatarLabel->setAlignment(Qt::AlignCenter);
    avatarLabel->setTextFormat(Qt::PlainText);
    avatarLabel->setStyleSheet(QStringLiteral("QLabel { background-color: #1D4ED8; color: #FFFFFF; border-radius: 16px; "
                                              "font-size: 11px; font-weight: 800; }"));
    row->addWidget(avatarLabel);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    // The operator's name may be long: it is cut short with its whole text in the tool tip.
    userNameLabel = new ElidedLabel(dock);
    userNameLabel->setObjectName(QStringLiteral("UserDockName"));
    userNameLabel->setTextFormat(Qt::PlainText);
    userSubLabel = new ElidedLabel(dock);
    userSubLabel->setObjectName(QStringLiteral("Caption"));
    userSubLabel->setTextFormat(Qt::PlainText);
    texts->addWidget(userNameLabel);
    texts->addWidget(userSubLabel);
    row->addLayout(texts, 1);
    avatarLabel->setText(operatorInitials(QString())); // the operator's texts come with the rights

    // Each call adds to the end of the lower row, so the calls below set the order from left to
    // right. The pointers are captured by value and the lambda is not kept after the build.
    const auto dockButton = [dock, buttons](const QString& toolTip) {
        auto* button = makeChromeButton(QString(), toolTip, dock);
        button->setObjectName(QStringLiteral("GhostIconBtn"));
        button->setFixedSize(28, 28);
        buttons->addWidget(button);
        return button;
    };
    switchUserButton = dockButton(QStringLiteral("Switch Staff User or Sign Out"));
    connect(switchUserButton, &QPushButton::clicked, this, &MainWindow::openSwitchOperatorDialog);
    themeToggleButton = dockButton(QStringLiteral("Switch Light / Dark Mode"));
    connect(themeToggleButton, &QPushButton::clicked, this, &MainWindow::toggleTheme);
    lockButton = dockButton(QStringLiteral("Lock Screen (Ctrl+L)"));
    connect(lockButton, &QPushButton::clicked, this, &MainWindow::lockScreen);
    return dock;
}

// Takes the first two characters of the trimmed name, not the first letter of each word: " anna
// berg" gives "AN" and "k" gives "K". An empty or blank name gives the fixed "ZS", so the avatar
// is not blank before the operator is known.
QString MainWindow::operatorInitials(const QString& displayName)
{
    const QString name = displayName.trimmed();
    return name.isEmpty() ? QStringLiteral("ZS") : name.left(2).toUpper();
}

// The role name comes from the caller, the operator's name and session line from the vault. Each
// label is tested on its own, so this may run before the sidebar or the dock is built. Without a
// vault the name is empty and the avatar shows "ZS".
void MainWindow::refreshOperatorTexts(const QString& roleName)
{
    const QString name = db ? core->activeOperatorDisplayName() : QString();
    if (workspaceRoleLabel)
        workspaceRoleLabel->setText(roleName);
    if (userNameLabel)
        userNameLabel->setText(name);
    if (avatarLabel)
        avatarLabel->setText(operatorInitials(name));
    if (userSubLabel)
        userSubLabel->setText(db ? core->activeOperatorSubLabel() : QString());
}

// Uses the rights now in force. Without an open vault there are none to read, and the chip stays
// as it is.
void MainWindow::updateViewOnlyBadge()
{
    if (db)
        showViewOnlyBadgeFor(core->activePermissions());
}

void MainWindow::showViewOnlyBadgeFor(const PermissionMatrix& rights)
{
    if (currentPageKey == QLatin1String("module_view"))
        return; // the module's launch decided it
    // Only the exact level ViewOnly shows the chip; a page with more or fewer rights hides it.
    const bool viewOnly = rights.effectiveLevel(currentPageKey) == AccessLevel::ViewOnly;
    // The chip is built only when it has to show. Otherwise the bare member is passed on, and it
    // is null as long as no page has needed the chip.
    showIf(viewOnly ? ensureViewOnlyBadge() : viewOnlyBadge, viewOnly);
}

void MainWindow::exitRolePreview()
{
    // An empty id clears the override, so the account's own role counts again.
    if (db)
        core->setRoleOverrideId(QString());
    UiKit::showToast(this, QStringLiteral("Exited Role Preview"), QStringLiteral("Restored full access for your account."));
}

void MainWindow::toggleTheme()
{
    // The new value is worked out from the theme in force, before Theme::apply changes it, and is
    // used for every step below. Reading the flag again further down could give the opposite
    // answer.
    const bool dark = !Theme::darkMode_;
    // The choice is stored as the text "true" or "false". Without an open vault the theme still
    // changes, but nothing is saved here.
    if (db)
        core->setSecret(SettingKeys::darkMode, dark ? QStringLiteral("true") : QStringLiteral("false"));
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        Theme::apply(*app, dark);
    // Keeps the switch on the settings page in step when the theme is changed from the dock.
    if (settingsPage)
        settingsPage->setDarkModeChecked(dark);
    // Icons and menu are renewed after Theme::apply, so that they are made with the new theme in
    // force.
    updateThemeIcons();
    rebuildMenuBar(); // the Tools menu names the other theme
    if (syncEngine)
        syncEngine->pushMonitorHeartbeat();
}

// One of three things happens: with a PIN the window locks; without one, an operator who may open
// the security settings is taken there to set it; anyone else gets the dialog for switching
// operators. The button therefore leads somewhere for every role.
void MainWindow::lockScreen()
{
    if (db && !core->getSecret(SettingKeys::vaultPinHash).isEmpty()) {
        lockOverlay->lockNow();
        return;
    }
    // Without a vault there are no roles to ask, so full access is assumed and the settings branch
    // is taken.
    const PermissionMatrix rights = db ? core->activePermissions() : PermissionMatrix(AccessLevel::FullAccess);
    // Both rights are needed: the page itself at ViewOnly or higher, and its security section
    // above Locked. With "settings" at ViewOnly and "settings.security" at Locked the test fails
    // and the operator dialog opens. The comparisons depend on the order of the AccessLevel
    // values.
    if (rights.effectiveLevel(QStringLiteral("settings")) >= AccessLevel::ViewOnly
        && rights.effectiveLevel(QStringLiteral("settings.security")) > AccessLevel::Locked) {
        // The section is opened only if the change of page succeeded, so a refused switch does not
        // alter a page that is out of sight.
        if (switchToPage(QStringLiteral("settings")) && settingsPage)
            settingsPage->openSecuritySection(); // where the PIN button is
        UiKit::showToast(this, QStringLiteral("Set up a Screen Lock PIN"),
                         QStringLiteral("Create a 4-digit PIN in Settings to lock your screen anytime."), true);
        return;
    }
    openSwitchOperatorDialog();
}

// Only explains, without changing page or opening a dialog. It does not check whether a PIN
// exists, so call it only when there is none.
void MainWindow::explainMissingLockPin()
{
    const PermissionMatrix rights = db ? core->activePermissions() : PermissionMatrix(AccessLevel::FullAccess);
    // The same test as in lockScreen; keep the two alike, or the toast would send operators to a
    // section that lockScreen does not open for them. Here it picks the wording: how to set the
    // PIN, or that the owner has to.
    const bool mayOpen = rights.effectiveLevel(QStringLiteral("settings")) >= AccessLevel::ViewOnly
                         && rights.effectiveLevel(QStringLiteral("settings.security")) > AccessLevel::Locked;
    UiKit::showToast(this, QStringLiteral("No Screen Lock PIN Set"),
                     mayOpen ? QStringLiteral("Set a 4-digit PIN in Settings \u203A Security (Set Screen Lock PIN); "
                                              "then Lock Screen (Ctrl+L) locks the window.")
                             : QStringLiteral("The screen cannot lock until a 4-digit PIN is set: the owner sets it in "
                                              "Settings \u203A Security."),
                     true);
}

} // namespace zuvenika
