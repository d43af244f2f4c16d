// The plant hire register on the real inventory page and store: what a hire stores and its row
// shows, and the refusal that changes nothing.
#include "../CompactRegisterChecks.h"
#include "TestRegistry.h"
#include "store/VaultFaces.h"
#include "store/families/industry/transport/TransportVault.h"
#include "store/families/industry/transport/HeavyPlantWetDryHireContract.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::compact;

namespace {

const QString kHireTitle = QStringLiteral("Heavy Earthmoving, Excavator & Crane Wet/Dry Hire & Fuel Recovery (CRN-HIR)");

// Gives -1 when no invoice carries the number, so a hire whose invoice is missing shows "-1" and
// can't be mistaken for one whose invoice has no lines.
int compactInvoiceLines(VaultDatabase& db, const QString& number)
{
    FinancialDocument doc;
    return db.findDocumentByNumber(compactTenant(), QStringLiteral("invoice"), number, &doc) ? int(doc.line_items.size()) : -1;
}

// The newest hire as its toast and row show it, with its invoice's lines counted.
QStringList compactHireShown(VaultDatabase& db, const char* total)
{
    // Needs at least one stored hire. The fixed CRN-HIR-0001 below also means that each case must
    // start from a store without earlier hires.
    const auto h = faceOf<TransportVault>(db).getHeavyPlantHireContracts(compactTenant()).at(0);
    return QStringList{"Plant Hire Invoiced \u2014 CRN-HIR-0001", "Invoice " + h.invoice_doc_number,
                       "Kenya Rural Roads \u00B7 CAT 320D Excavator \u00B7 KHMA-552C", "40.0 hrs", QString::fromUtf8(total),
                       "\u2713 " + h.invoice_doc_number, QString::number(compactInvoiceLines(db, h.invoice_doc_number))};
}

// The data rows pick these by position, so reordering them means changing the 0 and 1 there too.
// The first case leaves the form's amounts as they open; the second sets the third number box to
// 0, which takes 45,000 off the total (305,000 to 260,000) and one line off the invoice.
const CompactCase kHireCases[] = {
    {&kHireTitle, [](InventoryPage& p) { p.openHeavyPlantHireDialog(); }, "Kenya Rural Roads", [](QDialog*) {},
     [](VaultDatabase& db) { return compactHireShown(db, "KES 305,000.00"); }, false, compactStored<&TransportVault::getHeavyPlantHireContracts>},
    {&kHireTitle, [](InventoryPage& p) { p.openHeavyPlantHireDialog(); }, "Kenya Rural Roads",
     [](QDialog* d) { inputs<QDoubleSpinBox>(d)[2]->setValue(0); },
     [](VaultDatabase& db) { return compactHireShown(db, "KES 260,000.00"); }, false, compactStored<&TransportVault::getHeavyPlantHireContracts>},
};

} // namespace

class TstHeavyPlantHire : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before any data function, so the table is in place before a row's
    // index is looked up in it.
    void initTestCase() { compactCases() = kHireCases; }
    void cleanup() { dropDeskAnswers(); }

    void aMainActionStoresWhatItsRowShows_data()
    {
        // The columns must be declared before the first newRow. The "2" and "1" match the invoice
        // line count that compactHireShown puts last.
        compact::aMainActionStoresWhatItsRowShowsColumns();
        QTest::newRow("CRN-HIR initial values: two invoice lines") << 0 << "2";
        QTest::newRow("CRN-HIR no low-loader: the hire line alone") << 1 << "1";
    }
    void aMainActionStoresWhatItsRowShows() { compact::aMainActionStoresWhatItsRowShowsCheck(); }

    void aRefusedMainActionChangesNothing_data()
    {
        compact::aRefusedMainActionChangesNothingColumns();
        // Only the client is left out, yet the expected text names every required entry: the
        // dialog has one message for them all.
        compactRefused("CRN-HIR no client", 0, "", -1, "Plant Hire Blocked",
                "Enter contractor client, machine registration, worked hours/days, and hire rate.");
    }
    void aRefusedMainActionChangesNothing() { compact::aRefusedMainActionChangesNothingCheck(); }
};

ZUVENIKA_TEST_MAIN(TstHeavyPlantHire)
#include "tst_heavyplanthire.moc"
