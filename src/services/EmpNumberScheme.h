#pragma once

#include <QString>

namespace zuvenika {

// One employee-number scheme as the settings page offers it; sample is a fixed display example.
struct EmpNumberScheme
{
    QString key;
    QString title;
    QString sample;
};

} // namespace zuvenika
