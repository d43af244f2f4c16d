// The directory's row actions, the customer editor and removal.
#include "pages/customers/CustomersPage.h"

#include "core/PermissionMatrix.h"
#include "pages/customers/CustomerTableModel.h"
#include "store/VaultCore.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/theme/IconFont.h"
#include "ui/widgets/TypedNumberBox.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// Both cut-offs sit below 0.01, the smallest step the editor's two-decimal money boxes can hold.
// removeCustomer tests with a strict greater-than, so a leftover of 0.004 does not block a
// removal, while a debt or wallet credit of 0.01 does.
constexpr double kOpenDebt = 0.009;
constexpr double kOpenWallet = 0.005;

// One entry of the tier list: text is what the user reads, key is what goes into the record's
// price_tier. The two are kept apart so that a label can be reworded without touching stored
// customers.
struct TierChoice
{
    const char* text;
    const char* key;
};
// The order matters: index 0 is preselected for a new customer and is also the fallback for a
// stored key that is not in this list. Changing a key here would make records saved under the old
// one open on that fallback.
constexpr TierChoice kTiers[] = {{"Standard Retail Price List", "retail"},
                                 {"Trade / Contractor (Fundi / B2B)", "trade"},
                                 {"Distributor / Wholesale (1+ Qty Unlocks Wholesale)", "distributor"},
                                 {"VIP Member Tier", "vip"}};

// Builds one text input owned by parent. A glyph of 0 means no leading icon, as the order
// reference field uses it.
QLineEdit* editorLine(const QString& text, const QString& placeholder, char32_t glyph, const char* name,
                      QWidget* parent)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setPlaceholderText(placeholder);
    if (glyph)
        IconFont::attachLeadingIcon(edit, glyph, QColor(QStringLiteral("#64748B")));
    return edit;
}

// Builds a money input from 0 to 999,999,999 with two decimals, so a negative amount cannot be
// entered.
QDoubleSpinBox* editorAmount(const QString& prefix, double value, const char* name, QWidget* parent)
{
    auto* box = new TypedNumberBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setDecimals(2);
    // Range and decimals go in before the value, because a spin box clamps and rounds at the
    // moment setValue runs. Under Qt's default maximum of 99.99, a stored limit of 5000 would come
    // out as 99.99 and be saved that way.
    box->setRange(0, 999999999);
    box->setPrefix(prefix);
    box->setValue(value);
    return box;
}

// The customer editor's inputs.
struct CustomerForm
{
    // Plain pointers: the dialog is the parent of these widgets and deletes them, so the struct
    // may be copied freely but must not be used once the dialog is gone.
    QLineEdit* name;
    QLineEdit* phone;
    QLineEdit* email;
    QLineEdit* taxId;
    QLineEdit* lpo;
    QLineEdit* bank;
    QComboBox* tier;
    QDoubleSpinBox* discount;
    QDoubleSpinBox* limit;
    QDoubleSpinBox* opening;
    QSpinBox* points;
};

// Creates the inputs and fills them from stored, which is a default Customer when adding. Placing
// them in the layout is left to placeCustomerForm, and reading them back to readCustomerForm; a
// new field needs a line in all three.
CustomerForm customerForm(QDialog& dialog, const Customer& stored, bool editing, const QString& prefix)
{
    CustomerForm f;
    f.name = editorLine(stored.name, QStringLiteral("Full name or company name"), 0xF007, "name", &dialog);
    f.phone = editorLine(stored.phone, QStringLiteral("+254 712 345 678"), 0xF095, "phone", &dialog);
    f.email = editorLine(stored.email, QStringLiteral("accounts@company.co.ke"), 0xF0E0, "email", &dialog);
    f.taxId = editorLine(stored.tax_id, QStringLiteral("Optional Tax / KRA PIN"), 0xF2C1, "taxId", &dialog);
    f.lpo = editorLine(stored.lpo_no, QStringLiteral("Optional default LPO / PO number"), 0, "lpo", &dialog);
    f.bank = editorLine(stored.bank_account, QString(), 0xF19C, "bankAccount", &dialog);
    f.tier = new QComboBox(&dialog);
    f.tier->setObjectName(QStringLiteral("tier"));
    for (const TierChoice& t : kTiers)
        f.tier->addItem(QString::fromLatin1(t.text), QString::fromLatin1(t.key));
    // findData gives -1 for a key the list lacks, and qMax turns that into 0. A stored "vip"
    // selects index 3, an unknown key selects the retail entry, and that entry's key is what a
    // save then writes.
    f.tier->setCurrentIndex(editing ? qMax(f.tier->findData(stored.price_tier), 0) : 0);
    f.discount = new TypedNumberBox(&dialog);
    f.discount->setObjectName(QStringLiteral("discount"));
    f.discount->setRange(0, 80);
    // One decimal is kept, so a stored 12.34 is shown, and saved again, as 12.3.
    f.discount->setDecimals(1);
    f.discount->setSuffix(QStringLiteral(" %"));
    // Qt shows the special text in place of the number while the box is at its minimum, here 0.
    // The value read back is still 0, so 0 in tier_discount_percent is what stands for the
    // automatic rate.
    f.discount->setSpecialValueText(QStringLiteral("Auto Tier Rate"));
    f.discount->setValue(stored.tier_discount_percent);
    f.limit = editorAmount(prefix, stored.credit_limit, "creditLimit", &dialog);
    // The same rule as for the discount: a limit of 0 reads as this text and is stored as 0.
    f.limit->setSpecialValueText(QStringLiteral("No Credit Limit"));
    // No limit is set, so the till allows no credit without an approval: said where it is set.
    f.limit->setToolTip(QStringLiteral("No Credit Limit: each credit ('Deni') sale at the till then needs a Manager's "
                                       "or Owner's approval."));
    f.opening = editorAmount(prefix, stored.opening_debt, "openingDebt", &dialog);
    f.opening->setToolTip(QStringLiteral("Brought-forward Credit ('Deni') balance owed before using Zuvenika Rovez"));
    f.points = new TypedWholeBox(&dialog);
    f.points->setObjectName(QStringLiteral("points"));
    // Set before the value for the same reason as the money boxes: a whole-number spin box starts
    // with a maximum of 99, which would cut 1500 points down to 99.
    f.points->setRange(0, 9999999);
    f.points->setSuffix(QStringLiteral(" pts"));
    f.points->setValue(stored.loyalty_points);
    return f;
}

void placeCustomerForm(QFormLayout* form, const CustomerForm& f)
{
    form->addRow(QStringLiteral("Customer Name *:"), f.name);
    form->addRow(QStringLiteral("Phone Number:"), f.phone);
    form->addRow(QStringLiteral("Email Address:"), f.email);
    form->addRow(QStringLiteral("Tax / KRA PIN:"), f.taxId);
    form->addRow(QStringLiteral("Order Reference:"), f.lpo);
    form->addRow(QStringLiteral("Bank Account:"), f.bank);
    form->addRow(QStringLiteral("Price List Tier:"), f.tier);
    form->addRow(QStringLiteral("Negotiated Discount:"), f.discount);
    form->addRow(QStringLiteral("Credit Limit:"), f.limit);
    form->addRow(QStringLiteral("Opening Debt B/F:"), f.opening);
    form->addRow(QStringLiteral("Loyalty Points:"), f.points);
}

// The form's fields but the name into the record.
void readCustomerForm(const CustomerForm& f, Customer& c)
{
    // Only fields with an input are assigned here; id, tenant and whatever else the record carries
    // are left as the caller set them. The name is left out because the caller trims it and
    // refuses an empty one before this runs.
    c.phone = f.phone->text().trimmed();
    c.email = f.email->text().trimmed();
    c.tax_id = f.taxId->text().trimmed();
    c.bank_account = f.bank->text().trimmed();
    c.lpo_no = f.lpo->text().trimmed();
    // The key held as item data, not the label the user sees.
    c.price_tier = f.tier->currentData().toString();
    c.tier_discount_percent = f.discount->value();
    c.credit_limit = f.limit->value();
    c.opening_debt = f.opening->value();
    c.loyalty_points = f.points->value();
}

// Save and Cancel under the form; Cancel closes it, Save is the caller's.
QPushButton* addEditorButtons(QDialog& dialog, QVBoxLayout* root)
{
    auto* box = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, &dialog);
    QPushButton* save = box->button(QDialogButtonBox::Save);
    save->setText(QStringLiteral("Save"));
    save->setObjectName(QStringLiteral("PrimaryBtn"));
    save->setCursor(Qt::PointingHandCursor);
    box->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancel"));
    box->button(QDialogButtonBox::Cancel)->setCursor(Qt::PointingHandCursor);
    // Just the rejected signal is wired. Pressing Save does not close the dialog by itself, so the
    // caller's handler can leave it open, with the input intact, when a check or the write fails.
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    root->addWidget(box);
    return save;
}

} // namespace

// Runs the action behind a button in a directory row. An index that no longer maps to a customer
// is ignored, as is a button number without a case.
void CustomersPage::onDirectoryButton(const QModelIndex& index, int button)
{
    const Customer* shown = directoryModel->customerAt(index.row());
    if (!shown)
        return;
    // The row's own copy: a refresh during the action replaces the list it came from.
    const Customer row = *shown;
    switch (button) {
    case CustomerTableModel::PayDebtButton:
        openRecordDebtPaymentDialog(row);
        break;
    case CustomerTableModel::StatementButton:
        openCustomerStatementDialog(row);
        break;
    case CustomerTableModel::MessageButton:
        // Opens on SMS when a phone number is on file and falls back to email when it is empty.
        openDirectMessageDialog(row, row.phone.isEmpty() ? QStringLiteral("email") : QStringLiteral("sms"));
        break;
    case CustomerTableModel::EditButton:
        // Passing the address of the local copy works because the editor runs modally and returns
        // before row goes out of scope.
        openCustomerDialog(&row);
        break;
    case CustomerTableModel::RemoveButton:
        removeCustomer(row, tenant);
        break;
    default:
        break;
    }
}

// Adds a customer when the pointer is null and edits the given one otherwise. The pointer serves
// just for its id; the values shown come from the store.
void CustomersPage::openCustomerDialog(const Customer* customer)
{
    ensureBuilt();
    if (!db || !core->isOpen())
        return;
    // Editing needs level 2 or higher. Below that the dialog does not open, and the user is told
    // why.
    if (levelOf("customers.directory") < 2) {
        UiKit::showToast(this, QStringLiteral("View-only access"),
                         QStringLiteral("Your current role can view customer accounts, but cannot add or edit "
                                        "records."),
                         true);
        return;
    }
    // Taken once, so that the lookup, the second lookup on saving and the write all use the same
    // tenant even if the current one changes while the dialog is open.
    const QString tenantId = core->currentTenantId();
    const bool editing = customer != nullptr;
    // What the editor shows is the stored record, not the row's copy.
    Customer stored;
    // The record may have been removed since the directory was loaded; then there is nothing to
    // edit.
    if (editing && !core->findCustomerById(tenantId, customer->id, &stored)) {
        staleRecord();
        return;
    }

    QDialog dialog(this);
    dialog.setWindowTitle(editing ? QStringLiteral("Edit Customer Account") : QStringLiteral("Add Customer Account"));
    dialog.setMinimumWidth(480);
    auto* root = new QVBoxLayout(&dialog);
    root->setContentsMargins(24, 22, 24, 20);
    root->setSpacing(14);
    auto* form = new QFormLayout;
    form->setVerticalSpacing(10);
    root->addLayout(form);
    const CustomerForm fields = customerForm(dialog, stored, editing, currency() + u' ');
    placeCustomerForm(form, fields);
    QPushButton* save = addEditorButtons(dialog, root);

    // Filled after a successful write, because the record itself is local to the handler and the
    // toast comes after the dialog has closed.
    QString savedName;
    // Capturing by reference is sound because exec() below blocks, keeping these locals alive for
    // as long as the button can be clicked. Each early return except the one for a vanished record
    // leaves the dialog open for another try.
    connect(save, &QPushButton::clicked, &dialog, [&] {
        const QString trimmedName = fields.name->text().trimmed();
        if (trimmedName.isEmpty()) {
            UiKit::showToast(&dialog, QStringLiteral("Missing Details"), QStringLiteral("Enter the customer name."),
                             true);
            return;
        }
        // Checked again at the time of writing, since permissions may have changed after the
        // dialog opened.
        if (!UiKit::writeAllowed(core->activePermissions(), QStringLiteral("customers.directory"), &dialog))
            return;
        // Written from the record as stored now: what the editor does not show (the vehicle
        // number) stays as it is.
        Customer c;
        if (editing) {
            if (!core->findCustomerById(tenantId, stored.id, &c)) {
                // Closing as rejected makes exec() return something other than Accepted, so no
                // success toast follows the stale-record notice.
                dialog.reject();
                staleRecord();
                return;
            }
        } else {
            // A new customer gets its id here, on saving, so a cancelled dialog uses none. A retry
            // after a failed write gets a fresh one.
            c.id = VaultCore::newUuid();
        }
        c.tenant_id = tenantId;
        c.name = trimmedName;
        readCustomerForm(fields, c);
        QString error;
        if (!core->upsertCustomer(c, true, &error)) {
            RegisterDialog::showNotSaved(&dialog, error);
            return;
        }
        savedName = c.name;
        dialog.accept();
    });
    if (dialog.exec() == QDialog::Accepted)
        UiKit::showToast(this, editing ? QStringLiteral("Customer updated") : QStringLiteral("Customer added"),
                         savedName);
}

// Removes a customer after a balance check and a confirmation. It works with the tenant handed in
// rather than asking for the current one, so lookup, balances and deletion agree on whose record
// this is.
void CustomersPage::removeCustomer(const Customer& row, const QString& tenantOfRow)
{
    // Returns without a message, unlike the editor, when the level is below 2.
    if (!db || !core->isOpen() || levelOf("customers.directory") < 2)
        return;
    Customer stored;
    if (!core->findCustomerById(tenantOfRow, row.id, &stored)) {
        staleRecord();
        return;
    }
    // Open money stays with its customer: a debt or wallet credit is settled before removal.
    if (core->computeCustomerDebtBalance(tenantOfRow, stored) > kOpenDebt
        || core->getCustomerWalletBalance(tenantOfRow, stored.id) > kOpenWallet) {
        // Reached when either amount is above its cut-off: a customer with no debt but 50 in the
        // wallet is refused too.
        UiKit::showToast(this, QStringLiteral("Customer Not Removed"),
                         QStringLiteral("%1 still has an open balance or wallet credit; settle it first.")
                             .arg(stored.name),
                         true);
        return;
    }
    QMessageBox ask(QMessageBox::Question, QStringLiteral("Remove Customer"),
                    QStringLiteral("Remove ") + stored.name + u'?', QMessageBox::Yes | QMessageBox::No, this);
    ask.setObjectName(QStringLiteral("RemoveCustomerBox"));
    // The name is user input; as plain text, a name containing tags is shown literally instead of
    // being rendered.
    ask.setTextFormat(Qt::PlainText);
    // Enter on the freshly opened box answers No, so a removal takes a deliberate choice.
    ask.setDefaultButton(QMessageBox::No);
    if (ask.exec() != QMessageBox::Yes)
        return;
    if (!core->deleteCustomer(tenantOfRow, stored.id)) {
        RegisterDialog::showNotSaved(this, QString());
        // Reloads the page after a failed deletion, so that the list is drawn again from what is
        // stored.
        refresh();
        return;
    }
    UiKit::showToast(this, QStringLiteral("Customer removed"), stored.name);
}

} // namespace zuvenika
