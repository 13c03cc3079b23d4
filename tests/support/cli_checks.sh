# Shared by the end-to-end scripts of de120: a scratch folder and a tally of named checks.
# Source it after setting $work_prefix; end the script with `finish`.
work=$(mktemp -d "${TMPDIR:-/tmp}/${work_prefix:-de120}-XXXXXX")
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
# The records of the saves under way kept in the scratch folder too: any save of the user's clears
# the temporary files that ended saves left, so with the user's own records a save of another
# program running meanwhile would clear those a test leaves on purpose (and the test's, theirs).
export XDG_STATE_HOME="$work/state"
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
