#pragma once

#include "ui/registers/RegisterFormFields.h"

#include <span>

namespace zuvenika {

class RegisterDialog;

// A list of a register's form filled from the store as the register opens, before its own hook:
// the catalogue, the suppliers (by name, whatever the case), the staff, the customers, each entry
// shown as the register says and carrying the record's id (or the staff member's phone) as its value. The
// entries follow the choices the field has of its own.
struct RecordEntries
{
    enum class Source : unsigned char {
        Items,       // every catalogue item, inactive ones too
        ActiveItems, // the items on sale
        Vendors,     // the suppliers, by name whatever the case
        Staff,       // every staff member
        ActiveStaff, // the staff whose status is active
        Customers,   // the saved customers
    };
    enum class Shown : unsigned char {
        Name,
        OnHand,     // an item: "Name (12.0 pcs on hand · Cost KES 1,250.00)"
        Available,  // an item: "Name (12 avail)"
        Commission, // a staff member: "Name (2.5% base)"
        Phone,      // a customer: "Name (0712 345678)", the name alone without a phone
        Wallet,     // a customer: "Name (0712 345678)  ·  Wallet: KES 1,250.00"
    };
    enum class Value : unsigned char { Id, Phone };

    RegisterFormFields::Field field;
    Source source;
    Shown shown = Shown::Name;
    Value value = Value::Id;
    bool byName = false; // items: in the order of their names rather than the store's
    // Without any entry: `none` as the one entry (carrying no value) or, `noneTyped`, as the text
    // typed in an editable list.
    const char* none = nullptr;
    bool noneTyped = false;
    // Without any entry: the register does not open; this warning shows on the page instead.
    const char* emptyTitle = nullptr;
    const char* emptyDetail = nullptr;
    // Filled anew after every stored write, the entry chosen kept (what an entry shows, a balance,
    // may have changed); for a list without choices of its own.
    bool refills = false;

    // Fills the register's lists in turn; false (after the warning) when one that must hold
    // entries has none.
    static bool fill(RegisterDialog& dialog, std::span<const RecordEntries> lists);
    // After a stored write: the lists marked `refills` filled anew.
    static void refill(RegisterDialog& dialog, std::span<const RecordEntries> lists);
};

} // namespace zuvenika
