// The quick launcher: a modal keyboard search over every registered module, pinned ones first. The
// chosen module is launched once the dialog has closed, so it opens over the window, not the dialog.
#include "pages/hub/IndustryHubPage.h"

#include "pages/hub/HubSpelling.h"
#include "ui/theme/IconFont.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zuvenika {

namespace {

// Caps the rows only while the query is empty; a typed query lists every match.
constexpr int kUnfilteredRows = 60;

} // namespace

// Rebuilds the list for the text given. A module matches when its search text contains every word
// typed, in any order: "lab tea" keeps it only if both "lab" and "tea" occur somewhere.
// launcher.rows ends as the indexes in modules of all matches, pinned ones first.
void IndustryHubPage::fillQuickLauncherList(QuickLauncher& launcher, const QString& text) const
{
    launcher.list->clear();
    launcher.rows.clear();
    const QString query = HubSpelling::fold(text.trimmed().toLower());
    const QStringList tokens = query.split(u' ', Qt::SkipEmptyParts);
    // Null means there is no word to look for, so every module matches. Otherwise text i must
    // belong to modules[i], as both are read by one index.
    const QStringList* lowered = tokens.isEmpty() ? nullptr : &loweredSearchTexts();
    for (int i = 0; i < int(modules.size()); ++i) {
        bool match = true;
        if (lowered)
            for (const QString& token : tokens)
                if (!lowered->at(i).contains(token)) {
                    match = false;
                    break;
                }
        if (match)
            launcher.rows << i;
    }
    // Stable, so registry order holds within the pinned and the unpinned: matches 2, 5, 9 with 9
    // pinned become 9, 2, 5. Done before the cut below, so unpinned modules cannot crowd out a
    // pinned one.
    std::stable_partition(launcher.rows.begin(), launcher.rows.end(),
                          [&](int i) { return launcher.pinned.contains(modules.at(i).moduleId); });
    const qsizetype shown = query.isEmpty() ? std::min<qsizetype>(kUnfilteredRows, launcher.rows.size())
                                            : launcher.rows.size();
    for (qsizetype r = 0; r < shown; ++r) {
        const int i = launcher.rows.at(r);
        const IndustryModuleEntry& e = modules.at(i);
        // Given the list as parent, the item is appended to it and owned by it, so the next
        // clear() deletes it.
        auto* item = new QListWidgetItem(
            QStringLiteral("%1[%2]  %3   ·   %4")
                .arg(launcher.pinned.contains(e.moduleId) ? QStringLiteral("★ ") : QString(), e.packCode, e.title,
                     e.sector),
            launcher.list);
        // The index in modules, not the row r: the two differ once pinned modules have moved up or
        // a query has filtered.
        item->setData(Qt::UserRole, i);
    }
    // The first match is made current, so Enter opens it without the list being touched.
    if (launcher.list->count() > 0)
        launcher.list->setCurrentRow(0);
}

void IndustryHubPage::openQuickLauncherDialog(QWidget* parent)
{
    QDialog dialog(parent ? parent : this);
    dialog.setWindowTitle(
        QStringLiteral("Quick Launch — Search All %1 Zuvenika Rovez Industry Modules (Ctrl+K)").arg(modules.size()));
    dialog.resize(740, 520);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(18, 16, 18, 16);
    layout->setSpacing(10);

    auto* heading = new QLabel(
        QStringLiteral("Spotlight Quick Launcher — Type any industry, pack code, or regulator & press Enter"), &dialog);
    heading->setStyleSheet(QStringLiteral("font-size: 13px; font-weight: 800;"));
    auto* query = new QLineEdit(&dialog);
    query->setPlaceholderText(
        QStringLiteral("e.g. crane, PCR, tea, BESS, MRO, dental, hotel, solar, quarry, KEBS, EPRA, KCAA..."));
    query->setMinimumHeight(42);
    IconFont::attachLeadingIcon(query, 0xF002, QColor(QStringLiteral("#4F46E5")));
    auto* list = new QListWidget(&dialog);
    list->setAlternatingRowColors(true);
    list->setSpacing(2);

    auto* footer = new QHBoxLayout;
    auto* tip = new QLabel(QStringLiteral("Tip: Double-click any module or press Enter to launch · Esc to close"),
                           &dialog);
    tip->setObjectName(QStringLiteral("Caption"));
    tip->setWordWrap(true); // on one line it would hold the dialog wider than it opens
    auto* open = new QPushButton(QStringLiteral("Open Selected"), &dialog);
    open->setObjectName(QStringLiteral("PrimaryBtn"));
    auto* close = new QPushButton(QStringLiteral("Close"), &dialog);
    // Enter belongs to the query field: no button takes it as the dialog's default as well.
    open->setAutoDefault(false);
    close->setAutoDefault(false);
    footer->addWidget(tip, 1);
    footer->addWidget(open);
    footer->addWidget(close);

    layout->addWidget(heading);
    layout->addWidget(query);
    layout->addWidget(list, 1);
    layout->addLayout(footer);

    // The handlers below hold this and the other locals by reference; exec() keeps this function
    // running for as long as they can fire. The pins are read once per opening.
    QuickLauncher launcher;
    launcher.list = list;
    const QStringList pinned = pinnedModuleIds();
    launcher.pinned = QSet<QString>(pinned.cbegin(), pinned.cend());
    // textChanged does not fire for a field that starts empty, so the first fill is made here.
    fillQuickLauncherList(launcher, QString());
    int chosen = -1;

    const auto accept = [&](const QListWidgetItem* item) {
        if (!item)
            return; // nothing to open: the dialog stays
        chosen = item->data(Qt::UserRole).toInt();
        dialog.accept();
    };
    connect(query, &QLineEdit::textChanged, &dialog,
            [&](const QString& text) { fillQuickLauncherList(launcher, text); });
    connect(query, &QLineEdit::returnPressed, &dialog, [&] { accept(list->currentItem()); });
    connect(open, &QPushButton::clicked, &dialog, [&] { accept(list->currentItem()); });
    connect(list, &QListWidget::itemDoubleClicked, &dialog, [&](QListWidgetItem* item) { accept(item); });
    connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);

    query->setFocus(Qt::OtherFocusReason);
    // chosen is still -1 when the dialog was closed without a choice, and the index is checked
    // against modules as it stands after exec().
    if (dialog.exec() == QDialog::Accepted && chosen >= 0 && chosen < modules.size()) {
        dialog.hide();
        launchModule(modules.at(chosen));
    }
}

} // namespace zuvenika
