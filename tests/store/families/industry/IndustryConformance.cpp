/*
 * Merges the rows of every member into one lookup table and three flat lists, which the four
 * accessors share by reference. The first accessor called builds them all, and the references stay
 * valid until static destruction. The driver looks its family up only when it runs, so making one
 * builds nothing.
 */
#include "IndustryConformance.h"

// Every member's rows, listed by the build (tests/CMakeLists.txt).
#include "MemberConformanceRows.h"

namespace zuvenika::test {

namespace {

struct Gathered
{
    QHash<QString, IndustryFamily> families;
    std::vector<OutsideDefault> outsideDefaults;
    std::vector<BookedDefault> bookedDefaults;
    std::vector<MemberNames> names;
};

// Every member's rows, built once; a prefix two members claim is a fault of the rows themselves.
const Gathered& gathered()
{
    static const Gathered all = [] {
        Gathered g;
        for (const conformance::MemberRows& m : conformance::gatheredRows()) {
            if (m.families.empty())
                qFatal("a member's rows name no family");
            for (const conformance::FamilyRow& row : m.families) {
                // Checked before the insert because QHash::insert would silently replace the
                // earlier family.
                if (g.families.contains(row.prefix))
                    qFatal("two members' rows name the family %s", qPrintable(row.prefix));
                g.families.insert(row.prefix, row.family);
            }
            g.outsideDefaults.insert(g.outsideDefaults.end(), m.outsideDefaults.begin(), m.outsideDefaults.end());
            g.bookedDefaults.insert(g.bookedDefaults.end(), m.bookedDefaults.begin(), m.bookedDefaults.end());
            // A member with several families gets one entry here, under its first prefix; front()
            // relies on the empty check above.
            g.names.push_back({m.families.front().prefix, m.names});
        }
        return g;
    }();
    return all;
}

} // namespace

const QHash<QString, IndustryFamily>& industryFamilies()
{
    return gathered().families;
}

const std::vector<OutsideDefault>& outsideDefaults()
{
    return gathered().outsideDefaults;
}

const std::vector<BookedDefault>& bookedDefaults()
{
    return gathered().bookedDefaults;
}

const std::vector<MemberNames>& memberNames()
{
    return gathered().names;
}

std::function<std::optional<bool>(VaultDatabase&, int)> industryDriver(const QString& prefix, const QString& tenant)
{
    // Captured by value, since the returned function can outlive the arguments.
    return [prefix, tenant](VaultDatabase& db, int n) -> std::optional<bool> {
        // The prefix must be in the table: value() otherwise yields a default family whose
        // operations pointer is null.
        return industryFamilies().value(prefix).bill(db, tenant, n, nullptr, nullptr);
    };
}

} // namespace zuvenika::test
