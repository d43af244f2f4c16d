#include "pages/inventory/intake/TradeInDialog.h"

#include "pages/inventory/intake/IntakeRows.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

namespace zuvenika {

namespace {

RegisterFrame tradeInFrame()
{
    RegisterFrame f;
    f.title = QStringLiteral("Customer Trade-In, Buy-Back & Part-Exchange Valuation Register (TRD)");
    f.minWidth = 950;
    f.minHeight = 640;
    f.top = 22;
    f.rowHeight = 46;
    f.headerText = QStringLiteral(
        "Customer Trade-In & Part-Exchange \u2014 Intake Pre-Owned Asset to Stock & Collect Net Upgrade Top-Up");
    f.columns = {QStringLiteral("Trade-In #"), QStringLiteral("Customer & KYC ID"),
                 QStringLiteral("Traded Asset & Serial/IMEI"), QStringLiteral("Trade Credit \u2192 Est. Resale"),
                 QStringLiteral("Net Top-Up Paid & Receipt")};
    f.stretchColumn = 2;
    return f;
}

QDoubleSpinBox* tradeInMoney(double from, double start, const QString& currency, QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setRange(from, 99999999);
    box->setDecimals(2);
    box->setPrefix(currency + u' ');
    box->setValue(start);
    return box;
}

// Controls side by side in one grid cell; the first takes the spare width.
QHBoxLayout* tradeInRow(QWidget* first, QWidget* second)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(first, 1);
    row->addWidget(second);
    return row;
}

QString wholeAmount(double value)
{
    return QLocale(QLocale::English).toString(value, 'f', 0);
}

} // namespace

TradeInDialog::TradeInDialog(RegisterDialog& dialog)
    : dialog(dialog)
{
}

void TradeInDialog::run(VaultDatabase& db, QWidget* page)
{
    if (!RegisterDialog::storeReady(&db))
        return;
    RegisterDialog dialog(tradeInFrame(), db, page);
    TradeInDialog tradeIn(dialog);
    tradeIn.buildForm();
    IntakeRows::run(dialog, [&tradeIn] { tradeIn.fill(); });
}

QString TradeInDialog::topUpText(const CustomerTradeInRecord& record)
{
    const double topUp = std::max(record.new_purchase_gross_amount - record.agreed_trade_in_credit, 0.0);
    return record.currency + u' ' + RegisterDialog::amount(topUp)
        + (record.receipt_doc_number.isEmpty() ? QStringLiteral("\nDirect Buy-Back") : u'\n' + record.receipt_doc_number);
}

void TradeInDialog::buildForm()
{
    QFrame* card = dialog.addFormPanel(RegisterDialog::Panel::CardGrid);
    auto* grid = static_cast<QGridLayout*>(card->layout());
    grid->setHorizontalSpacing(8);
    customer = IntakeRows::field(QStringLiteral("Customer Full Name"), card);
    idNumber = IntakeRows::field(QStringLiteral("National ID / Passport # (Anti-theft KYC)"), card);
    asset = IntakeRows::field(QStringLiteral("Traded-In Device / Asset (e.g. iPhone 13 128GB / Old 100Ah Solar Battery)"), card);
    serial = IntakeRows::field(QStringLiteral("Serial / IMEI #"), card);
    grade = new QComboBox(card);
    grade->addItems({QStringLiteral("Grade A (Mint)"), QStringLiteral("Grade B (Good)"),
                     QStringLiteral("Grade C (Refurb Needed)")});
    credit = tradeInMoney(1, 35000, dialog.currency(), card);
    resale = tradeInMoney(1, 46000, dialog.currency(), card);
    gross = tradeInMoney(0, 85000, dialog.currency(), card);
    payment = new QComboBox(card);
    payment->addItems({QStringLiteral("M-Pesa"), QStringLiteral("Cash"), QStringLiteral("Card")});
    QPushButton* complete =
        dialog.makeActionButton(QStringLiteral("  Complete Trade-In && Intake Stock (TRD)"), 0xF021, card);
    QObject::connect(complete, &QPushButton::clicked, &dialog, [this] { this->complete(); });

    grid->addWidget(new QLabel(QStringLiteral("Customer:"), card), 0, 0);
    grid->addWidget(customer, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("ID / KYC #:"), card), 0, 2);
    grid->addWidget(idNumber, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Traded Asset:"), card), 1, 0);
    grid->addWidget(asset, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("IMEI / Grade:"), card), 1, 2);
    grid->addLayout(tradeInRow(serial, grade), 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Trade Credit / Resale:"), card), 2, 0);
    grid->addLayout(tradeInRow(credit, resale), 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("New Gross & Pay:"), card), 2, 2);
    grid->addLayout(tradeInRow(gross, payment), 2, 3);
    // On a row of its own at the end: beside the amounts it would not fit the window.
    grid->addWidget(complete, 3, 0, 1, 4, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    IntakeRows::keepControlsWhole(card);
    IntakeRows::lockIfUnreadable(dialog, QStringLiteral("customer_trade_ins_"), complete);
}

void TradeInDialog::fill()
{
    const SharedRecords<CustomerTradeInRecord> records = dialog.store().sharedCustomerTradeIns(dialog.tenant());
    dialog.setRecords(records, [](const CustomerTradeInRecord& t, RegisterRow& row) {
        row.setRecordNumber(t.trade_in_number);
        row.setCell(1, t.customer_id_number.isEmpty() ? t.customer_name
                                                      : t.customer_name + QStringLiteral("\nID: ") + t.customer_id_number);
        QString asset = t.traded_item_name + QStringLiteral(" (") + t.condition_grade + u')';
        if (!t.serial_or_imei.isEmpty())
            asset += QStringLiteral("\nSN/IMEI: ") + t.serial_or_imei;
        row.setCell(2, asset);
        row.setCell(3, QStringLiteral("Credit %1 %2\nResale %1 %3")
                           .arg(t.currency, wholeAmount(t.agreed_trade_in_credit), wholeAmount(t.estimated_resale_price)));
        row.setStatusCell(4, topUpText(t), QStringLiteral("#059669"));
    });
}

void TradeInDialog::complete()
{
    if (!dialog.mayWrite())
        return;
    CustomerTradeInRecord record;
    record.customer_name = customer->text().trimmed();
    if (record.customer_name.isEmpty())
        record.customer_name = QStringLiteral("Walk-in Trade-In Client");
    record.customer_id_number = idNumber->text().trimmed();
    record.traded_item_name = asset->text().trimmed();
    record.serial_or_imei = serial->text().trimmed();
    record.condition_grade = grade->currentText().section(QStringLiteral(" ("), 0, 0);
    record.agreed_trade_in_credit = credit->value();
    record.estimated_resale_price = resale->value();
    record.new_purchase_gross_amount = gross->value();
    record.payment_method = payment->currentText();
    record.currency = dialog.currency();
    FinancialDocument receipt;
    QString error;
    if (!dialog.store().recordCustomerTradeInExchange(dialog.tenant(), record, QStringLiteral("New Upgrade Device"),
                                                      &receipt, &error)) {
        IntakeRows::blocked(dialog, QStringLiteral("Trade-In Blocked"), error);
        return;
    }
    asset->clear();
    serial->clear();
    dialog.refill();
    QString detail = QStringLiteral("Intook to catalog stock");
    if (!record.receipt_doc_number.isEmpty())
        detail += QStringLiteral(" \u00b7 Top-Up Receipt ") + record.receipt_doc_number;
    dialog.notify(QStringLiteral("Trade-In Completed \u2014 ") + record.trade_in_number, detail);
}

} // namespace zuvenika
