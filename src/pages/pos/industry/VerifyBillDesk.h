#pragma once

#include "pages/industry/IndustryDialog.h"
#include "pages/pos/PosSaleAccess.h"
#include "pages/pos/desks/PosDesk.h"

#include <span>
#include <vector>

namespace zuvenika {

struct FamilyDescriptor;

// One verify-and-bill desk of the sale screen as data: its module code and title (ending in the
// code in brackets), its size, its record family (the list, and the operation that checks the
// gate and bills, the gate on and the desk's payment method bound), the input row (the client,
// the reference or the job's description, the numbers, the sign-off selector or the measured value, and
// the action last) with the members they fill, the five columns and the two toast titles.
template <typename R>
struct DeskDefinition
{
    const char* code = "";
    const char* title = "";
    RegisterFrame::Size size{1040, 600};
    const FamilyDescriptor* family = nullptr;
    // The family's cached list, shared with the desk without a copy.
    SharedRecords<R> (VaultDatabase::*records)(const QString& tenant) const = nullptr;
    bool (*verifyAndBill)(RegisterDialog&, R&, QString* receipt, QString* error) = nullptr;
    std::span<const RegisterField> inputs = {};
    std::span<const RecordBinding<R>> bindings = {};
    const RegisterAction* action = nullptr;
    std::span<const RecordColumn<R>> columns = {};
    RecordText<R> doneTitle{};
    const char* refusedTitle = "";
    // Before the first fill: the reference input's placeholder (industry::referencePlaceholder).
    bool (*prepare)(RegisterDialog&) = nullptr;
};

// Runs the desk over the page: its compact row, its action billing the record with the gate on,
// the client cleared after each receipt, the toast naming the record and the receipt.
template <typename R>
void runVerifyBillDesk(PosPage& page, const DeskDefinition<R>& definition)
{
    const RecordAction<R> actions[] = {{.button = definition.action,
                                        .post = definition.verifyAndBill,
                                        .refusedTitle = definition.refusedTitle,
                                        .doneTitle = definition.doneTitle,
                                        .doneDetail = {.format = "Receipt %1", .posted = true}}};
    const industry::DialogSpec<R> spec{.reg = {.frame = industry::compactFrame({.title = definition.title,
                                                                                .open = definition.size,
                                                                                .form = {.fields = definition.inputs},
                                                                                .family = definition.family}),
                                               .columns = definition.columns,
                                               .form = definition.bindings,
                                               .actions = actions,
                                               .shared = definition.records,
                                               .prepare = definition.prepare}};
    runRecordRegister(spec, &PosSaleAccess(page).store(), deskPage(page));
}

// As the page's desk rows run a desk.
template <typename R>
void runDesk(const DeskDefinition<R>& desk, PosPage& page)
{
    runVerifyBillDesk(page, desk);
}

} // namespace zuvenika
