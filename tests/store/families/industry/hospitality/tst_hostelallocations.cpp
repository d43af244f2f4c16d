// Student hostel allocations: a bed allocated with an "unpaid" invoice of the semester (the two fees
// tested together) and a receipt of its caution, held for the student; the room cleared once on the
// warden's sign-off (refused blank before any allocation is looked at), a damage deduction above
// 0.01 set against the caution and the rest of the caution paid back.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/StudentHostelRoomAllocation.h"

using namespace zuvenika;
using namespace zuvenika::test;

class TstHostelAllocations : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    StudentHostelRoomAllocation allocated(double caution = 5000)
    {
        StudentHostelRoomAllocation a;
        a.student_name_and_reg_no = QStringLiteral("Faith Mwangi · SCT-221-045/2024");
        a.caution_deposit_held = caution;
        return faceOf<HospitalityVault>(t->whole()).allocateHostelBedAndBillSemester("", a, "M-Pesa", nullptr, nullptr)
            ? a
            : StudentHostelRoomAllocation();
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2025, 3, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // The default allocation invoiced and cleared with a deduction, then refused a second time.
    void theWorkedExample()
    {
        StudentHostelRoomAllocation a;
        a.student_name_and_reg_no = QStringLiteral("Faith Mwangi · SCT-221-045/2024");
        FinancialDocument invoice;
        QVERIFY(faceOf<HospitalityVault>(t->whole()).allocateHostelBedAndBillSemester("", a, "M-Pesa", &invoice, nullptr));
        QCOMPARE(invoice.status, QStringLiteral("unpaid"));
        QCOMPARE(invoice.grand_total, 32500.0);
        QCOMPARE(invoice.line_items.size(), 2);
        QCOMPARE(invoice.line_items[0].name,
                 QStringLiteral("HST-RM-0001 — Hostel Semester Accommodation (Kilimanjaro Wing · Rm 204 Bed B · Sem 1 2026)"));
        QCOMPARE(invoice.line_items[0].unit_price, 28000.0);
        QCOMPARE(invoice.line_items[1].name, QStringLiteral("HST-RM-0001 — Semester Water, Wi-Fi & Power Utilities"));
        QCOMPARE(invoice.line_items[1].unit_price, 4500.0);
        QVERIFY(invoice.notes.endsWith(QStringLiteral("Refundable Caution Deposit Held: KES 5000)")));
        QCOMPARE(a.semester_invoice_doc, invoice.doc_number);
        const QList<FinancialDocument> cautions = db().getDocuments("t1", "receipt");
        QCOMPARE(cautions.size(), 1);
        QCOMPARE(cautions.front().doc_number, a.caution_receipt_doc);
        QCOMPARE(cautions.front().grand_total, 5000.0);
        QCOMPARE(cautions.front().payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(cautions.front().notes, QStringLiteral("Hostel Caution Deposit HST-RM-0001 (Kilimanjaro Wing · Rm 204 Bed B)"));
        QCOMPARE(summariesOf(db(), "hostel_room_allocated"),
                 QStringList{"Allocated HST-RM-0001 (Faith Mwangi · SCT-221-045/2024 · Kilimanjaro Wing · Rm 204 Bed B)"});
        FinancialDocument receipt;
        QVERIFY(faceOf<HospitalityVault>(t->whole()).clearHostelRoomAndSettleCaution("", a.id, " Hostel Warden ", 1200,
                                                                               "M-Pesa", &receipt, nullptr));
        // The 1,200 of damage comes out of the caution: nothing more is taken, 3,800 goes back.
        QCOMPARE(receipt.status, QStringLiteral("paid"));
        QCOMPARE(receipt.grand_total, 0.0);
        QCOMPARE(receipt.payment_method, QStringLiteral("Deposit"));
        QVERIFY(receipt.notes.endsWith(QStringLiteral("Caution Refundable: KES 3800)")));
        QCOMPARE(receipt.line_items[0].name,
                 QStringLiteral("HST-RM-0001 — Room Clearance Damage Deduction (Kilimanjaro Wing · Rm 204 Bed B)"));
        QCOMPARE(receipt.line_items[0].unit_price, 1200.0);
        QCOMPARE(receipt.line_items[1].name, "Less Deposit Held " + a.caution_receipt_doc);
        const QList<FinancialDocument> refunds = db().getDocuments("t1", "credit_note");
        QCOMPARE(refunds.size(), 1);
        QCOMPARE(refunds.front().grand_total, 3800.0);
        QCOMPARE(refunds.front().payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(refunds.front().line_items[0].name,
                 QStringLiteral("HST-RM-0001 — Refundable Caution Deposit Refund (Kilimanjaro Wing · Rm 204 Bed B)"));
        QCOMPARE(summariesOf(db(), "hostel_room_cleared"),
                 QStringList{"Cleared HST-RM-0001 (Damage 1200 · Caution Refund 3800 · Warden Hostel Warden)"});
        const StudentHostelRoomAllocation cleared =
            faceOf<HospitalityVault>(t->whole()).getStudentHostelAllocations("").front();
        QCOMPARE(cleared.status, QStringLiteral("cleared_checked_out"));
        QCOMPARE(cleared.warden_clearance_sign_off, QStringLiteral("Hostel Warden"));
        QCOMPARE(cleared.clearance_settlement_doc, receipt.doc_number);
        QCOMPARE(cleared.caution_refund_doc, refunds.front().doc_number);
        QString error;
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).clearHostelRoomAndSettleCaution("", a.id, "Hostel Warden", 0, "M-Pesa",
                                                                                nullptr, &error));
        QCOMPARE(error, QStringLiteral("Hostel allocation HST-RM-0001 has already been cleared."));
        QCOMPARE(db().getDocuments("t1", QString()).size(), 4);
    }

    void allocation_data()
    {
        QTest::addColumn<double>("rent");
        QTest::addColumn<double>("utilities");
        QTest::addColumn<QList<double>>("prices"); // empty: refused
        QTest::addColumn<double>("total");
        QTest::newRow("rent 0 and utilities 0.01") << 0.0 << 0.01 << QList<double>{} << 0.0;
        QTest::newRow("rent 0 and utilities 0.02") << 0.0 << 0.02 << QList<double>{0, 0.02} << 0.02;
        QTest::newRow("a negative rent") << -500.0 << 4500.0 << QList<double>{0, 4500} << 4500.0;
        QTest::newRow("utilities of 0.01 beside rent") << 28000.0 << 0.01 << QList<double>{28000} << 28000.01;
    }
    void allocation()
    {
        QFETCH(double, rent);
        QFETCH(double, utilities);
        QFETCH(QList<double>, prices);
        QFETCH(double, total);
        StudentHostelRoomAllocation a;
        a.student_name_and_reg_no = QStringLiteral("Faith Mwangi");
        a.semester_rent_fee = rent, a.utilities_flat_fee = utilities;
        FinancialDocument invoice;
        QString error;
        QCOMPARE(faceOf<HospitalityVault>(t->whole()).allocateHostelBedAndBillSemester("", a, "M-Pesa", &invoice, &error),
                 !prices.isEmpty());
        if (prices.isEmpty()) {
            QCOMPARE(error, QStringLiteral("Enter student name/reg #, hostel bed label, and semester rent/utilities tariff."));
            QVERIFY(faceOf<HospitalityVault>(t->whole()).getStudentHostelAllocations("").empty());
            return;
        }
        QList<double> shown;
        for (const DocumentLineItem& line : invoice.line_items)
            shown << line.unit_price;
        QCOMPARE(shown, prices);
        QCOMPARE(invoice.grand_total, total);
    }

    void clearance_data()
    {
        QTest::addColumn<double>("deduction");
        QTest::addColumn<double>("stored");
        QTest::addColumn<bool>("receipted");
        QTest::addColumn<QString>("refund");
        QTest::addColumn<double>("taken");    // the damage receipt's total: fresh money
        QTest::addColumn<double>("refunded"); // the credit note's; 0: none
        QTest::newRow("no damage") << 0.0 << 0.0 << false << "5000" << 0.0 << 5000.0;
        QTest::newRow("a deduction of 0.01") << 0.01 << 0.01 << false << "5000" << 0.0 << 5000.0;
        QTest::newRow("a negative deduction") << -300.0 << 0.0 << false << "5000" << 0.0 << 5000.0;
        QTest::newRow("damage within the caution") << 1200.0 << 1200.0 << true << "3800" << 0.0 << 3800.0;
        QTest::newRow("damage beyond the caution") << 7000.0 << 7000.0 << true << "0" << 2000.0 << 0.0;
    }
    void clearance()
    {
        QFETCH(double, deduction);
        QFETCH(double, stored);
        QFETCH(bool, receipted);
        QFETCH(QString, refund);
        QFETCH(double, taken);
        QFETCH(double, refunded);
        const StudentHostelRoomAllocation a = allocated();
        FinancialDocument receipt;
        QVERIFY(faceOf<HospitalityVault>(t->whole()).clearHostelRoomAndSettleCaution("", a.id, "Hostel Warden", deduction, "",
                                                                               &receipt, nullptr));
        const StudentHostelRoomAllocation cleared =
            faceOf<HospitalityVault>(t->whole()).getStudentHostelAllocations("").front();
        QCOMPARE(cleared.room_damage_deduction, stored);
        QCOMPARE(db().getDocuments("t1", "receipt").size(), receipted ? 2 : 1); // and the caution's
        QCOMPARE(receipt.id.isEmpty(), !receipted);
        if (receipted) {
            QCOMPARE(receipt.grand_total, taken);
            QCOMPARE(receipt.payment_method, taken > 0 ? QStringLiteral("M-Pesa") : QStringLiteral("Deposit"));
            QCOMPARE(cleared.clearance_settlement_doc, receipt.doc_number);
        } else {
            QCOMPARE(cleared.clearance_settlement_doc, QStringLiteral("CLEAN-CAUTION-REFUND"));
        }
        const QList<FinancialDocument> notes = db().getDocuments("t1", "credit_note");
        QCOMPARE(notes.size(), refunded > 0 ? 1 : 0);
        if (refunded > 0)
            QCOMPARE(notes.front().grand_total, refunded);
        QVERIFY(summariesOf(db(), "hostel_room_cleared").front().contains("Caution Refund " + refund + " · "));
    }

    void theSignOffComesFirst_data()
    {
        QTest::addColumn<QString>("signOff");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("refusal");
        const QString gate = QStringLiteral("Hostel Room Clearance Gate Blocked: Housekeeper / Warden room inspection "
                                            "sign-off is required.");
        QTest::newRow("blank, a known id") << "  " << "known" << gate;
        QTest::newRow("blank, an unknown id") << "" << "no-such-allocation" << gate;
        QTest::newRow("signed, the id in another case") << "Hostel Warden" << "UPPER"
                                                        << "Student hostel room allocation not found.";
    }
    void theSignOffComesFirst()
    {
        QFETCH(QString, signOff);
        QFETCH(QString, id);
        QFETCH(QString, refusal);
        const StudentHostelRoomAllocation a = allocated();
        const QString given = id == "known" ? a.id : id == "UPPER" ? a.id.toUpper() : id;
        QString error;
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).clearHostelRoomAndSettleCaution("", given, signOff, 1200, "M-Pesa",
                                                                                nullptr, &error));
        QCOMPARE(error, refusal);
        QCOMPARE(faceOf<HospitalityVault>(t->whole()).getStudentHostelAllocations("").front().status,
                 QStringLiteral("allocated_active"));
        QCOMPARE(eventsOf(db(), "hostel_room_cleared"), 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstHostelAllocations)
#include "tst_hostelallocations.moc"
