// The disclaimer text of the about card.
#include "ui/legal/LegalDocuments.h"

namespace zuvenika {

namespace {

// Holds the body only; the styles for its headings and paragraphs come from the page template.
// Software, Business and Maker are used without a definition, which stands in Article 1 of the
// terms. Section 8 also relies on the terms for the full limits, and on the signature box, which
// pageHtml puts after the body, for the legal e-mail address. The text must not contain a closing
// bracket directly followed by a double quote, as that would end the raw string.
const char* const kDisclaimerBody = R"(
<p><b>PLEASE READ:</b> Zuvenika Rovez is a tool that helps a business keep its records. It does not replace an
accountant, a tax adviser or the checks a business owner must make. This notice explains the limits of what the
Software does.</p>

<h2>Section 1 &mdash; General Notice</h2>
<p>The Software is built and tested with care, but no software is free of faults. Check important figures before you
rely on them, and report anything that looks wrong to support.</p>

<h2>Section 2 &mdash; Tax &amp; KRA eTIMS</h2>
<p>The Software can send invoices and receipts to KRA eTIMS and other fiscal services when you configure them. Tax
rates, product tax codes and registration details are set by the Business. The Business is responsible for its tax
returns and for checking that each document was accepted by the tax authority.</p>

<h2>Section 3 &mdash; X/Y/Z Reports &amp; Financial Figures</h2>
<p>X, Y and Z reports, statements and financial reports are calculated from the records entered in the Software. They
are only as accurate as those records. They are not audited accounts.</p>

<h2>Section 4 &mdash; Exchange Rates</h2>
<p>Foreign-exchange rates shown or used by the Software are entered by you or taken from the source you configure. They
may be out of date and are not an offer to buy or sell currency.</p>

<h2>Section 5 &mdash; Payment Gateways &amp; Mobile Money</h2>
<p>Mobile-money prompts, card payments and payment confirmations are handled by third-party services such as M-Pesa
and Paystack. A payment counts only when the provider confirms it. Delays, outages and fees of those services are
outside the Maker's control.</p>

<h2>Section 6 &mdash; POS Hardware &amp; Peripherals</h2>
<p>Printers, cash drawers, scanners, scales and fiscal devices differ between makers and models. The Software supports
common devices but cannot guarantee that every device or setting works. Test your devices before trading with them.</p>

<h2>Section 7 &mdash; No Professional Advice</h2>
<p>Nothing in the Software, its help or its reports is legal, tax, financial or investment advice. Ask a qualified
professional about your own situation.</p>

<h2>Section 8 &mdash; Limitation &amp; Contact</h2>
<p>To the extent the law allows, the Maker is not liable for losses that come from relying on figures, exchange rates,
third-party services or devices described in this notice. The Terms of Service set out the full limits. Questions can be
sent to the legal e-mail address below.</p>
)";

} // namespace

LegalDocument LegalDocuments::disclaimer()
{
    LegalDocument d;
    d.reference = QStringLiteral("DOCUMENT REF: QCS-ZS-REG-2026-V2");
    // Plain text with a bare &, because pageHtml escapes the title; &amp; written here would show
    // up literally on the page.
    d.title = QStringLiteral("Statutory Tax, Financial, Hardware & Regulatory Disclaimer");
    // The count is typed by hand and has to match the body's headings, which run from Section 1 to
    // Section 8.
    d.meta = QStringLiteral("Notice Regarding KRA eTIMS, X/Y/Z Reports, FX Rates, Payment Gateways & POS Peripherals"
                            "  ·  8 Sections");
    // pageHtml uses the accent unchanged in both modes, so it has to be readable on the dark and
    // on the light backgrounds alike.
    d.accent = QStringLiteral("#D97706");
    d.bodyHtml = QString::fromUtf8(kDisclaimerBody);
    d.pdfFileName = QStringLiteral("Zuvenika-Rovez-Legal-Disclaimer.pdf");
    return d;
}

} // namespace zuvenika
