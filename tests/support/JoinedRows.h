#pragma once
// A table's rows, each part's in turn: a table the build gathers from the members' own files.

#include <initializer_list>
#include <span>
#include <vector>

namespace zuvenika::test {

template <typename Row>
std::vector<Row> joinedRows(std::initializer_list<std::span<const Row>> parts)
{
    std::vector<Row> all;
    for (std::span<const Row> rows : parts)
        all.insert(all.end(), rows.begin(), rows.end());
    return all;
}

} // namespace zuvenika::test
