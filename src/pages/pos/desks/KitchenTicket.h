#pragma once

#include <QString>

namespace zuvenika {

struct HospitalityTab;

// The kitchen and bar order ticket of a tab: one 80 mm thermal page of the lines not yet sent (or,
// when all were sent, a reprint of all of them), under the business's name. The tables desk marks
// the lines sent only after the file was written.
class KitchenTicket
{
public:
    KitchenTicket() = delete;

    // The ticket of the tab's lines at `station` (all when blank), written whole through the PDF
    // writer. True only when this call wrote the file; an earlier file at the path is left as it
    // was otherwise.
    static bool write(const HospitalityTab& tab, const QString& station, const QString& businessName,
                      const QString& path);
    // Documents folder, "KOT_", the space name made safe for a file name, the time, ".pdf".
    static QString suggestedPath(const QString& spaceName);
};

} // namespace zuvenika
