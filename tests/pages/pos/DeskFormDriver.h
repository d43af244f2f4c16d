#pragma once
// A sale-screen desk's form typed into and read back as a user sees it (its line edits and
// number boxes in the form's order: left to right, a grid's column top to bottom), its newest
// row's cells, and what a refused press must leave as it was.

#include "PosFixture.h"
#include "../industry/IndustryDialogDriver.h"

#include <QSignalSpy>

#include <cmath>

namespace zuvenika::test {

// The number boxes of the form, in the form's order, as their values read.
inline QList<double> deskNumbers(QDialog* d)
{
    QList<double> out;
    for (QAbstractSpinBox* box : inputs<QAbstractSpinBox>(d)) {
        if (auto* whole = qobject_cast<QSpinBox*>(box))
            out << whole->value();
        else if (auto* decimal = qobject_cast<QDoubleSpinBox*>(box))
            out << decimal->value();
    }
    return out;
}

// Types the numbers into the boxes in that order; a NaN leaves its box as it is.
inline void typeDeskNumbers(QDialog* d, const QList<double>& values)
{
    const QList<QAbstractSpinBox*> boxes = inputs<QAbstractSpinBox>(d);
    for (int i = 0; i < values.size() && i < boxes.size(); ++i) {
        if (std::isnan(values[i]))
            continue;
        if (auto* whole = qobject_cast<QSpinBox*>(boxes[i]))
            whole->setValue(int(values[i]));
        else if (auto* decimal = qobject_cast<QDoubleSpinBox*>(boxes[i]))
            decimal->setValue(values[i]);
    }
}

// Types the texts into the line edits in the form's order; a null text leaves its edit as it is.
inline void typeDeskTexts(QDialog* d, const QStringList& texts)
{
    const QList<QLineEdit*> edits = inputs<QLineEdit>(d);
    for (int i = 0; i < texts.size() && i < edits.size(); ++i)
        if (!texts[i].isNull())
            edits[i]->setText(texts[i]);
}

inline QStringList deskTexts(QDialog* d)
{
    QStringList out;
    for (QLineEdit* e : inputs<QLineEdit>(d))
        out << e->text();
    return out;
}

// The cells of row 0 from column 2 on.
inline QStringList deskCellsFromAmounts(QTableView* t)
{
    QStringList out;
    for (int c = 2; c < columnCount(t); ++c)
        out << cellText(t, 0, c);
    return out;
}

// The texts with "<doc>" standing for the document number they name.
inline QStringList deskWithDocument(QStringList texts, const QString& document)
{
    for (QString& t : texts)
        t.replace(QStringLiteral("<doc>"), document);
    return texts;
}

// What a refused press leaves as it was, taken before it: the stored list under `key` byte for
// byte, the documents and audit rows, no change told, the table not refilled and every input as
// typed.
class DeskUntouched
{
public:
    DeskUntouched(PosFixture& f, QDialog* d, const QString& key)
        : f(f)
        , d(d)
        , key(key)
        , records(f.store().getSecret(key))
        , documents(int(f.store().getNewestDocuments(PosFixture::kTenant, 100).size()))
        , audited(int(f.store().getSecurityAuditLog(PosFixture::kTenant, 100).size()))
        , rows(rowCount(registerTable(d)))
        , texts(deskTexts(d))
        , numbers(deskNumbers(d))
        , changed(&f.store(), &VaultCore::dataChanged)
        , reset(registerTable(d)->model(), &QAbstractItemModel::modelReset)
    {
    }

    void verify()
    {
        QCOMPARE(f.store().getSecret(key), records);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(int(f.store().getNewestDocuments(PosFixture::kTenant, 100).size()), documents);
        QCOMPARE(int(f.store().getSecurityAuditLog(PosFixture::kTenant, 100).size()), audited);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(rowCount(registerTable(d)), rows);
        QCOMPARE(deskTexts(d), texts);
        QCOMPARE(deskNumbers(d), numbers);
    }

private:
    PosFixture& f;
    QDialog* d;
    QString key;
    QString records;
    int documents;
    int audited;
    int rows;
    QStringList texts;
    QList<double> numbers;
    QSignalSpy changed;
    QSignalSpy reset;
};

} // namespace zuvenika::test
