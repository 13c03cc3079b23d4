# Shared by the end-to-end scripts of de120: a scratch folder and a tally of named checks.
# Source it after setting $work_prefix; end the script with `finish`.
work=$(mktemp -d "${TMPDIR:-/tmp}/${work_prefix:-de120}-XXXXXX")
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
passed=0
failed=0
check() { # name, then a command that must succeed
  local name=$1
  shift
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $name"; fi
}
finish() {
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}
