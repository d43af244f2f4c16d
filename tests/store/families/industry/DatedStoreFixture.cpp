#include "DatedStoreFixture.h"

#include "moc_DatedStoreFixture.cpp"
