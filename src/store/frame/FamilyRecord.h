#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <span>

namespace zuvenika {

// One row of a record's field table (json::FieldRow, FamilyFields.h).
template <typename R>
struct RecordField;

} // namespace zuvenika

// A record kept as JSON is one field list, an X-macro that names each member once, with its kind,
// its JSON key (the member's name) and its default (each entry a line ending in a backslash):
//
//     #define ZUVENIKA_CAR_WASH_BAY_QUEUE_TICKET(F)
//         F(Text, id)
//         F(Ref, ticket_number) /* "CAR-WSH-0001": the number the frame stamps */
//         F(Text, bay_label, "Bay 1")
//         F(Number, package_price)
//         F(Whole, buy_qty, 2, 1) /* default 2, never below 1 when read */
//         F(Flag, is_active, true)
//         F(List, items, DocumentLineItem, documentLineFromJson, documentLineToJson)
//
// A family's record opens with ZUVENIKA_FAMILY_KEYS(F): its id and its tenant_id, the members the
// frame stamps and fills by convention (FamilySpec.h); ZUVENIKA_FAMILY_STAMPS(F) gives the two more
// it fills on every create, its currency ("KES" until filled) and its creation time.
//
// Kinds: Text and Ref (QString, a default text), Number (double) and Whole (int) with a default and
// the range a reader holds them to, ReadNumber (a number whose reader gives a missing key or one of
// another kind its second default, not the one a new record starts with), Flag (bool, a default), List (QList of a record read element by
// element, non-objects skipped) and Slots (the same, a non-object kept as an element of defaults).
// ZUVENIKA_RECORD(Type, FIELDS) inside the struct declares its members, its default constructor
// and its reader and writer; ZUVENIKA_RECORD_DEFINE (FamilyFields.h) in one source file defines
// them from the same list, with the field table.
//
// Each of these macros is a statement, written with its ';' (`ZUVENIKA_FAMILY_RECORD(...);`), so that
// the tools that read the code (ctags, the structure views) see the definitions after it; one that
// ends in a function body ends with ZUVENIKA_STATEMENT_END, a declaration that takes the ';'.
#define ZUVENIKA_STATEMENT_END static_assert(true, "")

#define ZUVENIKA_FAMILY_KEYS(F) F(Text, id) F(Text, tenant_id)
#define ZUVENIKA_FAMILY_STAMPS(F) F(Text, currency, AppConstants::kDefaultCurrency) F(Text, created_at)

#define ZUVENIKA_RECORD_MEMBER_Text(m, ...) QString m;
#define ZUVENIKA_RECORD_MEMBER_Ref(m) QString m;
#define ZUVENIKA_RECORD_MEMBER_Number(m, ...) double m;
#define ZUVENIKA_RECORD_MEMBER_ReadNumber(m, ...) double m;
#define ZUVENIKA_RECORD_MEMBER_Whole(m, ...) int m;
#define ZUVENIKA_RECORD_MEMBER_Flag(m, ...) bool m;
#define ZUVENIKA_RECORD_MEMBER_List(m, T, ...) QList<T> m;
#define ZUVENIKA_RECORD_MEMBER_Slots(m, T, ...) QList<T> m;
#define ZUVENIKA_RECORD_MEMBER(kind, ...) ZUVENIKA_RECORD_MEMBER_##kind(__VA_ARGS__)

// The record number member: the one Ref of the list, if any.
#define ZUVENIKA_RECORD_REF_Text(...)
#define ZUVENIKA_RECORD_REF_Ref(m) &Self::m,
#define ZUVENIKA_RECORD_REF_Number(...)
#define ZUVENIKA_RECORD_REF_ReadNumber(...)
#define ZUVENIKA_RECORD_REF_Whole(...)
#define ZUVENIKA_RECORD_REF_Flag(...)
#define ZUVENIKA_RECORD_REF_List(...)
#define ZUVENIKA_RECORD_REF_Slots(...)
#define ZUVENIKA_RECORD_REF(kind, ...) ZUVENIKA_RECORD_REF_##kind(__VA_ARGS__)

#define ZUVENIKA_RECORD(Type, FIELDS) \
    Type(); \
    FIELDS(ZUVENIKA_RECORD_MEMBER) \
    static std::span<const zuvenika::RecordField<Type>> fieldTable(); \
    static Type fromJson(const QJsonObject& obj); \
    static QJsonObject toJson(const Type& record); \
    static constexpr QString Type::*numberMember() \
    { \
        using Self = Type; \
        QString Self::*const refs[] = {FIELDS(ZUVENIKA_RECORD_REF) nullptr}; \
        return refs[0]; \
    } \
    ZUVENIKA_STATEMENT_END

// The reader and writer under their own names, as the rest of the program calls them, each handed
// whole so that a search for it finds where it is defined (here, over the record's own two).
#define ZUVENIKA_RECORD_CODEC(Type, reader, writer) \
    inline Type reader(const QJsonObject& obj) { return Type::fromJson(obj); } \
    inline QJsonObject writer(const Type& record) { return Type::toJson(record); } \
    ZUVENIKA_STATEMENT_END

// A record with nothing of its own beyond its fields: the struct and its named reader and writer.
#define ZUVENIKA_RECORD_STRUCT(Type, reader, writer, FIELDS) \
    struct Type \
    { \
        ZUVENIKA_RECORD(Type, FIELDS); \
    }; \
    ZUVENIKA_RECORD_CODEC(Type, reader, writer)

// The record of a family on the frame: its named reader and writer and the family's description
// (FamilySpec.h), defined with the family's operations; with the struct, for a record that has
// nothing of its own beyond its fields.
#define ZUVENIKA_FAMILY_CODEC(Type, reader, writer, spec) \
    ZUVENIKA_RECORD_CODEC(Type, reader, writer); \
    extern const FamilySpec<Type> spec
#define ZUVENIKA_FAMILY_RECORD(Type, reader, writer, FIELDS, spec) \
    struct Type \
    { \
        ZUVENIKA_RECORD(Type, FIELDS); \
    }; \
    ZUVENIKA_FAMILY_CODEC(Type, reader, writer, spec)
