// The fiscal queue member on the real documents page: its rows of the cases it shares
// (DocumentsDeskCases.h), then its own.
#include "../DocumentsDeskCases.h"
#include "store/VaultFaces.h"
#include "store/families/industry/services/ServicesVault.h"

class TstFiscalQueue : public DocumentsDeskCases
{
    Q_OBJECT

public:
    TstFiscalQueue() { select(int(FcgFiscal)); }

private slots:
    // The fiscal toast names the entry and its code, the very one its row shows.
    void theSignedCodeIsTheOneShown()
    {
        DocumentsFixture f;
        QVERIFY(f.open());
        fcgOpen(f, FcgFiscal, [&](QDialog* d, QTableView* t) {
            fcgType(d, fcgTexts(FcgFiscal));
            inputs<QComboBox>(d)[0]->setCurrentIndex(1);
            const QStringList toast = press(d);
            const auto stored = faceOf<ServicesVault>(f.whole()).getStatutoryFiscalQueue(DocumentsFixture::kTenant);
            QCOMPARE(stored.size(), std::size_t(1));
            QCOMPARE(stored[0].status, QStringLiteral("queued_local"));
            QCOMPARE(toast, (QStringList{"Fiscal Signed \u2014 " + stored[0].fiscal_queue_number,
                                         stored[0].control_unit_signature_hash}));
            QVERIFY(toast[1].startsWith(QStringLiteral("CU-SIG-")));
            QCOMPARE(cellText(t, 0, 3), toast[1]);
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("INV-0042 \u2014 Acme Hardware Ltd"));
            QCOMPARE(listEntries(d), (QStringList{"Sign Now (local reference)=false", "Offline Fallback Queue=true"}));
        });
    }
};

ZUVENIKA_TEST_MAIN(TstFiscalQueue)
#include "tst_fiscalqueue.moc"
