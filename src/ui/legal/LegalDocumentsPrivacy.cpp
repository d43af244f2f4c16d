// The privacy policy text of the about card.
#include "ui/legal/LegalDocuments.h"

namespace zuvenika {

namespace {

// The text makes statements about how the program behaves: passwords and PINs are kept only as
// hashes, backups are encrypted with a passphrase, sign-ins go to a security log, and nothing
// leaves the computer until the Business switches a service on. A change to any of these in the
// program needs a change of wording here too. A new integration that sends data out belongs in the
// list of Article 6, and a new kind of personal record in the list of Article 2.
const char* const kPrivacyBody = R"(
<p><b>PRIVACY NOTICE:</b> This policy explains what personal data Zuvenika Rovez handles, where it is kept and who
can see it. It follows the principles of the Kenya Data Protection Act, 2019 and of the EU and UK GDPR: data is used
for clear purposes, kept no longer than needed and protected.</p>

<h2>Article 1 &mdash; Who We Are &amp; Scope</h2>
<p>Quellaro Code Solutions makes the Software. For the records a Business enters about its own customers, staff and
suppliers, the Business decides why and how they are used and is the data controller; the Maker acts for the Business
only when it runs the optional Cloud Services.</p>

<h2>Article 2 &mdash; Data the Software Handles</h2>
<p>Depending on the features you use, the Software handles:</p>
<ul>
<li>account details of the owner and Users: name, e-mail address, phone number and sign-in credentials (passwords
and PINs are stored only as protected hashes);</li>
<li>business details: name, address, tax identification number and settings;</li>
<li>customer records you enter: names, phone numbers, balances, loyalty points and purchase history;</li>
<li>staff records you enter: names, roles, attendance, payroll figures and statutory numbers;</li>
<li>transaction records: sales, payments, receipts, invoices and stock movements.</li>
</ul>

<h2>Article 3 &mdash; Where Your Data Is Kept</h2>
<p>By default everything stays in the encrypted Workspace on your own computer. Nothing leaves it unless the Business
switches on a Cloud Service, a payment or messaging integration or a fiscal service.</p>

<h2>Article 4 &mdash; Purposes of Processing</h2>
<p>Data is used to run the shop: to sell, print receipts, keep stock, keep the books, pay staff, send the messages
the Business asks for and produce reports. The Maker does not sell personal data and does not use it for advertising.</p>

<h2>Article 5 &mdash; Legal Basis</h2>
<p>The Business processes its records to perform its contracts with customers and staff and to meet its legal duties,
for example tax and payroll records. Where a purpose needs consent, such as marketing messages, the Business is
responsible for obtaining it.</p>

<h2>Article 6 &mdash; Sharing With Third Parties</h2>
<p>Data is shared only when the Business switches the related feature on, and only what that feature needs:</p>
<ul>
<li>the cloud service, for synchronisation and online backups;</li>
<li>payment gateways and mobile-money services, for the payments you request;</li>
<li>SMS, WhatsApp and e-mail providers, for the messages you send;</li>
<li>tax authorities and fiscal devices, for the documents the law requires you to sign or report.</li>
</ul>

<h2>Article 7 &mdash; Security Measures</h2>
<p>Sensitive fields are encrypted in the Workspace, a security log records sign-ins and important changes, backups are
encrypted with a passphrase you choose, and online connections use encrypted transport. No system is perfectly secure;
keep your computer, passwords and passphrases safe.</p>

<h2>Article 8 &mdash; Retention &amp; Deletion</h2>
<p>Records stay in your Workspace until the Business deletes them or resets the shop data. Tax and accounting laws may
require the Business to keep some records for several years. Data held by the Cloud Services is deleted when the
account is closed, except where the law requires it to be kept.</p>

<h2>Article 9 &mdash; Your Rights</h2>
<p>People whose data is held have the right to be informed, to see their data, to have it corrected or deleted and to
object to its use, within the limits the law sets. Requests about a shop's own records go to that Business; requests
about the Cloud Services go to the Maker.</p>

<h2>Article 10 &mdash; Customer &amp; Staff Data You Enter</h2>
<p>When you enter data about other people, collect only what you need, tell them why you keep it and keep it accurate.
The Software gives you the tools to correct and remove records.</p>

<h2>Article 11 &mdash; Children's Data</h2>
<p>The Software is meant for businesses and their staff. It is not designed to collect data about children; a Business
that records it must follow the extra rules that apply.</p>

<h2>Article 12 &mdash; Changes &amp; Contact</h2>
<p>This policy may be updated; the version shown in the Software is the one in force. Questions and requests can be
sent to the legal e-mail address below. You may also complain to the Office of the Data Protection Commissioner (ODPC)
in Kenya or to the data protection authority of your country.</p>
)";

} // namespace

// pageHtml reads each field filled here except the PDF file name: reference, title and meta make
// the banner, the accent colours it and the headings, and the body follows below.
LegalDocument LegalDocuments::privacy()
{
    LegalDocument d;
    // The three references share one pattern and differ only in their third part, DPA here against
    // TOS and REG in the other two, so each text can be told apart by it.
    d.reference = QStringLiteral("DOCUMENT REF: QCS-ZS-DPA-2026-V2");
    d.title = QStringLiteral("Global Data Privacy & Statutory Data Protection Policy");
    // The laws named here are named again in the body's opening paragraph, and the count stands
    // for Article 1 to Article 12. Neither is derived from the body, so both have to be kept in
    // step by hand.
    d.meta = QStringLiteral(
        "Aligned with the Kenya Data Protection Act, 2019 (ODPC) & EU/UK GDPR  ·  12 Articles");
    // Goes into the style sheet as it stands, in four places through %6: the banner's left edge,
    // the reference line, the heading text and the heading's left edge. It must therefore be a
    // complete CSS colour, with its # sign.
    d.accent = QStringLiteral("#059669");
    // The body is decoded as UTF-8, so it may hold letters outside ASCII if the source is compiled
    // as UTF-8. The page template is decoded as Latin-1, where a UTF-8 letter of that kind would
    // come out as several wrong characters.
    d.bodyHtml = QString::fromUtf8(kPrivacyBody);
    d.pdfFileName = QStringLiteral("Zuvenika-Rovez-Privacy-Policy.pdf");
    return d;
}

} // namespace zuvenika
