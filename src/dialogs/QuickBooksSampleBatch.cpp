#include "dialogs/QuickBooksSampleBatch.h"

#include "core/Clock.h"

#include <QDate>
#include <QStringList>

namespace zuvenika {

namespace {

// One IIF line: its cells joined by tabs.
QString iifLine(const QStringList& cells)
{
    return cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

// The invoice's lines, each a sale of a product, and the VAT on them.
QString invoiceBlock(const QString& date, const QString& number, const QString& customer,
                     const QList<QStringList>& sales)
{
    double net = 0;
    QString spl;
    for (const QStringList& s : sales) {
        const double quantity = s.at(2).toDouble();
        const double price = s.at(3).toDouble();
        net += quantity * price;
        spl += iifLine({"SPL", "INVOICE", date, "Sales", customer, QString::number(-quantity * price, 'f', 2), number,
                        s.at(0), s.at(1), QString::number(-quantity), s.at(3)});
    }
    const double vat = net * 0.16;
    spl += iifLine({"SPL", "INVOICE", date, "VAT Payable", customer, QString::number(-vat, 'f', 2), number,
                    "VAT 16%", "", "", ""});
    return iifLine({"TRNS", "INVOICE", date, "Accounts Receivable", customer, QString::number(net + vat, 'f', 2), number,
                    "", "", "", ""})
        + spl + iifLine({"ENDTRNS"});
}

} // namespace

QString QuickBooksSampleBatch::iifText()
{
    const QDate today = Clock::today();
    const QString earlier = today.addDays(-12).toString(QStringLiteral("MM/dd/yyyy"));
    const QString recent = today.addDays(-3).toString(QStringLiteral("MM/dd/yyyy"));

    QString text;
    text += iifLine({"!ACCNT", "NAME", "ACCNTTYPE", "DESC", "ACCNUM", "OBAMOUNT"});
    text += iifLine({"ACCNT", "Equity Bank Savings Account", "BANK", "Equity Bank Savings Account", "1030", "250000"});
    text += iifLine({"ACCNT", "Installation & Repair Income", "INC", "Installation & Repair Income", "4200", "0"});
    text += iifLine({"ACCNT", "Printing & Stationery", "EXP", "Printing & Stationery", "6450", "0"});
    text += iifLine({"!CUST", "NAME", "PHONE1", "EMAIL"});
    text += iifLine({"CUST", "Baraka Hardware Ltd", "0722 410 233", "accounts@barakahardware.example"});
    text += iifLine({"CUST", "Wanjiku Njoroge", "0711 908 112", "wanjiku.njoroge@example.com"});
    text += iifLine({"CUST", "Lakeview Primary School", "0733 250 600", "bursar@lakeview.example"});
    text += iifLine({"!VEND", "NAME", "CONT1", "PHONE1", "TERMS"});
    text += iifLine({"VEND", "Nairobi Paper Mills", "Peter Mwangi", "0720 300 455", "Net 30"});
    text += iifLine({"VEND", "Coastline Distributors", "Fatma Hassan", "0741 555 019", "Net 30"});
    text += iifLine({"!INVITEM", "NAME", "INVITEMTYPE", "DESC", "PRICE", "COST", "QNTY", "TAXABLE"});
    text += iifLine({"INVITEM", "QB-CEM-50", "INVENTORY", "Cement 50kg Bag", "850", "720", "120", "Y"});
    text += iifLine({"INVITEM", "QB-PNT-4L", "INVENTORY", "Emulsion Paint 4L (White)", "2400", "1900", "36", "Y"});
    text += iifLine({"INVITEM", "QB-NAIL-1K", "INVENTORY", "Roofing Nails 1kg", "320", "240", "80", "Y"});
    text += iifLine({"INVITEM", "QB-SRV-INST", "SERV", "Installation Service (per hour)", "1500", "0", "0", "Y"});
    text += iifLine({"!TRNS", "TRNSTYPE", "DATE", "ACCNT", "NAME", "AMOUNT", "DOCNUM", "MEMO", "INVITEM", "QNTY", "PRICE"});
    text += iifLine({"!SPL", "TRNSTYPE", "DATE", "ACCNT", "NAME", "AMOUNT", "DOCNUM", "MEMO", "INVITEM", "QNTY", "PRICE"});
    text += iifLine({"!ENDTRNS"});
    text += invoiceBlock(earlier, "QB-INV-1001", "Baraka Hardware Ltd",
                         {{"Cement 50kg Bag", "QB-CEM-50", "40", "850"}, {"Roofing Nails 1kg", "QB-NAIL-1K", "10", "320"}});
    text += invoiceBlock(recent, "QB-INV-1002", "Lakeview Primary School",
                         {{"Emulsion Paint 4L (White)", "QB-PNT-4L", "6", "2400"},
                          {"Installation Service (per hour)", "QB-SRV-INST", "4", "1500"}});
    text += iifLine({"TRNS", "BILL", earlier, "Accounts Payable", "Nairobi Paper Mills", "-17400.00", "QB-BILL-2001",
                     "Receipt books and letterheads", "", "", ""});
    text += iifLine({"SPL", "BILL", earlier, "Printing & Stationery", "Nairobi Paper Mills", "15000.00", "QB-BILL-2001",
                     "Receipt books and letterheads", "", "", ""});
    text += iifLine({"SPL", "BILL", earlier, "Input VAT", "Nairobi Paper Mills", "2400.00", "QB-BILL-2001", "VAT 16%", "",
                     "", ""});
    text += iifLine({"ENDTRNS"});
    return text;
}

} // namespace zuvenika
