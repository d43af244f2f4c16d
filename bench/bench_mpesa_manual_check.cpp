// Confirming a manual M-Pesa payment, the duplicate-code check included, on a store of 100,000
// documents against one of 1,000: the check goes through the keyed-hash index of payment
// references, so its cost must not grow with the history.
#include "BenchData.h"
#include "BenchTiming.h"

#include "dialogs/pos/MpesaManualDialog.h"
#include "store/FinancialDocument.h"
#include "store/VaultDatabase.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include <sqlite3.h>

#include <cstdio>
#include <memory>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

const QString kTenant = QStringLiteral("local-default-tenant");

// Every stored document gets an index entry of its own (random keyed hashes, as if each had been
// paid by mobile money), then a few real ones name real codes through the store.
std::unique_ptr<VaultDatabase> preparedStore(const QString& name, qint64 documents, QString* error)
{
    const QString dir = BenchData::workDir(name);
    {
        VaultDatabase schema;
        if (!schema.open(dir, error))
            return nullptr;
    }
    const QString dbPath = QDir(dir).filePath(QStringLiteral("zuvenika_vault.db"));
    if (!BenchData::fillDocumentsRaw(dbPath, kTenant, documents, error))
        return nullptr;
    sqlite3* raw = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(dbPath).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
        && sqlite3_exec(raw,
                        "INSERT INTO payment_references(doc_id, tenant_id, ref_lookup) "
                        "SELECT id, tenant_id, lower(hex(randomblob(32))) FROM documents;",
                        nullptr, nullptr, nullptr)
            == SQLITE_OK;
    if (!ok && error)
        *error = QString::fromUtf8(sqlite3_errmsg(raw));
    sqlite3_close_v2(raw);
    if (!ok)
        return nullptr;

    auto db = std::make_unique<VaultDatabase>();
    if (!db->open(dir, error))
        return nullptr;
    for (int i = 0; i < 50; ++i) {
        FinancialDocument d;
        d.id = VaultDatabase::newUuid();
        d.tenant_id = kTenant;
        d.doc_type = QStringLiteral("receipt");
        d.doc_number = QStringLiteral("RCP-BENCH-%1").arg(i);
        d.metadata = QStringLiteral("{\"payment_reference\":\"QB%1X7Y2K9\",\"mpesa_mode\":\"manual\"}").arg(i, 4, 10,
                                                                                                          QChar('0'));
        if (!db->saveDocument(d, false, error))
            return nullptr;
    }
    return db;
}

// Median microseconds of one confirmation of a new code: the code typed, validated, looked up among
// the stored references and the dialog accepted.
double medianConfirmUs(VaultDatabase* db)
{
    MpesaManualDialog dialog(db, nullptr, 1250, QStringLiteral("KES"), false, QStringLiteral("0712 345 678"));
    auto* code = dialog.findChild<QLineEdit*>(QStringLiteral("MpesaManualCode"));
    int n = 0;
    bool allAccepted = true;
    const double us = medianUsPerCall(15, 200, [&] {
        code->setText(QStringLiteral("SN%1K2M9").arg(++n, 6, 10, QChar('0')));
        dialog.setResult(QDialog::Rejected);
        dialog.confirm();
        allAccepted = allAccepted && dialog.result() == QDialog::Accepted;
    });
    return allAccepted ? us : 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    double us[2] = {0, 0};
    const qint64 sizes[2] = {100000, 1000};
    for (int s = 0; s < 2; ++s) {
        QString error;
        auto db = preparedStore(s == 0 ? QStringLiteral("mpesa_manual_big") : QStringLiteral("mpesa_manual_small"),
                                sizes[s], &error);
        us[s] = db ? medianConfirmUs(db.get()) : 0;
        if (us[s] <= 0) {
            std::printf("confirmation failed: %s\n", qPrintable(error));
            return 1;
        }
    }
    std::printf("manual M-Pesa confirmation with 100,000 documents: %.1f us (median); with 1,000: %.1f us\n", us[0],
                us[1]);
    std::printf("ratio mpesa_manual_check = %.2f (target <= 2)\n", us[0] / us[1]);
    return 0;
}
