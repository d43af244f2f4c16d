// The credential card sheet of 1,000 staff (100 A4 pages) against 10 staff (one page), each with a
// passport photo, timed in turn in every round: the PDF must grow no faster than the cards (a
// ratio near 100).
#include "BenchTiming.h"

#include "core/CredentialCardRenderer.h"
#include "services/printing/CredentialCardSheet.h"
#include "store/settings/TenantConfig.h"
#include "store/staff/StaffMember.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

using namespace zuvenika;

namespace {

std::vector<StaffMember> team(int count)
{
    std::vector<StaffMember> out;
    out.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        // A photo of each person's own: the writer cannot share one picture between the cards.
        QImage photo(600, 750, QImage::Format_RGB32);
        photo.fill(QColor::fromHsv((i * 37) % 360, 60, 210));
        {
            QPainter p(&photo);
            p.setBrush(QColor::fromHsv((i * 91) % 360, 120, 90));
            p.drawEllipse(QPointF(300, 300), 150 + i % 40, 190);
        }
        StaffMember m;
        m.id = QStringLiteral("staff-%1").arg(i);
        m.name = QStringLiteral("Staff Member %1 Wanjiru").arg(i + 1);
        m.position = QStringLiteral("Sales Associate");
        m.department = QStringLiteral("Front Office");
        m.employee_id = QStringLiteral("EMP-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
        m.card_serial = QStringLiteral("ZSN-26-%1").arg(i, 6, 16, QLatin1Char('0')).toUpper();
        m.card_expiry_date = QStringLiteral("2028-03-01");
        m.photo_base64 = CredentialCardRenderer::encodePassportPhoto(photo);
        out.push_back(m);
    }
    return out;
}

} // namespace

int zuvenika_bench_card_sheet_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("cards.pdf");
    TenantConfig tenant;
    tenant.name = QStringLiteral("Duka Bora Supermarket");
    const std::vector<StaffMember> small = team(10);
    const std::vector<StaffMember> large = team(1000);
    const auto exportSheet = [&](const std::vector<StaffMember>& members) {
        if (!CredentialCardSheet::exportA4SheetPdf(pdf, members, tenant, CredentialOptions()))
            std::printf("card sheet export failed\n");
    };
    exportSheet(small); // warm-up: fonts and the PDF engine
    std::vector<double> smallUs;
    std::vector<double> largeUs;
    for (int round = 0; round < 3; ++round) {
        smallUs.push_back(bench::medianUsPerCall(3, 2, [&] { exportSheet(small); }));
        QElapsedTimer t;
        t.start();
        exportSheet(large);
        largeUs.push_back(double(t.nsecsElapsed()) / 1000.0);
    }
    const double s = bench::medianOf(smallUs);
    const double l = bench::medianOf(largeUs);
    const double ratio = l / s;
    std::printf("exportA4SheetPdf   10 cards: %10.1f us; 1000 cards: %12.1f us; x%.1f\n", s, l, ratio);
    std::printf("ratio card_sheet_1000_vs_10 = %.1f (target <= 150)\n", ratio);
    return 0;
}
