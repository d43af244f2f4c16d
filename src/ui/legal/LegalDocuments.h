#pragma once

#include "ui/legal/LegalDocument.h"

namespace zuvenika {

struct MakerContact;

// The three legal texts of the about card and the page that frames them. The texts live in their
// own source files (LegalDocumentsTerms.cpp, LegalDocumentsPrivacy.cpp, LegalDocumentsDisclaimer.cpp).
class LegalDocuments {
public:
    static LegalDocument terms();
    static LegalDocument privacy();
    static LegalDocument disclaimer();

    // The whole page as shown and printed: banner, body and signature box, in the colours of the
    // given mode.
    static QString pageHtml(const LegalDocument& doc, bool dark, const QString& fontFamily, const MakerContact& maker);
};

} // namespace zuvenika
