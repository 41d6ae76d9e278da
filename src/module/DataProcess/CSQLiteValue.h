#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Vexmira
{

// One value bound to a '?' placeholder of a statement: NULL, an integer, a real number or a text.
// Integers of every width (and bool as 0/1) become 64-bit integers; texts are bound as given.
class CSQLiteValue
{
public:
    // A borrowed text (Borrow) is not copied: it must outlive the statement call it is given to.
    using Storage = std::variant<std::monostate, int64_t, double, std::string, std::string_view>;

    CSQLiteValue() = default;
    CSQLiteValue(std::nullptr_t) {}

    template <std::integral T> CSQLiteValue(T value) : m_value(static_cast<int64_t>(value)) {}

    template <std::floating_point T> CSQLiteValue(T value) : m_value(static_cast<double>(value)) {}

    CSQLiteValue(const std::string& text) : m_value(text) {}
    CSQLiteValue(std::string&& text) : m_value(std::move(text)) {}
    CSQLiteValue(std::string_view text) : m_value(std::string(text)) {}

    // Fixed character fields of row records and string literals: up to the first zero byte,
    // never past the end of the array.
    template <std::size_t N>
    CSQLiteValue(const char (&text)[N]) : m_value(std::string(text, text + FieldLength(text, N)))
    {
    }

    // A fixed character field bound in place, up to its first zero byte: for writes of many rows
    // whose records outlive each call.
    template <std::size_t N> static CSQLiteValue Borrow(const char (&text)[N])
    {
        CSQLiteValue value;
        value.m_value = std::string_view(text, FieldLength(text, N));
        return value;
    }

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_value); }
    const Storage& Get() const { return m_value; }

private:
    static std::size_t FieldLength(const char* text, std::size_t size)
    {
        std::size_t length = 0;
        while (length < size && text[length] != '\0')
            ++length;
        return length;
    }

    Storage m_value;
};

// The values of one statement, in placeholder order.
using CSQLiteParams = std::vector<CSQLiteValue>;

} // namespace Vexmira
