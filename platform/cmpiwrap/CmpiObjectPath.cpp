/*
 * Compares, hashes and prints object paths. Equality and isReturnedAs share one recursive
 * comparison, samePath, and differ only in how two string keys are matched. The hash leaves out
 * the host and the namespace because equality ignores the one and lets a missing other match, so a
 * change to what samePath tolerates needs the same change in hash.
 */
#include "CmpiObjectPath.h"

#include "WireText.h"

#include <algorithm>

namespace CmpiWrap {
namespace {

constexpr std::size_t kUsualKeyCount = 4;

bool isReference(const CmpiData& key) {
    return key.getType() == CMPI_ref && !key.isNull();
}

bool isText(const CmpiData& key) {
    return key.getType() == CMPI_string && !key.isNull();
}

/// Keys other than references go by their text, as object managers change a number's type on the way.
template <class SameText>
bool samePath(const CmpiObjectPath& own, const CmpiObjectPath& other, const SameText& sameText) {
    // An empty namespace matches both of two different ones, so equality is not transitive: paths
    // in a and b each equal one without a namespace, but not each other.
    if (own.getClassName() != other.getClassName() || !own.isInNameSpace(other.getNameSpace()) ||
        own.getKeys().size() != other.getKeys().size()) {
        return false;
    }
    return std::ranges::all_of(own.getKeys(), [&](const NamedValue& key) {
        const CmpiData* theirs = other.getKeys().find(key.name);
        if (!theirs || isReference(key.value) != isReference(*theirs)) {
            return false;
        }
        if (isReference(key.value)) {
            return samePath(key.value.asPath(), theirs->asPath(), sameText);
        }
        // Only a pair of strings goes to sameText; a string against a number is compared by the
        // text of both.
        return isText(key.value) && isText(*theirs) ? sameText(key.value.asString(), theirs->asString())
                                                    : key.value.str() == theirs->str();
    });
}

std::size_t keyHash(const CmpiData& key) {
    if (isReference(key)) {
        return key.asPath().hash();
    }
    const std::hash<std::string> textHash;
    return isText(key) ? textHash(key.asString()) : textHash(key.str());
}

std::string keyText(const CmpiData& key) {
    if (key.getType() != CMPI_string && key.getType() != CMPI_ref && key.getType() != CMPI_dateTime) {
        return key.str();
    }
    std::string quoted = "\"";
    for (const char c : key.str()) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

void CmpiObjectPath::addKey(CmpiName name, CmpiData value) {
    _keys.reserve(kUsualKeyCount);
    _keys.set(std::move(name), std::move(value));
}

bool CmpiObjectPath::isInNameSpace(const CmpiName& nameSpace) const {
    return _nameSpace.empty() || nameSpace.empty() || _nameSpace == nameSpace;
}

std::string CmpiObjectPath::str() const {
    std::string text = _nameSpace.empty() ? _className.str() : _nameSpace.str() + ':' + _className.str();
    // The exchange yields '.' before the first key and ',' before the later ones, as in
    // Class.A=1,B=2.
    char separator = '.';
    for (const auto& [name, value] : _keys) {
        text += std::exchange(separator, ',') + name.str() + '=' + keyText(value);
    }
    return text;
}

bool CmpiObjectPath::operator==(const CmpiObjectPath& other) const {
    return samePath(*this, other, std::equal_to<>());
}

std::size_t CmpiObjectPath::hash() const {
    // A sum, so that the order of the keys does not count; the odd factor ties each value to its name.
    std::size_t sum = _className.hash();
    for (const auto& [name, value] : _keys) {
        // An odd factor can be inverted modulo a power of two, so no bits of the value's hash are
        // lost.
        sum += (name.hash() | 1U) * keyHash(value);
    }
    return sum;
}

// The order matters: this path's text goes first and the requested one second, inside reference
// keys too.
bool CmpiObjectPath::isReturnedAs(const CmpiObjectPath& requested) const {
    return samePath(*this, requested, textIsReturnedAs);
}

} // namespace CmpiWrap
