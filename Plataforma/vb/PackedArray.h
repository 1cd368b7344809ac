#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Variant.h"
#include "Exporta.h"

namespace vb {

// The elements of a (field, row) array of plain values packed one row after the other in one
// buffer: a kind byte and the value's bytes each, a text as its length and its bytes. A list of
// a few hundred thousand records so takes little more room than its texts, is made with one
// allocation now and then and is freed at once, where a Variant per element costs its size, an
// allocation for any longer text and a destructor each. It is filled row by row, then read
// (a Variant array made from it unpacks it on the first subscript, see Variant::Array).
class VB_EXPORTA PackedArray {
public:
    explicit PackedArray(int32_t fields);

    int32_t Fields() const { return fields_; }
    int32_t Rows() const { return static_cast<int32_t>(rows_.size()); }

    // Filling: a row is begun, then its values are appended in field order; the fields a row
    // is not given are Empty. A row given more values than fields raises 9.
    void BeginRow();
    void Append(const Variant& value);  // a plain value; an array raises 13
    void AppendText(std::string_view text);
    void AppendNull();

    // Reading: the kind of an element, the text of a String element (13 for another kind), and
    // any element as a Variant. A subscript outside the fields or rows raises 9.
    VarType Type(int32_t field, int32_t row) const;
    std::string_view Text(int32_t field, int32_t row) const;
    Variant Value(int32_t field, int32_t row) const;

private:
    const char* Element(int32_t field, int32_t row) const;
    static const char* Skip(const char* element);
    void Put(VarType type, const void* bytes, size_t size);
    // Room for `size` more bytes of the last row, in a new block when the present one is full
    // (the row so far moves with it: a row is never split).
    char* Room(size_t size);
    void CloseRow();

    int32_t fields_;
    int32_t given_ = 0;  // values appended to the last row
    // The rows lie in blocks that never move once made: growing copies nothing already written.
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* end_ = nullptr;   // where the next byte goes
    char* limit_ = nullptr;  // the end of the last block
    std::deque<const char*> rows_;  // where each row begins; growing moves none
    // The element found last: the fields of a row are mostly read in their order, each then
    // found from the one before instead of from the row's beginning.
    mutable struct {
        int32_t row = -1, field = 0;
        const char* element = nullptr;
    } last_;
};

}  // namespace vb
