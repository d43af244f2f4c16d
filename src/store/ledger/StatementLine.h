#pragma once

#include <QString>

namespace zuvenika {

// One line of a customer or supplier statement: billed in debit, paid in credit, and the running
// balance after the line (never shown below 0).
struct StatementLine
{
    QString date;
    QString reference;
    QString description;
    double debit = 0.0;
    double credit = 0.0;
    double balance = 0.0;
    QString kind;
};

} // namespace zuvenika
