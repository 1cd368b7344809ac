#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Error.h"
#include "Exporta.h"

namespace vb {

// The runtime's type codes (VarType), kept so code can test a value's kind as the program does.
enum class VarType : uint16_t {
    Empty = 0,
    Null = 1,
    Integer = 2,  // 16-bit
    Long = 3,     // 32-bit
    Single = 4,
    Double = 5,
    String = 8,
    Boolean = 11,
    Byte = 17,
    Array = 0x200C,  // array of Variant
};

struct NullType {
    friend bool operator==(NullType, NullType) { return true; }
};
inline constexpr NullType Null{};

class ArrayData;
class PackedArray;
class Variant;
VB_EXPORTA bool operator==(const Variant& a, const Variant& b);

// A value of any of the runtime's kinds: Empty (never assigned), Null (no value), a number,
// text or Boolean, or an array of Variants with one or two dimensions and bounds of its own.
// Assignment copies, arrays included.
class VB_EXPORTA Variant {
public:
    Variant() noexcept;
    Variant(NullType) noexcept;
    Variant(bool v) noexcept;
    Variant(uint8_t v) noexcept;
    Variant(int16_t v) noexcept;
    Variant(int32_t v) noexcept;
    Variant(long v);       // stored as Long; overflow (6) when it does not fit
    Variant(long long v);  // idem
    Variant(float v) noexcept;
    Variant(double v) noexcept;
    Variant(const char* v);
    Variant(std::string v) noexcept;

    Variant(const Variant& o);
    Variant(Variant&& o) noexcept;
    Variant& operator=(const Variant& o);
    Variant& operator=(Variant&& o) noexcept;
    ~Variant();

    // Makes the value the text `v` in the room of the text it held before: a buffer filled again
    // and again (one line of a file after another) then allocates only when a text outgrows it.
    void setString(std::string_view v);

    VarType type() const noexcept { return type_; }
    bool isEmpty() const noexcept { return type_ == VarType::Empty; }
    bool isNull() const noexcept { return type_ == VarType::Null; }
    bool isArray() const noexcept { return type_ == VarType::Array; }
    bool isString() const noexcept { return type_ == VarType::String; }
    // Boolean, Byte, Integer, Long, Single or Double.
    bool isNumber() const noexcept;

    // Raw access without conversion; a value of another kind raises type mismatch (13).
    const std::string& str() const;
    bool boolean() const;
    // The numeric value of a number or Boolean (True is -1); other kinds raise 13.
    double number() const;

    // Arrays. Bounds are inclusive; an upper bound below the lower one gives no elements.
    static Variant Array(int32_t lb, int32_t ub);
    static Variant Array(int32_t lb1, int32_t ub1, int32_t lb2, int32_t ub2);
    // The (field, row) array of packed rows, bounds from 0. Its elements stay packed until one
    // is first reached by subscript; copies share them.
    static Variant Array(std::shared_ptr<const PackedArray> rows);
    // The packed rows the array was made from, while no element has been changed; else none.
    const PackedArray* Packed() const;
    // ReDim: the value becomes a new array of Empty elements.
    void ReDim(int32_t lb, int32_t ub);
    void ReDim(int32_t lb1, int32_t ub1, int32_t lb2, int32_t ub2);
    // ReDim Preserve: only the last dimension may change; the contents that still fit stay.
    void ReDimPreserve(int32_t lb, int32_t ub);
    void ReDimPreserve(int32_t lb1, int32_t ub1, int32_t lb2, int32_t ub2);
    int dims() const;                   // 0 for a value that is not an array
    int32_t LBound(int dim = 1) const;  // 9 for a dimension the array lacks, 13 for no array
    int32_t UBound(int dim = 1) const;
    Variant& operator()(int32_t i);
    const Variant& operator()(int32_t i) const;
    Variant& operator()(int32_t i, int32_t j);
    const Variant& operator()(int32_t i, int32_t j) const;

    // Same kind and same value (arrays: same bounds and equal elements).
    friend bool operator==(const Variant& a, const Variant& b);

private:
    void clear() noexcept;
    ArrayData& array();
    const ArrayData& array() const;

    VarType type_;
    union {
        bool b_;
        uint8_t byte_;
        int16_t i16_;
        int32_t i32_;
        float f_;
        double d_;
    };
    std::string s_;
    std::unique_ptr<ArrayData> a_;
};

class VB_EXPORTA ArrayData {
public:
    struct Bound {
        int32_t lb;
        int32_t ub;
        int32_t count() const { return ub >= lb ? ub - lb + 1 : 0; }
        friend bool operator==(const Bound&, const Bound&) = default;
    };
    std::vector<Bound> bounds;  // one or two
    // The elements, first subscript fastest. An array made from packed rows holds them in
    // `packed` and unpacks them here when the first is reached; a change of an element lets the
    // packed rows go, since they no longer tell the array's contents.
    mutable std::vector<Variant> items;
    std::shared_ptr<const PackedArray> packed;
    mutable bool unpacked = true;

    size_t offset(int32_t i) const;
    size_t offset(int32_t i, int32_t j) const;
    void unpack() const {
        if (!unpacked) unpackRows();
    }
    void change() {
        unpack();
        packed.reset();
    }

private:
    void unpackRows() const;
};

// Subscripts are inline: the server and the program read and fill arrays an element at a time.
inline size_t ArrayData::offset(int32_t i) const {
    if (bounds.size() == 1 && i >= bounds[0].lb && i <= bounds[0].ub) return static_cast<size_t>(i - bounds[0].lb);
    Raise(err::SubscriptOutOfRange);
}

inline size_t ArrayData::offset(int32_t i, int32_t j) const {
    if (bounds.size() == 2) {
        const Bound& b0 = bounds[0];
        const Bound& b1 = bounds[1];
        if (i >= b0.lb && i <= b0.ub && j >= b1.lb && j <= b1.ub)
            return static_cast<size_t>(i - b0.lb) + static_cast<size_t>(j - b1.lb) * static_cast<size_t>(b0.count());
    }
    Raise(err::SubscriptOutOfRange);
}

inline Variant& Variant::operator()(int32_t i) {
    ArrayData& a = array();
    a.change();
    return a.items[a.offset(i)];
}
inline const Variant& Variant::operator()(int32_t i) const {
    const ArrayData& a = array();
    a.unpack();
    return a.items[a.offset(i)];
}
inline Variant& Variant::operator()(int32_t i, int32_t j) {
    ArrayData& a = array();
    a.change();
    return a.items[a.offset(i, j)];
}
inline const Variant& Variant::operator()(int32_t i, int32_t j) const {
    const ArrayData& a = array();
    a.unpack();
    return a.items[a.offset(i, j)];
}

inline ArrayData& Variant::array() {
    if (!a_) Raise(err::TypeMismatch);
    return *a_;
}
inline const ArrayData& Variant::array() const {
    if (!a_) Raise(err::TypeMismatch);
    return *a_;
}

// Helpers for the (column, row) result sets the server hands back.
inline int32_t RowCount(const Variant& v) { return v.UBound(2) - v.LBound(2) + 1; }

}  // namespace vb
