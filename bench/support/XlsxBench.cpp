#include "XlsxBench.h"

#include "XlsxParts.h"
#include "ZipFixture.h"

#include <QHash>
#include <QRandomGenerator>

namespace zuvenika::bench {

namespace {

const QStringList kTowns = {"Nairobi", "Mombasa", "Kisumu", "Nakuru", "Eldoret", "Thika", "Nyeri", "Machakos"};
const QStringList kTypes = {
    "Bank",  "Accounts Receivable", "Other Current Asset", "Fixed Asset", "Income", "Cost of Goods Sold", "Expense",
    "Equity"};
const QStringList kTransactionTypes = {"Invoice", "Sales Receipt", "Bill", "Expense", "Credit Note"};

QString money(int i)
{
    return QStringLiteral("%1.%2").arg(100 + (i * 7919) % 90000).arg(i % 100, 2, 10, QLatin1Char('0'));
}

QString day(int i)
{
    return QStringLiteral("2024-%1-%2")
        .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
        .arg(1 + i % 28, 2, 10, QLatin1Char('0'));
}

bool isNumber(const QString& text)
{
    bool ok = false;
    text.toDouble(&ok);
    return ok && !text.startsWith(QLatin1Char('0'));
}

QByteArray columnName(int c)
{
    QByteArray out;
    for (int n = c + 1; n > 0; n = (n - 1) / 26)
        out.prepend(char('A' + (n - 1) % 26));
    return out;
}

QByteArray escaped(const QString& text)
{
    return text.toHtmlEscaped().toUtf8();
}

} // namespace

QList<XlsxBench::Sheet> XlsxBench::sheets(int rows)
{
    const int each = rows / 5;
    QList<Sheet> out;
    Sheet accounts{QStringLiteral("Chart of Accounts"),
                   {{"Number", "Account", "Type", "Detail Type", "QuickBooks Balance"}}};
    Sheet customers{QStringLiteral("Customers"), {{"Customer", "Phone", "Email", "Tax Resale No."}}};
    Sheet suppliers{QStringLiteral("Suppliers"),
                    {{"Vendor", "Contact", "Phone", "Email", "Tax ID", "Terms", "Open Balance"}}};
    Sheet items{QStringLiteral("Products and Stock"),
                {{"Product/Service", "SKU", "Category", "Type", "Sales Price/Rate", "Purchase Cost", "Quantity On Hand",
                  "Reorder Point"}}};
    Sheet transactions{QStringLiteral("Transactions"),
                       {{"Transaction Type", "Date", "Num", "Name", "Account", "Memo/Description", "Amount",
                         "Open Balance", "Due Date"}}};
    for (int i = 0; i < each; ++i) {
        const QString town = kTowns.at(i % kTowns.size());
        accounts.rows.append({QString::number(10000 + i), town + QStringLiteral(" Account ") + QString::number(i),
                              kTypes.at(i % kTypes.size()), kTypes.at((i / 3) % kTypes.size()), money(i)});
        customers.rows.append({town + QStringLiteral(" Traders ") + QString::number(i),
                               QStringLiteral("07%1").arg(10000000 + i * 37 % 89999999),
                               QStringLiteral("buyer%1@example.com").arg(i),
                               QStringLiteral("P0%1X").arg(51000000 + i)});
        suppliers.rows.append({town + QStringLiteral(" Millers ") + QString::number(i), QStringLiteral("Grace Chebet"),
                               QStringLiteral("07%1").arg(20000000 + i * 41 % 79999999),
                               QStringLiteral("orders%1@example.com").arg(i), QStringLiteral("P0%1Z").arg(61000000 + i),
                               QStringLiteral("Net 30"), money(i * 3)});
        items.rows.append({QStringLiteral("Maize Flour %1kg ").arg(1 + i % 5) + QString::number(i),
                           QStringLiteral("MF-%1").arg(i), town,
                           i % 9 ? QStringLiteral("Inventory") : QStringLiteral("Service"), money(i), money(i / 2),
                           QString::number(i % 500), QStringLiteral("10")});
        transactions.rows.append(
            {kTransactionTypes.at(i % kTransactionTypes.size()), day(i), QStringLiteral("TX-%1").arg(i),
             town + QStringLiteral(" Traders ") + QString::number(i % 997),
             QStringLiteral("Product & Retail Sales Revenue"), QStringLiteral("Rice, sugar and oil"), money(i),
             i % 2 ? money(i / 2) : QStringLiteral("0.00"), day(i + 30)});
    }
    out << accounts << customers << suppliers << items << transactions;
    return out;
}

QByteArray XlsxBench::workbook(const QList<Sheet>& sheets, qint64 pictureBytes, quint32 claimedSize)
{
    QList<QByteArray> strings;
    QHash<QString, int> stringIndex;
    QList<QByteArray> names;
    QList<QByteArray> parts;
    for (const Sheet& sheet : sheets) {
        names << escaped(sheet.name);
        QByteArray data;
        for (int r = 0; r < sheet.rows.size(); ++r) {
            const QByteArray n = QByteArray::number(r + 1);
            data += "<row r=\"" + n + "\">";
            const QStringList& row = sheet.rows.at(r);
            for (int c = 0; c < row.size(); ++c) {
                const QString& text = row.at(c);
                if (isNumber(text)) {
                    data += "<c r=\"" + columnName(c) + n + "\"><v>" + text.toUtf8() + "</v></c>";
                    continue;
                }
                auto it = stringIndex.constFind(text);
                if (it == stringIndex.constEnd()) {
                    it = stringIndex.insert(text, int(strings.size()));
                    strings << "<t>" + escaped(text) + "</t>";
                }
                data += "<c r=\"" + columnName(c) + n + "\" t=\"s\"><v>" + QByteArray::number(it.value()) + "</v></c>";
            }
            data += "</row>";
        }
        parts << test::xlsxWorksheet(data);
    }
    test::ZipFixture zip;
    const auto add = [&](const QByteArray& name, const QByteArray& content) {
        test::ZipFixture::Entry& e = zip.add(name, content);
        if (claimedSize)
            e.claimedSize = claimedSize;
    };
    add("xl/workbook.xml", test::xlsxWorkbook(names));
    add("xl/sharedStrings.xml", test::xlsxSharedStrings(strings));
    for (int k = 0; k < parts.size(); ++k)
        add("xl/worksheets/sheet" + QByteArray::number(k + 1) + ".xml", parts.at(k));
    QRandomGenerator random(2026);
    for (int p = 0; pictureBytes > 0; ++p, pictureBytes -= 4 * 1024 * 1024) {
        QByteArray picture(qsizetype(std::min<qint64>(pictureBytes, 4 * 1024 * 1024)), Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32*>(picture.data()), picture.size() / 4);
        add("xl/media/image" + QByteArray::number(p + 1) + ".png", picture);
    }
    return zip.build();
}

QByteArray XlsxBench::zeroBomb(qint64 packedBytes)
{
    // A MiB of zeros packs to about 1 KiB.
    const QByteArray packed = test::rawDeflateRepeated({}, QByteArray(1024 * 1024, '\0'), packedBytes / 1020, {});
    test::ZipFixture zip;
    zip.addPacked("xl/worksheets/sheet1.xml", packed, 0xFFFFFFFFu);
    return zip.build();
}

QByteArray XlsxBench::rowBomb(qint64 packedBytes)
{
    QByteArray block;
    for (int i = 0; i < 40000; ++i)
        block += "<row><c><v>1</v></c></row>";
    // About 400 to one: 1 MB of rows packs to about 2.6 KB.
    const QByteArray packed =
        test::rawDeflateRepeated("<worksheet><sheetData>", block, packedBytes / 2565, "</sheetData></worksheet>");
    test::ZipFixture zip;
    zip.addPacked("xl/worksheets/sheet1.xml", packed, 0xFFFFFFFFu);
    return zip.build();
}

} // namespace zuvenika::bench
