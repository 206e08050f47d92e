#!/usr/bin/env bash
# Fails, listing the files, when a tracked C++ file differs from the project's .clang-format.
# Pinned to clang-format 14 (Debian 12's), since other versions format some constructs differently.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

formatter="$(command -v clang-format-14 || command -v clang-format || true)"
if [ -z "$formatter" ]; then
    echo "format check: clang-format 14 is not installed (apt-get install clang-format-14)" >&2
    exit 1
fi
if ! "$formatter" --version | grep -q "version 14\."; then
    echo "format check: $formatter is not version 14: $("$formatter" --version)" >&2
    exit 1
fi

mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
# A dry run names each file it would change in its warnings ("file:line:col: error: ...").
mapfile -t unformatted < <(printf '%s\0' "${files[@]}" |
    xargs -0 -n 64 -P "$(nproc)" "$formatter" --dry-run --Werror 2>&1 >/dev/null |
    sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u)
if [ ${#unformatted[@]} -gt 0 ]; then
    echo "format check: ${#unformatted[@]} file(s) differ from .clang-format:" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    echo "format them with: $formatter -i ${unformatted[*]}" >&2
    exit 1
fi
echo "format check: ${#files[@]} files formatted"
