// The cloud and backups page: building its widgets and connecting them.
#include "pages/sync/SyncVaultPage.h"

#include "core/PermissionMatrix.h"
#include "services/ServiceOriginOverride.h"
#include "services/sync/SyncEngine.h"
#include "store/VaultDatabase.h"
#include "ui/UiKit.h"
#include "ui/tables/TableViewStack.h"
#include "ui/theme/IconFont.h"
#include "ui/widgets/EmptyStateWidget.h"
#include "ui/tables/RowsInView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// The page's texts take this name through %1, so a change here reaches the header, the cloud
// card's title, status, tooltips and check box together.
const QString kCloudName = QStringLiteral("Zuvenika Rovez Cloud");

// The page's content: always exactly as wide as the scroll area's viewport, so the page scrolls
// only up and down and narrowing the window never brings a horizontal scroll bar.
class ViewportFitWidget : public QWidget
{
public:
    // Watches the viewport and not the scroll area itself, because the viewport is what gets
    // narrower when the vertical scroll bar appears.
    explicit ViewportFitWidget(QScrollArea* scrollArea)
        : QWidget(scrollArea)
        , scroll(scrollArea)
    {
        if (scroll->viewport())
            scroll->viewport()->installEventFilter(this);
    }
    ~ViewportFitWidget() override = default;

    // Follows each resize of the viewport with a fixed width: a viewport 900 pixels wide gives
    // content 900 pixels wide, even if the layout would ask for more. The event is then passed on,
    // so the viewport still handles its own resize.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && watched == scroll->viewport())
            setFixedWidth(scroll->viewport()->width());
        return QWidget::eventFilter(watched, event);
    }

private:
    // Not owned; the ownership runs the other way once setWidget() has taken this widget.
    QScrollArea* scroll = nullptr;
};

// The role becomes the object name, which style sheets can select on; an empty role leaves the
// button unnamed. The parent owns the button, so callers may keep the plain pointer.
QPushButton* makeButton(const QString& text, char32_t glyph, const QColor& colour, QWidget* parent,
                        const QString& role = QString(), int iconSize = 13)
{
    auto* b = new QPushButton(text, parent);
    if (!role.isEmpty())
        b->setObjectName(role);
    b->setIcon(IconFont::icon(glyph, colour, iconSize));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// Returns the frame for the caller to place and hands its layout out through the second parameter,
// which is written without a check and so must not be null.
QFrame* makeCard(QWidget* parent, QVBoxLayout** layout, const QMargins& margins, int spacing)
{
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("Card"));
    auto* v = new QVBoxLayout(card);
    v->setContentsMargins(margins);
    v->setSpacing(spacing);
    *layout = v;
    return card;
}

// Role and style sheet are both optional, and word wrap is always on, so long texts grow downwards
// instead of widening a card.
QLabel* makeLabel(const QString& text, QWidget* parent, const QString& role, const QString& styleSheet = QString())
{
    auto* label = new QLabel(text, parent);
    if (!role.isEmpty())
        label->setObjectName(role);
    if (!styleSheet.isEmpty())
        label->setStyleSheet(styleSheet);
    label->setWordWrap(true);
    return label;
}

// A subtle strip of a glyph and a line of text.
QFrame* makeStrip(char32_t glyph, int glyphSize, const QMargins& margins, int spacing, QLabel* line, QWidget* parent)
{
    auto* strip = new QFrame(parent);
    strip->setObjectName(QStringLiteral("SubtlePanel"));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(margins);
    row->setSpacing(spacing);
    row->addWidget(IconFont::makeGlyphLabel(glyph, QStringLiteral("#059669"), glyphSize, strip));
    // The label arrives with the card or the page's content as its parent. From here the strip
    // owns it, while the page keeps its pointer to change the text later.
    line->setParent(strip);
    row->addWidget(line, 1);
    return strip;
}

// A check box whose text wraps (a QCheckBox's own text never does): the box and a label beside it
// in one row; a click on the label toggles the box, and disabling the box greys the label with it.
class LabelToggle : public QObject
{
public:
    LabelToggle(QCheckBox* box, QLabel* label)
        : QObject(label)
        , box(box)
        , label(label)
    {
        // Both widgets are watched: the label for clicks, the box for changes of its enabled
        // state.
        label->installEventFilter(this);
        box->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Acts on the release of the left button, and only while the box is enabled. toggle()
        // emits toggled() but not clicked(), so code that follows such a box has to connect to
        // toggled(), as this page does.
        if (watched == label && event->type() == QEvent::MouseButtonRelease && box->isEnabled()
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            box->toggle();
        else if (watched == box && event->type() == QEvent::EnabledChange)
            label->setEnabled(box->isEnabled());
        return QObject::eventFilter(watched, event);
    }

private:
    QCheckBox* box = nullptr;
    QLabel* label = nullptr;
};

// Returns the row to be placed and gives the box out through the last parameter. The box has no
// text of its own, so its accessible name carries the text for screen readers.
QWidget* makeWrappingCheck(const QString& text, QWidget* parent, QCheckBox** box)
{
    auto* row = new QWidget(parent);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(6);
    *box = new QCheckBox(row);
    (*box)->setAccessibleName(text);
    (*box)->setCursor(Qt::PointingHandCursor);
    auto* label = new QLabel(text, row);
    label->setWordWrap(true);
    label->setCursor(Qt::PointingHandCursor);
    // Needs no pointer kept: the label is its parent and deletes it.
    new LabelToggle(*box, label);
    // Aligned to the top, the box stays level with the first line when the text wraps to several.
    h->addWidget(*box, 0, Qt::AlignTop);
    h->addWidget(label, 1);
    return row;
}

// A card's title row: its badge beside the title and the line under it.
QHBoxLayout* makeCardTitle(char32_t glyph, const QString& colour, const QString& text, QLabel* below, QWidget* card)
{
    // The returned layout has no parent yet. The caller must add it to the card's layout, which
    // takes it over, and may first append more to the row, as the cloud card does with its refresh
    // button.
    auto* title = new QHBoxLayout;
    title->setSpacing(10);
    title->addWidget(IconFont::makeBadge(glyph, colour, 36, card), 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(makeLabel(text, card, QStringLiteral("SectionTitle")));
    column->addWidget(below);
    title->addLayout(column, 1);
    return title;
}

} // namespace

// Makes only what the page needs before it is seen; the content waits for ensureBuilt(). Both the
// database and the engine may be null as far as the signal connections go, and store and core are
// set from the same database pointer.
SyncVaultPage::SyncVaultPage(VaultDatabase* db, SyncEngine* engine, QWidget* parent)
    : QWidget(parent)
    , store(db)
    , core(db)
    , syncEngine(engine)
{
    network = new QNetworkAccessManager(this);
    refreshSoon = new QTimer(this);
    // A single shot with interval 0 fires once control is back in the event loop, so a burst of
    // change signals ends in one refresh().
    refreshSoon->setSingleShot(true);
    refreshSoon->setInterval(0);
    connect(refreshSoon, &QTimer::timeout, this, &SyncVaultPage::refresh);
}

// Const, so that const methods can ask for the content too. Casting the const away is well defined
// as long as the page object itself was not created const.
void SyncVaultPage::ensureBuilt() const
{
    if (!built)
        const_cast<SyncVaultPage*>(this)->buildContent();
}

// show() and hide() both come through here. Hiding a page that was never shown builds nothing.
void SyncVaultPage::setVisible(bool visible)
{
    // Built before it first shows, so it is laid out and whole from its first frame.
    if (visible)
        ensureBuilt();
    QWidget::setVisible(visible);
}

void SyncVaultPage::buildContent()
{
    // Set before any widget exists, so an ensureBuilt() reached while the content is being built
    // returns at once instead of building a second copy.
    built = true;
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    auto* scroll = new QScrollArea(this);
    // Lets the scroll area stretch the content to the viewport's height, which gives the activity
    // card its spare room; the width is fixed by ViewportFitWidget.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    page->addWidget(scroll, 1);
    auto* contentWidget = new ViewportFitWidget(scroll);
    auto* content = new QVBoxLayout(contentWidget);
    content->setContentsMargins(24, 20, 24, 24);
    content->setSpacing(15);

    // The builders run in the order their parts appear from top to bottom, as each appends to the
    // same layout.
    buildHeader(content, contentWidget);
    buildKpiRow(content, contentWidget);
    buildInfoStrip(content, contentWidget);
    auto* cards = new QHBoxLayout;
    cards->setSpacing(16);
    // Equal stretch factors give the two cards equal shares of the spare width.
    cards->addWidget(buildSafeFolderCard(contentWidget), 1);
    cards->addWidget(buildCloudCard(contentWidget), 1);
    content->addLayout(cards);
    buildActivityCard(content, contentWidget);
    // Called last, because a scroll area expects its widget to have its layout already; one added
    // afterwards can leave the widget invisible. The scroll area now owns the content.
    scroll->setWidget(contentWidget);

    connectSignals();
    // Called directly and not through scheduleRefresh(), so on a first show it runs before
    // setVisible() goes on to show the page, not on a later turn of the event loop.
    refresh();
    // The cloud status is asked for a moment later, outside the build. With the page as the
    // timer's context, the call is dropped if the page is destroyed within those 400 ms.
    QTimer::singleShot(400, this, &SyncVaultPage::refreshCloudBackupStatus);
}

void SyncVaultPage::buildHeader(QVBoxLayout* content, QWidget* contentWidget)
{
    // Filled in by makePageHeader() through its last argument; the buttons below go into this
    // layout.
    QHBoxLayout* actions = nullptr;
    QWidget* header = UiKit::makePageHeader(
        QStringLiteral("Cloud & Backups"),
        // The service's name ends in "Cloud" already, so it goes before "Vault" alone.
        QStringLiteral("Automated safe PC folder backups, encrypted .bkp files, and %1 Vault").arg(kCloudName), 0xF0EE,
        QStringLiteral("#10B981"), contentWidget, &actions);
    syncButton = makeButton(QStringLiteral(" Sync"), 0xF021, Qt::white, header, QStringLiteral("PrimaryBtn"));
    connect(syncButton, &QPushButton::clicked, this, &SyncVaultPage::runManualSync);
    pairPhoneButton = makeButton(QStringLiteral(" Pair Phone"), 0xF029, QColor(QStringLiteral("#4F46E5")), header);
    pairPhoneButton->setToolTip(QStringLiteral("Scan QR code to monitor live sales & staff shifts via LAN or Internet"));
    connect(pairPhoneButton, &QPushButton::clicked, this, &SyncVaultPage::openMobileMonitorRequested);
    healthButton = makeButton(QStringLiteral(" Health"), 0xF21E, QColor(QStringLiteral("#10B981")), header);
    healthButton->setToolTip(QStringLiteral("Run AES-256 SQLite vault integrity check"));
    connect(healthButton, &QPushButton::clicked, this, &SyncVaultPage::verifyVaultIntegrity);
    saveBackupButton = makeButton(QStringLiteral(" Save .bkp"), 0xF0C7, Qt::white, header, QStringLiteral("AccentBtn"));
    connect(saveBackupButton, &QPushButton::clicked, this, &SyncVaultPage::exportEncryptedBackup);
    restoreButton = makeButton(QStringLiteral(" Restore"), 0xF07C, QColor(QStringLiteral("#D97706")), header);
    restoreButton->setToolTip(QStringLiteral("Restore workspace from an encrypted .bkp backup file"));
    connect(restoreButton, &QPushButton::clicked, this, &SyncVaultPage::restoreEncryptedBackup);
    // The order of this list is the order of the buttons in the header.
    for (QPushButton* b : {syncButton, pairPhoneButton, healthButton, saveBackupButton, restoreButton})
        actions->addWidget(b);
    // Only ever clicked through the RECOVERY POINTS card.
    snapshotButton = makeButton(QStringLiteral(" Snapshot"), 0xF017, QColor(QStringLiteral("#6366F1")), contentWidget);
    snapshotButton->setToolTip(QStringLiteral("Save an instant local SQLite recovery point"));
    // Hidden explicitly, so showing the page does not show it, and it is in no layout. click()
    // still works on a hidden button but does nothing on a disabled one, so the button's enabled
    // state also decides whether the card responds.
    snapshotButton->hide();
    connect(snapshotButton, &QPushButton::clicked, this, &SyncVaultPage::takeSnapshotNow);
    content->addWidget(header);
}

// Three of the four cards act by clicking a button of the header builder instead of calling the
// method behind it. A disabled button therefore blocks its card as well, and each action keeps one
// point of entry. The value labels come back through the pointers passed in.
void SyncVaultPage::buildKpiRow(QVBoxLayout* content, QWidget* contentWidget)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    // A practice run syncs with the practice cloud on this computer: the card says with which.
    const QString syncCaption = ServiceOriginOverride::practiceRun() ? QStringLiteral("With the practice cloud on this computer")
                                                                     : QStringLiteral("Automatic background sync");
    row->addWidget(UiKit::makeKpiCard(QStringLiteral("CLOUD SYNC"), syncCaption, 0xF0C2,
                                      QStringLiteral("#4F46E5"), &cloudSyncValue, contentWidget,
                                      [this] { syncButton->click(); }),
                   1);
    row->addWidget(UiKit::makeKpiCard(QStringLiteral("AUTO-SAVE"), QStringLiteral("Every sale & edit is saved instantly"),
                                      0xF058, QStringLiteral("#0EA5E9"), &autoSaveValue, contentWidget,
                                      [this] {
                                          // This card starts nothing and changes no state; it only
                                          // explains itself in a toast.
                                          UiKit::showToast(this, QStringLiteral("Instant Local Auto-Save Active"),
                                                           QStringLiteral("Every sale, product edit, and invoice is "
                                                                          "journaled to your encrypted SQLite WAL vault "
                                                                          "immediately."));
                                      }),
                   1);
    row->addWidget(UiKit::makeKpiCard(QStringLiteral("DATA HEALTH"), QStringLiteral("Local workspace condition"),
                                      0xF21E, QStringLiteral("#10B981"), &dataHealthValue, contentWidget,
                                      [this] {
                                          // Without a database, or with "sync.cloud" at Locked, a
                                          // click on the card does nothing. The store is tested
                                          // first because core comes from the same pointer and
                                          // must not be used when it is null.
                                          if (store
                                              && core->activePermissions().effectiveLevel(QStringLiteral("sync.cloud"))
                                                  > AccessLevel::Locked)
                                              healthButton->click();
                                      }),
                   1);
    row->addWidget(UiKit::makeKpiCard(QStringLiteral("RECOVERY POINTS"), QStringLiteral("Automatic local safety copies"),
                                      0xF5FD, QStringLiteral("#F59E0B"), &recoveryPointsValue, contentWidget,
                                      [this] { snapshotButton->click(); }),
                   1);
    // Runs once the row holds all its cards, since it is handed the row and not the single cards.
    UiKit::wrapKpiCardTexts(row);
    content->addLayout(row);
}

void SyncVaultPage::buildInfoStrip(QVBoxLayout* content, QWidget* contentWidget)
{
    // The transparent background lets the strip's own colour show behind the text.
    infoStrip = makeLabel(QString(), contentWidget, QStringLiteral("Muted"),
                          QStringLiteral("QLabel { background: transparent; }"));
    content->addWidget(makeStrip(0xF3ED, 15, QMargins(16, 10, 16, 10), 10, infoStrip, contentWidget));
}

// Builds the card from top to bottom and returns it without placing it; buildContent() sets it
// beside the cloud card.
QWidget* SyncVaultPage::buildSafeFolderCard(QWidget* contentWidget)
{
    QVBoxLayout* v = nullptr;
    QFrame* card = makeCard(contentWidget, &v, QMargins(20, 18, 20, 18), 10);

    v->addLayout(makeCardTitle(0xF0C7, QStringLiteral("#2563EB"), QStringLiteral("Automated Safe PC Folder Backup"),
                               makeLabel(QStringLiteral("Free \u2022 AES-256-GCM encrypted .bkp copies to USB, "
                                                        "Secondary Drive, or OneDrive/Google Drive"),
                                         card, QStringLiteral("Muted")),
                               card));

    v->addWidget(buildSafeFolderLine(card));

    v->addLayout(buildBackupSchedule(card));

    v->addWidget(makeWrappingCheck(QStringLiteral("Auto-backup to Safe Folder when End-of-Day Z-Report is sealed"),
                                   card, &zReportBackupBox));
    // toggled() also fires when code changes the box, not only on a user's click. Code that loads
    // a saved choice into the box therefore reaches this slot too, unless it blocks the box's
    // signals.
    connect(zReportBackupBox, &QCheckBox::toggled, this, &SyncVaultPage::onZReportBackupToggled);
    v->addWidget(makeWrappingCheck(QStringLiteral("Auto-backup to Safe Folder whenever closing Zuvenika Rovez"), card,
                                   &exitBackupBox));
    connect(exitBackupBox, &QCheckBox::toggled, this, &SyncVaultPage::onExitBackupToggled);

    v->addLayout(buildPassphraseRow(card));

    lastBackupLine = makeLabel(QString(), card, QStringLiteral("Muted"));
    v->addWidget(lastBackupLine);
    // Takes up the spare height above the last row. The cloud card does the same with the same
    // bottom margin, so the main buttons of both cards sit at the bottom even when their texts
    // differ in height.
    v->addStretch(1);

    auto* now = new QHBoxLayout;
    now->setSpacing(10);
    backupNowButton = makeButton(QStringLiteral("  Backup to Safe Folder Now"), 0xF0C7, Qt::white, card,
                                 QStringLiteral("PrimaryBtn"));
    connect(backupNowButton, &QPushButton::clicked, this, &SyncVaultPage::backupToSafeFolderNow);
    now->addWidget(backupNowButton);
    // Keeps the button at its natural width on the left instead of letting it fill the card.
    now->addStretch(1);
    v->addLayout(now);
    return card;
}

QFrame* SyncVaultPage::buildSafeFolderLine(QWidget* card)
{
    // The folder's line above its buttons: a laptop's half of the page leaves a long path or the
    // hint too little room beside them.
    auto* folder = new QFrame(card);
    folder->setObjectName(QStringLiteral("SubtlePanel"));
    auto* folderPanel = new QVBoxLayout(folder);
    folderPanel->setContentsMargins(12, 9, 12, 9);
    folderPanel->setSpacing(8);
    auto* folderRow = new QHBoxLayout;
    folderRow->setSpacing(8);
    folderRow->addWidget(IconFont::makeGlyphLabel(0xF07C, QStringLiteral("#2563EB"), 14, folder), 0, Qt::AlignTop);
    // This text stands until a folder's path is put in its place. The label wraps, and its stretch
    // factor gives it all the width beside the glyph.
    safeFolderLine = makeLabel(QStringLiteral("Not configured yet \u2014 choose any safe folder on this PC or USB drive"),
                               folder, QString(),
                               QStringLiteral("font-size: 12.5px; font-weight: 700; background: transparent;"));
    folderRow->addWidget(safeFolderLine, 1);
    folderPanel->addLayout(folderRow);
    auto* folderButtons = new QHBoxLayout;
    folderButtons->setSpacing(8);
    // The stretch comes before the buttons, which pushes both to the right edge.
    folderButtons->addStretch(1);
    chooseFolderButton = new QPushButton(QStringLiteral("Choose Folder..."), folder);
    chooseFolderButton->setCursor(Qt::PointingHandCursor);
    connect(chooseFolderButton, &QPushButton::clicked, this, &SyncVaultPage::chooseSafeBackupFolder);
    openFolderButton = new QPushButton(QStringLiteral("Open"), folder);
    openFolderButton->setCursor(Qt::PointingHandCursor);
    connect(openFolderButton, &QPushButton::clicked, this, &SyncVaultPage::openSafeBackupFolder);
    folderButtons->addWidget(chooseFolderButton);
    folderButtons->addWidget(openFolderButton);
    folderPanel->addLayout(folderButtons);
    return folder;
}

QVBoxLayout* SyncVaultPage::buildBackupSchedule(QWidget* card)
{
    // The label above the list box, which then has the card's width for its longest entry.
    auto* schedule = new QVBoxLayout;
    schedule->setSpacing(6);
    auto* scheduleLabel = new QLabel(QStringLiteral("Auto-Backup Schedule:"), card);
    scheduleLabel->setStyleSheet(QStringLiteral("font-size: 12.5px; font-weight: 700;"));
    schedule->addWidget(scheduleLabel);
    scheduleCombo = new QComboBox(card);
    // Each entry carries its interval in seconds as item data, with 0 for no schedule: four hours
    // are 4 x 3600 = 14400 and a day is 24 x 3600 = 86400. Code that reads the data does not
    // depend on the entries' order or wording.
    scheduleCombo->addItem(QStringLiteral("Disabled (Manual / Event Only)"), 0);
    scheduleCombo->addItem(QStringLiteral("Every 1 Hour"), 3600);
    scheduleCombo->addItem(QStringLiteral("Every 4 Hours"), 14400);
    scheduleCombo->addItem(QStringLiteral("Daily (Every 24 Hours)"), 86400);
    // Connected after the entries are in. Adding the first entry to an empty list box moves its
    // index from -1 to 0 and emits this signal, which would run onScheduleChanged() with the
    // disabled entry during the build.
    connect(scheduleCombo, &QComboBox::currentIndexChanged, this, &SyncVaultPage::onScheduleChanged);
    schedule->addWidget(scheduleCombo);
    return schedule;
}

QHBoxLayout* SyncVaultPage::buildPassphraseRow(QWidget* card)
{
    auto* passphrase = new QHBoxLayout;
    passphrase->setSpacing(8);
    // Built without text. The stretch factor below lets the status take the row's width and wrap,
    // while the button keeps its size.
    passphraseStatus = makeLabel(QString(), card, QString(), QStringLiteral("font-size: 12px; font-weight: 700;"));
    passphrase->addWidget(passphraseStatus, 1);
    passphraseButton = makeButton(QStringLiteral("  Backup Password..."), 0xF023, QColor(QStringLiteral("#2563EB")), card,
                                  QString(), 12);
    connect(passphraseButton, &QPushButton::clicked, this, &SyncVaultPage::configureBackupPassphrase);
    passphrase->addWidget(passphraseButton);
    return passphrase;
}

QWidget* SyncVaultPage::buildCloudCard(QWidget* contentWidget)
{
    QVBoxLayout* v = nullptr;
    QFrame* card = makeCard(contentWidget, &v, QMargins(20, 18, 20, 18), 10);

    // Made before the title row because it becomes the line under the title. The text is a
    // placeholder for the time before the first status request, which buildContent() starts 400 ms
    // after building.
    cloudStatusLine = makeLabel(QStringLiteral("Checking your %1 vault status...").arg(kCloudName), card, QString(),
                                QStringLiteral("font-size: 12px; font-weight: 800; color: #059669;"));
    // The line may carry a refusal's whole reason, longer than the title row is wide.
    cloudStatusLine->setWordWrap(true);
    QHBoxLayout* title = makeCardTitle(0xF0EE, QStringLiteral("#059669"),
                                       QStringLiteral("Remote Cloud Backup Vault (%1)").arg(kCloudName), cloudStatusLine,
                                       card);
    cloudRefreshButton = new QPushButton(card);
    // A square button with an icon and no text, so the tooltip is what tells the user its purpose.
    cloudRefreshButton->setFixedSize(34, 34);
    cloudRefreshButton->setIcon(IconFont::icon(0xF021, QColor(QStringLiteral("#059669")), 13));
    cloudRefreshButton->setToolTip(QStringLiteral("Refresh the %1 backup status").arg(kCloudName));
    cloudRefreshButton->setCursor(Qt::PointingHandCursor);
    connect(cloudRefreshButton, &QPushButton::clicked, this, &SyncVaultPage::refreshCloudBackupStatus);
    // Appended after the title's stretching column, which puts it at the card's right edge, level
    // with the first line of the title.
    title->addWidget(cloudRefreshButton, 0, Qt::AlignTop);
    v->addLayout(title);

    cloudDescription = makeLabel(QStringLiteral("Off-site, zero-knowledge, AES-256-GCM encrypted backups hosted on %1. "
                                                "Protects your entire shop against computer theft, fire, ransomware, or "
                                                "hard-drive failure \u2014 restore onto any new PC or phone in 1 click.")
                                     .arg(kCloudName),
                                 card, QStringLiteral("Muted"));
    v->addWidget(cloudDescription);

    cloudUsageLine = makeLabel(QStringLiteral("Rolling 30 Encrypted Backups (500 MB Vault)"), card, QString(),
                               QStringLiteral("font-size: 12.5px; font-weight: 700; background: transparent;"));
    v->addWidget(makeStrip(0xF3ED, 14, QMargins(12, 9, 12, 9), 8, cloudUsageLine, card));

    v->addWidget(makeWrappingCheck(QStringLiteral("Auto-upload encrypted backup to %1 daily & on Z-Report close").arg(kCloudName),
                                   card, &cloudAutoUploadBox));
    // As with the Safe Folder boxes, setting this box from code also runs the slot unless its
    // signals are blocked.
    connect(cloudAutoUploadBox, &QCheckBox::toggled, this, &SyncVaultPage::onCloudAutoUploadToggled);
    v->addStretch(1);

    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    uploadButton = makeButton(QStringLiteral(" Upload Now"), 0xF0EE, Qt::white, card, QStringLiteral("PrimaryBtn"));
    // A lambda, because uploadCloudBackupNow() is given its own two arguments here and the checked
    // flag that clicked() carries must not land in one of them.
    connect(uploadButton, &QPushButton::clicked, this, [this] { uploadCloudBackupNow(QStringLiteral("manual"), false); });
    cloudBackupsButton = makeButton(QStringLiteral(" Cloud Backups..."), 0xF07C, QColor(QStringLiteral("#059669")), card);
    connect(cloudBackupsButton, &QPushButton::clicked, this, &SyncVaultPage::openCloudBackupsBrowserDialog);
    row->addWidget(uploadButton);
    row->addWidget(cloudBackupsButton);
    row->addStretch(1);
    v->addLayout(row);
    return card;
}

// Shows the recent entries as a table, or an empty state in the same place, both held by one
// stack. The card is the only part of the content added with a stretch factor, so it takes the
// height left over in a tall window.
void SyncVaultPage::buildActivityCard(QVBoxLayout* content, QWidget* contentWidget)
{
    QVBoxLayout* v = nullptr;
    QFrame* card = makeCard(contentWidget, &v, QMargins(20, 16, 20, 14), 10);
    // In a low window the card keeps this height and the page scrolls, instead of the table being
    // squeezed away.
    card->setMinimumHeight(240);
    v->addWidget(makeLabel(QStringLiteral("Recent Sync Activity"), card, QStringLiteral("SectionTitle")));
    activityStack = new TableViewStack(card);
    // Starts without rows; the four columns must match the four header labels and the four resize
    // modes set below.
    activityTable = new QTableWidget(0, 4, activityStack);
    activityTable->setHorizontalHeaderLabels(
        {QStringLiteral("Item"), QStringLiteral("Action"), QStringLiteral("Sync Status"), QStringLiteral("Time")});
    UiKit::styleTable(activityTable, 46);
    RowsInView::keep(activityTable);
    // One line a row: measured rows would be measured again for every cell a refresh sets.
    activityTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* header = activityTable->horizontalHeader();
    // Item and Action share the width left over, while Sync Status and Time take just what their
    // contents need.
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    header->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    activityTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* empty = new EmptyStateWidget(0xF0C2, QStringLiteral("#10B981"), QStringLiteral("Everything is up to date"),
                                       QStringLiteral("Sales, invoices, and product updates you make while offline will "
                                                      "appear here and sync automatically when internet returns."),
                                       QString(), activityStack);
    // Both views were created with the stack as their parent, so it owns them whichever one is
    // showing.
    activityStack->setViews(activityTable, empty);
    v->addWidget(activityStack, 1);
    content->addWidget(card, 1);
}

// Called once, from buildContent(), which ensureBuilt() runs a single time; a second call would
// connect every signal twice. Before the content is built no change signal reaches the page, and
// the refresh() that follows the build picks up the state as it is then.
void SyncVaultPage::connectSignals()
{
    // One test covers both connections, since core was set from the same pointer as store.
    if (store) {
        connect(core, &VaultCore::dataChanged, this, &SyncVaultPage::scheduleRefresh);
        connect(store, &VaultDatabase::permissionsChanged, this, &SyncVaultPage::scheduleRefresh);
    }
    // Without an engine the page still follows changes of the data and the permissions.
    if (syncEngine)
        connect(syncEngine, &SyncEngine::syncStateChanged, this, &SyncVaultPage::scheduleRefresh);
}

void SyncVaultPage::scheduleRefresh()
{
    // A refresh that is already waiting covers later changes as well: ten dataChanged signals in
    // one turn of the event loop start the timer once and lead to one refresh(), which sees the
    // result of all ten.
    if (!refreshSoon->isActive())
        refreshSoon->start();
}

} // namespace zuvenika
