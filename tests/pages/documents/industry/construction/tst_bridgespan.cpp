// The bridge span member on the real documents page: its rows of the cases it shares
// (CertifyGateCases.h).
#include "../CertifyGateCases.h"

class TstBridgeSpan : public CertifyGateCases
{
public:
    TstBridgeSpan() { select(QStringLiteral("TNL-BRG")); }
};

ZUVENIKA_TEST_MAIN(TstBridgeSpan)
