// The school booklist and print estimate desks of the sale screen on the real page and store: a
// quote saved from the form and converted into a receipt in the way of paying chosen at the click;
// an estimate priced, approved on its proof, then printed and billed once; and every refusal of
// theirs leaving the stored list, the documents and the table as they were.
#include "TestRegistry.h"
#include "PosFixture.h"
#include "../industry/IndustryDialogDriver.h"

#include "store/families/industry/PrintingPressJobEstimate.h"
#include "store/families/industry/SchoolBooklistBundleQuote.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

enum BooklistPrintDesk { BooklistDesk, PrintDesk };

const QString kBooklistDeskTitle =
    QStringLiteral("Bookstore, Uniform & School Booklist Term Bundle Quotation (BKL-TRM)");
const QString kPrintDeskTitle =
    QStringLiteral("Printing Press, Large-Format Banner & Branding Job Estimator (PRT-EST)");

void inBooklistPrintDesk(PosFixture& f, int desk, const std::function<void(QDialog*)>& act)
{
    if (desk == BooklistDesk)
        inDeskDialog(kBooklistDeskTitle, act, [&f] { f.page().openSchoolBooklistQuotesDialog(); });
    else
        inDeskDialog(kPrintDeskTitle, act, [&f] { f.page().openPrintingPressEstimatorDialog(); });
}

QString booklistPrintKey(int desk)
{
    return (desk == BooklistDesk ? QStringLiteral("school_booklist_quotes_") : QStringLiteral("printing_press_estimates_"))
        + PosFixture::kTenant;
}

// The number boxes of the form, left to right: the items taken, the items listed and the payable
// total; or the quantity, the rate and the set-up fee.
void setBooklistPrintNumbers(QDialog* d, const QList<double>& numbers)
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

QList<double> booklistPrintNumbers(QDialog* d)
{
    QList<double> out;
    for (QAbstractSpinBox* box : inputs<QAbstractSpinBox>(d))
        out << (qobject_cast<QSpinBox*>(box) ? qobject_cast<QSpinBox*>(box)->value()
                                             : qobject_cast<QDoubleSpinBox*>(box)->value());
    return out;
}

// One record saved through the desk's own form, as a cashier makes it.
void saveBooklistPrintRecord(QDialog* d, int desk)
{
    inputs<QLineEdit>(d)[0]->setText(desk == BooklistDesk ? QStringLiteral("Grade 7 CBC Term 1")
                                                          : QStringLiteral("Nyeri Agrovet"));
    inputs<QLineEdit>(d)[1]->setText(desk == BooklistDesk ? QStringLiteral("Amina Otieno")
                                                          : QStringLiteral("Outdoor Flex Banner"));
    press(d);
}

constexpr int kBooklistPrintAction = 4;

int receiptCount(PosFixture& f)
{
    return int(f.store().getDocuments(PosFixture::kTenant, QStringLiteral("receipt")).size());
}

} // namespace

class TstPosBooklistPrintDesks : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // What the form holds becomes the record and its row: a quote never lists fewer items than
    // were taken and both its prices are the payable total; an estimate is the quantity at the
    // rate plus the set-up fee. Only the two texts are emptied for the next one.
    void theFormBecomesTheRecord_data()
    {
        QTest::addColumn<int>("desk");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QList<double>>("numbers");
        QTest::addColumn<QStringList>("toast");
        QTest::addColumn<QStringList>("cells"); // columns 1 to 3 of the new row
        QTest::addColumn<QStringList>("buttons");
        const QStringList convert{"Convert -> Receipt"};
        QTest::newRow("ten of twelve items") << int(BooklistDesk) << " Grade 7 CBC Term 1 " << " Amina Otieno "
                                             << QList<double>{10, 12, 14800}
                                             << QStringList{"Booklist Quoted \u2014 BKL-TRM-0001", "Grade 7 CBC Term 1"}
                                             << QStringList{"Grade 7 CBC Term 1 \u2014 Amina Otieno", "10/12 (83%)",
                                                            "KES 14,800"}
                                             << convert;
        QTest::newRow("more taken than listed") << int(BooklistDesk) << "Form 2 Uniforms" << "Peter Mwangi"
                                                << QList<double>{12, 10, 9500}
                                                << QStringList{"Booklist Quoted \u2014 BKL-TRM-0001", "Form 2 Uniforms"}
                                                << QStringList{"Form 2 Uniforms \u2014 Peter Mwangi", "12/12 (100%)",
                                                               "KES 9,500"}
                                                << convert;
        QTest::newRow("no parent named") << int(BooklistDesk) << "Grade 4 Booklist" << ""
                                         << QList<double>{3, 8, 2250000}
                                         << QStringList{"Booklist Quoted \u2014 BKL-TRM-0001", "Grade 4 Booklist"}
                                         << QStringList{"Grade 4 Booklist \u2014 Walk-in Parent / Guardian",
                                                        "3/8 (38%)", "KES 2,250,000"}
                                         << convert;
        QTest::newRow("banner by the square foot")
            << int(PrintDesk) << " Nyeri Agrovet " << " Outdoor Flex Banner " << QList<double>{120, 180, 3500}
            << QStringList{"Estimate Saved \u2014 PRT-EST-0001", "Outdoor Flex Banner"}
            << QStringList{"Nyeri Agrovet \u2014 Outdoor Flex Banner", "KES 25,100", "\u23F3 Awaiting Proof"}
            << QStringList{"Approve Proof", "Print & Bill"};
        QTest::newRow("a part square foot, no set-up")
            << int(PrintDesk) << "Kamau Hardware" << "Vinyl Sticker" << QList<double>{12.5, 40, 0}
            << QStringList{"Estimate Saved \u2014 PRT-EST-0001", "Vinyl Sticker"}
            << QStringList{"Kamau Hardware \u2014 Vinyl Sticker", "KES 500", "\u23F3 Awaiting Proof"}
            << QStringList{"Approve Proof", "Print & Bill"};
    }
    void theFormBecomesTheRecord()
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
            const SchoolBooklistBundleQuote q = f.store().getSchoolBooklistQuotes(PosFixture::kTenant).at(0);
            QCOMPARE(q.full_bundle_price, numbers[2]);
            QCOMPARE(q.selected_payable_amount, numbers[2]);
            QCOMPARE(q.status, QStringLiteral("quoted"));
        } else {
            const PrintingPressJobEstimate e = f.store().getPrintingPressEstimates(PosFixture::kTenant).at(0);
            QCOMPARE((QList<double>{e.quantity_or_sqft, e.rate_per_unit_or_sqft, e.plate_setup_and_finishing_fee}),
                     numbers);
            QCOMPARE(e.status, QStringLiteral("awaiting_proof"));
        }
        // Nothing is receipted before the sale or the press run.
        QCOMPARE(receiptCount(f), 0);
    }

    // A record stored elsewhere reads as its own figures say: a quantity at or below nothing
    // counts as none, the coverage is a whole percent, an amount is in the record's own
    // currency, and a proof approved as the job was priced offers the press run alone.
    void aStoredRecordReadsAsItsRow_data()
    {
        QTest::addColumn<int>("desk");
        QTest::addColumn<QList<double>>("figures"); // taken, listed, amount; or quantity, rate, set-up
        QTest::addColumn<bool>("approved");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QStringList>("cells"); // columns 2 and 3
        QTest::addColumn<QStringList>("buttons");
        const QStringList both{"Approve Proof", "Print & Bill"};
        QTest::newRow("no quantity") << int(PrintDesk) << QList<double>{0, 180, 3500} << false << "KES"
                                     << QStringList{"KES 3,500", "\u23F3 Awaiting Proof"} << both;
        QTest::newRow("a negative quantity") << int(PrintDesk) << QList<double>{-40, 180, 3500} << false << "KES"
                                             << QStringList{"KES 3,500", "\u23F3 Awaiting Proof"} << both;
        QTest::newRow("proof approved when priced")
            << int(PrintDesk) << QList<double>{1000, 12.5, 1500} << true << "UGX"
            << QStringList{"UGX 14,000", "\u2713 Proof Approved"} << QStringList{"Print & Bill"};
        QTest::newRow("one of three") << int(BooklistDesk) << QList<double>{1, 3, 4200} << false << "KES"
                                      << QStringList{"1/3 (33%)", "KES 4,200"} << QStringList{"Convert -> Receipt"};
        QTest::newRow("two of three") << int(BooklistDesk) << QList<double>{2, 3, 18000} << false << "TZS"
                                      << QStringList{"2/3 (67%)", "TZS 18,000"} << QStringList{"Convert -> Receipt"};
    }
    void aStoredRecordReadsAsItsRow()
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
            QVERIFY(f.store().createSchoolBooklistQuote(PosFixture::kTenant, q));
        } else {
            PrintingPressJobEstimate e;
            e.client_name = QStringLiteral("Nyeri Agrovet");
            e.job_title = QStringLiteral("Glossy Brochures");
            e.quantity_or_sqft = figures[0];
            e.rate_per_unit_or_sqft = figures[1];
            e.plate_setup_and_finishing_fee = figures[2];
            e.proof_approved = approved;
            e.currency = currency;
            QVERIFY(f.store().createPrintingPressEstimate(PosFixture::kTenant, e));
        }
        inBooklistPrintDesk(f, desk, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE((QStringList{cellText(t, 0, 2), cellText(t, 0, 3)}), cells);
            QCOMPARE(rowButtonTexts(t, 0, kBooklistPrintAction, desk == PrintDesk), buttons);
        });
    }

    // A row's steps carry its record to its end: the quote receipted in the way of paying chosen
    // at the click (not the one shown when it was saved), the estimate approved without a toast
    // and then printed and receipted; a finished row shows its receipt instead of buttons.
    void aRowIsCarriedToItsEnd_data()
    {
        QTest::addColumn<int>("desk");
        QTest::addColumn<QString>("mode"); // chosen after the save, before the click
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QStringList>("toast"); // of the last press; "%1" the receipt's number
        QTest::addColumn<QString>("proof");     // column 3 at the end (none: not looked at)
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("method"); // the receipt's (none: no receipt)
        const QStringList sold{"Booklist Sold \u2014 BKL-TRM-0001", "Receipt %1"};
        QTest::newRow("paid in cash") << int(BooklistDesk) << "Cash" << QStringList{"Convert -> Receipt"} << sold
                                      << "" << QStringList{} << "Cash";
        QTest::newRow("paid by bank transfer") << int(BooklistDesk) << "Bank Transfer"
                                               << QStringList{"Convert -> Receipt"} << sold << "" << QStringList{}
                                               << "Bank Transfer";
        QTest::newRow("paid by card") << int(BooklistDesk) << "Card" << QStringList{"Convert -> Receipt"} << sold << ""
                                      << QStringList{} << "Card";
        QTest::newRow("proof approved") << int(PrintDesk) << "" << QStringList{"Approve Proof"} << QStringList{}
                                        << "\u2713 Proof Approved" << QStringList{"Print & Bill"} << "";
        QTest::newRow("approved, printed and billed")
            << int(PrintDesk) << "" << QStringList{"Approve Proof", "Print & Bill"}
            << QStringList{"Job Billed \u2014 PRT-EST-0001", "Receipt %1"} << "\u2713 Proof Approved" << QStringList{}
            << "M-Pesa";
    }
    void aRowIsCarriedToItsEnd()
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
            for (const QString& button : presses)
                last = pressRowReadToast(d, 0, kBooklistPrintAction, button, desk == PrintDesk);
            const QString receipt = desk == BooklistDesk
                ? f.store().getSchoolBooklistQuotes(PosFixture::kTenant).at(0).converted_doc_number
                : f.store().getPrintingPressEstimates(PosFixture::kTenant).at(0).invoice_or_receipt_number;
            QStringList expected;
            for (const QString& text : toast)
                expected << (text.contains(QLatin1String("%1")) ? text.arg(receipt) : text);
            QCOMPARE(last, expected);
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

    // Every refusal shows why, as a warning, and changes nothing: the stored list byte for byte,
    // no receipt, no change signal, the table not refilled (its row keeps the buttons it had) and
    // the form keeping what was typed. A record changed or gone since the fill says so instead,
    // and the table is filled again from the list as stored.
    void aRefusalChangesNothing_data()
    {
        QTest::addColumn<int>("desk");
        QTest::addColumn<QString>("behind"); // done to the record elsewhere once the table is filled
        QTest::addColumn<QString>("button"); // none: the form's own action
        QTest::addColumn<QStringList>("toast");
        QTest::newRow("quote without a grade")
            << int(BooklistDesk) << "" << ""
            << QStringList{"Booklist Blocked", "Enter grade/school booklist title and selected bundle total."};
        QTest::newRow("quote converted at another desk")
            << int(BooklistDesk) << "converted" << "Convert -> Receipt"
            << recordChangedToast();
        QTest::newRow("quote gone") << int(BooklistDesk) << "removed" << "Convert -> Receipt" << recordChangedToast();
        QTest::newRow("printed before the proof")
            << int(PrintDesk) << "" << "Print & Bill"
            << QStringList{"Press Blocked",
                           "Proof Gate Blocked: Client artwork proof must be approved before press run & billing!"};
        QTest::newRow("approving a billed job")
            << int(PrintDesk) << "billed" << "Approve Proof" << recordChangedToast();
        QTest::newRow("billing a billed job") << int(PrintDesk) << "billed" << "Print & Bill" << recordChangedToast();
        QTest::newRow("approving a job gone") << int(PrintDesk) << "removed" << "Approve Proof"
                                              << recordChangedToast();
    }
    void aRefusalChangesNothing()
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
                const QString id = f.store().getSchoolBooklistQuotes(PosFixture::kTenant).at(0).id;
                QVERIFY(f.store().convertSchoolBooklistToSale(PosFixture::kTenant, id, QStringLiteral("Cash")));
            } else if (behind == QLatin1String("billed")) {
                const QString id = f.store().getPrintingPressEstimates(PosFixture::kTenant).at(0).id;
                QVERIFY(f.store().approveOrBillPrintingPressJob(PosFixture::kTenant, id,
                                                                QStringLiteral("approve_proof"), QString()));
                QVERIFY(f.store().approveOrBillPrintingPressJob(PosFixture::kTenant, id,
                                                                QStringLiteral("print_and_bill"), QString()));
            }
            // A parent typed for the next quote, its grade left out.
            if (button.isEmpty())
                inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Grace Wanjiku"));
            const QString before = f.store().getSecret(key);
            const int receipts = receiptCount(f);
            QSignalSpy changed(&f.store(), &VaultDatabase::dataChanged);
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
};

ZUVENIKA_TEST_MAIN(TstPosBooklistPrintDesks)
#include "tst_posbooklistprintdesks.moc"
