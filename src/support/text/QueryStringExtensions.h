#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/text/Url.h"

namespace support::Extensions {

using QueryPairs = std::vector<std::pair<std::string, std::string>>;

// The name and value pairs of a query (without its "?"), URL-decoded, in order. Pairs are split at
// "&" and empty pieces skipped; a piece without "=" is a name with an empty value.
QueryPairs ParseQuery(std::string_view query);

// url without the query pairs whose decoded name equals key exactly (case matters). An empty url,
// and one that does not parse as an absolute URL (see Url::Parse), is answered unchanged. Otherwise
// the answer is rebuilt by ReplaceURIQueryString, so the fragment is dropped and the remaining pairs
// are re-encoded.
std::string RemoveQueryStringByKey(std::string_view url, std::string_view key);

// uri up to and including its path, then, when there are pairs, "?" and the pairs as name=value
// joined by "&", names and values URL-encoded. The fragment is not kept.
std::string ReplaceURIQueryString(const Url& uri, const QueryPairs& pairs);

}  // namespace support::Extensions
