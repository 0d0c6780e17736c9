#!/usr/bin/env bash
# Builds the release into dist/: Vornex.exe, SHA256SUMS and VERSION.txt (the version and the commit).
# The sources are a clean copy of the committed tree (`git archive HEAD`: changes not committed are left out,
# and said so), or, without git, of the files as they are. The exe is built twice, from two copies at
# different paths, one after the other and in two time zones; unless both give the same bytes, nothing is
# written and the command fails.
# `scripts/release.sh --check` (run by the test command) does the same with the work tree's files as they
# are, and writes nothing.
source "$(dirname "${BASH_SOURCE[0]}")/preamble.sh"
check_only=false
[ "${1:-}" = --check ] && check_only=true

work=$(mktemp -d "${TMPDIR:-/tmp}/vornex-release.XXXXXX")
trap 'rm -rf "$work"' EXIT
in_git=false
git rev-parse --is-inside-work-tree >/dev/null 2>&1 && in_git=true

copy_sources() {
  mkdir -p "$1"
  if $in_git && ! $check_only; then
    git archive HEAD | tar -x -C "$1"
  elif $in_git; then
    git ls-files -z --cached --others --exclude-standard | tar -c --null -T - --ignore-failed-read 2>/dev/null | tar -x -C "$1"
  else
    tar -c --exclude=./build --exclude=./dist . | tar -x -C "$1"
  fi
}

build() {
  local sources=$1 zone=$2 log="$work/build.log"
  copy_sources "$sources"
  if ! (cd "$sources" && export TZ=$zone && cmake --preset release && cmake --build --preset release -j "$(nproc)") >"$log" 2>&1; then
    cat "$log" >&2
    echo "release: the build in $sources failed" >&2
    exit 1
  fi
}

if ! $check_only && $in_git && [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "release: built from commit $(git rev-parse --short HEAD); the changes not committed are not in it"
fi
first="$work/one/vornex" second="$work/second-copy/sources"
build "$first" UTC
build "$second" Asia/Shanghai
for file in Vornex.exe SkinH_EL.dll; do
  if ! cmp "$first/build/release/$file" "$second/build/release/$file"; then
    cmp -l "$first/build/release/$file" "$second/build/release/$file" | head -n 20 >&2
    echo "release: two builds of the same sources gave different bytes in $file" >&2
    exit 1
  fi
done
exe="$first/build/release/Vornex.exe"
version=$(sed -n 's/^#define VORNEX_VERSION_TEXT "\(.*\)"$/\1/p' "$first/build/release/version_info.h")
commit=$(sed -n 's/^#define VORNEX_COMMIT_TEXT "\(.*\)"$/\1/p' "$first/build/release/version_info.h")
sum=$(sha256sum "$exe" | cut -d ' ' -f 1)

if $check_only; then
  echo "release check: two builds in two folders give the same Vornex.exe, SHA-256 $sum"
  exit 0
fi
rm -rf dist && mkdir dist
cp "$exe" dist/Vornex.exe
(cd dist && sha256sum Vornex.exe >SHA256SUMS)
printf 'Vornex %s\ncommit %s\n' "$version" "$commit" >dist/VERSION.txt
echo "release: dist/Vornex.exe, version $version, commit $commit"
echo "release: SHA-256 $sum (two builds in two folders gave the same bytes)"
