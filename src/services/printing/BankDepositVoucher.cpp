/*
 * Fills a fixed HTML page with the values of one deposit slip and passes it to the PDF writer.
 * write() checks the path, supplies a fallback shop name and calls html(), which can also be used
 * alone and touches no file.
 */
#include "services/printing/BankDepositVoucher.h"

#include "core/MoneyText.h"
#include "services/printing/PdfFileWriter.h"
#include "store/families/ledgerops/BankDepositSlipRecord.h"

#include <QFont>

namespace zuvenika {

// Because all values go in with a single arg call, a note containing "%2" stays as typed instead
// of being replaced. The currency is one argument, %9, used in three rows. The total is added up
// here: 1000 in cash and 250 in cheques pass 1250 to moneyText.
QString BankDepositVoucher::html(const BankDepositSlipRecord& slip, const QString& business)
{
    // Escaping keeps a name such as "A & B <Ltd>" as text; unescaped, the "<Ltd>" would be read as
    // a tag.
    const auto e = [](const QString& text) { return text.toHtmlEscaped(); };
    const QString teller =
        slip.teller_or_agency_slip_ref.isEmpty() ? QString::fromUtf8("—") : slip.teller_or_agency_slip_ref;
    // Only an empty note gets the default wording; one made of spaces is kept.
    const QString notes = slip.notes.isEmpty() ? QStringLiteral("Daily register cash-up deposit") : slip.notes;
    // One replacement for all thirteen places, so "%1" never takes the start of "%10".
    return QString::fromUtf8(
               "<html><body style='font-family:sans-serif; padding:24px; color:#0F172A;'><h2 "
               "style='margin-bottom:4px; color:#0D9488;'>%1 — BANK DEPOSIT SLIP VOUCHER</h2><p style='color:#475569; "
               "margin-top:0;'>Deposit #: <b>%2</b> · Date: <b>%3</b> · GL Journal: <b>%4</b></p><table width='100%' "
               "border='1' cellspacing='0' cellpadding='8' style='border-collapse:collapse; border-color:#CBD5E1; "
               "margin-top:14px;'><tr style='background:#F1F5F9;'><th align='left'>Field</th><th "
               "align='left'>Details</th></tr><tr><td>Destination Bank Account</td><td><b>%5 — "
               "%6</b></td></tr><tr><td>Bank Teller / Agency Slip Ref</td><td>%7</td></tr><tr><td>Deposited "
               "By</td><td>%8</td></tr><tr><td>Cash Notes &amp; Coins Bundled</td><td>%9 %10</td></tr><tr><td>Cheques "
               "Bundled</td><td>%9 %11</td></tr><tr style='background:#ECFDF5;'><td><b>Total Bank "
               "Deposit</b></td><td><b>%9 %12</b></td></tr><tr><td>Reconciliation "
               "Notes</td><td>%13</td></tr></table><p "
               "style='margin-top:36px;'>Depositor Signature: ________________________ &nbsp;&nbsp;&nbsp; Verified By: "
               "________________________</p></body></html>")
        .arg(e(business), e(slip.deposit_number), e(slip.deposit_date), e(slip.journal_number),
             e(slip.bank_account_code), e(slip.bank_account_name), e(teller), e(slip.deposited_by), e(slip.currency),
             moneyText(slip.cash_amount), moneyText(slip.cheque_amount), moneyText(slip.cash_amount + slip.cheque_amount), e(notes));
}

bool BankDepositVoucher::write(const BankDepositSlipRecord& slip, const QString& business, const QString& path)
{
    // A blank path fails before any HTML is built.
    if (path.trimmed().isEmpty())
        return false;
    PdfFileWriter::PageSetup page;
    page.size = QPageSize(QPageSize::A4);
    // This title is plain text outside the HTML, so the deposit number is not escaped.
    page.title = QStringLiteral("Bank Deposit Voucher ") + slip.deposit_number;
    // The fallback name is set here and not in html(), whose heading would start at the dash for
    // an empty business.
    return PdfFileWriter::writeHtml(path, html(slip, business.isEmpty() ? QStringLiteral("Zuvenika Rovez") : business),
                                    page, QFont(QStringLiteral("Inter"), 10), false);
}

} // namespace zuvenika
