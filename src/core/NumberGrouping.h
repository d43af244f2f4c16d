#pragma once

#include <QChar>
#include <QStringView>

namespace zuvenika {

// Whether the group separators of a typed number stand where thousands are grouped: "1,500" and
// "12,345,678.5" do, "1,5", "15,00" and "1,500.0,1" do not. A number without separators is as
// typed. The box that reads it refuses a misplaced separator rather than reading it away ("1,5" is
// never 15).
class NumberGrouping
{
public:
    NumberGrouping() = delete;

    static bool wellPlaced(QStringView number, QChar group, QChar decimal);
};

} // namespace zuvenika
