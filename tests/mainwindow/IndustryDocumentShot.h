#pragma once

// An industry document as a user sees it opened from the documents page: its lines add up to its
// total with no tax charged, its preview shows whole and names its number; its picture is kept
// when ZUVENIKA_SHOTS_OUT asks for it.
#include "ModalDriver.h"
#include "ShotsOut.h"

#include "dialogs/kpi/KpiDetailDialog.h"
#include "pages/documents/DocumentsPage.h"
#include "store/documents/FinancialDocument.h"

#include <QDialog>
#include <QLabel>
#include <QTest>

#include <cmath>

namespace zuvenika::test {

// What is wrong with the document as shown (empty when nothing is).
inline QString industryDocumentShot(DocumentsPage* page, VaultDatabase* store, const FinancialDocument& doc,
                                    const QString& fileName)
{
    double lines = 0;
    for (const DocumentLineItem& line : doc.line_items) {
        if (line.tax_rate != 0.0)
            return QStringLiteral("a line charges tax: ") + line.name;
        lines += line.quantity * line.unit_price;
    }
    if (std::abs(lines - doc.grand_total) > 0.01)
        return QStringLiteral("the lines do not add up to %1").arg(doc.grand_total);
    QString problem = QStringLiteral("not shown");
    whenModalShows<QDialog>([&](QDialog* d) {
        if (!QTest::qWaitForWindowExposed(d))
            return d->reject();
        QTest::qWait(250);
        QStringList shown;
        for (const QLabel* label : d->findChildren<QLabel*>())
            shown << label->text();
        problem = firstCutControl(d);
        if (problem.isEmpty() && !shown.join(u' ').contains(doc.doc_number))
            problem = QStringLiteral("the number is not shown: ") + shown.join(u'|');
        if (!saveShotIfAsked(grabAsShown(d), fileName))
            problem = QStringLiteral("picture not saved: ") + fileName;
        d->reject();
    });
    KpiDetailDialog::showDocumentPreview(page, store, doc);
    return problem;
}

} // namespace zuvenika::test
