#pragma once

#include <QString>
#include <QWidget>

class QDoubleSpinBox;
class QLabel;

namespace zuvenika {

class VaultDatabase;

// The rate a form's record in another currency is issued at, on the form: the rate the shop holds
// for the currency, shown; else a box the user types it in (units of the shop's currency for one
// unit of the record's). Hidden for a record in the shop's own currency.
class ExchangeRateField : public QWidget
{
    Q_OBJECT
public:
    ExchangeRateField(const VaultDatabase& store, const QString& currency, QWidget* parent = nullptr);

    // The record is in another currency and no rate is held, so the form asks for one.
    bool asks() const { return box != nullptr; }
    // The rate typed; 0 when none is typed or the form does not ask.
    double typedRate() const;

private:
    QLabel* caption = nullptr;
    QDoubleSpinBox* box = nullptr;
};

} // namespace zuvenika
