// The loco overhaul member on the real documents page: its rows of the cases it shares
// (CertifyGateCases.h).
#include "../CertifyGateCases.h"

class TstLocoOverhaul : public CertifyGateCases
{
public:
    TstLocoOverhaul() { select(QStringLiteral("RLY-TRK")); }
};

ZUVENIKA_TEST_MAIN(TstLocoOverhaul)
