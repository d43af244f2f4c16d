#pragma once

// An industry document as a user sees it opened from the documents page: its lines add up to its
// total with no tax charged, its preview shows whole and names its number; its picture is kept
// when ZUVENIKA_SHOTS_OUT asks for it.
#include "ModalDriver.h"
#include "ShotsOut.h"
#include "ShownWords.h"

#include "WindowFixture.h"

#include "dialogs/kpi/DocumentPreviewDialog.h"
#include "dialogs/kpi/KpiDetailDialog.h"
#include "mainwindow/MainWindow.h"
#include "pages/documents/DocumentsPage.h"
#include "store/documents/FinancialDocument.h"
#include "store/VaultDatabase.h"

#include <QDialog>
#include <QLabel>
#include <QTest>

#include <algorithm>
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
    whenModalShows<DocumentPreviewDialog>([&](DocumentPreviewDialog* d) {
        if (!QTest::qWaitForWindowExposed(d))
            return d->reject();
        QTest::qWait(250);
        QStringList shown;
        for (const QLabel* label : d->findChildren<QLabel*>())
            shown << label->text();
        problem = firstCutControl(d);
        if (const QString code = firstCodeOrStampShown(d); problem.isEmpty() && !code.isEmpty())
            problem = QStringLiteral("in code: ") + code;
        if (problem.isEmpty() && !shown.join(u' ').contains(doc.doc_number))
            problem = QStringLiteral("the number is not shown: ") + shown.join(u'|');
        if (!saveShotIfAsked(grabAsShown(d), fileName))
            problem = QStringLiteral("picture not saved: ") + fileName;
        d->reject();
    });
    KpiDetailDialog::showDocumentPreview(page, store, doc);
    return problem;
}

// The window at the size, showing the page, its toasts cleared.
inline bool showWindowPage(MainWindow& w, const QSize& size, const QString& page)
{
    w.resize(size);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w) || !w.switchToPage(page))
        return false;
    QTest::qWait(400);
    WindowFixture::clearToasts(&w);
    return true;
}

// Each document of the numbers (of any type) opened and looked at as above, its picture named
// after its entry of names and the suffix: the first problem, or empty.
inline QString industryDocumentShots(DocumentsPage* page, VaultDatabase* store, const QStringList& numbers,
                                     const QStringList& names, const QString& suffix)
{
    const QList<FinancialDocument> docs = store->getDocuments(WindowFixture::kTenantId, QString());
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        const auto doc = std::find_if(docs.begin(), docs.end(),
                                      [&](const FinancialDocument& d) { return d.doc_number == numbers.at(i); });
        if (doc == docs.end())
            return QStringLiteral("not stored: ") + numbers.at(i);
        const QString problem = industryDocumentShot(page, store, *doc, names.value(i) + u'-' + suffix);
        if (!problem.isEmpty())
            return numbers.at(i) + QStringLiteral(": ") + problem;
    }
    return QString();
}

} // namespace zuvenika::test
