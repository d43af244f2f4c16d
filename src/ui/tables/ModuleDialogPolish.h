#pragma once

#include "ui/forms/FormFieldEntry.h"

#include <QList>
#include <QSet>
#include <QString>

class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace zuvenika {

class LiveTableFilter;

// Restyles a module dialog written for modal use so it fits the main window's module view: the
// entry form above the record table moves into a record form popup opened from a toolbar button,
// and the table gets a live search. Works from the widget tree and object names only; the module's
// own widgets and connections are moved, never copied.
class ModuleDialogPolish
{
public:
    static void polishModuleDialog(QWidget* dialog);

    // Walks a layout in order, gathering inputs (with their labels) and note labels.
    static void collectFormFields(QLayout* layout, QPushButton* primary, QList<FormFieldEntry>& fields,
                                  QList<QLabel*>& notes, QSet<QWidget*>& visited);
    static bool isFormInput(const QWidget* widget);
    static QString inferFieldLabel(const QWidget* widget);

    // The live search line edit, a child of `dialog`, filtering `table`.
    static QLineEdit* makeLiveSearchField(QWidget* dialog, QTableView* table);
    // Keeps the rows of `table` filtered by the text of `field`, for as long as the table lives.
    static LiveTableFilter* attachLiveSearch(QLineEdit* field, QTableView* table);
    // Shows the rows [first, last] of `table` that match `query` (already trimmed, lower case).
    static void filterRows(QTableView* table, const QString& query, int first, int last);

    static constexpr const char* kLiveSearchPlaceholder = "Live search records across all columns...";
    // A button of an entry row that is no part of the record form (a month's run beside the
    // form's action): embedded, it stays in view beside the button that opens the form.
    static constexpr const char* kBesideEntryProperty = "besideEntry";
    // The layout of an entry row laid out as rows one under another (a compact register whose
    // fields take two rows): embedded, all of it goes into the record form.
    static constexpr const char* kEntryRowsName = "EntryRows";
};

} // namespace zuvenika
