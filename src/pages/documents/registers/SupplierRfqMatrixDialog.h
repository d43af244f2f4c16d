#pragma once

#include "store/families/suppliers/SupplierRfqSheet.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The purchasing desk for requests for quotation: one sheet per item with up to three supplier
// bids, compared side by side; the cheapest bid is awarded as a purchase order and each sheet
// exports its bid evaluation matrix as a PDF, where its page's save dialog says. It opens whatever
// the role's rights, view-only below full access.
extern const RecordRegister<SupplierRfqSheet> kSupplierRfqMatrixRegister;

// The bid evaluation matrix of a sheet as HTML, every value escaped.
QString supplierRfqMatrixHtml(const SupplierRfqSheet& sheet, const QString& businessName);

} // namespace zuvenika
