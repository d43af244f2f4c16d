// One keystroke in the promotions composer with the audience "owing" and 2,000 customers, over
// 50,000 documents against the same over 500, timed in turn in every round.
//
// The recipient count follows the refreshes and the channel and audience; a keystroke recounts the
// characters and SMS units only, so what the documents cost never reaches the typing.
#include "BenchData.h"
#include "BenchStore.h"
#include "BenchTiming.h"

#include "pages/customers/CustomersPage.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;
using zuvenika::bench::BenchData;
using zuvenika::bench::medianOf;

namespace {

// Measures typing in two live composer pages that differ in the number of stored documents.
// openComposer builds a store, signs the owner in, shows the page and picks the audience; the main
// function opens both before any timing, then types into each in turn. The ratio of the two
// medians shows whether a keystroke depends on the documents.
struct ComposerUnderTest
{
    bench::BenchStore db;
    // Declared after the store, so it is destroyed first: the page holds a plain pointer to that
    // store. The editor belongs to the page and must not be deleted here.
    std::unique_ptr<CustomersPage> page;
    QPlainTextEdit* editor = nullptr;
};

bool openComposer(ComposerUnderTest& c, const QString& name, qint64 documents)
{
    QString error;
    // The folder of an earlier run is removed first, so the document count is the one asked for.
    QDir(BenchData::workDir(name)).removeRecursively();
    c.db = BenchData::openStoreWith(name, 2000, documents, &error);
    if (!c.db || !BenchData::signInOwner(*c.db, c.db->currentTenantId(), QStringLiteral("Bench Shop"),
                                         QStringLiteral("Bench Owner"))) {
        std::printf("setup failed: %s\n", qPrintable(error));
        return false;
    }
    c.page = std::make_unique<CustomersPage>(c.db.get(), nullptr);
    c.page->resize(1360, 860);
    c.page->show();
    QCoreApplication::processEvents();
    auto* audience = c.page->findChild<QComboBox*>(QStringLiteral("CampaignAudience"));
    c.editor = c.page->findChild<QPlainTextEdit*>(QStringLiteral("CampaignMessage"));
    if (!audience || !c.editor) {
        std::printf("setup failed: the composer is not there\n");
        return false;
    }
    audience->setCurrentIndex(audience->findData(QStringLiteral("owing")));
    // Lets the work queued by the change of audience finish here, or the first keystroke would be
    // charged for it.
    QCoreApplication::processEvents();
    return true;
}

} // namespace

int zuvenika_bench_campaign_keystroke_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ComposerUnderTest small;
    ComposerUnderTest large;
    if (!openComposer(small, QStringLiteral("campaign-keystroke-500"), 500)
        || !openComposer(large, QStringLiteral("campaign-keystroke-50000"), 50000))
        return 1;
    const auto keystroke = [](ComposerUnderTest& c) {
        return bench::msOf([&] {
            // Events are run after every letter, so work the page queues is timed too. The text
            // grows by 20 letters a round, to 180 after nine, but equally in both pages, which
            // keeps them comparable.
            for (int i = 0; i < 20; ++i) {
                c.editor->insertPlainText(QStringLiteral("a"));
                QCoreApplication::processEvents();
            }
        }) / 20.0;
    };
    std::vector<double> smallMs;
    std::vector<double> largeMs;
    for (int round = 0; round < 9; ++round) {
        smallMs.push_back(keystroke(small));
        largeMs.push_back(keystroke(large));
    }
    const double smallMedian = medianOf(smallMs);
    const double largeMedian = medianOf(largeMs);
    std::printf("one keystroke, audience owing, 2000 customers: over 500 documents %.3f ms, over 50000 documents "
                "%.3f ms\n",
                smallMedian, largeMedian);
    std::printf("ratio campaign_keystroke = %.2f (target <= 1.5)\n", largeMedian / smallMedian);
    return 0;
}
