#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one fuzzer from its committed seeds, keeping what it finds in a
# scratch folder so that the seeds stay as committed.
# Usage: run-fuzzer.sh FUZZER SEED_FOLDER [libFuzzer options, e.g. -runs=N]
set -euo pipefail
fuzzer=$1
seeds=$2
shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# An input that breaks a property is saved in the current folder, and its
# name printed.
"$fuzzer" "$@" "$scratch" "$seeds"
