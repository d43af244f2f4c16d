#pragma once

#include "core/AppConstants.h"
#include "core/LabelledText.h"
#include "core/MoneyText.h"
#include "store/families/FamilyMoney.h"
#include "store/frame/FamilyFields.h"
#include "store/frame/FamilyRegistry.h"
#include "store/frame/FamilySpec.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string_view>

// What an industry family's operation does beyond the frame's fill, as data: how its amount is
// reckoned, the compliance gate its record must pass, the document it issues and the texts it
// writes. A family of the verify-and-bill kind is its record, its spec and one of these
// (IndustryKit.h runs it); the others take the parts they need and write the rest by hand.
namespace zuvenika::industry {

// One %n of a text: a member as stored, the billed quantity (after its floor), the amount or a
// value the family reckons from the record, a number written with its own decimals.
template <typename R>
struct Arg
{
    enum class From : unsigned char { None, Member, Quantity, Amount, Computed };
    From from = From::None;
    QString R::*text = nullptr;
    double R::*number = nullptr;
    int R::*whole = nullptr;
    int decimals = 0;
    // A value the family reckons from the record (a chargeable weight, a fund label).
    QString (*textOf)(const R&) = nullptr;
    double (*numberOf)(const R&) = nullptr;

    constexpr Arg() = default;
    constexpr Arg(QString R::*m) : from(From::Member), text(m) {}
    constexpr Arg(double R::*m, int d) : from(From::Member), number(m), decimals(d) {}
    constexpr Arg(int R::*m) : from(From::Member), whole(m) {}
    constexpr Arg(QString (*f)(const R&)) : from(From::Computed), textOf(f) {}
    constexpr Arg(double (*f)(const R&), int d) : from(From::Computed), decimals(d), numberOf(f) {}
    static constexpr Arg amount(int d) { return Arg(From::Amount, d); }
    static constexpr Arg quantity(int d) { return Arg(From::Quantity, d); }
    static constexpr Arg reckoned(double (*of)(const R&), int d) { return Arg(of, d); }

private:
    constexpr Arg(From f, int d) : from(f), decimals(d) {}
};

// A text with its placeholders, filled in one pass (fill below).
template <typename R>
struct Text
{
    const char* format = nullptr;
    Arg<R> args[6] = {};
};

// The amount: quantity × rate + fee (the quantity a number floored at `floor`, or a whole count
// raised to `minimum`, times a second count `by` raised to 1 where there is one; a negative rate or
// fee counts as 0), plus the members of `add`, less those of `less`. The clamps change the amount
// only, never the record. A number quantity is also held at most `ceiling`, and quantity × rate is
// divided by `per` (a percentage of a figure: per 100).
template <typename R>
struct AmountRule
{
    double R::*quantity = nullptr;
    double floor = 0;
    int R::*count = nullptr;
    int minimum = 1;
    double R::*rate = nullptr;
    double R::*fee = nullptr;
    double R::*add[4] = {};
    double R::*less[3] = {};
    int R::*by = nullptr;
    // The family's own reckoning, in place of the rule above.
    double (*reckon)(const R&) = nullptr;
    // A credit taken off (a trade-in), a negative one counting as 0.
    double R::*credit = nullptr;
    double ceiling = std::numeric_limits<double>::infinity();
    double per = 1;
};

// The compliance gate: the flag set, the measurement within its bounds (each bound passing), the
// reference given (trimmed) and, for a gate that tests more than one measurement, `holds` true;
// `text` is the refusal, `sample` what a reference input shows before one is typed (never stored).
template <typename R>
struct GateRule
{
    bool R::*flag = nullptr;
    double R::*measure = nullptr;
    double atLeast = -std::numeric_limits<double>::infinity();
    double atMost = std::numeric_limits<double>::infinity();
    QString R::*reference = nullptr;
    const char* text = nullptr;
    const char* sample = nullptr;
    bool (*holds)(const R&) = nullptr;
    // The refusal filled from the record (a balance named), in place of `text`.
    QString (*refusal)(const R&) = nullptr;
};

// One line of the document: its text and unit, its quantity (none: 1) and unit price (none: the
// amount), or with `billed` the amount's billed quantity at its rate (both after their clamps);
// left out unless the price is above `above`, while the amount still counts it.
template <typename R>
struct LineRule
{
    Text<R> name = {};
    const char* unit = "pcs";
    double R::*quantity = nullptr;
    double R::*price = nullptr;
    double above = -std::numeric_limits<double>::infinity();
    bool billed = false;
    // A metered quantity or a component's price the family reckons; with aboveOnAmount the line is
    // left out unless quantity × price is above `above`.
    double (*quantityOf)(const R&) = nullptr;
    double (*priceOf)(const R&) = nullptr;
    bool aboveOnAmount = false;
};

// The lines as a family reckons them where no rule above fits (a derived quantity, clamps of its
// own): each line's quantity and unit price, in the order of the policy's lines.
struct Charge
{
    double quantity = 1;
    double price = 0;
};
struct Charges
{
    Charge line[3] = {};
};

enum class Variant : unsigned char { Invoice, Receipt };

// The insurer's half of a split bill (IndustryKit.h splitBill): its percent of the amount, clamped
// to 0..100, claimed on an unpaid invoice, the rest receipted to the patient as the policy's own
// document. The texts of both, and the policy's summary, read Arg::amount as the co-pay share and
// Arg::quantity as the insurer's, as reckoned, also where a share is too small for a document.
template <typename R>
struct Claim
{
    double R::*cover = nullptr;
    Text<R> customer = {};
    Text<R> notes = {};
    LineRule<R> line = {};
    QString R::*document = nullptr; // receives the claim invoice's number
    const char* failure = nullptr;
    int R::*zeroed = nullptr; // a count the enrolment starts at 0 whatever the caller gave
};

template <typename R>
struct Policy
{
    // A record declared by ZUVENIKA_INDUSTRY_RECORD names its spec itself.
    const FamilySpec<R>& spec = familySpecOf(static_cast<const R*>(nullptr));
    QString R::*party = nullptr; // the customer; the first check refuses it blank
    AmountRule<R> amount = {};
    double above = 0.01; // the first check refuses an amount not greater than this
    GateRule<R> gate = {};
    Variant variant = Variant::Invoice;
    const char* fallbackMethod = "M-Pesa"; // a receipt's method when the caller gives none
    QString R::*document = nullptr; // receives the document's number
    Text<R> notes = {};
    LineRule<R> lines[3] = {};
    Text<R> summary = {};
    const char* firstCheck = nullptr; // none: the spec's requirements are the first check
    const char* failure = nullptr;
    const char* auditType = nullptr;
    const char* severity = "info";
    // The lines reckoned by the family (then the amount is their sum, and a line is left out unless
    // its quantity × price is above its `above`, while the amount still counts it); none: the rules.
    Charges (*charges)(const R&) = nullptr;
    // What the first check holds above `above` where that is not the amount (a weight, a gross).
    double (*checked)(const R&) = nullptr;
    // The status where the record's data chooses it, set before the texts are filled; none: the
    // spec's final status.
    const char* (*statusOf)(const R&) = nullptr;
    // The document's total where it is not the checked amount (a part payment, a gift): at 0.01 or
    // less no document is issued and the record is still stored.
    double (*documentTotal)(const R&) = nullptr;
    // An unpaid invoice with this method in place of the receipt, for the records `invoiced` accepts.
    bool (*invoiced)(const R&) = nullptr;
    const char* invoiceMethod = nullptr;
    bool R::*cleared = nullptr; // a flag the create sets false whatever the caller gave
    const Claim<R>* claim = nullptr; // a split bill's insurer claim, beside the receipt
    // What the document bills: a service (service revenue, no tax) unless the family sells goods.
    FamilyMoney::Kind money = FamilyMoney::Kind::Service;
};

template <typename R>
double billedQuantity(const AmountRule<R>& a, const R& r)
{
    if (a.quantity)
        return std::min(std::max(r.*(a.quantity), a.floor), a.ceiling);
    if (a.count)
        return double(std::max(r.*(a.count), a.minimum)) * (a.by ? std::max(r.*(a.by), 1) : 1);
    return 1;
}

template <typename R>
double amountOf(const AmountRule<R>& a, const R& r)
{
    if (a.reckon)
        return a.reckon(r);
    double total = 0;
    if (a.rate)
        total = std::fma(billedQuantity(a, r), std::max(r.*(a.rate), 0.0), a.fee ? std::max(r.*(a.fee), 0.0) * a.per : 0.0)
            / a.per;
    for (double R::*m : a.add)
        total += m ? r.*m : 0;
    for (double R::*m : a.less)
        total -= m ? r.*m : 0;
    if (a.credit)
        total -= std::max(r.*(a.credit), 0.0);
    return total;
}

template <typename R>
double amountOf(const Policy<R>& p, const R& r)
{
    if (!p.charges)
        return amountOf(p.amount, r);
    const Charges c = p.charges(r);
    double total = 0;
    for (std::size_t i = 0; i < std::size(p.lines); ++i)
        total += p.lines[i].name.format ? c.line[i].quantity * c.line[i].price : 0;
    return total;
}

template <typename R>
double billedQuantity(const Policy<R>& p, const R& r)
{
    return p.charges ? p.charges(r).line[0].quantity : billedQuantity(p.amount, r);
}

template <typename R>
bool passes(const GateRule<R>& g, const R& r)
{
    if (g.flag && !(r.*(g.flag)))
        return false;
    if (g.measure && !(r.*(g.measure) >= g.atLeast && r.*(g.measure) <= g.atMost))
        return false;
    if (g.reference && (r.*(g.reference)).trimmed().isEmpty())
        return false;
    return !g.holds || g.holds(r);
}

// The text default of a field list's member, as a constant: a record's final status is named once,
// in its list.
struct FieldDefault
{
    const char* name = nullptr;
    const char* text = nullptr;
};
constexpr FieldDefault fieldDefault(const char* name, const char* text = nullptr)
{
    return {name, text};
}
template <typename Number, typename... Low>
constexpr FieldDefault fieldDefault(const char* name, Number, Low...)
{
    return {name, nullptr};
}
constexpr const char* textDefault(std::string_view name, std::initializer_list<FieldDefault> fields)
{
    for (const FieldDefault& f : fields)
        if (name == f.name)
            return f.text;
    return nullptr;
}

// A number as the texts write it: fixed, "." before the decimals, no grouping, in any locale.
inline QString fixed(double value, int decimals)
{
    return moneyText(value, {.decimals = decimals, .grouped = false});
}

// Every %1..%n of the format at once, as LabelledText fills it: a value that itself holds "%2" is
// written as it is, a reference left empty drops its labelled segment.
template <typename R>
QString fill(const Text<R>& t, const R& r, double amount, double quantity)
{
    QStringList values;
    for (const Arg<R>& a : t.args) {
        if (a.from == Arg<R>::From::None)
            break;
        QString& v = values.emplace_back();
        if (a.from == Arg<R>::From::Amount || a.from == Arg<R>::From::Quantity)
            v = fixed(a.from == Arg<R>::From::Amount ? amount : quantity, a.decimals);
        else if (a.from == Arg<R>::From::Computed)
            v = a.textOf ? a.textOf(r) : fixed(a.numberOf(r), a.decimals);
        else if (a.text)
            v = r.*(a.text);
        else if (a.number)
            v = fixed(r.*(a.number), a.decimals);
        else
            v = QString::number(r.*(a.whole));
    }
    return LabelledText::fill(QString::fromUtf8(t.format ? t.format : ""), values);
}

template <typename R>
QString fill(const Policy<R>& p, const Text<R>& t, const R& r)
{
    return fill(t, r, amountOf(p, r), billedQuantity(p, r));
}

} // namespace zuvenika::industry

// A record type's policy, gate query and reference sample, declared beside it (in namespace
// zuvenika) for the dialogs that mark a record and show the sample; the two defined here from the
// policy, which the family's operations file defines.
#define ZUVENIKA_INDUSTRY_QUERIES(Type, policy) \
    namespace industry { \
    extern const Policy<Type> policy; \
    inline bool passesGate(const Type& record) { return passes(policy.gate, record); } \
    inline QString referenceSample(const Type&) { return QString::fromUtf8(policy.gate.sample); } \
    } \
    ZUVENIKA_STATEMENT_END
// The same declared only, for a family whose gate is a rule of its own: its operations file defines
// the two queries.
#define ZUVENIKA_INDUSTRY_OWN_QUERIES(Type, policy) \
    namespace industry { \
    extern const Policy<Type> policy; \
    bool passesGate(const Type& record); \
    QString referenceSample(const Type& record); \
    } \
    ZUVENIKA_STATEMENT_END
// A family record (ZUVENIKA_FAMILY_RECORD) with its policy's queries, for a family whose operations
// its operations file writes out; _OWN_GATE with the queries its file defines.
#define ZUVENIKA_POLICY_RECORD(Type, reader, writer, FIELDS, spec, policy) \
    ZUVENIKA_FAMILY_RECORD(Type, reader, writer, FIELDS, spec); \
    ZUVENIKA_INDUSTRY_QUERIES(Type, policy)
#define ZUVENIKA_POLICY_RECORD_OWN_GATE(Type, reader, writer, FIELDS, spec, policy) \
    ZUVENIKA_FAMILY_RECORD(Type, reader, writer, FIELDS, spec); \
    ZUVENIKA_INDUSTRY_OWN_QUERIES(Type, policy)

// The members a record billed once begins and ends with, in the order kept: its id, tenant and
// number; its status (the family's final one), currency and creation time. Between them its list
// gives a gate flag and a gate reference no default, so they start false and empty and a record
// nobody checked never passes; the sample reference is only the input's placeholder.
#define ZUVENIKA_INDUSTRY_HEAD(F, number) F(Text, id) F(Text, tenant_id) F(Ref, number)
#define ZUVENIKA_INDUSTRY_TAIL(F, final) \
    F(Text, status, final) F(Text, currency, AppConstants::kDefaultCurrency) F(Text, created_at)
#define ZUVENIKA_INDUSTRY_FIELD_DEFAULT(kind, m, ...) zuvenika::industry::fieldDefault(#m __VA_OPT__(, ) __VA_ARGS__),
// Such a record, whole in its header: the struct with its reader and writer (named too), its spec
// (the registry's descriptor, stamping the final status of its list), its policy and its queries.
// Its operations file holds the policy and the operation (IndustryKit.h).
// A family with an update names its not-found text last.
#define ZUVENIKA_INDUSTRY_RECORD(Type, reader, writer, FIELDS, spec, member, policy, ...) \
    ZUVENIKA_RECORD_STRUCT(Type, reader, writer, FIELDS); \
    ZUVENIKA_RECORD_DEFINE_AS(inline, Type, FIELDS); \
    inline const FamilySpec<Type> spec{ \
        .family = FamilyRegistry::member, \
        .initialStatus = industry::textDefault("status", {FIELDS(ZUVENIKA_INDUSTRY_FIELD_DEFAULT)}) \
            __VA_OPT__(, .notFound = __VA_ARGS__)}; \
    constexpr const FamilySpec<Type>& familySpecOf(const Type*) { return spec; } \
    ZUVENIKA_INDUSTRY_QUERIES(Type, policy)
