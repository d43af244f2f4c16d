// The roles page: the role list, the selected role's access matrix with one level chooser a key,
// and the role writes (new, copy, delete, save), each checked against "staff.roles" as it runs.
#include "pages/staff/StaffPage.h"

#include "pages/staff/StaffRowParts.h"

#include "store/VaultCore.h"
#include "ui/UiKit.h"
#include "ui/tables/MeasuredHeaderView.h"
#include "ui/tables/RowsInView.h"
#include "ui/theme/IconFont.h"
#include "ui/theme/Theme.h"
#include "ui/widgets/SmoothStackedWidget.h"

#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace zuvenika {

namespace {

// Builds the roles page and edits one role at a time on a working copy of its access matrix.
// Selecting a role copies it into selectedRole and parses its permissions into workingMatrix; the
// choosers and the two bulk buttons change that matrix in memory, and the store sees it when the
// role is saved or copied. Each role write checks the right to write "staff.roles", stores or
// deletes the role, then calls reloadRolesList, which rereads the roles and selects a row. List
// rows and the roles member share their index, so the two must be refilled together.
struct AccessChoice
{
    const char* text;
    char32_t glyph;
    const char* colour;
};
// The position in this table is the access level: the choosers are set with int(level) and read
// back with AccessLevel(index). Reordering the entries would show and grant the wrong level.
constexpr AccessChoice kAccessChoices[] = {
    {"Locked (Hidden)", 0xF023, "#EF4444"},
    {"View Only (Read)", 0xF06E, "#0EA5E9"},
    {"Full Access (Read & Write)", 0xF00C, "#10B981"},
};

// A null role leaves the button without an object name.
QPushButton* rolePageButton(const QString& text, const char* role, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    if (role)
        button->setObjectName(QString::fromLatin1(role));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

QFrame* StaffPage::buildRolesBanner(QWidget* page)
{
    auto* banner = new QFrame(page);
    banner->setObjectName(QStringLiteral("SubtlePanel"));
    auto* bannerRow = new QHBoxLayout(banner);
    bannerRow->setContentsMargins(14, 8, 14, 8);
    bannerRow->setSpacing(10);
    bannerRow->addWidget(IconFont::makeGlyphLabel(0xF505, QStringLiteral("#7C3AED"), 15, banner));
    auto* intro = new QLabel(
        QStringLiteral("Configure menu locks, submenu locks, and View-Only vs Read & Write permissions per role."),
        banner);
    intro->setObjectName(QStringLiteral("Muted"));
    intro->setStyleSheet(QStringLiteral("QLabel { background: transparent; }"));
    intro->setWordWrap(true);
    bannerRow->addWidget(intro, 1);
    bannerRow->addWidget(new QLabel(QStringLiteral("Test Workspace As:"), banner));
    previewSelector = new QComboBox(banner);
    previewSelector->setMinimumWidth(210);
    bannerRow->addWidget(previewSelector);
    // Filling the selector would also emit this signal, so reloadRolesList and showStoredPreview
    // block it while they work.
    connect(previewSelector, &QComboBox::currentIndexChanged, this, &StaffPage::previewRoleChosen);
    return banner;
}

// Creates the list and its three buttons as members, which the selection and permission code later
// enables or disables. The layout is returned without a parent, and the caller must add it to one.
QVBoxLayout* StaffPage::buildRoleListColumn(QWidget* page)
{
    auto* left = new QVBoxLayout;
    left->setSpacing(8);
    auto* buttons = new QHBoxLayout;
    newRoleButton = rolePageButton(QStringLiteral(" + New Role"), "PrimaryBtn", page);
    copyRoleButton = rolePageButton(QStringLiteral(" Copy"), nullptr, page);
    copyRoleButton->setIcon(IconFont::icon(0xF0C5, QColor("#6366F1"), 12));
    deleteRoleButton = rolePageButton(QString(), "DangerBtn", page);
    deleteRoleButton->setIcon(IconFont::icon(0xF2ED, QColor("#EF4444"), 12));
    deleteRoleButton->setToolTip(QStringLiteral("Delete selected custom role"));
    buttons->addWidget(newRoleButton, 1);
    buttons->addWidget(copyRoleButton);
    buttons->addWidget(deleteRoleButton);
    connect(newRoleButton, &QPushButton::clicked, this, &StaffPage::createNewRoleDialog);
    connect(copyRoleButton, &QPushButton::clicked, this, &StaffPage::duplicateSelectedRole);
    connect(deleteRoleButton, &QPushButton::clicked, this, &StaffPage::deleteSelectedRole);
    left->addLayout(buttons);
    // Its rows stand in the order of the roles member; onSelectedRoleChanged uses the row number
    // as the index.
    roleList = new QListWidget(page);
    roleList->setFixedWidth(250);
    roleList->setSpacing(3);
    connect(roleList, &QListWidget::currentRowChanged, this, &StaffPage::onSelectedRoleChanged);
    left->addWidget(roleList, 1);
    return left;
}

// Assembles the banner, the role list and the matrix. The matrix starts with no rows;
// populateMatrixTableFromCurrent makes them the first time a role is selected.
QWidget* StaffPage::buildRolesPage()
{
    auto* page = new QWidget(stack);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    layout->addWidget(buildRolesBanner(page));

    auto* body = new QHBoxLayout;
    body->setSpacing(16);
    body->addLayout(buildRoleListColumn(page));

    auto* right = new QVBoxLayout;
    right->setSpacing(10);
    auto* editRow = new QHBoxLayout;
    editRow->setSpacing(10);
    editRow->addWidget(new QLabel(QStringLiteral("Role:"), page));
    roleName = new QLineEdit(page);
    roleName->setPlaceholderText(QStringLiteral("Role Name (e.g. Branch Supervisor)"));
    roleName->setMinimumWidth(200);
    editRow->addWidget(roleName, 1);
    roleDescription = new QLineEdit(page);
    roleDescription->setPlaceholderText(QStringLiteral("Short description of responsibilities..."));
    editRow->addWidget(roleDescription, 2);
    right->addLayout(editRow);
    // The matrix buttons on a row of their own: beside the two edits they would squeeze them, or
    // be cut, on a laptop's screen.
    auto* matrixButtons = new QHBoxLayout;
    matrixButtons->setSpacing(10);
    matrixButtons->addStretch();
    allViewOnlyButton = rolePageButton(QStringLiteral("All View-Only"), "TableActionBtn", page);
    unlockAllButton = rolePageButton(QStringLiteral("Unlock All"), "TableActionBtn", page);
    saveRoleButton = rolePageButton(QStringLiteral("  Save Role Permissions"), "PrimaryBtn", page);
    saveRoleButton->setIcon(IconFont::icon(0xF00C, Qt::white, 13));
    // The two bulk buttons change the working matrix alone. Nothing is stored until the role is
    // saved, so choosing another role drops the change.
    connect(allViewOnlyButton, &QPushButton::clicked, this, [this] { setWorkingLevels(AccessLevel::ViewOnly); });
    connect(unlockAllButton, &QPushButton::clicked, this, [this] { setWorkingLevels(AccessLevel::FullAccess); });
    connect(saveRoleButton, &QPushButton::clicked, this, &StaffPage::saveSelectedRolePermissions);
    matrixButtons->addWidget(allViewOnlyButton);
    matrixButtons->addWidget(unlockAllButton);
    matrixButtons->addWidget(saveRoleButton);
    right->addLayout(matrixButtons);

    matrixTable = new QTableWidget(0, 3, page);
    matrixTable->setHorizontalHeaderLabels({QStringLiteral("Menu / Submenu Feature"),
                                            QStringLiteral("What It Controls"), QStringLiteral("Access Permission")});
    // One line a row: a title or description longer than its column is cut short with "…" and
    // carries the whole text in its tool tip, so the matrix keeps many rows in view on a laptop's
    // screen; the column titles take two lines where their column is narrower.
    auto* titles = new MeasuredHeaderView(matrixTable);
    titles->setTitlesWrap(true);
    // The header is replaced before the height, resize modes and widths are set, because those
    // settings belong to the header in place and would be lost with the old one.
    matrixTable->setHorizontalHeader(titles);
    UiKit::styleTable(matrixTable, 46);
    matrixTable->horizontalHeader()->setFixedHeight(46);
    RowsInView::keep(matrixTable);
    matrixTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    matrixTable->setWordWrap(false);
    matrixTable->setTextElideMode(Qt::ElideRight);
    // The table does not take ownership of a column's delegate, so the table is given as its
    // parent to have it deleted with it.
    for (int c : {0, 1})
        matrixTable->setItemDelegateForColumn(c, new QStyledItemDelegate(matrixTable));
    QHeaderView* header = matrixTable->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::Interactive);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    header->setSectionResizeMode(2, QHeaderView::Fixed);
    matrixTable->setColumnWidth(0, 210);
    // A starting width: the column is fixed for the user, but filling the matrix widens it if a
    // chooser needs more.
    matrixTable->setColumnWidth(2, 256);
    matrixTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    right->addWidget(matrixTable, 1);
    body->addLayout(right, 1);
    layout->addLayout(body, 1);
    return page;
}

// The store test comes first so that the rights are not read from a store that is not ready. A
// system role stays closed to editing even with full access.
bool StaffPage::roleEditable() const
{
    return storeReady() && !selectedRole.id.isEmpty() && !selectedRole.is_system
        && core->activePermissions().effectiveLevel(QStringLiteral("staff.roles")) == AccessLevel::FullAccess;
}

// An empty or unknown selectId selects the first role. The preview selector is rebuilt in the same
// pass, as it offers the same roles.
void StaffPage::reloadRolesList(const QString& selectId)
{
    ensureBuilt();
    if (!storeReady())
        return;
    const QString tenant = core->currentTenantId();
    // Runs before the roles are read, so that defaults it adds are already in this list.
    core->ensureDefaultRolesAndDepartments(tenant);
    roles = core->getRoles(tenant);
    int selectRow = 0;
    int previewIndex = 0;
    {
        // Clearing and refilling emit change signals. Unblocked, they would load half-filled
        // selections into the editor and could change the stored preview.
        const QSignalBlocker blockList(roleList);
        const QSignalBlocker blockPreview(previewSelector);
        roleList->clear();
        previewSelector->clear();
        // The entry for no preview takes index 0, so the role at i stands at i + 1: the third role
        // has i = 2 and preview index 3.
        previewSelector->addItem(QStringLiteral("My Account Default"), QString());
        const QString previewed = core->roleOverrideId();
        for (int i = 0; i < roles.size(); ++i) {
            const RoleDefinition& role = roles.at(i);
            auto* item = new QListWidgetItem(role.is_system ? IconFont::icon(0xF521, QColor("#F59E0B"), 14)
                                                            : IconFont::icon(0xF505, QColor("#6366F1"), 14),
                                             role.name, roleList);
            item->setData(Qt::UserRole, role.id);
            if (!selectId.isEmpty() && role.id == selectId)
                selectRow = i;
            previewSelector->addItem(role.name, role.id);
            if (!previewed.isEmpty() && role.id == previewed)
                previewIndex = i + 1;
        }
        previewSelector->setCurrentIndex(previewIndex);
        if (!roles.isEmpty())
            roleList->setCurrentRow(selectRow);
    }
    // The list's signal was blocked while the row was set, so the selection is loaded by hand,
    // also when the row number is the same as before.
    if (!roles.isEmpty())
        onSelectedRoleChanged(selectRow);
}

// Loads the role into the editor and replaces the working matrix, so unsaved changes to the role
// shown before are dropped.
void StaffPage::onSelectedRoleChanged(int row)
{
    ensureBuilt();
    // The list reports -1 when no row is current; the editor then keeps the role it has.
    if (row < 0 || row >= roles.size())
        return;
    selectedRole = roles.at(row);
    workingMatrix = PermissionMatrix::fromJsonString(selectedRole.permissions_json);
    roleName->setText(selectedRole.name);
    roleDescription->setText(selectedRole.description);
    // Both read from their start.
    roleName->setCursorPosition(0);
    roleDescription->setCursorPosition(0);
    // The text fields follow is_system alone, while the buttons below also need full access to the
    // roles.
    roleName->setReadOnly(selectedRole.is_system);
    roleDescription->setReadOnly(selectedRole.is_system);
    deleteRoleButton->setEnabled(roleEditable());
    saveRoleButton->setEnabled(roleEditable());
    populateMatrixTableFromCurrent();
}

// Brings each chooser in line with workingMatrix. It runs after a role is selected and after each
// change, so the table reflects the matrix and not the other way round.
void StaffPage::populateMatrixTableFromCurrent()
{
    ensureBuilt();
    // While this is set onLevelChosen ignores the choosers. Without it, setting an index below
    // would write to the matrix and start this fill again from inside the loop.
    fillingMatrix = true;
    const QList<PermissionCatalogEntry>& catalog = PermissionMatrix::catalog();
    // The choosers are made once and then only set: a chooser that is changing must not be
    // destroyed under its own signal.
    const bool fresh = matrixTable->rowCount() != catalog.size();
    matrixTable->setRowCount(int(catalog.size()));
    const bool editable = roleEditable();
    for (int i = 0; i < catalog.size(); ++i) {
        const PermissionCatalogEntry& entry = catalog.at(i);
        // The effective level is shown, reread for all the rows after each change, so a choice on
        // one key that alters what another resolves to appears at once.
        const int levelIndex = int(workingMatrix.effectiveLevel(entry.key));
        if (fresh) {
            auto* feature =
                new QTableWidgetItem(entry.isMenu ? entry.title : QStringLiteral("      ↳  ") + entry.title);
            QFont font = feature->font();
            font.setWeight(entry.isMenu ? QFont::ExtraBold : QFont::Medium);
            feature->setFont(font);
            if (entry.isMenu)
                feature->setIcon(IconFont::icon(0xF5FD, QColor("#4F46E5"), 13));
            // The tool tip repeats the cell's text because the column cuts long titles short.
            feature->setToolTip(feature->text());
            matrixTable->setItem(i, 0, feature);
            auto* what = new QTableWidgetItem(entry.description);
            what->setForeground(Theme::textMuted());
            what->setToolTip(entry.description);
            matrixTable->setItem(i, 1, what);
            // Made in the table's viewport, where the table keeps it: a chooser made loose and
            // handed over was styled twice.
            auto* cell = new QWidget(matrixTable->viewport());
            auto* box = new QHBoxLayout(cell);
            box->setContentsMargins(8, 4, 14, 4);
            auto* chooser = new QComboBox(cell);
            for (int l = 0; l < int(std::size(kAccessChoices)); ++l)
                chooser->addItem(IconFont::icon(kAccessChoices[l].glyph, QColor(kAccessChoices[l].colour), 12),
                                 QString::fromUtf8(kAccessChoices[l].text), l);
            box->addWidget(chooser);
            // The key is copied into the handler, since entry is a reference that ends with the
            // loop step.
            connect(chooser, &QComboBox::currentIndexChanged, this,
                    [this, key = entry.key](int index) { onLevelChosen(key, index); });
            // The table owns the cell from here on and deletes it with its row.
            matrixTable->setCellWidget(i, 2, cell);
            // The chooser shows its longest level whole.
            chooser->ensurePolished();
            // The 22 is the cell's left and right margins, 8 + 14. The column is widened and not
            // narrowed, so after the loop it fits the widest chooser.
            const int needed = chooser->sizeHint().width() + 22;
            if (matrixTable->columnWidth(2) < needed)
                matrixTable->setColumnWidth(2, needed);
        }
        auto* chooser = matrixTable->cellWidget(i, 2)->findChild<QComboBox*>();
        chooser->setCurrentIndex(levelIndex);
        chooser->setEnabled(editable);
    }
    fillingMatrix = false;
}

void StaffPage::onLevelChosen(const QString& key, int index)
{
    // Besides the fill guard, this drops -1, which a combo box reports when it has no current
    // entry and which is not a level.
    if (index < 0 || fillingMatrix)
        return;
    workingMatrix.setLevel(key, AccessLevel(index), true);
    // The full pass reuses the existing choosers, so the one whose signal is being handled here is
    // not destroyed.
    populateMatrixTableFromCurrent();
}

// Touches no stored data, so it asks for no write right; a system role is left alone, as it could
// not be saved.
void StaffPage::setWorkingLevels(AccessLevel level)
{
    if (selectedRole.id.isEmpty() || selectedRole.is_system)
        return;
    workingMatrix.setAll(level);
    populateMatrixTableFromCurrent();
}

void StaffPage::createNewRoleDialog()
{
    ensureBuilt();
    if (!storeReady() || !UiKit::writeAllowed(core->activePermissions(), QStringLiteral("staff.roles"), this))
        return;
    bool ok = false;
    const QString name =
        QInputDialog::getText(
            this, QStringLiteral("Create New Role"),
            QStringLiteral("Enter role name (e.g. Shift Supervisor, Sales Executive, Branch Auditor):"),
            QLineEdit::Normal, QString(), &ok)
            .trimmed();
    if (!ok || name.isEmpty())
        return;
    // The role is complete before it is stored: id, tenant, slug and permissions are set here, and
    // it is not a system role, so it can be edited and deleted.
    RoleDefinition role;
    role.id = VaultCore::newUuid();
    role.tenant_id = core->currentTenantId();
    role.name = name;
    role.slug = PermissionMatrix::slugify(name);
    role.description = QStringLiteral("Custom access role — configure menu and read/write permissions below");
    role.is_system = false;
    // Deny by default: a new role starts with every key Locked.
    role.permissions_json = PermissionMatrix::presetForSlug(QStringLiteral("staff")).toJsonString();
    if (!core->upsertRole(role, true)) {
        notSaved();
        return;
    }
    // Selecting the new role puts its matrix on the right, where the message below points.
    reloadRolesList(role.id);
    UiKit::showToast(this, QStringLiteral("Role created"),
                     name + QStringLiteral(" — customize its access matrix on the right."));
}

// A system role may be copied too, which gives an editable version of it. The copy takes the
// working matrix, unsaved choices included, but the name and description as stored, not as typed
// in the fields.
void StaffPage::duplicateSelectedRole()
{
    ensureBuilt();
    if (!storeReady() || selectedRole.id.isEmpty()
        || !UiKit::writeAllowed(core->activePermissions(), QStringLiteral("staff.roles"), this))
        return;
    // Starts from the whole role, so fields not set below, such as the description, carry over
    // unchanged.
    RoleDefinition copy = selectedRole;
    copy.id = VaultCore::newUuid();
    copy.name = selectedRole.name + QStringLiteral(" (Copy)");
    copy.slug = PermissionMatrix::slugify(copy.name);
    copy.is_system = false;
    copy.permissions_json = workingMatrix.toJsonString();
    if (!core->upsertRole(copy, true)) {
        notSaved();
        return;
    }
    reloadRolesList(copy.id);
    UiKit::showToast(this, QStringLiteral("Role duplicated"), copy.name);
}

void StaffPage::deleteSelectedRole()
{
    ensureBuilt();
    if (!storeReady() || selectedRole.id.isEmpty() || selectedRole.is_system
        || !UiKit::writeAllowed(core->activePermissions(), QStringLiteral("staff.roles"), this))
        return;
    QMessageBox ask(QMessageBox::Question, QStringLiteral("Delete Role"),
                    QStringLiteral("Delete custom role '") + selectedRole.name + QStringLiteral("'?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    ask.setObjectName(QStringLiteral("DeleteRoleQuestion"));
    ask.setDefaultButton(QMessageBox::NoButton);
    // Closing the question without an answer counts as No, because just Yes goes on.
    if (ask.exec() != QMessageBox::Yes)
        return;
    // Copied before the reload, which replaces selectedRole with another role while the message
    // still needs this name.
    const QString name = selectedRole.name;
    if (!core->deleteRole(core->currentTenantId(), selectedRole.id)) {
        notSaved();
        return;
    }
    // The deleted id cannot be selected again, so the empty id moves the selection to the first
    // role.
    reloadRolesList(QString());
    UiKit::showToast(this, QStringLiteral("Role deleted"), name);
}

// Stores the name, description and working matrix in one write. Until that succeeds the changes
// are on a copy, so a failed save leaves selectedRole and the editor as they were.
void StaffPage::saveSelectedRolePermissions()
{
    ensureBuilt();
    if (!storeReady() || selectedRole.id.isEmpty() || selectedRole.is_system
        || !UiKit::writeAllowed(core->activePermissions(), QStringLiteral("staff.roles"), this))
        return;
    RoleDefinition role = selectedRole;
    // A blank name keeps the old one, since a role must stay recognisable in the lists; a blank
    // description is accepted and clears the stored one.
    const QString name = roleName->text().trimmed();
    if (!name.isEmpty())
        role.name = name;
    // The slug follows the name, so renaming a role changes its slug while its id stays the same.
    role.slug = PermissionMatrix::slugify(role.name);
    role.description = roleDescription->text().trimmed();
    role.permissions_json = workingMatrix.toJsonString();
    role.updated_at = StaffRowParts::utcNowToTheSecond();
    if (!core->upsertRole(role, true)) {
        notSaved();
        return;
    }
    // Rereads the roles and selects the same one by id, because its row may have moved after a
    // rename.
    reloadRolesList(role.id);
    UiKit::showToast(this, QStringLiteral("Permissions saved"),
                     role.name + QStringLiteral(" access rules are now active."));
}

} // namespace zuvenika
