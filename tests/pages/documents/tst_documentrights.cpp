// The rights of the documents page: header buttons, row buttons and the paid tile follow the active
// role, and follow it again when the role changes.
#include "TestRegistry.h"
#include "DocumentsFixture.h"

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// These texts are compared whole and in order with what rowButtons() returns, which adds " (off)"
// to a button that is shown but disabled.
const QString kPay = "Record full or partial installment payment against this invoice";
const QString kMpesa = "Prompt customer on M-Pesa via Paystack STK Push";
const QString kSignDocument = "Sign document with configured KRA ETR / eTIMS using your privacy settings";
// These three come and go together: they stay when documents are view-only and disappear when
// documents are hidden or locked.
const QStringList kShareToPrint{"Send document via MSpace SMS, WhatsApp, or Email", "Save or reprint PDF",
                                "Reprint Document"};
const QStringList kStatement{"Open & Reprint Financial Statement", "Export PDF", "Print Statement"};

using Levels = QMap<QString, int>;

} // namespace

// There is no init() here. Each test builds its own fixture, since the role has to be set before
// the page is shown in some tests and after it in another.
class TstDocumentRights : public QObject
{
    Q_OBJECT

private slots:
    // Two keys act apart from each other. "documents.payments" decides the pay and M-Pesa buttons,
    // while "documents.invoices" decides the header, signing and sharing. The paid tile depends on
    // neither, only on the three figure keys in the last two rows.
    void rightsShapeThePage_data()
    {
        QTest::addColumn<Levels>("levels"); // empty: the owner; -1: the key is not in the role
        QTest::addColumn<bool>("header");
        QTest::addColumn<QStringList>("invoiceButtons");
        QTest::addColumn<bool>("paidTile");
        QTest::newRow("owner") << Levels() << true << (QStringList{kPay, kMpesa, kSignDocument} + kShareToPrint) << true;
        // Level 1 keeps the payment buttons in place but disabled, where level 0 in the next row
        // removes them.
        QTest::newRow("payments view-only")
            << Levels{{"documents.payments", 1}} << true
            << (QStringList{kPay + " (off)", kMpesa + " (off)", kSignDocument} + kShareToPrint) << true;
        QTest::newRow("payments hidden") << Levels{{"documents.payments", 0}} << true << (QStringList{kSignDocument} + kShareToPrint)
                                         << true;
        // View-only documents lose the header and the signing button. Payments are not touched, so
        // both payment buttons stay enabled.
        QTest::newRow("documents view-only") << Levels{{"documents.invoices", 1}} << false
                                             << (QStringList{kPay, kMpesa} + kShareToPrint) << true;
        QTest::newRow("both hidden") << Levels{{"documents.invoices", 0}, {"documents.payments", 0}} << false
                                     << QStringList() << true;
        // Both the parent key and its sub-key are left out of the role. A key that is absent
        // counts as no access, not as full access, so only the payment buttons remain.
        QTest::newRow("documents key not stored: locked")
            << Levels{{"documents", -1}, {"documents.invoices", -1}} << false << QStringList{kPay, kMpesa} << true;
        QTest::newRow("no figures")
            << Levels{{"dashboard.kpis", 0}, {"analytics.revenue", 0}, {"reports.financial", 0}} << true
            << (QStringList{kPay, kMpesa, kSignDocument} + kShareToPrint) << false;
        // One of the three keys at level 1 is enough to bring the tile back; the row above has all
        // three at 0.
        QTest::newRow("one figure key is enough")
            << Levels{{"dashboard.kpis", 0}, {"analytics.revenue", 1}, {"reports.financial", 0}} << true
            << (QStringList{kPay, kMpesa, kSignDocument} + kShareToPrint) << true;
    }
    void rightsShapeThePage()
    {
        // The Levels alias is needed here: QFETCH is a macro, and the comma in QMap<QString, int>
        // would split its argument.
        QFETCH(Levels, levels);
        QFETCH(bool, header);
        QFETCH(QStringList, invoiceButtons);
        QFETCH(bool, paidTile);
        DocumentsFixture f;
        QVERIFY(f.open());
        // An empty map means the owner, so no role is applied at all.
        if (!levels.isEmpty())
            QVERIFY(f.operateAs(levels));
        f.doc("INV-1", "invoice", "sent", 500, 2);
        f.doc("TB-1", "financial_statement", "paid", 0, 1);
        QVERIFY(f.show());
        DocumentsPageTestAccess& a = f.a();
        // Visibility and enabled state are both checked, so a button that is hidden but still
        // enabled would fail.
        for (QPushButton* b : a.headerButtons()) {
            QCOMPARE(b->isVisible(), header);
            QCOMPARE(b->isEnabled(), header);
        }
        QCOMPARE(a.numbers(), (QStringList{"INV-1", "TB-1"}));
        QCOMPARE(a.rowButtons(0), invoiceButtons);
        // The statement's buttons are the same for every row of the table, even where the invoice
        // beside it has none.
        QCOMPARE(a.rowButtons(1), kStatement);
        QCOMPARE(a.paidCard()->isVisible(), paidTile);
    }

    // A change of operator takes the buttons away at once, and gives them back.
    void rightsFollowTheOperator()
    {
        DocumentsFixture f;
        QVERIFY(f.open());
        f.doc("INV-1", "invoice", "sent", 500, 1);
        QVERIFY(f.show());
        DocumentsPageTestAccess& a = f.a();
        QVERIFY(a.headerButtons().first()->isVisible());
        QVERIFY(f.operateAs({{"documents.invoices", 0}, {"documents.payments", 0}}));
        // The test emits the signal itself, and settle() then lets the page catch up before its
        // buttons are read.
        emit f.store().permissionsChanged();
        a.settle();
        QVERIFY(!a.headerButtons().first()->isVisible());
        QCOMPARE(a.rowButtons(0), QStringList());
        // Clearing the active staff id ends the role and returns the page to the owner, so the
        // full button set is expected again below.
        f.store().setActiveOperatorStaffId(QString());
        emit f.store().permissionsChanged();
        a.settle();
        QVERIFY(a.headerButtons().first()->isVisible());
        QCOMPARE(a.rowButtons(0), (QStringList{kPay, kMpesa, kSignDocument} + kShareToPrint));
    }

    // Without full access the editor does not open: the view-only notice instead.
    void viewOnlyOpensNoEditor()
    {
        DocumentsFixture f;
        QVERIFY(f.open());
        QVERIFY(f.operateAs({{"documents.invoices", 1}}));
        QVERIFY(f.show());
        // The header buttons are hidden at this level, so the page method is called directly. It
        // has to check the right itself and not rely on the button being out of reach.
        f.page().openNewDocumentDialog(QStringLiteral("invoice"));
        QCOMPARE(f.toasts(), (QStringList{"View-only access", "Your current role can view documents and print PDFs, "
                                                              "but cannot create new documents."}));
    }
};

// A Q_OBJECT class defined in a .cpp needs its moc output included after the class, or its
// meta-object code would be missing at link time.
ZUVENIKA_TEST_MAIN(TstDocumentRights)
#include "tst_documentrights.moc"
