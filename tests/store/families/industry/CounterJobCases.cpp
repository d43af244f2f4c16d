#include "CounterJobCases.h"

#include "moc_CounterJobCases.cpp"

#include "store/VaultDatabase.h"
