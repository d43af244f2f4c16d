// The terms of service text of the about card.
#include "ui/legal/LegalDocuments.h"

namespace zuvenika {

namespace {

// Article 1 defines the capitalised words that all three legal texts use, such as Business,
// Workspace and Cloud Services. The privacy and disclaimer bodies do not define them again, so
// renaming or narrowing one here changes what those texts say. The maker's and the product's names
// are typed into the body, whereas the signature box takes the maker's name from MakerContact; a
// new name has to be entered in both. The defined words carry the caps class, which the page
// template sets in bold.
const char* const kTermsBody = R"(
<p><b>IMPORTANT NOTICE:</b> These terms govern your use of Zuvenika Rovez. Please read them before you
install or use the software. By using it you accept them on behalf of yourself and of the business you
register.</p>
<p>They are written in plain language. Where a law of your country gives you rights that these terms cannot
limit, those rights stay in force.</p>

<h2>Article 1 &mdash; Definitions</h2>
<p>In these terms:</p>
<ul>
<li><span class="caps">"SOFTWARE"</span> means Zuvenika Rovez, its updates and its printed and on-screen help.</li>
<li><span class="caps">"MAKER"</span> means Quellaro Code Solutions, which develops and publishes the Software.</li>
<li><span class="caps">"BUSINESS"</span> means the shop, company or other organisation registered in the Software.</li>
<li><span class="caps">"USER"</span> means any owner, manager, cashier or other person who signs in to the Software.</li>
<li><span class="caps">"WORKSPACE"</span> means the encrypted local store on your computer that holds your Business data.</li>
<li><span class="caps">"CLOUD SERVICES"</span> means the optional online account, synchronisation and backup services
offered with the Software.</li>
</ul>

<h2>Article 2 &mdash; Acceptance of These Terms</h2>
<p>You may use the Software only if you accept these terms and are able to enter into a contract for the Business.
If you do not accept them, do not install or use the Software.</p>

<h2>Article 3 &mdash; Licence to Use the Software</h2>
<p>The Maker grants the Business a non-exclusive, non-transferable licence to install and use the Software for its
own business operations, on the computers and for the plan it has chosen. The Software is licensed, not sold; the
Maker keeps all rights in it that are not granted here.</p>

<h2>Article 4 &mdash; Restrictions</h2>
<p>You may not resell, rent or sublicense the Software, remove its notices, use it to break any law, or try to get
around its security features, licence checks or access rights.</p>

<h2>Article 5 &mdash; Accounts, Passwords &amp; PINs</h2>
<p>The Business is responsible for the accounts it creates and for what its Users do in the Software. Keep
passwords, staff PINs and backup passphrases secret. The Maker cannot read or recover a passphrase you have lost.</p>

<h2>Article 6 &mdash; Your Business Data</h2>
<p>Your sales, stock, customer, staff and accounting records belong to the Business. The Maker claims no ownership
of them. The Software keeps them in the Workspace on your computer; the Privacy Policy explains how they are handled.</p>

<h2>Article 7 &mdash; Optional Cloud &amp; Third-Party Services</h2>
<p>Cloud Services, payment gateways, SMS, WhatsApp and e-mail providers and tax-authority services are optional and
are switched on by the Business in its settings. Services run by third parties are governed by their own terms,
and their availability is outside the Maker's control.</p>

<h2>Article 8 &mdash; Tax &amp; Fiscal Obligations</h2>
<p>The Software helps you record sales and send documents to fiscal services such as KRA eTIMS where you configure
them. The Business remains responsible for its tax registrations, returns and payments and for checking that the
figures it files are correct.</p>

<h2>Article 9 &mdash; Fees &amp; Payment</h2>
<p>Where a paid plan applies, its fees and billing period are those agreed when you subscribe. Unpaid fees may lead
to paid features being paused; the Business data in your Workspace stays on your computer.</p>

<h2>Article 10 &mdash; Updates &amp; Changes</h2>
<p>The Maker may release updates that fix faults, improve security or change features. Some updates may be needed to
keep using the Cloud Services or fiscal integrations.</p>

<h2>Article 11 &mdash; Support</h2>
<p>Support is offered through the contact details shown on the About &amp; Support page, during normal business hours
and on reasonable efforts. Response times are not guaranteed unless a separate written agreement says so.</p>

<h2>Article 12 &mdash; Backups &amp; Data Loss</h2>
<p>Computers fail, get stolen and get damaged. Make regular encrypted backups with the tools the Software provides and
keep a copy away from the shop. The Maker is not responsible for data lost because no usable backup was kept.</p>

<h2>Article 13 &mdash; Limitation of Liability</h2>
<p>The Software is provided with care but <span class="caps">WITHOUT ANY WARRANTY THAT IT IS FREE OF ERRORS</span>. To the
extent the law allows, the Maker is not liable for indirect losses such as lost profits or business interruption,
and its total liability is limited to the fees the Business paid for the Software in the twelve months before the
claim.</p>

<h2>Article 14 &mdash; Suspension &amp; Termination</h2>
<p>You may stop using the Software at any time. The Maker may suspend Cloud Services for a User who breaks these terms,
after notice where that is reasonable. Your local Workspace and your backups remain yours.</p>

<h2>Article 15 &mdash; Governing Law &amp; Disputes</h2>
<p>These terms are governed by the laws of Kenya. The parties will first try to settle a dispute by talking to each
other in good faith; a dispute that cannot be settled goes to the competent courts of Kenya.</p>

<h2>Article 16 &mdash; Contact &amp; Changes to These Terms</h2>
<p>The Maker may update these terms; the version shown in the Software is the one in force. Questions about these terms
can be sent to the legal e-mail address shown below.</p>
)";

} // namespace

// The record is built anew on each call and returned by value, so a caller can alter its own
// without affecting the next one. The constant body text stays untouched in the program's static
// data.
LegalDocument LegalDocuments::terms()
{
    LegalDocument d;
    d.reference = QStringLiteral("DOCUMENT REF: QCS-ZS-TOS-2026-V2");
    // Kept as plain text: pageHtml turns the & into &amp; and puts the result at %10. The headings
    // in the body are the opposite case, being HTML already, so there the entity has to be written
    // out, as in "Passwords &amp; PINs".
    d.title = QStringLiteral("Terms of Service & End-User Licence Agreement");
    // Sixteen is the number of headings in the body, Article 1 to Article 16, and has to be
    // changed together with them. The disclaimer points to these terms by name and not by article
    // number, so inserting an article does not upset that reference.
    d.meta = QStringLiteral("Software Licence, Acceptable Use, Cloud Services & Liability  ·  16 Articles");
    // Each of the three texts has its own accent, which sets their pages apart; the other colours
    // depend only on the dark or light mode and are the same for all three.
    d.accent = QStringLiteral("#4338CA");
    // Ends up at %12, between the banner and the signature box. Article 16 counts on that order
    // when it speaks of the legal e-mail address "shown below", since the address is printed in
    // the signature box and not in the body.
    d.bodyHtml = QString::fromUtf8(kTermsBody);
    // A bare file name with no folder; hyphens stand in for spaces. The page itself does not show
    // it.
    d.pdfFileName = QStringLiteral("Zuvenika-Rovez-Terms-of-Service.pdf");
    return d;
}

} // namespace zuvenika
