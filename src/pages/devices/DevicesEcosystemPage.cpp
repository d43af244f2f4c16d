// The devices page: its shell (header, tab bar, section stack), the permission pass, the refresh
// entry points and the service signals it follows.
#include "pages/devices/DevicesEcosystemPage.h"

#include "core/PermissionMatrix.h"
#include "dialogs/displays/DisplayScreenManager.h"
#include "services/lan/DiscoveredLanHost.h"
#include "services/lan/LanClusterBeacon.h"
#include "services/lan/LanSyncServer.h"
#include "store/VaultDatabase.h"
#include "store/staff/ActionRights.h"
#include "ui/UiKit.h"
#include "ui/theme/IconFont.h"
#include "ui/widgets/ModernToggle.h"
#include "ui/widgets/SegmentedBar.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

namespace zuvenika {

namespace {

// What an action cell offers and what its buttons act on, kept on the cell between redraws.
const char* const kActionKind = "zuvenikaActionKind";
const char* const kActionTarget = "zuvenikaActionTarget";

struct DeviceTab
{
    const char* label;
    char32_t glyph;
    const char* accent;
    const char* key;
};

constexpr std::array<DeviceTab, 5> kDeviceTabs{{
    {"Phone Capture & Scanners", 0xF3CD, "#2563EB", "devices.capture"},
    {"Cameras & ANPR", 0xF030, "#0EA5E9", "devices.cameras"},
    {"IoT & Sensors", 0xF625, "#10B981", "devices.iot"},
    {"Displays, Queue & Kiosk", 0xF562, "#8B5CF6", "devices.displays"},
    {"Multi-Terminal LAN", 0xF233, "#F59E0B", "devices.network"},
}};

} // namespace

DevicesEcosystemPage::DevicesEcosystemPage(VaultDatabase* store, LanSyncServer* lanServer, LanClusterBeacon* beacon,
                                           HardwareManager* hardware, QWidget* parent)
    : QWidget(parent)
    , store(store)
    , core(store)
    , lanServer(lanServer)
    , beacon(beacon)
    , hardware(hardware)
    , displayManager(new DisplayScreenManager(store, this))
    , http(new QNetworkAccessManager(this))
{
    connectServiceSignals();
}

DevicesEcosystemPage::~DevicesEcosystemPage()
{
    // No customer-facing window outlives the page.
    if (displayManager)
        displayManager->closeAllDisplays();
}

void DevicesEcosystemPage::setVisible(bool visible)
{
    if (visible)
        ensureBuilt();
    QWidget::setVisible(visible);
}

void DevicesEcosystemPage::ensureBuilt()
{
    if (built)
        return;
    built = true;
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(24, 20, 24, 18);
    page->setSpacing(14);

    QHBoxLayout* actions = nullptr;
    page->addWidget(UiKit::makePageHeader(
        QStringLiteral("Rovez Devices, IoT, Displays & Multi-Terminal Network"),
        QStringLiteral("Zero-config Phone Capture & ID/Plate Autofill, Cameras/ANPR, IoT Sensors, Multi-Screen "
                       "Queue/Kiosk Displays, and Atomic LAN Host Server"),
        0xF519, QStringLiteral("#2563EB"), this, &actions));
    auto* refreshButton = new QPushButton(QStringLiteral("  Refresh All"), this);
    refreshButton->setIcon(IconFont::icon(0xF021, QColor(QStringLiteral("#2563EB")), 12));
    refreshButton->setCursor(Qt::PointingHandCursor);
    connect(refreshButton, &QPushButton::clicked, this, &DevicesEcosystemPage::refreshAll);
    if (actions)
        actions->addWidget(refreshButton);

    tabBar = new SegmentedBar(this);
    for (const DeviceTab& tab : kDeviceTabs)
        tabBar->addSegment(QString::fromUtf8(tab.label), tab.glyph, QColor(QString::fromLatin1(tab.accent)));
    page->addWidget(tabBar, 0);
    lanNoticeLabel = new QLabel(this);
    lanNoticeLabel->setObjectName(QStringLiteral("LanNotice"));
    lanNoticeLabel->setTextFormat(Qt::PlainText);
    lanNoticeLabel->setWordWrap(true);
    lanNoticeLabel->setStyleSheet(QStringLiteral("QLabel#LanNotice { background: rgba(217,119,6,0.14); color: #B45309; "
                                                 "border: 1px solid rgba(217,119,6,0.45); border-radius: 10px; "
                                                 "padding: 9px 14px; font-weight: 700; }"));
    lanNoticeLabel->hide();
    page->addWidget(lanNoticeLabel, 0);

    sectionStack = new QStackedWidget(this);
    sectionStack->addWidget(scrollable(buildCaptureTab()));
    sectionStack->addWidget(scrollable(buildCamerasTab()));
    sectionStack->addWidget(buildIoTTab());
    sectionStack->addWidget(scrollable(buildDisplaysQueueTab()));
    sectionStack->addWidget(scrollable(buildMultiTerminalTab()));
    page->addWidget(sectionStack, 1);
    connect(tabBar, &SegmentedBar::currentChanged, sectionStack, &QStackedWidget::setCurrentIndex);
    tabBar->setCurrentIndex(0);
    sectionStack->setCurrentIndex(0);

    applyPermissions();
    refreshAll();
}

void DevicesEcosystemPage::connectServiceSignals()
{
    // Connected at once, so nothing is missed; the handlers find nothing to draw until built.
    if (lanServer) {
        connect(lanServer, &LanSyncServer::captureReceived, this, [this] {
            refreshCaptureTab();
            refreshCamerasTab();
        });
        connect(lanServer, &LanSyncServer::iotUpdated, this, &DevicesEcosystemPage::refreshIoTTab);
        connect(lanServer, &LanSyncServer::queueUpdated, this, [this] {
            refreshDisplaysQueueTab();
            displayManager->refreshAllDisplays();
        });
        connect(lanServer, &LanSyncServer::clusterUpdated, this, &DevicesEcosystemPage::refreshMultiTerminalTab);
        // Started, stopped or moved: every link of every tab names the port it has now.
        connect(lanServer, &LanSyncServer::listeningChanged, this, &DevicesEcosystemPage::refreshAll);
    }
    if (beacon)
        connect(beacon, &LanClusterBeacon::hostDiscovered, this, &DevicesEcosystemPage::refreshMultiTerminalTab);
    // A key rotated anywhere (the phone pairing dialog over this page): every link and code at once.
    if (store)
        connect(store, &VaultDatabase::monitorPairingKeyRotated, this, &DevicesEcosystemPage::refreshAll);
    connect(displayManager, &DisplayScreenManager::queueChanged, this, &DevicesEcosystemPage::refreshDisplaysQueueTab);
}

void DevicesEcosystemPage::refreshAll()
{
    refreshLanNotice();
    refreshCaptureTab();
    refreshCamerasTab();
    refreshIoTTab();
    refreshDisplaysQueueTab();
    refreshMultiTerminalTab();
}

void DevicesEcosystemPage::openSection(int index)
{
    if (tabBar && index >= 0 && index < tabBar->segmentCount() && tabBar->isSegmentVisible(index)) {
        tabBar->setCurrentIndex(index);
        sectionStack->setCurrentIndex(index);
    }
    refreshAll();
}

void DevicesEcosystemPage::closeAllExternalDisplays()
{
    if (displayManager)
        displayManager->closeAllDisplays();
}

AccessLevel DevicesEcosystemPage::level(const QString& key) const
{
    return store ? core->activePermissions().effectiveLevel(key) : AccessLevel::Locked;
}

bool DevicesEcosystemPage::showsPairingKey() const
{
    return store && ActionRights::allows(*store, QStringLiteral("lan.pairing_key"));
}

quint16 DevicesEcosystemPage::lanPort() const
{
    return lanServer ? lanServer->linkPort() : LanSyncServer::kDefaultPort;
}

void DevicesEcosystemPage::applyPermissions()
{
    if (!store || !tabBar)
        return;
    const PermissionMatrix matrix = core->activePermissions();
    for (int i = 0; i < int(kDeviceTabs.size()); ++i)
        tabBar->setSegmentVisible(i,
                                  matrix.effectiveLevel(QString::fromLatin1(kDeviceTabs[i].key)) > AccessLevel::Locked);

    const auto gate = [&matrix](QWidget* w, const char* key) {
        if (w)
            w->setEnabled(matrix.effectiveLevel(QString::fromLatin1(key)) > AccessLevel::ViewOnly);
    };
    gate(scanCamerasButton, "devices.cameras");
    gate(addCameraButton, "devices.cameras");
    gate(addSensorButton, "devices.iot");
    gate(issueTicketButton, "devices.displays");
    gate(callNextButton, "devices.displays");
    gate(clearCompletedButton, "devices.displays");
    gate(hostModeToggle, "devices.network");
    gate(registerButton, "devices.network");

    if (!tabBar->isSegmentVisible(tabBar->currentIndex())) {
        for (int i = 0; i < tabBar->segmentCount(); ++i) {
            if (tabBar->isSegmentVisible(i)) {
                tabBar->setCurrentIndex(i);
                break;
            }
        }
    }
    if (tabBar->isSegmentVisible(tabBar->currentIndex()))
        sectionStack->setCurrentIndex(tabBar->currentIndex());
    sectionStack->setVisible(tabBar->visibleCount() > 0);
    // Which key the links carry follows the role too.
    refreshCaptureTab();
    refreshDisplaysQueueTab();
}

QFrame* DevicesEcosystemPage::makeDeviceCard(const QString& title, const QString& caption, QWidget* parent,
                                             QVBoxLayout** layout)
{
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("Card"));
    auto* v = new QVBoxLayout(card);
    v->setContentsMargins(18, 16, 18, 16);
    v->setSpacing(10);
    auto* titleLabel = new QLabel(title, card);
    titleLabel->setObjectName(QStringLiteral("CardTitle"));
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setWordWrap(true);
    v->addWidget(titleLabel);
    if (!caption.isEmpty()) {
        auto* captionLabel = new QLabel(caption, card);
        captionLabel->setObjectName(QStringLiteral("Caption"));
        captionLabel->setTextFormat(Qt::PlainText);
        captionLabel->setWordWrap(true);
        v->addWidget(captionLabel);
    }
    if (layout)
        *layout = v;
    return card;
}

void DevicesEcosystemPage::replaceCellWidget(QTableWidget* table, int row, int column, QWidget* cell)
{
    // The table lets the old widget go after the current event, so a refresh may run from a click
    // on a button inside it. It stays in the page until then, only hidden: taking it out of the
    // page at once would walk the page's whole focus chain for every row.
    if (QWidget* old = table->cellWidget(row, column))
        old->hide();
    table->setCellWidget(row, column, cell);
}

QWidget* DevicesEcosystemPage::actionCell(QTableWidget* table, int row, int column, const QString& kind,
                                          const QString& target, const std::function<void(QWidget* cell)>& fill)
{
    QWidget* cell = table->cellWidget(row, column);
    const QVariant kept = cell ? cell->property(kActionKind) : QVariant();
    if (!kept.isValid() || kept.toString() != kind) {
        cell = makeActionCell();
        cell->setProperty(kActionKind, kind);
        if (fill)
            fill(cell);
        replaceCellWidget(table, row, column, UiKit::polishTableActionCell(cell));
    }
    cell->setProperty(kActionTarget, target);
    return cell;
}

QString DevicesEcosystemPage::actionTarget(const QWidget* cell)
{
    return cell ? cell->property(kActionTarget).toString() : QString();
}

QWidget* DevicesEcosystemPage::scrollable(QWidget* tab)
{
    // Up and down only: on a laptop screen the tables keep a usable height and the tab scrolls.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(tab);
    return scroll;
}

QTableWidgetItem* DevicesEcosystemPage::readOnlyItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

QWidget* DevicesEcosystemPage::makeActionCell()
{
    auto* cell = new QWidget;
    auto* h = new QHBoxLayout(cell);
    h->setContentsMargins(4, 2, 4, 2);
    h->setSpacing(6);
    return cell;
}

QPushButton* DevicesEcosystemPage::addCellButton(QWidget* cell, const QString& text, const QString& styleRole)
{
    auto* b = new QPushButton(text, cell);
    b->setObjectName(styleRole);
    b->setCursor(Qt::PointingHandCursor);
    cell->layout()->addWidget(b);
    return b;
}

QPushButton* DevicesEcosystemPage::addDialogButtons(QDialog* dialog, QVBoxLayout* layout, const QString& primaryText)
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), dialog);
    connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    buttons->addWidget(cancel);
    auto* primary = new QPushButton(primaryText, dialog);
    primary->setObjectName(QStringLiteral("PrimaryBtn"));
    primary->setDefault(true);
    buttons->addWidget(primary);
    layout->addLayout(buttons);
    return primary;
}

} // namespace zuvenika
