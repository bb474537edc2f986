# Sourced by the shell tests that run other programs: `require_tools COMMAND...`
# ends the test as skipped, with status 77, which CTest's SKIP_RETURN_CODE
# takes, naming every command that is not on PATH.
require_tools() {
    local missing=() tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "SKIPPED: missing ${missing[*]} (tools/packages/)"
        exit 77
    fi
}
