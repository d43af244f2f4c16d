/*
 * Small helpers for building register tables: row buttons and their cell, column widths, a warning
 * for unreadable lists, and lookup and number text. They keep no state; the caller passes in the
 * widgets to work on.
 */
#include "pages/documents/registers/DocumentRegisterKit.h"

#include "store/VaultDatabase.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <algorithm>

namespace zuvenika {

bool DocumentRegisterKit::warnWhenUnreadable(RegisterDialog& dialog, const QString& keyPrefix)
{
    if (!dialog.store().familyValueUnreadable(keyPrefix, dialog.tenant()))
        return false;
    // The zero timer puts the warning off until the event loop runs. Naming the dialog as context
    // drops the call if the dialog is gone by then, and keyPrefix is copied because the caller's
    // string may not last that long.
    QTimer::singleShot(0, &dialog, [&dialog, keyPrefix] {
        dialog.warn(QStringLiteral("Records unreadable"),
                    QStringLiteral("Stored records could not be read (%1).").arg(keyPrefix));
    });
    return true;
}

QHBoxLayout* DocumentRegisterKit::actionCell()
{
    // The widget has no parent yet, so whoever takes it from the layout must give it one.
    auto* cell = new QWidget;
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(4);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter); // each button at its own width
    return layout;
}

QPushButton* DocumentRegisterKit::rowButton(QHBoxLayout* cell, const QString& text, const char* objectName,
                                            bool writes, bool writesOffered)
{
    auto* button = new QPushButton(text, cell->parentWidget());
    button->setObjectName(QLatin1String(objectName));
    RegisterDialog::fitRowButton(button);
    button->setCursor(Qt::PointingHandCursor);
    // A button that only reads stays enabled even when writes are not offered.
    if (!writes)
        UiKit::markReadOnlyButton(button);
    else if (!writesOffered)
        button->setEnabled(false);
    cell->addWidget(button);
    return button;
}

void DocumentRegisterKit::sizeColumns(QTableView* table, std::initializer_list<std::pair<int, int>> columnWidths)
{
    // Never narrower than the column's title (in the header's own look).
    QHeaderView* header = table->horizontalHeader();
    header->ensurePolished();
    for (const auto& [column, width] : columnWidths) {
        header->setSectionResizeMode(column, QHeaderView::Interactive);
        // A width of 180 under a title needing 210 gives 210; under one needing 120 it stays 180.
        table->setColumnWidth(column, std::max(width, header->sectionSizeHint(column)));
    }
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

QString DocumentRegisterKit::matchedId(const QComboBox* selector)
{
    // With duplicate texts the first entry wins.
    const int index = selector->findText(selector->currentText().trimmed(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    return index < 0 ? QString() : selector->itemData(index).toString();
}

QString DocumentRegisterKit::wholeUnits(double value)
{
    return QLocale(QLocale::English).toString(value, 'f', 0);
}

} // namespace zuvenika
