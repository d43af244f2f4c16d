#pragma once
// The cases several industry members share, written once: a test object of one member takes from
// each shared table only that member's rows, so each member's file runs its own cases and a fault
// is reported under the member it is in.

#include <QObject>
#include <QtTest/QTest>

namespace zuvenika::test {

// A row being streamed: into the table when it is the member's, else nowhere.
class MemberRow
{
public:
    explicit MemberRow(QTestData* data) : m_data(data) {}
    template <typename T>
    MemberRow& operator<<(const T& value)
    {
        if (m_data)
            *m_data << value;
        return *this;
    }

private:
    QTestData* m_data;
};

template <typename Key>
class MemberRows
{
public:
    MemberRows() = default;
    explicit MemberRows(Key member) : m_member(member) {}

    bool is(const Key& member) const { return member == m_member; }
    const Key& member() const { return m_member; }

    // QTest::newRow for a row of `member`; the rows of the others are left out.
    MemberRow row(const Key& member, const char* tag)
    {
        if (!is(member))
            return MemberRow(nullptr);
        ++m_added;
        return MemberRow(&QTest::newRow(tag));
    }

    // Whether the table being made has had a row of this member (a data function starts a count).
    bool noneAdded()
    {
        const bool none = m_added == 0;
        m_added = 0;
        return none;
    }

private:
    Key m_member{};
    int m_added = 0;
};

// The base of a header of shared cases: the test object of a member names its member once, in its
// constructor, and the shared data functions stream their rows through m_rows.
template <typename Key>
class MemberCases : public QObject
{
protected:
    void select(Key member) { m_rows = MemberRows<Key>(member); }
    MemberRows<Key> m_rows;
};

} // namespace zuvenika::test

// At the end of a shared data function: a table without a row of this member is not this
// member's case, and its test is skipped.
#define ZUVENIKA_MEMBER_ROWS_END(rows)                                                                                 \
    do {                                                                                                               \
        if ((rows).noneAdded())                                                                                        \
            QSKIP("not a case of this member");                                                                        \
    } while (false)
