#pragma once
// The cases several industry members share, written once: a test object of one member takes from
// each shared table only that member's rows, so each member's file runs its own cases and a fault
// is reported under the member it is in.

#include <QMetaMethod>
#include <QObject>
#include <QVariant>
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
        ++m_total;
        return MemberRow(&QTest::newRow(tag));
    }

    // Whether the table being made has had a row of this member (a data function starts a count).
    bool noneAdded()
    {
        const bool none = m_added == 0;
        m_added = 0;
        ++m_tables;
        return none;
    }

    int tablesMade() const { return m_tables; }
    int rowsOfMember() const { return m_total; }

private:
    Key m_member{};
    int m_added = 0;
    int m_tables = 0;
    int m_total = 0;
};

// What every member's test object checks once its shared tables are made: the member has rows in
// them. A member named with a code no row uses would skip every shared case and pass on nothing.
class MemberCasesCheck : public QObject
{
    Q_OBJECT

protected:
    virtual int sharedTablesMade() const = 0;
    virtual int sharedRowsOfMember() const = 0;
    virtual QString memberName() const = 0;

private slots:
    // After a run of every function: each shared data function ended its table (a run of chosen
    // functions makes fewer, and is not judged).
    void cleanupTestCase()
    {
        const QMetaObject* shared = metaObject();
        while (shared->superClass() && shared->superClass() != &MemberCasesCheck::staticMetaObject)
            shared = shared->superClass();
        int dataFunctions = 0;
        for (int i = shared->methodOffset(); i < shared->methodCount(); ++i)
            if (shared->method(i).name().endsWith("_data"))
                ++dataFunctions;
        if (sharedTablesMade() != dataFunctions)
            return;
        QVERIFY2(sharedRowsOfMember() > 0,
                 qPrintable(QStringLiteral("no shared table has a row of member %1 (%2 tables)")
                                .arg(memberName())
                                .arg(dataFunctions)));
    }
};

// The base of a header of shared cases: the test object of a member names its member once, in its
// constructor, and the shared data functions stream their rows through m_rows.
template <typename Key>
class MemberCases : public MemberCasesCheck
{
protected:
    void select(Key member) { m_rows = MemberRows<Key>(member); }
    MemberRows<Key> m_rows;

private:
    int sharedTablesMade() const override { return m_rows.tablesMade(); }
    int sharedRowsOfMember() const override { return m_rows.rowsOfMember(); }
    QString memberName() const override { return QVariant::fromValue(m_rows.member()).toString(); }
};

} // namespace zuvenika::test

// At the end of a shared data function: a table without a row of this member is not this
// member's case, and its test is skipped.
#define ZUVENIKA_MEMBER_ROWS_END(rows)                                                                                 \
    do {                                                                                                               \
        if ((rows).noneAdded())                                                                                        \
            QSKIP("not a case of this member");                                                                        \
    } while (false)
