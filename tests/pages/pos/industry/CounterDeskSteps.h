#pragma once
// What the tests of the counter desks that take a record in on their form and step it on from its
// row share: a receipt found by its number, a refused step that changes nothing, and a row's step
// on a record changed since the fill.
#include "../PosFixture.h"
#include "../../industry/IndustryDialogDriver.h"

#include <QtTest/QTest>

#include <functional>

namespace zuvenika::test {

inline FinancialDocument documentNumbered(PosFixture& f, const QString& number)
{
    for (const FinancialDocument& doc : f.store().getDocuments(PosFixture::kTenant, QStringLiteral("receipt")))
        if (doc.doc_number == number)
            return doc;
    return {};
}

// The store's refusals: under the step's title with the store's text, what was typed kept, the
// table as it was filled and nothing stored under `key`. On `rowStep` the desk's first two boxes
// are filled, the record taken in, the stored list emptied and the row's `rowButton` pressed on
// the record gone since the fill; otherwise the form is pressed with its first box alone filled.
inline void checkRefusedStepChangesNothing(PosFixture& f, const QString& key, const QString& rowButton, bool rowStep,
                                           const QStringList& toast,
                                           const std::function<void(const std::function<void(QDialog*)>&)>& inDesk)
{
    inDesk([&](QDialog* d) {
        QTableView* t = registerTable(d);
        QLineEdit* first = inputs<QLineEdit>(d)[0];
        if (rowStep) {
            first->setText(QStringLiteral("Njeri Wambui"));
            inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Kamau Otieno"));
            press(d);
            QVERIFY(f.store().setSecret(key, QStringLiteral("[]")));
            QCOMPARE(pressRowReadToast(d, 0, 5, rowButton), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(rowCount(t), 0); // filled again from the list as stored
            QCOMPARE(f.store().getSecret(key), QStringLiteral("[]"));
            return;
        }
        first->setText(QStringLiteral("Njeri Wambui"));
        QCOMPARE(press(d), toast);
        QVERIFY(newestToastIsWarningOn(d->window()));
        QCOMPARE(first->text(), QStringLiteral("Njeri Wambui"));
        QCOMPARE(rowCount(t), 0);
        QCOMPARE(f.store().getSecret(key), QString());
    });
}

// A row's step on a record that changed or went since the table was filled (`makeStale` does it to
// the record the form's first box took in) says the record changed, stores nothing under `key` and
// issues no document, and the table shows the list as stored.
inline void checkStaleRowStepRefused(PosFixture& f, const QString& key, const QString& button,
                                     const std::function<bool()>& makeStale,
                                     const std::function<void(const std::function<void(QDialog*)>&)>& inDesk)
{
    inDesk([&](QDialog* d) {
        inputs<QLineEdit>(d)[0]->setText(QStringLiteral("KBZ 101A"));
        press(d);
        QVERIFY(makeStale());
        const QString before = f.store().getSecret(key);
        const qsizetype documents = f.store().getDocuments(PosFixture::kTenant, QString()).size();
        const QStringList toast = pressRowReadToast(d, 0, 5, button);
        QCOMPARE(toast, recordChangedToast());
        QVERIFY(newestToastIsWarningOn(d->window()));
        QCOMPARE(rowButtonTexts(registerTable(d), 0, 5, false), QStringList());
        QCOMPARE(f.store().getSecret(key), before);
        QCOMPARE(f.store().getDocuments(PosFixture::kTenant, QString()).size(), documents);
    });
}

} // namespace zuvenika::test
