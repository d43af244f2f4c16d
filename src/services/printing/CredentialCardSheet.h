#pragma once

#include "core/CredentialOptions.h"

#include <QRectF>
#include <QString>

#include <vector>

namespace zuvenika {

struct StaffMember;
struct TenantConfig;

// Credential cards on A4 sheets: ten ID-1 cards a page, two across and five down, for cutting
// out after printing.
class CredentialCardSheet
{
public:
    CredentialCardSheet() = delete;

    static constexpr int kColumns = 2;
    static constexpr int kRows = 5;
    static constexpr int kCardsPerPage = kColumns * kRows;

    // The cards of all members, in order, in the options' kind and theme, with the tenant's name
    // as the business name, written through the one PDF writer. False without writing anything
    // for an empty (trimmed) path or an empty list; false, with an earlier file at the path left
    // as it was, when the file could not be written; true means the PDF stands complete.
    static bool exportA4SheetPdf(const QString& path, const std::vector<StaffMember>& members,
                                 const TenantConfig& tenant, const CredentialOptions& options,
                                 QString* error = nullptr);

    // Where the card of a slot (0 to 9, row by row) stands on the page, in millimetres from its
    // top left corner.
    static QRectF slotRectMm(int slot);
    static int pageCountFor(int cards);
};

} // namespace zuvenika
