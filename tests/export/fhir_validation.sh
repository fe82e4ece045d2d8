#!/usr/bin/env bash
# Checks obrix-score's FHIR output with an R4 validator: installs the npm package fhir 4.12.0
# into a folder of the build (once), scores a small survey export as a Bundle and runs
# fhir_validation.js on it.
#   bash tests/export/fhir_validation.sh OBRIX_SCORE VALIDATOR_FOLDER
set -euo pipefail
program=$1
validator=$2
here=$(cd "$(dirname "$0")" && pwd)

if [[ ! -f $validator/node_modules/fhir/package.json ]] ||
    ! grep -q '"version": "4.12.0"' "$validator/node_modules/fhir/package.json"; then
    mkdir -p "$validator"
    npm install --prefix "$validator" --no-audit --no-fund --loglevel=error fhir@4.12.0 >&2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/obrix-fhir.XXXXXX")
trap 'rm -rf "$work"' EXIT
# Three administrations: all items 2, all 0 (no percentiles), and a blank identifier.
{
    printf 'id,date'
    for i in $(seq 18); do printf ',OCIR_%d' "$i"; done
    printf '\r\n'
    for answers in 'Client 0427,2026-03-14:2' 'Client 0427,2026-05-02 10:30:00:0' ' ,2026-06-01:4'; do
        printf '%s' "${answers%:*}"
        for i in $(seq 18); do printf ',%s' "${answers##*:}"; done
        printf '\r\n'
    done
} > "$work/survey.csv"

"$program" --format fhir --group ocd "$work/survey.csv" > "$work/bundle.json"
node "$here/fhir_validation.js" "$work/bundle.json" "$validator/node_modules/fhir" 3
