#!/usr/bin/env bash
# Fails, naming the files, when a C++ file of src/ or tests/ differs from what clang-format makes
# of it (the style is in .clang-format). Fix with: clang-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(find src tests -name '*.cpp' -o -name '*.h' | sort)
if ! report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1); then
    echo "not formatted with clang-format:" >&2
    grep -oE '^[^:]+\.(cpp|h):' <<<"$report" | tr -d ':' | sort -u >&2
    exit 1
fi
