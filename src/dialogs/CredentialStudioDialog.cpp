/*
 * Lets the user choose a card type and theme for one staff member, preview the card, save it to
 * the member's record and export it as a PDF. The pickers write to current, the member is kept in
 * holder, and refreshPreview() draws from both, so each change to either is followed by a call to
 * it. saveCard() stores the card identity and replaces holder with the saved record; exportPdf()
 * writes whatever holder and current contain at that moment. Type and theme choices stay in the
 * dialog unless the theme is saved as the default.
 */
#include "dialogs/CredentialStudioDialog.h"

#include "core/CredentialCardRenderer.h"
#include "core/PermissionMatrix.h"
#include "services/printing/CredentialCardSheet.h"
#include "store/VaultDatabase.h"
#include "store/settings/SettingKeys.h"
#include "store/settings/TenantConfig.h"
#include "ui/UiKit.h"
#include "ui/forms/FormEnterKey.h"
#include "ui/theme/IconFont.h"
#include "ui/widgets/SegmentedBar.h"
#include "ui/FileQuestion.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

constexpr int kPreviewWidth = 500; // at the size the studio opens at
constexpr int kLargestPreviewWidth = 860;
// The permission key both writes to the store are checked against; exporting does not ask for it.
const QString kCardsKey = QStringLiteral("staff.cards");

// Left to itself a QLabel guesses the format and would render a value that looks like markup;
// plain text shows it as stored.
QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Each run of characters other than ASCII letters and digits becomes one underscore, so "Jane A.
// Doe" proposes "Jane_A_Doe_Card.pdf". A blank name proposes "Staff_Card.pdf".
QString proposedFileName(const StaffMember& m)
{
    QString base = m.name.trimmed();
    base.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    return (base.isEmpty() ? QStringLiteral("Staff") : base) + QStringLiteral("_Card.pdf");
}

} // namespace

int CredentialStudioDialog::storedDefaultTheme(const VaultDatabase* db)
{
    if (!db)
        return 0;
    bool ok = false;
    const int index = db->getSecret(SettingKeys::cardStudioDefaultTheme).trimmed().toInt(&ok);
    // A setting that is missing, not a number or outside the theme list falls back to theme 0, so
    // the result can be used as an index without another check.
    return ok && index >= 0 && index < CredentialCardRenderer::kThemeCount ? index : 0;
}

// db may be null: the dialog still opens, previews and exports, with an empty business name and
// the first theme, while both save actions return at once.
CredentialStudioDialog::CredentialStudioDialog(VaultDatabase* db, const StaffMember& member, CredentialType type,
                                               QWidget* parent)
    : QDialog(parent)
    , db(db)
    , holder(member)
{
    current.type = type;
    // Set before buildControls() runs, because the theme picker takes its starting row from
    // current.
    current.themeIndex = storedDefaultTheme(db);
    if (db)
        businessName = db->tenantConfig().name;

    setWindowTitle(QStringLiteral("Credential Card Studio"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetMinimumSize); // the pickers and the preview always whole
    layout->setContentsMargins(24, 20, 24, 18);
    layout->setSpacing(14);

    const QString who = holder.employee_id.trimmed().isEmpty()
        ? holder.name
        : QStringLiteral("%1  ·  %2").arg(holder.name, holder.employee_id.trimmed());
    QWidget* header =
        UiKit::makePageHeader(QStringLiteral("Credential Card Studio"), who, 0xF2C2, QStringLiteral("#4F46E5"), this);
    for (QLabel* l : header->findChildren<QLabel*>(QStringLiteral("Muted")))
        l->setTextFormat(Qt::PlainText); // the member's name as typed
    layout->addWidget(header);

    kindBar = new SegmentedBar(this);
    kindBar->setObjectName(QStringLiteral("CardKind"));
    // The segments have to stand in the numeric order of CredentialType: the type is cast to a
    // segment index below, and the index is cast back to a type when the selection changes.
    kindBar->addSegment(CredentialCardRenderer::typeName(CredentialType::StaffIdCard), 0xF2C2);
    kindBar->addSegment(CredentialCardRenderer::typeName(CredentialType::EventBadge), 0xF3FF);
    kindBar->addSegment(CredentialCardRenderer::typeName(CredentialType::BusinessCard), 0xF2BB);
    kindBar->setCurrentIndex(int(type));
    layout->addWidget(kindBar);

    auto* body = new QHBoxLayout;
    body->setSpacing(18);
    // Creates the theme picker and the serial and expiry labels, so it has to come before the
    // picker is connected and before the first refreshPreview().
    QFrame* controls = buildControls();
    body->addWidget(controls, 0, Qt::AlignTop);

    preview = new QLabel(this);
    preview->setObjectName(QStringLiteral("CardPreview"));
    preview->setAlignment(Qt::AlignCenter);
    preview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored); // the card follows the room, not the reverse
    // Room for the smallest card plus 4 pixels on each side. For a card of 85.6 × 54 mm, 500 wide
    // gives 315 high, so the label is at least 508 by 323.
    preview->setMinimumSize(
        kPreviewWidth + 8,
        qRound(kPreviewWidth * CredentialCardRenderer::kCardHeightMm / CredentialCardRenderer::kCardWidthMm) + 8);
    body->addWidget(preview, 1);
    layout->addLayout(body, 1);

    buildButtons(layout);
    FormEnterKey::clearButtonDefaults(this);

    connect(kindBar, &SegmentedBar::currentChanged, this, [this](int index) {
        current.type = CredentialType(qBound(0, index, 2));
        refreshPreview();
    });
    // Connected only now because filling a combo box and setting its row emit this signal too. An
    // earlier connection would overwrite the default theme with row 0 and call refreshPreview()
    // before the preview label exists. The bound also turns -1, the index for no selection, into
    // 0.
    connect(themePicker, &QComboBox::currentIndexChanged, this, [this](int index) {
        current.themeIndex = qBound(0, index, CredentialCardRenderer::kThemeCount - 1);
        refreshPreview();
    });
    refreshPreview();
}

void CredentialStudioDialog::buildButtons(QVBoxLayout* layout)
{
    auto* buttons = new QHBoxLayout;
    auto* exportButton = new QPushButton(QStringLiteral("  Export PDF..."), this);
    exportButton->setIcon(IconFont::icon(0xF1C1, QColor(QStringLiteral("#DC2626")), 13));
    UiKit::markReadOnlyButton(exportButton); // writes a file, nothing in the store
    connect(exportButton, &QPushButton::clicked, this, &CredentialStudioDialog::exportPdf);
    buttons->addWidget(exportButton);
    buttons->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(close);
    auto* saveButton = new QPushButton(QStringLiteral("  Save Card"), this);
    saveButton->setObjectName(QStringLiteral("PrimaryBtn"));
    saveButton->setIcon(IconFont::icon(0xF0C7, Qt::white, 13));
    connect(saveButton, &QPushButton::clicked, this, &CredentialStudioDialog::saveCard);
    buttons->addWidget(saveButton);
    layout->addLayout(buttons);
}

// Builds the panel beside the preview and sets themePicker, serialLabel and expiryLabel. The two
// labels start empty; refreshPreview() fills them.
QFrame* CredentialStudioDialog::buildControls()
{
    auto* controls = new QFrame(this);
    controls->setObjectName(QStringLiteral("SubtlePanel"));
    auto* form = new QFormLayout(controls);
    form->setContentsMargins(16, 14, 16, 14);
    form->setVerticalSpacing(10);
    themePicker = new QComboBox(controls);
    themePicker->setObjectName(QStringLiteral("ThemePicker"));
    themePicker->addItems(CredentialCardRenderer::themeNames());
    themePicker->setCurrentIndex(current.themeIndex);
    themePicker->ensurePolished();                                 // the style sheet's padding counts
    themePicker->setMinimumWidth(themePicker->sizeHint().width()); // the longest name shows whole
    form->addRow(QStringLiteral("Theme:"), themePicker);
    serialLabel = plainLabel(QString(), controls);
    serialLabel->setObjectName(QStringLiteral("CardSerial"));
    serialLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    expiryLabel = plainLabel(QString(), controls);
    form->addRow(QStringLiteral("Card Serial:"), serialLabel);
    form->addRow(QStringLiteral("Expires:"), expiryLabel);
    auto* defaultButton = new QPushButton(QStringLiteral("  Save as Default Theme"), controls);
    defaultButton->setIcon(IconFont::icon(0xF005, QColor(QStringLiteral("#D97706")), 13));
    connect(defaultButton, &QPushButton::clicked, this, &CredentialStudioDialog::saveDefaultTheme);
    form->addRow(defaultButton);
    auto* note = new QLabel(QStringLiteral("Saving the card issues its serial and dates when the member has none "
                                           "yet. Print the PDF on A4 and cut along the card edges (85.6 × 54 mm)."),
                            controls);
    note->setObjectName(QStringLiteral("Muted"));
    note->setWordWrap(true);
    form->addRow(note);
    controls->setMinimumWidth(320);
    // The Maximum policy keeps the panel no taller than its rows when the dialog grows, leaving
    // the extra height to the preview.
    controls->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    return controls;
}

void CredentialStudioDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    refreshPreview();
}

void CredentialStudioDialog::refreshPreview()
{
    // The card as large as the room beside the pickers allows.
    const int byWidth = preview->width() - 8;
    // The height is converted to the width of a card that tall, so the two limits can be compared
    // as widths.
    const int byHeight =
        qRound((preview->height() - 8) * CredentialCardRenderer::kCardWidthMm / CredentialCardRenderer::kCardHeightMm);
    // The tighter limit wins, then the bounds apply. A label of 908 by 458 gives 900 by width and,
    // for 85.6 × 54 mm, 713 by height, so the card is drawn 713 wide. A smaller label still gets
    // 500 and a very large one stops at 860.
    const int width = qBound(kPreviewWidth, qMin(byWidth, byHeight), kLargestPreviewWidth);
    const QImage card =
        CredentialCardRenderer::renderPreview(CredentialCardRenderer::faceOf(holder, businessName), current, width);
    preview->setPixmap(QPixmap::fromImage(card));
    const QString serial = holder.card_serial.trimmed();
    // Until a card has been issued, this line and the expiry say what saving will do instead of
    // staying blank.
    serialLabel->setText(serial.isEmpty() ? QStringLiteral("Issued when you save the card") : serial);
    const QString expiry = holder.card_expiry_date.trimmed();
    expiryLabel->setText(expiry.isEmpty() ? QStringLiteral("Two years from the day the card is saved") : expiry);
}

void CredentialStudioDialog::saveDefaultTheme()
{
    if (!db || !UiKit::writeAllowed(db->activePermissions(), kCardsKey, this))
        return;
    // Only the index is stored, as text; storedDefaultTheme() reads it back when the next studio
    // opens.
    if (!db->setSecret(SettingKeys::cardStudioDefaultTheme, QString::number(current.themeIndex))) {
        UiKit::showToast(this, QStringLiteral("Default theme not saved"),
                         QStringLiteral("The setting could not be stored; try again."), true);
        return;
    }
    UiKit::showToast(
        this, QStringLiteral("Default theme saved"),
        QStringLiteral("New cards start on %1.").arg(CredentialCardRenderer::theme(current.themeIndex).name));
}

void CredentialStudioDialog::saveCard()
{
    if (!db || !UiKit::writeAllowed(db->activePermissions(), kCardsKey, this))
        return;
    // The stored record as it stands now: the studio changes only the card identity, so edits made
    // elsewhere since it opened are kept.
    StaffMember card = holder;
    StaffMember stored;
    // A member without an id, or one the store does not find, is saved from the dialog's own copy,
    // which gets the current tenant if it has none.
    if (!holder.id.isEmpty() && db->findStaffMember(db->currentTenantId(), holder.id, &stored))
        card = stored;
    else if (card.tenant_id.isEmpty())
        card.tenant_id = db->currentTenantId();
    // Has to run before the write so that the serial and dates it fills in are stored with the
    // record.
    CredentialCardRenderer::ensureCredentialDefaults(card);
    // The work is done on a local copy, so a failed write leaves holder and the preview as they
    // were.
    if (!db->upsertStaffMember(card, true)) {
        UiKit::showToast(this, QStringLiteral("Card not saved"),
                         QStringLiteral("The card of %1 could not be stored; nothing was changed.").arg(card.name),
                         true);
        return;
    }
    // Cleared after the write, not before, or the store would be handed a blank password. The copy
    // kept in holder no longer carries it.
    card.login_password.clear();
    // The saved record replaces the old copy, so the preview, a later export and the next save
    // start from the issued serial and dates.
    holder = card;
    refreshPreview();
    UiKit::showToast(this, QStringLiteral("Card saved"),
                     QStringLiteral("%1 issued to %2, valid until %3.")
                         .arg(holder.card_serial, holder.name, holder.card_expiry_date));
}

void CredentialStudioDialog::exportPdf()
{
    const QString path = FileQuestion::save(this, QStringLiteral("Export Credential Card PDF"), proposedFileName(holder),
                                            QStringLiteral("PDF Files (*.pdf)"));
    // An empty path means no file was chosen; the export ends without a message.
    if (path.isEmpty())
        return;
    // Without a store the sheet is made with a default TenantConfig.
    TenantConfig tenant;
    if (db)
        tenant = db->tenantConfig();
    QString error;
    // The sheet takes a list of members; here it holds just this one, with the type and theme now
    // selected, whether or not the card was saved first.
    if (!CredentialCardSheet::exportA4SheetPdf(path, {holder}, tenant, current, &error)) {
        UiKit::showToast(this, QStringLiteral("File not saved"), error, true);
        return;
    }
    UiKit::showToast(this, QStringLiteral("Card PDF saved"), QDir::toNativeSeparators(path));
}

} // namespace zuvenika
