#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class QComboBox;
class QDateEdit;
class QDialog;
class QDoubleSpinBox;
class QFormLayout;
class QPushButton;
class QWidget;

namespace zuvenika {

// The frame the page's own forms share (bill, payment, supplier): margins, a form of rows, and a
// Cancel and action button row; and their amount and date fields.
class AccountingForm
{
public:
    AccountingForm() = delete;

    static QFormLayout* frame(QDialog& dialog, int minimumWidth);
    // The row below the form: a stretch, "Cancel" (rejects) and the action button with that style
    // role, returned for the caller to connect.
    static QPushButton* addButtonRow(QDialog& dialog, const QString& okText, const QString& okRole);
    static QDoubleSpinBox* amountBox(double min, double max, double value, const QString& name, QWidget* parent);
    static QDateEdit* dateBox(const QDate& date, const QString& name, QWidget* parent);
    // A list of `items` showing a stored record's value (`stored`, null for a new record: `fresh`);
    // a stored value the list does not hold (an import's own) is kept as the first entry.
    static QComboBox* keptChoiceBox(const QStringList& items, const QString* stored, const QString& fresh,
                                    const QString& name, QWidget* parent);
};

} // namespace zuvenika
