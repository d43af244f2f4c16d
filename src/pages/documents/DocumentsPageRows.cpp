// The chips and action buttons of the document rows on screen. Each button holds its own copy of
// the document as the row showed it, so an action never depends on a later refresh.
#include "pages/documents/DocumentsPage.h"

#include "core/AccessLevel.h"
#include "pages/documents/DocumentListModel.h"
#include "pages/documents/DocumentRowLook.h"
#include "store/common/JsonFields.h"
#include "store/documents/FinancialDocument.h"
#include "ui/tables/CellWidgets.h"
#include "ui/theme/IconFont.h"
#include "ui/theme/Theme.h"
#include "ui/UiKit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

#include <functional>
#include <vector>

namespace zuvenika {

namespace {

// One row button as it looks; a glyph-only button has a fixed width.
struct RowAction
{
    // Empty for a button that shows only its glyph. makeActionCell() also reads it in compact
    // mode: a button with words loses them, one without keeps its own width.
    const char* text;
    char32_t glyph;
    const char* colour; // empty: the theme's primary text colour
    int glyphSize;
    int width; // 0: as wide as its text
    int height;
    const char* toolTip;
    // Becomes the button's Qt object name, which a style sheet can select by.
    const char* objectName = "TableActionBtn";
};

// The buttons a row can carry. makeActionCell() keeps pointers to these entries while it plans a
// cell, so they have to outlive the call.
constexpr RowAction kView{" View", 0xF24E, "#7C3AED", 11, 0, 30, "Open & Reprint Financial Statement"};
constexpr RowAction kStatementPdf{"", 0xF1C1, "#EF4444", 12, 32, 30, "Export PDF"};
constexpr RowAction kStatementPrint{"", 0xF02F, "", 12, 32, 30, "Print Statement"};
constexpr RowAction kReceive{" Receive (GRN)", 0xF49E, "#FFFFFF", 11, 0, 30,
                             "Receive physical goods into stock, generate Official GRN & post Supplier Payable Bill",
                             "PrimaryBtn"};
constexpr RowAction kToBill{" To Bill", 0xF571, "#D97706", 11, 0, 30,
                            "Convert this LPO into an Accounts Payable Supplier Bill"};
constexpr RowAction kToInvoice{" To Invoice", 0xF00C, "#0284C7", 11, 0, 30,
                               "Convert this Quotation into an official Tax Invoice"};
constexpr RowAction kPay{" Pay", 0xF00C, "#10B981", 11, 0, 28,
                         "Record full or partial installment payment against this invoice"};
constexpr RowAction kMpesa{"", 0xF3CD, "#059669", 11, 30, 28, "Prompt customer on M-Pesa via Paystack STK Push"};
constexpr RowAction kSign{"", 0xF5BF, "#D97706", 11, 30, 28,
                          "Sign document with configured KRA ETR / eTIMS using your privacy settings"};
constexpr RowAction kShare{"", 0xF1D8, "#0EA5E9", 11, 30, 28, "Send document via MSpace SMS, WhatsApp, or Email"};
constexpr RowAction kPdf{"", 0xF1C1, "#EF4444", 12, 30, 28, "Save or reprint PDF"};
constexpr RowAction kPrint{"", 0xF02F, "", 12, 30, 28, "Reprint Document"};

// Exact, case-sensitive match; an empty value matches none of the lists used here.
bool isOneOf(const QString& value, std::initializer_list<const char*> keys)
{
    for (const char* k : keys)
        if (value == QLatin1String(k))
            return true;
    return false;
}

} // namespace

// A hidden table gets no row widgets, because fillShownRows() returns early for it, so the table's
// Show event is the moment to catch up. The event is only observed: the base class still decides
// what happens to it.
bool DocumentsPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table && event->type() == QEvent::Show)
        fillShownRows();
    return QWidget::eventFilter(watched, event);
}

// Keeps widgets only on the rows in view and one below them, not on the whole list.
// rowsWithWidgets records which rows have them, so a call handles only the difference. Moving from
// rows 3 to 15 on to rows 10 to 22 gives back 3 to 9, leaves 10 to 15 alone and builds 16 to 22.
void DocumentsPage::fillShownRows()
{
    if (!table || !table->isVisible() || model->rowCount() == 0)
        return;
    // rowAt() answers -1 where no row lies; at the top edge that becomes row 0.
    const int first = qMax(0, table->rowAt(0));
    int last = table->rowAt(table->viewport()->height() - 1);
    // Rows that end above the bottom edge also give -1, which stands for the last row of the list.
    // With 50 rows and row 14 at the edge, last ends as 15; with row 49 there, the cap keeps it at
    // 49.
    if (last < 0)
        last = model->rowCount() - 1;
    last = qMin(last + 1, model->rowCount() - 1); // one row ahead, for a smooth scroll

    // Rows that left the screen give their widgets back.
    for (auto it = rowsWithWidgets.begin(); it != rowsWithWidgets.end();) {
        // erase() below returns the next position, so only a kept row advances the iterator here.
        if (*it >= first && *it <= last) {
            ++it;
            continue;
        }
        // The same three columns that get widgets further down; a column added there has to be
        // given back here too.
        for (int c : {DocumentListModel::Type, DocumentListModel::StatusFiscal, DocumentListModel::Actions})
            CellWidgets::giveBack(table, model->index(*it, c));
        it = rowsWithWidgets.erase(it);
    }
    // Stays false when no row is new, which skips the column resizing. That call goes through
    // invokeMethod because resizeSections() is a protected slot of QHeaderView.
    bool added = false;
    for (int row = first; row <= last; ++row) {
        // A row already in the set keeps its widgets as they are, so this function alone does not
        // show a changed document.
        if (rowsWithWidgets.contains(row))
            continue;
        const FinancialDocument& d = model->document(row);
        const DocumentRowLook look = DocumentRowLook::of(d, grnBills.value(d.id));
        table->setIndexWidget(model->index(row, DocumentListModel::Type),
                              IconFont::makePillChip(look.typeWord, look.typeColour,
                                                     QStringLiteral("rgba(99, 102, 241, 0.13)"), 0, nullptr));
        table->setIndexWidget(model->index(row, DocumentListModel::StatusFiscal),
                              IconFont::makePillChip(look.statusWord, look.statusColour, look.statusBackground,
                                                     look.statusGlyph, nullptr));
        table->setIndexWidget(model->index(row, DocumentListModel::Actions), makeActionCell(d));
        rowsWithWidgets.insert(row);
        added = true;
    }
    // The chip and action columns are as wide as the widgets on screen need.
    if (added)
        QMetaObject::invokeMethod(table->horizontalHeader(), "resizeSections");
}

// Works in two steps: the plan lists the buttons that the document's type, its status and the
// user's levels allow, then one loop builds them in that order. With full rights, an unpaid,
// unsigned invoice gets Pay, M-Pesa, sign, share, PDF and print; once paid, it loses the first
// two.
QWidget* DocumentsPage::makeActionCell(const FinancialDocument& d)
{
    struct Planned
    {
        const RowAction* look;
        bool enabled;
        std::function<void(DocumentsPage*, const FinancialDocument&, QPushButton*)> run;
    };
    std::vector<Planned> plan;
    // Stores the address of the look, so it must be given one of the constants above, never a
    // temporary.
    const auto add = [&plan](const RowAction& look, bool enabled, auto run) { plan.push_back({&look, enabled, run}); };
    const int full = static_cast<int>(AccessLevel::FullAccess);
    if (d.doc_type == QLatin1String("financial_statement")) {
        // Statements need no right: viewing and reprinting change nothing.
        add(kView, true, [](DocumentsPage* p, const FinancialDocument& doc, QPushButton*) { p->openFinancialStatementPreview(doc); });
        add(kStatementPdf, true, [](DocumentsPage* p, const FinancialDocument& doc, QPushButton*) { p->exportDocPdf(doc); });
        add(kStatementPrint, true, [](DocumentsPage* p, const FinancialDocument& doc, QPushButton*) { p->printDoc(doc); });
    } else {
        // A void document counts as unpaid too, which is why the payment buttons test isVoid as
        // well.
        const bool unpaid = d.status != QLatin1String("paid");
        const bool isVoid = d.status == QLatin1String("void");
        if (d.doc_type == QLatin1String("purchase_order") && unpaid && invoicesLevel >= full) {
            add(kReceive, true, [](DocumentsPage* p, const FinancialDocument& doc, QPushButton*) { p->openReceiveGrnDialog(doc); });
            // Each goods-received note already posted the bill for what it received.
            if (json::stringMember(json::parseObject(d.metadata), QStringLiteral("last_grn_number")).value_or(QString()).isEmpty())
                add(kToBill, true, [](DocumentsPage* p, const FinancialDocument& doc, QPushButton*) { p->convertLpoToBill(doc); });
        }
        if (d.doc_type == QLatin1String("quote") && unpaid && invoicesLevel >= full)
            add(kToInvoice, true, [](DocumentsPage* p, const FinancialDocument& doc, QPushButton*) { p->convertQuoteToInvoice(doc); });
        if (isOneOf(d.doc_type, {"invoice", "proforma_invoice", "debit_note"}) && unpaid && !isVoid && paymentsLevel >= 1) {
            // Any payment level from 1 up shows both payment buttons, but below full access they
            // are disabled.
            const bool usable = paymentsLevel >= full;
            add(kPay, usable, [](DocumentsPage* p, const FinancialDocument& doc, QPushButton*) { p->openPaymentDialog(doc); });
            add(kMpesa, usable, [](DocumentsPage* p, const FinancialDocument& doc, QPushButton*) { p->promptMpesaForInvoice(doc); });
        }
        if (invoicesLevel >= full && !DocumentRowLook::isFiscallySigned(d) && !isVoid
            && isOneOf(d.doc_type, {"invoice", "receipt", "credit_note"}))
            add(kSign, true, [](DocumentsPage* p, const FinancialDocument& doc, QPushButton*) { p->signDocWithFiscal(doc); });
        // Sharing, PDF and printing need only level 1 and ignore the status, so paid and void
        // documents keep them.
        if (invoicesLevel >= 1) {
            add(kShare, true, [](DocumentsPage* p, const FinancialDocument& doc, QPushButton* b) { p->openShareMenu(doc, b); });
            add(kPdf, true, [](DocumentsPage* p, const FinancialDocument& doc, QPushButton*) { p->exportDocPdf(doc); });
            add(kPrint, true, [](DocumentsPage* p, const FinancialDocument& doc, QPushButton*) { p->printDoc(doc); });
        }
    }

    // Created without a parent; setIndexWidget() in fillShownRows() hands the returned widget to
    // the table.
    auto* cell = new QWidget;
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(6, 4, 12, 4);
    row->setSpacing(5);
    for (const Planned& step : plan) {
        const RowAction& look = *step.look;
        // The theme colour is read when the cell is built.
        const QColor colour = *look.colour ? QColor(QLatin1String(look.colour)) : Theme::textPrimary();
        QPushButton* b = makeButton(QString::fromUtf8(look.text), QString::fromLatin1(look.objectName), look.glyph,
                                    colour, look.glyphSize, cell, QString::fromUtf8(look.toolTip));
        // Compact rows drop the words and leave the tooltip to explain the glyph. Pay becomes 32
        // by 28, while the M-Pesa button, which has no words, stays 30 by 28.
        if (compactRows && *look.text) {
            b->setText(QString());
            b->setFixedSize(32, look.height);
        } else if (look.width > 0)
            b->setFixedSize(look.width, look.height);
        else
            b->setFixedHeight(look.height);
        b->setEnabled(step.enabled);
        // The plan is gone once this function returns, so the handler copies run out of it. The
        // button is passed along because the share menu opens beneath it.
        connect(b, &QPushButton::clicked, this, [this, doc = d, run = step.run, b] { run(this, doc, b); });
        row->addWidget(b);
    }
    row->addStretch();
    return UiKit::polishTableActionCell(cell);
}

} // namespace zuvenika
