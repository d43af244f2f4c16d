#include "pages/inventory/intake/OutgrowerIntakeDialog.h"

#include "core/MoneyText.h"
#include "store/VaultDatabase.h"
#include "store/frame/FamilyRegistry.h"
#include "store/ledger/ExpenseBill.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace zuvenika {

namespace {

constexpr RegisterChoice kOutgrowerPayments[] = {{"M-Pesa"}, {"Cash"}, {"Bank Transfer"}};
constexpr RegisterAction kOutgrowerPay{.text = "  Weigh && Pay Farmer (OUT-GRW)", .glyph = 0xF067};

enum class OutgrowerField : int { Farmer, GrowerCode, Commodity, Gross, Tare, Moisture, Price, Advance, Payment, Pay };
using OutgrowerKind = RegisterField::Kind;
// The weights and the prices each take a row of their own: side by side they would not fit the
// window.
constexpr RegisterField kOutgrowerFields[] = {
    {.kind = OutgrowerKind::Text, .text = "Farmer Full Name *", .label = "Farmer:", .row = 0, .column = 1},
    {.kind = OutgrowerKind::Text,
     .text = "Grower Code (e.g. FMR-104)",
     .label = "Grower # / Commodity:",
     .row = 0,
     .column = 3,
     .stretch = 1},
    {.kind = OutgrowerKind::Text,
     .text = "Commodity (e.g. Arabica Coffee Cherry / Maize Grain / Raw Milk) *",
     .row = 0,
     .column = 3,
     .stretch = 2},
    {.kind = OutgrowerKind::Number,
     .label = "Scale Weights:",
     .row = 1,
     .column = 1,
     .columnSpan = 3,
     .stretch = 1,
     .minimum = 0.1,
     .maximum = 1000000,
     .start = 105,
     .suffix = " kg gross"},
    {.kind = OutgrowerKind::Number,
     .row = 1,
     .column = 1,
     .stretch = 1,
     .maximum = 50000,
     .start = 5,
     .suffix = " kg tare"},
    {.kind = OutgrowerKind::Number,
     .row = 1,
     .column = 1,
     .stretch = 1,
     .maximum = 60,
     .start = 4,
     .decimals = 1,
     .suffix = "% moist ded"},
    {.kind = OutgrowerKind::Money,
     .label = "Pricing & Payout:",
     .row = 2,
     .column = 1,
     .columnSpan = 3,
     .stretch = 1,
     .minimum = 0.1,
     .maximum = 1000000,
     .start = 95,
     .suffix = "/kg"},
    {.kind = OutgrowerKind::Money, .text = "Input Ded ", .row = 2, .column = 1, .stretch = 1, .maximum = 10000000},
    {.kind = OutgrowerKind::Choice, .row = 2, .column = 1, .choices = kOutgrowerPayments},
    {.kind = OutgrowerKind::Action, .row = 2, .column = 1, .action = &kOutgrowerPay},
};
constexpr int kOutgrowerStretch[] = {1, 1, 3, 2};

constexpr RegisterColumn kOutgrowerColumns[] = {
    {"Delivery #"},
    {"Farmer & Commodity", RegisterColumn::Fit::Stretch},
    {"Gross / Tare / Moisture"},
    {"Net Payable Weight"},
    {"Net Farmer Payout"},
};

constexpr RegisterFrame kOutgrowerFrame{
    .title = "Agro-Vet / Commodity Aggregation, Moisture Shrinkage & Farmer Outgrower Payouts (OUT-GRW)",
    .minimum = {960, 640},
    .open = {1180, 680},
    .opening = RegisterFrame::Opening::Resize,
    .margins = {.top = 22},
    .headerText = "Farmer / Outgrower Produce Weigh-In, Tare & Moisture Shrinkage Deduction & Net Payout",
    .form = {.panel = RegisterForm::Panel::CardGrid,
             .fields = kOutgrowerFields,
             .spacing = 10,
             .cellSpacing = 8,
             .columnStretch = kOutgrowerStretch,
             .keepWhole = true},
    .columns = kOutgrowerColumns,
    .rowHeight = 48,
    .family = &FamilyRegistry::outgrowerProduceDeliveries,
};

QString outgrowerWeight(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

double outgrowerBase(const OutgrowerProduceDelivery& d)
{
    return std::max(d.gross_weight_kg - d.tare_weight_kg, 0.0);
}

double outgrowerDeduction(const OutgrowerProduceDelivery& d)
{
    return std::clamp(d.moisture_deduction_percent, 0.0, 90.0);
}

} // namespace

OutgrowerIntakeDialog::OutgrowerIntakeDialog(RegisterDialog& dialog)
    : dialog(dialog)
{
}

void OutgrowerIntakeDialog::run(VaultDatabase& db, QWidget* page)
{
    if (!RegisterDialog::storeReady(&db))
        return;
    RegisterDialog dialog(kOutgrowerFrame, db, page);
    OutgrowerIntakeDialog intake(dialog);
    intake.takeForm();
    dialog.setRefill([&intake] { intake.fill(); });
    dialog.run();
}

double OutgrowerIntakeDialog::moistureLoss(const OutgrowerProduceDelivery& d)
{
    return outgrowerDeduction(d) / 100 * outgrowerBase(d);
}

double OutgrowerIntakeDialog::netPayableWeight(const OutgrowerProduceDelivery& d)
{
    return std::max(outgrowerBase(d) * (1 - outgrowerDeduction(d) / 100), 0.0);
}

double OutgrowerIntakeDialog::farmerPayout(const OutgrowerProduceDelivery& d)
{
    return std::max(d.price_per_kg * netPayableWeight(d) - d.input_advance_deducted, 0.0);
}

void OutgrowerIntakeDialog::takeForm()
{
    const RegisterFormFields& form = dialog.fields();
    farmer = form.edit(OutgrowerField::Farmer);
    growerCode = form.edit(OutgrowerField::GrowerCode);
    commodity = form.edit(OutgrowerField::Commodity);
    gross = form.number(OutgrowerField::Gross);
    tare = form.number(OutgrowerField::Tare);
    moisture = form.number(OutgrowerField::Moisture);
    price = form.number(OutgrowerField::Price);
    advance = form.number(OutgrowerField::Advance);
    payment = form.list(OutgrowerField::Payment);
    QObject::connect(form.button(OutgrowerField::Pay), &QPushButton::clicked, &dialog, [this] { weighAndPay(); });
}

void OutgrowerIntakeDialog::fill()
{
    const SharedRecords<OutgrowerProduceDelivery> list = dialog.store().sharedOutgrowerProduceDeliveries(dialog.tenant());
    dialog.setRecords(list, [](const OutgrowerProduceDelivery& d, RegisterRow& row) {
        row.setRecordNumber(d.delivery_number);
        QString who = d.farmer_name;
        if (!d.farmer_member_code.isEmpty())
            who += QStringLiteral(" [") + d.farmer_member_code + u']';
        row.setCell(1, who + u'\n' + d.commodity_name);
        row.setCell(2,
                    QStringLiteral("Gross %1 kg \u00b7 Tare %2 kg\nMoist Ded %3% (-%4 kg)")
                        .arg(outgrowerWeight(d.gross_weight_kg, 1), outgrowerWeight(d.tare_weight_kg, 1),
                             outgrowerWeight(d.moisture_deduction_percent, 1), outgrowerWeight(moistureLoss(d), 2)));
        row.setCell(3,
                    QStringLiteral("%1 kg\n@ %2 %3/kg")
                        .arg(outgrowerWeight(netPayableWeight(d), 2), d.currency, moneyText(d.price_per_kg)));
        QString payout = moneyText(farmerPayout(d), {.currency = d.currency});
        if (!d.expense_number.isEmpty())
            payout += u'\n' + d.expense_number;
        row.setStatusCell(4, payout, QStringLiteral("#059669"));
    });
}

void OutgrowerIntakeDialog::weighAndPay()
{
    if (!dialog.mayWrite())
        return;
    OutgrowerProduceDelivery d;
    d.farmer_name = farmer->text().trimmed();
    d.farmer_member_code = growerCode->text().trimmed();
    d.commodity_name = commodity->text().trimmed();
    d.gross_weight_kg = gross->value();
    d.tare_weight_kg = tare->value();
    d.moisture_deduction_percent = moisture->value();
    d.price_per_kg = price->value();
    d.input_advance_deducted = advance->value();
    d.payment_method = payment->currentText();
    d.currency = dialog.currency();
    ExpenseBill bill;
    QString error;
    if (!dialog.store().recordOutgrowerProduceIntake(dialog.tenant(), d, &bill, &error)) {
        dialog.refused(QStringLiteral("Produce Intake Blocked"), error);
        return;
    }
    farmer->clear();
    growerCode->clear();
    dialog.refill();
    dialog.notify(
        QStringLiteral("Outgrower Delivery Intaken \u2014 ") + d.delivery_number,
        QStringLiteral("%1 kg added to stock \u00b7 Paid %2 %3 (%4)")
            .arg(outgrowerWeight(netPayableWeight(d), 2), d.currency, moneyText(farmerPayout(d)), bill.ref_number));
}

} // namespace zuvenika
