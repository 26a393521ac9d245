// The step that the compare operations of enclosures, drives and logical drives share.
#pragma once

#include "ChangeMask.h"
#include "ElementList.h"

/// Finds the counterpart of `fresh` and leaves the bits to `markChanges(mask, counterpart)`.
template <class Change, class Element, class MarkChanges>
ChangeMask<Change> compareWithCounterpart(const Element& fresh, const ElementList<Element>& last, unsigned& index,
                                          MarkChanges markChanges) {
    ChangeMask<Change> mask;
    const int position = last.positionOf(fresh.identity());
    if (position < 0) {
        mask.set(Change::NoCounterpart);
    } else {
        index = static_cast<unsigned>(position);
        markChanges(mask, last[index]);
    }
    return mask;
}
