// The sale screen as it is built: every text of its two cards, the payment chips and where they
// sit, the function keys, the stand-in desks, and the screen painted with an empty cart and with
// a cart of five lines.
#include "TestRegistry.h"
#include "PosFixture.h"
#include "ShotsOut.h"

#include "pages/pos/PaintedButtonRow.h"
#include "pages/pos/PosLayoutKit.h"
#include "store/counter/ParkedCartSummary.h"
#include "store/documents/FinancialDocument.h"
#include "store/sales/SerialUnitRecord.h"
#include "ui/widgets/EmptyStateWidget.h"
#include "ui/tables/TableViewStack.h"
#include "ui/theme/Theme.h"
#include "ui/UiKit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QtTest/QTest>

#include <vector>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Reader = std::function<QString(PosPageTestAccess&)>;

// Captions come from the model, so a column hidden in the view would be listed too. A column
// without a caption adds an empty part: the four catalogue columns read "Product|In Stock|Price|",
// the closing bar standing for the last, blank one.
QString headersOf(QTableView* table)
{
    QStringList headers;
    for (int c = 0; c < table->model()->columnCount(); ++c)
        headers << table->model()->headerData(c, Qt::Horizontal).toString();
    return headers.join(u'|');
}

// Joins title and subtitle with a bar, so one comparison covers both. The labels' texts are read
// whether or not the empty state is showing at that moment.
QString emptyStateOf(TableViewStack* stack)
{
    EmptyStateWidget* e = stack->emptyStateWidget();
    return e->titleText()->text() + u'|' + e->subtitleText()->text();
}

// The totals panel row by row, top to bottom: "caption=value".
QString totalsRows(QWidget* panel)
{
    QStringList rows;
    // Keeps a row's labels and passes over the rest: widget() is null for a spacer or a nested
    // layout, qobject_cast then gives null as well, and the item is skipped. A caption and its
    // value become "Subtotal=KES 0.00".
    const auto rowText = [](QLayout* row) {
        QStringList texts;
        for (int i = 0; i < row->count(); ++i)
            if (auto* l = qobject_cast<QLabel*>(row->itemAt(i)->widget()))
                texts << l->text();
        return texts.join(u'=');
    };
    QLayout* rowsLayout = panel->layout();
    // Goes by layout position, not by visibility, so a row hidden at the moment is listed in its
    // place as well.
    for (int i = 0; i < rowsLayout->count(); ++i) {
        QLayoutItem* item = rowsLayout->itemAt(i);
        // A row may be a nested layout or a widget with a layout of its own. Anything else placed
        // straight into the panel, such as a spacer, has neither and must not be added without a
        // case for it here.
        rows << rowText(item->layout() ? item->layout() : item->widget()->layout());
    }
    return rows.join(u'|');
}

} // namespace

// Lets a std::function travel through a test data column, which stores its values by meta type.
// The macro specialises a Qt template, so it has to stand outside the unnamed namespace, and
// before the first addColumn<Reader> or QFETCH that needs it.
Q_DECLARE_METATYPE(Reader)

class TstPosLayout : public QObject
{
    Q_OBJECT

private slots:
    // Rows carry a function that reads a text, not the text itself: Qt Test runs this data
    // function before the test body, when no page exists yet. The reader is called later, on the
    // page that the body opens for that row.
    void textsAsLaidOut_data()
    {
        QTest::addColumn<Reader>("read");
        QTest::addColumn<QString>("text");
        // Taking Reader and QString as parameter types turns each lambda and literal into exactly
        // the column's type before it is streamed. Streaming a bare lambda would not match the
        // "read" column.
        const auto row = [](const char* name, Reader read, const QString& text) {
            QTest::newRow(name) << read << text;
        };
        // Turns an accessor of PosPageTestAccess into a reader. As member is auto, one helper
        // serves labels and buttons alike: whatever the accessor returns just needs a text(). The
        // member pointer is captured by value, since the reader runs long after this function has
        // returned.
        const auto label = [](auto member) {
            return Reader([member](PosPageTestAccess& a) { return (a.*member)()->text(); });
        };
        const auto placeholder = [](auto member) {
            return Reader([member](PosPageTestAccess& a) { return (a.*member)()->placeholderText(); });
        };
        const auto tip = [](auto member) {
            return Reader([member](PosPageTestAccess& a) { return (a.*member)()->toolTip(); });
        };
        // Texts looked up this way are found by object name anywhere below the card, so the row
        // depends on the name "PageTitle" as well as on the caption.
        row("catalogue title", [](PosPageTestAccess& a) {
            return a.catalogCard()->findChild<QLabel*>(QStringLiteral("PageTitle"))->text(); }, "Products");
        row("catalogue subtitle", [](PosPageTestAccess& a) {
            return a.catalogCard()->findChild<QLabel*>(QStringLiteral("Muted"))->text(); },
            "Scan any 1D barcode or 2D QR code (USB/Bluetooth/Wireless), search, or click Add");
        row("search field", placeholder(&PosPageTestAccess::searchEdit), "Scan or search");
        row("search tip", tip(&PosPageTestAccess::searchEdit), "Scan barcode / QR or search product name");
        // Entry 0 alone is compared, so the categories after it may vary with the stock.
        row("first category", [](PosPageTestAccess& a) { return a.categoryCombo()->itemText(0); }, "All Categories");
        row("catalogue columns", [](PosPageTestAccess& a) { return headersOf(a.catalogTable()); }, "Product|In Stock|Price|");
        row("catalogue empty", [](PosPageTestAccess& a) { return emptyStateOf(a.catalogStack()); },
            "No products found|Clear your search filter or add products in Products & Stock to start ringing up sales.");
        row("sale title", [](PosPageTestAccess& a) {
            return a.saleCard()->findChild<QLabel*>(QStringLiteral("SectionTitle"))->text(); }, "Current Sale (F3)");
        row("cart count", label(&PosPageTestAccess::cartCountLabel), "0 items in sale");
        row("drawer", label(&PosPageTestAccess::drawerButton), "  Drawer / Drop");
        row("drawer tip", tip(&PosPageTestAccess::drawerButton),
            "Open Cash Drawer, Record Mid-Shift Safe Drop, Petty Cash Payout or Float Top-Up");
        row("clear", label(&PosPageTestAccess::clearButton), "  Clear");
        row("hold", label(&PosPageTestAccess::holdButton), " Hold (F4)");
        row("hold tip", tip(&PosPageTestAccess::holdButton),
            "Park / Hold current customer's cart (F4) so you can serve the next shopper");
        // The bracketed counts on these buttons are 0 because the test body saves nothing between
        // opening the fixture and reading the text.
        row("recall", label(&PosPageTestAccess::recallButton), " Recall (0)");
        row("tables", label(&PosPageTestAccess::tablesButton), " Tables / KOT (0)");
        row("return", label(&PosPageTestAccess::returnButton), " Return");
        row("layaway", label(&PosPageTestAccess::layawayButton), " Lipa Pole Pole (0)");
        row("job cards", label(&PosPageTestAccess::jobCardsButton), " Job Cards (0)");
        row("dispatch", label(&PosPageTestAccess::dispatchButton), " Dispatch (0)");
        row("empties", label(&PosPageTestAccess::emptiesButton), " Empties / Gas (0)");
        row("bookings", label(&PosPageTestAccess::bookingsButton), " Bookings (0)");
        row("bookings tip", tip(&PosPageTestAccess::bookingsButton),
            "Salon, Clinic, Spa, Car Wash & Service Appointments \u2014 Schedule & Load to POS Checkout");
        row("cart columns", [](PosPageTestAccess& a) { return headersOf(a.cartTable()); }, "Item|Qty|Subtotal|");
        row("cart empty", [](PosPageTestAccess& a) { return emptyStateOf(a.cartStack()); },
            "Ready for next sale|Scan a barcode/QR or click Add next to any product on the left.");
        row("customer name", placeholder(&PosPageTestAccess::customerNameEdit), "Customer name");
        row("customer name tip", tip(&PosPageTestAccess::customerNameEdit), "Customer name (optional / Credit)");
        row("customer phone", placeholder(&PosPageTestAccess::customerPhoneEdit), "Customer phone");
        row("customer phone tip", tip(&PosPageTestAccess::customerPhoneEdit), "Phone (Loyalty / M-Pesa / SMS)");
        row("pick", label(&PosPageTestAccess::pickCustomerButton), " Pick");
        row("redeem", [](PosPageTestAccess& a) { return a.redeemPointsCheck()->text(); }, "Redeem Points");
        row("first sales rep", [](PosPageTestAccess& a) { return a.salesRepCombo()->itemText(0); },
            "Rep: Counter / Default");
        row("voucher", placeholder(&PosPageTestAccess::voucherEdit), "Voucher");
        row("voucher tip", tip(&PosPageTestAccess::voucherEdit), "Voucher / Promo");
        row("apply", label(&PosPageTestAccess::applyVoucherButton), " Apply");
        row("promos", label(&PosPageTestAccess::promosButton), " Promos");
        row("payment caption", [](PosPageTestAccess& a) {
            return a.saleCard()->findChild<QLabel*>(QStringLiteral("Eyebrow"))->text(); }, "PAYMENT METHOD");
        row("chips", [](PosPageTestAccess& a) {
            QStringList chips;
            // buttons() gives the group's own order, not the order on screen, which is why
            // Wallet@98 and Split@99 lead the expected text. Each chip reads caption=payMethod@id,
            // and caption and method can differ: the chip captioned "M-Pesa STK" carries "M-Pesa",
            // and "Bank" carries "Bank Transfer". All eight chips of the group are listed,
            // including those that startingState does not find in the grid.
            for (QAbstractButton* b : a.paymentGroup()->buttons())
                chips << QStringLiteral("%1=%2@%3").arg(b->text(), b->property("payMethod").toString())
                                                   .arg(a.paymentGroup()->id(b));
            return chips.join(u'|'); },
            " Wallet  Alt+7=Wallet@98| Split Tender  Alt+8=Split@99| Cash  Alt+1=Cash@0| M-Pesa STK  Alt+2=M-Pesa@1"
            "| M-Pesa Manual  Alt+3=M-Pesa Manual@2| Card  Alt+4=Card@3| Bank  Alt+5=Bank Transfer@4"
            "| Credit  Alt+6=Credit@5");
        row("cash field", placeholder(&PosPageTestAccess::cashTenderedEdit), "Tendered");
        row("cash field tip", tip(&PosPageTestAccess::cashTenderedEdit),
            "Cash tendered by customer (or click Complete to calculate change)");
        row("quick cash", [](PosPageTestAccess& a) {
            QStringList labels;
            for (QPushButton* b : a.quickCashButtons())
                labels << b->text();
            return labels.join(u'|'); }, "Exact|+100|+500|+1,000");
        row("stk", label(&PosPageTestAccess::stkPromptButton), "  Prompt Customer on M-Pesa (STK Push)");
        // text() returns the caption as it was set, so the doubled ampersand stays doubled here,
        // while the button paints a single one. A lone ampersand would mark a shortcut letter
        // instead.
        row("manual m-pesa", label(&PosPageTestAccess::manualMpesaButton),
            "  Enter Customer Mobile && M-Pesa Transaction Code");
        // The panel is reached as the parent of the subtotal's value label, so that label must sit
        // directly on the panel. Were the subtotal moved into a row widget of its own,
        // parentWidget() would give that one row, and totalsRows would no longer see the others.
        row("totals", [](PosPageTestAccess& a) { return totalsRows(a.subtotalValueLabel()->parentWidget()); },
            "Loyalty Points Redeemed=- KES 0.00 (0 pts)|Promo / Voucher Discount=- KES 0.00"
            "|Subtotal=KES 0.00|Tax / VAT=KES 0.00|Total Due=KES 0.00|Change / Balance to Customer=KES 0.00");
        row("complete", label(&PosPageTestAccess::completeButton), "  Complete Sale (F9)");
        row("complete and print", label(&PosPageTestAccess::completePrintButton), "  Complete && Print Receipt");
        // Compares the key sequences in the order hold, tables, checkout; what the keys set off is
        // not tried here.
        row("keys", [](PosPageTestAccess& a) {
            return QStringList{a.holdShortcut()->key().toString(), a.tablesShortcut()->key().toString(),
                               a.checkoutShortcut()->key().toString()}.join(u'|'); }, "F4|F6|F9");
    }
    // Runs once per data row, each time with a new fixture, so no row can see what another left
    // behind. A failed open() ends the row before the reader touches the page.
    void textsAsLaidOut()
    {
        QFETCH(Reader, read);
        QFETCH(QString, text);
        PosFixture f;
        QVERIFY(f.open());
        QCOMPARE(read(f.a()), text);
    }

    // What shows at start and what waits hidden; the chips as the default offer lays them out.
    void startingState()
    {
        PosFixture f;
        QVERIFY(f.open());
        PosPageTestAccess& a = f.a();
        // The page has to be on screen first: isVisible() is false for every child of a window
        // that is not shown, so the checks for hidden parts would pass without proving anything
        // and those for the cash panel would fail.
        f.page().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.page()));
        QVERIFY(!a.changeBanner()->isVisible());
        QVERIFY(!a.loyaltyPanel()->isVisible());
        QVERIFY(!a.loyaltyRow()->isVisible());
        QVERIFY(!a.promoRow()->isVisible());
        QVERIFY(!a.stkPromptButton()->isVisible());
        QVERIFY(!a.manualMpesaButton()->isVisible());
        QVERIFY(a.cashPanel()->isVisible());
        QVERIFY(a.changeRow()->isVisible());
        QCOMPARE(a.currentPaymentMethod(), QStringLiteral("Cash"));
        QVERIFY(a.paymentChips().value("Cash")->isChecked());
        // Without a gateway the prompt is off: five chips in three columns.
        QVERIFY(a.paymentChips().value("M-Pesa")->isHidden());
        // Writes each chip in the grid as method@row,column. Unlike the button group, the grid
        // holds just the chips on offer, so one that is not offered leaves no gap behind it.
        QStringList grid;
        for (int i = 0; i < a.paymentChipGrid()->count(); ++i) {
            int r = 0, c = 0, rs = 0, cs = 0;
            // Fills in row, column and both spans; the spans are taken because the call requires
            // them, and are not compared.
            a.paymentChipGrid()->getItemPosition(i, &r, &c, &rs, &cs);
            grid << QStringLiteral("%1@%2,%3").arg(a.paymentChipGrid()->itemAt(i)->widget()->property("payMethod").toString())
                        .arg(r).arg(c);
        }
        // Places run row by row in three columns, counted from 0: Bank Transfer is number 3, so
        // row 3 / 3 = 1 and column 3 % 3 = 0; Credit is number 4 and lands on 1,1.
        QCOMPARE(grid, (QStringList{"Cash@0,0", "M-Pesa Manual@0,1", "Card@0,2", "Bank Transfer@1,0", "Credit@1,1"}));
        QCOMPARE(a.catalogTable()->horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
        // Written out as a number, so a change of the catalogue's row height fails here. The
        // cart's height below is compared with the shared constant and moves along with it.
        QCOMPARE(a.catalogTable()->verticalHeader()->defaultSectionSize(), 52);
        QCOMPARE(a.cartTable()->verticalHeader()->defaultSectionSize(), kPosCartRowHeight);
        QCOMPARE(a.catalogTable()->editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    // Each stand-in desk opens one module dialog naming it and changes nothing.
    void desksOpenTheirStandIns_data()
    {
        // An index into the list of member functions in desksOpenTheirStandIns. Title and function
        // are paired by position alone: 0 is the return wizard in both lists, 7 the cash drawer. A
        // new desk goes to the same place in both.
        QTest::addColumn<int>("desk");
        QTest::addColumn<QString>("title");
        // The built desks under their own titles; the others are still stand-ins.
        const QStringList titles{"POS Return / Refund & Automatic Stock Restock Wizard",
                                 "Lipa Pole Pole / Lipa Mdogo Mdogo — Customer Layaway & Installments",
                                 "Service & Workshop Repair Job Cards",
                                 "Delivery Dispatch, Rider Tracking & Cash-on-Delivery (COD)",
                                 "Returnable Crates, LPG Gas Cylinders & Container Deposits",
                                 "Appointments — Salon, Clinic, Spa, Car Wash & Service Bookings",
                                 "Promotions, Gift Vouchers, BOGO & Happy Hour Studio",
                                 "Cash Drawer, Mid-Shift Safe Drops & Petty Cash",
                                 "Courier & Inter-Town Cargo Parcel Waybills & Volumetric Weight (WB-CGO)", "Hotel / Guest-House Room Folio, Night-Audit & Checkout (HTL-FOL)", "Event Hall, Catering Banquet & Conference Package BEO Planner (EVT-BEO)",
                                 "Regulated Prescriptions, Optical Diopters & Agro-Chemical Permits (RX-DISP)", "Insurance & Corporate Panel Co-Pay Split Claim Desk (CLM-INS)",
                                 "Optician & Eye Clinic Refraction Rx (SPH/CYL/AXIS/PD) & Lens Lab (OPT-LEN)", "Vehicle Wash, Detailing & Auto-Bay Queue Tracker (CAR-WSH)", "SLA / Annual Maintenance Contracts & Preventive Service Visits (AMC)",
                                 "Laundry, Dry-Cleaning & Garment Alteration Tag & Rack Tracker (LND-TAG)", "Tailoring, Bespoke Apparel & Uniform Measurement Fitting Card (TLR-FIT)", "Salon, Spa & Clinic Prepaid Multi-Session Treatment Punch-Pass (SPA-PKG)",
                                 "Posho, Maize Flour & Cold-Pressed Oil Milling Toll & Bran Ledger (MIL-TOL)", "Bookstore, Uniform & School Booklist Term Bundle Quotation (BKL-TRM)", "Sub-Contracted External Lab / Workshop Outwork Orders (OUT)",
                                 "Dental Clinic Tooth-Chart (FDI 11–48), Crown Lab & Insurer Split (DNT-CHR)", "Diagnostic Medical Lab Specimen Barcode, Reference Range & Sign-Off (LAB-SPC)", "Roadside Breakdown Recovery & Flatbed Towing Dispatch Desk (TOW-RCV)",
                                 "Private School Bus Transport Termly Route Pass & Boarding Gate (SCH-BUS)", "Church, Mosque & NGO Tithes, Project Pledges & Tax-Exempt Donor Ledger (CHR-DNR)"};
        // The title doubles as the row's name, so a failure says which desk it was.
        for (int i = 0; i < titles.size(); ++i)
            QTest::newRow(qPrintable(titles[i])) << i << titles[i];
    }
    void desksOpenTheirStandIns()
    {
        QFETCH(int, desk);
        QFETCH(QString, title);
        using Desk = void (PosPage::*)();
        // A vector, not a built-in array: gcc's bounds check misreads an index into an array of
        // member-function pointers.
        const std::vector<Desk> desks{
            &PosPage::openPosReturnWizardDialog,     &PosPage::openLayawayDialog,
            &PosPage::openJobCardsDialog,            &PosPage::openDeliveryDispatchDialog,
            &PosPage::openReturnableContainersDialog, &PosPage::openAppointmentsDialog,
            &PosPage::openPromoVouchersDialog,       &PosPage::openCashDrawerSafeDropDialog,
            &PosPage::openCargoParcelWaybillsDialog,
            &PosPage::openHotelRoomFoliosDialog,     &PosPage::openBanquetEventOrdersDialog,
            &PosPage::openRegulatedPrescriptionsDialog, &PosPage::openInsuranceSplitClaimsDialog,
            &PosPage::openOpticalRefractionLabDialog, &PosPage::openCarWashBayQueueDialog,
            &PosPage::openAmcServiceContractsDialog, &PosPage::openLaundryGarmentTicketsDialog,
            &PosPage::openTailoringFittingCardsDialog, &PosPage::openPrepaidSpaPunchPassDialog,
            &PosPage::openGrainMillingTollDialog,    &PosPage::openSchoolBooklistQuotesDialog,
            &PosPage::openExternalOutworkDialog,     &PosPage::openDentalToothChartDialog,
            &PosPage::openDiagnosticLabSpecimensDialog, &PosPage::openRoadsideTowRecoveryDialog,
            &PosPage::openSchoolBusTransportDialog,  &PosPage::openChurchNgoDonorLedgerDialog,
        };
        // Holds the list to the 27 titles of the data function. A desk without a title would
        // otherwise get no row and go untested, and a title without a desk would make at() throw
        // below.
        QCOMPARE(int(desks.size()), 27);
        PosFixture f;
        QVERIFY(f.open());
        // The return wizard opens only over a sale it can take goods back against.
        DocumentLineItem line;
        line.name = QStringLiteral("Sugar 1kg");
        line.unit_price = 100;
        f.saveSale(QStringLiteral("RCP-0001"), QStringLiteral("receipt"), QStringLiteral("paid"), {line});
        PosPage& page = f.page();
        QString shownTitle, shownText;
        // Set up before the desk is opened, because the answer has to be given while the dialog is
        // up. Title and texts are copied into the locals before reject(), so the checks after the
        // call do not need the dialog any more.
        PosFixture::answerNextDialog([&](QWidget* modal) {
            shownTitle = modal->windowTitle();
            // Gathers labels at any depth into one string, with nothing between them; enough for a
            // search for a phrase that stands within one label.
            for (QLabel* l : modal->findChildren<QLabel*>())
                shownText += l->text();
            qobject_cast<QDialog*>(modal)->reject();
        });
        (page.*desks.at(desk))();
        // If no dialog came up, shownTitle is still empty and this fails. That also backs the next
        // check, which an empty shownText would pass.
        QCOMPARE(shownTitle, title);
        // Every desk opens for real: none says it is not available.
        QVERIFY(!shownText.contains(QStringLiteral("is not available")));
    }

    // Hold with an empty cart opens the recall desk; the dialogs run embedded when the window armed
    // its module host.
    void holdWithAnEmptyCartRecalls()
    {
        PosFixture f;
        QVERIFY(f.open());
        QString shownTitle;
        PosFixture::answerNextDialog([&](QWidget* modal) {
            shownTitle = modal->windowTitle();
            qobject_cast<QDialog*>(modal)->reject();
        });
        // Parked straight into the store, so the page's own cart stays empty while there is a held
        // sale to recall. Its items list is empty too, which does not matter here, as the dialog
        // is rejected without recalling anything.
        ParkedCartSummary parked;
        parked.id = VaultCore::newUuid();
        parked.label = QStringLiteral("Wanjiku");
        parked.cart_json = QStringLiteral("{\"items\":[]}");
        QVERIFY(f.store().parkPosCart(PosFixture::kTenant, parked));
        // Nothing was added to the page's cart, so the hold has nothing to park and leads to the
        // recall desk.
        f.page().holdCurrentCart();
        QCOMPARE(shownTitle, QStringLiteral("Recall Parked / Held Sales"));

        QWidget host;
        auto* hostLayout = new QVBoxLayout(&host);
        QString embedded;
        // From here on a dialog is handed to this callback instead of being answered as a modal
        // one. The title is copied at once, while the dialog surely exists.
        UiKit::armEmbeddedModuleHost(&host, hostLayout, [&](QDialog* d) {
            embedded = d->windowTitle();
            // Puts the reject off to the next turn of the event loop, so the callback returns
            // before the dialog closes. With d as the timer's context, the call is dropped should
            // the dialog be destroyed first.
            QTimer::singleShot(0, d, &QDialog::reject);
        }, {}, false);
        f.page().openLayawayDialog();
        // No events are processed between the call and this check, so the callback must have run
        // within openLayawayDialog itself.
        QCOMPARE(embedded, QStringLiteral("Lipa Pole Pole / Lipa Mdogo Mdogo — Customer Layaway & Installments"));
    }

    // However low the window, nothing of the sale card is squeezed: below a laptop's screen it
    // scrolls instead, and the cart keeps room for its header and one line; on a laptop's screen
    // and above it does not scroll at all.
    void nothingCutInALowWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("scrolls");
        // The outcome turns somewhere between the last two rows: 678 high must still fit without
        // scrolling, 590 must scroll. Taller content in the sale card shows up first in the 678
        // row.
        QTest::newRow("large") << QSize(1500, 930) << false;
        QTest::newRow("the window's first size") << QSize(1112, 770) << false;
        QTest::newRow("in the window on a 1366 x 768 laptop") << QSize(1118, 678) << false;
        QTest::newRow("the window's smallest size") << QSize(812, 590) << true;
    }
    void nothingCutInALowWindow()
    {
        QFETCH(QSize, size);
        QFETCH(bool, scrolls);
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem milk = f.item("Brookside Milk 500ml", 65);
        // Applied to the whole application, before the page is first shown, so the sizes below are
        // measured with the theme in place.
        Theme::apply(*qApp, false);
        PosPage& page = f.page();
        // Shown large first, then brought to the size: the card must follow a window made smaller.
        page.resize(1500, 930);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.resize(size);
        // Added after the shrink, so the cart is measured at the small size with a real line in it
        // and not with its empty state.
        QVERIFY(page.addProductToCart(milk, nullptr, QString()));
        // Qt carries out layout changes through posted events. Without this turn of the loop, the
        // measurements could still be those from before the new line.
        QCoreApplication::processEvents();
        // The widget directly around the table. The parent steps below start from it: one up is
        // the sale card, two up is the area that shows the card.
        QWidget* cart = f.a().cartTable()->parentWidget();
        // An empty answer means that nothing is cut. Comparing it, instead of testing for
        // emptiness, puts the returned text into the failure message.
        QCOMPARE(firstCutControl(cart->parentWidget()), QString()); // the sale card
        QVERIFY(cart->height() >= kPosCartHeaderHeight + kPosCartRowHeight);
        auto* scroll = f.page().findChild<QScrollArea*>(QStringLiteral("SaleCardScroll"));
        QCOMPARE(scroll->verticalScrollBar()->isVisible(), scrolls);
        // Up and down only: the card is never wider than what shows of it.
        QVERIFY(cart->parentWidget()->width() <= cart->parentWidget()->parentWidget()->width());
    }

    // The screen painted: empty, then with five lines (one at its wholesale price, one with a
    // serial). ZUVENIKA_SHOTS_DIR keeps the pictures.
    void screenAsPainted()
    {
        PosFixture f;
        QVERIFY(f.open());
        // Wholesale from 6 bags at 265 instead of 290. The six adds further down just reach that
        // quantity, so the line comes to 6 x 265 = 1590, not 1740.
        const InventoryItem sugar = f.item("Sugar 2kg", 290, [](InventoryItem& i) {
            i.wholesale_price = 265;
            i.wholesale_min_qty = 6;
            i.unit = "bag";
            i.sku = "SUG-2KG";
        });
        // Tracked by serial, so it is added to the cart below together with one. Its stock of 3
        // lies under its low-stock threshold of 5.
        const InventoryItem phone = f.item("Tecno Spark 20", 14500, [](InventoryItem& i) {
            i.track_serials = true;
            i.warranty_months = 12;
            i.stock_qty = 3;
            i.low_stock_threshold = 5;
        });
        // Needs the id of the phone saved just before. The result is the number of units
        // registered, 1 for the one serial given, and the same serial goes into the cart later.
        QCOMPARE(f.store().registerSerialUnits(PosFixture::kTenant, phone.id, QString(), {"IMEI-356938035643809"}, 12, false), 1);
        const InventoryItem milk = f.item("Brookside Milk 500ml", 65, [](InventoryItem& i) { i.barcode = "6161100140018"; });
        const InventoryItem soap = f.item("Menengai Soap 800g", 180, [](InventoryItem& i) { i.is_taxable = false; });
        InventoryItem shirt = f.item("School Shirt", 450, [](InventoryItem& i) {
            ProductVariant small, large;
            small.id = "v-s";
            small.name = "Size 10";
            small.unit_price = 450;
            large.id = "v-l";
            large.name = "Size 14";
            large.unit_price = 520;
            i.variants = {small, large};
        });
        // Empty when the variable is not set: the pictures are then painted and checked as usual
        // but not written.
        const QString dir = qEnvironmentVariable("ZUVENIKA_SHOTS_DIR");
        Theme::apply(*qApp, false);
        PosPage& page = f.page();
        page.resize(1500, 930);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCoreApplication::processEvents();
        // Painted before anything is added, as the picture the full cart is compared with at the
        // end.
        const QImage empty = page.grab().toImage();
        QVERIFY(!empty.isNull());
        // Saving does not create folders, so the directory has to exist already; otherwise save()
        // returns false and the test fails.
        if (!dir.isEmpty())
            QVERIFY(empty.save(QDir(dir).filePath("pos-empty.png")));

        // Six separate adds of the same item gather in one cart line, and the sixth brings it to
        // the wholesale quantity.
        for (int i = 0; i < 6; ++i)
            QVERIFY(page.addProductToCart(sugar, nullptr, QString()));
        QVERIFY(page.addProductToCart(phone, nullptr, "IMEI-356938035643809"));
        QVERIFY(page.addProductToCart(milk, nullptr, QString()));
        QVERIFY(page.addProductToCart(milk, nullptr, QString()));
        QVERIFY(page.addProductToCart(soap, nullptr, QString()));
        QVERIFY(page.addProductToCart(shirt, &shirt.variants[1], QString()));
        PosPageTestAccess& a = f.a();
        // Eleven adds make five lines: sugar six times, milk twice, and phone, soap and shirt once
        // each.
        QCOMPARE(a.cartModel()->rowCount(), 5);
        // Lines stand in the order in which their items were first added: sugar is row 0, the
        // phone row 1. The price in the brackets shows that the wholesale rate took hold.
        QCOMPARE(a.cartText(0, 0), QStringLiteral("Sugar 2kg  [Wholesale @ 265.00]"));
        QCOMPARE(a.cartText(1, 0), QStringLiteral("Tecno Spark 20\nSN/IMEI: IMEI-356938035643809"));
        // Messages raised by the adds are cleared before the picture is taken; left on the page,
        // they could make it differ from the empty one by themselves.
        f.clearToasts();
        QCoreApplication::processEvents();
        const QImage full = page.grab().toImage();
        // Compares the pixels of two pictures of the same size, as the page is not resized in
        // between. It proves that the cart changed what is painted, not that it looks right; the
        // saved pictures are there for the eye.
        QVERIFY(full != empty);
        if (!dir.isEmpty())
            QVERIFY(full.save(QDir(dir).filePath("pos-cart-five-lines.png")));
    }
};

// The moc file is included after the class because Q_OBJECT is used in a source file, not in a
// header; Qt Test finds the private slots through the meta object defined there.
ZUVENIKA_TEST_MAIN(TstPosLayout)
#include "tst_poslayout.moc"
