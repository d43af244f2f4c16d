#pragma once

#include "store/families/stock/StockWastageRecord.h"
#include "ui/registers/RecordRegister.h"

#include <QString>

namespace zuvenika {

// The printable A4 certificate of one stock write-off: the business, the certificate and journal
// numbers, the goods with their reason, quantity and cost, the notes and three signature lines.
// Every value is escaped.
class WastageCertificate
{
public:
    static QString html(const StockWastageRecord& record, const QString& businessName);
    // Writes it through the one PDF writer; false when the path is blank or the file was not written.
    static bool write(const StockWastageRecord& record, const QString& businessName, const QString& path);
    // As a register's row saves it: "WST-0001_Certificate.pdf" proposed, "Certificate Exported" once written.
    static const RecordFile<StockWastageRecord> file;
};

} // namespace zuvenika
