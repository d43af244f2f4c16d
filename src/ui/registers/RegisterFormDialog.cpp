/*
 * Builds a modal dialog from a RegisterSheet and decides when it may be accepted. The constructor
 * lays out the fields and then the buttons, routes OK through the optional check and sizes the
 * dialog last. For an evidence sheet, followEvidence empties the number boxes and evidenceGiven is
 * asked again as texts change, so OK's enabled state follows the input. The check runs only on a
 * click.
 */
#include "ui/registers/RegisterFormDialog.h"

#include "ui/registers/RegisterDialog.h"

#include <QAbstractSpinBox>
#include <QDialogButtonBox>
#include <QRegularExpression>
#include <QLineEdit>
#include <QLocale>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zuvenika {

// The span in table copies no fields, so the array behind sheet.form.fields must outlive the
// dialog.
RegisterFormDialog::RegisterFormDialog(const RegisterSheet& sheet, QWidget* over, const QString& currency)
    : QDialog(over)
    , table(sheet.form.fields)
{
    setWindowTitle(QString::fromUtf8(sheet.title));
    if (sheet.minWidth > 0)
        setMinimumWidth(sheet.minWidth);
    auto* layout = new QVBoxLayout(this);
    if (sheet.left >= 0)
        layout->setContentsMargins(sheet.left, sheet.top, sheet.right, sheet.bottom);
    if (sheet.spacing > 0)
        layout->setSpacing(sheet.spacing);
    form = std::make_unique<RegisterFormFields>(sheet.form, this, currency,
                                                [](const RegisterAction& action, QWidget* parent) {
                                                    return new QPushButton(QString::fromUtf8(action.text), parent);
                                                });
    layout->addLayout(form->layout());
    const QString okText = QString::fromUtf8(sheet.okText);
    // Each case must set ok, which is dereferenced just below.
    switch (sheet.buttons) {
    case RegisterSheet::Buttons::Standard: {
        auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        ok = box->button(QDialogButtonBox::Ok);
        // Only rejected is connected: wiring accepted to accept() as well would close the dialog
        // even when the check refuses.
        connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(box);
        break;
    }
    case RegisterSheet::Buttons::Primary:
        ok = RegisterDialog::addOkCancel(*this, layout, okText);
        break;
    case RegisterSheet::Buttons::Row: {
        auto* row = new QHBoxLayout;
        row->addStretch();
        auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
        ok = new QPushButton(okText, this);
        ok->setObjectName(QStringLiteral("PrimaryBtn"));
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        row->addWidget(cancel);
        row->addWidget(ok);
        layout->addLayout(row);
        break;
    }
    }
    // check is read at the click, so setCheck may be called after construction.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (!check || check())
            accept();
    });
    // Never narrower than the form needs once styled: a field that holds its hint whole would run
    // past the dialog's edge below that, and a width of its own keeps the layout from asking.
    ensurePolished();
    const int least = std::max(sheet.minWidth, layout->minimumSize().width());
    setMinimumWidth(least);
    // With a minWidth of 400, a layout needing 460 and an openWidth of 420, the dialog opens at
    // 460.
    if (sheet.openWidth > 0)
        resize(std::max(sheet.openWidth, least), height());
    if (sheet.evidence)
        followEvidence();
}

RegisterFormDialog::~RegisterFormDialog() = default;

void RegisterFormDialog::followEvidence()
{
    for (QAbstractSpinBox* box : findChildren<QAbstractSpinBox*>()) {
        box->setLocale(QLocale(QLocale::English));
        box->clear();
    }
    const auto follow = [this] { ok->setEnabled(evidenceGiven()); };
    // The search is recursive, so it also finds the line edits inside the number boxes, and typing
    // there counts too.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::textChanged, this, follow);
    follow();
}

bool RegisterFormDialog::evidenceGiven() const
{
    // A number is typed in the English form, without grouping: "1,5" is no number here.
    static const QRegularExpression english(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    for (int i = 0; i < int(table.size()); ++i) {
        const RegisterField& f = table[std::size_t(i)];
        if (f.kind != RegisterField::Kind::Text)
            continue;
        // i is the field's position in the sheet's table, labels and buttons included.
        const QString text = form->edit(i)->text().trimmed();
        if (text.isEmpty())
            return false;
        // A text field with a range holds a number within it.
        if (f.maximum > f.minimum
            && (!english.match(text).hasMatch() || text.toDouble() < f.minimum || text.toDouble() > f.maximum))
            return false;
    }
    // Judged by text, because an emptied box still reports a number as its value.
    for (QAbstractSpinBox* box : findChildren<QAbstractSpinBox*>())
        if (box->text().trimmed().isEmpty() || !box->hasAcceptableInput())
            return false;
    return true;
}

} // namespace zuvenika
