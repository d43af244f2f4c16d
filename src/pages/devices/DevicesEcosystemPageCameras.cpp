// The devices page's cameras tab: the camera register, the address gate cameras post plates to,
// adding and removing cameras, the zero-config scan, and a one-picture preview of a camera.
#include "pages/devices/DevicesEcosystemPage.h"

#include "core/NetworkGate.h"
#include "services/edge/CameraDevice.h"
#include "services/edge/CameraScan.h"
#include "services/edge/EdgeEcosystemStore.h"
#include "services/lan/LanSyncServer.h"
#include "store/VaultCore.h"
#include "ui/UiKit.h"
#include "ui/theme/IconFont.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QEvent>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace zuvenika {

namespace {

// One entry of a drop-down list: the label is what the user reads, and the key is what is kept in
// the camera's record. The two are separate so that a label can be reworded without touching
// cameras already stored.
struct CameraChoice
{
    const char* label;
    const char* key;
};

// The first entry is what the Add dialog starts on. The key goes into CameraDevice::role as it
// stands, and the table's ROLE column shows that key rather than the label, so renaming a key
// leaves stored cameras with the old one.
constexpr std::array<CameraChoice, 5> kCameraRoles{{
    {"Gate ANPR (Vehicle Plates)", "anpr_gate"},
    {"POS Counter Monitor", "pos_counter"},
    {"Car Wash Bay Monitor", "car_wash"},
    {"Warehouse / Stockroom", "warehouse"},
    {"Main Entrance", "entrance"},
}};

constexpr std::array<CameraChoice, 3> kCameraProtocols{{
    {"HTTP Snapshot (JPG)", "http_snapshot"},
    {"RTSP Stream (ONVIF)", "rtsp"},
    {"USB / Local Webcam", "usb_webcam"},
}};

const QString kPreviewIdleText = QStringLiteral(
    "No camera selected yet.\nAdd an HTTP snapshot or RTSP camera\nto monitor your premises or gate.");
// Shared by the two ways a fetch can fail, an address refused before any request and a reply that
// ended badly, so that both read alike.
const QString kSnapshotFailedPrefix = QStringLiteral("Could not fetch snapshot:\n");
// Used for the time limit and the size limit alike. The figures are plain text and do not follow
// kMaxSnapshotMs and kMaxSnapshotBytes, so a change to either constant must be made here too.
const QString kSnapshotTooLong =
    QStringLiteral("The camera sent no single picture within 15 s and 16 MB; use its snapshot URL.");

// The table's columns need about 1,500 pixels of tab beside the preview; below that the preview
// goes under the table.
constexpr int kCamerasSideBySideWidth = 1500;

// Puts the splitter's two sides one above the other while the tab is narrower than the width given.
class CameraSplitterFollower : public QObject
{
public:
    // The splitter is the parent, so the follower is destroyed with it and needs no owner of its
    // own. It watches the tab and not the splitter, because it is the tab's width that decides.
    CameraSplitterFollower(QSplitter* splitter, QWidget* tab, int sideBySideWidth)
        : QObject(splitter)
        , splitter(splitter)
        , sideBySideWidth(sideBySideWidth)
    {
        tab->installEventFilter(this);
    }

    // With a limit of 1500, a tab 1499 pixels wide stacks the two sides and one of 1500 puts them
    // side by side. The filter is installed on the tab alone, which is why the cast to QWidget
    // holds.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            splitter->setOrientation(static_cast<QWidget*>(watched)->width() >= sideBySideWidth ? Qt::Horizontal
                                                                                                 : Qt::Vertical);
        // The base class answers false, so the tab still handles its own resize and its layout
        // follows. Returning true here would swallow the event.
        return QObject::eventFilter(watched, event);
    }

private:
    QSplitter* splitter = nullptr;
    int sideBySideWidth = 0;
};

QPushButton* camerasTabButton(const QString& text, char32_t glyph, const QColor& colour, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setIcon(IconFont::icon(glyph, colour, 12));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// Stores each key as the item's data, so a caller reads currentData() for the value to save and
// never has to map a label back. The count is passed beside the pointer because the lists differ
// in length.
QComboBox* choiceList(const CameraChoice* choices, size_t count, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    for (size_t i = 0; i < count; ++i)
        list->addItem(QString::fromUtf8(choices[i].label), QString::fromLatin1(choices[i].key));
    return list;
}

} // namespace

// Builds the widgets only. The table has no rows and the webhook field no text until
// refreshCamerasTab runs, and that method takes camerasTable as the sign that this one has been
// here.
QWidget* DevicesEcosystemPage::buildCamerasTab()
{
    auto* tab = new QWidget(this);
    auto* v = new QVBoxLayout(tab);
    v->setContentsMargins(0, 6, 0, 0);
    v->setSpacing(12);

    auto* toolbar = new QHBoxLayout;
    scanCamerasButton =
        camerasTabButton(QStringLiteral("  Zero-Config Scan Cameras"), 0xF002, QColor(QStringLiteral("#0EA5E9")), tab);
    connect(scanCamerasButton, &QPushButton::clicked, this, &DevicesEcosystemPage::scanForCameras);
    toolbar->addWidget(scanCamerasButton);
    addCameraButton = camerasTabButton(QStringLiteral("  Add IP / RTSP / USB Camera"), 0xF067, Qt::white, tab);
    addCameraButton->setObjectName(QStringLiteral("PrimaryBtn"));
    connect(addCameraButton, &QPushButton::clicked, this, &DevicesEcosystemPage::openAddCameraModal);
    toolbar->addWidget(addCameraButton);
    toolbar->addStretch(1);
    v->addLayout(toolbar);
    // The address on a row of its own, so that it shows whole on a laptop's width.
    auto* webhookRow = new QHBoxLayout;
    webhookRow->addWidget(new QLabel(QStringLiteral("ANPR Webhook:"), tab));
    anprWebhookField = new QLineEdit(tab);
    anprWebhookField->setReadOnly(true);
    anprWebhookField->setMinimumHeight(36);
    anprWebhookField->setToolTip(
        QStringLiteral("Point Hikvision, Dahua, Axis, or generic ANPR camera HTTP webhooks to this URL\n"
                       "The device sends the pairing key in the header X-Monitor-Key."));
    webhookRow->addWidget(anprWebhookField, 1);
    QPushButton* copyWebhook =
        camerasTabButton(QStringLiteral("  Copy ANPR Webhook"), 0xF0C5, QColor(QStringLiteral("#2563EB")), tab);
    connect(copyWebhook, &QPushButton::clicked, this, &DevicesEcosystemPage::copyAnprWebhook);
    webhookRow->addWidget(copyWebhook);
    v->addLayout(webhookRow);

    auto* splitter = new QSplitter(Qt::Horizontal, tab);
    splitter->setChildrenCollapsible(false);
    // The pointer is not kept, because the constructor hands the object to the splitter. The
    // splitter starts horizontal and the tab's first resize sets the orientation that fits.
    new CameraSplitterFollower(splitter, tab, kCamerasSideBySideWidth);
    camerasTable = new QTableWidget(0, 6, splitter);
    camerasTable->setHorizontalHeaderLabels({QStringLiteral("CAMERA"), QStringLiteral("ROLE"),
                                             QStringLiteral("PROTOCOL"), QStringLiteral("ENDPOINT / URL"),
                                             QStringLiteral("LAST PLATE"), QStringLiteral("ACTIONS")});
    UiKit::styleTable(camerasTable, 48);
    camerasTable->setMinimumHeight(200);
    // Column 3, the address, takes the width left over, and the others are as wide as their
    // contents. The number has to move with the column if the order of the headers changes.
    for (int c = 0; c < 6; ++c)
        camerasTable->horizontalHeader()->setSectionResizeMode(c, c == 3 ? QHeaderView::Stretch
                                                                         : QHeaderView::ResizeToContents);
    splitter->addWidget(camerasTable);

    QVBoxLayout* previewLayout = nullptr;
    QFrame* previewCard =
        makeDeviceCard(QStringLiteral("Live Camera Snapshot Preview"),
                       QStringLiteral("Click 'Preview' on any HTTP snapshot camera to inspect live feed."), splitter,
                       &previewLayout);
    previewLabel = new QLabel(kPreviewIdleText, previewCard);
    // Plain text, because camera names, addresses and error messages are put into this label. With
    // Qt's automatic detection a name holding tags could be drawn as rich text.
    previewLabel->setTextFormat(Qt::PlainText);
    previewLabel->setAlignment(Qt::AlignCenter);
    previewLabel->setWordWrap(true);
    previewLabel->setMinimumSize(300, 220);
    previewLabel->setStyleSheet(QStringLiteral("QLabel { background: #0F172A; color: #94A3B8; border-radius: 12px; "
                                               "font-size: 12.5px; font-weight: 600; }"));
    previewLayout->addWidget(previewLabel, 1);
    previewCaption = new QLabel(previewCard);
    previewCaption->setObjectName(QStringLiteral("Caption"));
    previewCaption->setTextFormat(Qt::PlainText);
    previewCaption->setWordWrap(true);
    previewLayout->addWidget(previewCaption, 0);
    splitter->addWidget(previewCard);
    // The indexes follow the order of the addWidget calls: 0 is the table and 1 the preview card,
    // which share spare room 3 to 2.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    v->addWidget(splitter, 1);
    return tab;
}

// Fills the tab again from the store: the webhook address, then one row for each camera. It is
// called after every change made here, so rows are rebuilt and never patched one by one. Without a
// store, or before the tab is built, it does nothing.
void DevicesEcosystemPage::refreshCamerasTab()
{
    if (!store || !camerasTable)
        return;
    // The key travels in a header, never in the address a camera is given.
    anprWebhookField->setText(LanSyncServer::primaryLanBaseUrl(lanPort()) + QStringLiteral("/api/lan/iot/anpr"));
    // Setting the text leaves the cursor at its end, which would scroll a long address out of
    // view. Position 0 shows it from the start.
    anprWebhookField->setCursorPosition(0);
    // Read afresh on each refresh, so the Remove buttons come and go with the user's access.
    // Preview is offered to everyone who sees the tab.
    const bool full = level(QStringLiteral("devices.cameras")) == AccessLevel::FullAccess;

    const std::vector<CameraDevice> cameras = EdgeEcosystemStore::getCameras(core);
    camerasTable->setRowCount(int(cameras.size()));
    for (int row = 0; row < int(cameras.size()); ++row) {
        const CameraDevice& camera = cameras[row];
        camerasTable->setItem(row, 0, readOnlyItem(camera.name));
        camerasTable->setItem(row, 1, readOnlyItem(camera.role));
        camerasTable->setItem(row, 2, readOnlyItem(camera.protocol));
        camerasTable->setItem(row, 3, readOnlyItem(camera.url));
        camerasTable->setItem(row, 4,
                              readOnlyItem(camera.last_plate.isEmpty() ? QStringLiteral("—") : camera.last_plate));
        QWidget* cell = makeActionCell();
        QPushButton* preview = addCellButton(cell, QStringLiteral("Preview"), QStringLiteral("TableActionBtn"));
        // The lambda keeps its own copy of the camera. The vector it came from is gone when this
        // method returns, long before a click.
        connect(preview, &QPushButton::clicked, this, [this, camera] { previewCameraSnapshot(camera); });
        if (full) {
            QPushButton* remove = addCellButton(cell, QStringLiteral("Remove"), QStringLiteral("TableActionBtn"));
            const QString id = camera.id;
            connect(remove, &QPushButton::clicked, this, [this, id] {
                // Asked again at the click, since the button may have been drawn while the user
                // still had full access.
                if (level(QStringLiteral("devices.cameras")) != AccessLevel::FullAccess)
                    return;
                EdgeEcosystemStore::removeCamera(core, id);
                refreshCamerasTab();
            });
        }
        replaceCellWidget(camerasTable, row, 5, UiKit::polishTableActionCell(cell));
    }
}

// Asks for a camera's details and stores them. The access level is not tested on opening but when
// Save is pressed. Cancelling, or losing access meanwhile, ends the dialog as rejected, and then
// nothing is stored and no toast appears.
void DevicesEcosystemPage::openAddCameraModal()
{
    if (!store)
        return;
    QDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Add IP / RTSP / USB Camera"));
    dialog.setMinimumWidth(480);
    auto* v = new QVBoxLayout(&dialog);
    auto* form = new QFormLayout;
    auto* nameEdit = new QLineEdit(&dialog);
    nameEdit->setPlaceholderText(QStringLiteral("e.g. Main Gate ANPR Camera"));
    form->addRow(QStringLiteral("Camera Name *:"), nameEdit);
    QComboBox* roleList = choiceList(kCameraRoles.data(), kCameraRoles.size(), &dialog);
    form->addRow(QStringLiteral("Purpose / Role:"), roleList);
    QComboBox* protocolList = choiceList(kCameraProtocols.data(), kCameraProtocols.size(), &dialog);
    form->addRow(QStringLiteral("Protocol:"), protocolList);
    auto* urlEdit = new QLineEdit(&dialog);
    urlEdit->setPlaceholderText(
        QStringLiteral("e.g. http://192.168.1.50/ISAPI/Streaming/channels/1/picture or rtsp://..."));
    // The example address shows whole.
    urlEdit->setMinimumWidth(urlEdit->fontMetrics().horizontalAdvance(urlEdit->placeholderText()) + 96);
    form->addRow(QStringLiteral("URL / Device Path *:"), urlEdit);
    v->addLayout(form);

    QPushButton* save = addDialogButtons(&dialog, v, QStringLiteral("  Save Camera"));
    // Capturing by reference holds here because exec() keeps this function, and so the dialog and
    // its fields, alive until the dialog closes.
    connect(save, &QPushButton::clicked, &dialog, [&] {
        const QString name = nameEdit->text().trimmed();
        const QString url = urlEdit->text().trimmed();
        // Both texts are trimmed first, so a field of spaces counts as empty. The dialog stays
        // open with what was typed.
        if (name.isEmpty() || url.isEmpty()) {
            UiKit::showToast(&dialog, QStringLiteral("Required Fields"),
                             QStringLiteral("Please enter Camera Name and Endpoint URL."), true);
            return;
        }
        // The role may have changed while the dialog was open.
        if (level(QStringLiteral("devices.cameras")) != AccessLevel::FullAccess) {
            dialog.reject();
            return;
        }
        CameraDevice camera;
        camera.name = name;
        camera.role = roleList->currentData().toString();
        camera.protocol = protocolList->currentData().toString();
        camera.url = url;
        // The local time of saving, in the pattern the found-cameras dialog also writes. No camera
        // has been contacted at this point.
        camera.last_seen = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        camera.is_online = true;
        EdgeEcosystemStore::saveCamera(core, camera);
        dialog.accept();
    });

    if (dialog.exec() != QDialog::Accepted)
        return;
    refreshCamerasTab();
    UiKit::showToast(this, QStringLiteral("Camera Added"), QStringLiteral("Camera registered for live monitoring & ANPR."),
                     false);
}

// Shows one picture of the camera, or says why there is none. An address that is not http or https
// is only described. One that is goes through the network gate, is fetched with limits on silence,
// total time and size, and ends in onSnapshotReply. The fetch is asynchronous: this method returns
// as soon as the request is on its way.
void DevicesEcosystemPage::previewCameraSnapshot(const CameraDevice& camera)
{
    if (!previewLabel || !previewCaption)
        return;
    const QString url = camera.url;
    const bool picture = url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    if (!picture) {
        previewLabel->setPixmap(QPixmap());
        // The three values go in with one arg() call, which fills all places in a single pass.
        // Chained calls would let a "%2" inside a camera's name be taken for the next place.
        previewLabel->setText(QStringLiteral("Device: %1\nProtocol: %2\nEndpoint: %3\n\n(Use an HTTP snapshot URL for "
                                             "in-app JPEG preview,\nor point camera ANPR webhook to our LAN endpoint.)")
                                  .arg(camera.name, camera.protocol, url));
        previewCaption->setText(QStringLiteral("Last Plate: ")
                                + (camera.last_plate.isEmpty() ? QStringLiteral("None yet") : camera.last_plate));
        return;
    }

    previewLabel->setPixmap(QPixmap());
    previewLabel->setText(QStringLiteral("Fetching live snapshot from\n") + camera.name + QStringLiteral("..."));
    const QUrl target(url, QUrl::TolerantMode);
    QString refusal;
    // A camera of the shop's own network may speak plain http; anything else is https.
    if (!NetworkGate::allowLanPeerUrl(target, &refusal)) {
        previewLabel->setText(kSnapshotFailedPrefix + refusal);
        previewCaption->setText(QStringLiteral("Endpoint: ") + url);
        return;
    }
    QNetworkRequest request(target);
    // This limit is on silence: it ends a transfer in which nothing moves for 5 seconds. A camera
    // that streams without end never falls silent, which is why there is also a limit on the whole
    // fetch further down.
    request.setTransferTimeout(5000);
    // Every hop of a redirect passes the same gate.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply* reply = http->get(request);

    // What has come so far, and why the page stopped the reply (empty while it runs on its own).
    auto body = std::make_shared<QByteArray>();
    auto stopReason = std::make_shared<QString>();
    // Reads what has arrived, up to one byte past the limit; true when the limit is passed.
    const auto takeBody = [reply, body] {
        *body += reply->read(kMaxSnapshotBytes + 1 - body->size());
        return body->size() > kMaxSnapshotBytes;
    };
    connect(reply, &QNetworkReply::readyRead, reply, [reply, body, stopReason, takeBody] {
        // The order matters: once a reason is set the body is no longer wanted, so nothing more is
        // read into it.
        if (!stopReason->isEmpty() || !takeBody())
            return;
        *stopReason = kSnapshotTooLong;
        body->clear();
        // The reason has to be set before this call, because abort() makes the reply emit finished
        // and the handler there looks at the reason.
        reply->abort();
    });
    // Under the policy chosen above the request waits at each redirect until redirectAllowed is
    // emitted. Without that signal not even a permitted redirect would go on, and a refused one is
    // aborted with the gate's words as the reason.
    connect(reply, &QNetworkReply::redirected, reply, [reply, stopReason](const QUrl& next) {
        QString why;
        if (NetworkGate::allowLanPeerUrl(next, &why)) {
            emit reply->redirectAllowed();
            return;
        }
        *stopReason = why;
        reply->abort();
    });
    // Counts from the start of the request, however much data keeps coming. The reply is the
    // timer's context, so the timer is dropped once the reply is deleted; the isFinished test
    // covers a reply that has ended but not yet been deleted.
    QTimer::singleShot(kMaxSnapshotMs, reply, [reply, stopReason] {
        if (reply->isFinished())
            return;
        *stopReason = kSnapshotTooLong;
        reply->abort();
    });
    QPointer<DevicesEcosystemPage> guard(this);
    const QString name = camera.name;
    connect(reply, &QNetworkReply::finished, this, [guard, reply, name, url, body, stopReason, takeBody] {
        // Deletion waits for the event loop, so the reply can still be read in the rest of this
        // handler and in onSnapshotReply.
        reply->deleteLater();
        // Takes in what was still unread at the end, under the same limit. A reply that was
        // stopped is skipped by its reason, and one that is closed by isOpen(), since neither has
        // anything left to read.
        if (stopReason->isEmpty() && reply->isOpen() && takeBody()) {
            *stopReason = kSnapshotTooLong;
            body->clear();
        }
        if (guard)
            guard->onSnapshotReply(reply, name, url, *body, *stopReason);
    });
}

// Turns a finished fetch into a picture or a message. It takes the body from its caller, because
// the handlers there have already read it out of the reply; the reply serves only for its error.
void DevicesEcosystemPage::onSnapshotReply(QNetworkReply* reply, const QString& cameraName, const QString& url,
                                           const QByteArray& body, const QString& stopReason)
{
    if (!previewLabel || !previewCaption)
        return;
    if (!stopReason.isEmpty() || reply->error() != QNetworkReply::NoError) {
        previewLabel->setPixmap(QPixmap());
        // The page's own reason comes first. After an abort the reply can only say that the
        // operation was cancelled, which would not tell the user about the limit or the refused
        // redirect.
        previewLabel->setText(kSnapshotFailedPrefix + (stopReason.isEmpty() ? reply->errorString() : stopReason));
        previewCaption->setText(QStringLiteral("Endpoint: ") + url);
        return;
    }
    QImage image;
    // The format is recognised from the data itself, not from the address or the content type. An
    // empty body or an HTML login page fails here although the request succeeded.
    if (!image.loadFromData(body)) {
        previewLabel->setPixmap(QPixmap());
        previewLabel->setText(QStringLiteral("Connected, but response was not a JPEG/PNG snapshot."));
        return;
    }
    // Fits the picture inside the label without distorting it: 1920 by 1080 in a label of 480 by
    // 400 is scaled by 0.25 to 480 by 270. The size used is the label's at this moment.
    previewLabel->setPixmap(
        QPixmap::fromImage(image.scaled(previewLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    previewCaption->setText(QStringLiteral("Live Snapshot · ") + cameraName + QStringLiteral(" · ")
                            + QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss")));
}

// Starts a search that runs beside the page. A cameraScan that is not null means one is under way,
// so a second call does nothing. Full access is needed because what is found is offered for
// adding.
void DevicesEcosystemPage::scanForCameras()
{
    if (!store || level(QStringLiteral("devices.cameras")) != AccessLevel::FullAccess || cameraScan)
        return;
    cameraScan = new CameraScan(this);
    scanCamerasButton->setEnabled(false);
    connect(cameraScan, &CameraScan::finished, this, [this] {
        // The member is cleared first so that a new scan can start. The object itself is the
        // sender of this signal and must outlast the handler, hence deleteLater and not delete;
        // its result is still readable in cameraScanFinished.
        CameraScan* scan = std::exchange(cameraScan, nullptr);
        scan->deleteLater();
        scanCamerasButton->setEnabled(true);
        cameraScanFinished(*scan);
    });
    cameraScan->start();
}

namespace {

QString camerasCounted(std::size_t n)
{
    return n == 1 ? QStringLiteral("1 camera") : QStringLiteral("%1 cameras").arg(n);
}

// A camera found is one stored already when a stored camera has its address: the same device
// node, or for a network camera the same host, whatever path its address names.
bool storedAlready(const CameraDevice& found, const std::vector<CameraDevice>& stored)
{
    const QString host = QUrl(found.url).host();
    return std::any_of(stored.begin(), stored.end(), [&](const CameraDevice& c) {
        return c.url == found.url || (!host.isEmpty() && QUrl(c.url).host().compare(host, Qt::CaseInsensitive) == 0);
    });
}

} // namespace

// Reports the outcome in one toast and then offers the cameras that are not in the register yet.
// When every camera found is stored already, the toast is all that appears.
void DevicesEcosystemPage::cameraScanFinished(const CameraScan& scan)
{
    if (!store)
        return;
    const CameraScan::Result& result = scan.result();
    const std::vector<CameraDevice> stored = EdgeEcosystemStore::getCameras(core);
    std::vector<CameraDevice> fresh;
    for (const std::vector<CameraDevice>* list : {&result.network, &result.local})
        for (const CameraDevice& camera : *list)
            if (!storedAlready(camera, stored))
                fresh.push_back(camera);
    const std::size_t total = result.network.size() + result.local.size();
    // Three cameras found with one of them stored reads "3 cameras found, 2 new." The total takes
    // in the cameras of this computer as well as those of the network.
    const QString counts = QStringLiteral("%1 found, %2 new.").arg(camerasCounted(total)).arg(fresh.size());
    QString words;
    // The wording keeps "nothing found" apart from "not searched". In the second case networkOff
    // is added at the end to say why the network was left out.
    if (result.networkSearched) {
        words = QStringLiteral("Searched the network and this computer: ");
        if (!result.network.empty())
            words += counts;
        else if (result.local.empty())
            words += QStringLiteral("nothing was found on the network or on this computer.");
        else
            words += QStringLiteral("nothing was found on the network; on this computer ") + counts;
    } else {
        words = QStringLiteral("Searched this computer: ")
            + (result.local.empty() ? QStringLiteral("no camera found.") : counts) + u' ' + result.networkOff;
    }
    UiKit::showToast(this, QStringLiteral("Camera Discovery Complete"), words, false);
    if (!fresh.empty())
        offerFoundCameras(fresh);
}

// Lists the new cameras as unticked boxes, so nothing is added that the user did not choose.
// Unlike the Add dialog this one is opened without waiting: the method returns at once, so the
// dialog lives on the heap and deletes itself when closed.
void DevicesEcosystemPage::offerFoundCameras(const std::vector<CameraDevice>& fresh)
{
    auto* dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("FoundCamerasDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QStringLiteral("Cameras Found"));
    dialog->setMinimumWidth(480);
    auto* v = new QVBoxLayout(dialog);
    auto* intro = new QLabel(QStringLiteral("Tick the cameras to add. Each is added with the address it was found at."),
                             dialog);
    intro->setWordWrap(true);
    v->addWidget(intro);
    std::vector<std::pair<QCheckBox*, CameraDevice>> offered;
    for (const CameraDevice& camera : fresh) {
        const bool local = camera.url.startsWith(QLatin1String("/dev/"));
        // A name as the camera gives it: an "&" in it is shown, not taken for a shortcut.
        const QString words = QStringLiteral("%1 — %2 (%3)").arg(
            camera.name, camera.url, local ? QStringLiteral("on this computer") : QStringLiteral("on the network"));
        // Works on a copy, since replace() changes the string in place. "Gate & Yard" becomes
        // "Gate && Yard", which the box draws as "Gate & Yard".
        auto* box = new QCheckBox(QString(words).replace(u'&', QStringLiteral("&&")), dialog);
        box->setProperty("cameraUrl", camera.url);
        v->addWidget(box);
        offered.emplace_back(box, camera);
    }
    QPushButton* add = addDialogButtons(dialog, v, QStringLiteral("  Add Chosen Cameras"));
    // Everything is captured by value because the function has returned by the time of the click.
    // The box pointers stay good, as the boxes are children of the dialog and the dialog is the
    // connection's context.
    connect(add, &QPushButton::clicked, dialog, [this, dialog, offered] {
        // The role may have changed while the dialog was open.
        if (!store || level(QStringLiteral("devices.cameras")) != AccessLevel::FullAccess) {
            dialog->reject();
            return;
        }
        int added = 0;
        // Read again at the click, so a camera registered while the dialog was open is not stored
        // a second time.
        const std::vector<CameraDevice> stored = EdgeEcosystemStore::getCameras(core);
        for (const auto& [box, found] : offered) {
            if (!box->isChecked() || storedAlready(found, stored))
                continue;
            CameraDevice camera = found;
            camera.last_seen = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            camera.is_online = true;
            EdgeEcosystemStore::saveCamera(core, camera);
            ++added;
        }
        dialog->accept();
        refreshCamerasTab();
        // With nothing ticked, or all ticked ones stored meanwhile, the dialog just closes without
        // a toast.
        if (added > 0)
            UiKit::showToast(this, QStringLiteral("Camera Added"),
                             QStringLiteral("%1 added for live monitoring & ANPR.").arg(camerasCounted(added)), false);
    });
    dialog->open();
}

// Copies the address as refreshCamerasTab last wrote it. The pairing key is not part of it and has
// to be set on the camera separately, as the field's tooltip says.
void DevicesEcosystemPage::copyAnprWebhook()
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(anprWebhookField->text());
    UiKit::showToast(this, QStringLiteral("ANPR Webhook Copied"),
                     QStringLiteral("Configure this endpoint on your gate ANPR camera."), false);
}

} // namespace zuvenika
