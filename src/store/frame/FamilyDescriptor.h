#pragma once

namespace zuvenika {

// How one record family is kept: everything the shared frame needs to read, write, number and
// reset it. Written with designated initialisers; what a family leaves out takes the default below.
// A family is added by describing it in its subsystem's list (FamilyRegistryLists.h) and giving its
// record a field list (FamilyRecord.h) and a FamilySpec; only its own rules (arithmetic, postings
// beyond a described document) are written by hand.
struct FamilyDescriptor
{
    enum class Shape : unsigned char {
        List,   // a JSON array of records, newest first
        Map,    // a JSON object keyed by an id
        Number, // one JSON number
    };
    // What a list element that is not a JSON object reads as.
    enum class Elements : unsigned char {
        Skipped,  // left out (the strict form)
        Defaults, // a record with every default (the general form)
    };
    // What the transactions-only shop reset does with the family's keys.
    enum class Reset : unsigned char {
        Cleared, // business activity: removed with the transactions
        Kept,    // master data: kept with the items and customers it describes
    };

    const char* prefix;              // ends with "_"; the key is prefix + tenant (+ "_" + month), or
                                     // the prefix alone for a device-wide family
    Shape shape = Shape::List;
    Elements elements = Elements::Defaults;
    Reset reset = Reset::Cleared;
    // Blank-separated codes sharing one counter ("DROP FLOAT PAYOUT"), or none. A new record is
    // numbered with the first unless its operation names another.
    const char* numberCodes = nullptr;
    int digits = 4;                    // at least this many digits in a record number
    bool monthKey = false;             // the key adds "_" and the month ("yyyy-MM")
    bool wordsErrors = true;           // whether its operations report an error text
    const char* noun = "records";      // what a failed write names ("Could not save the %1; ...")
    bool quiet = false;                // its writes announce nothing (work in progress, not records)
    // One value for this computer, whatever the tenant: the key is the prefix alone (the edge
    // devices' lists, kept outside the registry).
    bool deviceWide = false;
    // A stored text that is not of the family's shape (not JSON, or another JSON value) counts as
    // nothing stored, and the next change writes over it, where the family's own rules read it so;
    // otherwise it is refused and kept. A value that cannot be read or decrypted is always refused.
    bool unreadableReadsEmpty = false;
    // A map kept one entry a key (FamilyEntries.h), so a change writes its own entry and not the
    // whole map; a map stored whole under the family key by an earlier version still reads.
    bool entryKeys = false;
};

} // namespace zuvenika
