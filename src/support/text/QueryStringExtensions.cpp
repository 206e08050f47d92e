/*
 * Takes URL queries apart into decoded pairs and puts them back together. RemoveQueryStringByKey
 * chains the steps: Url::Parse, ParseQuery, erase the matching pairs, then ReplaceURIQueryString.
 */
#include "support/text/QueryStringExtensions.h"

#include "support/text/UrlEncoding.h"

namespace support::Extensions {

QueryPairs ParseQuery(std::string_view query) {
    QueryPairs pairs;
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view piece = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (piece.empty()) continue;
        // Splitting comes before decoding, so an encoded "&" or "=" stays part of its name or
        // value. Only the first "=" separates: "a=1=2" is the name "a" with the value "1=2".
        const std::size_t equals = piece.find('=');
        if (equals == std::string_view::npos)
            pairs.emplace_back(UrlDecode(piece), std::string());
        else
            pairs.emplace_back(UrlDecode(piece.substr(0, equals)), UrlDecode(piece.substr(equals + 1)));
    }
    return pairs;
}

std::string RemoveQueryStringByKey(std::string_view url, std::string_view key) {
    if (url.empty()) return std::string(url);
    const auto parsed = Url::Parse(url);
    if (!parsed) return std::string(url);
    QueryPairs pairs = ParseQuery(parsed->query.value_or(std::string()));
    std::erase_if(pairs, [key](const auto& pair) { return pair.first == key; });
    return ReplaceURIQueryString(*parsed, pairs);
}

// Ignores the query held in uri; only pairs decides what follows the path.
std::string ReplaceURIQueryString(const Url& uri, const QueryPairs& pairs) {
    std::string text = uri.ThroughPath();
    char separator = '?';
    for (const auto& [name, value] : pairs) {
        text += separator;
        text += UrlEncode(name);
        text += '=';
        text += UrlEncode(value);
        separator = '&';
    }
    return text;
}

}  // namespace support::Extensions
