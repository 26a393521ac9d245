// CIM values and arrays of them. They are plain C++ values: no broker is involved until one is handed over.
#pragma once

#include "CmpiDateTime.h"

#include <cmpidt.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace CmpiWrap {

class CmpiData;
class CmpiObjectPath;

/// The CMPI type code of a C++ type. An enumeration has that of its underlying type.
template <class T>
inline constexpr CMPIType kCmpiType = CMPI_null;
template <class T>
requires std::is_enum_v<T>
inline constexpr CMPIType kCmpiType<T> = kCmpiType<std::underlying_type_t<T>>;
// clang-format off
template <> inline constexpr CMPIType kCmpiType<bool> = CMPI_boolean;
template <> inline constexpr CMPIType kCmpiType<std::uint8_t> = CMPI_uint8;
template <> inline constexpr CMPIType kCmpiType<std::uint16_t> = CMPI_uint16;
template <> inline constexpr CMPIType kCmpiType<std::uint32_t> = CMPI_uint32;
template <> inline constexpr CMPIType kCmpiType<std::uint64_t> = CMPI_uint64;
template <> inline constexpr CMPIType kCmpiType<std::int8_t> = CMPI_sint8;
template <> inline constexpr CMPIType kCmpiType<std::int16_t> = CMPI_sint16;
template <> inline constexpr CMPIType kCmpiType<std::int32_t> = CMPI_sint32;
template <> inline constexpr CMPIType kCmpiType<std::int64_t> = CMPI_sint64;
template <> inline constexpr CMPIType kCmpiType<float> = CMPI_real32;
template <> inline constexpr CMPIType kCmpiType<double> = CMPI_real64;
template <> inline constexpr CMPIType kCmpiType<std::string> = CMPI_string;
// clang-format on

template <class T>
concept CmpiScalar = std::is_scalar_v<T> && kCmpiType<T>
!= CMPI_null;

/// Elements of one type; each is null until it is set.
class CmpiArray {
public:
    CmpiArray(std::size_t size, CMPIType elementType);

    CMPIType getElementType() const { return _elementType; }
    std::size_t size() const;
    const std::vector<CmpiData>& elements() const { return _elements; }

    /// Both throw CMPI_RC_ERR_NO_SUCH_PROPERTY past the end.
    const CmpiData& getElementAt(std::size_t index) const;
    /// Throws CMPI_RC_ERR_TYPE_MISMATCH for a value of another type.
    void setElementAt(std::size_t index, CmpiData value);

private:
    void requireIndex(std::size_t index) const;

    CMPIType _elementType;
    std::vector<CmpiData> _elements;
};

/// One typed value, or null. Its CIM type is that of the C++ value it is made from: a plain 2 is a sint32.
class CmpiData {
public:
    CmpiData() = default;
    template <CmpiScalar T>
    CmpiData(T value) : _type(kCmpiType<T>) {
        std::memcpy(&_value.emplace<CMPIValue>(), &value, sizeof value);
    }
    CmpiData(const char* text);
    CmpiData(std::string_view text);
    CmpiData(std::string text);
    CmpiData(CmpiDateTime time);
    CmpiData(CmpiObjectPath path);
    CmpiData(CmpiArray array);

    static CmpiData null(CMPIType type);
    /// A boolean, character or number, in the member of the union that the type names.
    static CmpiData scalar(CMPIType type, const CMPIValue& value);

    // Out of line, as hundreds of call sites make and drop values.
    CmpiData(const CmpiData& other);
    CmpiData(CmpiData&& other) noexcept;
    CmpiData& operator=(const CmpiData& other);
    CmpiData& operator=(CmpiData&& other) noexcept;
    ~CmpiData();

    CMPIType getType() const { return _type; }
    bool isNull() const { return std::holds_alternative<std::monostate>(_value); }

    // Nothing is converted: each of these throws CMPI_RC_ERR_TYPE_MISMATCH for another type, and for null.
    template <CmpiScalar T>
    T as() const {
        T value{};
        std::memcpy(&value, &asScalar(kCmpiType<T>), sizeof value);
        return value;
    }
    const CMPIValue& asScalar(CMPIType type) const;
    const std::string& asString() const;
    const CmpiDateTime& asDateTime() const;
    const CmpiObjectPath& asPath() const;
    const CmpiArray& asArray() const;

    /// Any value as text; null gives the empty text.
    std::string str() const;

private:
    template <class T>
    const T& held(CMPIType type) const;

    CMPIType _type = CMPI_null;
    std::variant<std::monostate, CMPIValue, std::string, CmpiDateTime, std::shared_ptr<const CmpiObjectPath>, CmpiArray>
        _value;
};

CmpiArray makeCmpiArray(std::size_t size, CMPIType elementType);

template <class T>
requires(kCmpiType<T> != CMPI_null) CmpiArray makeCmpiArray(const std::vector<T>& values) {
    CmpiArray array(values.size(), kCmpiType<T>);
    for (std::size_t i = 0; i < values.size(); ++i) {
        array.setElementAt(i, values[i]);
    }
    return array;
}

template <CmpiScalar T>
CmpiArray makeCmpiArray(std::initializer_list<T> values) {
    return makeCmpiArray(std::vector<T>(values));
}

CmpiArray makeStringArray(std::initializer_list<std::string_view> values);
CmpiArray makeUint16Array(std::initializer_list<std::uint16_t> values);

} // namespace CmpiWrap
