#include "pages/staff/registers/ShiftCashCountDialog.h"

#include "core/MoneyText.h"
#include "pages/staff/StaffPayDocuments.h"
#include "services/printing/WrittenFileOpener.h"
#include "store/VaultDatabase.h"
#include "store/families/ledgerops/ShiftCashDenominationCount.h"
#include "store/frame/FamilyRegistry.h"
#include "store/settings/TenantConfig.h"
#include "ui/registers/RegisterDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace zuvenika {

namespace {

constexpr RegisterAction kCountRecord{.text = "  Record Shift Cash Count (CSH-CNT)", .glyph = 0xF51E};
constexpr RegisterAction kCountPdf{.text = " PDF",
                                   .glyph = 0xF1C1,
                                   .glyphColour = "#DC2626",
                                   .look = RegisterAction::Look::TableAction,
                                   .writes = false,
                                   .height = 28};

// The form's fields: the two names, the ten piece counts in screen order, the summary and the button.
enum class CountField : int { Cashier, Supervisor, FirstPiece, Summary = FirstPiece + 10, Record };
using CountKind = RegisterField::Kind;
#define ZUVENIKA_PIECE(face, r, c)                                                                                     \
    {                                                                                                                  \
        .kind = CountKind::Whole, .label = face "\u00d7", .row = r, .column = c, .minimum = 0, .maximum = 100000       \
    }
constexpr RegisterField kCountFields[] = {
    {.kind = CountKind::Text, .label = "Cashier:", .row = 0, .column = 1, .columnSpan = 3},
    {.kind = CountKind::Text,
     .value = "Shift Supervisor",
     .label = "Supervisor:",
     .row = 0,
     .column = 5,
     .columnSpan = 3},
    ZUVENIKA_PIECE("1000", 1, 1),
    ZUVENIKA_PIECE("500", 1, 3),
    ZUVENIKA_PIECE("200", 1, 5),
    ZUVENIKA_PIECE("100", 1, 7),
    ZUVENIKA_PIECE("50", 1, 9),
    ZUVENIKA_PIECE("40", 2, 1),
    ZUVENIKA_PIECE("20", 2, 3),
    ZUVENIKA_PIECE("10", 2, 5),
    ZUVENIKA_PIECE("5", 2, 7),
    ZUVENIKA_PIECE("1", 2, 9),
    {.kind = CountKind::Label,
     .row = 3,
     .column = 0,
     .columnSpan = 10,
     .stretch = 1,
     .style = "font-size: 12.5px; font-weight: 800; color: #059669;"},
    {.kind = CountKind::Action, .row = 3, .column = 0, .action = &kCountRecord},
};
#undef ZUVENIKA_PIECE

constexpr RegisterColumn kCountColumns[] = {
    {"Sheet #"},  {"Cashier & Supervisor", RegisterColumn::Fit::Stretch}, {"Physical Counted"}, {"System Expected"},
    {"Variance"}, {"Handover PDF", RegisterColumn::Fit::Widgets},
};

constexpr RegisterFrame kCountFrame{
    .title = "Shift Handover Cash-Count Denominations & Blind Drop Reconciliation (CSH-CNT)",
    .minimum = {940, 650},
    .margins = {.top = 22},
    .headerText = "Physical Notes & Coins Denomination Count vs System Expected Drawer Cash",
    .form = {.panel = RegisterForm::Panel::CardGrid, .fields = kCountFields, .spacing = 8},
    .columns = kCountColumns,
    .rowHeight = 46,
    .writeKey = "staff.attendance",
    .family = &FamilyRegistry::shiftCashCounts,
};

// The piece counts of a sheet in screen order, for reading and writing alike.
std::array<int*, 10> piecesOf(ShiftCashDenominationCount& c)
{
    return {&c.n1000, &c.n500, &c.n200, &c.n100, &c.n50, &c.c40, &c.c20, &c.c10, &c.c5, &c.c1};
}

QString countMoney(const QString& currency, double amount)
{
    return moneyText(amount, {.currency = currency});
}

} // namespace

ShiftCashCountDialog::ShiftCashCountDialog(RegisterDialog& dialog)
    : dialog(dialog)
{
}

void ShiftCashCountDialog::run(VaultDatabase* db, QWidget* page)
{
    if (!RegisterDialog::mayOpen(db, kCountFrame, page))
        return;
    RegisterDialog dialog(kCountFrame, *db, page);
    ShiftCashCountDialog count(dialog);
    count.takeForm();
    dialog.setRefill([&count] { count.fill(); });
    dialog.run();
}

QString ShiftCashCountDialog::summaryText(const QString& currency, double counted, double expected)
{
    const double variance = counted - expected;
    return QStringLiteral("Physical Counted: %1 %2   |   System Expected Drawer Cash: %1 %3   |   %4 (%1 %5)")
        .arg(currency, moneyText(counted), moneyText(expected), ShiftCashDenominationCount::varianceStatus(variance),
             moneyText(variance));
}

QString ShiftCashCountDialog::sheetFileName(const ShiftCashDenominationCount& count)
{
    return count.count_number + QStringLiteral("_HandoverCount.pdf");
}

void ShiftCashCountDialog::takeForm()
{
    const RegisterFormFields& form = dialog.fields();
    cashier = form.edit(CountField::Cashier);
    cashier->setText(dialog.store().activeOperatorDisplayName());
    supervisor = form.edit(CountField::Supervisor);
    for (int i = 0; i < int(pieces.size()); ++i) {
        pieces[std::size_t(i)] = form.whole(int(CountField::FirstPiece) + i);
        QObject::connect(pieces[std::size_t(i)], &QSpinBox::valueChanged, &dialog, [this] { updateSummary(); });
    }
    summary = form.label(CountField::Summary);
    // At the register's narrowest the line is wider than the room beside the button: it wraps.
    summary->setWordWrap(true);
    QObject::connect(form.button(CountField::Record), &QPushButton::clicked, &dialog, [this] { record(); });
    updateSummary();
}

ShiftCashDenominationCount ShiftCashCountDialog::counted() const
{
    ShiftCashDenominationCount count;
    const std::array<int*, 10> into = piecesOf(count);
    for (std::size_t i = 0; i < into.size(); ++i)
        *into[i] = pieces[i]->value();
    return count;
}

void ShiftCashCountDialog::updateSummary()
{
    // The expected cash is read anew at each change: a sale meanwhile shows.
    summary->setText(summaryText(dialog.currency(), counted().countedTotal(),
                                 dialog.store().computeExpectedShiftDrawerCash(dialog.tenant())));
}

void ShiftCashCountDialog::fill()
{
    dialog.setRecords(
        dialog.store().getShiftCashCounts(dialog.tenant()),
        [this](const ShiftCashDenominationCount& c, RegisterRow& row) {
            row.setRecordNumber(c.count_number);
            row.setCell(1, c.cashier_name + QStringLiteral(" \u2192 ") + c.supervisor_name);
            row.setCell(2, countMoney(c.currency, c.countedTotal()));
            row.setCell(3, countMoney(c.currency, c.system_expected_cash));
            const QString status = ShiftCashDenominationCount::varianceStatus(c.variance());
            row.setStatusCell(4, status + QStringLiteral(" (") + countMoney(c.currency, c.variance()) + u')',
                              status == QLatin1String("SHORT") ? QStringLiteral("#DC2626") : QStringLiteral("#059669"));
            // The button keeps the sheet as this fill read it.
            row.setWidget(5, [this, c] { return dialog.rowButton(kCountPdf, [this, c] { exportSheet(c); }); });
        });
}

void ShiftCashCountDialog::record()
{
    if (!dialog.mayWrite())
        return;
    ShiftCashDenominationCount count = counted();
    count.cashier_name = cashier->text().trimmed();
    count.supervisor_name = supervisor->text().trimmed();
    // Read again now, not taken from the summary: a sale since the last piece change counts.
    count.system_expected_cash = dialog.store().computeExpectedShiftDrawerCash(dialog.tenant());
    count.currency = dialog.currency();
    if (!dialog.store().recordShiftCashDenominationCount(dialog.tenant(), count)) {
        dialog.notSaved(QString());
        return;
    }
    dialog.refill();
    dialog.notify(QStringLiteral("Shift Cash Count Saved \u2014 ") + count.count_number,
                  ShiftCashDenominationCount::varianceStatus(count.variance()) + QStringLiteral(" \u00b7 ")
                      + dialog.money(count.countedTotal()));
}

void ShiftCashCountDialog::exportSheet(const ShiftCashDenominationCount& count)
{
    const QString path =
        RegisterDialog::askSavePath(&dialog, QStringLiteral("Export Shift Handover Denomination Sheet PDF"),
                                    sheetFileName(count), QStringLiteral("PDF Document (*.pdf)"));
    if (path.isEmpty())
        return;
    const QString html = StaffPayDocuments::handoverSheetHtml(count, dialog.store().tenantConfig().name);
    if (!StaffPayDocuments::writePdf(path, html)) {
        dialog.warn(QStringLiteral("File not saved"), path);
        return;
    }
    WrittenFileOpener::open(path);
}

} // namespace zuvenika
