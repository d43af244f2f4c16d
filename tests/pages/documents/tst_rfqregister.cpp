// The supplier RFQ matrix: a sheet logged from the form's defaults and awarded as its purchase
// order, the best-bid rule (ties, tiny and zero quotes) shared by table, award and PDF, the ids of
// typed names, and the bid matrix PDF written whole or reported.
#include "TestRegistry.h"
#include "DocumentsFixture.h"
#include "OutputReaders.h"
#include "RecordBuilders.h"
#include "RecordingUrlHandler.h"
#include "RegisterDriver.h"

#include "pages/documents/registers/SupplierRfqMatrixDialog.h"
#include "store/families/suppliers/SupplierRfqSheet.h"
#include "store/ledger/Vendor.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QAbstractItemView>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Column of the painted row actions, after the five text columns 0 to 4.
constexpr int kRfqActions = 5;
using Bids = QList<QPair<QString, double>>;

} // namespace

// The same sheet is looked at from several sides: the table's cells and actions, the purchase
// order made by an award, and the PDF. Most tests store their sheets with stored(), and those
// about the form fill it in and read back the sheet it logged. The expected outcomes are the same
// vendor, total and ids wherever they show up.
class TstRfqRegister : public QObject
{
    Q_OBJECT

    std::unique_ptr<DocumentsFixture> f;
    // Shared by all tests of the class, unlike f, and deleted with its contents at the end. Data
    // rows that save matrix.pdf write over the file of the row before.
    QTemporaryDir dir;

    // Bids keep the order given, which matters for ties, and their delivery days count up from 1.
    // The returned sheet carries the RFQ number that the PDF's heading is compared with.
    SupplierRfqSheet stored(const Bids& bids)
    {
        SupplierRfqSheet s;
        s.item_name = "River Sand";
        s.unit = "tonne";
        s.requested_qty = 10;
        s.currency = "KES";
        int days = 1;
        for (const auto& [vendor, cost] : bids) {
            SupplierRfqBid b;
            b.vendor_name = vendor;
            b.quoted_unit_cost = cost;
            b.delivery_days = days++;
            s.bids.append(b);
        }
        f->store().upsertSupplierRfq(DocumentsFixture::kTenant, s);
        return s;
    }
    void withRegister(const std::function<void(QDialog*)>& body)
    {
        QVERIFY(whileDialogShows([this] { f->page().openSupplierRfqMatrixDialog(); }, body));
    }
    // Two items and two vendors for the form's lists.
    bool storeCatalogue()
    {
        // Reports failure through its result, because QVERIFY returns without a value and cannot
        // be used in a function that returns bool. Callers wrap the whole call in QVERIFY.
        InventoryItem nails = makeItem(DocumentsFixture::kTenant, "item-1", "Box of Nails", 5, 100, 60);
        InventoryItem cement = makeItem(DocumentsFixture::kTenant, "item-2", "Cement 50kg", 5, 900, 700);
        // A unit other than pcs, so a test can tell the item's own unit from the one used for an
        // unknown item.
        cement.unit = "bag";
        if (!f->store().upsertInventoryItem(nails, false) || !f->store().upsertInventoryItem(cement, false))
            return false;
        // One name is in lower case on purpose: the typing test enters it in capitals, and in
        // plain character order it would come after Zawadi.
        for (const auto& [id, name] : {std::pair{"v-1", "amani supplies"}, std::pair{"v-2", "Zawadi Hardware"}}) {
            Vendor v;
            v.id = id;
            v.tenant_id = DocumentsFixture::kTenant;
            v.name = name;
            if (!f->store().upsertVendor(v, false))
                return false;
        }
        return true;
    }
    QList<FinancialDocument> orders() { return f->store().getDocuments(DocumentsFixture::kTenant, "purchase_order"); }

private slots:
    void init()
    {
        f = std::make_unique<DocumentsFixture>();
        QVERIFY(f->open());
    }
    void cleanup()
    {
        dropDeskAnswers();
        f.reset();
    }

    void defaultsLoggedAndAwarded()
    {
        QStringList logged;
        QStringList awarded;
        withRegister([&](QDialog* d) {
            // Nothing is typed first, so the sheet consists of the form's own defaults. They are
            // not in the catalogue, which is empty here.
            buttonWith(d, "Log Multi-Vendor RFQ Sheet")->click();
            logged = toastTextsOn(d);
            clearToastsOn(d);
            QCOMPARE(cellText(d, 0, 0), QStringLiteral("RFQ-0001"));
            QCOMPARE(cellText(d, 0, 1), QStringLiteral("Portland Cement 50kg Bag\n50.0 pcs"));
            QCOMPARE(cellText(d, 0, 2), QStringLiteral("Supplier A — Wholesale Depot: KES 780.00 (2d) · Supplier B — "
                                                       "Regional Distributors: KES 745.00 (3d) · Supplier C — Direct "
                                                       "Factory: KES 760.00 (1d)"));
            // Supplier B has the lowest price but the longest delivery, so price alone decides: 50
            // x 745 = 37,250. The same figure must be the order's total.
            QCOMPARE(cellText(d, 0, 3), QStringLiteral("Supplier B — Regional Distributors\nKES 37,250.00 total"));
            QCOMPARE(cellText(d, 0, 4), QStringLiteral("OPEN FOR AWARD"));
            QVERIFY(clickRowButton(d, 0, kRfqActions, "Award"));
            awarded = toastTextsOn(d);
            // The award action disappears once the sheet is awarded, so one sheet cannot be
            // awarded twice from its row. The PDF stays available.
            QCOMPARE(rowButtonTexts(d, 0, kRfqActions), QStringList{" PDF"});
            QCOMPARE(cellText(d, 0, 4), "AWARDED · " + orders().value(0).doc_number);
        });
        QCOMPARE(logged, (QStringList{"RFQ Matrix Created — RFQ-0001", "Portland Cement 50kg Bag"}));
        QCOMPARE(orders().size(), 1);
        const FinancialDocument po = orders().front();
        QCOMPARE(po.grand_total, 37250.0);
        // The lead time is that of the winning bid, 3 days, and not the shortest one offered,
        // which is 1 day from Supplier C.
        QCOMPARE(po.notes, QStringLiteral("Awarded from RFQ-0001 (3 day lead time)"));
        QCOMPARE(awarded, (QStringList{"Winning Bid Converted — " + po.doc_number,
                                       "Supplier B — Regional Distributors · KES 37,250.00"}));
        f->a().settle();
        QVERIFY(f->a().numbers().contains(po.doc_number));
    }

    // One rule for the best bid in the table, the award and the PDF.
    void bestBidEverywhere_data()
    {
        QTest::addColumn<Bids>("bids");
        QTest::addColumn<QString>("best"); // empty: none
        // At 700 each, Alpha wins because it comes first. A later bid has to be lower, not just
        // equal.
        QTest::newRow("equal lowest: the earlier") << Bids{{"Alpha", 700}, {"Beta", 700}, {"Gamma", 760}} << "Alpha";
        // 0.0005 is the lowest number here but too small to count as a real quote, so 745 wins.
        // The tiny bid still has to be listed in the bids cell.
        QTest::newRow("tiny quote shown, never best") << Bids{{"Alpha", 0.0005}, {"Beta", 745}} << "Beta";
        QTest::newRow("only tiny quotes") << Bids{{"Alpha", 0.0005}, {"Beta", 0.0001}} << "";
    }
    void bestBidEverywhere()
    {
        QFETCH(Bids, bids);
        QFETCH(QString, best);
        const SupplierRfqSheet sheet = stored(bids);
        const QString pdf = dir.filePath("matrix.pdf");
        // The save path is given before the click, since the PDF action asks for it.
        f->a().answerSavePath(pdf);
        // Takes the request to open the saved file, so no viewer starts and the test can check
        // which file was to be opened. It has to exist before the click and until the check.
        RecordingUrlHandler viewer({"file"});
        withRegister([&](QDialog* d) {
            QVERIFY(cellText(d, 0, 2).startsWith(bids.first().first + ": KES "));
            // The first line of the cell is the vendor and the second the total. Without a best
            // bid a dash stands there and the award action is left out.
            QCOMPARE(cellText(d, 0, 3).section(u'\n', 0, 0), best.isEmpty() ? QStringLiteral("—") : best);
            QCOMPARE(rowButtonTexts(d, 0, kRfqActions),
                     best.isEmpty() ? QStringList{" PDF"} : (QStringList{" Award → LPO", " PDF"}));
            // The PDF is made before the award, because an award would change the status that the
            // PDF check below expects to be open.
            QVERIFY(clickRowButton(d, 0, kRfqActions, "PDF"));
            if (!best.isEmpty())
                QVERIFY(clickRowButton(d, 0, kRfqActions, "Award"));
        });
        QCOMPARE(viewer.urls(), QList<QUrl>{QUrl::fromLocalFile(pdf)});
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains("SUPPLIER RFQ BID EVALUATION MATRIX (" + sheet.rfq_number + ")"), qPrintable(text));
        QVERIFY(text.contains("Status: OPEN"));
        // Exactly one mark, also when two bids share the lowest price. With only tiny quotes there
        // is none.
        QCOMPARE(text.count("RECOMMENDED LOWEST BID"), best.isEmpty() ? 0 : 1);
        if (!best.isEmpty()) {
            QVERIFY(text.contains(best + " KES "));
            // The text in front of the mark must already name the best vendor, which ties the mark
            // to a row that is not above it.
            QVERIFY(text.section("RECOMMENDED LOWEST BID", 0, 0).contains(best));
            QCOMPARE(orders().value(0).customer_name, best);
        } else {
            QVERIFY(orders().isEmpty());
        }
        // The best row is highlighted in the page.
        const QImage page = pdfPageImage(pdf, 1, 60);
        // Looks for one pixel of exactly the highlight colour and stops at the first. In the row
        // without a best bid the whole page is searched and none may be found.
        bool green = false;
        for (int y = 0; y < page.height() && !green; ++y)
            for (int x = 0; x < page.width() && !green; ++x)
                green = page.pixelColor(x, y) == QColor("#ECFDF5");
        QCOMPARE(green, !best.isEmpty());
    }

    void zeroQuoteNotLogged()
    {
        withRegister([&](QDialog* d) {
            // A bid quoted at 0 is left out of the sheet. Two of the three bids remain and
            // Supplier B moves to the front.
            d->findChildren<QDoubleSpinBox*>().at(1)->setValue(0); // bid 1's quote
            buttonWith(d, "Log Multi-Vendor RFQ Sheet")->click();
        });
        const SupplierRfqSheet s = f->store().getSupplierRfqs(DocumentsFixture::kTenant).front();
        QCOMPARE(s.bids.size(), 2);
        QCOMPARE(s.bids.first().vendor_name, QStringLiteral("Supplier B — Regional Distributors"));
    }

    // A typed item or vendor takes the id of the entry it names, else none (and the unit "pcs").
    void typedNamesCarryTheirOwnId_data()
    {
        QTest::addColumn<QString>("itemText");
        QTest::addColumn<QString>("vendorText");
        QTest::addColumn<QString>("itemId");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("vendorId");
        QTest::newRow("named entries") << " Cement 50kg " << " Zawadi Hardware " << "item-2" << "bag" << "v-2";
        // The item text is longer than an entry and the vendor text shorter, so neither a matching
        // beginning nor a partial match may bring an id along.
        QTest::newRow("typed names") << "Cement 50kg Grey" << "Zawadi" << "" << "pcs" << "";
    }
    void typedNamesCarryTheirOwnId()
    {
        QFETCH(QString, itemText);
        QFETCH(QString, vendorText);
        QFETCH(QString, itemId);
        QFETCH(QString, unit);
        QFETCH(QString, vendorId);
        QVERIFY(storeCatalogue());
        withRegister([&](QDialog* d) {
            const QList<QComboBox*> boxes = d->findChildren<QComboBox*>();
            // The positions used below are fixed here: box 0 is the item, boxes 1 to 3 are the
            // vendors. Two vendors are stored, so the third vendor box falls back to its sample
            // name.
            QCOMPARE(boxes.at(0)->itemText(0), QStringLiteral("Box of Nails"));
            QCOMPARE(boxes.at(1)->currentText(), QStringLiteral("amani supplies"));
            QCOMPARE(boxes.at(2)->currentText(), QStringLiteral("Zawadi Hardware"));
            QCOMPARE(boxes.at(3)->currentText(), QStringLiteral("Supplier C — Direct Factory"));
            // Box of Nails stays the current entry while the text changes to something else. An id
            // taken from the current index would be item-1, which neither row expects.
            boxes.at(0)->setCurrentIndex(0);
            boxes.at(0)->setEditText(itemText);
            boxes.at(1)->setEditText(vendorText);
            buttonWith(d, "Log Multi-Vendor RFQ Sheet")->click();
        });
        const SupplierRfqSheet s = f->store().getSupplierRfqs(DocumentsFixture::kTenant).front();
        QCOMPARE(s.item_id, itemId);
        QCOMPARE(s.unit, unit);
        QCOMPARE(s.bids.at(0).vendor_id, vendorId);
        // Box 2 was not touched, so the vendor it proposed keeps its id whatever was typed into
        // box 1.
        QCOMPARE(s.bids.at(1).vendor_id, QStringLiteral("v-2"));
        QVERIFY(s.bids.at(2).vendor_id.isEmpty()); // the sample name names no vendor
    }

    // Typing into the item and vendor boxes completes the entry in place, any case, and each box
    // opens its list with its entries.
    void typingCompletesAndListsOpen_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("completed");
        QTest::addColumn<QString>("rest");
        // The letters typed keep their case and the entry supplies the rest: cem plus ent 50kg,
        // although the item is stored as Cement 50kg. The added part is selected, so the next key
        // replaces it.
        QTest::newRow("item") << 0 << "cem" << "cement 50kg" << "ent 50kg";
        QTest::newRow("first vendor") << 1 << "Zaw" << "Zawadi Hardware" << "adi Hardware";
        QTest::newRow("last vendor") << 3 << "AMA" << "AMAni supplies" << "ni supplies";
    }
    void typingCompletesAndListsOpen()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, completed);
        QFETCH(QString, rest);
        QVERIFY(storeCatalogue());
        withRegister([&](QDialog* d) {
            QComboBox* list = d->findChildren<QComboBox*>().at(box);
            // Completion follows the keys only where the box has the focus, as it has when typed into.
            d->activateWindow();
            // Focus is given only inside an active window, and activation may take a moment, so
            // both are waited for before any key is sent.
            QVERIFY(QTest::qWaitForWindowActive(d));
            list->setFocus();
            QTRY_VERIFY(list->hasFocus());
            // The box opens with a proposed name in it. It is emptied so that the keys form the
            // beginning of an entry.
            list->lineEdit()->clear();
            QTest::keyClicks(list, typed);
            QCOMPARE(list->currentText(), completed);
            QCOMPARE(list->lineEdit()->selectedText(), rest);
            list->showPopup();
            QTRY_VERIFY(list->view()->isVisible());
            // Both entries are there although the typed text matches only one: completion does not
            // shorten the list. The last vendor box offers the two stored vendors as well.
            QCOMPARE(list->view()->model()->rowCount(), 2);
            list->hidePopup();
        });
    }

    // A file that cannot be written is reported and nothing is opened.
    void failedWriteIsReported()
    {
        stored({{"Alpha", 700}});
        // The folder does not exist, so the file cannot be created, without any need to change
        // permissions.
        const QString pdf = dir.filePath("no-such-folder/matrix.pdf");
        f->a().answerSavePath(pdf);
        RecordingUrlHandler viewer({"file"});
        QStringList toasts;
        withRegister([&](QDialog* d) {
            QVERIFY(clickRowButton(d, 0, kRfqActions, "PDF"));
            toasts = toastTextsOn(d);
        });
        QCOMPARE(toasts, (QStringList{"File not saved", pdf}));
        // A failed save must not go on to the step that opens the file.
        QVERIFY(viewer.urls().isEmpty());
        QVERIFY(!QFileInfo::exists(pdf));
    }

    // A long list gets its row actions as the rows come into view: drawn where the row shows, and
    // clicked there.
    void rowsScrolledIntoViewGetTheirActions()
    {
        for (int i = 0; i < 40; ++i)
            stored({{"Alpha", 700}});
        QStringList awarded;
        withRegister([&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 40);
            // True only when the action has a drawn area and that area lies wholly inside the
            // visible part of the table. A row cut off at the edge does not count.
            const auto shown = [t](int row) {
                const QRect at = paintedActions(t)->actionRect(t->model()->index(row, kRfqActions), 1);
                return !at.isEmpty() && t->viewport()->rect().contains(at);
            };
            QVERIFY(shown(0));
            // Shows that 40 rows do not fit at once. If the last row were visible from the start,
            // scrolling would prove nothing.
            QVERIFY(!shown(39));
            // Rows grow to their texts as they come into view: scrolled to the end again until it holds.
            QTRY_VERIFY((t->scrollToBottom(), shown(39)));
            QCOMPARE(rowButtonTexts(d, 39, kRfqActions), (QStringList{" Award → LPO", " PDF"}));
            // The newest sheet is on top, so the one stored first is in the last row.
            QCOMPARE(cellText(d, 39, 0), QStringLiteral("RFQ-0001"));
            QVERIFY(clickRowButton(d, 39, kRfqActions, "Award"));
            awarded = toastTextsOn(d);
        });
        QCOMPARE(orders().size(), 1);
        QCOMPARE(awarded.value(0), "Winning Bid Converted — " + orders().front().doc_number);
        // All 40 sheets have the same item and bid, so only the RFQ number in the notes proves
        // that the clicked row was the one awarded.
        QVERIFY(orders().front().notes.contains(QStringLiteral("RFQ-0001")));
    }

    // Every value placed in the page is escaped.
    void matrixEscapesValues()
    {
        // Built by hand and given straight to the HTML function, with no store or dialog in
        // between. Each text field holds characters with a meaning in HTML, so one left unescaped
        // makes its own check fail.
        SupplierRfqSheet s;
        s.rfq_number = "RFQ-0007";
        s.item_name = "Pipes <1\">";
        s.unit = "m&m";
        s.currency = "K<S";
        s.status = "open";
        SupplierRfqBid b;
        b.vendor_name = "<b>Evil</b> & Sons";
        b.quoted_unit_cost = 5;
        s.bids = {b};
        const QString html = supplierRfqMatrixHtml(s, "Duka <script>");
        QVERIFY(html.contains("Duka &lt;script&gt;"));
        QVERIFY(html.contains("Pipes &lt;1&quot;&gt;"));
        QVERIFY(html.contains("m&amp;m"));
        // The currency is escaped like the other texts, and the quote of 5 is written with two
        // decimals.
        QVERIFY(html.contains("K&lt;S 5.00"));
        QVERIFY(html.contains("&lt;b&gt;Evil&lt;/b&gt; &amp; Sons"));
        // The escaped form being present does not rule out a raw copy elsewhere in the page, so
        // the raw tag is checked for as well.
        QVERIFY(!html.contains("<script>"));
    }
};

ZUVENIKA_TEST_MAIN(TstRfqRegister)
#include "tst_rfqregister.moc"
