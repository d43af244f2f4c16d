#include "ui/locale/WidgetTreeTranslator.h"

#include "core/TranslationDictionary.h"
#include "ui/registers/RegisterTableModel.h"

#include <QCheckBox>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QTableWidget>
#include <QVariant>

#include <functional>

namespace zuvenika {

namespace {

constexpr int kMaxLabelLength = 60;

// Where one translatable text lives on a widget: the property holding its English source and the
// one holding the text the last pass showed (to tell a text the program set since then).
struct Slot {
    QObject* owner;
    QByteArray sourceKey;
    QByteArray shownKey;
};

Slot slotFor(QObject* owner, const char* prefix, int index = -1)
{
    if (index < 0)
        return {owner, QByteArray("zs_orig_") + prefix, QByteArray("zs_shown_") + prefix};
    const QByteArray n = QByteArray::number(index);
    return {owner, QByteArray("zs_orig_") + prefix + "_" + n, QByteArray("zs_shown_") + prefix + "_" + n};
}

// The English source for the slot given the widget's current text, recording it when first seen
// or when the program replaced the text since the last pass. An empty result means: skip.
QString sourceFor(const Slot& s, const QString& current, bool acceptable)
{
    QString source = s.owner->property(s.sourceKey.constData()).toString();
    const QVariant shown = s.owner->property(s.shownKey.constData());
    const bool replacedByProgram = !source.isEmpty() && shown.isValid() && shown.toString() != current;
    if (source.isEmpty() || replacedByProgram) {
        const QString fresh = acceptable ? current : QString();
        if (fresh.isEmpty() && source.isEmpty())
            return {};
        source = fresh;
        s.owner->setProperty(s.sourceKey.constData(), source.isEmpty() ? QVariant() : QVariant(source));
        s.owner->setProperty(s.shownKey.constData(), QVariant());
    }
    return source;
}

using OwnTexts = QHash<QString, TranslationDictionary::Language>;

// One pass: the language and the screen's own table, if any.
struct Pass {
    QString code;
    const OwnTexts* own;
};

// Translates one text slot: computes the text for the language, writes it through `write` when it
// differs from what is shown, and remembers what is shown now.
void translateSlot(const Slot& s, const QString& current, const Pass& pass,
                   const std::function<void(const QString&)>& write, bool acceptable = true)
{
    const QString source = sourceFor(s, current, acceptable && !current.isEmpty());
    if (source.isEmpty())
        return;
    const QString t = TranslationDictionary::translate(source, pass.code, pass.own);
    if (t != current)
        write(t);
    s.owner->setProperty(s.shownKey.constData(), t);
}

bool classNameEndsWith(const QObject* o, const char* suffix)
{
    return QByteArray(o->metaObject()->className()).endsWith(suffix);
}

void translateSegmentedBar(QObject* bar, const Pass& code)
{
    int count = 0;
    if (!QMetaObject::invokeMethod(bar, "segmentCount", Qt::DirectConnection, Q_RETURN_ARG(int, count)))
        count = 0;
    for (int i = 0; i < count; ++i) {
        QString label;
        if (!QMetaObject::invokeMethod(bar, "segmentLabel", Qt::DirectConnection, Q_RETURN_ARG(QString, label),
                                       Q_ARG(int, i)))
            continue;
        translateSlot(slotFor(bar, "seg", i), label, code, [bar, i](const QString& t) {
            QMetaObject::invokeMethod(bar, "setSegmentLabel", Qt::DirectConnection, Q_ARG(int, i), Q_ARG(QString, t));
        });
    }
}

// The tables whose column titles are dictionary texts: item tables and registers (the pages'
// own models name their columns themselves).
bool hasDictionaryHeaders(const QTableView* table)
{
    return qobject_cast<const QTableWidget*>(table) || qobject_cast<const RegisterTableModel*>(table->model());
}

void translateSingleWidget(QWidget* w, const Pass& code)
{
    if (classNameEndsWith(w, "SidebarNavItem")) {
        translateSlot(slotFor(w, "text"), w->property("label").toString(), code,
                      [w](const QString& t) { w->setProperty("label", t); });
    } else if (classNameEndsWith(w, "SegmentedBar")) {
        translateSegmentedBar(w, code);
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
        translateSlot(slotFor(w, "text"), b->text(), code, [b](const QString& t) { b->setText(t); });
    } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
        translateSlot(slotFor(w, "text"), c->text(), code, [c](const QString& t) { c->setText(t); });
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        // Long labels are prose or values, never dictionary texts.
        const QString text = l->text();
        translateSlot(slotFor(w, "text"), text, code, [l](const QString& t) { l->setText(t); },
                      text.size() <= kMaxLabelLength);
    } else if (auto* table = qobject_cast<QTableView*>(w); table && hasDictionaryHeaders(table)) {
        QAbstractItemModel* model = table->model();
        for (int col = 0; col < model->columnCount(); ++col) {
            const QVariant header = model->headerData(col, Qt::Horizontal);
            if (header.typeId() != QMetaType::QString) // a column without a title shows its number
                continue;
            translateSlot(slotFor(w, "hdr", col), header.toString(), code,
                          [model, col](const QString& t) { model->setHeaderData(col, Qt::Horizontal, t); });
        }
    }
}

void walk(QWidget* w, const Pass& code)
{
    translateSingleWidget(w, code);
    for (QObject* child : w->children())
        if (auto* cw = qobject_cast<QWidget*>(child))
            walk(cw, code);
}

} // namespace

void WidgetTreeTranslator::translate(QWidget* root, const QString& languageCode, bool rightToLeft,
                                     const QHash<QString, QHash<QString, QString>>* ownTexts)
{
    if (!root)
        return;
    root->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    walk(root, Pass{languageCode.trimmed().toLower(), ownTexts});
}

} // namespace zuvenika
