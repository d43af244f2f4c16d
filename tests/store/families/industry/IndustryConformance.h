#pragma once

// The industry families as the conformance tables drive them: a record that meets the family's
// policy (its party, amount and gate evidence set) made through the family's own operation, and the
// policy's checks, by the family's prefix.
#include "../FamilyPromises.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/FamilyMoney.h"
#include "store/frame/FamilyFields.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/JournalEntry.h"

#include <QHash>
#include <QJsonObject>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace zuvenika::test {

// One family of the industry checks, its operations erased: the n-th billed record (gate asked),
// a record passed as given, and what the record type and its policy say.
struct IndustryFamily
{
    // Each field: key, kind, default as written, reader default as written, low clamp.
    struct Field
    {
        QString key;
        int kind = 0;
        QJsonValue readDefault;
        double low = 0;
    };
    // The family's record type and operation behind one interface: a virtual call a family
    // compiles to a fraction of the code of a separate callable each.
    struct Operations
    {
        virtual ~Operations() = default;
        virtual bool bill(VaultDatabase&, const QString& tenant, int n, FinancialDocument* out,
                          QString* error) const = 0;
        virtual bool billAs(VaultDatabase&, const QString& tenant, const QJsonObject& given, bool gate,
                            QJsonObject* billed, QString* error) const = 0;
        virtual QJsonObject defaults() const = 0;
        virtual QJsonObject evidenced(int n) const = 0;
        virtual QJsonObject reread(const QJsonObject&) const = 0;
        virtual QList<Field> fields() const = 0;
        virtual bool passesGate(const QJsonObject&) const = 0;
    };

    const FamilyDescriptor* family = nullptr;
    std::shared_ptr<const Operations> operations;

    // Bills the record made from the policy and n, the gate asked; the document when out is given.
    bool bill(VaultDatabase& db, const QString& tenant, int n, FinancialDocument* out, QString* error) const
    {
        return operations->bill(db, tenant, n, out, error);
    }
    // Bills the record given as JSON over defaults; the stored record back as JSON when it was billed.
    bool billAs(VaultDatabase& db, const QString& tenant, const QJsonObject& given, bool gate, QJsonObject* billed,
                QString* error) const
    {
        return operations->billAs(db, tenant, given, gate, billed, error);
    }
    QJsonObject defaults() const { return operations->defaults(); }           // the default record, written
    QJsonObject evidenced(int n) const { return operations->evidenced(n); }   // the n-th record bill makes, written
    QJsonObject reread(const QJsonObject& o) const { return operations->reread(o); } // read over defaults, then written
    QList<Field> fields() const { return operations->fields(); }
    // The gate query on a record given as JSON over defaults.
    bool passesGate(const QJsonObject& o) const { return operations->passesGate(o); }

    QStringList gateFlags;      // keys
    QStringList gateReferences; // keys
    QStringList policyKeys;     // every member the policy names, as keys ("?" for one outside the table)
    QString numberKey;
    QString currencyKey; // the record's currency, which some families name otherwise ("?": none)
    QString createdKey;  // its creation time, the same
    QString gateText;
    // What its document bills, as its policy says: the kind whose revenue account it lands on.
    FamilyMoney::Kind money = FamilyMoney::Kind::Service;
    QString sample; // what a reference input shows before one is typed, never stored
    // Whether the create issues a document (bill's out receives it); a family whose create posts
    // none (stock taken in, a bill or a journal) skips the document checks.
    bool documents = true;
    // The measurement's key and bounds, when the gate measures.
    QString measureKey;
    double atLeast = -INFINITY;
    double atMost = INFINITY;
    // What a record the create refuses sets over the defaults: nothing, unless the family's
    // defaults are billable as they stand.
    QJsonObject refusedOverDefaults;
    // What its description promises beyond the frame's own, as the family conformance reads it.
    FamilyPromises promises;
};

// Every industry family with a policy record, by its prefix, from each member's rows file
// (<Record>Rows.h beside its tests, which the build lists). A built industry family missing here
// fails the industry table. Built once in IndustryConformance.cpp: the table instantiates each
// family's operations and is the costliest code of the store tests to compile.
const QHash<QString, IndustryFamily>& industryFamilies();

// Default values as the families' own descriptions give them (each member's rows file), kept apart
// from the records' constructors so that a changed constructor shows here: each a new record's value
// and, but where `read` names another, what the reader gives a stored object without the key.
struct OutsideDefault
{
    const char* prefix;
    const char* key;
    QJsonValue value;
    std::optional<QJsonValue> read = {};
};
const std::vector<OutsideDefault>& outsideDefaults();

// The receipted families' default records, each billed with no method named, as the books must
// show them: the amount and the account it lands on (the method's money account, receivables for
// an invoice), sales taking every one.
struct BookedDefault
{
    const char* prefix;
    double amount;
    const char* account;
};
const std::vector<BookedDefault>& bookedDefaults();

// How many names each member's rows take by address (its reader, writer, getters, operations and
// gate queries), by its first family's prefix.
struct MemberNames
{
    QString family;
    int names;
};
const std::vector<MemberNames>& memberNames();

// The conformance driver of an industry family: the n-th billed record.
std::function<std::optional<bool>(VaultDatabase&, int)> industryDriver(const QString& prefix, const QString& tenant);

} // namespace zuvenika::test
