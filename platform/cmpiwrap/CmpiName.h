// The name of a namespace, class, property, role or method. Names keep their spelling and compare without case.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace CmpiWrap {

class CmpiName {
public:
    CmpiName() = default;
    /// A null pointer, as CMPI passes for "none", gives the empty name.
    CmpiName(const char* text) : _text(text ? text : "") {}
    CmpiName(std::string text) : _text(std::move(text)) {}

    const std::string& str() const { return _text; }
    const char* c_str() const { return _text.c_str(); }
    bool empty() const { return _text.empty(); }
    std::size_t hash() const;

    bool operator==(const CmpiName& other) const { return _text.size() == other._text.size() && sameLetters(other); }

private:
    bool sameLetters(const CmpiName& other) const;

    std::string _text;
};

} // namespace CmpiWrap

template <>
struct std::hash<CmpiWrap::CmpiName> {
    std::size_t operator()(const CmpiWrap::CmpiName& name) const { return name.hash(); }
};
