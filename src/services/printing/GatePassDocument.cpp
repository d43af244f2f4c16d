// The A5 gate pass a rider carries with a delivery dispatch: recipient, destination, rider and
// the cash to collect, with the recipient's signature line.
#include "services/printing/GatePassDocument.h"

#include "core/AppConstants.h"
#include "core/MoneyText.h"
#include "services/printing/PdfFileWriter.h"
#include "store/families/counter/DeliveryDispatchOrder.h"

#include <QFont>
#include <QPageSize>

namespace zuvenika {

// Has no path check of its own: an empty path or a missing folder is refused by PdfFileWriter,
// which makes this return false.
bool GatePassDocument::write(const DeliveryDispatchOrder& d, const QString& businessName, const QString& path)
{
    const QString currency = d.currency.isEmpty() ? AppConstants::defaultCurrency() : d.currency;
    // The page is built from two templates, each filled by its own arg call before they are
    // joined. The numbering therefore starts again at %1 in the second, and a "%1" inside an
    // address is not taken for the currency. The fee and the cash to collect are printed as two
    // separate amounts; the fee is not added to the cash here.
    const QString html =
        QStringLiteral(
            "<html><body style='font-family:sans-serif; padding:14px;'><h2>%1 — DELIVERY DISPATCH &amp; GATE "
            "PASS</h2><p><b>Dispatch #:</b> %2 &nbsp;|&nbsp; <b>OTP Code:</b> %3</p><p><b>Recipient:</b> %4 "
            "(%5)<br/><b>Destination:</b> %6</p><p><b>Assigned Rider:</b> %7 &nbsp;|&nbsp; <b>Vehicle:</b> "
            "%8</p>")
            .arg(businessName.toHtmlEscaped(), d.dispatch_number, d.recipient_otp,
                 d.customer_name.toHtmlEscaped(), d.customer_phone.toHtmlEscaped(), d.delivery_address.toHtmlEscaped(),
                 d.rider_name.toHtmlEscaped(), d.vehicle_or_plate.toHtmlEscaped())
        + QStringLiteral("<p><b>Delivery Fee:</b> %1 %2 &nbsp;|&nbsp; <b>COD to Collect:</b> <b>%1 %3</b></p><hr/><p "
                         "style='margin-top:28px;'>Customer Signature: ___________________________ &nbsp; Date/Time: "
                         "_____________</p></body></html>")
              .arg(currency, moneyText(d.delivery_fee), moneyText(d.cod_amount));
    PdfFileWriter::PageSetup page;
    page.size = QPageSize(QPageSize::A5);
    // Without fitting, the text is broken to the A5 paper by QTextDocument, so a long address can
    // push the signature line onto a second page.
    return PdfFileWriter::writeHtml(path, html, page, QFont(QStringLiteral("Inter"), 10), false);
}

} // namespace zuvenika
