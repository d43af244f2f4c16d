// The raw byte stream of an ESC/POS thermal receipt: fixed-width text lines in the printer's code
// page, with commands for alignment, emphasis, size, font, a native QR code, the cut and, first of
// all when asked, the cash-drawer pulse.
#include "services/printing/PdfReceiptPrinter.h"

#include "core/MoneyText.h"
#include "services/fiscal/FiscalMetadata.h"
#include "services/hardware/HardwareManager.h"
#include "services/printing/ReceiptText.h"
#include "store/documents/DocumentBalance.h"
#include "store/documents/FinancialDocument.h"
#include "store/settings/TenantConfig.h"

namespace zuvenika {

namespace {

const QByteArray kEscPosInit("\x1b\x40", 2);
const QByteArray kEscPosCentre("\x1b\x61\x01", 3);
const QByteArray kEscPosLeft("\x1b\x61\x00", 3);
const QByteArray kEscPosBoldOn("\x1b\x45\x01", 3);
const QByteArray kEscPosBoldOff("\x1b\x45\x00", 3);
const QByteArray kEscPosDoubleSize("\x1d\x21\x11", 3);
const QByteArray kEscPosNormalSize("\x1d\x21\x00", 3);
const QByteArray kEscPosSmallFont("\x1b\x4d\x01", 3);
const QByteArray kEscPosFontA("\x1b\x4d\x00", 3);
const QByteArray kEscPosQrModel("\x1d\x28\x6b\x04\x00\x31\x41\x32\x00", 9);
const QByteArray kEscPosQrSize("\x1d\x28\x6b\x03\x00\x31\x43\x05", 8);
const QByteArray kEscPosQrLevelM("\x1d\x28\x6b\x03\x00\x31\x45\x31", 8);
const QByteArray kEscPosQrPrint("\x1d\x28\x6b\x03\x00\x31\x51\x30", 8);
const QByteArray kEscPosCut("\x1d\x56\x42\x00", 4);

// Lines of one receipt, W columns wide; every text goes through the code page, so a byte is a
// column.
class EscPosLines
{
public:
    EscPosLines(int width, const EscPosCodePage& page)
        : width(width)
        , page(page)
    {
    }

    void command(const QByteArray& bytes) { out += bytes; }
    void line(const QString& text) { out += page.encode(text) + '\n'; }
    void rawLine(const QByteArray& text) { out += text + '\n'; }
    void rule(char c) { out += QByteArray(width, c) + '\n'; }

    // Label at the left, value at the right edge; a label too long for its room is cut and ends
    // in "."; the value is never cut.
    void columns(const QString& label, const QString& value, bool keepLeadingSpaces = false)
    {
        QByteArray l = page.encode(keepLeadingSpaces ? label : label.trimmed());
        const QByteArray v = page.encode(value);
        const int room = std::max(width - int(v.size()) - 1, 4);
        if (l.size() > room)
            l = l.left(room - 1) + '.';
        const int gap = std::max(width - int(l.size()) - int(v.size()), 1);
        out += l + QByteArray(gap, ' ') + v + '\n';
    }

    // A text wider than the roll goes on over as many lines as it needs, broken after a word where
    // one ends within the width, else at the edge: nothing of it is left off the paper.
    void wrapped(const QString& text)
    {
        QByteArray rest = page.encode(text);
        while (rest.size() > width) {
            qsizetype cut = rest.lastIndexOf(' ', width);
            if (cut <= 0)
                cut = width;
            out += rest.left(cut) + '\n';
            rest = rest.mid(cut).trimmed();
        }
        out += rest + '\n';
    }

    int width;
    QByteArray out;

private:
    EscPosCodePage page;
};

} // namespace

QByteArray PdfReceiptPrinter::buildEscPosBytes(const FinancialDocument& doc, const TenantConfig& tenant,
                                               const QString& footerText, bool narrow, bool showCredit, bool cut,
                                               bool drawerPulse, EscPosCodePage codePage)
{
    const receipt::ReceiptMetadata m = receipt::ReceiptMetadata::read(doc.metadata);
    EscPosLines r(narrow ? 32 : 48, codePage);
    r.out.reserve(1024 + doc.line_items.size() * 2 * (r.width + 1));

    r.command(kEscPosInit);
    if (drawerPulse)
        r.command(HardwareManager::buildEscPosDrawerKickPayload());
    // After the pulse: its own ESC @ puts the printer back on its default table.
    r.command(codePage.selectCommand());

    r.command(kEscPosCentre + kEscPosBoldOn + kEscPosDoubleSize);
    r.line(tenant.name.trimmed());
    r.command(kEscPosNormalSize + kEscPosBoldOff);
    if (!tenant.phone.trimmed().isEmpty())
        r.line(QStringLiteral("Tel: ") + tenant.phone.trimmed());
    if (!tenant.email.trimmed().isEmpty())
        r.line(tenant.email.trimmed());
    if (!m.sellerTaxId.trimmed().isEmpty())
        r.line(QStringLiteral("PIN: ") + m.sellerTaxId.trimmed());
    r.rule('=');

    r.command(kEscPosBoldOn);
    r.line(typeKeyHeading(doc.doc_type) + QStringLiteral(" #") + doc.doc_number);
    r.command(kEscPosBoldOff + kEscPosLeft);

    r.columns(QStringLiteral("Date:"), receipt::documentDate(doc.created_at, QStringLiteral("yyyy-MM-dd HH:mm")));
    r.columns(QStringLiteral("Customer:"), doc.customer_name.isEmpty() ? QStringLiteral("Walk-in") : doc.customer_name);
    // An invoice nothing has been paid on shows its status alone.
    const QString paidBy = receipt::paymentShown(doc);
    r.columns(QStringLiteral("Payment:"), paidBy.isEmpty()
                                              ? QStringLiteral("(") + doc.status.toUpper() + QLatin1Char(')')
                                              : paidBy + QStringLiteral(" (") + doc.status.toUpper() + QLatin1Char(')'));
    if (!m.paymentReference.trimmed().isEmpty())
        r.columns(QStringLiteral("Ref / Code:"), m.paymentReference.trimmed());

    r.rule('-');
    r.columns(QStringLiteral("ITEM"), QStringLiteral("TOTAL (") + doc.currency + QLatin1Char(')'));
    r.rule('-');
    for (const DocumentLineItem& l : doc.line_items) {
        r.wrapped(l.name.trimmed());
        r.columns(QStringLiteral("  ") + receipt::lineQuantityText(l), moneyText(receipt::lineAmount(l)), true);
    }
    r.rule('-');
    // The discounts come off the lines as printed, tax included; what is left is the subtotal and
    // tax below.
    if (m.promoDiscount > 0.009)
        r.columns(m.promoCaption() + u':', QStringLiteral("-") + moneyText(m.promoDiscount, {.currency = doc.currency}));
    if (m.loyaltyDiscount > 0.009)
        r.columns(QStringLiteral("Loyalty (%1 pts):").arg(m.pointsRedeemed),
                  QStringLiteral("-") + moneyText(m.loyaltyDiscount, {.currency = doc.currency}));

    r.columns(QStringLiteral("Subtotal:"), moneyText(doc.subtotal, {.currency = doc.currency}));
    r.columns(QStringLiteral("VAT / Tax:"), moneyText(doc.tax_total, {.currency = doc.currency}));
    r.command(kEscPosBoldOn);
    r.columns(QStringLiteral("GRAND TOTAL:"), moneyText(doc.grand_total, {.currency = doc.currency}));
    r.command(kEscPosBoldOff);
    // Every tender of a split with its amount, so the paper adds up to the total; a reference on a
    // line of its own, where a narrow roll has room for it whole.
    for (const receipt::SplitTender& t : m.splitTenders) {
        r.columns(QStringLiteral("Paid via ") + t.method.trimmed() + u':', moneyText(t.amount, {.currency = doc.currency}));
        if (!t.reference.trimmed().isEmpty())
            r.line(QStringLiteral("  Ref: ") + t.reference.trimmed());
    }
    if (m.cashTendered > 0.001) {
        r.columns(QStringLiteral("Cash Tendered:"), moneyText(m.cashTendered, {.currency = doc.currency}));
        r.command(kEscPosBoldOn);
        r.columns(QStringLiteral("CHANGE GIVEN:"), moneyText(std::max(m.changeDue, 0.0), {.currency = doc.currency}));
        r.command(kEscPosBoldOff);
    }
    r.rule('=');

    // The document's notes (a meter token, a certificate, a prescription reference) under the
    // totals, in lines of the roll's width.
    if (const QString notes = receipt::printedNotes(doc); !notes.isEmpty()) {
        for (const QString& line : receipt::wrappedLines(notes, r.width))
            r.line(line);
        r.rule('-');
    }

    if (m.hasFiscalBlock()) {
        r.command(kEscPosCentre);
        if (m.simulated) {
            // A sandbox signature is no fiscal code: only the notice is printed.
            r.line(FiscalMetadata::sandboxNotice());
        } else {
            r.line(m.fiscalRegime.toUpper() + QStringLiteral(" VERIFIED"));
            if (!m.invoiceNumber.isEmpty())
                r.line(QStringLiteral("CU Inv: ") + m.invoiceNumber);
            r.line(QStringLiteral("CU Code: ") + m.controlCode);
        }
        r.rule('-');
    }

    const QByteArray qr = m.qrPayload(doc, false).toUtf8();
    if (!qr.isEmpty() && qr.size() <= 700) {
        const int stored = int(qr.size()) + 3;
        r.command(kEscPosCentre + kEscPosQrModel + kEscPosQrSize + kEscPosQrLevelM);
        r.command(QByteArray("\x1d\x28\x6b", 3) + char(stored & 0xFF) + char((stored >> 8) & 0xFF) + QByteArray("\x31\x50\x30", 3));
        r.command(qr);
        r.command(kEscPosQrPrint);
        r.rawLine(QByteArray());
    }

    r.command(kEscPosCentre);
    r.line(receipt::footerOrDefault(footerText));
    if (showCredit) {
        r.command(kEscPosSmallFont);
        r.line(receipt::creditLine());
        r.command(kEscPosFontA);
    }
    r.command(QByteArray(3, '\n'));
    if (cut)
        r.command(kEscPosCut);
    return r.out;
}

} // namespace zuvenika
