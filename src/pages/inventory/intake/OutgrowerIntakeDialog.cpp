#include "pages/inventory/intake/OutgrowerIntakeDialog.h"

#include "pages/inventory/intake/IntakeRows.h"
#include "store/VaultDatabase.h"
#include "store/ledger/ExpenseBill.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

namespace zuvenika {

namespace {

RegisterFrame outgrowerFrame()
{
    RegisterFrame f;
    f.title = QStringLiteral("Agro-Vet / Commodity Aggregation, Moisture Shrinkage & Farmer Outgrower Payouts (OUT-GRW)");
    f.minWidth = 960;
    f.minHeight = 640;
    f.top = 22;
    f.rowHeight = 48;
    f.headerText =
        QStringLiteral("Farmer / Outgrower Produce Weigh-In, Tare & Moisture Shrinkage Deduction & Net Payout");
    f.columns = {QStringLiteral("Delivery #"), QStringLiteral("Farmer & Commodity"),
                 QStringLiteral("Gross / Tare / Moisture"), QStringLiteral("Net Payable Weight"),
                 QStringLiteral("Net Farmer Payout")};
    return f;
}

struct OutgrowerBox
{
    double from, to;
    int decimals;
    double start;
};

QDoubleSpinBox* outgrowerBox(const OutgrowerBox& spec, const QString& prefix, const QString& suffix, QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setRange(spec.from, spec.to);
    box->setDecimals(spec.decimals);
    box->setValue(spec.start);
    box->setPrefix(prefix);
    box->setSuffix(suffix);
    return box;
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
    RegisterDialog dialog(outgrowerFrame(), db, page);
    OutgrowerIntakeDialog intake(dialog);
    intake.buildForm();
    IntakeRows::run(dialog, [&intake] { intake.fill(); });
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

void OutgrowerIntakeDialog::buildForm()
{
    QFrame* card = dialog.addFormPanel(RegisterDialog::Panel::CardGrid);
    auto* grid = static_cast<QGridLayout*>(card->layout());
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    const QString cur = dialog.currency();
    farmer = IntakeRows::field(QStringLiteral("Farmer Full Name *"), card);
    growerCode = IntakeRows::field(QStringLiteral("Grower Code (e.g. FMR-104)"), card);
    commodity = IntakeRows::field(QStringLiteral("Commodity (e.g. Arabica Coffee Cherry / Maize Grain / Raw Milk) *"), card);
    gross = outgrowerBox({0.1, 1000000, 2, 105}, QString(), QStringLiteral(" kg gross"), card);
    tare = outgrowerBox({0, 50000, 2, 5}, QString(), QStringLiteral(" kg tare"), card);
    moisture = outgrowerBox({0, 60, 1, 4}, QString(), QStringLiteral("% moist ded"), card);
    price = outgrowerBox({0.1, 1000000, 2, 95}, cur + u' ', QStringLiteral("/kg"), card);
    advance = outgrowerBox({0, 10000000, 2, 0}, QStringLiteral("Input Ded ") + cur + u' ', QString(), card);
    payment = new QComboBox(card);
    payment->addItems({QStringLiteral("M-Pesa"), QStringLiteral("Cash"), QStringLiteral("Bank Transfer")});
    QPushButton* pay = dialog.makeActionButton(QStringLiteral("  Weigh && Pay Farmer (OUT-GRW)"), 0xF067, card);
    QObject::connect(pay, &QPushButton::clicked, &dialog, [this] { weighAndPay(); });

    const auto cell = [](std::initializer_list<std::pair<QWidget*, int>> widgets) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        for (const auto& [w, stretch] : widgets)
            row->addWidget(w, stretch);
        return row;
    };
    grid->addWidget(new QLabel(QStringLiteral("Farmer:"), card), 0, 0);
    grid->addWidget(farmer, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Grower # / Commodity:"), card), 0, 2);
    grid->addLayout(cell({{growerCode, 1}, {commodity, 2}}), 0, 3);
    // The weights and the prices each take a row of their own: side by side they would not fit the
    // window.
    grid->addWidget(new QLabel(QStringLiteral("Scale Weights:"), card), 1, 0);
    grid->addLayout(cell({{gross, 1}, {tare, 1}, {moisture, 1}}), 1, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Pricing & Payout:"), card), 2, 0);
    grid->addLayout(cell({{price, 1}, {advance, 1}, {payment, 0}, {pay, 0}}), 2, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 2);
    IntakeRows::keepControlsWhole(card);
    IntakeRows::lockIfUnreadable(dialog, QStringLiteral("outgrower_produce_deliveries_"), pay);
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
        row.setCell(2, QStringLiteral("Gross %1 kg \u00b7 Tare %2 kg\nMoist Ded %3% (-%4 kg)")
                           .arg(IntakeRows::plain(d.gross_weight_kg, 1), IntakeRows::plain(d.tare_weight_kg, 1),
                                IntakeRows::plain(d.moisture_deduction_percent, 1), IntakeRows::plain(moistureLoss(d), 2)));
        row.setCell(3, QStringLiteral("%1 kg\n@ %2 %3/kg")
                           .arg(IntakeRows::plain(netPayableWeight(d), 2), d.currency, RegisterDialog::amount(d.price_per_kg)));
        QString payout = d.currency + u' ' + RegisterDialog::amount(farmerPayout(d));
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
        IntakeRows::blocked(dialog, QStringLiteral("Produce Intake Blocked"), error);
        return;
    }
    farmer->clear();
    growerCode->clear();
    dialog.refill();
    dialog.notify(QStringLiteral("Outgrower Delivery Intaken \u2014 ") + d.delivery_number,
                  QStringLiteral("%1 kg added to stock \u00b7 Paid %2 %3 (%4)")
                      .arg(IntakeRows::plain(netPayableWeight(d), 2), d.currency,
                           RegisterDialog::amount(farmerPayout(d)), bill.ref_number));
}

} // namespace zuvenika
