// The chart-of-accounts tab: the accounts with their computed balances, the journals of every
// source, the ledger account form and the two-line journal form.
#include "pages/accounting/AccountingPage.h"

#include "core/Clock.h"
#include "core/PermissionMatrix.h"
#include "pages/accounting/AccountTableModel.h"
#include "pages/accounting/AccountingForm.h"
#include "pages/accounting/JournalTableModel.h"
#include "store/VaultCore.h"
#include "store/ledger/JournalEntry.h"
#include "store/settings/TenantConfig.h"
#include "ui/UiKit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLocale>
#include <QFormLayout>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>

namespace zuvenika {

namespace {

// A journal takes 1.00 or more; a smaller amount is refused with words over `over`.
bool journalAmountTaken(double amount, QWidget* over)
{
    // The one place for the limit: the test and both wordings below take it from here, so they
    // cannot disagree.
    constexpr double kSmallestJournal = 1.00;
    // The slack takes up binary rounding: 1.00 passes even if held a hair below, while 0.99, a
    // whole cent short, is refused.
    if (amount >= kSmallestJournal - 0.0001)
        return true;
    const QString smallest = QLocale(QLocale::English).toString(kSmallestJournal, 'f', 2);
    // Below half a cent the box counts as not filled in, so the words ask for an amount; 0.50 is
    // instead told that it is less than 1.00.
    UiKit::showToast(over, QStringLiteral("Amount not posted"),
                     amount < 0.005
                         ? QStringLiteral("Type the amount to post: a journal takes %1 or more. Nothing was posted.")
                               .arg(smallest)
                         : QStringLiteral("%1 is less than %2, the smallest amount a journal takes. Nothing was posted.")
                               .arg(QLocale(QLocale::English).toString(amount, 'f', 2), smallest),
                     true);
    return false;
}

} // namespace

// Shows the accounts from the last rebuild's read and reads the journals here, for the tenant that
// rebuildNow() stored. It must therefore run after those members are set; without a store the
// journal list is simply empty.
void AccountingPage::rebuildCoaAndJournals()
{
    ensureBuilt();
    const QString code = currency();
    accountsModel->setRows(chart, code);
    journalsModel->setRows(db ? core->getJournalEntries(tenant) : QList<JournalEntry>(), code);
}

// With an account given, edits it; with null, adds one. The pointer only supplies the id: the
// fields are filled from the record read again, so an outdated row cannot put old values into the
// form.
void AccountingPage::openAccountDialog(const LedgerAccount* existing)
{
    LedgerAccount stored;
    // This dereferences existing and core, so it must not run for a new account or without a
    // store. readyToOpen() sees to both: it tests the store first and calls this only when told to
    // reread.
    const auto reread = [&] { return core->findLedgerAccount(core->currentTenantId(), existing->id, &stored); };
    if (!readyToOpen(existing != nullptr, reread))
        return;
    // Taken once, so the reread at save and the write go to the tenant the form was opened for.
    const QString tenantId = core->currentTenantId();
    const bool editing = existing != nullptr;

    QDialog dialog(this);
    dialog.setWindowTitle(editing ? QStringLiteral("Edit Account \u2014 ") + stored.name
                                  : QStringLiteral("Add General Ledger Account"));
    QFormLayout* form = AccountingForm::frame(dialog, 460);
    auto* codeEdit = new QLineEdit(editing ? stored.code : QStringLiteral("6700"), &dialog);
    codeEdit->setObjectName(QStringLiteral("code"));
    auto* titleEdit = new QLineEdit(editing ? stored.name : QString(), &dialog);
    titleEdit->setObjectName(QStringLiteral("title"));
    // A type the list does not hold (an import's "Bank") stays the account's own.
    QComboBox* kind = AccountingForm::keptChoiceBox({QStringLiteral("Asset"), QStringLiteral("Liability"),
                                                     QStringLiteral("Equity"), QStringLiteral("Income"),
                                                     QStringLiteral("COGS"), QStringLiteral("Expense")},
                                                    editing ? &stored.account_type : nullptr,
                                                    QStringLiteral("Expense"), QStringLiteral("classification"), &dialog);
    // The range goes below zero because an opening balance may be negative.
    auto* opening = AccountingForm::amountBox(-999999999, 999999999, editing ? stored.opening_balance : 0.0,
                                              QStringLiteral("openingBalance"), &dialog);
    form->addRow(QStringLiteral("Account Code:"), codeEdit);
    form->addRow(QStringLiteral("Account Title:"), titleEdit);
    form->addRow(QStringLiteral("Account Classification:"), kind);
    form->addRow(QStringLiteral("Opening Balance:"), opening);
    QPushButton* save =
        AccountingForm::addButtonRow(dialog, QStringLiteral("  Save Account"), QStringLiteral("PrimaryBtn"));

    // Capturing by reference is sound here because exec() below keeps this function, and so its
    // locals, alive for as long as the button can be clicked.
    connect(save, &QPushButton::clicked, &dialog, [&] {
        const QString code = codeEdit->text().trimmed();
        const QString title = titleEdit->text().trimmed();
        // A blank code or title leaves the form open with nothing written; text of only spaces
        // counts as blank after the trim.
        if (code.isEmpty() || title.isEmpty())
            return;
        // Rights are tested at the click rather than on opening, so a change of role while the
        // form is open still counts.
        if (!UiKit::writeAllowed(core->activePermissions(), QStringLiteral("accounting.coa"), &dialog))
            return;
        LedgerAccount a;
        bool found = false;
        if (editing) {
            // Read once more, because the account may have been removed while the form was open.
            // The record is loaded into a, so fields the form does not show keep their stored
            // values through the save.
            if (!core->findLedgerAccount(tenantId, stored.id, &a)) {
                dialog.reject();
                staleRecord();
                return;
            }
            found = true;
        } else {
            // A new account under a stored code is that account: saved from its record, so its
            // reconciliation, flags and currency stay.
            for (const LedgerAccount& other : core->getLedgerAccounts(tenantId, false))
                if (other.code == code) {
                    a = other;
                    found = true;
                    break;
                }
        }
        // Only a code the store does not have gets a currency here: the tenant's base currency, or
        // KES when that is blank, the same fallback as currency(). An account found above keeps
        // its own.
        if (!found) {
            a.currency = core->tenantConfig().base_currency.trimmed();
            if (a.currency.isEmpty())
                a.currency = QStringLiteral("KES");
        }
        a.tenant_id = tenantId;
        a.code = code;
        a.name = title;
        a.account_type = kind->currentText();
        a.sub_type = a.account_type;
        a.opening_balance = opening->value();
        QString error;
        // A failed save leaves the form open with the typed values, so the user can correct them
        // and try again; the push and the close happen only after a successful write.
        if (!core->upsertLedgerAccount(a, true, &error)) {
            showNotSaved(&dialog, error);
            return;
        }
        pushSoon();
        dialog.accept();
    });
    dialog.exec();
}

// Posts one manual entry of exactly two lines that carry the same amount, so it balances by
// construction and needs no comparison of debits with credits.
void AccountingPage::openJournalEntryDialog()
{
    ensureBuilt();
    if (!db)
        return;
    const QString tenantId = core->currentTenantId();
    QDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Post Double-Entry General Journal Entry"));
    QFormLayout* form = AccountingForm::frame(dialog, 540);
    // Names by code, from the accounts themselves: a name is never cut out of an entry's text.
    QHash<QString, QString> names;
    auto* debit = new QComboBox(&dialog);
    debit->setObjectName(QStringLiteral("debitAccount"));
    auto* credit = new QComboBox(&dialog);
    credit->setObjectName(QStringLiteral("creditAccount"));
    for (const LedgerAccount& a : core->getLedgerAccounts(tenantId, true)) {
        // The code travels as item data beside the visible text, and the post reads only the data,
        // so the wording of the label can change freely.
        const QString text = a.code + QStringLiteral(" \u00B7 ") + a.name;
        debit->addItem(text, a.code);
        credit->addItem(text, a.code);
        names.insert(a.code, a.name);
    }
    // With nine or more accounts the credit side starts on the ninth, away from the debit side,
    // which starts on the first; with fewer, both start on the first.
    credit->setCurrentIndex(credit->count() > 8 ? 8 : 0);
    // The box takes what is typed and starts empty: an amount below the journal's smallest is refused
    // at the post with words, never replaced by another value.
    auto* amount = AccountingForm::amountBox(0.00, 999999999, 0.0, QStringLiteral("amount"), &dialog);
    auto* date = AccountingForm::dateBox(Clock::today(), QStringLiteral("journalDate"), &dialog);
    auto* memo = new QLineEdit(&dialog);
    memo->setObjectName(QStringLiteral("memo"));
    memo->setPlaceholderText(QStringLiteral("e.g. Owner capital injection, depreciation, or accrual adjustment"));
    form->addRow(QStringLiteral("Debit Account (Dr):"), debit);
    form->addRow(QStringLiteral("Credit Account (Cr):"), credit);
    form->addRow(QStringLiteral("Balanced Amount:"), amount);
    form->addRow(QStringLiteral("Journal Date:"), date);
    form->addRow(QStringLiteral("Memo / Narration:"), memo);
    QPushButton* post = AccountingForm::addButtonRow(dialog, QStringLiteral("  Post Balanced Journal Entry"),
                                                     QStringLiteral("PrimaryBtn"));

    connect(post, &QPushButton::clicked, &dialog, [&] {
        // Rights come before the amount, so a role that may not post is told that first.
        if (!UiKit::writeAllowed(core->activePermissions(), QStringLiteral("accounting.coa"), &dialog))
            return;
        if (!journalAmountTaken(amount->value(), &dialog))
            return;
        JournalEntry e;
        e.tenant_id = tenantId;
        e.entry_date = date->date().toString(QStringLiteral("yyyy-MM-dd"));
        e.memo = memo->text().trimmed();
        // A blank memo gets a standard text before the lines are made, because both lines copy it.
        if (e.memo.isEmpty())
            e.memo = QStringLiteral("Manual Journal Adjustment");
        e.source = QStringLiteral("manual");
        JournalLine dr;
        dr.account_code = debit->currentData().toString();
        dr.account_name = names.value(dr.account_code);
        dr.debit = amount->value();
        dr.memo = e.memo;
        JournalLine cr;
        cr.account_code = credit->currentData().toString();
        cr.account_name = names.value(cr.account_code);
        cr.credit = amount->value();
        cr.memo = e.memo;
        // For 500.00 the first line debits 500.00 and the second credits 500.00; both read the
        // same box, so the sides cannot differ.
        e.lines = {dr, cr};
        QString error;
        if (!core->upsertJournalEntry(e, true, &error)) {
            showNotSaved(&dialog, error);
            return;
        }
        pushSoon();
        dialog.accept();
    });
    dialog.exec();
}

} // namespace zuvenika
