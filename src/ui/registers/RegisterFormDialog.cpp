#include "ui/registers/RegisterFormDialog.h"

#include "ui/registers/RegisterDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace zuvenika {

RegisterFormDialog::RegisterFormDialog(const RegisterSheet& sheet, QWidget* over, const QString& currency)
    : QDialog(over)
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
    switch (sheet.buttons) {
    case RegisterSheet::Buttons::Standard: {
        auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        ok = box->button(QDialogButtonBox::Ok);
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
    connect(ok, &QPushButton::clicked, this, [this] {
        if (!check || check())
            accept();
    });
    if (sheet.openWidth > 0)
        resize(sheet.openWidth, height());
}

RegisterFormDialog::~RegisterFormDialog() = default;

} // namespace zuvenika
