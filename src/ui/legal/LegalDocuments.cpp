/*
 * Wraps one legal text in a complete HTML page that can be shown or printed. pageHtml builds the
 * signature box from the maker's details, picks a dark or light value for each neutral colour,
 * then fills the template's numbered placeholders in two rounds. Titles and contact details are
 * escaped on the way in, while the body goes in as the HTML it already is.
 */
#include "ui/legal/LegalDocuments.h"

#include "ui/legal/MakerContact.h"

namespace zuvenika {

namespace {

// %1 font, %2 text, %3 page, %4 box background, %5 box border, %6 accent, %7 meta text,
// %8 heading background, %9 reference, %10 title, %11 meta line, %12 body.
const char* const kPageTemplate = R"(<html><head><style>
body { font-family: '%1', 'Inter', 'Segoe UI', 'SF Pro Text', sans-serif; font-size: 12.5px; line-height: 1.62;
       color: %2; background-color: %3; margin: 0; padding: 6px 8px 14px 8px; }
.banner { background-color: %4; border: 1px solid %5; border-left: 4px solid %6; padding: 12px 14px; margin-bottom: 14px; }
.ref { font-size: 10px; font-weight: 800; letter-spacing: 0.9px; color: %6; text-transform: uppercase; }
.title { font-size: 15.5px; font-weight: 800; color: %2; margin-top: 3px; margin-bottom: 3px; }
.meta { font-size: 11.5px; color: %7; }
h2 { font-size: 13px; font-weight: 800; color: %6; text-transform: uppercase; letter-spacing: 0.45px;
     background-color: %8; border-left: 3px solid %6; padding: 6px 10px; margin-top: 16px; margin-bottom: 7px; }
p { margin-top: 4px; margin-bottom: 8px; text-align: justify; }
ul { margin-top: 4px; margin-bottom: 9px; padding-left: 20px; }
li { margin-bottom: 5px; }
.caps { font-weight: 700; }
.signature { background-color: %4; border: 1px solid %5; padding: 10px 14px; margin-top: 16px; font-size: 11.5px; color: %7; }
</style></head><body>
<div class="banner"><div class="ref">%9</div><div class="title">%10</div><div class="meta">%11</div></div>
%12
%13
</body></html>)";

// For plain text only: the & of a title comes out as &amp;. Text that is already HTML would show
// its tags as words.
QString escaped(const QString& s)
{
    return s.toHtmlEscaped();
}

} // namespace

QString LegalDocuments::pageHtml(const LegalDocument& doc, bool dark, const QString& fontFamily, const MakerContact& maker)
{
    // Built first because it enters the template as a finished block, %13; its own %1 to %5 are
    // used up here.
    const QString signature =
        QStringLiteral("<div class=\"signature\"><b>Executed &amp; Published by:</b> %1, Corporate &amp; Legal "
                       "Compliance Division, %2<br/><b>Official Portal:</b> %3&nbsp;|&nbsp;<b>Legal Notices:</b> "
                       "%4&nbsp;|&nbsp;<b>Tel / WhatsApp:</b> %5</div>")
            .arg(escaped(maker.companyName), escaped(maker.location), escaped(maker.website), escaped(maker.legalEmail),
                 escaped(maker.phone));
    // The texts go in one pass so that a "%" inside a body can never be taken for a placeholder.
    const auto mode = [dark](const char* darkValue, const char* lightValue) {
        return QString::fromLatin1(dark ? darkValue : lightValue);
    };
    // The first call has nine values for %1 to %9; the second fills %10 to %13, the lowest numbers
    // left. It reads the first call's result again, so those nine values must not contain a
    // percent sign followed by a digit.
    return QString::fromLatin1(kPageTemplate)
        .arg(escaped(fontFamily), mode("#E2E8F0", "#0F172A"), mode("#0E1628", "#FFFFFF"), mode("#16223C", "#EEF3FA"),
             mode("#2B3D5E", "#C5D2E3"), doc.accent, mode("#94A3B8", "#475569"), mode("#131E35", "#F8FAFE"),
             escaped(doc.reference))
        .arg(escaped(doc.title), escaped(doc.meta), doc.bodyHtml, signature);
}

} // namespace zuvenika
