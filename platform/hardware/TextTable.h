// The look-up behind the ...ToStr functions.
#pragma once

#include <initializer_list>

template <class Value>
struct ValueText {
    Value value;
    const char* text;
};

template <class Value>
const char* textOf(Value value, std::initializer_list<ValueText<Value>> table, const char* otherwise = "Unknown") {
    for (const ValueText<Value>& row : table) {
        if (row.value == value) {
            return row.text;
        }
    }
    return otherwise;
}
