#!/usr/bin/python3
"""Checks appwrap.inc, the module appwrap, the README's entry-point rows and
the library's symbols against appwrap.h's entry list, as describe_entries
prints it. Every difference is one line on standard error; exit status 1
when there is any.

Usage: check_entry_table.py DESCRIBE_ENTRIES APPWRAP_INC APPWRAP_F90 README LIBRARY NM
"""
import re
import subprocess
import sys

problems = []


def problem(text):
    problems.append(text)


class Argument:
    def __init__(self, field):
        self.name, self.type, self.extent, self.intent = field.split(":")


class Entry:
    def __init__(self, line):
        fields = line.rstrip("\n").split("\t")
        self.name, self.result = fields[0], fields[1]
        self.all = [Argument(f) for f in fields[2:]]
        self.visible = [a for a in self.all if a.type != "length"]
        self.lengths = [a for a in self.all if a.type == "length"]


def read_table(program):
    out = subprocess.run([program], capture_output=True, text=True, check=True)
    entries = [Entry(line) for line in out.stdout.splitlines() if line.strip()]
    for e in entries:
        texts = [a.name + "_len" for a in e.visible if a.type == "character"]
        if [a.name for a in e.lengths] != texts:
            problem(f"appwrap.h: {e.name}: hidden lengths {[a.name for a in e.lengths]}, "
                    f"expected {texts} (one per text, in order)")
        if e.all[len(e.visible):] != e.lengths:
            problem(f"appwrap.h: {e.name}: a hidden length before a visible argument")
    return entries


# appwrap.inc: every function typed and EXTERNAL, nothing else declared.
INC_CONSTANTS = {"YES", "NO", "CANCEL", "APPWRAP_ANSWER_CODES"}


def check_include(path, entries):
    typed, external = {}, set()
    text = open(path).read()
    for line in text.splitlines():
        if line[:1] in "!Cc*" or not line.strip():
            continue
        m = re.match(r"\s+(INTEGER|LOGICAL|CHARACTER\*\([^)]*\)|EXTERNAL)\s+(.*)$", line)
        if not m:
            continue
        names = [n.strip() for n in m.group(2).split(",")]
        for n in names:
            if m.group(1) == "EXTERNAL":
                external.add(n)
            else:
                typed[n] = m.group(1)
    by_name = {e.name.upper(): e for e in entries}
    for name in sorted((set(typed) | external) - INC_CONSTANTS):
        if name not in by_name:
            problem(f"appwrap.inc: {name} is declared but is no entry point")
    for name, e in by_name.items():
        want = {"integer": "INTEGER", "logical": "LOGICAL"}.get(e.result)
        if want:
            if typed.get(name) != want:
                problem(f"appwrap.inc: {name} should be declared {want}, "
                        f"found {typed.get(name, 'nothing')}")
            if name not in external:
                problem(f"appwrap.inc: {name} should be declared EXTERNAL")
        else:
            if name in typed or name in external:
                problem(f"appwrap.inc: {name} is a "
                        f"{'CHARACTER function' if e.result == 'character' else 'subroutine'}"
                        f" and should not be declared")
            if not re.search(r"\b" + name + r"\b", text):
                problem(f"appwrap.inc: {name} is not named in its comments")


# The module: statements with comments dropped and continuations joined.
def statements(path):
    out, pending = [], ""
    for raw in open(path):
        line = re.sub(r"!.*$", "", raw.rstrip("\n")).rstrip()
        if line.strip().startswith("&"):
            line = line.strip()[1:]
        if line.endswith("&"):
            pending += line[:-1] + " "
            continue
        line = (pending + line).strip()
        pending = ""
        if line:
            out.append(line)
    return out


def split_top(text):
    parts, depth, cur = [], 0, ""
    for ch in text:
        if ch == "(":
            depth += 1
        elif ch == ")":
            depth -= 1
        if ch == "," and depth == 0:
            parts.append(cur.strip())
            cur = ""
        else:
            cur += ch
    if cur.strip():
        parts.append(cur.strip())
    return parts


HEADER = re.compile(r"^(?:(?P<type>[\w()=:, ]+?)\s+)?(?P<what>function|subroutine)\s+(?P<name>\w+)"
                    r"\s*\((?P<args>[^)]*)\)(?P<rest>.*)$", re.I)


class Procedure:
    def __init__(self, m):
        self.name = m.group("name").lower()
        self.function = m.group("what").lower() == "function"
        self.args = [a.strip().lower() for a in m.group("args").split(",") if a.strip()]
        rest = m.group("rest")
        bound = re.search(r"bind\s*\(\s*c\s*,\s*name\s*=\s*'(\w+)'", rest, re.I)
        self.bound = bound.group(1) if bound else None
        result = re.search(r"result\s*\(\s*(\w+)\s*\)", rest, re.I)
        self.result_name = result.group(1).lower() if result else self.name
        self.result = m.group("type").lower().replace(" ", "") if m.group("type") else None
        self.dummies = {}  # name -> (type, attributes, dims)

    def declare(self, decl, names):
        parts = split_top(decl)
        type_, attrs = parts[0].lower().replace(" ", ""), [p.lower().replace(" ", "") for p in parts[1:]]
        for n in split_top(names):
            m = re.match(r"(\w+)\s*(?:\((.*)\))?", n)
            name = m.group(1).lower()
            dims = m.group(2).replace(" ", "") if m.group(2) else ""
            if name == self.result_name and self.function:
                self.result = type_ + "".join("," + a for a in attrs)
            else:
                self.dummies[name] = (type_, attrs, dims)


def read_module(path):
    procedures, generics, public = {}, {}, set()
    current, generic = None, None
    for s in statements(path):
        low = s.lower()
        if low.startswith("public"):
            public.update(n.strip().lower() for n in s.split("::", 1)[1].split(","))
            continue
        m = re.match(r"interface\s+(\w+)$", low)
        if m:
            generic = m.group(1)
            generics[generic] = []
            continue
        if re.match(r"end\s+interface", low):
            generic = None
            continue
        if generic and low.startswith("module procedure"):
            generics[generic] += [n.strip() for n in low[len("module procedure"):].split(",")]
            continue
        m = HEADER.match(s)
        if m and not low.startswith("end"):
            current = Procedure(m)
            procedures[current.name] = current
            continue
        if re.match(r"end\s+(function|subroutine)", low):
            current = None
            continue
        if current and "::" in s:
            decl, names = s.split("::", 1)
            current.declare(decl, names)
    return procedures, generics, public


C_TYPES = {"integer": "integer(c_int32_t)", "real": "real(c_float)", "double": "real(c_double)",
           "character": "character(kind=c_char)", "hook": "type(c_ptr)", "any": "type(c_ptr)",
           "length": "integer(c_size_t)"}


def check_bound(p, e):
    where = f"appwrap.f90: {p.name} (bound to {p.bound})"
    if len(e.all) != len(p.args):
        problem(f"{where}: {len(p.args)} arguments, the entry point has {len(e.all)}")
        return
    want_result = None if e.result == "none" else "integer(c_int32_t)"
    if (p.result if p.function else None) != want_result:
        problem(f"{where}: result {p.result if p.function else 'none'}, expected "
                f"{want_result or 'none (a subroutine)'}")
    for a, d in zip(e.all, p.args):
        type_, attrs, dims = p.dummies.get(d, ("undeclared", [], ""))
        want = C_TYPES[a.type]
        if type_ != want:
            problem(f"{where}: {d} is {type_}, the entry point's {a.name} takes {want}")
            continue
        by_value = a.type in ("hook", "any", "length")
        if by_value != ("value" in attrs):
            problem(f"{where}: {d} should be passed {'by value' if by_value else 'by reference'}")
        if not by_value and f"intent({a.intent})" not in attrs:
            problem(f"{where}: {d} should be intent({a.intent})")
        want_dims = {"1": "*" if a.type == "character" else "", "4": "4", "n": "*",
                     "grid": "*"}[a.extent]
        if dims != want_dims:
            problem(f"{where}: {d} has extent ({dims}), expected ({want_dims})")


DOUBLE_TYPES = ["real(8)", "double precision", "real(c_double)", "real(dp)"]


def real_form(p, e):
    """'real' or 'double': the kind a specific of a REAL entry point takes
    for all of its REAL arguments; None when they are mixed or undeclared."""
    kinds = set()
    for a in e.visible:
        if a.type == "real":
            type_ = p.dummies.get(a.name, ("undeclared",))[0]
            kinds.add("real" if type_ == "real" else "double" if type_ in DOUBLE_TYPES else type_)
    return kinds.pop() if len(kinds) == 1 and kinds <= {"real", "double"} else None


def check_specific(p, e, hook_form, reals="real"):
    where = f"appwrap.f90: {p.name}"
    visible = e.visible
    if [a.name for a in visible] != p.args:
        problem(f"{where}: arguments ({', '.join(p.args)}), the entry point has "
                f"({', '.join(a.name for a in visible)})")
        return
    want_result = {"none": None, "integer": "integer", "logical": "logical",
                   "character": "character(:),allocatable"}[e.result]
    got_result = p.result if p.function else None
    if got_result not in (want_result, want_result and want_result.replace("integer", "integer(c_int32_t)")):
        problem(f"{where}: result {got_result or 'none (a subroutine)'}, expected "
                f"{want_result or 'none (a subroutine)'}")
    for a in visible:
        type_, attrs, dims = p.dummies.get(a.name, ("undeclared", [], ""))
        if a.type == "hook":
            want_types = {"procedure": ["procedure(appwrap_hook)"],
                          "code": ["integer"]}[hook_form]
        elif a.type == "character" and a.intent == "inout":
            want_types = ["character(:)"]
        elif a.type == "character":
            want_types = ["character(*)"]
        elif a.type == "real":
            want_types = ["real"] if reals == "real" else DOUBLE_TYPES
        elif a.type == "double":
            want_types = DOUBLE_TYPES
        else:
            want_types = ["integer", "integer(c_int32_t)"]
        if type_ not in want_types:
            problem(f"{where}: {a.name} is {type_}, expected {want_types[0]}")
            continue
        if a.type == "character" and a.intent == "inout" and "allocatable" not in attrs:
            problem(f"{where}: {a.name} should be allocatable (the answer comes whole)")
        if a.type == "hook" and hook_form == "procedure":
            continue
        if f"intent({a.intent})" not in attrs:
            problem(f"{where}: {a.name} should be intent({a.intent})")
        want_dims = {"1": "", "4": "4", "n": ":", "grid": ":,:"}[a.extent]
        if dims != want_dims:
            problem(f"{where}: {a.name} has extent ({dims}), expected ({want_dims})")


# Not in the module: a hook there gets its handle by value.
NOT_IN_MODULE = {"handle_of"}
MODULE_EXTRAS = {"appwrap_hook", "c_int", "appwrap_poll", "appwrap_no_action", "yes", "no",
                 "cancel"}


def check_module(path, entries):
    procedures, generics, public = read_module(path)
    by_name = {e.name: e for e in entries}
    for name in sorted(public - MODULE_EXTRAS - set(by_name)):
        problem(f"appwrap.f90: {name} is public but is no entry point")
    bound = {p.bound: p for p in procedures.values() if p.bound}
    for e in entries:
        p = bound.get(e.name + "_")
        if p is not None:
            check_bound(p, e)
        elif e.name not in NOT_IN_MODULE and e.result != "character" \
                and not any(a.type == "character" and a.intent == "inout" for a in e.visible):
            problem(f"appwrap.f90: no interface bound to {e.name}_")
        if e.name in NOT_IN_MODULE:
            if e.name in public:
                problem(f"appwrap.f90: {e.name} should have no module form")
            continue
        if e.name not in public:
            problem(f"appwrap.f90: {e.name} is not in the public list")
        takes_hook = any(a.type == "hook" for a in e.visible)
        specifics = generics.get(e.name, [e.name] if e.name in procedures else [])
        if not specifics:
            problem(f"appwrap.f90: no module procedure {e.name}")
            continue
        forms, reals = set(), []
        takes_real = any(a.type == "real" for a in e.visible)
        for s in specifics:
            p = procedures.get(s)
            if p is None:
                problem(f"appwrap.f90: {e.name}'s specific {s} is not defined")
                continue
            form = None
            if takes_hook:
                hook = next(a for a in e.visible if a.type == "hook")
                form = "procedure" if p.dummies.get(hook.name, ("",))[0].startswith("procedure") \
                    else "code"
                forms.add(form)
            real = None
            if takes_real:
                real = real_form(p, e)
                if real is None:
                    problem(f"appwrap.f90: {s} should take its REAL arguments all as default real "
                            f"or all as real(8)")
                    continue
                reals.append((real, s))
                if real == "double" and e.name + "_d" in by_name and s != e.name + "_d":
                    problem(f"appwrap.f90: {e.name}'s real(8) specific should be {e.name}_d, "
                            f"the entry point's double precision form, not {s}")
            check_specific(p, e, form, real)
        if takes_hook and forms != {"procedure", "code"}:
            problem(f"appwrap.f90: {e.name} should take both a procedure and an integer hook")
        # One name for default REAL and REAL(8) alike: one specific of each.
        # (An entry taking a hook already has one specific a hook form: its
        # REALs are default REAL.)
        if takes_real and not takes_hook and sorted(r for r, _ in reals) != ["double", "real"]:
            problem(f"appwrap.f90: {e.name} should be a generic of one default real and one "
                    f"real(8) specific, not {sorted(s for _, s in reals)}")


# The README: one row per entry point in the tables under "### Entry points".
ROW = re.compile(r"^\| `([A-Z_0-9]+)` \| `([^`]*)`")
FORM = re.compile(r"^(CALL|INTEGER|LOGICAL|CHARACTER\*n) ([A-Z_0-9]+)(?:\(([^)]*)\))?$")


def check_readme(path, entries):
    rows, inside = {}, False
    for line in open(path):
        if line.startswith("### "):
            inside = line.strip() == "### Entry points" or (inside and line.startswith("#### "))
        if not inside:
            continue
        m = ROW.match(line)
        if m:
            if m.group(1) in rows:
                problem(f"README.md: two rows for {m.group(1)}")
            rows[m.group(1)] = m.group(2)
    by_name = {e.name.upper(): e for e in entries}
    for name in sorted(set(rows) - set(by_name)):
        problem(f"README.md: a row for {name}, which is no entry point")
    for name, e in by_name.items():
        if name not in rows:
            problem(f"README.md: no row for {name}")
            continue
        m = FORM.match(rows[name])
        want_kind = {"none": "CALL", "integer": "INTEGER", "logical": "LOGICAL",
                     "character": "CHARACTER*n"}[e.result]
        if not m or m.group(2) != name:
            problem(f"README.md: {name}'s form `{rows[name]}` is not KIND {name}(ARGUMENTS)")
            continue
        if m.group(1) != want_kind:
            problem(f"README.md: {name} is written as {m.group(1)}, expected {want_kind}")
        args = [a for a in (m.group(3) or "").split(",") if a.strip()]
        if len(args) != len(e.visible):
            problem(f"README.md: {name} shows {len(args)} arguments, the entry point has "
                    f"{len(e.visible)}")


# The library: both link names of every entry point, and no entry name left
# over from one the list no longer has.
def check_library(path, nm, entries):
    out = subprocess.run([nm, "-g", "--defined-only", path], capture_output=True, text=True)
    if out.returncode != 0:
        problem(f"{nm} {path} failed: {out.stderr.strip()}")
        return
    defined = {f.split()[-1] for f in out.stdout.splitlines() if len(f.split()) == 3
               and f.split()[1] in "TW"}
    names = {e.name for e in entries}
    for n in sorted(names):
        for symbol in (n + "__", n + "_"):
            if symbol not in defined:
                problem(f"{path}: {symbol} is not defined")
    for s in sorted(defined):
        m = re.match(r"^([a-z][a-z0-9_]*?)__?$", s)
        if m and not s.startswith("appwrap_") and m.group(1) not in names:
            problem(f"{path}: {s} is defined but {m.group(1)} is no entry point")


def main():
    if len(sys.argv) != 7:
        sys.exit(__doc__)
    description, inc, f90, readme, library, nm = sys.argv[1:]
    entries = read_table(description)
    if not entries:
        problem(f"{description}: no entry points")
    check_include(inc, entries)
    check_module(f90, entries)
    check_readme(readme, entries)
    check_library(library, nm, entries)
    for p in problems:
        print("FAIL: " + p, file=sys.stderr)
    print(f"{len(entries)} entry points, {len(problems)} differences")
    sys.exit(1 if problems else 0)


main()
