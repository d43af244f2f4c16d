#pragma once

#include <QString>

namespace zuvenika {

// Prints a legal page's HTML to a PDF file and checks the file that came out. The PDF is written
// beside the target first and only replaces it once it is complete, so a failed export never
// leaves a broken file under the chosen name.
class LegalPdfWriter {
public:
    // True when `path` now holds a complete PDF; otherwise `error` says why.
    static bool write(const QString& html, const QString& path, QString* error = nullptr);
    // A file that starts like a PDF and carries its end-of-file marker.
    static bool looksLikeCompletePdf(const QString& path);
};

} // namespace zuvenika
