#pragma once
// The checks of a verify-and-bill service job or batch, run by its own test on its own rows: it
// bills its worked amount on one line at rate 0 (a counted quantity at its rate where it bills
// one), a paid receipt with the method given or the family's own fallback, or an unpaid invoice on
// "Cash"; a quantity below its floor bills the floor while the texts and the stored record keep
// what was entered; the first check wins over the gate; the readers raise what they raise; a
// document that cannot be saved keeps nothing.
#include "CheckedRecords.h"
#include "StoreFixture.h"
#include "store/VaultCore.h"

#include <QObject>

#include <memory>

namespace zuvenika::test {

using SharedValues = QVariantMap; // field key -> value, set on the record as it stands

class VerifiedBillCases : public QObject
{
    Q_OBJECT

protected:
    // The family's rows of each check, under the columns the check adds; readerRows answers
    // whether it gave any (a family whose readers keep what is stored gives none).
    virtual void workedRows() = 0;
    virtual void refusalRows() = 0;
    virtual bool readerRows() { return false; }
    virtual void failureRows() = 0;
    // Each check on the current row, made for the family.
    virtual void worked() = 0;
    virtual void refused() = 0;
    virtual void reread() = 0;
    virtual void failed() = 0;

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

private slots:
    void init();
    void cleanup();

    // The worked values (the client named, the gate's evidence given): the document, its one line,
    // the notes, the line's name and the audit summary; what was entered is what is stored.
    void theWorkedExamplesBill_data();
    void theWorkedExamplesBill() { worked(); }
    // A refused record stores nothing and signals nothing; the first check is given before the
    // gate's; a record the gate refused bills as it stands with the gate off.
    void refusalsStoreNothing_data();
    void refusalsStoreNothing() { refused(); }
    // What the readers raise, and what they keep.
    void theReadersRaiseTheirCounts_data();
    void theReadersRaiseTheirCounts() { reread(); }
    // A document that cannot be saved takes the record and its event with it, and signals nothing.
    void aFailedDocumentKeepsNothing_data();
    void aFailedDocumentKeepsNothing() { failed(); }
};

// The checks made for one family, P a VerifiedJob.
template <typename P>
class VerifiedBillCasesOf : public VerifiedBillCases
{
protected:
    void worked() override
    {
        QFETCH(QString, code);
        QFETCH(SharedValues, values);
        QFETCH(QString, method);
        QFETCH(QString, paidBy);
        QFETCH(double, amount);
        QFETCH(double, quantity);
        QFETCH(double, price);
        QFETCH(QString, notes);
        QFETCH(QString, line);
        QFETCH(QString, summary);
        checkWorkedBill<P>(t->whole(), code, values, {method, paidBy, amount, quantity, price, notes, line, summary});
    }
    void refused() override
    {
        QFETCH(SharedValues, values);
        QFETCH(bool, byGate);
        checkRefusalStoresNothing<P>(t->whole(), checkedRecord(P::policy(), values), byGate);
    }
    void reread() override
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(double, read);
        QCOMPARE(rereadKey<typename P::Record>(key, stored).toDouble(), read);
    }
    void failed() override
    {
        QFETCH(QString, failure);
        QVERIFY(breakTable(t->dbPath(), "documents"));
        checkFailedBillKeepsNothing<P>(t->whole(), checkedRecord(P::policy(), {}), failure);
    }
};

} // namespace zuvenika::test
