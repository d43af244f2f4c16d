// The team directory and ID-card rows, the member avatars, the credential dialogs and the team
// card sheet.
#include "pages/staff/StaffPage.h"

#include "pages/staff/StaffRowParts.h"

#include "core/CredentialCardRenderer.h"
#include "core/CredentialOptions.h"
#include "dialogs/CredentialStudioDialog.h"
#include "dialogs/CredentialVerifierDialog.h"
#include "services/printing/CredentialCardSheet.h"
#include "store/VaultCore.h"
#include "store/settings/TenantConfig.h"
#include "store/staff/StaffMember.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/registers/RegisterRowWidgets.h"
#include "ui/registers/RegisterTableModel.h"
#include "ui/tables/TableViewStack.h"
#include "ui/theme/IconFont.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <memory>
#include <vector>

namespace zuvenika {

namespace {

// Fills the team directory and card tables from one staff list and runs the credential actions
// reached from them. The helpers turn a member into cell text, a status pill or a round avatar,
// and fillDirectory hands them to the tables inside row builders that share one copy of the list.
// The row buttons carry a copy of their member into the staff dialog or the credential studio. The
// verifier, the studio and the team sheet build the page and test the store before going further.
// The sheet also reads the member list afresh, so it does not depend on what the tables show.
QString staffIdOrDash(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("—") : text;
}

// The role cell: the role name, else the position, else "Staff"; the position after it when it
// says more; the PIN sign-in marked.
QString roleAndTitle(const StaffMember& m)
{
    const QString title = !m.role_name.isEmpty() ? m.role_name
        : !m.position.isEmpty()                  ? m.position
                                                 : QStringLiteral("Staff");
    // When the title was itself taken from the position the two are equal and nothing is appended.
    // Role "Manager" with position "Branch Lead" gives "Manager · Branch Lead"; role and position
    // both "Cashier" give plain "Cashier".
    QString text = (!m.position.isEmpty() && m.position != title) ? title + QStringLiteral(" · ") + m.position : title;
    // Only the presence of a hash is tested, after trimming, so a field holding just spaces counts
    // as no PIN.
    if (!m.login_pin_hash.trimmed().isEmpty())
        text += QStringLiteral("  [PIN Login]");
    return text;
}

// The rate is printed as a percentage without scaling, so 2.5 reads as 2.5% and 0.025 would not.
// Rates up to 0.001 drop the suffix, which keeps a zero rate out of the cell.
QString monthlySalaryText(const StaffMember& m)
{
    QString text = m.salary_currency + u' ' + StaffRowParts::englishFigure(m.basic_salary, 2);
    if (m.commission_rate > 0.001)
        text += QStringLiteral(" (+%1% Comm)").arg(StaffRowParts::englishFigure(m.commission_rate, 1));
    return text;
}

// The order of the tests decides the pill: a revoked card hides the member's status, so an active
// member with a revoked card reads "Card Revoked".
QWidget* memberStatusPill(const StaffMember& m)
{
    if (m.card_revoked)
        return StaffRowParts::pillCell(QStringLiteral("Card Revoked"), "#DC2626", "rgba(239, 68, 68, 0.14)", 0xF05E);
    if (m.status == QLatin1String("active"))
        return StaffRowParts::pillCell(QStringLiteral("Active"), "#059669", "rgba(16, 185, 129, 0.15)", 0xF4FC);
    // Whatever is not exactly "active" lands here in red, with its first letter raised:
    // "suspended" becomes "Suspended". The empty test protects status[0], which has no character
    // to refer to in an empty string.
    QString status = m.status;
    if (!status.isEmpty())
        status[0] = status[0].toUpper();
    return StaffRowParts::pillCell(status, "#DC2626", "rgba(239, 68, 68, 0.14)", 0xF05E);
}

} // namespace

// Draws on 60 by 60 device pixels at ratio 2, which is 30 by 30 in the painter's coordinates. A
// photo is cropped to fill the circle; without a readable one, the first letters of the name stand
// on a coloured disc.
QPixmap StaffPage::makeStaffAvatar(const StaffMember& member)
{
    QPixmap avatar(60, 60);
    avatar.setDevicePixelRatio(2);
    // A new pixmap has undefined contents, so the corners outside the circle must be cleared
    // before painting.
    avatar.fill(Qt::transparent);
    QPainter p(&avatar);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF circle(1, 1, 28, 28);
    QPainterPath clip;
    clip.addEllipse(circle);
    // The clip makes both branches round: the fill and the photo are drawn as squares and lose
    // their corners here.
    p.setClipPath(clip);
    const QImage photo = CredentialCardRenderer::decodePassportPhoto(member.photo_base64);
    if (photo.isNull()) {
        p.fillRect(circle, QColor("#6366F1"));
        QFont font(QStringLiteral("Inter"));
        font.setPixelSize(11);
        font.setWeight(QFont::ExtraBold);
        p.setFont(font);
        p.setPen(Qt::white);
        // These are the first two characters of the name, not one from each word: "jane doe" gives
        // "JA". A blank name leaves the bare disc.
        p.drawText(circle, Qt::AlignCenter, member.name.trimmed().left(2).toUpper());
    } else {
        // Expanding makes the shorter side 60 and lets the longer one overflow, so the photo is
        // not distorted. A 300 by 400 photo becomes 60 by 80, and the crop below starts at (80 -
        // 60) / 2 = 10 from the top.
        const QImage cover = photo.scaled(60, 60, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        const QRect middle((cover.width() - 60) / 2, (cover.height() - 60) / 2, 60, 60);
        p.drawImage(circle, cover, middle);
    }
    return avatar;
}

// Both levels arrive as ints of AccessLevel. Cards above Locked add the card button to a directory
// row, while Edit is present at each level but enabled from FullAccess up.
void StaffPage::fillDirectory(const QList<StaffMember>& staff, int directoryLevel, int cardsLevel)
{
    // The row builders hold shared ownership, so the list outlives this call for as long as a
    // builder needs it, and copying a builder does not copy the list.
    auto members = std::make_shared<const QList<StaffMember>>(staff);
    const bool showCards = cardsLevel > int(AccessLevel::Locked);
    const bool mayEdit = directoryLevel >= int(AccessLevel::FullAccess);
    const auto memberCell = [](RegisterRow& row, int column, const StaffMember& m) {
        row.setIcon(column, QIcon(makeStaffAvatar(m)));
        row.setStatusCell(column, QStringLiteral("  ") + m.name, QString());
    };
    // Column numbers here are relied on elsewhere: applyPermissions hides 4 (salary) and 6 (row
    // buttons) by number, so moving a column means changing both places.
    tables[Directory]->setRows(int(members->size()), [=, this](int i, RegisterRow& row) {
        const StaffMember& m = members->at(i);
        row.setCell(0, staffIdOrDash(m.employee_id));
        memberCell(row, 1, m);
        row.setCell(2, roleAndTitle(m));
        row.setCell(3, m.department.isEmpty() ? QStringLiteral("General") : m.department);
        row.setCell(4, monthlySalaryText(m));
        // The capture copies the member, because m is a reference local to the row builder and the
        // factory may outlive it.
        row.setWidget(5, [m] { return memberStatusPill(m); });
        row.setWidget(6, [=, this] {
            QWidget* cell = StaffRowParts::rowButtonCell();
            // The cell is the connection's context, so the handler is disconnected when the cell
            // is destroyed. The doubled ampersand shows as a single one, since Qt reads a lone one
            // as a shortcut mark.
            if (showCards)
                connect(StaffRowParts::addRowButton(cell, QStringLiteral(" ID && Cards"), 0xF2C2, "#4F46E5", 12),
                        &QPushButton::clicked, cell,
                        [this, m] { openCredentialStudio(m, int(CredentialType::StaffIdCard)); });
            QPushButton* edit = StaffRowParts::addRowButton(cell, QStringLiteral(" Edit"), 0xF044, "#0EA5E9", 12);
            edit->setEnabled(mayEdit);
            // The pointer leads to the handler's own copy of the member, not into the shared list.
            connect(edit, &QPushButton::clicked, cell, [this, m] { openStaffDialog(&m); });
            return StaffRowParts::finishRowCell(cell);
        });
    });
    tables[Cards]->setRows(int(members->size()), [=, this](int i, RegisterRow& row) {
        const StaffMember& m = members->at(i);
        memberCell(row, 0, m);
        row.setCell(1, staffIdOrDash(m.employee_id));
        // The version is shown even without a serial: an empty serial with version 1 reads "Auto
        // (v1)".
        row.setCell(2,
                    QStringLiteral("%1 (v%2)")
                        .arg(m.card_serial.isEmpty() ? QStringLiteral("Auto") : m.card_serial)
                        .arg(m.card_version));
        row.setCell(3, m.card_expiry_date.isEmpty() ? QStringLiteral("2 Years") : m.card_expiry_date);
        // Tests for stored text without decoding it, and lets the pill factory capture one bool in
        // place of the whole member.
        const bool photo = !m.photo_base64.isEmpty();
        row.setWidget(4, [photo] {
            return photo
                ? StaffRowParts::pillCell(QStringLiteral("Photo Ready"), "#059669", "rgba(16,185,129,0.15)", 0xF030)
                : StaffRowParts::pillCell(QStringLiteral("Initials"), "#64748B", "rgba(100,116,139,0.14)", 0xF007);
        });
        row.setWidget(5, [this, m] {
            struct Design
            {
                const char* label;
                char32_t glyph;
                const char* colour;
                CredentialType type;
            };
            static constexpr Design kDesigns[] = {
                {" Job ID", 0xF2C2, "#4F46E5", CredentialType::StaffIdCard},
                {" Expo Pass", 0xF2C1, "#059669", CredentialType::EventBadge},
                {" Business Card", 0xF2BB, "#D97706", CredentialType::BusinessCard},
            };
            QWidget* cell = StaffRowParts::rowButtonCell();
            // The type is captured by value as an int, the form openCredentialStudio takes and
            // casts back; d itself is a reference that ends with the loop.
            for (const Design& d : kDesigns)
                connect(StaffRowParts::addRowButton(cell, QString::fromUtf8(d.label), d.glyph, d.colour, 12),
                        &QPushButton::clicked, cell, [this, m, type = int(d.type)] { openCredentialStudio(m, type); });
            return StaffRowParts::finishRowCell(cell);
        });
    });
    tableStacks[Directory]->syncState();
    tableStacks[Cards]->syncState();
}

void StaffPage::openCredentialVerifier()
{
    ensureBuilt();
    if (!storeReady())
        return;
    // The dialog lives on the stack and exec() blocks until it closes, so it is destroyed here
    // although the page is its parent.
    CredentialVerifierDialog dialog(db, this);
    dialog.exec();
}

void StaffPage::openCredentialStudio(const StaffMember& member, int type)
{
    ensureBuilt();
    if (!storeReady())
        return;
    CredentialStudioDialog dialog(db, member, CredentialType(type), this);
    dialog.exec();
}

void StaffPage::batchExportTeamSheetPdf(int type)
{
    ensureBuilt();
    if (!storeReady())
        return;
    // It writes nothing to the store, so it goes with the cards tab: not without it.
    if (core->activePermissions().effectiveLevel(QStringLiteral("staff.cards")) == AccessLevel::Locked) {
        UiKit::showToast(this, QStringLiteral("Restricted"),
                         QStringLiteral("Your current role cannot open this register."), true);
        return;
    }
    const QList<StaffMember> staff = core->getStaffMembers(core->currentTenantId());
    if (staff.isEmpty()) {
        UiKit::showToast(this, QStringLiteral("No team members yet"),
                         QStringLiteral("Add team members first before batch-printing cards."), true);
        return;
    }
    CredentialOptions options;
    options.type = CredentialType(type);
    // The stored theme is text. It replaces the default when it reads as a decimal number from 0
    // to 17; an empty value, "abc" or "18" leaves the default in options.
    bool parsed = false;
    const int theme = core->getSecret(QStringLiteral("card_studio_default_theme")).toInt(&parsed, 10);
    if (parsed && theme >= 0 && theme <= 17)
        options.themeIndex = theme;
    // Type 0 and the rest differ here in the suggested file name alone; the design printed comes
    // from options.type.
    const QString path = RegisterDialog::askSavePath(this, QStringLiteral("Export Team Print Sheet (A4 PDF)"),
                                                     type == 0 ? QStringLiteral("Team_Job_ID_Cards_A4.pdf")
                                                               : QStringLiteral("Team_Business_Cards_A4.pdf"),
                                                     QStringLiteral("PDF Document (*.pdf)"));
    // An empty path ends the export quietly, with no file and no message.
    if (path.isEmpty())
        return;
    // The exporter takes a std::vector, so the list is copied over in the same order.
    const std::vector<StaffMember> members(staff.cbegin(), staff.cend());
    if (!CredentialCardSheet::exportA4SheetPdf(path, members, core->tenantConfig(), options)) {
        UiKit::showToast(this, QStringLiteral("File not saved"), path, true);
        return;
    }
    UiKit::showToast(this, QStringLiteral("Exported Team Print Sheet"),
                     QStringLiteral("%1 cards saved to %2").arg(staff.size()).arg(QFileInfo(path).fileName()));
}

} // namespace zuvenika
