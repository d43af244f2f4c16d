// An M-Pesa provider's reply, one fuzz target per provider and request (see fuzz/CMakeLists.txt):
// MPESA_PROVIDER names the active provider; MPESA_REFERENCE, when set, makes the target verify that
// reference, else it asks the customer's phone for the PIN (an STK push). Paystack's prompt also
// meets the look-up of a charge whose reply was lost; Daraja's requests follow its sign-in.
#include "FuzzEntry.h"
#include "FuzzGateway.h"
#include "FuzzReply.h"
#include "FuzzRuntime.h"
#include "Renewed.h"

using namespace zuvenika;
using namespace zuvenika::fuzz;

namespace {

struct Harness : FuzzGateway
{
    Harness()
        : FuzzGateway(QStringLiteral(MPESA_PROVIDER))
    {
    }
};

Renewed<Harness> harness;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Harness& h = harness.next();
    h.answer(FuzzReply::from(data, size));
#ifdef MPESA_REFERENCE
    h.verify(QStringLiteral(MPESA_REFERENCE));
#else
    h.prompt();
#endif
    return 0;
}
