/*
 * Parses the compact text in which the library declares its functions and finds the parameter for
 * a given argument position. Parsing consumes a view from left to right, and each call of
 * takeUntil returns one piece and leaves the rest. The stored names are copies, so the text need
 * not outlive the call.
 */
#include "rsl/library/Signature.h"

#include <algorithm>

namespace rsl {

namespace {

/// Removes the text up to a separator, and the separator, and returns the former.
std::string_view takeUntil(std::string_view& text, char separator)
{
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    const std::string_view head = text.substr(0, text.find(separator));
    // Without a separator the head is the whole text; the minimum then keeps the removal from
    // running past its end.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

bool takeSuffix(std::string_view& text, std::string_view suffix)
{
    const bool found = text.ends_with(suffix);
    if (found)
        text.remove_suffix(suffix.size());
    return found;
}

std::vector<Formal> parseFormals(std::string_view list)
{
    std::vector<Formal> formals;
    while (!list.empty()) {
        std::string_view text = takeUntil(list, ',');
        std::string_view word = takeUntil(text, ' ');
        Formal& formal = formals.emplace_back();
        formal.output = word == "output";
        if (formal.output)
            word = takeUntil(text, ' ');
        // Suffixes come off from the outside in, so "..." goes before "?" and "[]" last; "T[]"
        // leaves the word "T".
        formal.repeats = takeSuffix(word, "...");
        formal.optional = takeSuffix(word, "?") || formal.repeats;
        formal.type.length = takeSuffix(word, "[]") ? anyLength : 0;
        // A word that names no type becomes void, which accepts every type.
        formal.type.base = baseTypeNamed(word).value_or(BaseType::Void);
        formal.name = text;
    }
    return formals;
}

} // namespace

Signature Signature::parse(std::string_view text)
{
    Signature signature;
    signature.result = baseTypeNamed(takeUntil(text, ' ')).value_or(BaseType::Void);
    signature.name = takeUntil(text, '(');
    text = takeUntil(text, ')');
    // This must be read before the next line consumes the semicolon. In "(point, normal;)" it
    // finds one although no options follow.
    signature.takesOptions = text.find(';') != std::string_view::npos;
    signature.formals = parseFormals(takeUntil(text, ';'));
    signature.options = parseFormals(text);
    return signature;
}

const Formal* Signature::formalAt(size_t position) const
{
    if (position < formals.size())
        return &formals[position];
    // A repeating last parameter takes all later positions: for "(float, T, T, T...)" position 6
    // yields the fourth.
    return !formals.empty() && formals.back().repeats ? &formals.back() : nullptr;
}

} // namespace rsl
