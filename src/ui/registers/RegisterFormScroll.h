#pragma once

#include <QScrollArea>

namespace zuvenika {

// A register's form in a scroll area of its own height: as tall as the form where the dialog has
// the room, lower (its rows scrolling up and down) where the table below needs the room for its
// rows; never sideways.
class RegisterFormScroll : public QScrollArea
{
    Q_OBJECT
public:
    RegisterFormScroll(QWidget* form, QWidget* parent);

    QSize sizeHint() const override;
    // As wide as the form, and a first row high.
    QSize minimumSizeHint() const override;
};

} // namespace zuvenika
