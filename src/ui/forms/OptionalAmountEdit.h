#pragma once

#include <QLineEdit>
#include <QString>

namespace zuvenika {

// A money box that may be left empty: it opens with no figure, so no amount stands in it that
// nobody typed. It takes a figure from 0 to its top with at most two decimals (group separators
// may be typed) and shows it, once left, with two decimals and separators; a prefix (the currency)
// can stand inside it before the figure.
class OptionalAmountEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit OptionalAmountEdit(double top, QWidget* parent = nullptr);

    // Whether a figure is typed.
    bool hasValue() const;
    // The figure typed; 0 when there is none.
    double value() const;
    void setValue(double amount);
    void setPrefix(const QString& prefix);
    const QString& prefix() const { return shownPrefix; }

signals:
    // The figure changed, by typing or by setValue.
    void valueChanged();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void tidy();

    QString shownPrefix;
};

} // namespace zuvenika
