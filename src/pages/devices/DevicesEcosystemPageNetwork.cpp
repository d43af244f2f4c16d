// The devices page's multi-terminal tab: this desk as the shop's host server (its mode, address,
// commit sequence and the terminals that registered with it) and this desk as a client of a host
// (the hosts the beacon heard and registering with one).
#include "pages/devices/DevicesEcosystemPage.h"

#include "core/NetworkGate.h"
#include "services/edge/EdgeEcosystemStore.h"
#include "services/edge/LanTerminalRecord.h"
#include "services/lan/DiscoveredLanHost.h"
#include "services/lan/LanClusterBeacon.h"
#include "services/lan/LanSyncServer.h"
#include "store/VaultCore.h"
#include "ui/StatusWords.h"
#include "ui/UiKit.h"
#include "ui/theme/IconFont.h"
#include "ui/widgets/ModernToggle.h"

#include <QClipboard>
#include <QEvent>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHostInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// Stacks a splitter's two sides while the watched widget is narrower than the given width.
class SplitterOrientationFollower : public QObject
{
public:
    // The splitter becomes the parent, so the follower is deleted with it and needs no owner in
    // buildMultiTerminalTab(). The width watched is that of another widget, the tab, and not of
    // the splitter itself.
    SplitterOrientationFollower(QSplitter* splitter, QWidget* watched, int sideBySideWidth)
        : QObject(splitter)
        , splitter(splitter)
        , sideBySideWidth(sideBySideWidth)
    {
        watched->installEventFilter(this);
    }

    // Looks at the event and passes it on: the base class returns false, so the watched widget
    // still gets its resize.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) {
            // A widget already has its new size when the resize event arrives, so width() is
            // current. With the 1500 used below, 1500 pixels give side by side and 1499 one above
            // the other. The cast relies on the filter being installed on a QWidget, as the
            // constructor does.
            const Qt::Orientation wanted =
                static_cast<QWidget*>(watched)->width() >= sideBySideWidth ? Qt::Horizontal : Qt::Vertical;
            // Most resizes do not cross the limit; the test spares the splitter a new layout for
            // those.
            if (splitter->orientation() != wanted)
                splitter->setOrientation(wanted);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QSplitter* splitter = nullptr;
    int sideBySideWidth = 0;
};

// The three styles follow two facts, the stored host mode and whether the server listens: this one
// is for both.
const QString kHostOnlineStyle = QStringLiteral("QLabel { font-weight: 800; color: #059669; }");
// For host mode switched off, whatever the server does.
const QString kHostOfflineStyle = QStringLiteral("QLabel { font-weight: 700; color: #64748B; }");
// For host mode switched on while the server does not listen, for example because its port could
// not be opened.
const QString kHostFailedStyle = QStringLiteral("QLabel { font-weight: 800; color: #DC2626; }");

} // namespace

// Builds the switch, the status line, the sequence badge and the address row. Apart from the
// switch, their contents come from refreshMultiTerminalTab().
QFrame* DevicesEcosystemPage::buildHostCard(QWidget* tab)
{
    QVBoxLayout* hostLayout = nullptr;
    QFrame* hostCard = makeDeviceCard(
        QStringLiteral("Host Server Mode (Run This Computer as the Central LAN Server)"),
        QStringLiteral("Multiple laptops & service counters connect to this laptop over Wi-Fi/Ethernet. Every write is "
                       "applied whole, one at a time and only once, so concurrent counters never corrupt data or "
                       "duplicate receipt numbers."),
        tab, &hostLayout);
    auto* modeRow = new QHBoxLayout;
    hostModeToggle = new ModernToggle(QStringLiteral("Enable Multi-Terminal LAN Host Server"), hostCard);
    // Set before the signal is connected. The other way round, building the page with a stored
    // "on" would run onHostModeToggled() and so store the setting again, start the server and show
    // a message.
    hostModeToggle->setChecked(EdgeEcosystemStore::isHostServerEnabled(core));
    connect(hostModeToggle, &ModernToggle::toggled, this, &DevicesEcosystemPage::onHostModeToggled);
    modeRow->addWidget(hostModeToggle);
    modeRow->addSpacing(14);
    hostStatusLabel = new QLabel(hostCard);
    hostStatusLabel->setStyleSheet(kHostOnlineStyle);
    hostStatusLabel->setWordWrap(true);
    modeRow->addWidget(hostStatusLabel, 1);
    clusterSeqBadge = new QLabel(hostCard);
    clusterSeqBadge->setStyleSheet(QStringLiteral("QLabel { background: rgba(79,70,229,0.14); color: #4F46E5; "
                                                  "border-radius: 8px; padding: 4px 10px; font-weight: 800; }"));
    modeRow->addWidget(clusterSeqBadge);
    hostLayout->addLayout(modeRow);
    auto* endpointRow = new QHBoxLayout;
    endpointRow->addWidget(new QLabel(QStringLiteral("Host Endpoint:"), hostCard));
    hostEndpointField = new QLineEdit(hostCard);
    hostEndpointField->setReadOnly(true);
    hostEndpointField->setMinimumHeight(34);
    endpointRow->addWidget(hostEndpointField, 1);
    auto* copyHost = new QPushButton(QStringLiteral("  Copy Host URL"), hostCard);
    copyHost->setCursor(Qt::PointingHandCursor);
    connect(copyHost, &QPushButton::clicked, this, &DevicesEcosystemPage::copyHostUrl);
    endpointRow->addWidget(copyHost);
    hostLayout->addLayout(endpointRow);
    return hostCard;
}

// Builds the table of hosts heard by the beacon and the form that registers this desk with one. A
// row of the table merely fills in the URL; registerWithHost() does the work when the button is
// pressed.
QFrame* DevicesEcosystemPage::buildClientCard(QWidget* splitter)
{
    QVBoxLayout* right = nullptr;
    QFrame* clientCard =
        makeDeviceCard(QStringLiteral("Connect as Client Service Point (Zero-Config Auto-Discovery)"),
                       QStringLiteral("Detected Zuvenika Host Servers on your Wi-Fi / LAN appear below automatically:"),
                       splitter, &right);
    hostsTable = new QTableWidget(0, 4, clientCard);
    hostsTable->setHorizontalHeaderLabels({QStringLiteral("COMPANY / HOST"), QStringLiteral("LAN IP"),
                                           QStringLiteral("VERSION"), QStringLiteral("CONNECT")});
    UiKit::styleTable(hostsTable, 44);
    hostsTable->setMaximumHeight(160);
    for (int c = 0; c < 4; ++c)
        hostsTable->horizontalHeader()->setSectionResizeMode(
            c, c == 0 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    right->addWidget(hostsTable);
    auto* form = new QFormLayout;
    // The URL and the service point are loaded from the store here, once.
    // refreshMultiTerminalTab() does not write to them, so a refresh does not wipe out what
    // someone is typing.
    hostUrlField = new QLineEdit(EdgeEcosystemStore::clientHostUrl(core), clientCard);
    hostUrlField->setPlaceholderText(QStringLiteral("e.g. http://192.168.1.10:8945"));
    hostUrlField->setMinimumHeight(34);
    form->addRow(QStringLiteral("Host Server URL:"), hostUrlField);
    lanServicePointField = new QLineEdit(EdgeEcosystemStore::localServicePointLabel(core), clientCard);
    lanServicePointField->setPlaceholderText(QStringLiteral("e.g. Counter 2 / Reception / Workshop"));
    lanServicePointField->setMinimumHeight(34);
    form->addRow(QStringLiteral("This Service Point:"), lanServicePointField);
    right->addLayout(form);
    // "&&": a button shows one "&" for two (a single one would mark a shortcut letter).
    registerButton = new QPushButton(QStringLiteral("  Connect && Register Service Point"), clientCard);
    registerButton->setObjectName(QStringLiteral("PrimaryBtn"));
    registerButton->setIcon(IconFont::icon(0xF1EB, Qt::white, 12));
    registerButton->setCursor(Qt::PointingHandCursor);
    connect(registerButton, &QPushButton::clicked, this, &DevicesEcosystemPage::registerWithHost);
    right->addWidget(registerButton);
    right->addStretch(1);

    return clientCard;
}

// Puts the host card on top and the terminals and client cards in a splitter below it.
// refreshMultiTerminalTab() fills the tables.
QWidget* DevicesEcosystemPage::buildMultiTerminalTab()
{
    auto* tab = new QWidget(this);
    auto* v = new QVBoxLayout(tab);
    v->setContentsMargins(0, 6, 0, 0);
    v->setSpacing(14);

    v->addWidget(buildHostCard(tab));

    auto* splitter = new QSplitter(Qt::Horizontal, tab);
    // Keeps a card from being dragged shut and lost from view.
    splitter->setChildrenCollapsible(false);
    QVBoxLayout* left = nullptr;
    QFrame* terminalsCard = makeDeviceCard(QStringLiteral("Connected Service Points (Approve / Revoke)"),
                                           QStringLiteral("Terminals connected to this Host Server:"), splitter, &left);
    terminalsTable = new QTableWidget(0, 6, terminalsCard);
    terminalsTable->setHorizontalHeaderLabels({QStringLiteral("TERMINAL"), QStringLiteral("SERVICE POINT"),
                                               QStringLiteral("OPERATOR / ROLE"), QStringLiteral("IP"),
                                               QStringLiteral("STATUS"), QStringLiteral("ACTIONS")});
    UiKit::styleTable(terminalsTable, 46);
    for (int c = 0; c < 6; ++c)
        terminalsTable->horizontalHeader()->setSectionResizeMode(
            c, c == 2 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    left->addWidget(terminalsTable, 1);

    QFrame* clientCard = buildClientCard(splitter);
    // The order gives the cards their index: terminals 0, client 1. The stretch factors below go
    // by that index and share the width about 3 to 2.
    splitter->addWidget(terminalsCard);
    splitter->addWidget(clientCard);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    v->addWidget(splitter, 1);
    terminalsTable->setMinimumHeight(200);
    hostsTable->setMinimumHeight(120);
    // Side by side only where both tables fit whole; on a narrower window one above the other.
    new SplitterOrientationFollower(splitter, tab, 1500);
    return tab;
}

// Brings the tab in line with the stored settings, the running server and the beacon. It changes
// none of them, so it can be called after any action, and also to undo a switch that the role was
// not allowed to move.
void DevicesEcosystemPage::refreshMultiTerminalTab()
{
    if (!store || !terminalsTable)
        return;
    const bool hostMode = EdgeEcosystemStore::isHostServerEnabled(core);
    if (hostModeToggle->isChecked() != hostMode) {
        // Without the blocker, setChecked() would emit toggled and run onHostModeToggled(), which
        // stores the mode, starts or stops the server and refreshes again.
        const QSignalBlocker quiet(hostModeToggle);
        hostModeToggle->setChecked(hostMode);
    }
    hostEndpointField->setText(LanSyncServer::primaryLanBaseUrl(lanPort()));
    hostStatusLabel->setText(hostStatusText(hostMode));
    // The stored mode says what is wanted, this says what is so. The two differ when the server
    // failed to start, and the style below turns red for that case.
    const bool listening = lanServer && lanServer->isListening();
    hostStatusLabel->setStyleSheet(!hostMode ? kHostOfflineStyle : listening ? kHostOnlineStyle : kHostFailedStyle);
    refreshLanNotice();
    clusterSeqBadge->setText(
        QStringLiteral("Atomic WAL Sequence: #%1").arg(EdgeEcosystemStore::currentClusterSequence(core)));

    const bool full = level(QStringLiteral("devices.network")) == AccessLevel::FullAccess;
    const std::vector<LanTerminalRecord> terminals = EdgeEcosystemStore::getTerminals(core);
    terminalsTable->setRowCount(int(terminals.size()));
    for (int row = 0; row < int(terminals.size()); ++row) {
        const LanTerminalRecord& t = terminals[row];
        terminalsTable->setItem(row, 0, readOnlyItem(t.terminal_name));
        terminalsTable->setItem(row, 1, readOnlyItem(t.service_point));
        terminalsTable->setItem(
            row, 2, readOnlyItem(t.operator_name + QStringLiteral(" (") + t.role_slug + QStringLiteral(")")));
        terminalsTable->setItem(row, 3, readOnlyItem(t.ip_address));
        const bool approved = t.status == QLatin1String("approved");
        QTableWidgetItem* status =
            readOnlyItem(QStringLiteral("%1 (%2 ops)").arg(StatusWords::of(t.status).toUpper()).arg(t.commits_count));
        // Green is for "approved" alone; any other status, known or not, is red.
        status->setForeground(QColor(approved ? QStringLiteral("#059669") : QStringLiteral("#DC2626")));
        terminalsTable->setItem(row, 4, status);
        // Without full access there is no action. With it, an approved terminal gets "Revoke" and
        // a terminal in any other state "Approve", so a revoked one can be let back in.
        const QString action = !full ? QString() : approved ? QStringLiteral("Revoke") : QStringLiteral("Approve");
        actionCell(terminalsTable, row, 5, action, t.terminal_id, [this, action, approved](QWidget* cell) {
            if (action.isEmpty())
                return;
            QPushButton* button = addCellButton(cell, action, QStringLiteral("TableActionBtn"));
            // Fixed when the button is made, so the click does what the label said: "Revoke"
            // writes "revoked", "Approve" writes "approved".
            const QString next = approved ? QStringLiteral("revoked") : QStringLiteral("approved");
            connect(button, &QPushButton::clicked, this, [this, cell, next] {
                // The button may outlast the role it was made for, so the level is tested again
                // before the status is written.
                if (level(QStringLiteral("devices.network")) != AccessLevel::FullAccess)
                    return;
                EdgeEcosystemStore::setTerminalStatus(core, actionTarget(cell), next);
                refreshMultiTerminalTab();
            });
        });
    }

    // Without a beacon the host table stays as it was. The server and terminal parts above do not
    // need the beacon and are done by now.
    if (!beacon)
        return;
    const QList<DiscoveredLanHost> hosts = beacon->discoveredHosts();
    hostsTable->setRowCount(int(hosts.size()));
    for (int row = 0; row < int(hosts.size()); ++row) {
        const DiscoveredLanHost& h = hosts.at(row);
        hostsTable->setItem(row, 0,
                            readOnlyItem(h.companyName + QStringLiteral(" (") + h.hostName + QStringLiteral(")")));
        hostsTable->setItem(row, 1, readOnlyItem(QStringLiteral("%1:%2").arg(h.ipAddress).arg(h.port)));
        hostsTable->setItem(row, 2, readOnlyItem(h.version));
        actionCell(
            hostsTable, row, 3, QStringLiteral("use"), QStringLiteral("http://%1:%2").arg(h.ipAddress).arg(h.port),
            [this](QWidget* cell) {
                QPushButton* use = addCellButton(cell, QStringLiteral("Use Host"), QStringLiteral("TableActionBtn"));
                // Fills in the field and stops there. Nothing is stored or sent until the register
                // button is pressed.
                connect(use, &QPushButton::clicked, this, [this, cell] { hostUrlField->setText(actionTarget(cell)); });
            });
    }
}

// Runs when the user moves the switch. The order matters: store the mode, start or stop the
// server, see whether it listens, then announce, refresh and report. The later steps depend on the
// result of the earlier ones.
void DevicesEcosystemPage::onHostModeToggled(bool on)
{
    if (!store)
        return;
    if (level(QStringLiteral("devices.network")) != AccessLevel::FullAccess) {
        // Not this role's to change: the switch goes back to what is stored.
        refreshMultiTerminalTab();
        return;
    }
    // Stored before the server is started and kept if the start fails. The status then reads as
    // not listening instead of the switch jumping back.
    EdgeEcosystemStore::setHostServerEnabled(core, on);
    // The switch starts and stops the server itself, and the beacon's announcements with it.
    if (lanServer) {
        // The start is asked for the first port, but the server may end up on another one, so the
        // messages read lanServer->port() afterwards.
        if (on)
            lanServer->start(LanSyncServer::firstPort());
        else
            lanServer->stop();
    }
    // A host announces itself at once; switched off, its announcements stop by themselves. The
    // beacon's listener stays: a desk switched off to be a client terminal must hear the hosts.
    const bool listening = lanServer && lanServer->isListening();
    // Announced only once the server listens; otherwise clients would be led to an address where
    // nothing answers.
    if (beacon && on && listening)
        beacon->startBroadcasting();
    // Refreshes the whole page and not just this tab, because the display links and the sensor
    // address on other tabs depend on the server's port.
    refreshAll();
    if (!on) {
        UiKit::showToast(this, QStringLiteral("LAN Host Server Disabled"),
                         QStringLiteral("Nothing listens for phones, displays or client terminals now; their links "
                                        "answer again once it is switched on."),
                         false);
    } else if (listening) {
        const quint16 port = lanServer->port();
        // With the loopback restriction on, the message must not promise access for phones and
        // other terminals, so it names this computer alone.
        UiKit::showToast(this, QStringLiteral("LAN Host Server Enabled"),
                         NetworkGate::loopbackOnly()
                             ? QStringLiteral("Listening on port %1 on this computer only (127.0.0.1).").arg(port)
                             : QStringLiteral("Listening on port %1 for phones, displays and client terminals; "
                                              "discovery on UDP 8946.")
                                   .arg(port),
                         false);
    } else {
        // The server gives its own reason when there is one to ask; without a server object the
        // message is the general sentence alone.
        UiKit::showToast(this, QStringLiteral("LAN Host Server Not Listening"),
                         (lanServer ? lanServer->startFailure() + QLatin1Char(' ') : QString())
                             + QStringLiteral("Close the program that holds them, then switch the server off and on."),
                         true);
    }
}

// Turns mode, server state and network restriction into one line. The tests run from the most
// basic to the most detailed, and the later returns use lanServer without a test because the
// second one has ruled out null.
QString DevicesEcosystemPage::hostStatusText(bool hostMode) const
{
    if (!hostMode)
        return QStringLiteral("OFFLINE · Standalone Mode · Not listening: switched off");
    if (!lanServer || !lanServer->isListening()) {
        // Empty both without a server and when the server has recorded no failure; the fixed
        // sentence covers the two cases.
        const QString why = lanServer ? lanServer->startFailure() : QString();
        return QStringLiteral("NOT LISTENING · ")
            + (why.isEmpty() ? QStringLiteral("The LAN server has not started.") : why);
    }
    if (NetworkGate::loopbackOnly())
        return QStringLiteral("ONLINE · Listening on port %1 on this computer only (127.0.0.1) · Accepting Atomic "
                              "Commits")
            .arg(lanServer->port());
    return QStringLiteral("ONLINE · Listening on port %1 · Accepting Atomic Commits + UDP Discovery 8946")
        .arg(lanServer->port());
}

// Picks at most one notice for the page. Switched off comes before not listening, since a server
// that is off does not listen either and would otherwise be reported as failed. A server that
// listens on its usual port gives no notice.
void DevicesEcosystemPage::refreshLanNotice()
{
    if (!lanNoticeLabel || !store)
        return;
    QString notice;
    const bool hostMode = EdgeEcosystemStore::isHostServerEnabled(core);
    if (!lanServer) {
        // Without a server object there is nothing to report, so the label is hidden.
        notice.clear();
    } else if (!hostMode) {
        notice = QStringLiteral("The LAN server is switched off (Multi-Terminal LAN): nothing on the network reaches "
                                "this computer, and the links and codes below answer only once it is on.");
    } else if (!lanServer->isListening()) {
        notice = QStringLiteral("The LAN server does not listen. ") + lanServer->startFailure()
            + QStringLiteral(" The links and codes below answer only once it listens.");
    } else if (lanServer->movedFromPort()) {
        // Reached when movedFromPort() is not zero. The text holds %1 twice and the first arg()
        // fills both: moved from 8945 to 8950, it names 8945 twice and 8950 once.
        notice = QStringLiteral("The LAN server moved from port %1 to port %2, as port %1 is taken by another "
                                "program. Links and QR codes handed out before lead nowhere now: hand out the "
                                "new ones below.")
                     .arg(lanServer->movedFromPort())
                     .arg(lanServer->port());
    }
    lanNoticeLabel->setText(notice);
    // An empty notice hides the label, so it takes no room on the page.
    lanNoticeLabel->setVisible(!notice.isEmpty());
}

// Copies the address the last refresh wrote into the field. It is the plain base URL, without the
// pairing key.
void DevicesEcosystemPage::copyHostUrl()
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(hostEndpointField->text());
    UiKit::showToast(this, QStringLiteral("Host URL Copied"),
                     QStringLiteral("Paste into any client laptop or let zero-config discovery find it automatically."),
                     false);
}

// Stores the host and this desk's label, checks the address, then posts the registration. The call
// returns at once; the answer is handled in onRegistrationReply().
void DevicesEcosystemPage::registerWithHost()
{
    if (!store || level(QStringLiteral("devices.network")) != AccessLevel::FullAccess)
        return;
    const QString url = hostUrlField->text().trimmed();
    QString label = lanServicePointField->text().trimmed();
    // A blank label becomes "Counter 2", as the host's own desk starts out as "Counter 1". The
    // label is also part of the terminal id.
    if (label.isEmpty())
        label = QStringLiteral("Counter 2");
    // Stored before the host is contacted, so the URL is kept even if the registration fails. An
    // empty URL is stored as well, which is how a desk goes back to working alone.
    EdgeEcosystemStore::setClientHostUrl(core, url, label);
    if (url.isEmpty()) {
        UiKit::showToast(this, QStringLiteral("Standalone Mode"), QStringLiteral("Disconnected from remote LAN host."),
                         false);
        return;
    }
    QString base = url;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QUrl endpoint = QUrl(base + QStringLiteral("/api/lan/cluster/register"), QUrl::TolerantMode);
    QString refusal;
    // The gate decides before a request is made, so neither the pairing key nor the operator's
    // name leaves for an address it refuses. Its reason is shown to the user.
    if (!NetworkGate::allowLanPeerUrl(endpoint, &refusal)) {
        UiKit::showToast(this, QStringLiteral("Host Registration Failed"), refusal, true);
        return;
    }
    QNetworkRequest request(endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // The pairing key goes in a header, as it does for sensors, and stays out of the URL.
    request.setRawHeader("X-Monitor-Key", core->monitorPairingToken().toUtf8());
    // Five seconds without any transfer abort the request. It still ends in finished, so the user
    // gets a failure message instead of waiting.
    request.setTransferTimeout(5000);
    const QString hostName = QHostInfo::localHostName();
    // The id joins computer name and label: "FRONT" with "Counter 2" gives "FRONT-Counter 2".
    // Registering again under the same label sends the same id, while a new label sends a
    // different one.
    const QJsonObject body{
        {QStringLiteral("terminal_id"), hostName + QLatin1Char('-') + label},
        {QStringLiteral("terminal_name"), hostName},
        {QStringLiteral("service_point"), label},
        {QStringLiteral("operator_name"), core->activeOperatorDisplayName()},
        {QStringLiteral("role_slug"), core->activeRoleSlug()},
    };
    QNetworkReply* reply = http->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    // The page may be closed before the host answers. The handler goes through this pointer, which
    // turns null when the page is destroyed.
    QPointer<DevicesEcosystemPage> guard(this);
    connect(reply, &QNetworkReply::finished, this, [guard, reply] {
        // deleteLater() waits for the event loop, so the reply can still be read by the call
        // below.
        reply->deleteLater();
        if (guard)
            guard->onRegistrationReply(reply);
    });
}

// Judges the host's answer and tells the user. A body that is not a JSON object becomes an empty
// one, so the lookups below give their defaults instead of failing.
void DevicesEcosystemPage::onRegistrationReply(QNetworkReply* reply)
{
    // An abandoned request (the time-out) has nothing to read.
    const QJsonDocument doc = QJsonDocument::fromJson(reply->isOpen() ? reply->readAll() : QByteArray());
    const QJsonObject answer = doc.isObject() ? doc.object() : QJsonObject();
    // Both are needed: a request that went through and "ok" set to true in the answer. A host that
    // answers normally with "ok" false, or without it, counts as a failure.
    if (reply->error() == QNetworkReply::NoError && answer.value(QStringLiteral("ok")).toBool(false)) {
        UiKit::showToast(this, QStringLiteral("Connected to LAN Host Server!"),
                         QStringLiteral("Registered with %1 (Cluster Seq #%2)")
                             .arg(answer.value(QStringLiteral("company_name")).toString())
                             .arg(answer.value(QStringLiteral("cluster_seq")).toInteger(0)),
                         false);
        // Reads the tab's figures and tables again now that the host has accepted this desk.
        refreshMultiTerminalTab();
        return;
    }
    // The host's own words come first, even when the HTTP status was an error. After a time-out
    // there is no answer to read, so Qt's description of the network error is shown.
    const QString error = answer.value(QStringLiteral("error")).toString();
    UiKit::showToast(this, QStringLiteral("Host Registration Failed"), error.isEmpty() ? reply->errorString() : error,
                     true);
}

} // namespace zuvenika
