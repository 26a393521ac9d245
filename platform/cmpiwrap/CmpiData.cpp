/*
 * Keeps each value as a CMPI type code beside a variant, and the two have to agree. Constructors
 * and scalar() set both; null() sets only the code, so a null still has a type. The typed getters
 * go through held(), which compares both and throws on a mismatch. str() picks a getter by type
 * and, for an array, runs again on each element.
 */
#include "CmpiData.h"

#include "CmpiObjectPath.h"
#include "CmpiStatus.h"

#include <utility>

namespace CmpiWrap {
namespace {

[[noreturn]] void throwTypeMismatch(CMPIType wanted, const CmpiData& found) {
    throw CmpiStatus(CMPI_RC_ERR_TYPE_MISMATCH,
                     "expected a value of CMPI type " + std::to_string(wanted) + ", found " +
                         (found.isNull() ? "null" : "type " + std::to_string(found.getType())));
}

std::string scalarText(CMPIType type, const CMPIValue& value) {
    // clang-format off
    switch (type) {
    case CMPI_boolean: return value.boolean != 0 ? "true" : "false";
    case CMPI_char16: return std::to_string(value.char16);
    case CMPI_uint8: return std::to_string(value.uint8);
    case CMPI_uint16: return std::to_string(value.uint16);
    case CMPI_uint32: return std::to_string(value.uint32);
    case CMPI_uint64: return std::to_string(value.uint64);
    case CMPI_sint8: return std::to_string(value.sint8);
    case CMPI_sint16: return std::to_string(value.sint16);
    case CMPI_sint32: return std::to_string(value.sint32);
    case CMPI_sint64: return std::to_string(value.sint64);
    // std::to_string writes six decimals for real numbers: 0.5 becomes 0.500000.
    case CMPI_real32: return std::to_string(value.real32);
    default: return std::to_string(value.real64);
    }
    // clang-format on
}

std::string arrayText(const CmpiArray& array) {
    std::string text = "{";
    const char* separator = "";
    for (const CmpiData& element : array.elements()) {
        // exchange gives the old separator and leaves a comma for the next round. A null element
        // adds no text, so 1, null, 3 gives {1,,3}.
        text += std::exchange(separator, ",") + element.str();
    }
    return text + '}';
}

} // namespace

CmpiArray::CmpiArray(std::size_t size, CMPIType elementType)
    : _elementType(elementType), _elements(size, CmpiData::null(elementType)) {}

std::size_t CmpiArray::size() const {
    return _elements.size();
}

const CmpiData& CmpiArray::getElementAt(std::size_t index) const {
    requireIndex(index);
    return _elements[index];
}

void CmpiArray::setElementAt(std::size_t index, CmpiData value) {
    requireIndex(index);
    // A null is held to this too: null(CMPI_string) fits a string array, but a default CmpiData
    // has type CMPI_null and is refused.
    if (value.getType() != _elementType) {
        throwTypeMismatch(_elementType, value);
    }
    _elements[index] = std::move(value);
}

void CmpiArray::requireIndex(std::size_t index) const {
    if (index >= size()) {
        throw CmpiStatus(CMPI_RC_ERR_NO_SUCH_PROPERTY,
                         "no element " + std::to_string(index) + " in an array of " + std::to_string(size()));
    }
}

CmpiData::CmpiData(const char* text) : CmpiData(std::string(text)) {}
CmpiData::CmpiData(std::string_view text) : CmpiData(std::string(text)) {}
CmpiData::CmpiData(std::string text) : _type(CMPI_string), _value(std::move(text)) {}
CmpiData::CmpiData(CmpiDateTime time) : _type(CMPI_dateTime), _value(time) {}
// The path sits behind a pointer because the header only declares CmpiObjectPath. Copies of the
// value share one path, which is why it is const.
CmpiData::CmpiData(CmpiObjectPath path)
    : _type(CMPI_ref), _value(std::make_shared<const CmpiObjectPath>(std::move(path))) {}
// _type is declared before _value, so the element type is read before the array is moved away.
CmpiData::CmpiData(CmpiArray array)
    : _type(static_cast<CMPIType>(array.getElementType() | CMPI_ARRAY)), _value(std::move(array)) {}

CmpiData CmpiData::null(CMPIType type) {
    CmpiData data;
    data._type = type;
    return data;
}

CmpiData CmpiData::scalar(CMPIType type, const CMPIValue& value) {
    if (type == CMPI_boolean) {
        // CMPI counts any non-zero byte as true; a C++ bool must be 0 or 1.
        return value.boolean != 0;
    }
    // The union is kept whole and only the type says which member counts, so the caller must pass
    // the type of the member it filled.
    CmpiData data = null(type);
    data._value = value;
    return data;
}

CmpiData::CmpiData(const CmpiData& other) = default;
// A moved-from value keeps its type and its variant alternative, so isNull() does not become true
// for it.
CmpiData::CmpiData(CmpiData&& other) noexcept = default;
CmpiData& CmpiData::operator=(const CmpiData& other) = default;
CmpiData& CmpiData::operator=(CmpiData&& other) noexcept = default;
CmpiData::~CmpiData() = default;

template <class T>
const T& CmpiData::held(CMPIType type) const {
    // Both tests are needed. All scalars share the CMPIValue alternative, so only the code tells a
    // uint16 from a sint32; a null may have the right code but holds no alternative to return.
    const T* value = std::get_if<T>(&_value);
    if (!value || _type != type) {
        throwTypeMismatch(type, *this);
    }
    return *value;
}

const CMPIValue& CmpiData::asScalar(CMPIType type) const {
    return held<CMPIValue>(type);
}

const std::string& CmpiData::asString() const {
    return held<std::string>(CMPI_string);
}

const CmpiDateTime& CmpiData::asDateTime() const {
    return held<CmpiDateTime>(CMPI_dateTime);
}

const CmpiObjectPath& CmpiData::asPath() const {
    return *held<std::shared_ptr<const CmpiObjectPath>>(CMPI_ref);
}

const CmpiArray& CmpiData::asArray() const {
    // With the flag added to the value's own type, an array of whatever element type matches
    // itself, while a scalar never does. A null array still fails, on the variant.
    return held<CmpiArray>(static_cast<CMPIType>(_type | CMPI_ARRAY));
}

std::string CmpiData::str() const {
    // This has to come first: a null can carry a type as well, and the getters below would throw
    // for it.
    if (isNull()) {
        return {};
    }
    switch (_type) {
    case CMPI_string:
        return asString();
    case CMPI_dateTime:
        return asDateTime().str();
    case CMPI_ref:
        return asPath().str();
    default:
        return (_type & CMPI_ARRAY) != 0 ? arrayText(asArray()) : scalarText(_type, asScalar(_type));
    }
}

CmpiArray makeCmpiArray(std::size_t size, CMPIType elementType) {
    return {size, elementType};
}

CmpiArray makeStringArray(std::initializer_list<std::string_view> values) {
    CmpiArray array(values.size(), CMPI_string);
    std::size_t index = 0;
    for (const std::string_view value : values) {
        array.setElementAt(index++, value);
    }
    return array;
}

CmpiArray makeUint16Array(std::initializer_list<std::uint16_t> values) {
    return makeCmpiArray(values);
}

} // namespace CmpiWrap
