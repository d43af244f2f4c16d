#pragma once
// The vaccination card, pallet storage and kiln registers' shared fixture and checks on the real
// inventory page: what the form's action stores and shows, and the row buttons a view-only clerk
// is offered; each register's rows in its own file.
#include "../InventoryFixture.h"
#include "../../industry/IndustryDialogDriver.h"

#include "ShotsOut.h"
#include "core/Clock.h"
#include "pages/inventory/industry/agro/KilnBatchesRegister.h"
#include "pages/inventory/industry/agro/StorageBillingRegister.h"
#include "pages/inventory/industry/agro/VaccinationCardsRegister.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/agro/AgroVault.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/registers/RegisterFormDialog.h"

#include <QScopeGuard>
#include <QtTest/QTest>

namespace zuvenika::test::vsk {

enum class VskRegister { Vaccination, Storage, Kiln };

const QString kVskVetTitle = QStringLiteral("Veterinary Herd / Pet Vaccination, Deworming & Withdrawal Card (VET-VAC)");
const QString kVskStorageTitle = QStringLiteral("Cold-Storage / Grain Warehouse Third-Party Pallet Space Billing (WHS-STR)");
const QString kVskKilnTitle = QStringLiteral("Timber Sawmill / Log Recovery & Kiln Seasoning Batch Tracker (SAW-KIL)");
const QString kVskRelease = QStringLiteral("Release & Invoice");
const QString kVskProbe = QStringLiteral("Test MC & Release");
constexpr int kVskActionColumn = 4; // the release and the probe, on their rows

inline void inVskRegister(InventoryFixture& f, VskRegister which, const std::function<void(QDialog*)>& act)
{
    switch (which) {
    case VskRegister::Vaccination:
        return inDeskDialog(kVskVetTitle, act, [&f] { f.page().openVeterinaryVaccinationCardsDialog(); });
    case VskRegister::Storage:
        return inDeskDialog(kVskStorageTitle, act, [&f] { f.page().openThirdPartyStorageBillingDialog(); });
    case VskRegister::Kiln:
        return inDeskDialog(kVskKilnTitle, act, [&f] { f.page().openSawmillKilnBatchesDialog(); });
    }
}

inline int vskStoredCount(InventoryFixture& f, VskRegister which)
{
    const QString t = InventoryFixture::kTenant;
    switch (which) {
    case VskRegister::Vaccination:
        return int(faceOf<AgroVault>(f.whole()).getVeterinaryVaccinationCards(t).size());
    case VskRegister::Storage:
        return int(faceOf<AgroVault>(f.whole()).getThirdPartyStorageLots(t).size());
    case VskRegister::Kiln:
        return int(faceOf<AgroVault>(f.whole()).getSawmillKilnBatches(t).size());
    }
    return -1;
}

// The number the store gave the newest record, and the document it issued beside it.
inline QString vskNewestDocument(InventoryFixture& f, VskRegister which)
{
    const QString t = InventoryFixture::kTenant;
    if (which == VskRegister::Vaccination)
        return faceOf<AgroVault>(f.whole()).getVeterinaryVaccinationCards(t).front().receipt_doc_number;
    if (which == VskRegister::Storage)
        return faceOf<AgroVault>(f.whole()).getThirdPartyStorageLots(t).front().billed_invoice_number;
    return QString();
}

// A lot taken in through the register with its starting values.
inline void vskTakeInLot(InventoryFixture& f)
{
    inVskRegister(f, VskRegister::Storage, [](QDialog* d) {
        inputs<QLineEdit>(d)[0]->setText(QStringLiteral("Baraka Exporters"));
        inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Export Hass Avocados"));
        QCOMPARE(press(d).value(0), QStringLiteral("Storage Lot Intaken \u2014 WHS-STR-0001"));
    });
}

inline void vskLoadBatch(InventoryFixture& f)
{
    inVskRegister(f, VskRegister::Kiln, [](QDialog* d) {
        inputs<QLineEdit>(d)[0]->setText(QStringLiteral("Cypress Structural 4\u00D72"));
        QCOMPARE(press(d).value(0), QStringLiteral("Kiln Batch Loaded \u2014 SAW-KIL-0001"));
    });
}

// The form's action with the texts typed and every number left at its start (the withdrawal
// days as given): the toast, the new row as shown and what the form keeps; or the store's
// refusal, with nothing stored and every input as typed.
inline void formActionStoresAndShowsColumns()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<int>("withdrawal"); // the vaccination card's days (-1: not that register)
    QTest::addColumn<QStringList>("toast"); // "%1": the document the store issued
    QTest::addColumn<QStringList>("cells"); // columns 2 onwards; "%1": that document
    QTest::addColumn<QStringList>("offered"); // the new row's buttons
}

inline void formActionStoresAndShowsCheck()
{
    QFETCH(int, which);
    QFETCH(QStringList, typed);
    QFETCH(int, withdrawal);
    QFETCH(QStringList, toast);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, offered);
    // The card's date is its UTC stamp's: early morning in Nairobi, the same day.
    Clock::setFixedNow(QDateTime(QDate(2024, 3, 30), QTime(6, 0), Qt::UTC));
    InventoryFixture f;
    QVERIFY(f.open());
    Clock::setFixedNow(QDateTime(QDate(2024, 3, 30), QTime(6, 0), Qt::UTC));
    f.page();
    const VskRegister reg = VskRegister(which);
    inVskRegister(f, reg, [&](QDialog* d) {
        const QList<QLineEdit*> edits = inputs<QLineEdit>(d);
        QCOMPARE(edits.size(), typed.size());
        for (int i = 0; i < typed.size(); ++i)
            edits[i]->setText(typed[i]);
        if (withdrawal >= 0)
            inputs<QSpinBox>(d)[0]->setValue(withdrawal);
        const QStringList numbersBefore = formAsShown(d).mid(typed.size());
        const int refreshes = f.a().refreshes();
        const QStringList shown = press(d);
        QTableView* t = registerTable(d);
        if (cells.isEmpty()) {
            QCOMPARE(shown, toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(vskStoredCount(f, reg), 0);
            QCOMPARE(rowCount(t), 0);
            for (int i = 0; i < typed.size(); ++i)
                QCOMPARE(edits[i]->text(), typed[i]);
            return;
        }
        QCOMPARE(vskStoredCount(f, reg), 1);
        const QString document = vskNewestDocument(f, reg);
        QStringList expected = toast;
        expected.replaceInStrings(QStringLiteral("%1"), document);
        QCOMPARE(shown, withReceiptNotice(expected, document));
        QVERIFY(!newestToastIsWarningOn(d->window()));
        QCOMPARE(rowCount(t), 1);
        QVERIFY(cellBold(t, 0, 0));
        for (int c = 0; c < cells.size(); ++c)
            QCOMPARE(cellText(t, 0, c + 1), QString(cells[c]).replace(QStringLiteral("%1"), document));
        QCOMPARE(rowButtonTexts(t, 0, kVskActionColumn, true), offered);
        // The free texts are cleared for the next record; the numbers keep what they held.
        for (QLineEdit* e : edits)
            QCOMPARE(e->text(), QString());
        QCOMPARE(formAsShown(d).mid(typed.size()), numbersBefore);
        QCOMPARE(f.a().refreshes(), refreshes);
    });
}

// A role that may only view the modules sees the row buttons disabled with the host's tip,
// on a refill too, and the form's action with them; nothing it could reach is stored.
inline void rowButtonsFollowViewOnlyColumns()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("button");
}

inline void rowButtonsFollowViewOnlyCheck()
{
    QFETCH(int, which);
    QFETCH(QString, button);
    InventoryFixture f;
    QVERIFY(f.open());
    f.page();
    const VskRegister reg = VskRegister(which);
    if (reg == VskRegister::Storage)
        vskTakeInLot(f);
    else
        vskLoadBatch(f);
    const QString key = reg == VskRegister::Storage ? QStringLiteral("third_party_storage_lots_")
                                                    : QStringLiteral("sawmill_kiln_batches_");
    const QString stored = f.store().getSecret(key + InventoryFixture::kTenant);
    QVERIFY(!stored.isEmpty());
    QVERIFY(f.operateAs({{QStringLiteral("modules.use"), AccessLevel::ViewOnly}}));
    const QString tip = QString::fromUtf8(UiKit::kViewOnlyButtonTip);
    const bool shown = inEmbeddedHost(
        true,
        [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(rowButtonState(t, 0, kVskActionColumn, button, true), std::pair(false, tip));
            static_cast<RegisterDialog*>(d)->refill();
            QCOMPARE(rowButtonState(t, 0, kVskActionColumn, button, true), std::pair(false, tip));
            QVERIFY(!primaryButton(d)->isEnabled());
        },
        [&] {
            if (reg == VskRegister::Storage)
                f.page().openThirdPartyStorageBillingDialog();
            else
                f.page().openSawmillKilnBatchesDialog();
        },
        true);
    QVERIFY(shown);
    QCOMPARE(f.store().getSecret(key + InventoryFixture::kTenant), stored);
}

} // namespace zuvenika::test::vsk
