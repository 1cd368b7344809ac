/*
 * Implements Variant as a kind tag, a union for numbers and Booleans, a string and an owned
 * ArrayData. Each constructor sets the tag and its member; copies duplicate the ArrayData, and
 * moves leave the source Empty. ReDim builds a fresh array of Empty elements, while ReDimPreserve
 * resizes one in place after change() unpacks it and drops any packed rows. Equality unpacks both
 * arrays before comparing bounds and items.
 */
#include "Variant.h"

#include <limits>

namespace vb {

namespace {
// Example: 3000000000 is outside the 32-bit range and raises Overflow (6) rather than wrapping.
int32_t checkedLong(long long v) {
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        Raise(err::Overflow);
    return static_cast<int32_t>(v);
}

// Bounds come in (lower, upper) pairs, so the list must have an even count; the callers give two
// or four.
std::vector<ArrayData::Bound> makeBounds(std::initializer_list<int32_t> b) {
    std::vector<ArrayData::Bound> out;
    for (auto it = b.begin(); it != b.end(); it += 2) out.push_back({*it, *(it + 1)});
    return out;
}

// The product of the dimensions' counts: (1 To 3, 0 To 4) gives 3 × 5 = 15, and any dimension
// whose ub is below its lb gives 0.
size_t totalCount(const std::vector<ArrayData::Bound>& bounds) {
    size_t n = 1;
    for (const auto& b : bounds) n *= static_cast<size_t>(b.count());
    return n;
}
}  // namespace

// d_ is the union's widest member, so zeroing it clears every narrower one before a constructor
// sets its own.
Variant::Variant() noexcept : type_(VarType::Empty), d_(0) {}
Variant::Variant(NullType) noexcept : type_(VarType::Null), d_(0) {}
Variant::Variant(bool v) noexcept : type_(VarType::Boolean), d_(0) { b_ = v; }
Variant::Variant(uint8_t v) noexcept : type_(VarType::Byte), d_(0) { byte_ = v; }
Variant::Variant(int16_t v) noexcept : type_(VarType::Integer), d_(0) { i16_ = v; }
Variant::Variant(int32_t v) noexcept : type_(VarType::Long), d_(0) { i32_ = v; }
Variant::Variant(long v) : type_(VarType::Long), d_(0) { i32_ = checkedLong(v); }
Variant::Variant(long long v) : type_(VarType::Long), d_(0) { i32_ = checkedLong(v); }
Variant::Variant(float v) noexcept : type_(VarType::Single), d_(0) { f_ = v; }
Variant::Variant(double v) noexcept : type_(VarType::Double), d_(v) {}
Variant::Variant(const char* v) : type_(VarType::String), d_(0), s_(v ? v : "") {}
Variant::Variant(std::string v) noexcept : type_(VarType::String), d_(0), s_(std::move(v)) {}

// The ArrayData is copied whole, items included; its packed rows, held by a shared_ptr, end up
// shared by both copies.
Variant::Variant(const Variant& o) : type_(o.type_), d_(o.d_), s_(o.s_) {
    if (o.a_) a_ = std::make_unique<ArrayData>(*o.a_);
}
Variant::Variant(Variant&& o) noexcept
    : type_(o.type_), d_(o.d_), s_(std::move(o.s_)), a_(std::move(o.a_)) {
    // The source is tagged Empty so that it reads as never assigned.
    o.type_ = VarType::Empty;
}
Variant& Variant::operator=(const Variant& o) {
    if (this != &o) {
        // Copying first and then moving leaves *this unchanged if the copy throws.
        Variant copy(o);
        *this = std::move(copy);
    }
    return *this;
}
Variant& Variant::operator=(Variant&& o) noexcept {
    if (this != &o) {
        type_ = o.type_;
        d_ = o.d_;
        s_ = std::move(o.s_);
        a_ = std::move(o.a_);
        o.type_ = VarType::Empty;
    }
    return *this;
}
Variant::~Variant() = default;

void Variant::clear() noexcept {
    type_ = VarType::Empty;
    d_ = 0;
    s_.clear();
    a_.reset();
}

void Variant::setString(std::string_view v) {
    // Any array is dropped first, so an array value also becomes plain text.
    a_.reset();
    type_ = VarType::String;
    d_ = 0;
    s_.assign(v.data(), v.size());
}

bool Variant::isNumber() const noexcept {
    switch (type_) {
    case VarType::Boolean:
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double: return true;
    default: return false;
    }
}

const std::string& Variant::str() const {
    if (type_ != VarType::String) Raise(err::TypeMismatch);
    return s_;
}

bool Variant::boolean() const {
    if (type_ != VarType::Boolean) Raise(err::TypeMismatch);
    return b_;
}

double Variant::number() const {
    switch (type_) {
    case VarType::Boolean: return b_ ? -1.0 : 0.0;
    case VarType::Byte: return byte_;
    case VarType::Integer: return i16_;
    case VarType::Long: return i32_;
    case VarType::Single: return f_;
    case VarType::Double: return d_;
    default: Raise(err::TypeMismatch);
    }
}

// ---- arrays ----

Variant Variant::Array(int32_t lb, int32_t ub) {
    Variant v;
    v.ReDim(lb, ub);
    return v;
}

Variant Variant::Array(int32_t lb1, int32_t ub1, int32_t lb2, int32_t ub2) {
    Variant v;
    v.ReDim(lb1, ub1, lb2, ub2);
    return v;
}

// The new array is built before clear(), so a failing allocation leaves the old value as it was.
void Variant::ReDim(int32_t lb, int32_t ub) {
    auto data = std::make_unique<ArrayData>();
    data->bounds = makeBounds({lb, ub});
    data->items.resize(totalCount(data->bounds));
    clear();
    type_ = VarType::Array;
    a_ = std::move(data);
}

void Variant::ReDim(int32_t lb1, int32_t ub1, int32_t lb2, int32_t ub2) {
    auto data = std::make_unique<ArrayData>();
    data->bounds = makeBounds({lb1, ub1, lb2, ub2});
    data->items.resize(totalCount(data->bounds));
    clear();
    type_ = VarType::Array;
    a_ = std::move(data);
}

const PackedArray* Variant::Packed() const { return a_ ? a_->packed.get() : nullptr; }

void Variant::ReDimPreserve(int32_t lb, int32_t ub) {
    if (!isArray()) {
        ReDim(lb, ub);
        return;
    }
    ArrayData& a = array();
    // change() unpacks packed rows into items and lets the rows go, so the resize below acts on
    // real elements.
    a.change();
    if (a.bounds.size() != 1) Raise(err::SubscriptOutOfRange);
    // Elements keep their position counted from the lower bound, as the runtime does.
    a.bounds[0] = {lb, ub};
    // Example: resizing (1 To 3) to (0 To 4) keeps the three elements at positions 0..2, now
    // subscripts 0..2, and two Empty ones follow.
    a.items.resize(totalCount(a.bounds));
}

void Variant::ReDimPreserve(int32_t lb1, int32_t ub1, int32_t lb2, int32_t ub2) {
    if (!isArray()) {
        ReDim(lb1, ub1, lb2, ub2);
        return;
    }
    ArrayData& a = array();
    a.change();
    // Only the second dimension may change; the first must keep exactly the same bounds.
    if (a.bounds.size() != 2 || a.bounds[0] != ArrayData::Bound{lb1, ub1})
        Raise(err::SubscriptOutOfRange);
    // The first subscript varies fastest, so growing or shrinking the last dimension only
    // adds or drops whole columns at the end.
    a.bounds[1] = {lb2, ub2};
    // Example: resizing (0 To 2, 0 To 1) to (0 To 2, 0 To 3) grows 6 items to 12, and the two new
    // columns are Empty.
    a.items.resize(totalCount(a.bounds));
}

int Variant::dims() const { return a_ ? static_cast<int>(a_->bounds.size()) : 0; }

// A value that is not an array raises 13 from array() before the dimension is checked.
int32_t Variant::LBound(int dim) const {
    const ArrayData& a = array();
    if (dim < 1 || dim > static_cast<int>(a.bounds.size())) Raise(err::SubscriptOutOfRange);
    return a.bounds[dim - 1].lb;
}

int32_t Variant::UBound(int dim) const {
    const ArrayData& a = array();
    if (dim < 1 || dim > static_cast<int>(a.bounds.size())) Raise(err::SubscriptOutOfRange);
    return a.bounds[dim - 1].ub;
}

bool operator==(const Variant& a, const Variant& b) {
    // Different kinds never compare equal, so Integer 1 and Long 1 differ.
    if (a.type_ != b.type_) return false;
    switch (a.type_) {
    case VarType::Empty:
    case VarType::Null: return true;
    case VarType::Boolean: return a.b_ == b.b_;
    case VarType::Byte: return a.byte_ == b.byte_;
    case VarType::Integer: return a.i16_ == b.i16_;
    case VarType::Long: return a.i32_ == b.i32_;
    case VarType::Single: return a.f_ == b.f_;
    case VarType::Double: return a.d_ == b.d_;
    case VarType::String: return a.s_ == b.s_;
    case VarType::Array:
        // unpack can be called on a const array because items is mutable. The elements are then
        // compared one by one by this same operator.
        a.a_->unpack();
        b.a_->unpack();
        return a.a_->bounds == b.a_->bounds && a.a_->items == b.a_->items;
    }
    return false;
}

}  // namespace vb
