/*
 * Runs one set of data-driven checks over four registers, which differ only by their entry in a
 * table of titles, openers, storage keys and row buttons. A test opens a fresh fixture, types a
 * form inside the dialog, presses its button, then compares the toast, the table's cells, the
 * posted document and the raw JSON kept in the store. Row steps open a prompt, so its answer has
 * to be armed before the button is pressed. To prove that a register refreshes the page itself,
 * the store's own signal is cut and a marker document is looked for in the page's list. Expected
 * figures rest on the forms' default values, so changing a default changes these rows too.
 */
#pragma once
// The auction, solar, waste skip and land plot registers on the real documents page: what a new
// record shows and posts, the refusals of their forms, the evidence each row's second step asks
// for (a cancelled or unfinished prompt doing nothing), row buttons that keep to their own records
// and view-only.
// Each member's test file in the sector folders runs only its own rows of these cases.
#include "NamedBox.h"
#include "../../industry/IndustryDialogDriver.h"
#include "../DocumentsFixture.h"
#include "MemberRows.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/AuctionConsignmentLot.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/LandSubdivisionPlotSale.h"
#include "store/families/industry/construction/WasteSkipDisposalManifest.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/SolarEpcCocProject.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/registers/RegisterFormFields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace row_step_register_cases {
// The values are positions in kAsspShapes and also the keys the rows are registered under, so the
// order here and the order of that table must change together.
enum AsspRegister { AsspAuction, AsspSolar, AsspSkip, AsspPlot };

// What sets one register apart from the others, so that the helpers and tests can take a plain
// index instead of being written once per register.
struct AsspShape
{
    // Has to equal the dialog's title, since asspOpen passes it on as the dialog to expect.
    const char* title;
    // A pointer to the page's member, called on the fixture's page in asspOpen and in the
    // view-only test.
    void (DocumentsPage::*open)();
    // Joined directly to the tenant to make the key, which is why every prefix ends in an
    // underscore.
    const char* prefix;   // the family's stored key before the tenant
    // With -1 the button text is null as well, and the row helpers must not be called; the
    // view-only test checks rowButton for null before it touches a row.
    int rowColumn;        // -1: no row action
    const char* rowButton;
    const char* firstInput; // the form's first line edit's hint
    // Both ways given here differ from the one the paying prompt opens on (Cash against M-Pesa,
    // M-Pesa against Bank Transfer), so a stored payment method that matches proves the answer was
    // carried through and not the prompt's starting choice.
    const char* paidBy;     // how the row's step is answered as paid after its evidence; none: it takes no money
};

// Entries stand in the order of AsspRegister. The row button's text also begins the title of its
// prompt, as in "Hammer +15% — AUC-LOT-0001", so rewording a button means changing the prompt rows
// below too.
const AsspShape kAsspShapes[] = {
    {"Auction House, Livestock Mart & Salvage Hammer Commission Desk (AUC-LOT)",
     &DocumentsPage::openAuctionHammerDeskDialog, "auction_consignment_lots_", 5, "Hammer +15%",
     "Consignor / Seller Name", "Cash"},
    {"Solar EPC & Electrical Contractor CoC Sign-Off & Milestone Billing (EPC-SOL)",
     &DocumentsPage::openSolarEpcCocProjectsDialog, "solar_epc_coc_projects_", 5, "Sign CoC & Bill Bal",
     "Client Premises / Commercial Roof", nullptr},
    {"Commercial Waste Collection, Skip-Bin Swap & Weighbridge Landfill Tipping (WST-SKP)",
     &DocumentsPage::openWasteSkipDisposalDialog, "waste_skip_manifests_", -1, nullptr,
     "Client Estate / Commercial Factory", nullptr},
    {"Real Estate Land Subdivision Plot Installments, Survey Title-Deed Gate & Stamp Duty (LND-PLT)",
     &DocumentsPage::openLandPlotSalesDialog, "land_subdivision_plot_sales_", 5, "Pay Bal & Transfer",
     "Buyer Full Name & National ID", "M-Pesa"},
};

// There is no range check: which must be one of the four enum values, as a negative number would
// turn into a huge index.
inline const AsspShape& asspShape(int which)
{
    return kAsspShapes[std::size_t(which)];
}

// The callback gets the dialog and its table while the dialog is open. A failed QCOMPARE or
// QVERIFY inside it returns from the callback alone, so the checks a test makes after asspOpen
// still run.
inline void asspOpen(DocumentsFixture& f, int which, const std::function<void(QDialog*, QTableView*)>& act)
{
    inDeskDialog(QString::fromUtf8(asspShape(which).title), [&](QDialog* d) { act(d, registerTable(d)); },
                 [&] { (f.page().*asspShape(which).open)(); });
}

// The register's whole list as raw JSON text, empty before the first record. Comparing this text
// before and after an action shows that nothing at all changed, including fields no cell displays.
inline QString asspStored(DocumentsFixture& f, int which)
{
    return f.store().getSecret(QString::fromUtf8(asspShape(which).prefix) + DocumentsFixture::kTenant);
}

// Text that is not a JSON array also counts as 0, because parsing it gives an empty array.
inline int asspCount(DocumentsFixture& f, int which)
{
    const QString raw = asspStored(f, which);
    return raw.isEmpty() ? 0 : int(QJsonDocument::fromJson(raw.toUtf8()).array().size());
}

// New records are put at the front of the list, so the first element is the latest. With nothing
// stored the result is an empty object, whose fields read as empty strings and zeros.
inline QJsonObject asspNewest(DocumentsFixture& f, int which)
{
    return QJsonDocument::fromJson(asspStored(f, which).toUtf8()).array().first().toObject();
}

// The form's line edits typed with the texts given, left to right; the number boxes named by
// their names set.
inline void asspType(QDialog* d, const QStringList& texts, const QMap<QString, double>& numbers = {})
{
    // Texts are matched to edits by position, so there must not be more of them than the form has
    // edits. With fewer, the remaining edits keep what they held: one text on the skips' form
    // leaves the ticket empty.
    const QList<QLineEdit*> edits = inputs<QLineEdit>(d);
    for (int i = 0; i < texts.size(); ++i)
        edits.value(i)->setText(texts[i]);
    // A box is set only when its accessible name equals a key in full. A key that fits no box is
    // passed over silently, so a misspelt one shows up as a wrong total, for example 725,000 where
    // 1,000,000 was expected.
    for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d))
        if (numbers.contains(box->accessibleName()))
            box->setValue(numbers.value(box->accessibleName()));
}

// The passing form of each register: a party and, for the skips, the landfill's ticket.
inline QStringList asspPassing(int which)
{
    // Inputs not listed keep the form's defaults, and the expected cells and totals are built on
    // those. The default branch serves the plot register.
    switch (which) {
    case AsspAuction:
        return {QStringLiteral("Nyeri Livestock Traders")};
    case AsspSolar:
        return {QStringLiteral("Karen Heights Mall")};
    case AsspSkip:
        return {QStringLiteral("Athi River EPZ Factory"), QStringLiteral("LF-TICKET-0091")};
    default:
        return {QStringLiteral("Jane Wambui ID 22334455")};
    }
}

// A document of the tenant stored behind the page's back: it lists only once the page refreshes.
inline void asspMarker(DocumentsFixture& f, const QString& number)
{
    // The null slot removes every connection of dataChanged to the page. This must come before the
    // document is stored, or the store's signal could refresh the page and the marker would prove
    // nothing. The cut lasts for the rest of the fixture's life, and a second call finds nothing
    // left to remove.
    QObject::disconnect(&f.store(), &VaultCore::dataChanged, &f.page(), nullptr);
    f.doc(number, QStringLiteral("invoice"), QStringLiteral("unpaid"), 10, 1);
}

// True once the page's list holds the marker, which after asspMarker takes a refresh asked for by
// something other than the store's signal.
inline bool asspRefreshed(DocumentsFixture& f, const QString& number)
{
    f.a().settle();
    return f.a().numbers().contains(number);
}

// Two markers are needed because saving the form may already have listed the first; a second,
// stored after that save, tells whether the row's step refreshed the page again.
const QString kAsspFormMark = QStringLiteral("MARK-0001");
const QString kAsspRowMark = QStringLiteral("MARK-0002");

inline FinancialDocument asspDocument(DocumentsFixture& f, const QString& type, const QString& number)
{
    FinancialDocument doc;
    // A document that isn't found gets a number such as "missing X", so the caller's comparison
    // fails with a text that names what was looked for. Callers therefore compare doc_number
    // before the other fields.
    if (!f.store().findDocumentByNumber(DocumentsFixture::kTenant, type, number, &doc))
        doc.doc_number = QStringLiteral("missing ") + number;
    return doc;
}

// Answers the next evidence prompt: its title, labels and starting texts noted, the values typed
// (OK only once each is), then left as `how` says.
// `paidBy`: the answer to the way-of-paying prompt that follows an accepted sheet (empty: it is
// cancelled; none: no such prompt is expected); `paying` gets its title, label and starting way.
inline void asspAnswer(QWidget* below, const QStringList& values, PromptExit how, QStringList* seen,
                       const char* paidBy = nullptr, QStringList* paying = nullptr)
{
    // This only arms the answer; the prompt opens later, when the row's button is pressed. The
    // values are copied, but seen and paying are kept as pointers and must outlive that press. If
    // no prompt opens, seen stays empty, which aStepTakenElsewhereIsRefused relies on.
    answerFormPrompt(below, [values, how, seen, paidBy, paying](RegisterFormDialog* prompt) {
        *seen << prompt->windowTitle();
        // Child order need not be the order on screen, so the edits are sorted by height.
        // Positions are mapped to the prompt because the edits may sit in different parent
        // widgets, whose own coordinates could not be compared.
        QList<QLineEdit*> edits = prompt->findChildren<QLineEdit*>();
        std::sort(edits.begin(), edits.end(), [prompt](QLineEdit* a, QLineEdit* b) {
            return a->mapTo(prompt, QPoint()).y() < b->mapTo(prompt, QPoint()).y();
        });
        // With two fields, seen ends up with seven entries: the title at 0, the labels at 1 and 2,
        // the starting texts at 3 and 4, and OK's state before and after typing at 5 and 6. The
        // tests slice it by these positions.
        for (QLabel* label : prompt->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                *seen << label->text();
        for (QLineEdit* e : edits)
            *seen << QStringLiteral("[%1]").arg(e->text());
        *seen << (prompt->okButton()->isEnabled() ? QStringLiteral("ok on") : QStringLiteral("ok off"));
        // Typed as key presses, so the text goes through the edit as a user's would and is added
        // to what the field already holds. Fields without a value are left alone.
        for (int i = 0; i < values.size() && i < edits.size(); ++i)
            QTest::keyClicks(edits[i], values[i]);
        *seen << (prompt->okButton()->isEnabled() ? QStringLiteral("ok on") : QStringLiteral("ok off"));
        // Armed before the sheet is left, because accepting it is what brings up the paying
        // prompt. It is skipped when the sheet won't be accepted, so no answer is left waiting for
        // a prompt that never comes. An empty string still arms one, a null pointer does not.
        if (paidBy && prompt->okButton()->isEnabled() && how == PromptExit::Ok)
            answerPrompts({QString::fromUtf8(paidBy)}, paying);
        // A disabled OK ignores clicks, which would leave the prompt open and the test stuck, so
        // such a prompt is left with Escape. A row that asks for Ok but expects "ok off" goes this
        // way.
        leavePrompt(prompt, prompt->okButton()->isEnabled() ? how : PromptExit::Escape);
    });
}

// The row's button as the table paints it.
inline QStringList asspRowButtons(QTableView* t, int which, int row)
{
    // An empty list means the row offers no button, which is how a finished step is recognised.
    // Only for registers that have a row column.
    return rowButtonTexts(t, row, asspShape(which).rowColumn, true);
}

// Presses the row's button and reads the toast it left (title first, then detail); names the
// button instead when the row does not offer it.
inline QStringList asspPressRow(QDialog* d, int which, int row)
{
    // Toasts already showing, such as the one from saving the form, are cleared so that the result
    // holds just what this press caused. An empty list then means the press said nothing.
    clearToastsOn(d->window());
    const QString button = QString::fromUtf8(asspShape(which).rowButton);
    // The texts returned here match no expected toast, so the caller's comparison fails and names
    // the missing button.
    if (!pressRowButton(registerTable(d), row, asspShape(which).rowColumn, button, true))
        return {QStringLiteral("no button ") + button};
    return toastTextsOn(d->window());
}

// "column=text" pairs of the first row compared as shown, "%doc" standing for `doc`.
inline void asspCells(QTableView* t, int row, const QStringList& cells, const QString& doc = QString())
{
    // Columns that aren't listed go unchecked. A mismatch returns from this helper and is recorded
    // as a failure, but the calling test carries on.
    for (const QString& c : cells) {
        // Split at the first equals sign, so the expected text may contain more of them. "4=✓
        // %doc" with the number X becomes column 4 and the text "✓ X".
        const int at = int(c.indexOf(u'='));
        QCOMPARE(cellText(t, row, c.left(at).toInt()), QString(c.mid(at + 1)).replace(QStringLiteral("%doc"), doc));
    }
}

} // namespace row_step_register_cases

using namespace row_step_register_cases;

// Rows are keyed by the register's enum value, cast to int, so that a member's file can pick its
// own. A new row needs the key in row() and the same value in its "which" column.
class RowStepRegisterCases : public MemberCases<int>
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every data row, including a failed one, so nothing armed by one row
    // can reach the next.
    void cleanup()
    {
        // Some rows arm an answer that is never asked for: aStepTakenElsewhereIsRefused expects
        // its prompt not to open at all.
        dropDeskAnswers();
        UiKit::clearArmedModuleHost();
    }

    // A new record from the form's defaults: its toast, its row, the document it posted ("unpaid"
    // for an invoice) and whether the page was refreshed for it.
    void aNewRecordShowsItsRowAndPosts_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QStringList>("numbers"); // number boxes set, "prefix=value"
        // For a row that posts nothing, the second text must be the complete detail, because
        // whatever follows it is taken as the document's number and has to be empty.
        QTest::addColumn<QStringList>("toast"); // title, detail before the document's number
        QTest::addColumn<QString>("docType");   // empty: nothing posted
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("docStatus");
        QTest::addColumn<QStringList>("cells");
        // The lot has only a reserve of 500,000 so far; with no hammer price there is no
        // commission to post, hence the dash in column 4.
        m_rows.row(int(AsspAuction), "lot catalogued") << int(AsspAuction) << QStringList()
                                        << QStringList{"Lot Catalogued \u2014 AUC-LOT-0001", "Salvage Pickup / Boran Bull Lot"}
                                        << "" << 0.0 << ""
                                        << QStringList{"0=AUC-LOT-0001",
                                                       "1=Nyeri Livestock Traders \u00B7 Salvage Pickup / Boran Bull Lot",
                                                       "2=KES 500,000", "3=Open", "4=-"};
        // The deposit is half the contract: 1,450,000 / 2 = 725,000. The other half is billed when
        // the certificate is signed.
        m_rows.row(int(AsspSolar), "solar deposit") << int(AsspSolar) << QStringList()
                                       << QStringList{"EPC Project Opened \u2014 EPC-SOL-0001", "Deposit "}
                                       << "invoice" << 725000.0 << "unpaid"
                                       << QStringList{"1=Karen Heights Mall (INV-10K-00001)", "2=10.0 kWp",
                                                      "3=KES 1,450,000", "4=Installing"};
        // A second contract value shows that the deposit is worked out and not fixed: 2,000,000 /
        // 2 = 1,000,000.
        m_rows.row(int(AsspSolar), "solar deposit of another contract")
            << int(AsspSolar) << QStringList{"Turnkey=2000000"}
            << QStringList{"EPC Project Opened \u2014 EPC-SOL-0001", "Deposit "} << "invoice" << 1000000.0 << "unpaid"
            << QStringList{"3=KES 2,000,000"};
        m_rows.row(int(AsspSkip), "skips invoiced") << int(AsspSkip) << QStringList()
                                        << QStringList{"Skip Manifest Billed \u2014 WST-SKP-0001", "Invoice "}
                                        << "invoice" << 46700.0 << "unpaid"
                                        << QStringList{"2=KES 46,700", "3=LF-TICKET-0091", "4=\u2713 %doc"};
        // The deposit is money received, so it posts a paid receipt and not an invoice. Of 850,000
        // the buyer has paid 350,000, which is 41.2% and shown as 41%, leaving 500,000.
        m_rows.row(int(AsspPlot), "plot booked") << int(AsspPlot) << QStringList()
                                     << QStringList{"Plot Booked \u2014 LND-PLT-0001", "Deposit "}
                                     << "receipt" << 350000.0 << "paid"
                                     << QStringList{"1=Jane Wambui ID 22334455 \u00B7 Konza Phase 3 \u00B7 Plot 42 (50x100ft)",
                                                    "2=350,000 / 850,000 (41%)", "3=KES 500,000", "4=Paying"};
        // A deposit of zero is accepted and posts no receipt. The toast's detail then ends right
        // after "Deposit ", and the whole 850,000 stays due.
        m_rows.row(int(AsspPlot), "plot booked without a deposit")
            << int(AsspPlot) << QStringList{"Deposit=0"} << QStringList{"Plot Booked \u2014 LND-PLT-0001", "Deposit "} << "" << 0.0 << ""
            << QStringList{"2=0 / 850,000 (0%)", "3=KES 850,000"};
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    void aNewRecordShowsItsRowAndPosts()
    {
        QFETCH(int, which);
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, toast);
        QFETCH(QString, docType);
        QFETCH(double, total);
        QFETCH(QString, docStatus);
        QFETCH(QStringList, cells);
        DocumentsFixture f;
        QVERIFY(f.open());
        f.a();
        asspMarker(f, kAsspFormMark);
        asspOpen(f, which, [&](QDialog* d, QTableView* t) {
            // Confirms that the first edit is the party's name, since asspType fills the edits by
            // position.
            QCOMPARE(inputs<QLineEdit>(d)[0]->placeholderText(), QString::fromUtf8(asspShape(which).firstInput));
            QMap<QString, double> set;
            // "Turnkey=2000000" is split into the box's name and the value 2000000. A text that
            // isn't a number would become 0.
            for (const QString& n : numbers)
                set.insert(n.section(u'=', 0, 0), n.section(u'=', 1).toDouble());
            asspType(d, asspPassing(which), set);
            const QStringList shown = press(d);
            QVERIFY(!newestToastIsWarningOn(d->window()));
            QCOMPARE(shown.size(), 2);
            QCOMPARE(shown[0], toast[0]);
            QVERIFY2(shown[1].startsWith(toast[1]), qPrintable(shown[1]));
            // The number is what follows the known start of the detail, up to the first line
            // break, since a notice may follow on further lines.
            const QString number = shown[1].mid(toast[1].size()).section(u'\n', 0, 0);
            // The number was read from the toast itself, so the whole toast is rebuilt around it
            // and compared; any unexpected extra text fails here.
            QCOMPARE(shown, withReceiptNotice({toast[0], toast[1] + number}, number));
            if (docType.isEmpty()) {
                QCOMPARE(number, QString());
            } else {
                // The number shown to the user must lead to a stored document of the expected
                // type, so a toast naming a document that was never posted fails.
                const FinancialDocument doc = asspDocument(f, docType, number);
                QCOMPARE(doc.doc_number, number);
                QCOMPARE(doc.grand_total, total);
                QCOMPARE(doc.status, docStatus);
            }
            QCOMPARE(rowCount(t), 1);
            asspCells(t, 0, cells, number);
            // A saved form clears its first input ready for the next record, whereas a refused one
            // keeps it.
            QCOMPARE(inputs<QLineEdit>(d)[0]->text(), QString());
            // The page is refreshed by the register, the store's own signal being cut here; a
            // catalogued lot posts nothing and leaves it alone.
            QCOMPARE(asspRefreshed(f, kAsspFormMark), which != AsspAuction);
        });
        // Read after the dialog has closed, so it is the store and not the table that is counted.
        QCOMPARE(asspCount(f, which), 1);
        if (which == AsspSkip)
            QCOMPARE(asspNewest(f, which).value("nema_disposal_ticket_ref").toString(), QStringLiteral("LF-TICKET-0091"));
    }

    // A refused form keeps its inputs and stores nothing; the skips' ticket starts empty under its
    // sample, which is never stored.
    void aRefusedFormStoresNothing_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("toast");
        // Only the client is typed, so the ticket stays empty and the sample shown in its field
        // must not count as a value.
        m_rows.row(int(AsspSkip), "skips without a ticket")
            << int(AsspSkip) << QStringList{"Athi River EPZ Factory"}
            << QStringList{"Waste Disposal Blocked",
                           "Waste Disposal Gate Blocked: Licensed landfill weighbridge / NEMA tipping ticket reference "
                           "is mandatory before billing."};
        // The ticket is given here, so the missing client is the one thing left to refuse.
        m_rows.row(int(AsspSkip), "skips without a client")
            << int(AsspSkip) << QStringList{"", "LF-TICKET-0091"}
            << QStringList{"Waste Disposal Blocked",
                           "Enter client estate/factory name and valid skip-bin swap / tipping tariff."};
        // Two spaces count as no name. They must still be in the field afterwards, because a
        // refusal leaves the text as typed.
        m_rows.row(int(AsspAuction), "lot without a seller")
            << int(AsspAuction) << QStringList{"  "}
            << QStringList{"Catalogue Blocked", "Enter consignor seller name, lot description, and reserve price floor."};
        m_rows.row(int(AsspSolar), "project without premises")
            << int(AsspSolar) << QStringList{""}
            << QStringList{"Solar EPC Blocked", "Enter client premises, inverter serial #, and turnkey contract value."};
        m_rows.row(int(AsspPlot), "plot without a buyer")
            << int(AsspPlot) << QStringList{""}
            << QStringList{"Plot Sale Blocked", "Enter buyer name/ID, subdivision plot reference, and agreed plot price."};
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    void aRefusedFormStoresNothing()
    {
        QFETCH(int, which);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, toast);
        DocumentsFixture f;
        QVERIFY(f.open());
        asspOpen(f, which, [&](QDialog* d, QTableView* t) {
            if (which == AsspSkip) {
                // The ticket is the form's second line edit, the same position asspPassing fills.
                // It is looked at before typing, while it still has its starting state.
                QLineEdit* ticket = inputs<QLineEdit>(d)[1];
                QCOMPARE(ticket->text(), QString());
                QCOMPARE(ticket->placeholderText(), QStringLiteral("NEMA-DND-2026-8812"));
            }
            asspType(d, texts);
            // Taken after typing and before the press, so the later comparison covers the typed
            // texts as well as the defaults.
            const QStringList before = formAsShown(d);
            QCOMPARE(press(d), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(formAsShown(d), before);
            QCOMPARE(rowCount(t), 0);
        });
        QCOMPARE(asspCount(f, which), 0);
    }

    // The row's second step takes the evidence typed into its prompt: the cells and the toast show
    // what was entered, the documents it posts are stored, and a refusal keeps the row's button.
    void aRowStepTakesTheEvidenceEntered_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("prompt"); // title and labels
        QTest::addColumn<QStringList>("toast");  // title, detail before the document's number
        QTest::addColumn<QString>("docType");    // empty: refused
        QTest::addColumn<double>("total");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QStringList>("paying"); // the way-of-paying prompt: title, label, the way it opens on
        // Shared by both auction rows: the sheet looks the same whether the price will be accepted
        // or refused.
        const QStringList hammer{"Hammer +15% \u2014 AUC-LOT-0001", "Winning bidder:", "Hammer price:"};
        // The commission is 15% of the hammer price: 575,000 × 0.15 = 86,250. The spaces around
        // the bidder's name check trimming, as both the paying prompt and the stored record must
        // show it without them.
        m_rows.row(int(AsspAuction), "lot knocked down")
            << int(AsspAuction) << QStringList{"  Kamau Bidder  ", "575000"} << hammer
            << QStringList{"Lot Knocked Down", "Commission "} << "receipt" << 86250.0
            << QStringList{"3=KES 575,000", "4=%doc (86,250)", "5=\u2713 Sold"}
            << QStringList{"Hammer +15% \u2014 AUC-LOT-0001", "Commission KES 86,250.00 (Kamau Bidder), paid by:", "M-Pesa"};
        // The reserve is checked after the way of paying has been answered, so that prompt still
        // appears with its commission, 499,000 × 0.15 = 74,850, before the refusal.
        m_rows.row(int(AsspAuction), "hammer below the reserve")
            << int(AsspAuction) << QStringList{"Kamau Bidder", "499000"} << hammer
            << QStringList{"Reserve Gate Blocked", "Auction Reserve Gate Blocked: Bid KES 499000 is below reserve floor "
                                                   "KES 500000."}
            << "" << 0.0 << QStringList{"3=Open", "4=-"}
            << QStringList{"Hammer +15% \u2014 AUC-LOT-0001", "Commission KES 74,850.00 (Kamau Bidder), paid by:", "M-Pesa"};
        // The final invoice is the rest of the contract, 1,450,000 − 725,000 = 725,000. It is
        // billed and not paid on the spot, so no way of paying is asked for.
        m_rows.row(int(AsspSolar), "certificate signed")
            << int(AsspSolar) << QStringList{"COC-0042", "Eng. P. Wanjiru"}
            << QStringList{"Sign CoC & Bill Bal \u2014 EPC-SOL-0001", "CoC certificate ref:", "Licensed electrical engineer:"}
            << QStringList{"CoC Certified & Commissioned", "Final Invoice "} << "invoice" << 725000.0
            << QStringList{"4=\u2713 CoC COC-0042", "5=\u2713 %doc"} << QStringList();
        // This step posts two documents: a receipt for the balance, 850,000 − 350,000 = 500,000,
        // and an invoice of 45,000 for the stamp duty. The toast names the invoice, so the columns
        // here describe that one and the receipt is checked separately below.
        m_rows.row(int(AsspPlot), "title transferred")
            << int(AsspPlot) << QStringList{"SRV-BCN-77", "DEED-0007"}
            << QStringList{"Pay Bal & Transfer \u2014 LND-PLT-0001", "Surveyor beacon ref:", "Title deed number:"}
            << QStringList{"Title Deed Transferred", "Stamp Duty Invoice "} << "invoice" << 45000.0
            << QStringList{"2=850,000 / 850,000 (100%)", "3=KES 0", "4=\u2713 Deed DEED-0007", "5=\u2713 %doc"}
            << QStringList{"Pay Bal & Transfer \u2014 LND-PLT-0001",
                           "Balance due KES 500,000.00 (Jane Wambui ID 22334455), paid by:", "Bank Transfer"};
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    void aRowStepTakesTheEvidenceEntered()
    {
        QFETCH(int, which);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, prompt);
        QFETCH(QStringList, toast);
        QFETCH(QString, docType);
        QFETCH(double, total);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, paying);
        DocumentsFixture f;
        QVERIFY(f.open());
        f.a();
        asspMarker(f, kAsspFormMark);
        asspOpen(f, which, [&](QDialog* d, QTableView* t) {
            asspType(d, asspPassing(which));
            press(d);
            const QString before = asspStored(f, which);
            // The page is settled after the save and before the second marker is stored, so a
            // refresh belonging to the save cannot list that marker and pass for the row step's
            // own.
            f.a().settle();
            asspMarker(f, kAsspRowMark);
            QStringList seen;
            QStringList asked;
            asspAnswer(d, answers, PromptExit::Ok, &seen, asspShape(which).paidBy, &asked);
            const QStringList shown = asspPressRow(d, which, 0);
            // The title and the two labels; the entries after them are the field texts and OK's
            // states.
            QCOMPARE(seen.mid(0, 3), prompt);
            QCOMPARE(asked, paying);
            // Every field starts empty, OK off until each holds its value.
            QCOMPARE(seen.mid(3), (QStringList{"[]", "[]", "ok off", "ok on"}));
            QCOMPARE(shown.size(), 2);
            QCOMPARE(shown[0], toast[0]);
            // A refused step has a fixed detail with no number in it. Besides the unchanged store
            // and the kept button, the page must not be refreshed, so the second marker stays
            // unlisted.
            if (docType.isEmpty()) {
                QCOMPARE(shown[1], toast[1]);
                QVERIFY(newestToastIsWarningOn(d->window()));
                QCOMPARE(asspStored(f, which), before);
                QCOMPARE(asspRowButtons(t, which, 0),
                         QStringList{QString::fromUtf8(asspShape(which).rowButton)});
                asspCells(t, 0, cells);
                QVERIFY(!asspRefreshed(f, kAsspRowMark));
                return;
            }
            QVERIFY(shown[1].startsWith(toast[1]));
            const QString number = shown[1].mid(toast[1].size()).section(u'\n', 0, 0);
            QCOMPARE(shown, withReceiptNotice({toast[0], toast[1] + number}, number));
            const FinancialDocument doc = asspDocument(f, docType, number);
            QCOMPARE(doc.doc_number, number);
            QCOMPARE(doc.grand_total, total);
            // Invoices wait for payment, while a receipt records money already taken, so the
            // status follows from the type.
            QCOMPARE(doc.status, QString::fromLatin1(docType == "invoice" ? "unpaid" : "paid"));
            // Among these rows only the auction's main document is a receipt. The plot's receipt
            // is the second document, checked at the end.
            if (docType == "receipt")
                QCOMPARE(doc.payment_method, QString::fromUtf8(asspShape(which).paidBy));
            asspCells(t, 0, cells, number);
            // The step can be taken once: when it is done the row offers no button.
            QCOMPARE(asspRowButtons(t, which, 0), QStringList());
            QVERIFY(asspRefreshed(f, kAsspRowMark));
            // The record holds what was typed, trimmed, and nothing the register made up.
            const QJsonObject stored = asspNewest(f, which);
            if (which == AsspAuction) {
                QCOMPARE(stored.value("winning_bidder_name").toString(), QStringLiteral("Kamau Bidder"));
                QCOMPARE(stored.value("hammer_price").toDouble(), 575000.0);
            } else if (which == AsspSolar) {
                QCOMPARE(stored.value("coc_certificate_ref").toString(), answers[0]);
                QCOMPARE(stored.value("epra_licensed_engineer").toString(), answers[1]);
            } else {
                // Only the plot reaches this branch, since the skips have no row step. Paid to
                // date is the deposit plus the balance, 350,000 + 500,000 = 850,000.
                QCOMPARE(stored.value("surveyor_beacon_ref").toString(), answers[0]);
                QCOMPARE(stored.value("title_deed_number").toString(), answers[1]);
                QCOMPARE(stored.value("amount_paid_to_date").toDouble(), 850000.0);
                // The toast doesn't name the balance receipt, so it is found through the number
                // the record keeps. A wrong or empty number comes back as "missing ..." with a
                // total that doesn't match.
                const FinancialDocument receipt =
                    asspDocument(f, QStringLiteral("receipt"), stored.value("last_receipt_doc").toString());
                QCOMPARE(receipt.grand_total, 500000.0);
                QCOMPARE(receipt.payment_method, QString::fromUtf8(asspShape(which).paidBy));
            }
        });
    }

    // A record that took its step elsewhere after the fill: the row's button asks nothing, says
    // the record changed, and the table shows the record as stored; nothing more is stored.
    void aStepTakenElsewhereIsRefused_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("toast");
        // The answers are valid ones, so if the prompt did open the step could go through and the
        // later checks would catch it.
        m_rows.row(int(AsspAuction), "lot sold elsewhere")
            << int(AsspAuction) << QStringList{"Kamau Bidder", "600000"}
            << recordChangedToast();
        m_rows.row(int(AsspSolar), "project commissioned elsewhere")
            << int(AsspSolar) << QStringList{"COC-0043", "Eng. K. Mwangi"}
            << recordChangedToast();
        m_rows.row(int(AsspPlot), "title transferred elsewhere")
            << int(AsspPlot) << QStringList{"SRV-BCN-78", "DEED-0008"}
            << recordChangedToast();
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    void aStepTakenElsewhereIsRefused()
    {
        QFETCH(int, which);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, toast);
        DocumentsFixture f;
        QVERIFY(f.open());
        asspOpen(f, which, [&](QDialog* d, QTableView* t) {
            asspType(d, asspPassing(which));
            press(d);
            // The vault calls below need the record's id, which the table doesn't show, so it is
            // read from the stored JSON.
            const QString id = asspNewest(f, which).value("id").toString();
            const QString tenant = DocumentsFixture::kTenant;
            // The step is taken straight through the vault, past the open dialog, with values that
            // pass: 510,000 is above the reserve of 500,000, and 500,000 is exactly the plot's
            // balance.
            if (which == AsspAuction)
                QVERIFY(faceOf<AgroVault>(f.whole()).knockDownHammerAndSettleLot(
                    tenant, id, QStringLiteral("Floor Bidder"), 510000, QStringLiteral("Cash")));
            else if (which == AsspSolar)
                QVERIFY(faceOf<EnergyVault>(f.whole()).certifySolarCocAndBillCommissioning(
                    tenant, id, QStringLiteral("COC-0042"), QStringLiteral("Eng. P. Wanjiru")));
            else
                QVERIFY(faceOf<ConstructionVault>(f.whole()).recordPlotInstallmentOrTransferTitleDeed(
                    tenant, id, 500000, QStringLiteral("SRV-BCN-77"), QStringLiteral("DEED-0007"), true,
                    QStringLiteral("Bank Transfer")));
            // Both snapshots are taken after the outside step. The stored text is what must not
            // change again, and the cells are the outdated ones still on screen.
            const QString stored = asspStored(f, which);
            const QStringList cells = cellsAsShown(t);
            QStringList seen;
            asspAnswer(d, answers, PromptExit::Ok, &seen);
            QCOMPARE(asspPressRow(d, which, 0), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            // Nothing noted means the prompt never opened: the change is noticed before the user
            // is asked for anything.
            QCOMPARE(seen, QStringList());
            QCOMPARE(asspStored(f, which), stored);
            // Refilled: the row shows the step taken, and a fill made now shows the same.
            const QStringList refilled = cellsAsShown(t);
            // Fails if the table had already caught up before the press, or if the refusal left
            // the old row standing.
            QVERIFY(refilled != cells);
            // The cast is unchecked, so every register opened here must be a RegisterDialog.
            static_cast<RegisterDialog*>(d)->refill();
            QCOMPARE(cellsAsShown(t), refilled);
        });
    }

    // A prompt left, or one whose values are not all given, calls nothing and shows nothing.
    void anUnfinishedPromptDoesNothing_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("exit");
        // OK's state after typing, the last entry asspAnswer notes. With "ok off" the prompt is
        // left by Escape whatever the exit column says.
        QTest::addColumn<QString>("ok"); // OK once the answers are typed
        QTest::addColumn<bool>("payCancelled"); // the sheet accepted, the way of paying cancelled
        m_rows.row(int(AsspAuction), "lot, cancelled") << int(AsspAuction) << QStringList{"Kamau", "575000"} << int(PromptExit::Cancel)
                                        << "ok on" << false;
        // A thousands separator makes the price unusable, although the table itself shows amounts
        // with one.
        m_rows.row(int(AsspAuction), "lot, price not a number") << int(AsspAuction) << QStringList{"Kamau", "575,000"}
                                                 << int(PromptExit::Ok) << "ok off" << false;
        m_rows.row(int(AsspAuction), "lot, price of nothing") << int(AsspAuction) << QStringList{"Kamau", "0"} << int(PromptExit::Ok)
                                               << "ok off" << false;
        // Spaces alone don't count as a value, so OK stays off even though both fields hold text.
        m_rows.row(int(AsspSolar), "project, no certificate") << int(AsspSolar) << QStringList{"   ", "Eng. P. Wanjiru"}
                                                 << int(PromptExit::Ok) << "ok off" << false;
        m_rows.row(int(AsspSolar), "project, escaped") << int(AsspSolar) << QStringList{"COC-0042", "Eng. P. Wanjiru"}
                                          << int(PromptExit::Escape) << "ok on" << false;
        // One answer for two fields: the deed's field is never typed in.
        m_rows.row(int(AsspPlot), "plot, no deed") << int(AsspPlot) << QStringList{"SRV-BCN-77"} << int(PromptExit::Ok) << "ok off" << false;
        // The sheet is complete and accepted, so this checks that nothing is stored until the way
        // of paying is answered as well.
        m_rows.row(int(AsspAuction), "lot, way of paying cancelled")
            << int(AsspAuction) << QStringList{"Kamau", "575000"} << int(PromptExit::Ok) << "ok on" << true;
        m_rows.row(int(AsspPlot), "plot, way of paying cancelled")
            << int(AsspPlot) << QStringList{"SRV-BCN-77", "DEED-0007"} << int(PromptExit::Ok) << "ok on" << true;
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    void anUnfinishedPromptDoesNothing()
    {
        QFETCH(int, which);
        QFETCH(QStringList, answers);
        QFETCH(int, exit);
        QFETCH(QString, ok);
        QFETCH(bool, payCancelled);
        DocumentsFixture f;
        QVERIFY(f.open());
        asspOpen(f, which, [&](QDialog* d, QTableView* t) {
            asspType(d, asspPassing(which));
            press(d);
            const QString before = asspStored(f, which);
            QStringList seen;
            QStringList asked;
            // The empty string arms a paying prompt that is cancelled; the null pointer arms none,
            // for rows where the sheet itself isn't accepted.
            asspAnswer(d, answers, PromptExit(exit), &seen, payCancelled ? "" : nullptr, &asked);
            QCOMPARE(asspPressRow(d, which, 0), QStringList());
            // A paying prompt that opened notes three texts: its title, its label and the way it
            // starts on.
            QCOMPARE(asked.size(), payCancelled ? 3 : 0);
            QCOMPARE(seen.last(), ok);
            QCOMPARE(asspStored(f, which), before);
            QCOMPARE(asspRowButtons(t, which, 0),
                     QStringList{QString::fromUtf8(asspShape(which).rowButton)});
        });
    }

    // Two records, the older pushed down by the newer: the older's button acts on it alone.
    void aRowButtonKeepsToItsRecord_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QStringList>("answers");
        // A price equal to the reserve of 500,000 is accepted, while 499,000 is refused in an
        // earlier test, so the floor itself counts as reached.
        m_rows.row(int(AsspAuction), "auction") << int(AsspAuction) << QStringList{"Kamau Bidder", "500000"};
        m_rows.row(int(AsspSolar), "solar") << int(AsspSolar) << QStringList{"COC-0042", "Eng. P. Wanjiru"};
        m_rows.row(int(AsspPlot), "land") << int(AsspPlot) << QStringList{"SRV-BCN-77", "DEED-0007"};
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    void aRowButtonKeepsToItsRecord()
    {
        QFETCH(int, which);
        QFETCH(QStringList, answers);
        DocumentsFixture f;
        QVERIFY(f.open());
        asspOpen(f, which, [&](QDialog* d, QTableView* t) {
            // Only the first edit is typed and the rest keep their defaults, so the two records
            // differ by party and the numbers they are given.
            asspType(d, {QStringLiteral("First Party")});
            press(d);
            asspType(d, {QStringLiteral("Second Party")});
            press(d);
            QCOMPARE(rowCount(t), 2);
            const QJsonArray before = QJsonDocument::fromJson(asspStored(f, which).toUtf8()).array();
            QStringList seen;
            asspAnswer(d, answers, PromptExit::Ok, &seen, asspShape(which).paidBy);
            // The newest record is on top, so row 1 is the first one saved. A button tied to a
            // position and not to its record would act on the wrong one here.
            const QStringList shown = asspPressRow(d, which, 1);
            QVERIFY2(!newestToastIsWarningOn(d->window()), qPrintable(shown.join(u'|')));
            // The prompt's title carries the record's number, and -0001 belongs to the older
            // record.
            QVERIFY(seen.value(0).endsWith(QStringLiteral("-0001")));
            const QJsonArray after = QJsonDocument::fromJson(asspStored(f, which).toUtf8()).array();
            // The stored list has the same order as the table, so element 0 is the newer record,
            // which must be untouched in every field, and element 1 the one that changed.
            QCOMPARE(after.at(0), before.at(0));
            QVERIFY(after.at(1) != before.at(1));
            QCOMPARE(asspRowButtons(t, which, 0),
                     QStringList{QString::fromUtf8(asspShape(which).rowButton)});
            QCOMPARE(asspRowButtons(t, which, 1), QStringList());
        });
    }

    // View-only: the form's button and every row button disabled with the host's tip, on the
    // first fill and on every later one.
    void viewOnlyDisablesEveryButton_data()
    {
        QTest::addColumn<int>("which");
        m_rows.row(int(AsspAuction), "auction") << int(AsspAuction);
        m_rows.row(int(AsspSolar), "solar") << int(AsspSolar);
        m_rows.row(int(AsspSkip), "skips") << int(AsspSkip);
        m_rows.row(int(AsspPlot), "land") << int(AsspPlot);
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    void viewOnlyDisablesEveryButton()
    {
        QFETCH(int, which);
        DocumentsFixture f;
        QVERIFY(f.open());
        // The two records are made before access is lowered, because the form's button is disabled
        // afterwards.
        asspOpen(f, which, [&](QDialog* d, QTableView*) {
            for (int i = 0; i < 2; ++i) {
                asspType(d, asspPassing(which));
                press(d);
            }
        });
        const QString stored = asspStored(f, which);
        QVERIFY(f.operateAs({{QStringLiteral("modules.use"), int(AccessLevel::ViewOnly)}}));
        f.page();
        const QString tip = QString::fromUtf8(UiKit::kViewOnlyButtonTip);
        const bool shown = inEmbeddedHost(
            true,
            [&](QDialog* d) {
                QTableView* t = registerTable(d);
                QCOMPARE(rowCount(t), 2);
                // The first pass checks the table as opened, the second checks it after a refill,
                // which could have brought back enabled buttons.
                for (int fill = 0; fill < 2; ++fill) {
                    const QList<QPushButton*> primaries = d->findChildren<QPushButton*>(QStringLiteral("PrimaryBtn"));
                    // Without this check the loop below would pass on an empty list, for instance
                    // if the button's object name changed.
                    QVERIFY(!primaries.isEmpty());
                    for (QPushButton* b : primaries)
                        QCOMPARE(std::pair(b->isEnabled(), b->toolTip()), std::pair(false, tip));
                    // A null button text ends the loop at once, so for the skips only the form's
                    // button is checked.
                    for (int row = 0; row < 2 && asspShape(which).rowButton; ++row)
                        QCOMPARE(rowButtonState(t, row, asspShape(which).rowColumn,
                                                QString::fromUtf8(asspShape(which).rowButton), true),
                                 std::pair(false, tip));
                    static_cast<RegisterDialog*>(d)->refill();
                }
                // A click on a row's button asks for nothing and changes nothing.
                if (asspShape(which).rowButton)
                    QCOMPARE(asspPressRow(d, which, 0), QStringList());
            },
            [&] { (f.page().*asspShape(which).open)(); }, true);
        QVERIFY(shown);
        // Compared with the text taken before access was lowered, so neither opening, refilling
        // nor clicking may have written anything.
        QCOMPARE(asspStored(f, which), stored);
    }
};

