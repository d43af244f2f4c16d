#pragma once

#include "services/quickbooks/ImportTableKind.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace zuvenika {

// One table of an import as the review shows it, and as the user sets it there before the files
// are read again: its kind (none when no kind was recognised), its header, and the column each
// field of that kind reads (-1 for none).
struct ImportTableChoice
{
    QString source; // the table's name where the import names it (its file, or sheet and file)
    bool recognised = true;
    ImportTableKind kind = ImportTableKind::Customers;
    QStringList headers;
    QList<std::pair<QString, int>> fields;

    // The column set for a field; *set false when the choice says nothing of the field.
    int column(const QString& field, bool* set) const
    {
        for (const auto& [name, column] : fields) {
            if (name == field) {
                *set = true;
                return column;
            }
        }
        *set = false;
        return -1;
    }
};

} // namespace zuvenika
