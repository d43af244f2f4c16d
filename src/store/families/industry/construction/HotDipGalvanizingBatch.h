#pragma once

#include "store/families/industry/construction/Records.h"

namespace zuvenika {

// Steel galvanized by the tonne (at least half a tonne) plus pickling, invoiced once the zinc
// coating measures at least 85.0 um and the gauge certificate is given.
#define ZUVENIKA_HOT_DIP_GALVANIZING_BATCH(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, galv_batch_number) \
    F(Text, steel_fabricator_client) \
    F(Text, steel_profile_and_coating_spec, "Transmission Tower Angles · ISO-1461 Hot-Dip Zinc") \
    F(Number, metric_tonnes_coated, 18.5) \
    F(Number, rate_per_metric_tonne, 68000) \
    F(Number, acid_pickle_and_passivation_fee, 42000) \
    F(Number, zinc_coating_microns, 96) \
    F(Text, iso1461_qc_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "iso1461_micron_passed_dispatched")
ZUVENIKA_INDUSTRY_RECORD(HotDipGalvanizingBatch, hotDipGalvanizingBatchFromJson, hotDipGalvanizingBatchToJson,
                         ZUVENIKA_HOT_DIP_GALVANIZING_BATCH, kHotDipGalvanizingBatches, hotDipGalvanizingBatches,
                         kGalvanizingBatchPolicy);

} // namespace zuvenika
