#include "pages/analytics/desks/ForeignBillsDeskDialog.h"

#include "store/VaultDatabase.h"
#include "store/families/suppliers/ForeignVendorBillSettlement.h"
#include "store/frame/FamilyRegistry.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace zuvenika {

namespace {

constexpr RegisterAction kBillsHeader[] = {
    {.text = "  FX Bureau Spread Desk (FX-BUR)",
     .glyph = 0xF51E,
     .glyphSize = 13,
     .glyphColour = "#059669",
     .look = RegisterAction::Look::Plain,
     .writes = false},
};

constexpr RegisterAction kBillsBook{.text = "  Book Foreign Vendor Bill (FX-SET)", .glyph = 0xF0AC};
constexpr RegisterAction kBillsSettle{.text = " Settle Wire && Post FX"};

constexpr RegisterChoice kBillsCurrencies[] = {{"USD"}, {"EUR"}, {"GBP"}, {"CNY"}, {"AED"}};

enum class BillsField : int { Supplier, Currency, Amount, Rate, Book };
using BillsKind = RegisterField::Kind;
constexpr RegisterField kBillsFields[] = {
    {.kind = BillsKind::Text,
     .text = "Foreign Supplier (e.g. Qingdao Bluewave Parts / Rotterdam Kestrel Supplies)",
     .stretch = 1,
     .clearedAfterWrite = true},
    {.kind = BillsKind::Choice, .choices = kBillsCurrencies, .width = RegisterField::Width::Minimum},
    {.kind = BillsKind::Number, .minimum = 1, .maximum = 999999999, .start = 5000},
    {.kind = BillsKind::Number, .minimum = 0.0001, .maximum = 999999, .start = 129.5, .decimals = 4},
    {.kind = BillsKind::Action, .action = &kBillsBook},
};

using BillsFit = RegisterColumn::Fit;
constexpr RegisterColumn kBillsColumns[] = {
    {"FX Ref #"},
    {"Supplier & Foreign Bill", BillsFit::Stretch},
    {"Booked A/P (Base)"},
    {"Settled Cash (Base)"},
    {"Realized FX Gain / Loss"},
    {"Actions", BillsFit::Painted},
};

constexpr RegisterFrame kBillsFrame{
    .title = "Multi-Currency Foreign Vendor Bills & Realized FX Gain/Loss (FX-SET)",
    .minimum = {950, 640},
    .open = {1180, 680}, // wider where the screen allows, so supplier names and the hint keep to a line
    .opening = RegisterFrame::Opening::Resize,
    .margins = {.top = 22},
    .header = RegisterFrame::Header::TitleRow,
    .headerText = "Foreign Supplier Bills (USD / EUR / GBP / CNY) & Realized FX Gain/Loss Settlement",
    .headerName = "CardTitle",
    .titleWraps = true,
    .titleStretch = 20,
    .headerActions = kBillsHeader,
    .form = {.panel = RegisterForm::Panel::CardRow, .fields = kBillsFields, .spacing = 8},
    .formFirst = true,
    .columns = kBillsColumns,
    .rowHeight = 46,
    .writeKey = "analytics.fx",
    .family = &FamilyRegistry::foreignVendorBills,
    // A list that cannot be read is said so; a booking then shows the store's refusal.
    .unreadable = RegisterFrame::Unreadable::Warn,
};

// The desk's amounts as the English locale writes them, sign kept: a loss of 0.004 reads "-0.00".
QString billFigure(double value)
{
    static const QLocale english(QLocale::English, QLocale::AnyScript, QLocale::AnyTerritory);
    return english.toString(value, 'f', 2);
}

QString billRate(double rate, int decimals = 2)
{
    return QString::number(rate, 'f', decimals);
}

} // namespace

ForeignBillsDeskDialog::ForeignBillsDeskDialog(RegisterDialog& dialog)
    : dialog(dialog)
{
}

void ForeignBillsDeskDialog::run(VaultDatabase* db, QWidget* page, std::function<void()> onSettled,
                                 const std::function<void()>& openBureau)
{
    if (!RegisterDialog::mayOpen(db, kBillsFrame, page))
        return;
    bool bureau = false;
    {
        RegisterDialog dialog(kBillsFrame, *db, page);
        ForeignBillsDeskDialog desk(dialog);
        desk.takeForm();
        dialog.setOnChanged(std::move(onSettled));
        dialog.setRefill([&desk] { desk.fill(); });
        dialog.run();
        bureau = desk.bureauAsked;
    }
    // The bureau opens over the page once this desk is gone, so closing it returns to the page.
    if (bureau && openBureau)
        openBureau();
}

bool ForeignBillsDeskDialog::settled(const ForeignVendorBillSettlement& bill)
{
    return bill.status == QLatin1String("settled");
}

double ForeignBillsDeskDialog::realisedDifference(const ForeignVendorBillSettlement& bill)
{
    return bill.foreign_amount * bill.booking_spot_rate - bill.foreign_amount * bill.settlement_spot_rate;
}

QString ForeignBillsDeskDialog::supplierText(const ForeignVendorBillSettlement& bill)
{
    return QStringLiteral("%1\n%2 %3 @ %4")
        .arg(bill.supplier_name, bill.foreign_currency, billFigure(bill.foreign_amount), billRate(bill.booking_spot_rate));
}

QString ForeignBillsDeskDialog::bookedText(const ForeignVendorBillSettlement& bill)
{
    return bill.base_currency + QLatin1Char(' ') + billFigure(bill.foreign_amount * bill.booking_spot_rate)
           + QLatin1Char('\n') + bill.booking_journal_number;
}

QString ForeignBillsDeskDialog::settledText(const ForeignVendorBillSettlement& bill)
{
    if (!settled(bill))
        return QStringLiteral("Open Payable");
    return bill.base_currency + QLatin1Char(' ') + billFigure(bill.foreign_amount * bill.settlement_spot_rate)
           + QStringLiteral("\n@ ") + billRate(bill.settlement_spot_rate);
}

QString ForeignBillsDeskDialog::gainLossText(const ForeignVendorBillSettlement& bill)
{
    if (!settled(bill))
        return QStringLiteral("Pending Wire");
    const double diff = realisedDifference(bill);
    return (diff >= 0 ? QStringLiteral("GAIN +") : QStringLiteral("LOSS ")) + bill.base_currency + QLatin1Char(' ')
           + billFigure(diff) + QLatin1Char('\n') + bill.settlement_journal_number;
}

void ForeignBillsDeskDialog::takeForm()
{
    const RegisterFormFields& form = dialog.fields();
    supplier = form.edit(BillsField::Supplier);
    currency = form.list(BillsField::Currency);
    amount = form.number(BillsField::Amount);
    rate = form.number(BillsField::Rate);
    rate->setPrefix(dialog.currency() + QStringLiteral(" / 1 = "));
    QObject::connect(form.button(BillsField::Book), &QPushButton::clicked, &dialog, [this] { book(); });
    QObject::connect(dialog.headerButton(0), &QPushButton::clicked, &dialog, [this] {
        bureauAsked = true;
        dialog.accept();
    });
}

void ForeignBillsDeskDialog::fill()
{
    dialog.setRecords(dialog.store().getForeignVendorBills(dialog.tenant()),
                      [this](const ForeignVendorBillSettlement& b, RegisterRow& row) {
                          row.setRecordNumber(b.ref_number);
                          row.setCell(1, supplierText(b));
                          row.setCell(2, bookedText(b));
                          row.setCell(3, settledText(b));
                          if (!settled(b)) {
                              row.setCell(4, gainLossText(b));
                              row.addAction(5, kBillsSettle, [this, b] { settle(b); });
                              return;
                          }
                          row.setStatusCell(4, gainLossText(b),
                                            realisedDifference(b) >= 0 ? QStringLiteral("#059669")
                                                                       : QStringLiteral("#DC2626"));
                          row.setCell(5, QStringLiteral("Settled"));
                      });
}

void ForeignBillsDeskDialog::book()
{
    if (!dialog.mayWrite())
        return;
    ForeignVendorBillSettlement bill;
    bill.supplier_name = supplier->text().trimmed();
    bill.foreign_currency = currency->currentText();
    bill.foreign_amount = amount->value();
    bill.booking_spot_rate = rate->value();
    bill.base_currency = dialog.currency();
    QString error;
    if (!dialog.store().bookForeignVendorBill(dialog.tenant(), bill, &error)) {
        dialog.refused(QStringLiteral("Booking Blocked"), error);
        return;
    }
    dialog.fields().clearAfterWrite();
    dialog.refill();
    dialog.notify(QStringLiteral("Foreign Vendor Bill Booked \u2014 ") + bill.ref_number,
                  QStringLiteral("GL ") + bill.booking_journal_number + QStringLiteral(" \u00b7 ") + dialog.currency()
                      + QLatin1Char(' ') + billFigure(amount->value() * rate->value()));
}

void ForeignBillsDeskDialog::settle(const ForeignVendorBillSettlement& bill)
{
    if (!dialog.mayWrite())
        return;
    bool ok = false;
    const double spot = QInputDialog::getDouble(
        &dialog, QStringLiteral("Settle Foreign Vendor Bill"),
        QStringLiteral("Enter payment-date spot rate (%1 per 1 %2; booked @ %3):")
            .arg(bill.base_currency, bill.foreign_currency, billRate(bill.booking_spot_rate, 4)),
        bill.booking_spot_rate, 0.0001, 999999, 4, &ok, Qt::WindowFlags(), 1);
    if (!ok)
        return;
    ForeignVendorBillSettlement done;
    QString error;
    if (!dialog.store().settleForeignVendorBillWithRealizedFx(dialog.tenant(), bill.id, spot, &done, &error)) {
        dialog.refused(QStringLiteral("Settlement Blocked"), error);
        return;
    }
    dialog.changed(QStringLiteral("FX Bill Settled \u2014 ") + done.ref_number,
                   QStringLiteral("Realized FX: %1 %2 \u00b7 GL %3")
                       .arg(done.base_currency, billFigure(realisedDifference(done)), done.settlement_journal_number));
}

} // namespace zuvenika
