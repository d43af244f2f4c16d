#pragma once

#include <QString>

namespace zuvenika {

// One legal text of the about card: its banner lines, accent, rich-text body and PDF file name.
struct LegalDocument {
    QString reference;
    QString title;
    QString meta;
    QString accent;
    QString bodyHtml;
    QString pdfFileName;
};

} // namespace zuvenika
