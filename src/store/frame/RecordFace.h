#pragma once

namespace zuvenika {

class VaultCore;

// The face of the store that lists and writes a record: the core, unless the record's sector names
// its own face (in its Records.h, by ZUVENIKA_FACE_RECORD). A register or desk holds pointers to that
// face's members, so its source needs that face alone, not the class that joins every sector.
template <typename R>
struct RecordFace
{
    using type = VaultCore;
};

template <typename R>
using FaceOf = typename RecordFace<R>::type;

// The class a member pointer is a member of: the face a store call is made on.
template <typename M>
struct MemberOwner;
template <typename C, typename T>
struct MemberOwner<T C::*>
{
    using type = C;
};

} // namespace zuvenika

// A record of a sector, declared with the face that lists and writes it (in namespace zuvenika).
#define ZUVENIKA_FACE_RECORD(Face, Record) \
    struct Record; \
    template <> \
    struct RecordFace<Record> \
    { \
        using type = Face; \
    }
