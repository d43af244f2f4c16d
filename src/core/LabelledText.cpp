#include "core/LabelledText.h"

#include <vector>

namespace zuvenika {

namespace {

// A piece of the format: its own text, or the place of value `value` (0-based).
struct Piece
{
    QString text;
    int value = -1;
};

std::vector<Piece> piecesOf(const QString& format, qsizetype values)
{
    std::vector<Piece> pieces(1);
    for (qsizetype i = 0; i < format.size(); ++i) {
        const int n = i + 1 < format.size() ? format.at(i + 1).digitValue() : -1;
        if (format.at(i) == u'%' && n >= 1 && n <= values) {
            pieces.push_back({QString(), n - 1});
            pieces.emplace_back();
            ++i;
        } else {
            pieces.back().text += format.at(i);
        }
    }
    return pieces;
}

// What may stand between two segments of a text: " · " and " -> " join them, "(" opens them.
const QString kJoins[] = {QStringLiteral(" \u00B7 "), QStringLiteral(" -> ")};

bool startsWithJoin(const QString& text)
{
    for (const QString& join : kJoins)
        if (text.startsWith(join))
            return true;
    return false;
}

bool hasLetter(const QString& text)
{
    for (const QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}

// The segment of an empty value (its label, if any, and the value's place) taken out with the join
// that leads to it, or with its brackets where it stands alone in them; a value whose segment
// holds more than its label (a unit after it) stays as it is.
void dropSegment(Piece& before, Piece& at, Piece& after)
{
    const QString& text = before.text;
    qsizetype join = -1;
    qsizetype joinLength = 0;
    for (const QString& j : kJoins) {
        const qsizetype p = text.lastIndexOf(j);
        if (p > join)
            join = p, joinLength = j.size();
    }
    const qsizetype open = text.lastIndexOf(u'(');
    const bool opened = open > join;
    const qsizetype labelAt = opened ? open + 1 : join + joinLength;
    if (!opened && join < 0)
        return;
    // Nothing, or a label: words that end in the blank before the value.
    const QString label = text.mid(labelAt);
    if (!label.isEmpty() && (!label.endsWith(u' ') || !hasLetter(label)))
        return;
    const bool closes = after.text.startsWith(u')');
    if (!closes && !startsWithJoin(after.text) && !(after.text.isEmpty() && !opened))
        return;
    at.value = -1;
    if (!opened) {
        before.text.truncate(join);
    } else if (closes) {
        // The brackets held nothing else: they go, with the blank before them.
        before.text.truncate(open > 0 && text.at(open - 1) == u' ' ? open - 1 : open);
        after.text.remove(0, 1);
    } else {
        before.text.truncate(labelAt);
        for (const QString& j : kJoins)
            if (after.text.startsWith(j)) {
                after.text.remove(0, j.size());
                break;
            }
    }
}

// The leading word of a value, letters only ("KEBS" of "KEBS-SM-WTR-2026").
QString leadingWord(const QString& value)
{
    qsizetype n = 0;
    while (n < value.size() && value.at(n).isLetter())
        ++n;
    return value.left(n);
}

// Appends the value, without the label's last word where the value starts with that word, written
// alike.
void appendValue(QString& out, const QString& value)
{
    const QString lead = leadingWord(value);
    if (lead.size() >= 2 && out.endsWith(u' ')) {
        qsizetype start = out.size() - 1;
        while (start > 0 && out.at(start - 1).isLetter())
            --start;
        const qsizetype length = out.size() - 1 - start;
        const bool wordStarts = start == 0 || out.at(start - 1) == u' ' || out.at(start - 1) == u'(';
        // The word as the value writes it: a number whose code only spells it otherwise ("Vet
        // VET-EQN-0001") keeps its label.
        if (wordStarts && length == lead.size() && QStringView(out).mid(start, length) == lead)
            out.truncate(start);
    }
    out += value;
}

} // namespace

QString LabelledText::fill(const QString& format, const QStringList& values)
{
    std::vector<Piece> pieces = piecesOf(format, values.size());
    // Pieces alternate: text, value, text, ... (a text may be empty).
    for (std::size_t i = 1; i + 1 < pieces.size(); i += 2)
        if (values.at(pieces[i].value).trimmed().isEmpty())
            dropSegment(pieces[i - 1], pieces[i], pieces[i + 1]);
    QString out;
    out.reserve(format.size() + 64);
    for (const Piece& p : pieces) {
        if (p.value < 0)
            out += p.text;
        else
            appendValue(out, values.at(p.value));
    }
    return out;
}

} // namespace zuvenika
