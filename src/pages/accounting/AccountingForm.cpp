/*
 * Builds the parts the accounting dialogs share: a column with a form layout, a closing button
 * row, and amount, date and choice fields. The frame comes first, because the button row is
 * appended to the column the frame installed as the dialog's layout; the caller fills the returned
 * form with its rows. Widgets belong to the parent they are given and go with it, and each field
 * carries an object name to find it by.
 */
#include "pages/accounting/AccountingForm.h"
#include "ui/widgets/TypedNumberBox.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace zuvenika {

QFormLayout* AccountingForm::frame(QDialog& dialog, int minimumWidth)
{
    dialog.setMinimumWidth(minimumWidth);
    auto* root = new QVBoxLayout(&dialog);
    root->setContentsMargins(22, 20, 22, 18);
    root->setSpacing(12);
    auto* form = new QFormLayout;
    form->setSpacing(10);
    root->addLayout(form);
    return form;
}

QPushButton* AccountingForm::addButtonRow(QDialog& dialog, const QString& okText, const QString& okRole)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    cancel->setCursor(Qt::PointingHandCursor);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto* ok = new QPushButton(okText, &dialog);
    ok->setObjectName(okRole);
    ok->setCursor(Qt::PointingHandCursor);
    ok->setDefault(true);
    row->addWidget(cancel);
    row->addWidget(ok);
    // The cast is unchecked and holds only because frame() gave the dialog a QVBoxLayout.
    static_cast<QVBoxLayout*>(dialog.layout())->addLayout(row);
    return ok;
}

QDoubleSpinBox* AccountingForm::amountBox(double min, double max, double value, const QString& name, QWidget* parent)
{
    auto* box = new TypedNumberBox(parent);
    box->setObjectName(name);
    box->setDecimals(2);
    // Decimals and range precede the value, since the box rounds and clamps what it is given:
    // 1234.567 becomes 1234.57.
    box->setRange(min, max);
    box->setValue(value);
    return box;
}

QDateEdit* AccountingForm::dateBox(const QDate& date, const QString& name, QWidget* parent)
{
    auto* box = new QDateEdit(date, parent);
    box->setObjectName(name);
    box->setCalendarPopup(true);
    box->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return box;
}

QComboBox* AccountingForm::keptChoiceBox(const QStringList& items, const QString* stored, const QString& fresh,
                                        const QString& name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    if (!stored) {
        box->setCurrentText(fresh);
        return box;
    }
    if (box->findText(*stored) < 0 && !stored->isEmpty())
        box->insertItem(0, *stored);
    // An empty stored value missing from the list gives -1, so the first entry is selected.
    box->setCurrentIndex(qMax(box->findText(*stored), 0));
    return box;
}

} // namespace zuvenika
