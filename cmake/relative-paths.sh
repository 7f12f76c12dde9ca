#!/usr/bin/env bash
# Runs a compile with the paths inside the build folder, where it runs, made relative to it.
# ccache makes the paths of a tree relative (CCACHE_BASEDIR) only in the options it knows, so that
# a clone elsewhere hits the same cache entries; clang is handed its precompiled header as
# "-Xclang <path>", which it would hash as written, and no clang compile of a fresh clone hit.
build="$PWD/"
arguments=()
for argument in "$@"; do
    arguments+=("${argument#"$build"}")
done
exec "${arguments[@]}"
