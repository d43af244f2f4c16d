/*
 * Reduces scanned or typed text to a card serial, judges it against the current tenant's staff and
 * paints the answer in a dialog. The button and the Return key both lead to verify(), which runs
 * serialIn(), reads the staff list, lets judge() choose the verdict and copy out the holder, then
 * rewrites the result labels. Extraction and judgement are static and get the members and the day
 * as arguments, so they depend on neither the window nor the database. The constructor has to
 * build the result panel before showWaiting(), which writes to the labels created there.
 */
#include "dialogs/CredentialVerifierDialog.h"

#include "core/Clock.h"
#include "core/CredentialCardRenderer.h"
#include "store/VaultDatabase.h"
#include "ui/UiKit.h"
#include "ui/forms/FormEnterKey.h"
#include "ui/theme/IconFont.h"

#include <QColor>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// Both pointers refer to string literals, so nothing is owned or freed. verify() reads them with
// fromLatin1(), which limits these texts to Latin-1 characters.
struct VerdictLook
{
    const char* colour;
    const char* reason;
};

// NotFound breaks out to the last return, which also gives the function a result after the switch.
// With no default label, a compiler can warn when a new verdict is not handled here.
VerdictLook lookOf(CredentialVerifierDialog::Verdict v)
{
    switch (v) {
    case CredentialVerifierDialog::Verdict::Valid:
        return {"#059669", "The card is genuine and in force."};
    case CredentialVerifierDialog::Verdict::Revoked:
        return {"#DC2626", "This card was revoked. Do not accept it."};
    case CredentialVerifierDialog::Verdict::Expired:
        return {"#D97706", "This card has expired. A new card has to be issued."};
    case CredentialVerifierDialog::Verdict::Inactive:
        return {"#64748B", "The holder is not an active member of staff."};
    case CredentialVerifierDialog::Verdict::NotFound:
        break;
    }
    return {"#DC2626", "No card with this serial was issued by this business."};
}

QLabel* plainLabel(QWidget* parent, const QString& objectName = QString())
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText); // scanned text and stored names, never markup
    label->setWordWrap(true);
    if (!objectName.isEmpty())
        label->setObjectName(objectName);
    return label;
}

// The fixed photo box in pixels. verify() scales a photo into 92 by 116, four less each way, so
// that it stays inside the border.
constexpr int kPhotoWidth = 96;
constexpr int kPhotoHeight = 120;

} // namespace

QString CredentialVerifierDialog::serialIn(const QString& scanned)
{
    // Compiled once and kept. The pattern is not anchored, so a serial is found inside longer
    // text, and each hyphen must be followed by a letter or digit: "card zsn-ab12-7/x" matches
    // "zsn-ab12-7", which is returned as "ZSN-AB12-7".
    static const QRegularExpression serial(QStringLiteral("ZSN-[0-9A-Z]+(?:-[0-9A-Z]+)*"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = serial.match(scanned);
    // Text without a match is still looked up as a whole, so a stored serial of another form can
    // be found. Blank input becomes an empty string, which judge() answers with NotFound.
    return (m.hasMatch() ? m.captured(0) : scanned).trimmed().toUpper();
}

// The first member with this serial decides, and later duplicates are not looked at. The order of
// the tests ranks the answers: a card that is both revoked and past its date is reported as
// Revoked, and an expired card of an inactive holder as Expired.
CredentialVerifierDialog::Verdict CredentialVerifierDialog::judge(const QList<StaffMember>& members,
                                                                  const QString& serial, const QDate& today,
                                                                  StaffMember* holder)
{
    // Without this test an empty serial would equal the blank card_serial of a member who has no
    // card yet.
    if (serial.isEmpty())
        return Verdict::NotFound;
    for (const StaffMember& m : members) {
        if (m.card_serial.trimmed().compare(serial, Qt::CaseInsensitive) != 0)
            continue;
        // Copied before the tests, so a refused card still names its holder. When nothing matches,
        // the caller's object is left untouched.
        if (holder)
            *holder = m;
        if (m.card_revoked)
            return Verdict::Revoked;
        const QString expiry = m.card_expiry_date.trimmed();
        // A blank expiry sets no limit. The comparison is strict, so a card that expires on
        // 2030-06-30 is still accepted on that day and is Expired from 2030-07-01.
        if (!expiry.isEmpty()) {
            const QDate until = QDate::fromString(expiry, QStringLiteral("yyyy-MM-dd"));
            // A date that does not read proves nothing: the card is not taken as valid.
            if (!until.isValid() || until < today)
                return Verdict::Expired;
        }
        // Compared exactly apart from surrounding spaces: unlike the serial, the status is
        // case-sensitive.
        if (m.status.trimmed() != QLatin1String("active"))
            return Verdict::Inactive;
        return Verdict::Valid;
    }
    return Verdict::NotFound;
}

QString CredentialVerifierDialog::verdictText(Verdict v)
{
    switch (v) {
    case Verdict::Valid:
        return QStringLiteral("VALID");
    case Verdict::Revoked:
        return QStringLiteral("REVOKED");
    case Verdict::Expired:
        return QStringLiteral("EXPIRED");
    case Verdict::Inactive:
        return QStringLiteral("INACTIVE");
    case Verdict::NotFound:
        break;
    }
    return QStringLiteral("NOT FOUND");
}

CredentialVerifierDialog::CredentialVerifierDialog(VaultDatabase* db, QWidget* parent)
    : QDialog(parent)
    , db(db)
{
    setWindowTitle(QStringLiteral("Verify Credential Card"));
    auto* layout = new QVBoxLayout(this);
    // The strut gives the column a minimum width of 488: 540 less the left and right margins of 26
    // each.
    layout->addStrut(540 - 52);
    layout->setContentsMargins(26, 22, 26, 20);
    layout->setSpacing(14);

    layout->addWidget(UiKit::makePageHeader(QStringLiteral("Verify Credential Card"),
                                            QStringLiteral("Scan the card's QR code, or type its serial (ZSN-...)."),
                                            0xF3ED, QStringLiteral("#059669"), this));
    layout->addLayout(buildScanRow());
    layout->addWidget(buildResultPanel());
    layout->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // Push buttons in a QDialog are auto-default, so Return could press one of them, while here
    // Return in the field has to mean "verify".
    FormEnterKey::clearButtonDefaults(this);

    showWaiting();
    scanEdit->setFocus();
}

QHBoxLayout* CredentialVerifierDialog::buildScanRow()
{
    auto* scanRow = new QHBoxLayout;
    scanRow->setSpacing(8);
    scanEdit = new QLineEdit(this);
    scanEdit->setObjectName(QStringLiteral("ScannedText"));
    scanEdit->setPlaceholderText(QStringLiteral("Scan or type the card serial"));
    IconFont::attachLeadingIcon(scanEdit, 0xF029, QColor(QStringLiteral("#64748B")));
    scanRow->addWidget(scanEdit, 1);
    auto* verifyButton = new QPushButton(QStringLiteral("  Verify"), this);
    verifyButton->setObjectName(QStringLiteral("PrimaryBtn"));
    verifyButton->setIcon(IconFont::icon(0xF00C, Qt::white, 13));
    scanRow->addWidget(verifyButton);
    connect(verifyButton, &QPushButton::clicked, this, [this] { verify(scanEdit->text()); });
    // A scanner ends its text with Return.
    connect(scanEdit, &QLineEdit::returnPressed, this, [this] {
        verify(scanEdit->text());
        // Selecting the text lets the next scan overwrite it; otherwise the new serial would be
        // typed onto the end of the old one.
        scanEdit->selectAll();
    });
    return scanRow;
}

QFrame* CredentialVerifierDialog::buildResultPanel()
{
    auto* result = new QFrame(this);
    result->setObjectName(QStringLiteral("SubtlePanel"));
    auto* resultRow = new QHBoxLayout(result);
    resultRow->setContentsMargins(16, 14, 16, 14);
    resultRow->setSpacing(16);
    photoLabel = new QLabel(result);
    photoLabel->setFixedSize(kPhotoWidth, kPhotoHeight);
    photoLabel->setAlignment(Qt::AlignCenter);
    photoLabel->setStyleSheet(QStringLiteral("border: 1px solid #CBD5E1; border-radius: 8px;"));
    resultRow->addWidget(photoLabel, 0, Qt::AlignTop);
    auto* details = new QVBoxLayout;
    details->setSpacing(6);
    verdictLabel = plainLabel(result, QStringLiteral("Verdict"));
    verdictLabel->setWordWrap(false);
    reasonLabel = plainLabel(result);
    reasonLabel->setObjectName(QStringLiteral("Muted"));
    details->addWidget(verdictLabel);
    details->addWidget(reasonLabel);
    auto* form = new QFormLayout;
    form->setVerticalSpacing(6);
    nameLabel = plainLabel(result, QStringLiteral("HolderName"));
    positionLabel = plainLabel(result, QStringLiteral("HolderPosition"));
    employeeLabel = plainLabel(result, QStringLiteral("HolderEmployeeNumber"));
    serialLabel = plainLabel(result, QStringLiteral("CheckedSerial"));
    form->addRow(QStringLiteral("Name:"), nameLabel);
    form->addRow(QStringLiteral("Position:"), positionLabel);
    form->addRow(QStringLiteral("Employee No.:"), employeeLabel);
    form->addRow(QStringLiteral("Serial:"), serialLabel);
    details->addLayout(form);
    details->addStretch(1);
    resultRow->addLayout(details, 1);
    return result;
}

void CredentialVerifierDialog::showWaiting()
{
    verdictLabel->setText(QStringLiteral("Waiting for a card"));
    verdictLabel->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 800; color: #64748B;"));
    reasonLabel->setText(QStringLiteral("The answer appears here."));
    for (QLabel* l : {nameLabel, positionLabel, employeeLabel, serialLabel})
        l->setText(QStringLiteral("—"));
    photoLabel->setPixmap(IconFont::pixmap(0xF007, QColor(QStringLiteral("#CBD5E1")), 48, devicePixelRatioF()));
}

void CredentialVerifierDialog::verify(const QString& scanned)
{
    const QString serial = serialIn(scanned);
    StaffMember holder;
    // Read again on every check, so a card revoked while the dialog is open is judged by the
    // stored state. Without a database the list is empty and the verdict is NotFound.
    const QList<StaffMember> members = db ? db->getStaffMembers(db->currentTenantId()) : QList<StaffMember>();
    verdict = judge(members, serial, Clock::today(), &holder);
    const VerdictLook look = lookOf(verdict);
    verdictLabel->setText(verdictText(verdict));
    verdictLabel->setStyleSheet(
        QStringLiteral("font-size: 22px; font-weight: 900; color: %1;").arg(QString::fromLatin1(look.colour)));
    reasonLabel->setText(QString::fromLatin1(look.reason));
    serialLabel->setText(serial.isEmpty() ? QStringLiteral("—") : serial);
    // On NotFound the holder is still a default StaffMember, so its fields are not shown. For a
    // found member, an empty field also becomes a dash, which replaces whatever the previous check
    // left there.
    const bool found = verdict != Verdict::NotFound;
    nameLabel->setText(found && !holder.name.isEmpty() ? holder.name : QStringLiteral("—"));
    positionLabel->setText(found && !holder.position.isEmpty() ? holder.position : QStringLiteral("—"));
    employeeLabel->setText(found && !holder.employee_id.isEmpty() ? holder.employee_id : QStringLiteral("—"));
    // The image is null when no card was found or the photo cannot be decoded, and an icon then
    // takes its place, a different one for each of the two cases. A real photo keeps its
    // proportions: 300 by 400 is scaled to 87 by 116.
    const QImage photo = found ? CredentialCardRenderer::decodePassportPhoto(holder.photo_base64) : QImage();
    if (photo.isNull())
        photoLabel->setPixmap(
            IconFont::pixmap(found ? 0xF007 : 0xF05E, QColor(QStringLiteral("#CBD5E1")), 48, devicePixelRatioF()));
    else
        photoLabel->setPixmap(QPixmap::fromImage(
            photo.scaled(kPhotoWidth - 4, kPhotoHeight - 4, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

} // namespace zuvenika
