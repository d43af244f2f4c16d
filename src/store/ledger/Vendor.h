#pragma once

#include <QString>

namespace zuvenika {

// A supplier; phone, e-mail, tax id and notes are stored encrypted.
struct Vendor
{
    QString id;
    QString tenant_id;
    QString name;
    QString contact_person;
    QString phone;
    QString email;
    QString tax_id;
    QString payment_terms = QStringLiteral("Net 30");
    QString default_expense_code = QStringLiteral("5000");
    double opening_balance = 0.0;
    QString notes;
    QString updated_at;
};

} // namespace zuvenika
