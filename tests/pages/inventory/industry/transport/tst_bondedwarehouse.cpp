// The bonded warehouse register on the real inventory page and store: what a lot stores and its
// row shows, its releases of fifty, the releases refused without their entry or cargo, the
// view-only clerk's, and the refusal that changes nothing.
#include "../CompactRegisterChecks.h"
#include "TestRegistry.h"
#include "store/families/industry/transport/BondedCustomsWarehouseLot.h"
#include "store/VaultFaces.h"
#include "store/families/industry/transport/TransportVault.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::compact;

namespace {

const QString kBondTitle = QStringLiteral("Commercial Dry-Port & Bonded Customs Warehouse C-Number Release (BND-WHS)");

// Answers the bonded lot's entry prompt: the title, whether the reference opened empty and OK
// disabled, then `typed` entered and OK (or, empty, Cancel; "<escape>", Escape).
void answerBondEntry(const QString& typed, QStringList* seen)
{
    answerWhen<QDialog>([typed, seen](QDialog* modal) {
        auto* prompt = dynamic_cast<RegisterFormDialog*>(modal);
        if (!prompt) {
            modal->reject();
            return;
        }
        *seen << prompt->windowTitle() << prompt->fields().edit(0)->text()
              << (prompt->okButton()->isEnabled() ? "ok enabled" : "ok disabled");
        if (typed == QLatin1String("<escape>")) {
            QTest::keyClick(prompt, Qt::Key_Escape);
            return;
        }
        QTest::keyClicks(prompt->fields().edit(0), typed);
        *seen << (prompt->okButton()->isEnabled() ? "ok enabled" : "ok disabled");
        if (prompt->okButton()->isEnabled())
            prompt->okButton()->click();
        else
            prompt->reject();
    });
}

// A lot of 200 units at the duty of 4,200 under bond in a new shop.
BondedCustomsWarehouseLot compactBondedLot(InventoryFixture& f)
{
    BondedCustomsWarehouseLot lot;
    lot.importer_name = QStringLiteral("Mombasa Steel Importers");
    if (!f.open()
        || !faceOf<TransportVault>(f.whole()).registerBondedCustomsWarehouseLot(InventoryFixture::kTenant, lot,
                                                                                nullptr))
        lot.id.clear();
    return lot;
}

QStringList pressBondRelease(QDialog* d, int row)
{
    clearToastsOn(d->window());
    if (!pressRowButton(registerTable(d), row, 5, QStringLiteral("Ex-Bond 50u"), true))
        return {QStringLiteral("no button")};
    QCoreApplication::processEvents();
    return toastTextsOn(d->window());
}

const CompactCase kBondCases[] = {
    {&kBondTitle, [](InventoryPage& p) { p.openBondedCustomsWarehouseDialog(); }, "Mombasa Steel Importers",
     [](QDialog*) {},
     [](VaultDatabase& db) {
         const auto l = faceOf<TransportVault>(db).getBondedCustomsWarehouseLots(compactTenant()).at(0);
         return QStringList{"Bond Entry Registered \u2014 BND-WHS-0001", "C-2026-MSA-44109",
                            "Mombasa Steel Importers (C-2026-MSA-44109)", "200.0 / 200.0", "KES 840,000",
                            "Under customs bond", "Ex-Bond 50u", QString::number(l.released_ex_bond_units)};
     },
     false, compactStored<&TransportVault::getBondedCustomsWarehouseLots>},
};

} // namespace

class TstBondedWarehouse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { compactCases() = kBondCases; }
    void cleanup() { dropDeskAnswers(); }

    void aMainActionStoresWhatItsRowShows_data()
    {
        compact::aMainActionStoresWhatItsRowShowsColumns();
        QTest::newRow("BND-WHS 200 at 4,200, nothing released") << 0 << "0";
    }
    void aMainActionStoresWhatItsRowShows() { compact::aMainActionStoresWhatItsRowShowsCheck(); }

    void aRefusedMainActionChangesNothing_data()
    {
        compact::aRefusedMainActionChangesNothingColumns();
        compactRefused("BND-WHS no importer", 0, "", -1, "Bond Entry Blocked",
                "Enter importer name, Customs C-Number, bonded cargo units, and deferred duty per unit.");
    }
    void aRefusedMainActionChangesNothing() { compact::aRefusedMainActionChangesNothingCheck(); }

    // Each release asks for the paid entry reference first; four of 50 clear a lot of 200, each
    // with its own invoice.
    void aBondedLotLeavesInReleasesOfFifty()
    {
        InventoryFixture f;
        const BondedCustomsWarehouseLot lot = compactBondedLot(f);
        QVERIFY(!lot.id.isEmpty());
        inCompact(f, kBondTitle, [](InventoryPage& p) { p.openBondedCustomsWarehouseDialog(); }, [&](QDialog* d) {
            QStringList invoices;
            const QStringList remaining{"150.0 / 200.0", "100.0 / 200.0", "50.0 / 200.0", "0.0 / 200.0"};
            const QStringList exposure{"KES 630,000", "KES 420,000", "KES 210,000", "KES 0"};
            for (int i = 0; i < 4; ++i) {
                QStringList seen;
                const QString ref = QStringLiteral("  EXB-2026-%1  ").arg(i);
                answerBondEntry(ref, &seen);
                const QStringList toast = pressBondRelease(d, 0);
                QCOMPARE(seen, (QStringList{"Ex-Bond 50u \u2014 BND-WHS-0001", "", "ok disabled", "ok enabled"}));
                const auto stored =
                    faceOf<TransportVault>(f.whole()).getBondedCustomsWarehouseLots(InventoryFixture::kTenant).at(0);
                QCOMPARE(toast, (QStringList{"Ex-Bond Released", "Invoice " + stored.last_invoice_doc_number}));
                QCOMPARE(stored.last_ex_bond_entry_ref, ref.trimmed());
                QVERIFY(!invoices.contains(stored.last_invoice_doc_number));
                invoices << stored.last_invoice_doc_number;
                const QStringList row = compactRowShown(d, 0);
                QCOMPARE(row[1], remaining[i]);
                QCOMPARE(row[2], exposure[i]);
                QCOMPARE(row[4], i < 3 ? QStringLiteral("Ex-Bond 50u") : QStringLiteral("\u2713 Cleared"));
            }
            QCOMPARE(compactRowShown(d, 0)[3], QStringLiteral("Fully ex bonded"));
        });
    }

    // Leaving the entry prompt, or a reference of blanks, calls nothing; a lot released elsewhere
    // after the rows were drawn asks nothing and says the record changed, the rows drawn again.
    void aBondedReleaseWithoutItsEntryOrCargoChangesNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("releasedElsewhere");
        QTest::addColumn<QStringList>("toast");
        QTest::newRow("cancelled") << QString() << 0.0 << QStringList();
        QTest::newRow("escape") << "<escape>" << 0.0 << QStringList();
        QTest::newRow("blanks") << "    " << 0.0 << QStringList();
        QTest::newRow("released elsewhere") << "EXB-2026-9" << 180.0 << recordChangedToast();
    }
    void aBondedReleaseWithoutItsEntryOrCargoChangesNothing()
    {
        QFETCH(QString, typed);
        QFETCH(double, releasedElsewhere);
        QFETCH(QStringList, toast);
        InventoryFixture f;
        const BondedCustomsWarehouseLot lot = compactBondedLot(f);
        QVERIFY(!lot.id.isEmpty());
        inCompact(f, kBondTitle, [](InventoryPage& p) { p.openBondedCustomsWarehouseDialog(); }, [&](QDialog* d) {
            if (releasedElsewhere > 0)
                QVERIFY(faceOf<TransportVault>(f.whole()).releasePartialExBondCargoAndBill(
                    InventoryFixture::kTenant, lot.id, releasedElsewhere, "EXB-ELSEWHERE", nullptr, nullptr));
            const auto before =
                faceOf<TransportVault>(f.whole()).getBondedCustomsWarehouseLots(InventoryFixture::kTenant).at(0);
            const QStringList shown = compactRowShown(d, 0);
            QStringList seen;
            answerBondEntry(typed, &seen);
            QCOMPARE(pressBondRelease(d, 0), toast);
            QCOMPARE(seen.value(1), QString());
            const auto after =
                faceOf<TransportVault>(f.whole()).getBondedCustomsWarehouseLots(InventoryFixture::kTenant).at(0);
            QCOMPARE(after.released_ex_bond_units, before.released_ex_bond_units);
            QCOMPARE(after.last_invoice_doc_number, before.last_invoice_doc_number);
            if (releasedElsewhere > 0) {
                QVERIFY(seen.isEmpty());
                QVERIFY(compactRowShown(d, 0) != shown);
            } else {
                QCOMPARE(compactRowShown(d, 0), shown);
            }
        });
    }

    // A clerk who may only view the modules sees the release offered but disabled, with the tip,
    // and a click on it asks nothing and releases nothing.
    void aViewOnlyClerkReleasesNoBondedCargo()
    {
        InventoryFixture f;
        const BondedCustomsWarehouseLot lot = compactBondedLot(f);
        QVERIFY(!lot.id.isEmpty());
        QVERIFY(f.operateAs({{QStringLiteral("modules.use"), AccessLevel::ViewOnly}}));
        f.page(); // made before the host is armed
        bool prompted = false;
        const bool shown = inEmbeddedHost(
            true,
            [&](QDialog* d) {
                QTableView* t = registerTable(d);
                const auto state = rowButtonState(t, 0, 5, QStringLiteral("Ex-Bond 50u"), true);
                QCOMPARE(state, std::pair(false, QString::fromUtf8(UiKit::kViewOnlyButtonTip)));
                answerWhen<QDialog>([&](QDialog* modal) {
                    prompted = true;
                    modal->reject();
                });
                clickRowAction(t, 0, 5);
                QCoreApplication::processEvents();
            },
            [&] { f.page().openBondedCustomsWarehouseDialog(); }, true);
        QVERIFY(shown);
        QVERIFY(!prompted);
        const auto stored =
            faceOf<TransportVault>(f.whole()).getBondedCustomsWarehouseLots(InventoryFixture::kTenant).at(0);
        QCOMPARE(stored.released_ex_bond_units, 0.0);
        QVERIFY(stored.last_invoice_doc_number.isEmpty());
    }
};

ZUVENIKA_TEST_MAIN(TstBondedWarehouse)
#include "tst_bondedwarehouse.moc"
