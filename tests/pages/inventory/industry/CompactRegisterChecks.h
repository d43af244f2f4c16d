#pragma once
// The compact registers' shared fixture and checks on the real inventory page and store: what a main
// action stores and its row shows, and the refusals that change nothing. Each register's cases and
// rows are in its own test file.
#include "PayoutAnswers.h"
#include "../../industry/IndustryDialogDriver.h"
#include "../InventoryFixture.h"

#include "store/VaultDatabase.h"
#include "store/VaultFaces.h"
#include "store/frame/FamilyList.h"
#include "store/frame/RecordFace.h"
#include "store/ledger/ExpenseBill.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterFormDialog.h"

#include <QPushButton>
#include <QtTest/QTest>

#include <span>

namespace zuvenika::test::compact {


// A register's case: how it opens, what is typed beyond the first line edit, and what the store and
// the row then hold.
struct CompactCase
{
    const QString* title;
    void (*open)(InventoryPage&);
    const char* client;
    void (*typed)(QDialog*);
    // The toast, the cells after the number and what else the store holds, read from the store.
    QStringList (*expected)(VaultDatabase&);
    bool refreshesPage;
    int (*stored)(VaultDatabase&); // the family's records in the shop
};

inline const QString& compactTenant()
{
    return InventoryFixture::kTenant;
}


// A case's stored count: the records its face's getter lists.
template <auto getter>
int compactStored(VaultDatabase& db)
{
    using Face = typename MemberOwner<decltype(getter)>::type;
    return int((faceOf<Face>(db).*getter)(compactTenant()).size());
}

// The cases of the register under test: its test sets them before its rows run (one test a process).
inline std::span<const CompactCase>& compactCases()
{
    static std::span<const CompactCase> cases;
    return cases;
}

// The row's cells from the second on, the action column's button text where it offers one.
inline QStringList compactRowShown(QDialog* d, int row)
{
    QTableView* t = registerTable(d);
    QStringList out;
    for (int c = 1; c < t->model()->columnCount(); ++c) {
        const QStringList buttons = rowButtonTexts(t, row, c, true);
        out << (buttons.isEmpty() ? cellText(t, row, c) : buttons.join(QLatin1Char('|')));
    }
    return out;
}

// A refusal's row: the case at `at`, the client typed, the deaths box and the refusal shown.
inline void compactRefused(const char* name, int at, const char* client, int deaths, const char* title, const char* text)
{
    QTest::newRow(name) << at << client << deaths << QStringList{title, text};
}

inline void inCompact(InventoryFixture& f, const QString& title, void (*open)(InventoryPage&),
                      const std::function<void(QDialog*)>& act)
{
    inDeskDialog(title, act, [&f, open] { open(f.page()); });
}
// The case's register over a new shop.
inline void inCompactCase(InventoryFixture& f, const CompactCase& c, const std::function<void(QDialog*)>& act)
{
    QVERIFY(f.open());
    inCompact(f, *c.title, c.open, act);
}

inline void aMainActionStoresWhatItsRowShowsColumns()
{
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("extra"); // what else the store holds, as the case reads it
}

inline void aMainActionStoresWhatItsRowShowsCheck()
{
    QFETCH(int, at);
    QFETCH(QString, extra);
    const CompactCase& c = compactCases()[at];
    InventoryFixture f;
    inCompactCase(f, c, [&](QDialog* d) {
        QLineEdit* client = inputs<QLineEdit>(d).value(0);
        client->setText(QStringLiteral("  %1  ").arg(QString::fromUtf8(c.client)));
        c.typed(d);
        const QStringList before = formAsShown(d);
        const int refreshes = f.a().refreshes();
        const QStringList toast = press(d);
        QStringList want = c.expected(f.whole());
        QCOMPARE(want.takeLast(), extra);
        if (want.size() > 1)
            want[1] += PayoutAnswers::belowZeroNow(f.whole(), InventoryFixture::kTenant);
        QCOMPARE(toast, want.mid(0, 2));
        QCOMPARE(cellText(registerTable(d), 0, 0), toast[0].section(QStringLiteral(" \u2014 "), 1));
        QCOMPARE(compactRowShown(d, 0), want.mid(2));
        // Only the first line edit is emptied, ready for the next record.
        QStringList after = before;
        after[0].clear();
        QCOMPARE(formAsShown(d), after);
        QCOMPARE(f.a().refreshes() > refreshes, c.refreshesPage);
    });
}

inline void aRefusedMainActionChangesNothingColumns()
{
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("client");
    QTest::addColumn<int>("deaths"); // LVS-FCR: the deaths box (below 0: left as it opens)
    QTest::addColumn<QStringList>("refusal");
}

inline void aRefusedMainActionChangesNothingCheck()
{
    QFETCH(int, at);
    QFETCH(QString, client);
    QFETCH(int, deaths);
    QFETCH(QStringList, refusal);
    InventoryFixture f;
    const CompactCase& c = compactCases()[at];
    inCompactCase(f, c, [&](QDialog* d) {
        inputs<QLineEdit>(d)[0]->setText(client);
        if (deaths >= 0)
            inputs<QSpinBox>(d)[1]->setValue(deaths);
        const QStringList before = formAsShown(d);
        const int refreshes = f.a().refreshes();
        QCOMPARE(press(d), refusal);
        QCOMPARE(formAsShown(d), before);
        QCOMPARE(registerTable(d)->model()->rowCount(), 0);
        QCOMPARE(f.a().refreshes(), refreshes);
    });
    QCOMPARE(c.stored(f.whole()), 0);
}

} // namespace zuvenika::test::compact
