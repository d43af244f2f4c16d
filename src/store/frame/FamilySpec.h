#pragma once

#include "store/frame/FamilyDescriptor.h"
#include "store/frame/FamilyRecord.h"

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// A record type's reader and writer (its field table's) and the members the frame looks at.
template <typename R>
struct FamilyCodec
{
    R (*read)(const QJsonObject&);
    QJsonObject (*write)(const R&);
    QString R::*id = nullptr;     // exact-id lookup
    QString R::*number = nullptr; // the record number, when the family numbers its records
    // A record this refuses is left out when read, and so never written back.
    bool (*accepts)(const R&) = nullptr;
    // A record read without this member takes the list's tenant.
    QString R::*readsTenant = nullptr;

    // A record of a field list (FamilyRecord.h): its reader and writer, its id and its Ref member.
    static constexpr FamilyCodec fromFields() { return {&R::fromJson, &R::toJson, &R::id, R::numberMember()}; }
};

// The members a family's record has by convention, each null when the record has none.
#define ZUVENIKA_CONVENTIONAL_MEMBER(name, member) \
    template <typename R> \
    constexpr QString R::*name() \
    { \
        if constexpr (requires { &R::member; }) \
            return &R::member; \
        return nullptr; \
    }
namespace familyMember {
ZUVENIKA_CONVENTIONAL_MEMBER(tenant, tenant_id)
ZUVENIKA_CONVENTIONAL_MEMBER(currency, currency)
ZUVENIKA_CONVENTIONAL_MEMBER(created, created_at)
ZUVENIKA_CONVENTIONAL_MEMBER(updated, updated_at)
ZUVENIKA_CONVENTIONAL_MEMBER(status, status)
} // namespace familyMember
#undef ZUVENIKA_CONVENTIONAL_MEMBER

// The input a family's create refuses before anything is read: every text, trimmed, filled and
// every amount above its threshold, else refused with the message (a family that words no errors
// gives none).
template <typename R>
struct FamilyRequire
{
    struct Above
    {
        double R::*amount = nullptr;
        double threshold = 0;
    };
    QString R::*texts[4] = {};
    Above above[3] = {};
    const char* message = nullptr;
};

// A text a new record leaves blank and the text it takes instead, or without a text the date
// `days` on from today ("yyyy-MM-dd"); only spaces count as blank unless `spaces` is false.
template <typename R>
struct FamilyBlank
{
    QString R::*member = nullptr;
    const char* text = nullptr;
    bool spaces = true;
    int days = 0;

    bool blank(const R& record) const
    {
        return member && (spaces ? (record.*member).trimmed().isEmpty() : (record.*member).isEmpty());
    }
};

// A state of a stored record that the family's changes refuse, with a refusal of its own (not the
// not-found text; none for a family that words no errors): the member holding one of `never`, or
// anything but `only`.
template <typename R>
struct FamilyGuard
{
    QString R::*member = nullptr;
    const char* never[3] = {};
    const char* only = nullptr;
    const char* message = nullptr;

    bool refuses(const R& record) const
    {
        if (!member)
            return false;
        const QString& state = record.*member;
        for (const char* closed : never)
            if (closed && state == QLatin1String(closed))
                return true;
        return only && state != QLatin1String(only);
    }
};

// The audit event an operation writes once its step has run, in its transaction: its type,
// severity (or the record's, when it decides) and a summary made from the record.
template <typename R>
struct FamilyAudit
{
    const char* type = nullptr;
    const char* severity = "info";
    QString (*summary)(const R&) = nullptr;
    const char* (*severityOf)(const R&) = nullptr;
};

// One family as its operations see it, written with designated initialisers. By convention the
// frame fills a new record's id, number (the Ref of its field list), tenant_id, currency (kept when
// given, else the tenant's base currency, else "KES"), created_at (kept when given, else now),
// updated_at (now) and status (the spec's initialStatus, when it gives one), each one the record
// has; a spec names only what differs:
//
//     const FamilySpec<ReturnableContainerRecord> kReturnableContainers{.family = FamilyRegistry::returnableContainers};
//     const FamilySpec<FxBureauCounterDeal> kFxBureauCounterDeals{
//         .family = FamilyRegistry::fxBureauCounterDeals,
//         .currency = &FxBureauCounterDeal::base_currency,
//         .require = {{.above = {{&FxBureauCounterDeal::foreign_amount, 0.005}}, .message = "..."}},
//         .audit = {.type = "fx_bureau_counter_deal", .summary = dealSummary},
//     };
//
// A member set to nullptr is not filled. The record's header declares the spec with its struct
// (ZUVENIKA_FAMILY_RECORD), so that the conformance test reads the same description.
template <typename R>
struct FamilySpec
{
    using Record = R;

    const FamilyDescriptor& family;
    FamilyCodec<R> codec = FamilyCodec<R>::fromFields();
    QString R::*tenant = familyMember::tenant<R>();   // the tenant the operation resolved
    QString R::*currency = familyMember::currency<R>();
    QString R::*created = familyMember::created<R>(); // kept when given, else now
    bool createdNow = false;                          // now, whatever was given
    QString R::*updated = familyMember::updated<R>(); // now (the same time as created)
    QString R::*status = familyMember::status<R>();   // initialStatus (when given), whatever was given
    const char* initialStatus = nullptr;
    const char* notFound = nullptr; // what the update tail answers for an unknown id, when it words errors
    // The code a new record is numbered with, when it depends on the record (else the descriptor's first).
    QString (*codeOf)(const R&) = nullptr;
    FamilyBlank<R> blank[3] = {}; // filled after the members above
    // What the create refuses first, in this order; the state every update refuses; the create's
    // audit event.
    FamilyRequire<R> require[3] = {};
    FamilyGuard<R> guard = {};
    FamilyAudit<R> audit = {};
    // An inspector or operator name a new record leaves blank takes the name of whoever is signed in.
    QString R::*operatorName = nullptr;
};

} // namespace zuvenika
