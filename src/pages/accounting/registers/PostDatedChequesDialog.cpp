#include "pages/accounting/registers/PostDatedChequesDialog.h"

#include "core/Clock.h"
#include "core/MoneyText.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/finance/PostDatedChequeRecord.h"
#include "store/frame/FamilyRegistry.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>

namespace zuvenika {

namespace {

enum class ChequeField : int { Direction, Party, Bank, Number, DateLabel, Maturity, Amount, Notes, Log };

constexpr RegisterChoice kChequeDirections[] = {{"Incoming Customer Cheque", "incoming_customer"},
                                                {"Outgoing Supplier Cheque", "outgoing_supplier"}};
// Preset drawee banks; the field is free text and stored as typed.
constexpr RegisterChoice kChequeBanks[] = {
    {"KCB Bank Kenya"},  {"Equity Bank Kenya"},  {"Co-operative Bank of Kenya"}, {"NCBA Bank Kenya"},
    {"Absa Bank Kenya"}, {"Stanbic Bank Kenya"}, {"Standard Chartered Kenya"},   {"I&M Bank Kenya"},
};
constexpr RegisterAction kChequeLog{.text = "  Log Post-Dated Cheque", .glyph = 0xF067, .glyphSize = 13};
using ChequeKind = RegisterField::Kind;
constexpr RegisterField kChequeFields[] = {
    {.kind = ChequeKind::Choice,
     .name = "ChequeDirection",
     .choices = kChequeDirections,
     .width = RegisterField::Width::Fixed,
     .minimumWidth = 290},
    {.kind = ChequeKind::Text,
     .text = "Customer or Supplier Name *",
     .name = "ChequeParty",
     .stretch = 1,
     .width = RegisterField::Width::Placeholder},
    {.kind = ChequeKind::Editable, .name = "ChequeBank", .choices = kChequeBanks},
    {.kind = ChequeKind::Text,
     .text = "Cheque # (e.g. 004192) *",
     .name = "ChequeNumber",
     .width = RegisterField::Width::Placeholder,
     .minimumWidth = 240},
    {.kind = ChequeKind::Label, .text = "Maturity Date:", .row = 1},
    {.kind = ChequeKind::Date, .name = "ChequeMaturity", .row = 1, .start = 14},
    {.kind = ChequeKind::Money,
     .text = "Amount ",
     .name = "ChequeAmount",
     .row = 1,
     .minimum = 1,
     .maximum = 1000000000,
     .start = 25000,
     .groupDigits = true},
    {.kind = ChequeKind::Text,
     .text = "Invoice / LPO ref or banking notes (optional)...",
     .name = "ChequeNotes",
     .row = 1,
     .stretch = 1},
    {.kind = ChequeKind::Action, .row = 1, .action = &kChequeLog},
};

using ChequeFit = RegisterColumn::Fit;
constexpr RegisterColumn kChequeColumns[] = {
    {"PDC #"},           {"Party & Direction", ChequeFit::Stretch}, {"Bank & Cheque #"}, {"Maturity Date"},
    {"Amount & Status"}, {"Actions", ChequeFit::Actions},
};

constexpr RegisterFrame kChequeFrame{
    .title = "Post-Dated Cheques (PDC-XXXX) & Bank Clearing / Bounce Register",
    .minimum = {960, 620},
    .open = {1240, 680}, // wider where the screen allows, so parties and amounts keep to a line
    .opening = RegisterFrame::Opening::Resize,
    .spacing = 14,
    .header = RegisterFrame::Header::Badge,
    .headerText = "Post-Dated Cheques (PDC) & Bank Clearing Register",
    .captionText = "Track incoming customer cheques and outgoing supplier post-dated cheques \u2014 clear matured "
                   "cheques into Bank receipts/expenses in 1 click, or mark dishonoured cheques as Bounced to "
                   "re-open Deni with bank bounce fees.",
    .badgeGlyph = 0xF571,
    .accent = "#0D9488",
    .form = {.panel = RegisterForm::Panel::SubtlePanel,
             .fields = kChequeFields,
             .rowSpacing = 10,
             .spacing = 8,
             .keepWhole = true},
    .columns = kChequeColumns,
    .rowHeight = 46,
    .writeKey = "accounting.coa",
    .family = &FamilyRegistry::postDatedCheques,
};

constexpr RegisterAction kChequeClear{.text = " Clear", .look = RegisterAction::Look::Primary};
constexpr RegisterAction kChequeBounce{.text = " Bounce", .look = RegisterAction::Look::Danger};

bool openCheque(const PostDatedChequeRecord& c)
{
    return c.status == QLatin1String("pending") || c.status == QLatin1String("banked");
}

QString statusColour(const QString& status)
{
    if (status == QLatin1String("cleared"))
        return QStringLiteral("#059669");
    if (status == QLatin1String("bounced"))
        return QStringLiteral("#DC2626");
    return QStringLiteral("#4F46E5");
}

} // namespace

PostDatedChequesDialog::PostDatedChequesDialog(RegisterDialog& dialog, std::function<void()> settled)
    : dialog(dialog)
    , settled(std::move(settled))
{
}

bool PostDatedChequesDialog::matured(const PostDatedChequeRecord& cheque)
{
    if (!openCheque(cheque))
        return false;
    const QDate due = QDate::fromString(cheque.maturity_date.trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
    return due.isValid() && due <= Clock::today();
}

void PostDatedChequesDialog::run(VaultDatabase& db, QWidget* page, const std::function<void()>& settled)
{
    if (!RegisterDialog::mayOpen(&db, kChequeFrame, page))
        return;
    RegisterDialog dialog(kChequeFrame, db, page);
    PostDatedChequesDialog reg(dialog, settled);
    QObject::connect(dialog.fields().button(ChequeField::Log), &QPushButton::clicked, &dialog, [&reg] { reg.log(); });
    dialog.setRefill([&reg] { reg.fill(); });
    dialog.run();
}

void PostDatedChequesDialog::fill()
{
    dialog.setRecords(
        dialog.store().sharedPostDatedCheques(dialog.tenant()),
        [this](const PostDatedChequeRecord& c, RegisterRow& row) {
            row.setRecordNumber(c.pdc_number);
            row.setCell(1,
                        (c.direction == QLatin1String("incoming_customer") ? QStringLiteral("[INCOMING] ")
                                                                           : QStringLiteral("[OUTGOING] "))
                            + c.party_name);
            row.setCell(2, c.bank_name + QStringLiteral(" \u00B7 #") + c.cheque_number);
            if (matured(c))
                row.setStatusCell(3, c.maturity_date + QStringLiteral(" (MATURED)"), QStringLiteral("#D97706"));
            else
                row.setCell(3, c.maturity_date);
            QString amount = c.currency + u' ' + moneyText(c.amount) + QStringLiteral(" \u00B7 ") + c.status.toUpper();
            if (!c.linked_doc_number.isEmpty())
                amount += QStringLiteral(" (") + c.linked_doc_number + u')';
            row.setStatusCell(4, amount, statusColour(c.status));
            if (!openCheque(c)) {
                row.setCell(5,
                            c.status == QLatin1String("cleared") ? QStringLiteral("Cleared")
                                                                 : QStringLiteral("Dishonoured"));
                return;
            }
            row.setWidget(5, [this, c] {
                QHBoxLayout* cell = RegisterDialog::actionCell();
                dialog.addRowButton(cell, kChequeClear, [this, c] { clear(c); });
                dialog.addRowButton(cell, kChequeBounce, [this, c] { bounce(c); });
                return cell->parentWidget();
            });
        });
}

void PostDatedChequesDialog::log()
{
    RegisterFormFields& form = dialog.fields();
    QLineEdit* party = form.edit(ChequeField::Party);
    QLineEdit* number = form.edit(ChequeField::Number);
    QLineEdit* notes = form.edit(ChequeField::Notes);
    if (party->text().trimmed().isEmpty() || number->text().trimmed().isEmpty()) {
        dialog.warn(QStringLiteral("Missing Details"), QStringLiteral("Enter Party Name and Cheque Number."));
        return;
    }
    if (!dialog.mayWrite())
        return;
    PostDatedChequeRecord cheque;
    cheque.direction = form.list(ChequeField::Direction)->currentData().toString();
    cheque.party_name = party->text().trimmed();
    cheque.bank_name = form.list(ChequeField::Bank)->currentText().trimmed();
    cheque.cheque_number = number->text().trimmed();
    cheque.maturity_date = form.date(ChequeField::Maturity)->date().toString(QStringLiteral("yyyy-MM-dd"));
    cheque.amount = form.number(ChequeField::Amount)->value();
    cheque.currency = dialog.currency();
    cheque.notes = notes->text().trimmed();
    if (!dialog.store().upsertPostDatedCheque(dialog.tenant(), cheque)) {
        dialog.notSaved(QString());
        return;
    }
    party->clear();
    number->clear();
    notes->clear();
    dialog.refill();
    dialog.notify(QStringLiteral("Post-Dated Cheque Logged \u2014 ") + cheque.pdc_number,
                  cheque.bank_name + QStringLiteral(" #") + cheque.cheque_number + QStringLiteral(" \u00B7 Maturity ")
                      + cheque.maturity_date);
}

void PostDatedChequesDialog::refusedRow()
{
    dialog.refill();
    dialog.notSaved(QString());
}

void PostDatedChequesDialog::clear(const PostDatedChequeRecord& cheque)
{
    if (!dialog.mayWrite())
        return;
    FinancialDocument receipt;
    if (!dialog.store().clearPostDatedCheque(dialog.tenant(), cheque.id, &receipt)) {
        refusedRow();
        return;
    }
    dialog.refill();
    if (settled)
        settled();
    dialog.notify(QStringLiteral("Cheque Cleared \u2014 ") + cheque.pdc_number,
                  receipt.doc_number.isEmpty() ? QStringLiteral("Posted to Bank ledger.")
                                               : QStringLiteral("Posted ") + receipt.doc_number);
}

void PostDatedChequesDialog::bounce(const PostDatedChequeRecord& cheque)
{
    if (!dialog.mayWrite())
        return;
    bool ok = false;
    const double fee =
        QInputDialog::getDouble(&dialog, QStringLiteral("Dishonoured / Bounced Cheque \u2014 ") + cheque.pdc_number,
                                QStringLiteral("Optional bank dishonoured cheque fee (%1) to bill back to %2:")
                                    .arg(cheque.currency, cheque.party_name),
                                2500, 0, 1000000, 2, &ok, Qt::WindowFlags(), 1);
    if (!ok)
        return;
    FinancialDocument invoice;
    if (!dialog.store().bouncePostDatedCheque(dialog.tenant(), cheque.id, fee, &invoice)) {
        refusedRow();
        return;
    }
    dialog.refill();
    if (settled)
        settled();
    dialog.warn(QStringLiteral("Cheque Marked BOUNCED \u2014 ") + cheque.pdc_number,
                invoice.doc_number.isEmpty() ? QStringLiteral("Logged in Security Audit Trail.")
                                             : QStringLiteral("Re-opened Deni Invoice ") + invoice.doc_number);
}

} // namespace zuvenika
