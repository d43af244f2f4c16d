#pragma once

#include <QString>

namespace zuvenika {

// Stands in for the outcome of one fiscal signing until the fiscal manager is built.
struct FiscalSignResult
{
    bool success = false;
    QString controlCode;
    QString invoiceNumber;
    QString qrCodeUrl;
    QString fiscalRegime;
    QString message;
};

} // namespace zuvenika
