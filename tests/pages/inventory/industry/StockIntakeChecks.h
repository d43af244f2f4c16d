#pragma once
// The cold-chain log, consignment-in and cut-to-size registers' shared fixture and refusal check on
// the real inventory page; each register's cases in its own file.
#include "../../industry/IndustryDialogDriver.h"
#include "../InventoryFixture.h"

#include "ModalDriver.h"
#include "OutputReaders.h"
#include "RecordingUrlHandler.h"
#include "ShotsOut.h"
#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/DimensionalCutOrderRecord.h"
#include "store/families/industry/warehouse/ColdChainTempLog.h"
#include "store/families/industry/warehouse/ConsignmentInBatch.h"
#include "store/families/industry/warehouse/WarehouseVault.h"
#include "store/settings/TenantConfig.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <unistd.h>

namespace zuvenika::test::cccc {

const QString kColdChainTitle = QStringLiteral("Cold-Chain Temperature Excursion Log & HACCP Compliance Register (COLD-LOG)");
const QString kConsignmentInTitle = QStringLiteral("Consignment-In Supplier Stock & Pay-On-Scan Settlement (CSG-IN)");
const QString kDimensionalCutTitle =
    QStringLiteral("Dimensional Cut-to-Size Pricing Studio \u2014 Glass, Timber, Steel & Sheets (DIM-CUT)");
const QString kHaccpHeading = QStringLiteral("HACCP COLD-CHAIN TEMPERATURE COMPLIANCE REGISTER");

inline QPushButton* coldChainExportButton(QDialog* d)
{
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("  Export HACCP Compliance PDF"))
            return b;
    return nullptr;
}

// The reading logged through the form: the unit, band and reading typed, the note when given.
inline ColdChainTempLog coldChainStored(InventoryFixture& f, const QString& unit, double min, double max, double reading,
                                 const QString& note)
{
    ColdChainTempLog log;
    log.unit_name = unit;
    log.min_allowed_temp_c = min;
    log.max_allowed_temp_c = max;
    log.recorded_temp_c = reading;
    log.corrective_action = note;
    faceOf<WarehouseVault>(f.whole()).recordColdChainTempLog(InventoryFixture::kTenant, log);
    return log;
}

inline void inRegister(InventoryFixture& f, const QString& title, void (InventoryPage::*open)(),
                       const std::function<void(QDialog*)>& act)
{
    inDeskDialog(title, act, [&f, open] { (f.page().*open)(); });
}

// Bad input changes nothing: the warning under the register's failure title with the store's
// text, the stored list as it was, the table not refilled and every input keeping its value.
inline void aRefusalChangesNothingColumns()
{
    QTest::addColumn<int>("which"); // 0 cold-chain, 1 consignment-in, 2 cut
    QTest::addColumn<QString>("first");  // the first line edit, or the cold unit
    QTest::addColumn<QString>("second"); // the second line edit (consignment-in)
    QTest::addColumn<QStringList>("refusal");
    QTest::addColumn<QList<double>>("band"); // cold-chain Min, Max and reading typed; empty: as the form opens
}

inline void aRefusalChangesNothingCheck()
{
    QFETCH(int, which);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QStringList, refusal);
    QFETCH(QList<double>, band);
    InventoryFixture f;
    QVERIFY(f.open());
    const char* prefixes[] = {"cold_chain_temp_logs_", "consignment_in_batches_", "dimensional_cut_orders_"};
    const QString titles[] = {kColdChainTitle, kConsignmentInTitle, kDimensionalCutTitle};
    void (InventoryPage::*openers[])() = {&InventoryPage::openColdChainTempLogsDialog,
                                           &InventoryPage::openConsignmentInStockDialog,
                                           &InventoryPage::openDimensionalCutPricingDialog};
    // One record stored already, so that a refill would show.
    if (which == 0)
        coldChainStored(f, "Walk-in Cold Room", 0, 5, 3, "");
    if (which == 1) {
        ConsignmentInBatch batch;
        batch.supplier_name = QStringLiteral("Earlier Consignor");
        batch.item_name = QStringLiteral("Carved Soapstone Bowl");
        batch.qty_received = 5;
        batch.supplier_payout_per_unit = 300;
        QVERIFY(faceOf<WarehouseVault>(f.whole()).receiveConsignmentInStock(InventoryFixture::kTenant, batch));
    }
    if (which == 2) {
        DimensionalCutOrderRecord order;
        order.material_name = QStringLiteral("18mm MDF Board");
        order.rate_per_unit = 900;
        QVERIFY(faceOf<ConstructionVault>(f.whole()).recordDimensionalCutOrder(InventoryFixture::kTenant, order,
                                                                               QStringLiteral("M-Pesa")));
    }
    const QString key = QString::fromUtf8(prefixes[which]) + InventoryFixture::kTenant;
    const QString before = f.store().getSecret(key);
    int changes = 0;
    QObject::connect(&f.store(), &VaultCore::dataChanged, &f.store(), [&changes] { ++changes; });
    inRegister(f, titles[which], openers[which], [&](QDialog* d) {
        const QList<QLineEdit*> texts = inputs<QLineEdit>(d);
        if (which == 0 || which == 2)
            inputs<QComboBox>(d)[0]->setCurrentText(first);
        else
            texts[0]->setText(first);
        if (which == 1)
            texts[1]->setText(second);
        for (int i = 0; i < band.size(); ++i)
            inputs<QDoubleSpinBox>(d)[i]->setValue(band[i]);
        QStringList typed;
        for (QLineEdit* e : texts)
            typed << e->text();
        QList<double> numbers;
        for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d))
            numbers << box->value();
        QTableView* t = registerTable(d);
        QWidget* firstCell = cellWidget(t, 0, 5);
        QCOMPARE(press(d), refusal);
        QVERIFY(newestToastIsWarningOn(d->window()));
        QStringList kept;
        for (QLineEdit* e : texts)
            kept << e->text();
        QCOMPARE(kept, typed);
        QList<double> keptNumbers;
        for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d))
            keptNumbers << box->value();
        QCOMPARE(keptNumbers, numbers);
        if (which == 0 || which == 2)
            QCOMPARE(inputs<QComboBox>(d)[0]->currentText(), first);
        QCOMPARE(rowCount(t), 1);
        // The row's button is the one it was: the table was not filled again.
        QCOMPARE(cellWidget(t, 0, 5), firstCell);
    });
    QCOMPARE(f.store().getSecret(key), before);
    QCOMPARE(changes, 0);
}

} // namespace zuvenika::test::cccc
