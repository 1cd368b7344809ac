/*
 * Packs a grid of plain values into byte blocks, row after row. Each element is a kind byte and
 * its value's bytes; a text has a length byte before its bytes, plus four more bytes of length
 * when that byte is 255. Writers go through Room, which moves an unfinished row into a new block
 * so that no row is split. Readers walk a row with Skip, resuming from the cached last_ element.
 */
#include "PackedArray.h"

#include <algorithm>
#include <cstring>

namespace vb {

namespace {

// A text this long or longer has its length in the four bytes after the mark.
constexpr unsigned char kLargo = 0xFF;
// Bytes of a block: a few thousand rows of a list.
constexpr size_t kBloque = size_t{1} << 20;

// The elements are packed with no alignment, so a value is copied out byte by byte rather than
// read through a cast pointer.
template <class T>
T Leer(const char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The bytes a value of that kind takes after its kind byte, as Append hands them to Put. Empty and
// Null take 0, and so does String, which Skip measures itself.
size_t Tamano(VarType type) {
    switch (type) {
    case VarType::Boolean:
    case VarType::Byte: return 1;
    case VarType::Integer: return 2;
    case VarType::Long:
    case VarType::Single: return 4;
    case VarType::Double: return 8;
    default: return 0;
    }
}

}  // namespace

PackedArray::PackedArray(int32_t fields) : fields_(fields) {
    if (fields < 1) Raise(err::SubscriptOutOfRange);
}

char* PackedArray::Room(size_t size) {
    // Before any block exists, end_ and limit_ are both null, so BeginRow's Room(0) returns null
    // as the first row's start. That start is replaced below when the row's first byte is written.
    if (static_cast<size_t>(limit_ - end_) >= size) return end_;
    // Example: the row has 300 bytes written, needs 20 more and the block has 10 left. A block of
    // max(1 MiB, 320) bytes takes the 300 bytes, and end_ lands at byte 300.
    const size_t hecho = rows_.empty() ? 0 : static_cast<size_t>(end_ - rows_.back());
    const size_t tamano = std::max(kBloque, hecho + size);
    // Left unset: every byte is written before it is read.
    std::unique_ptr<char[]> bloque(new char[tamano]);
    if (hecho) std::memcpy(bloque.get(), rows_.back(), hecho);
    if (!rows_.empty()) rows_.back() = bloque.get();
    last_.row = -1;  // it may lie in the row moved
    end_ = bloque.get() + hecho;
    limit_ = bloque.get() + tamano;
    blocks_.push_back(std::move(bloque));
    return end_;
}

void PackedArray::Put(VarType type, const void* bytes, size_t size) {
    if (rows_.empty() || given_ >= fields_) Raise(err::SubscriptOutOfRange);
    char* p = Room(1 + size);
    *p = static_cast<char>(type);
    if (size) std::memcpy(p + 1, bytes, size);
    end_ = p + 1 + size;
    ++given_;
}

void PackedArray::CloseRow() {
    if (given_ >= fields_) return;
    // Each missing field becomes a single Empty kind byte, which Skip passes in one byte: with 5
    // fields and 3 given, 2 bytes are added.
    char* p = Room(static_cast<size_t>(fields_ - given_));
    std::memset(p, static_cast<char>(VarType::Empty), static_cast<size_t>(fields_ - given_));
    end_ = p + (fields_ - given_);
    given_ = fields_;
}

void PackedArray::BeginRow() {
    // Only the row before is closed, so every row but the last holds exactly fields_ elements;
    // Element answers for the last row's missing fields.
    if (!rows_.empty()) CloseRow();
    rows_.push_back(Room(0));
    given_ = 0;
}

void PackedArray::Append(const Variant& value) {
    switch (value.type()) {
    case VarType::Empty:
    case VarType::Null: return Put(value.type(), nullptr, 0);
    case VarType::String: return AppendText(value.str());
    case VarType::Boolean: {
        const bool b = value.boolean();
        return Put(VarType::Boolean, &b, 1);
    }
    case VarType::Byte: {
        const auto v = static_cast<uint8_t>(value.number());
        return Put(VarType::Byte, &v, 1);
    }
    case VarType::Integer: {
        const auto v = static_cast<int16_t>(value.number());
        return Put(VarType::Integer, &v, 2);
    }
    case VarType::Long: {
        const auto v = static_cast<int32_t>(value.number());
        return Put(VarType::Long, &v, 4);
    }
    case VarType::Single: {
        const auto v = static_cast<float>(value.number());
        return Put(VarType::Single, &v, 4);
    }
    case VarType::Double: {
        const double v = value.number();
        return Put(VarType::Double, &v, 8);
    }
    case VarType::Array: break;
    }
    Raise(err::TypeMismatch);
}

void PackedArray::AppendText(std::string_view text) {
    if (rows_.empty() || given_ >= fields_) Raise(err::SubscriptOutOfRange);
    // A text of 255 bytes or more is stored as the kind byte, 255, a four-byte length and its
    // bytes. So 10 bytes of text take 12 bytes, and 300 take 306.
    const bool largo = text.size() >= kLargo;
    char* p = Room(2 + (largo ? sizeof(uint32_t) : 0) + text.size());
    *p++ = static_cast<char>(VarType::String);
    *p++ = static_cast<char>(largo ? kLargo : text.size());
    if (largo) {
        const auto bytes = static_cast<uint32_t>(text.size());
        std::memcpy(p, &bytes, sizeof bytes);
        p += sizeof bytes;
    }
    std::memcpy(p, text.data(), text.size());
    end_ = p + text.size();
    ++given_;
}

void PackedArray::AppendNull() { Put(VarType::Null, nullptr, 0); }

const char* PackedArray::Skip(const char* e) {
    const auto type = static_cast<VarType>(static_cast<unsigned char>(*e));
    if (type != VarType::String) return e + 1 + Tamano(type);
    const auto largo = static_cast<unsigned char>(e[1]);
    if (largo < kLargo) return e + 2 + largo;
    return e + 2 + sizeof(uint32_t) + Leer<uint32_t>(e + 2);
}

// nullptr for a field the row was not given (the last row, before the next one begins).
const char* PackedArray::Element(int32_t field, int32_t row) const {
    if (field < 0 || field >= fields_ || row < 0 || row >= Rows()) Raise(err::SubscriptOutOfRange);
    // Fields of the last row not yet given have no bytes, so none is returned: Type gives Empty,
    // Value gives an Empty Variant and Text raises 13.
    if (row == Rows() - 1 && field >= given_) return nullptr;
    int32_t f = 0;
    const char* p = rows_[static_cast<size_t>(row)];
    // The cache serves only the same row, at or past the field found last. Reading fields 0, 1, 2
    // in order costs one Skip each, while going back restarts from the row's start.
    if (last_.row == row && last_.field <= field) {
        f = last_.field;
        p = last_.element;
    }
    for (; f < field; ++f) p = Skip(p);
    last_ = {row, field, p};
    return p;
}

VarType PackedArray::Type(int32_t field, int32_t row) const {
    const char* e = Element(field, row);
    return e ? static_cast<VarType>(static_cast<unsigned char>(*e)) : VarType::Empty;
}

std::string_view PackedArray::Text(int32_t field, int32_t row) const {
    const char* e = Element(field, row);
    if (!e || static_cast<VarType>(static_cast<unsigned char>(*e)) != VarType::String) Raise(err::TypeMismatch);
    const auto largo = static_cast<unsigned char>(e[1]);
    if (largo < kLargo) return {e + 2, largo};
    return {e + 2 + sizeof(uint32_t), Leer<uint32_t>(e + 2)};
}

Variant PackedArray::Value(int32_t field, int32_t row) const {
    const char* e = Element(field, row);
    if (!e) return Variant();
    const char* v = e + 1;
    switch (static_cast<VarType>(static_cast<unsigned char>(*e))) {
    case VarType::Null: return Variant(Null);
    case VarType::String: return Variant(std::string(Text(field, row)));
    case VarType::Boolean: return Variant(Leer<bool>(v));
    case VarType::Byte: return Variant(Leer<uint8_t>(v));
    case VarType::Integer: return Variant(Leer<int16_t>(v));
    case VarType::Long: return Variant(Leer<int32_t>(v));
    case VarType::Single: return Variant(Leer<float>(v));
    case VarType::Double: return Variant(Leer<double>(v));
    default: return Variant();
    }
}

// A Variant array of packed rows, and its unpacking, live with the rows they read.
Variant Variant::Array(std::shared_ptr<const PackedArray> rows) {
    Variant v;
    auto data = std::make_unique<ArrayData>();
    // Bounds run field first and row second, so UBound(2) is the last row; with no rows the upper
    // bound is -1 and there are no elements.
    data->bounds = {{0, rows->Fields() - 1}, {0, rows->Rows() - 1}};
    data->packed = std::move(rows);
    data->unpacked = false;
    v.type_ = VarType::Array;
    v.a_ = std::move(data);
    return v;
}

void ArrayData::unpackRows() const {
    const int32_t fields = packed->Fields(), rows = packed->Rows();
    items.clear();
    // Looping fields inside rows puts element (f, r) at f + r × fields, the
    // first-subscript-fastest order of ArrayData::offset. Each Value call also finds its element
    // from the one before, through last_.
    items.reserve(static_cast<size_t>(fields) * static_cast<size_t>(rows));
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t f = 0; f < fields; ++f) items.push_back(packed->Value(f, r));
    unpacked = true;
}

}  // namespace vb
