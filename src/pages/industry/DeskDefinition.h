#pragma once

#include "pages/industry/IndustryDialog.h"

#include <span>
#include <vector>

namespace zuvenika {

struct FamilyDescriptor;

// One verify-and-bill desk or certify-and-invoice register as data: its title (filled by titledAs
// from its page-list row, which also holds its module code), its size, its record family (the list,
// and the operation that checks the entry and the gate and issues the document, the gate on), the
// input row (the client, the reference or the job's description, the numbers, the sign-off selector
// or the measured value, and the action last) with the members they fill, the five columns and the
// two toast titles. The page that lists it runs it: the sale screen paid, the documents page invoiced.
template <typename R>
struct DeskDefinition
{
    const char* title = "";
    RegisterFrame::Size size{1040, 600};
    const FamilyDescriptor* family = nullptr;
    // The family's cached list, shared with the desk without a copy.
    SharedRecords<R> (FaceOf<R>::*records)(const QString& tenant) const = nullptr;
    bool (*verifyAndBill)(RegisterDialog&, R&, QString* receipt, QString* error) = nullptr;
    // The method its receipt is paid by, the first of the ways of paying its form offers; a desk
    // that names none (an invoice, the operation's own method) offers none.
    const char* payMode = nullptr;
    std::span<const RegisterField> inputs = {};
    std::span<const RecordBinding<R>> bindings = {};
    const RegisterAction* action = nullptr;
    std::span<const RecordColumn<R>> columns = {};
    RecordText<R> doneTitle{};
    const char* refusedTitle = "";
    // Before the first fill: the reference input's placeholder (industry::referencePlaceholder).
    bool (*prepare)(RegisterDialog&) = nullptr;
    // Set as the definition is made, never named: one made as a constant does not compile with a
    // binding its inputs cannot fill.
    bool bindingsChecked = record_register::bindingsFit<R>(inputs, bindings);
};

// The inputs of a desk whose receipt takes money: its own, with the ways of paying before its
// action (its last field), so the money moves on the one chosen.
std::vector<RegisterField> paidInputs(std::span<const RegisterField> inputs, const char* payMode);

// The register a definition describes, on the compact row shape: its one action billing the record
// with the gate on, the client cleared after each success, the toast naming the record and, after
// `detail` ("Receipt %1", "Invoice %1"), the document issued; a desk that is paid (`paid`) asks how.
template <typename R>
struct DefinedRegister
{
    std::vector<RegisterField> inputs;
    RecordAction<R> actions[1];
    industry::DialogSpec<R> spec;

    DefinedRegister(const DeskDefinition<R>& d, const char* detail, bool pageChanges,
                    void (*refreshPage)(QWidget*) = nullptr, bool paid = false)
        : inputs(paid && d.payMode ? paidInputs(d.inputs, d.payMode)
                                   : std::vector<RegisterField>(d.inputs.begin(), d.inputs.end())),
          actions{{.button = d.action,
                   .post = d.verifyAndBill,
                   .refusedTitle = d.refusedTitle,
                   .doneTitle = d.doneTitle,
                   .doneDetail = {.format = detail, .posted = true},
                   .pageChanges = pageChanges}},
          spec{.reg = {.frame = industry::compactFrame(
                           {.title = d.title, .open = d.size, .form = {.fields = inputs}, .family = d.family}),
                       .columns = d.columns,
                       .form = d.bindings,
                       .actions = actions,
                       .shared = d.records,
                       .prepare = d.prepare},
               .refreshPage = refreshPage}
    {
    }
    DefinedRegister(const DefinedRegister&) = delete;
    DefinedRegister& operator=(const DefinedRegister&) = delete;
};

} // namespace zuvenika
