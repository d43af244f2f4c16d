#include "dialogs/monitor/LiveMonitorDialog.h"

#include "core/AccessLevel.h"
#include "core/PermissionMatrix.h"
#include "core/QrCodeGenerator.h"
#include "services/lan/LanSyncServer.h"
#include "services/sync/SyncEngine.h"
#include "store/VaultDatabase.h"
#include "store/staff/ActionRights.h"
#include "ui/UiKit.h"
#include "ui/theme/IconFont.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace zuvenika {

namespace {

QFrame* statusPanel(QWidget* parent, char32_t glyph, const QString& colour, const QString& title,
                    const QString& titleStyle, QVBoxLayout** body)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("SubtlePanel"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(5);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(IconFont::makeGlyphLabel(glyph, colour, 15, panel));
    auto* label = new QLabel(title, panel);
    label->setStyleSheet(titleStyle);
    row->addWidget(label, 1);
    column->addLayout(row);
    *body = column;
    return panel;
}

QLabel* wrappedLabel(const QString& style, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setStyleSheet(style);
    return label;
}

} // namespace

LiveMonitorDialog::LiveMonitorDialog(VaultDatabase* vault, SyncEngine* engine, LanSyncServer* server, QWidget* parent)
    : QDialog(parent)
    , vault(vault)
    , engine(engine)
    , server(server)
{
    setWindowTitle(QStringLiteral("Pair Phone — Live Business Monitoring (LAN + Internet)"));
    setMinimumWidth(690);
    setModal(true);
    buildLayout();
    refreshTimer = new QTimer(this);
    refreshTimer->setSingleShot(true);
    connect(refreshTimer, &QTimer::timeout, this, &LiveMonitorDialog::refreshPairingView);
    // A phone polling many times a second must not redraw the dialog as often.
    if (server) {
        connect(server, &LanSyncServer::clientConnected, this, &LiveMonitorDialog::scheduleRefresh);
        connect(server, &LanSyncServer::listeningChanged, this, &LiveMonitorDialog::scheduleRefresh);
    }
    if (engine) {
        connect(engine, &SyncEngine::monitorRelayUpdated, this, &LiveMonitorDialog::scheduleRefresh);
        engine->pushMonitorHeartbeat();
    }
    // A key rotated here or anywhere else: the link and the code follow at once.
    if (vault)
        connect(vault, &VaultDatabase::monitorPairingKeyRotated, this, &LiveMonitorDialog::refreshPairingView);
    refreshPairingView();
}

void LiveMonitorDialog::buildLayout()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(26, 24, 26, 22);
    root->setSpacing(18);

    auto* header = new QHBoxLayout;
    header->setSpacing(14);
    header->addWidget(IconFont::makeBadge(0xF3CD, QStringLiteral("#4F46E5"), 46, this), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    auto* title = new QLabel(QStringLiteral("Real-Time Shop Monitoring on Your Phone"), this);
    title->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 800;"));
    auto* subtitle = new QLabel(QStringLiteral("Scan this QR code from the Zuvenika Rovez Mobile App or your phone's "
                                               "camera. Syncs directly over shop Wi-Fi/LAN first, and switches "
                                               "seamlessly to Internet when you travel."),
                                this);
    subtitle->setObjectName(QStringLiteral("Muted"));
    subtitle->setWordWrap(true);
    texts->addWidget(title);
    texts->addWidget(subtitle);
    header->addLayout(texts, 1);
    root->addLayout(header);

    auto* body = new QHBoxLayout;
    body->setSpacing(20);
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("Card"));
    card->setFixedWidth(292);
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(18, 18, 18, 16);
    cardColumn->setSpacing(10);
    cardColumn->setAlignment(Qt::AlignCenter);
    qrLabel = new QLabel(card);
    qrLabel->setFixedSize(248, 248);
    qrLabel->setAlignment(Qt::AlignCenter);
    qrLabel->setStyleSheet(QStringLiteral("background-color: #FFFFFF; border-radius: 14px; border: 1px solid #E2E8F0;"));
    cardColumn->addWidget(qrLabel, 0, Qt::AlignHCenter);
    channelLabel = new QLabel(card);
    channelLabel->setAlignment(Qt::AlignCenter);
    channelLabel->setStyleSheet(
        QStringLiteral("font-size: 11.5px; font-weight: 800; color: #4F46E5; background: transparent;"));
    cardColumn->addWidget(channelLabel);
    auto* scan = new QLabel(QStringLiteral("Scan with Zuvenika Rovez App or Phone Camera"), card);
    scan->setObjectName(QStringLiteral("Caption"));
    scan->setAlignment(Qt::AlignCenter);
    scan->setWordWrap(true);
    scan->setStyleSheet(QStringLiteral("background: transparent;"));
    cardColumn->addWidget(scan);
    body->addWidget(card);
    body->addWidget(buildStatusColumn(), 1);
    root->addLayout(body);

    auto* footer = new QHBoxLayout;
    footer->addStretch(1);
    auto* done = new QPushButton(QStringLiteral("Done"), this);
    done->setMinimumWidth(96);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    footer->addWidget(done);
    root->addLayout(footer);
}

QWidget* LiveMonitorDialog::buildStatusColumn()
{
    auto* holder = new QWidget(this);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    QVBoxLayout* lan = nullptr;
    column->addWidget(statusPanel(holder, 0xF1EB, QStringLiteral("#059669"),
                                  QStringLiteral("1. Instant Local Wi-Fi / LAN Sync (Priority 1)"),
                                  QStringLiteral("QLabel { font-size: 13px; font-weight: 800; background: transparent; }"),
                                  &lan));
    lanStatusLabel = wrappedLabel(QStringLiteral("QLabel { font-size: 12px; font-weight: 600; background: transparent; }"),
                                  holder);
    lan->addWidget(lanStatusLabel);
    lanActivityLabel = wrappedLabel(QStringLiteral("QLabel { background: transparent; }"), holder);
    lanActivityLabel->setObjectName(QStringLiteral("Caption"));
    lan->addWidget(lanActivityLabel);

    QVBoxLayout* relay = nullptr;
    column->addWidget(statusPanel(holder, 0xF519, QStringLiteral("#1D4ED8"),
                                  QStringLiteral("2. Worldwide Internet Relay (Automatic Failover)"),
                                  QStringLiteral("font-size: 13px; font-weight: 800; background: transparent;"), &relay));
    relayStatusLabel = wrappedLabel(QStringLiteral("font-size: 12px; font-weight: 600; background: transparent;"), holder);
    relay->addWidget(relayStatusLabel);
    QLabel* streams = wrappedLabel(QStringLiteral("background: transparent;"), holder);
    streams->setObjectName(QStringLiteral("Caption"));
    streams->setText(QStringLiteral("Streams live register sales, X & Z report totals, low-stock alerts, and real-time "
                                    "Staff Check-In / Check-Out."));
    relay->addWidget(streams);

    auto* copy = UiKit::makeIconButton(holder, QStringLiteral("  Copy Monitor Link"), 0xF0C5, QStringLiteral("#FFFFFF"), 13);
    copy->setObjectName(QStringLiteral("PrimaryBtn"));
    auto* open = UiKit::makeIconButton(holder, QStringLiteral("  Open Web Dashboard"), 0xF08E, QStringLiteral("#4F46E5"), 13);
    auto* push = UiKit::makeIconButton(holder, QStringLiteral("  Refresh Cloud Relay Now"), 0xF021,
                                       QStringLiteral("#10B981"), 13);
    rotateButton = UiKit::makeIconButton(holder, QStringLiteral("  Rotate QR Security Key"), 0xF084,
                                         QStringLiteral("#D97706"), 13);
    for (const auto& pair : {std::pair{copy, open}, std::pair{push, rotateButton}}) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(pair.first, 1);
        row->addWidget(pair.second, 1);
        column->addLayout(row);
    }
    column->addStretch(1);
    connect(copy, &QPushButton::clicked, this, &LiveMonitorDialog::onCopyLink);
    connect(open, &QPushButton::clicked, this, &LiveMonitorDialog::onOpenBrowserPreview);
    connect(push, &QPushButton::clicked, this, [this] {
        if (!engine)
            return;
        engine->pushMonitorHeartbeat();
        UiKit::showToast(this, QStringLiteral("Pushing live snapshot"),
                         QStringLiteral("Updating cloud relay with latest shop figures..."));
    });
    connect(rotateButton, &QPushButton::clicked, this, &LiveMonitorDialog::onRotateKey);
    return holder;
}

bool LiveMonitorDialog::mayRotate() const
{
    return vault && vault->activePermissions().effectiveLevel(QStringLiteral("sync.monitor")) == AccessLevel::FullAccess;
}

QString LiveMonitorDialog::lanStatusText(quint16 port) const
{
    if (!server || !server->isListening())
        return QStringLiteral("Local LAN listener inactive");
    const QStringList addresses = LanSyncServer::linkAddresses();
    if (addresses.isEmpty())
        return QStringLiteral("Listening on port %1 (connect to Wi-Fi/Ethernet for LAN pairing)").arg(port);
    QStringList links;
    for (const QString& address : addresses)
        links << QStringLiteral("http://%1:%2").arg(address).arg(port);
    return QStringLiteral("Listening on ") + links.join(QStringLiteral("  ·  "));
}

QString LiveMonitorDialog::lanActivityText() const
{
    if (server && server->requestCount() >= 1)
        return QStringLiteral("Connected over LAN: %1 syncs (last phone %2 at %3)")
            .arg(server->requestCount())
            .arg(server->lastClientIp(), server->lastRequestTime());
    return QStringLiteral("Waiting for phone on same Wi-Fi — zero internet needed on LAN.");
}

QString LiveMonitorDialog::relayStatusText() const
{
    if (engine && engine->relayOnline())
        return QStringLiteral("Online & synced with ") + engine->cloudHost()
            + QStringLiteral("  ·  Last update pushed at %1").arg(engine->relayPushedAt());
    return QStringLiteral("Ready — automatically streams over internet whenever this computer is online.");
}

void LiveMonitorDialog::scheduleRefresh()
{
    if (refreshTimer->isActive())
        return;
    const qint64 since = sinceRefresh.isValid() ? sinceRefresh.elapsed() : 1000;
    refreshTimer->start(int(std::max<qint64>(0, 1000 - since)));
}

void LiveMonitorDialog::refreshPairingView()
{
    if (!vault)
        return;
    refreshTimer->stop();
    sinceRefresh.start();
    ++refreshes;
    const quint16 port = server ? server->linkPort() : LanSyncServer::kDefaultPort;
    // The link carries the pairing key: only who manages the network is shown it.
    const bool keyShown = ActionRights::allows(*vault, QStringLiteral("lan.pairing_key"));
    pairingLink = keyShown ? LanSyncServer::buildPairingUrl(vault, port) : QString();
    if (!keyShown) {
        qrLabel->setPixmap(QPixmap());
        qrLabel->setWordWrap(true);
        qrLabel->setText(QStringLiteral("The pairing code is shown to a role with full access to the Multi-Terminal LAN."));
        drawnLink.clear();
    } else if (pairingLink != drawnLink) {
        const QrCodeGenerator::Matrix matrix = QrCodeGenerator::encodeText(pairingLink, QrCodeGenerator::Ecc::Low);
        const QImage image = QrCodeGenerator::toImage(matrix, 460, QColor(QStringLiteral("#0F172A")),
                                                      QColor(QStringLiteral("#FFFFFF")), 3);
        qrLabel->setPixmap(QPixmap::fromImage(image).scaled(236, 236, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        drawnLink = pairingLink;
        ++qrDraws;
    }
    channelLabel->setText(QStringLiteral("CHANNEL ID: ")
                          + LanSyncServer::pairIdForToken(vault->monitorPairingToken()).left(12).toUpper());
    lanStatusLabel->setText(lanStatusText(port));
    lanActivityLabel->setText(lanActivityText());
    relayStatusLabel->setText(relayStatusText());
    const bool rotate = mayRotate();
    rotateButton->setEnabled(rotate);
    rotateButton->setToolTip(rotate ? QStringLiteral("Disconnect all previously paired phones and issue a new QR code")
                                    : QStringLiteral("Only administrators with Mobile Pairing write access can rotate "
                                                     "the QR key"));
}

void LiveMonitorDialog::onCopyLink()
{
    if (pairingLink.isEmpty())
        return;
    QApplication::clipboard()->setText(pairingLink);
    UiKit::showToast(this, QStringLiteral("Monitor link copied"),
                     QStringLiteral("Send securely to your phone or open in any browser."));
}

void LiveMonitorDialog::onOpenBrowserPreview()
{
    if (!pairingLink.isEmpty())
        UiKit::openExternalLink(this, QUrl(pairingLink));
}

void LiveMonitorDialog::onRotateKey()
{
    if (!vault || !mayRotate())
        return;
    const auto answer = QMessageBox::question(
        this, QStringLiteral("Rotate Mobile Pairing QR Key?"),
        QStringLiteral("Rotating the security key immediately disconnects any previously paired phones. You will need "
                       "to scan the new QR code to reconnect.\n\nContinue?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    QString error;
    if (vault->rotateMonitorPairingToken(&error).isEmpty()) {
        // The old key is still in force: the link, QR code and channel stay as they are.
        UiKit::showToast(this, QStringLiteral("Not saved"),
                         error.isEmpty() ? QStringLiteral("The change could not be stored.") : error, true);
        return;
    }
    if (engine)
        engine->pushMonitorHeartbeat();
    UiKit::showToast(this, QStringLiteral("New QR security key generated"),
                     QStringLiteral("Previous mobile monitor links have been revoked."));
}

} // namespace zuvenika
