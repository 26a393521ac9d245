// The list in which a controller hands out its enclosures, drives or logical drives.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

/// An immutable, indexed sequence: a copy and a look-up cost the same whatever its length.
/// To make one, collect the elements in a vector.
template <class Element>
class ElementList {
public:
    using value_type = Element;
    using const_iterator = typename std::vector<Element>::const_iterator;
    using Identity = typename Element::Identity;

    ElementList() : ElementList(std::vector<Element>()) {}
    ElementList(std::initializer_list<Element> elements) : ElementList(std::vector<Element>(elements)) {}
    explicit ElementList(std::vector<Element> elements) : _contents(indexed(std::move(elements))) {}

    // Copied also where it could be moved, so that no list is ever left without contents.
    ElementList(const ElementList&) = default;
    ElementList& operator=(const ElementList&) = default;
    ~ElementList() = default;

    const_iterator begin() const { return _contents->elements.begin(); }
    const_iterator end() const { return _contents->elements.end(); }
    std::size_t size() const { return _contents->elements.size(); }
    bool empty() const { return _contents->elements.empty(); }
    const Element& operator[](std::size_t position) const { return _contents->elements[position]; }

    /// The position of the element, or -1.
    int positionOf(const Identity& identity) const { return lookUp(_contents->byIdentity, identity); }
    /// Drives only: the position of the drive with that `getId()`, or -1.
    int positionOfId(int id) const {
        static_assert(kHasId);
        return lookUp(_contents->byId, id);
    }

    /// The element, or null. It lives as long as these contents do.
    const Element* find(const Identity& identity) const {
        const int position = positionOf(identity);
        return position < 0 ? nullptr : &(*this)[static_cast<std::size_t>(position)];
    }

    /// Calls `modify(Element&)` on each element in order. Copies of the list keep what they held.
    template <class Modify>
    void modifyEach(Modify modify) {
        std::vector<Element> elements = _contents->elements;
        for (Element& element : elements) {
            modify(element);
        }
        _contents = indexed(std::move(elements));
    }

    /// The elements that have no counterpart in `other`.
    ElementList without(const ElementList& other) const {
        std::vector<Element> rest;
        for (const Element& element : *this) {
            if (other.positionOf(element.identity()) < 0) {
                rest.push_back(element);
            }
        }
        return ElementList(std::move(rest));
    }

private:
    static constexpr bool kHasId = requires(const Element& element) { element.getId(); };

    struct Contents {
        std::vector<Element> elements;
        std::unordered_map<Identity, int> byIdentity;
        std::unordered_map<int, int> byId;
    };

    static std::shared_ptr<const Contents> indexed(std::vector<Element> elements) {
        auto contents = std::make_shared<Contents>();
        contents->elements = std::move(elements);
        int position = 0;
        for (const Element& element : contents->elements) {
            contents->byIdentity.emplace(element.identity(), position);
            if constexpr (kHasId) {
                contents->byId.emplace(element.getId(), position);
            }
            ++position;
        }
        return contents;
    }

    template <class Key>
    static int lookUp(const std::unordered_map<Key, int>& index, const Key& key) {
        const auto found = index.find(key);
        return found == index.end() ? -1 : found->second;
    }

    std::shared_ptr<const Contents> _contents;
};
