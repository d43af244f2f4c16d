#pragma once
// The cases the test files of these desks share (one file a desk, in the sector folders):
// The school booklist and print estimate desks of the sale screen on the real page and store: a
// quote saved from the form and converted into a receipt in the way of paying chosen at the click;
// an estimate priced, approved on its proof, then printed and billed once; and every refusal of
// theirs leaving the stored list, the documents and the table as they were.
#include "../../industry/IndustryDialogDriver.h"
#include "../PosFixture.h"
#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/SchoolBooklistBundleQuote.h"
#include "store/families/industry/services/PrintingPressJobEstimate.h"
#include "store/families/industry/services/ServicesVault.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest/QTest>

namespace zuvenika::test::quote_receipt_cases {

enum BooklistPrintDesk { BooklistDesk, PrintDesk };

inline const QString kBooklistDeskTitle =
    QStringLiteral("Bookstore, Uniform & School Booklist Term Bundle Quotation (BKL-TRM)");

inline const QString kPrintDeskTitle =
    QStringLiteral("Printing Press, Large-Format Banner & Branding Job Estimator (PRT-EST)");

inline void inBooklistPrintDesk(PosFixture& f, int desk, const std::function<void(QDialog*)>& act)
{
    if (desk == BooklistDesk)
        inDeskDialog(kBooklistDeskTitle, act, [&f] { f.page().openSchoolBooklistQuotesDialog(); });
    else
        inDeskDialog(kPrintDeskTitle, act, [&f] { f.page().openPrintingPressEstimatorDialog(); });
}

inline QString booklistPrintKey(int desk)
{
    return (desk == BooklistDesk ? QStringLiteral("school_booklist_quotes_") : QStringLiteral("printing_press_estimates_"))
        + PosFixture::kTenant;
}

// The number boxes of the form, left to right: the items taken, the items listed and the payable
// total; or the quantity, the rate and the set-up fee.
inline void setBooklistPrintNumbers(QDialog* d, const QList<double>& numbers)
{
    const QList<QAbstractSpinBox*> boxes = inputs<QAbstractSpinBox>(d);
    QCOMPARE(boxes.size(), numbers.size());
    for (int i = 0; i < boxes.size(); ++i) {
        if (auto* whole = qobject_cast<QSpinBox*>(boxes[i]))
            whole->setValue(int(numbers[i]));
        else
            qobject_cast<QDoubleSpinBox*>(boxes[i])->setValue(numbers[i]);
    }
}

inline QList<double> booklistPrintNumbers(QDialog* d)
{
    QList<double> out;
    for (QAbstractSpinBox* box : inputs<QAbstractSpinBox>(d))
        out << (qobject_cast<QSpinBox*>(box) ? qobject_cast<QSpinBox*>(box)->value()
                                             : qobject_cast<QDoubleSpinBox*>(box)->value());
    return out;
}

// One record saved through the desk's own form, as a cashier makes it.
inline void saveBooklistPrintRecord(QDialog* d, int desk)
{
    inputs<QLineEdit>(d)[0]->setText(desk == BooklistDesk ? QStringLiteral("Grade 7 CBC Term 1")
                                                          : QStringLiteral("Nyeri Agrovet"));
    inputs<QLineEdit>(d)[1]->setText(desk == BooklistDesk ? QStringLiteral("Amina Otieno")
                                                          : QStringLiteral("Outdoor Flex Banner"));
    press(d);
}

constexpr int kBooklistPrintAction = 4;

inline int receiptCount(PosFixture& f)
{
    return int(f.store().getDocuments(PosFixture::kTenant, QStringLiteral("receipt")).size());
}

inline void theFormBecomesTheRecord_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QList<double>>("numbers");
    QTest::addColumn<QStringList>("toast");
    QTest::addColumn<QStringList>("cells"); // columns 1 to 3 of the new row
    QTest::addColumn<QStringList>("buttons");
}

inline void theFormBecomesTheRecord()
{
    QFETCH(int, desk);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QList<double>, numbers);
    QFETCH(QStringList, toast);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, buttons);
    PosFixture f;
    QVERIFY(f.open());
    inBooklistPrintDesk(f, desk, [&](QDialog* d) {
        inputs<QLineEdit>(d)[0]->setText(first);
        inputs<QLineEdit>(d)[1]->setText(second);
        setBooklistPrintNumbers(d, numbers);
        QCOMPARE(press(d), toast);
        QVERIFY(!newestToastIsWarningOn(d->window()));
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 1);
        QCOMPARE((QStringList{cellText(t, 0, 1), cellText(t, 0, 2), cellText(t, 0, 3)}), cells);
        QCOMPARE(rowButtonTexts(t, 0, kBooklistPrintAction, desk == PrintDesk), buttons);
        QCOMPARE(inputs<QLineEdit>(d)[0]->text(), QString());
        QCOMPARE(inputs<QLineEdit>(d)[1]->text(), QString());
        QCOMPARE(booklistPrintNumbers(d), numbers);
    });
    if (desk == BooklistDesk) {
        const SchoolBooklistBundleQuote q =
            faceOf<HospitalityVault>(f.whole()).getSchoolBooklistQuotes(PosFixture::kTenant).at(0);
        QCOMPARE(q.full_bundle_price, numbers[2]);
        QCOMPARE(q.selected_payable_amount, numbers[2]);
        QCOMPARE(q.status, QStringLiteral("quoted"));
    } else {
        const PrintingPressJobEstimate e =
            faceOf<ServicesVault>(f.whole()).getPrintingPressEstimates(PosFixture::kTenant).at(0);
        QCOMPARE((QList<double>{e.quantity_or_sqft, e.rate_per_unit_or_sqft, e.plate_setup_and_finishing_fee}),
                 numbers);
        QCOMPARE(e.status, QStringLiteral("awaiting_proof"));
    }
    // Nothing is receipted before the sale or the press run.
    QCOMPARE(receiptCount(f), 0);
}
inline void aStoredRecordReadsAsItsRow_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<QList<double>>("figures"); // taken, listed, amount; or quantity, rate, set-up
    QTest::addColumn<bool>("approved");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QStringList>("cells"); // columns 2 and 3
    QTest::addColumn<QStringList>("buttons");
}

inline void aStoredRecordReadsAsItsRow()
{
    QFETCH(int, desk);
    QFETCH(QList<double>, figures);
    QFETCH(bool, approved);
    QFETCH(QString, currency);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, buttons);
    PosFixture f;
    QVERIFY(f.open());
    if (desk == BooklistDesk) {
        SchoolBooklistBundleQuote q;
        q.grade_or_class_title = QStringLiteral("Grade 2 Readers");
        q.selected_checklist_items = int(figures[0]);
        q.total_checklist_items = int(figures[1]);
        q.full_bundle_price = q.selected_payable_amount = figures[2];
        q.currency = currency;
        QVERIFY(faceOf<HospitalityVault>(f.whole()).createSchoolBooklistQuote(PosFixture::kTenant, q));
    } else {
        PrintingPressJobEstimate e;
        e.client_name = QStringLiteral("Nyeri Agrovet");
        e.job_title = QStringLiteral("Glossy Brochures");
        e.quantity_or_sqft = figures[0];
        e.rate_per_unit_or_sqft = figures[1];
        e.plate_setup_and_finishing_fee = figures[2];
        e.proof_approved = approved;
        e.currency = currency;
        QVERIFY(faceOf<ServicesVault>(f.whole()).createPrintingPressEstimate(PosFixture::kTenant, e));
    }
    inBooklistPrintDesk(f, desk, [&](QDialog* d) {
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 1);
        QCOMPARE((QStringList{cellText(t, 0, 2), cellText(t, 0, 3)}), cells);
        QCOMPARE(rowButtonTexts(t, 0, kBooklistPrintAction, desk == PrintDesk), buttons);
    });
}
inline void aRowIsCarriedToItsEnd_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<QString>("mode"); // chosen after the save, before the click
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QStringList>("toast"); // of the last press; "%1" the receipt's number
    QTest::addColumn<QString>("proof");     // column 3 at the end (none: not looked at)
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("method"); // the receipt's (none: no receipt)
}

inline void aRowIsCarriedToItsEnd()
{
    QFETCH(int, desk);
    QFETCH(QString, mode);
    QFETCH(QStringList, presses);
    QFETCH(QStringList, toast);
    QFETCH(QString, proof);
    QFETCH(QStringList, buttons);
    QFETCH(QString, method);
    PosFixture f;
    QVERIFY(f.open());
    inBooklistPrintDesk(f, desk, [&](QDialog* d) {
        saveBooklistPrintRecord(d, desk);
        if (!mode.isEmpty())
            inputs<QComboBox>(d)[0]->setCurrentText(mode);
        QStringList last;
        for (const QString& button : presses) {
            // The press bills an approved job the way asked at the click.
            if (desk == PrintDesk && button == QLatin1String("Print & Bill"))
                answerPrompts({method}, nullptr);
            last = pressRowReadToast(d, 0, kBooklistPrintAction, button, desk == PrintDesk);
        }
        const QString receipt = desk == BooklistDesk ? faceOf<HospitalityVault>(f.whole())
                                                           .getSchoolBooklistQuotes(PosFixture::kTenant)
                                                           .at(0)
                                                           .converted_doc_number
                                                     : faceOf<ServicesVault>(f.whole())
                                                           .getPrintingPressEstimates(PosFixture::kTenant)
                                                           .at(0)
                                                           .invoice_or_receipt_number;
        QStringList expected;
        for (const QString& text : toast)
            expected << (text.contains(QLatin1String("%1")) ? text.arg(receipt) : text);
        QCOMPARE(last, withNamedReceiptNotice(expected));
        QTableView* t = registerTable(d);
        QCOMPARE(rowButtonTexts(t, 0, kBooklistPrintAction, desk == PrintDesk), buttons);
        if (!proof.isEmpty())
            QCOMPARE(cellText(t, 0, 3), proof);
        if (method.isEmpty()) {
            QCOMPARE(receipt, QString());
            return;
        }
        QVERIFY(!receipt.isEmpty());
        QCOMPARE(cellText(t, 0, kBooklistPrintAction), QStringLiteral("\u2713 ") + receipt);
        FinancialDocument paid;
        QVERIFY(f.store().findDocumentByNumber(PosFixture::kTenant, QStringLiteral("receipt"), receipt, &paid));
        QCOMPARE(paid.payment_method, method);
        QCOMPARE(paid.grand_total, desk == BooklistDesk ? 14800.0 : 25100.0);
    });
    QCOMPARE(receiptCount(f), method.isEmpty() ? 0 : 1);
}
inline void aRefusalChangesNothing_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<QString>("behind"); // done to the record elsewhere once the table is filled
    QTest::addColumn<QString>("button"); // none: the form's own action
    QTest::addColumn<QStringList>("toast");
}

inline void aRefusalChangesNothing()
{
    QFETCH(int, desk);
    QFETCH(QString, behind);
    QFETCH(QString, button);
    QFETCH(QStringList, toast);
    PosFixture f;
    QVERIFY(f.open());
    const QString key = booklistPrintKey(desk);
    inBooklistPrintDesk(f, desk, [&](QDialog* d) {
        saveBooklistPrintRecord(d, desk);
        QTableView* t = registerTable(d);
        const QStringList offered = rowButtonTexts(t, 0, kBooklistPrintAction, desk == PrintDesk);
        QVERIFY(!offered.isEmpty());
        if (behind == QLatin1String("removed")) {
            QVERIFY(f.store().setSecret(key, QStringLiteral("[]")));
        } else if (behind == QLatin1String("converted")) {
            const QString id =
                faceOf<HospitalityVault>(f.whole()).getSchoolBooklistQuotes(PosFixture::kTenant).at(0).id;
            QVERIFY(faceOf<HospitalityVault>(f.whole()).convertSchoolBooklistToSale(PosFixture::kTenant, id,
                                                                                    QStringLiteral("Cash")));
        } else if (behind == QLatin1String("billed")) {
            const QString id = faceOf<ServicesVault>(f.whole()).getPrintingPressEstimates(PosFixture::kTenant).at(0).id;
            QVERIFY(faceOf<ServicesVault>(f.whole()).approveOrBillPrintingPressJob(
                PosFixture::kTenant, id, QStringLiteral("approve_proof"), QString()));
            QVERIFY(faceOf<ServicesVault>(f.whole()).approveOrBillPrintingPressJob(
                PosFixture::kTenant, id, QStringLiteral("print_and_bill"), QString()));
        }
        // A parent typed for the next quote, its grade left out.
        if (button.isEmpty())
            inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Grace Wanjiku"));
        const QString before = f.store().getSecret(key);
        const int receipts = receiptCount(f);
        QSignalSpy changed(&f.store(), &VaultCore::dataChanged);
        const QStringList shown =
            button.isEmpty() ? press(d) : pressRowReadToast(d, 0, kBooklistPrintAction, button, desk == PrintDesk);
        QCOMPARE(shown, toast);
        QVERIFY(newestToastIsWarningOn(d->window()));
        QCOMPARE(f.store().getSecret(key), before);
        QCOMPARE(receiptCount(f), receipts);
        QCOMPARE(changed.count(), 0);
        if (!behind.isEmpty()) {
            // Filled again: a record gone leaves no row, one finished elsewhere no button.
            QCOMPARE(rowCount(t), behind == QLatin1String("removed") ? 0 : 1);
            if (rowCount(t) == 1)
                QCOMPARE(rowButtonTexts(t, 0, kBooklistPrintAction, desk == PrintDesk), QStringList());
            return;
        }
        QCOMPARE(rowCount(t), 1);
        QCOMPARE(rowButtonTexts(t, 0, kBooklistPrintAction, desk == PrintDesk), offered);
        if (button.isEmpty()) {
            QCOMPARE(inputs<QLineEdit>(d)[0]->text(), QString());
            QCOMPARE(inputs<QLineEdit>(d)[1]->text(), QStringLiteral("Grace Wanjiku"));
        }
    });
}
} // namespace zuvenika::test::quote_receipt_cases
