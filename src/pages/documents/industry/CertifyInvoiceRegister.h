#pragma once

#include "pages/industry/IndustryDialog.h"

#include <span>

namespace zuvenika {

struct FamilyDescriptor;

namespace certify {
// The form row of every certify-and-invoice register, left to right.
enum Field { Client, Reference, Quantity, Gate, Action };
} // namespace certify

// One certify-and-invoice register of the documents page as data: its title (ending in the module
// code in brackets), size, record family (the cached list, and the operation that checks the entry
// and the gate, issues the invoice and stores the record, the gate always on), the form row in the
// order of certify::Field with the members it fills, the five columns and the two toast titles.
template <typename R>
struct CertifyDefinition
{
    const char* title = "";
    RegisterFrame::Size size{1040, 600};
    const FamilyDescriptor* family = nullptr;
    // The family's cached list, shared with the register without a copy.
    SharedRecords<R> (VaultDatabase::*records)(const QString& tenant) const = nullptr;
    bool (*certify)(RegisterDialog&, R&, QString* invoice, QString* error) = nullptr;
    std::span<const RegisterField> inputs = {};
    std::span<const RecordBinding<R>> bindings = {};
    const RegisterAction* action = nullptr;
    std::span<const RecordColumn<R>> columns = {};
    RecordText<R> doneTitle{};
    const char* refusedTitle = "";
    // Before the first fill: the reference input showing the family's sample as its placeholder
    // (industry::referencePlaceholder at certify::Reference), so it starts empty.
    bool (*prepare)(RegisterDialog&) = nullptr;
};

namespace certify {
// The documents page's refresh after an invoice is issued (out of the template: the page's class
// stays out of every register's header).
void refreshPage(QWidget* page);
} // namespace certify

// Runs the register over the documents page: its compact row, the client cleared after each
// invoice and the page refreshed, the toast naming the record and the invoice; a refusal under the
// register's one blocked title, every input kept.
template <typename R>
int runRecordRegister(const CertifyDefinition<R>& definition, VaultDatabase* db, QWidget* page)
{
    const RecordAction<R> actions[] = {{.button = definition.action,
                                        .post = definition.certify,
                                        .refusedTitle = definition.refusedTitle,
                                        .doneTitle = definition.doneTitle,
                                        .doneDetail = {.format = "Invoice %1", .posted = true},
                                        .pageChanges = true}};
    const industry::DialogSpec<R> spec{.reg = {.frame = industry::compactFrame({.title = definition.title,
                                                                                .open = definition.size,
                                                                                .form = {.fields = definition.inputs},
                                                                                .family = definition.family}),
                                               .columns = definition.columns,
                                               .form = definition.bindings,
                                               .actions = actions,
                                               .shared = definition.records,
                                               .prepare = definition.prepare},
                                       .refreshPage = &certify::refreshPage};
    return runRecordRegister(spec, db, page);
}

} // namespace zuvenika
