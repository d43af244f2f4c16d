#include "pages/staff/StaffMemberEditor.h"

#include "core/AppConstants.h"
#include "core/Clock.h"
#include "core/CredentialCardRenderer.h"
#include "core/PermissionMatrix.h"
#include "core/RoleDefinition.h"
#include "services/EmpNumberGenerator.h"
#include "store/VaultDatabase.h"
#include "store/settings/TenantConfig.h"
#include "store/settings/UserProfile.h"
#include "store/staff/Department.h"
#include "ui/UiKit.h"
#include "ui/theme/IconFont.h"
#include "ui/FileQuestion.h"
#include "ui/widgets/TypedNumberBox.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zuvenika {

namespace {

constexpr const char* kBloodGroups[] = {"Not Specified", "O+", "O-", "A+", "A-", "B+", "B-", "AB+", "AB-"};
constexpr const char* kStatuses[] = {"active", "on_leave", "suspended", "inactive"};
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

QPushButton* editorButton(const QString& text, char32_t glyph, const QColor& colour, int size, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setIcon(IconFont::icon(glyph, colour, size));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// A 36 x 36 button beside a field.
QPushButton* squareButton(char32_t glyph, int size, const QString& tip, QWidget* parent)
{
    QPushButton* b = editorButton(QString(), glyph, QColor("#6366F1"), size, parent);
    b->setObjectName(QStringLiteral("TableActionBtn"));
    b->setFixedSize(36, 36);
    b->setToolTip(tip);
    return b;
}

QLineEdit* lineEdit(const char* objectName, const QString& placeholder, char32_t glyph, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(objectName));
    e->setPlaceholderText(placeholder);
    if (glyph)
        IconFont::attachLeadingIcon(e, glyph, QColor("#64748B"));
    return e;
}

QDateEdit* dateEdit(const char* objectName, const QDate& date, QWidget* parent)
{
    auto* d = new QDateEdit(date, parent);
    d->setObjectName(QString::fromLatin1(objectName));
    d->setCalendarPopup(true);
    d->setDisplayFormat(kDateFormat);
    return d;
}

QDate storedDateOr(const QString& text, const QDate& fallback)
{
    const QDate d = QDate::fromString(text.trimmed(), kDateFormat);
    return d.isValid() ? d : fallback;
}

} // namespace

StaffMemberEditor::StaffMemberEditor(VaultDatabase* db, const StaffMember* member,
                                     std::function<void(const QString&)> roleCreated, QWidget* parent)
    : QDialog(parent)
    , db(db)
    , roleCreated(std::move(roleCreated))
    , tenant(db->currentTenantId())
    , isNew(member == nullptr)
{
    db->ensureDefaultRolesAndDepartments(tenant);
    if (member)
        original = *member;
    photo = original.photo_base64;
    titleTyped = !isNew;
    staffIdTyped = !isNew && !original.employee_id.isEmpty();
    setWindowTitle(isNew ? QStringLiteral("Add Team Member") : QStringLiteral("Edit Team Member — ") + original.name);
    setMinimumWidth(780);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(26, 22, 26, 20);
    outer->setSpacing(16);
    numbering = EmpNumberGenerator::loadConfig(db);

    auto* top = new QHBoxLayout;
    top->setSpacing(22);
    top->addWidget(buildPhotoColumn(), 0, Qt::AlignTop);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(11);
    buildGrid(grid);
    top->addLayout(grid, 1);
    outer->addLayout(top);

    auto* buttons = new QHBoxLayout;
    if (!isNew) {
        QPushButton* remove = editorButton(QStringLiteral("  Delete Member"), 0xF2ED, QColor("#EF4444"), 12, this);
        remove->setObjectName(QStringLiteral("DangerBtn"));
        connect(remove, &QPushButton::clicked, this, &StaffMemberEditor::removeMember);
        buttons->addWidget(remove);
    }
    QPushButton* studio =
        editorButton(QStringLiteral("  Save && Open ID / Business Card Studio"), 0xF2C2, Qt::white, 13, this);
    studio->setObjectName(QStringLiteral("AccentBtn"));
    connect(studio, &QPushButton::clicked, this, [this] { trySave(true); });
    buttons->addWidget(studio);
    buttons->addStretch();
    auto* box = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    QPushButton* save = box->button(QDialogButtonBox::Save);
    save->setObjectName(QStringLiteral("PrimaryBtn"));
    for (QPushButton* b : {save, box->button(QDialogButtonBox::Cancel), studio})
        b->setCursor(Qt::PointingHandCursor);
    // Save checks and stores first; the dialog closes only once the member is stored.
    connect(save, &QPushButton::clicked, this, [this] { trySave(false); });
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    buttons->addWidget(box);
    outer->addLayout(buttons);

    if (isNew && numbering.scheme != QLatin1String("manual"))
        fillStaffId(true);
    // At the size its fields ask for, within a 1366 x 768 laptop screen: a window left to size
    // itself takes at most two thirds of the screen's width, which cut names on a laptop.
    resize(sizeHint().boundedTo(QSize(1366 - 24, 768 - 48)));
}

QWidget* StaffMemberEditor::buildPhotoColumn()
{
    auto* column = new QWidget(this);
    // Wide enough for the Staff ID caption's lines and the photo buttons.
    column->setFixedWidth(196);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    photoPreview = new QLabel(column);
    photoPreview->setObjectName(QStringLiteral("StaffPhotoPreview"));
    photoPreview->setFixedSize(148, 182);
    photoPreview->setAlignment(Qt::AlignCenter);
    photoPreview->setStyleSheet(QStringLiteral("background-color: rgba(99, 102, 241, 0.08); border: 2px dashed "
                                               "rgba(99, 102, 241, 0.45); border-radius: 16px;"));
    layout->addWidget(photoPreview, 0, Qt::AlignHCenter);
    QPushButton* upload = editorButton(QStringLiteral("  Upload Photo..."), 0xF030, QColor("#6366F1"), 13, column);
    connect(upload, &QPushButton::clicked, this, &StaffMemberEditor::uploadPhoto);
    layout->addWidget(upload);
    auto* remove = new QPushButton(QStringLiteral("  Remove Photo"), column);
    remove->setObjectName(QStringLiteral("TableActionBtn"));
    remove->setCursor(Qt::PointingHandCursor);
    connect(remove, &QPushButton::clicked, this, [this] {
        photo.clear();
        refreshPhoto();
    });
    layout->addWidget(remove);
    layout->addSpacing(8);
    const QString caption = numbering.scheme == QLatin1String("manual")
        ? QStringLiteral("Staff ID: Manual Entry\n(Configure in Settings)")
        : numbering.allowManualOverride ? QStringLiteral("Staff ID: Auto-generated\n(Manual edit allowed)")
                                        : QStringLiteral("Staff ID: Strictly Auto\n(Locked by Settings)");
    auto* captionLabel = new QLabel(caption, column);
    captionLabel->setObjectName(QStringLiteral("Caption"));
    captionLabel->setAlignment(Qt::AlignCenter);
    captionLabel->setWordWrap(true);
    layout->addWidget(captionLabel);
    auto* rules = new QPushButton(QStringLiteral("ID Numbering Rules..."), column);
    rules->setObjectName(QStringLiteral("TableActionBtn"));
    rules->setCursor(Qt::PointingHandCursor);
    connect(rules, &QPushButton::clicked, this, [this] { finish(Outcome::NumberingSettings, QDialog::Rejected); });
    layout->addWidget(rules);
    layout->addStretch();
    refreshPhoto();
    return column;
}

QWidget* StaffMemberEditor::withButton(QWidget* field, QPushButton* button)
{
    auto* holder = new QWidget(this);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(field, 1);
    row->addWidget(button);
    return holder;
}

void StaffMemberEditor::buildGrid(QGridLayout* grid)
{
    const std::array<QPushButton*, 3> buttons = buildIdentityFields();
    buildContactFields();
    buildTermsFields();
    placeFields(grid, buttons);
    followInputs();
}

// The name, the Staff ID with its generate button, the role and the department with their new buttons.
std::array<QPushButton*, 3> StaffMemberEditor::buildIdentityFields()
{
    nameEdit = lineEdit("StaffFullName", QStringLiteral("e.g. Achieng Wanjiru Otieno"), 0xF007, this);
    nameEdit->setText(original.name);
    staffIdEdit = lineEdit("StaffIdField", QStringLiteral("e.g. EMP-0001"), 0xF2C1, this);
    staffIdEdit->setText(original.employee_id);
    staffIdEdit->setReadOnly(isNew && numbering.scheme != QLatin1String("manual") && !numbering.allowManualOverride);
    connect(staffIdEdit, &QLineEdit::textEdited, this, [this] { staffIdTyped = true; });
    QPushButton* generate = squareButton(0xF021, 13, QStringLiteral("Generate next automatic Staff ID"), this);
    connect(generate, &QPushButton::clicked, this, [this] {
        staffIdTyped = false;
        fillStaffId(true);
    });

    roleBox = new QComboBox(this);
    roleBox->setObjectName(QStringLiteral("StaffRole"));
    QPushButton* newRole = squareButton(0xF067, 12, QStringLiteral("Create a new Role"), this);
    connect(newRole, &QPushButton::clicked, this, &StaffMemberEditor::createRole);
    departmentBox = new QComboBox(this);
    departmentBox->setObjectName(QStringLiteral("StaffDepartment"));
    QPushButton* newDepartment = squareButton(0xF067, 12, QStringLiteral("Create a new Department"), this);
    connect(newDepartment, &QPushButton::clicked, this, &StaffMemberEditor::createDepartment);
    fillRoles(isNew ? QStringLiteral("Cashier") : original.roleText());
    fillDepartments(isNew ? QStringLiteral("Sales & Point of Sale") : original.department);
    return {generate, newRole, newDepartment};
}

void StaffMemberEditor::buildContactFields()
{
    titleEdit = lineEdit("StaffJobTitle", QStringLiteral("Printed card title (e.g. Senior Cashier)"), 0, this);
    titleEdit->setText(isNew ? roleBox->currentText() : original.position);
    connect(titleEdit, &QLineEdit::textEdited, this, [this] { titleTyped = true; });
    QString branch = original.branch_location;
    if (branch.trimmed().isEmpty())
        branch = db->userProfile().branch_name;
    if (branch.trimmed().isEmpty())
        branch = QStringLiteral("Main Branch");
    branchEdit = lineEdit("StaffBranch", QString(), 0, this);
    branchEdit->setText(branch);
    phoneEdit = lineEdit("StaffPhone", QStringLiteral("+254 712 345 678"), 0xF095, this);
    phoneEdit->setText(original.phone);
    emailEdit = lineEdit("StaffEmail", QStringLiteral("e.g. achieng@yourshop.co.ke"), 0xF0E0, this);
    emailEdit->setText(original.email);
    nationalIdEdit = lineEdit("StaffNationalId", QStringLiteral("National ID / Passport No."), 0, this);
    nationalIdEdit->setText(original.national_id);
    bloodBox = new QComboBox(this);
    bloodBox->setObjectName(QStringLiteral("StaffBloodGroup"));
    for (const char* g : kBloodGroups)
        bloodBox->addItem(QString::fromLatin1(g));
    bloodBox->setCurrentIndex(
        std::max(0, bloodBox->findText(original.blood_group, Qt::MatchExactly | Qt::MatchCaseSensitive)));
    emergencyEdit = lineEdit("StaffEmergency", QStringLiteral("Next of kin & phone (for Job ID back)"), 0, this);
    emergencyEdit->setText(original.emergency_contact);
}

void StaffMemberEditor::buildTermsFields()
{
    const QDate today = Clock::today();
    joinDate = dateEdit("StaffJoinDate", isNew ? today : storedDateOr(original.join_date, today), this);
    const QDate twoYears = today.addYears(2);
    expiryDate =
        dateEdit("StaffCardExpiry", isNew ? twoYears : storedDateOr(original.card_expiry_date, twoYears), this);
    salaryBox = new TypedNumberBox(this);
    salaryBox->setObjectName(QStringLiteral("StaffSalary"));
    salaryBox->setRange(0, 100000000);
    salaryBox->setDecimals(2);
    salaryBox->setValue(original.basic_salary);
    salaryBox->setLocale(QLocale(QLocale::English, QLocale::AnyTerritory));
    salaryBox->setGroupSeparatorShown(true);
    commissionBox = new TypedNumberBox(this);
    commissionBox->setObjectName(QStringLiteral("StaffCommission"));
    commissionBox->setRange(0, 100);
    commissionBox->setDecimals(2);
    commissionBox->setSuffix(QStringLiteral(" %"));
    commissionBox->setToolTip(
        QStringLiteral("Sales / Workshop Commission % earned on POS sales & completed repair job cards"));
    commissionBox->setValue(original.commission_rate);
    statusBox = new QComboBox(this);
    statusBox->setObjectName(QStringLiteral("StaffStatus"));
    for (const char* s : kStatuses)
        statusBox->addItem(QString::fromLatin1(s));
    statusBox->setCurrentIndex(
        std::max(0, statusBox->findText(original.status, Qt::MatchExactly | Qt::MatchCaseSensitive)));
    const bool hasPin = !isNew && !original.login_pin_hash.trimmed().isEmpty();
    pinEdit = lineEdit("StaffPin",
                       hasPin ? QStringLiteral("Login PIN active — leave blank to keep, or enter new 4+ digit "
                                               "PIN/password")
                              : QStringLiteral("Set 4+ digit PIN or password so this staff member can sign in (e.g. "
                                               "2580)"),
                       0xF084, this);
    pinEdit->setEchoMode(QLineEdit::Password);
}

// Two label and field pairs a line; the buttons beside the fields they serve.
void StaffMemberEditor::placeFields(QGridLayout* grid, const std::array<QPushButton*, 3>& buttons)
{
    const auto [generate, newRole, newDepartment] = buttons;
    const auto label = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };
    grid->addWidget(label("Full Name *:"), 0, 0);
    grid->addWidget(nameEdit, 0, 1);
    grid->addWidget(label("Staff ID:"), 0, 2);
    grid->addWidget(withButton(staffIdEdit, generate), 0, 3);
    grid->addWidget(label("Access Role *:"), 1, 0);
    grid->addWidget(withButton(roleBox, newRole), 1, 1);
    grid->addWidget(label("Department *:"), 1, 2);
    grid->addWidget(withButton(departmentBox, newDepartment), 1, 3);
    grid->addWidget(label("Job Title (Card):"), 2, 0);
    grid->addWidget(titleEdit, 2, 1);
    grid->addWidget(label("Branch / Office:"), 2, 2);
    grid->addWidget(branchEdit, 2, 3);
    grid->addWidget(label("Phone Number:"), 3, 0);
    grid->addWidget(phoneEdit, 3, 1);
    grid->addWidget(label("Work Email:"), 3, 2);
    grid->addWidget(emailEdit, 3, 3);
    grid->addWidget(label("National ID / Passport:"), 4, 0);
    grid->addWidget(nationalIdEdit, 4, 1);
    grid->addWidget(label("Blood Group:"), 4, 2);
    grid->addWidget(bloodBox, 4, 3);
    grid->addWidget(label("Emergency Contact:"), 5, 0);
    grid->addWidget(emergencyEdit, 5, 1, 1, 3);
    grid->addWidget(label("Join Date:"), 6, 0);
    grid->addWidget(joinDate, 6, 1);
    grid->addWidget(label("Card Valid Until:"), 6, 2);
    grid->addWidget(expiryDate, 6, 3);
    grid->addWidget(label("Monthly Salary:"), 7, 0);
    grid->addWidget(salaryBox, 7, 1);
    grid->addWidget(label("Sales Commission:"), 7, 2);
    grid->addWidget(commissionBox, 7, 3);
    grid->addWidget(label("Status:"), 8, 0);
    grid->addWidget(statusBox, 8, 1);
    grid->addWidget(label("App Login PIN:"), 9, 0);
    grid->addWidget(pinEdit, 9, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // Room for a department's or role's whole name and a full name without scrolling.
    grid->setColumnMinimumWidth(1, 270);
    grid->setColumnMinimumWidth(3, 270);
}

void StaffMemberEditor::followInputs()
{
    // The job title follows the role of a new member until one is typed; each of the three
    // inputs of the numbering proposes the Staff ID again until one is typed.
    connect(roleBox, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (!titleTyped)
            titleEdit->setText(text);
        fillStaffId(false);
    });
    connect(departmentBox, &QComboBox::currentTextChanged, this, [this] { fillStaffId(false); });
    connect(joinDate, &QDateEdit::dateChanged, this, [this] { fillStaffId(false); });
}

void StaffMemberEditor::refreshPhoto()
{
    const QImage image = CredentialCardRenderer::decodePassportPhoto(photo);
    if (image.isNull()) {
        photoPreview->setPixmap(QPixmap());
        photoPreview->setText(QStringLiteral("Passport Photo\n(For ID & Badges)"));
        return;
    }
    photoPreview->setPixmap(
        QPixmap::fromImage(image.scaled(144, 178, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)));
}

void StaffMemberEditor::uploadPhoto()
{
    const QString file = FileQuestion::open(this, QStringLiteral("Choose Staff Passport Photo"),
                                            QStringLiteral("Images (*.png *.jpg *.jpeg *.webp *.bmp)"));
    if (file.isEmpty())
        return;
    const QImage image(file);
    if (image.isNull())
        return; // not an image: ignored
    photo = CredentialCardRenderer::encodePassportPhoto(image);
    refreshPhoto();
}

void StaffMemberEditor::fillRoles(const QString& wanted)
{
    QList<std::pair<QString, QString>> entries;
    for (const RoleDefinition& r : db->getRoles(tenant))
        entries.append({r.name, r.id});
    fillList(roleBox, entries, wanted);
}

void StaffMemberEditor::fillDepartments(const QString& wanted)
{
    QList<std::pair<QString, QString>> entries;
    for (const Department& d : db->getDepartments(tenant))
        entries.append({d.name, d.id});
    fillList(departmentBox, entries, wanted);
}

void StaffMemberEditor::fillList(QComboBox* box, const QList<std::pair<QString, QString>>& entries,
                                 const QString& wanted)
{
    // Quietly: a list refilled selects its entry without the follow-ups of a user's choice.
    const QSignalBlocker quiet(box);
    box->clear();
    for (const auto& [name, id] : entries)
        box->addItem(name, id);
    const QString text = wanted.trimmed();
    if (text.isEmpty())
        return;
    int at = box->findText(text, Qt::MatchFixedString);
    if (at < 0) {
        box->addItem(text, QString());
        at = box->count() - 1;
    }
    box->setCurrentIndex(at);
}

bool StaffMemberEditor::mayWrite(const char* key)
{
    return UiKit::writeAllowed(db->activePermissions(), QString::fromLatin1(key), this);
}

void StaffMemberEditor::notSaved(const QString& storeError)
{
    UiKit::showToast(this, QStringLiteral("Not saved"),
                     storeError.isEmpty() ? QStringLiteral("The change could not be stored.") : storeError, true);
}

void StaffMemberEditor::createRole()
{
    if (!mayWrite("staff.roles"))
        return;
    bool ok = false;
    const QString name = QInputDialog::getText(this, QStringLiteral("New Role"),
                                               QStringLiteral("Role name (configure permissions in Roles tab):"),
                                               QLineEdit::Normal, QString(), &ok)
                             .trimmed();
    if (!ok || name.isEmpty())
        return;
    RoleDefinition role;
    role.id = VaultDatabase::newUuid();
    role.tenant_id = tenant;
    role.name = name;
    role.slug = PermissionMatrix::slugify(name);
    role.description = QStringLiteral("Custom team role");
    role.is_system = false;
    role.permissions_json = PermissionMatrix::presetForSlug(QStringLiteral("staff")).toJsonString();
    if (!db->upsertRole(role, true)) {
        notSaved(QString());
        return;
    }
    fillRoles(name);
    if (roleCreated)
        roleCreated(role.id);
}

void StaffMemberEditor::createDepartment()
{
    if (!mayWrite("staff.directory"))
        return;
    bool ok = false;
    const QString name = QInputDialog::getText(this, QStringLiteral("New Department"),
                                               QStringLiteral("Department name:"), QLineEdit::Normal, QString(), &ok)
                             .trimmed();
    if (!ok || name.isEmpty())
        return;
    Department department;
    department.id = VaultDatabase::newUuid();
    department.tenant_id = tenant;
    department.name = name;
    if (!db->upsertDepartment(department, true)) {
        notSaved(QString());
        return;
    }
    fillDepartments(name);
}

void StaffMemberEditor::fillStaffId(bool forced)
{
    if (!forced && staffIdTyped)
        return;
    EmpNumberConfig config = EmpNumberGenerator::loadConfig(db);
    if (forced && config.scheme == QLatin1String("manual"))
        config.scheme = QStringLiteral("prefix_seq"); // for this proposal only
    if (config.scheme == QLatin1String("manual"))
        return;
    staffIdEdit->setText(EmpNumberGenerator::previewNext(db, departmentBox->currentText(), roleBox->currentText(),
                                                         joinDate->date(), &config));
}

void StaffMemberEditor::finish(Outcome outcome, int code)
{
    result = outcome;
    done(code);
}

void StaffMemberEditor::trySave(bool thenStudio)
{
    if (!mayWrite("staff.directory"))
        return;
    const QString name = nameEdit->text().trimmed();
    if (name.isEmpty()) {
        UiKit::showToast(this, QStringLiteral("Name is required"),
                         QStringLiteral("Please enter the team member's full name."), true);
        return;
    }
    const QString pin = pinEdit->text().trimmed();
    if (!pin.isEmpty() && pin.size() < 4) {
        UiKit::showToast(this, QStringLiteral("PIN too short"),
                         QStringLiteral("Use at least 4 characters for the sign-in PIN or password."), true);
        return;
    }
    const QString staffId = staffIdEdit->text().trimmed();
    const QList<StaffMember> staff = db->getStaffMembers(tenant);
    if (!staffId.isEmpty()) {
        for (const StaffMember& other : staff)
            if (other.id != original.id && other.employee_id.trimmed().compare(staffId, Qt::CaseInsensitive) == 0) {
                UiKit::showToast(this, QStringLiteral("Staff ID in use"),
                                 QStringLiteral("%1 is already the Staff ID of %2.").arg(staffId, other.name), true);
                return;
            }
    }
    // Over the member as stored now: what the card studio or a sync changed meanwhile stays.
    StaffMember m;
    if (!isNew) {
        if (!db->findStaffMember(tenant, original.id, &m)) {
            finish(Outcome::MemberGone, QDialog::Rejected);
            return;
        }
    } else {
        m.id = VaultDatabase::newUuid();
    }
    m.tenant_id = tenant;
    m.name = name;
    m.employee_id = staffId;
    m.role_id = roleBox->currentData().toString();
    m.role_name = roleBox->currentText().trimmed();
    m.position = titleEdit->text().trimmed().isEmpty() ? m.role_name : titleEdit->text().trimmed();
    m.department = departmentBox->currentText().trimmed();
    m.branch_location = branchEdit->text().trimmed();
    m.phone = phoneEdit->text().trimmed();
    m.email = emailEdit->text().trimmed();
    m.national_id = nationalIdEdit->text().trimmed();
    m.blood_group = bloodBox->currentIndex() <= 0 ? QString() : bloodBox->currentText();
    m.emergency_contact = emergencyEdit->text().trimmed();
    m.join_date = joinDate->date().toString(kDateFormat);
    m.card_expiry_date = expiryDate->date().toString(kDateFormat);
    m.photo_base64 = photo;
    m.basic_salary = salaryBox->value();
    m.commission_rate = commissionBox->value();
    const QString currency = db->tenantConfig().base_currency.trimmed();
    m.salary_currency = currency.isEmpty() ? AppConstants::defaultCurrency() : currency;
    m.status = statusBox->currentText();
    m.login_password.clear();
    if (!pin.isEmpty()) {
        m.login_pin_hash = VaultDatabase::hashStaffCredential(pin);
        m.login_password = pin; // the store hashes and drops it; it is never kept or sent
    }
    CredentialCardRenderer::ensureCredentialDefaults(m);
    const bool stored = db->upsertStaffMember(m, true);
    m.login_password.clear();
    if (!stored) {
        notSaved(QString());
        return;
    }
    if (isNew)
        EmpNumberGenerator::recordIssuedNumber(db, m.employee_id);
    saved = m;
    if (!db->findStaffMember(tenant, m.id, &saved))
        saved = m;
    openStudio = thenStudio;
    finish(Outcome::Saved, QDialog::Accepted);
}

void StaffMemberEditor::removeMember()
{
    if (!mayWrite("staff.directory"))
        return;
    QMessageBox ask(QMessageBox::Question, QStringLiteral("Remove Team Member"),
                    QStringLiteral("Remove ") + original.name + QStringLiteral(" from your team directory?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    ask.setObjectName(QStringLiteral("RemoveMemberQuestion"));
    ask.setDefaultButton(QMessageBox::NoButton);
    if (ask.exec() != QMessageBox::Yes)
        return;
    if (!db->deleteStaffMember(tenant, original.id)) {
        notSaved(QString());
        return;
    }
    saved = original;
    finish(Outcome::Removed, QDialog::Rejected);
}

} // namespace zuvenika
