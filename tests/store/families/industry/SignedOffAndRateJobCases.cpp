#include "SignedOffAndRateJobCases.h"

#include "moc_SignedOffAndRateJobCases.cpp"

#include "store/VaultDatabase.h"
