#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace support::Extensions {

// The text with regular-expression escapes replaced by their characters, in UTF-8:
//   \a \b \t \n \v \f \r \e      bell, backspace, tab, line feed, vertical tab, form feed, return, escape
//   \0 .. \777                   1 to 3 octal digits, the value's low 8 bits as a code point
//   \xHH  \uHHHH                 exactly 2 or 4 hexadecimal digits; a \u pair of surrogates is one
//                                code point
//   \cX                          the control character of the letter or one of @ [ \ ] ^ _ (\cA is 1)
//   \ before any other character that is not a letter, digit or "_" (\\ \" \. \/ ...): that character
// Anything else after a backslash (\q, \8, \_), a backslash at the end, missing or non-hexadecimal
// digits and a lone surrogate cannot be unescaped: then the line
// "Could not unescape string '<text>'" goes to the framework log at error level and the answer is "???".
std::string Unescape(std::string_view text);

// Unescape, then at most max characters (UTF-8 code points) of the result, so a failure gives "???"
// cut to max.
std::string UnescapeName(std::string_view text, std::size_t max);

}  // namespace support::Extensions
