#include "FitAndMeasuredJobCases.h"

#include "moc_FitAndMeasuredJobCases.cpp"

#include "store/VaultDatabase.h"
