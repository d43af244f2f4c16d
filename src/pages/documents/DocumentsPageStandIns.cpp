// The dialogs and row actions of the documents page that come with later work. Until then each
// one stands in for its dialog: the call is recorded in PlaceholderCalls and a dialog holding one
// label that names it opens (PlaceholderModuleDialog), changing nothing.
#include "pages/documents/DocumentsPage.h"

#include "dialogs/placeholders/PlaceholderModuleDialog.h"
#include "services/placeholders/PlaceholderCalls.h"
#include "store/documents/FinancialDocument.h"

#include <QPushButton>

namespace zuvenika {

namespace {

void standIn(QWidget* page, const QString& call, const QString& title)
{
    PlaceholderCalls::record(QStringLiteral("DocumentsPage::") + call);
    PlaceholderModuleDialog::runModule(page, title);
}

QString on(const char* method, const FinancialDocument& d)
{
    return QString::fromLatin1(method) + u'(' + d.doc_number + u')';
}

} // namespace

// Recurring invoice schedules.
void DocumentsPage::openRecurringInvoicesDialog()
{
    standIn(this, QStringLiteral("openRecurringInvoicesDialog()"), QStringLiteral("Recurring Retainer Invoices"));
}

// Project progress billing with retention.
void DocumentsPage::openProjectContractsDialog()
{
    standIn(this, QStringLiteral("openProjectContractsDialog()"), QStringLiteral("Project Progress Billing & Retention"));
}

// The financial statement generator (trial balance, balance sheet, profit and loss).
void DocumentsPage::openGenerateStatementDialog()
{
    standIn(this, QStringLiteral("openGenerateStatementDialog()"), QStringLiteral("Trial Balance / Balance Sheet"));
}

// The preview of an archived financial statement.
void DocumentsPage::openFinancialStatementPreview(const FinancialDocument& d)
{
    standIn(this, on("openFinancialStatementPreview", d), QStringLiteral("Financial Statement"));
}

// The supplier request-for-quotation bid matrix.
void DocumentsPage::openSupplierRfqMatrixDialog()
{
    standIn(this, QStringLiteral("openSupplierRfqMatrixDialog()"), QStringLiteral("Supplier RFQ & Bids"));
}

// Conversions: purchase order to supplier bill, quotation to invoice, goods received on an order.
void DocumentsPage::convertLpoToBill(const FinancialDocument& d)
{
    standIn(this, on("convertLpoToBill", d), QStringLiteral("Convert LPO to Supplier Bill"));
}

void DocumentsPage::convertQuoteToInvoice(const FinancialDocument& d)
{
    standIn(this, on("convertQuoteToInvoice", d), QStringLiteral("Convert Quotation to Invoice"));
}

void DocumentsPage::openReceiveGrnDialog(const FinancialDocument& d)
{
    standIn(this, on("openReceiveGrnDialog", d), QStringLiteral("Receive Goods (GRN)"));
}

// Row actions: recording a payment, the M-Pesa prompt, fiscal signing, sharing, PDF and printing.
void DocumentsPage::openPaymentDialog(const FinancialDocument& d)
{
    standIn(this, on("openPaymentDialog", d), QStringLiteral("Record Payment"));
}

void DocumentsPage::promptMpesaForInvoice(const FinancialDocument& d)
{
    standIn(this, on("promptMpesaForInvoice", d), QStringLiteral("M-Pesa Prompt"));
}

void DocumentsPage::signDocWithFiscal(const FinancialDocument& d)
{
    standIn(this, on("signDocWithFiscal", d), QStringLiteral("Fiscal Signing"));
}

void DocumentsPage::openShareMenu(const FinancialDocument& d, QPushButton*)
{
    standIn(this, on("openShareMenu", d), QStringLiteral("Share Document"));
}

void DocumentsPage::shareDocViaChannel(const FinancialDocument& d, const QString& channel)
{
    standIn(this, QStringLiteral("shareDocViaChannel(%1, %2)").arg(d.doc_number, channel),
            QStringLiteral("Share Document"));
}

void DocumentsPage::exportDocPdf(const FinancialDocument& d)
{
    standIn(this, on("exportDocPdf", d), QStringLiteral("Export PDF"));
}

void DocumentsPage::printDoc(const FinancialDocument& d)
{
    standIn(this, on("printDoc", d), QStringLiteral("Print Document"));
}

// Industry billing registers.
void DocumentsPage::openPropertyRentRollDialog()
{
    standIn(this, QStringLiteral("openPropertyRentRollDialog()"), QStringLiteral("Property Rent Roll"));
}

void DocumentsPage::openUtilitySubMetersDialog()
{
    standIn(this, QStringLiteral("openUtilitySubMetersDialog()"), QStringLiteral("Utility Sub-Meter Billing"));
}

void DocumentsPage::openTenderBondGuaranteesDialog()
{
    standIn(this, QStringLiteral("openTenderBondGuaranteesDialog()"), QStringLiteral("Tender & Bid Bonds"));
}

} // namespace zuvenika
