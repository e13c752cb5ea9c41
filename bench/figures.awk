# Reads the JSON of one benchmark, run alone, and prints each of its figures beside its target, or its error.
# Set `benchmark` to its name, and `failure` to how its program failed, if it did. Exits 1 when the benchmark errored,
# gave no figure or missed a target, and 2 when its program failed or left no result.

# Whether `value` meets `target`, a text such as "<= 1.2", "< 160", ">= 100" or "0", which asks for exactly that.
# Gives -1 for a target that it cannot read.
function meets(value, target, operator, bound) {
    if (target !~ /^(<=|>=|<|>)? *[-+]?[0-9]+(\.[0-9]+)?$/) return -1
    operator = target
    sub(/ *[-+0-9.]+$/, "", operator)
    bound = target
    sub(/^[<>=]* */, "", bound)
    bound += 0
    if (value !~ /^[-+]?[0-9]+(\.[0-9]*)?([eE][-+]?[0-9]+)?$/) return 0  # NaN or Infinity
    value += 0
    if (operator == "<=") return value <= bound
    if (operator == ">=") return value >= bound
    if (operator == "<") return value < bound
    if (operator == ">") return value > bound
    return value == bound
}

# The text of a JSON string member's value.
function text(line) {
    sub(/^[^:]*: *"/, "", line)
    sub(/",?$/, "", line)
    gsub(/\\"/, "\"", line)
    return line
}

/^ *"name": / { results++ }
/^ *"error_message": / { error = text($0) }

/^ *"figure: / {
    what = $0
    sub(/^ *"figure: /, "", what)
    value = what
    sub(/^.*": */, "", value)
    sub(/,$/, "", value)
    sub(/": *[^"]*$/, "", what)
    target = ""
    if (match(what, / \(target [^)]*\)$/)) {
        target = substr(what, RSTART + 9, RLENGTH - 10)
        what = substr(what, 1, RSTART - 1)
    }
    figures++
    verdict = meets(value, target)
    mark = verdict == 1 ? "" : verdict == 0 ? "   MISSED" : "   UNREADABLE TARGET"
    if (verdict != 1) failed = 1
    shown = value ~ /^[-+]?[0-9]/ ? sprintf("%10.4g", value) : sprintf("%10s", value)
    printf "  %-68s %s   target %s%s\n", what, shown, target == "" ? "(none)" : target, mark
}

END {
    if (error != "") printf "  %s   ERROR: %s\n", benchmark, error
    if (failure != "") {
        printf "  %s   FAILED: %s\n", benchmark, failure
    } else if (results == 0) {
        printf "  %s   FAILED: no result\n", benchmark
    } else if (figures == 0 && error == "") {
        printf "  %s   FAILED: no figure\n", benchmark
        failed = 1
    }
    if (failure != "" || results == 0) exit 2
    exit failed || error != ""
}
